#pragma once

#include "app/services/commands/CommandTable.h"

#include <QString>

#include <span>
#include <unordered_map>

class IShellState;

/// Which commands the project's and the link's state refuse, as their rows' traits say; others, such as the editing
/// commands, also wait for something to work on, which no state tells.
class CRefusals
{
public:
    void AddRows(std::span<const tagCommandInfo> rows);

    /// Why a disabled command is refused in this state: nothing where the state is not the reason.
    QString WhyRefused(Command command, const IShellState& state, bool projectOpen) const;

private:
    std::unordered_map<Command, int> m_traits;
};
