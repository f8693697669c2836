/*
 * Redoes in the order added and undoes in reverse; an empty group succeeds.
 */
#include "app/framework/undo/Action.h"

#include <algorithm>

bool CActionMulti::Redo()
{
    return std::ranges::all_of(m_actions, &CActionBase::Redo);
}

bool CActionMulti::Undo()
{
    return std::ranges::all_of(m_actions.rbegin(), m_actions.rend(), &CActionBase::Undo);
}
