#pragma once

#include "app/framework/undo/Action.h"

#include <functional>

/// Undo and redo of groups of actions. While a group is open an editor's operations change nothing and only queue
/// actions; Commit runs them, all or none, as one step.
class CActionHistory
{
public:
    /// False when a group is open already.
    bool BeginGroup();
    bool IsGroupOpen() const { return m_groupOpen; }
    void AddAction(std::unique_ptr<CActionBase> action) { m_pending.push_back(std::move(action)); }

    /// When an action fails, those before it are undone, nothing is recorded and the redo steps stay.
    bool Commit();

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }

    /// True when there was a step. One that fails is dropped.
    bool Undo();
    bool Redo();

    /// For when the rows that the steps refer to have moved.
    void Clear();

    /// Called before and after the actions of each commit, undo and redo run, so that the editor can carry out
    /// what the actions of one step change as a whole.
    void SetStepBracket(std::function<void()> begin, std::function<void()> end)
    {
        m_beginStep = std::move(begin);
        m_endStep = std::move(end);
    }

private:
    /// Brackets the actions that run while it lives.
    class CStepScope;

    using Actions = std::vector<std::unique_ptr<CActionBase>>;

    bool Step(Actions& from, Actions& to, bool (CActionBase::*run)());

    std::function<void()> m_beginStep;
    std::function<void()> m_endStep;
    bool m_groupOpen = false;
    Actions m_pending;
    Actions m_undo;
    Actions m_redo;
};

/// Opens a group and commits it, at the latest when its scope ends. Record only while IsOpen.
class CActionTransaction
{
public:
    explicit CActionTransaction(CActionHistory& history) : m_history(history.BeginGroup() ? &history : nullptr) {}
    ~CActionTransaction() { Commit(); }
    CActionTransaction(const CActionTransaction&) = delete;
    CActionTransaction& operator=(const CActionTransaction&) = delete;

    bool IsOpen() const { return m_history != nullptr; }
    bool Commit();

private:
    CActionHistory* m_history;
};
