#pragma once

#include "app/framework/undo/UndoCommand.h"

#include <deque>

/// Undo and redo of commands, and whether they have led away from the saved state.
class CCommandHistory
{
public:
    static constexpr std::size_t DefaultDepth = 100;

    explicit CCommandHistory(std::size_t maxDepth = DefaultDepth) : m_maxDepth(maxDepth) {}

    /// Runs a new command and keeps it when it succeeds. Either way nothing is left to redo.
    bool Execute(std::unique_ptr<UNDO::Command> command);

    /// Records a new command whose edit is already made, as a grid makes it in its cell. Nothing is left to redo.
    void Push(std::unique_ptr<UNDO::Command> command);

    /// A command that fails is dropped.
    void Undo();
    void Redo();

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }

    /// Forgets the commands, but not that they changed the document.
    void Clear();

    int ChangeCount() const { return m_changeCount; }
    bool IsModified() const { return m_changeCount != 0 || !m_clean; }
    void MarkSaved();

private:
    void KeepForUndo(std::unique_ptr<UNDO::Command> command);

    std::deque<std::unique_ptr<UNDO::Command>> m_undo;
    std::deque<std::unique_ptr<UNDO::Command>> m_redo;
    std::size_t m_maxDepth;
    /// Commands made less commands undone since the last save.
    int m_changeCount = 0;
    /// Whether a count of 0 still means the saved state.
    bool m_clean = true;
};
