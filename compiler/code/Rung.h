#pragma once

#include "compiler/code/Statement.h"

// The logic of a program as trees: what a ladder draws and an instruction list spells out.

/// A contact, or conditions in series or in parallel. A series of nothing is a wire.
class CCondition
{
public:
    enum class Shape { Contact, Series, Parallel };

    CCondition() = default;
    explicit CCondition(tagStatement contact);

    void AddInSeries(CCondition other);
    /// Neither may be a wire.
    void AddInParallel(CCondition other) { Join(Shape::Parallel, std::move(other)); }

    Shape GetShape() const { return m_shape; }
    bool IsWire() const { return m_shape == Shape::Series && m_terms.empty(); }
    const tagStatement& Contact() const { return m_contact; }
    /// Two or more, and none of the condition's own shape.
    const std::vector<CCondition>& Terms() const { return m_terms; }
    /// The terms of a series; any other condition is a series of one.
    std::span<const CCondition> InSeries() const { return m_shape == Shape::Series ? m_terms : std::span(this, 1); }

    /// In cells of a ladder.
    int Width() const { return m_width; }
    /// Whether it holds an EU, ED or INV, and so means something else with other logic before it.
    bool DependsOnFlow() const { return m_dependsOnFlow; }

private:
    void Join(Shape shape, CCondition other);

    Shape m_shape = Shape::Series;
    tagStatement m_contact;
    std::vector<CCondition> m_terms;
    int m_width = 0;
    bool m_dependsOnFlow = false;
};

/// A condition that leads to an output, or to further branches.
struct tagBranch
{
    CCondition Condition;
    std::optional<tagStatement> Output;
    std::vector<tagBranch> Branches;

    bool IsBareOutput() const { return Output && Condition.IsWire(); }
    const tagStatement& FirstOutput() const { return Output ? *Output : Branches.front().FirstOutput(); }
};

/// The branches that start at the left rail, or at the rail that steps switch. One without branches only has comments.
struct tagRung
{
    /// Without their "//".
    QStringList Comments;
    /// The STL contacts.
    Statements Steps;
    std::vector<tagBranch> Branches;
};

using Rungs = std::vector<tagRung>;

/// Calls `visit` with the branch and with every branch beyond it, top to bottom.
template <typename Branch, typename Visit>
void ForEachBranch(Branch& branch, const Visit& visit)
{
    visit(branch);
    for (Branch& next : branch.Branches)
        ForEachBranch(next, visit);
}
