/*
 * Builds condition trees by joining and keeps them flat: a series holds no series directly, a
 * parallel no parallel, and a wire vanishes when joined in series.
 */
#include "compiler/code/Rung.h"

CCondition::CCondition(tagStatement contact)
    : m_shape(Shape::Contact), m_contact(std::move(contact)),
      m_width(m_contact.Instruction->Kind == ElemKind::Compare ? int(m_contact.Operands.size()) + 1 : 1),
      m_dependsOnFlow(m_contact.GetRole() == Role::Flow)
{}

void CCondition::AddInSeries(CCondition other)
{
    if (IsWire())
        *this = std::move(other);
    else if (!other.IsWire())
        Join(Shape::Series, std::move(other));
}

void CCondition::Join(Shape shape, CCondition other)
{
    const int width = shape == Shape::Series ? m_width + other.m_width : std::max(m_width, other.m_width);
    const bool dependsOnFlow = m_dependsOnFlow || other.m_dependsOnFlow;
    // Under a new shape, all that was here becomes the first term: one-cell contacts A and B in
    // series, then C in parallel, give a parallel of (A B) and C, 2 cells wide.
    if (m_shape != shape) {
        CCondition first = std::exchange(*this, {});
        m_shape = shape;
        m_terms.push_back(std::move(first));
    }
    if (other.m_shape == shape)
        std::ranges::move(other.m_terms, std::back_inserter(m_terms));
    else
        m_terms.push_back(std::move(other));
    m_width = width;
    m_dependsOnFlow = dependsOnFlow;
}
