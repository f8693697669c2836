#pragma once

#include "app/services/commands/Command.h"

#include <QString>

#include <span>

/// The families of modules that the editor adds, each with its own limit.
enum class ModuleFamily { IO, Special, Board };

/// A model that the editor can add, with its two commands.
struct tagModuleMenuRow
{
    const char* model;
    Command append;
    Command insert;
};

std::span<const tagModuleMenuRow> ModuleMenuRows(ModuleFamily family);
/// The row of either command, or null.
const tagModuleMenuRow* FindModuleMenuRow(Command command, ModuleFamily* family = nullptr);
