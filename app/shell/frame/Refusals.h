#pragma once

#include "app/services/commands/Command.h"

#include <QString>

class IShellState;

/// Why a disabled command of the frame is refused in this state: nothing where the state is not the reason.
QString WhyRefused(Command command, const IShellState& state, bool projectOpen);
