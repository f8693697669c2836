/*
 * Collects actions while a group is open, then runs them as one step that moves between the undo
 * and redo lists. Commit, Undo and Redo run actions only inside a step scope, whose constructor
 * and destructor call the begin and end callbacks.
 */
#include "app/framework/undo/ActionHistory.h"

#include <utility>

class CActionHistory::CStepScope
{
public:
    explicit CStepScope(const CActionHistory& history) : m_history(history)
    {
        if (m_history.m_beginStep)
            m_history.m_beginStep();
    }
    ~CStepScope()
    {
        if (m_history.m_endStep)
            m_history.m_endStep();
    }
    CStepScope(const CStepScope&) = delete;
    CStepScope& operator=(const CStepScope&) = delete;

private:
    const CActionHistory& m_history;
};

bool CActionHistory::BeginGroup()
{
    return !std::exchange(m_groupOpen, true);
}

bool CActionHistory::Commit()
{
    // Closed first: the actions call the editor's operations, which must now act rather than queue.
    if (!std::exchange(m_groupOpen, false))
        return false;
    Actions pending = std::exchange(m_pending, {});
    if (pending.empty())
        return true;

    // Made after the empty check, so an empty group calls neither callback. It lasts until the
    // return, so a rollback is bracketed too.
    const CStepScope scope(*this);
    auto step = std::make_unique<CActionMulti>();
    for (std::unique_ptr<CActionBase>& action : pending) {
        // The failed action is not in the step yet, so only those that succeeded are undone, last
        // one first.
        if (!action->Redo()) {
            step->Undo();
            return false;
        }
        step->Add(std::move(action));
    }
    m_undo.push_back(std::move(step));
    m_redo.clear();
    return true;
}

bool CActionHistory::Undo()
{
    return Step(m_undo, m_redo, &CActionBase::Undo);
}

bool CActionHistory::Redo()
{
    return Step(m_redo, m_undo, &CActionBase::Redo);
}

void CActionHistory::Clear()
{
    m_undo.clear();
    m_redo.clear();
}

// The action is in neither list while it runs, and reaches the other one only if it succeeds.
bool CActionHistory::Step(Actions& from, Actions& to, bool (CActionBase::*run)())
{
    if (from.empty())
        return false;
    std::unique_ptr<CActionBase> action = std::move(from.back());
    from.pop_back();
    const CStepScope scope(*this);
    if ((*action.*run)())
        to.push_back(std::move(action));
    return true;
}

bool CActionTransaction::Commit()
{
    // Letting go of the history first makes a later call, such as the destructor's, do nothing and
    // return true.
    return !m_history || std::exchange(m_history, nullptr)->Commit();
}
