/*
 * Keeps executed commands in a bounded undo list and undone ones in a redo list, the newest at the
 * back of each. A signed count and a flag together tell whether the document still matches its
 * last save.
 */
#include "app/framework/undo/CommandHistory.h"

namespace {

std::unique_ptr<UNDO::Command> TakeNewest(std::deque<std::unique_ptr<UNDO::Command>>& commands)
{
    std::unique_ptr<UNDO::Command> command = std::move(commands.back());
    commands.pop_back();
    return command;
}

} // namespace

bool CCommandHistory::Execute(std::unique_ptr<UNDO::Command> command)
{
    m_redo.clear();
    if (!command->Execute())
        return false;
    Push(std::move(command));
    return true;
}

// Example: after a save, two undos give -2. A push then gives -1 and another gives 0, but by other
// edits than the saved ones, so the cleared flag keeps the document modified.
void CCommandHistory::Push(std::unique_ptr<UNDO::Command> command)
{
    m_redo.clear();
    // The way back to the saved state lay in the redo list.
    if (m_changeCount < 0)
        m_clean = false;
    KeepForUndo(std::move(command));
}

void CCommandHistory::Undo()
{
    if (!CanUndo())
        return;
    --m_changeCount;
    std::unique_ptr<UNDO::Command> command = TakeNewest(m_undo);
    if (command->Undo())
        m_redo.push_back(std::move(command));
    else
        m_clean = false;
}

void CCommandHistory::Redo()
{
    if (!CanRedo())
        return;
    std::unique_ptr<UNDO::Command> command = TakeNewest(m_redo);
    if (command->Execute())
        KeepForUndo(std::move(command));
    else
        m_clean = false; // A compound command may have got half-way.
}

void CCommandHistory::Clear()
{
    m_undo.clear();
    m_redo.clear();
}

void CCommandHistory::MarkSaved()
{
    m_changeCount = 0;
    m_clean = true;
}

void CCommandHistory::KeepForUndo(std::unique_ptr<UNDO::Command> command)
{
    // At a depth of 100, the 101st command drops the oldest. The test for an empty list lets even
    // a depth of 0 keep the newest command.
    if (!m_undo.empty() && m_undo.size() >= m_maxDepth)
        m_undo.pop_front();
    m_undo.push_back(std::move(command));
    ++m_changeCount;
}
