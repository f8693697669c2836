/*
 * Runs commands forwards and undoes them backwards; the emptiness test is needed because all_of
 * accepts an empty list.
 */
#include "app/framework/undo/UndoCommand.h"

#include <algorithm>

namespace UNDO {

bool MultiCommand::Execute()
{
    return !IsEmpty() && std::ranges::all_of(m_commands, &Command::Execute);
}

bool MultiCommand::Undo()
{
    return !IsEmpty() && std::ranges::all_of(m_commands.rbegin(), m_commands.rend(), &Command::Undo);
}

} // namespace UNDO
