/*
 * Turns a ladder's cells into rungs. FindNetworks cuts the rows into runs tied by vertical lines,
 * and a fresh CNetworkReader takes each run. It walks the rows downwards, grows one path at a time
 * from left to right and hands finished paths to its CRungGraph, whose Fold gives the branches.
 * Joints live on from one row to the next only where a vertical line connects them. A fault in the
 * wiring is noted but does not stop the walk, so the remaining instructions are still read and
 * their own messages logged.
 */
#include "compiler/ladder/LadderReader.h"

#include "compiler/MessageCodes.h"
#include "compiler/code/StatementReader.h"
#include "compiler/ladder/RungGraph.h"
#include "datamodel/program/ladder/LDFileData.h"

#include <bitset>

namespace {

struct tagNetwork
{
    int Top = 0;
    int Bottom = 0;
    bool HasLogic = false;
};

/// A vertical line on the rail ties nothing together.
bool LeadsDown(const CLDElement& element)
{
    return element.HasVLine() && element.GetCol() > 0;
}

// Relies on GetElements going down the rows. A vertical line in row 3 sets Bottom to 4, so an
// element in row 4 still joins the network, while one in row 5 opens the next.
std::vector<tagNetwork> FindNetworks(const CLDFileData& ladder)
{
    std::vector<tagNetwork> networks;
    for (const LDElementPtr& element : ladder.GetElements()) {
        const int row = element->GetRow();
        if (networks.empty() || row > networks.back().Bottom)
            networks.push_back({row, row});
        if (LeadsDown(*element))
            networks.back().Bottom = row + 1;
        // Comments, and a vertical line on the rail, leave HasLogic as it was; a network made of
        // nothing else is skipped by NetworkRows.
        const ElemKind kind = element->GetType();
        networks.back().HasLogic |=
            LeadsDown(*element) || (kind != ElemKind::Comment && kind != ElemKind::VerticalLine);
    }
    return networks;
}

/// Moves the STL contacts at the branch's start to the rung: the branches beyond them start at the step's own rail.
tagRung RungOf(tagBranch branch)
{
    tagRung rung;
    const auto isStep = [](const CCondition& term) {
        return term.GetShape() == CCondition::Shape::Contact && term.Contact().GetRole() == Role::Step;
    };
    if (const auto terms = branch.Condition.InSeries(); !terms.empty() && isStep(terms.front())) {
        CCondition rest;
        // Only the steps before the first other term move out: rest stops being a wire once a term
        // is added, so a step contact after it stays in the condition. Two steps followed by X0
        // give two Steps and the condition X0.
        for (const CCondition& term : terms) {
            if (rest.IsWire() && isStep(term))
                rung.Steps.push_back(term.Contact());
            else
                rest.AddInSeries(term);
        }
        branch.Condition = std::move(rest);
    }
    // With the steps gone, a branch without condition or output is just a fork, so its
    // sub-branches move up one level.
    if (branch.Condition.IsWire() && !branch.Output)
        rung.Branches = std::move(branch.Branches);
    else
        rung.Branches.push_back(std::move(branch));
    return rung;
}

/// Reads one network.
class CNetworkReader
{
public:
    CNetworkReader(const CStatementReader& reader, EditContext context, const tagSourcePosition& owner)
        : m_reader(reader), m_context(context), m_owner(owner)
    {}

    void Read(const CLDFileData& ladder, const tagNetwork& network, Rungs& rungs)
    {
        // Bottom may be a row without elements, below a line that leads nowhere. It is read all
        // the same, as that is where the loose end shows.
        for (int row = network.Top; row <= network.Bottom; ++row)
            ReadRow(ladder.GetRows(row, row), row);
        // The comments of the whole network form one rung of their own ahead of its logic,
        // wherever they stood among the rows.
        if (!m_comments.isEmpty())
            rungs.push_back({m_comments});

        // Fold is tried only on wiring without a fault so far. For a network of comments it gives
        // an empty list, and nothing more is added.
        if (!m_fault) {
            auto folded = m_graph.Fold();
            if (auto* const branches = std::get_if<std::vector<tagBranch>>(&folded)) {
                std::ranges::transform(std::move(*branches), std::back_inserter(rungs),
                                       [](tagBranch& branch) { return RungOf(std::move(branch)); });
                return;
            }
            m_fault = std::get<CRungGraph::tagFault>(folded);
        }
        m_reader.Log().Report(m_owner.InLadder(m_fault->Cell), {m_fault->Code});
        rungs.push_back(StandIn());
    }

private:
    /// One for the left edge of each column, and one for the right edge of the last.
    static constexpr size_t EdgeCount = CLDElement::ColumnCount + 1;
    using Edges = std::bitset<EdgeCount>;

    void ReadRow(const LDElementRange& elements, int row)
    {
        // Until this exchange m_leadDown still describes the row above; afterwards it is filled
        // for this row.
        const Edges fromAbove = std::exchange(m_leadDown, {});
        for (const LDElementPtr& element : elements)
            m_leadDown[element->GetCol()] = LeadsDown(*element);
        // A joint ends where no line comes down to it. Edge 0 is left out, as the rail holds for
        // all rows. In the first row nothing comes from above, so this also replaces the zeros of
        // the fresh array, which would read as the rail.
        for (size_t edge = 1; edge < EdgeCount; ++edge) {
            if (!fromAbove[edge])
                m_joints[edge] = CRungGraph::NoJoint;
        }

        m_touched = {};
        for (const LDElementPtr& element : elements)
            ReadElement(*element, fromAbove | m_leadDown);
        EndPath();

        // Exactly one of the two bits is set where a vertical line starts or ends. If no path
        // begins or ends there, the line hangs loose; one that merely passes through the row has
        // both bits and is fine. The cell named is the one that holds the line: the row above if
        // it came from there.
        const Edges looseEnds = (fromAbove ^ m_leadDown) & ~m_touched;
        for (int edge = 1; looseEnds.any() && edge < CLDElement::ColumnCount; ++edge) {
            if (looseEnds[edge])
                NoteFault(MessageCode::OpenCircuit, {fromAbove[edge] ? row - 1 : row, edge});
        }
    }

    void ReadElement(const CLDElement& element, const Edges& verticals)
    {
        if (element.GetType() == ElemKind::Comment) {
            m_comments << LinesOf(element.GetText().trimmed());
            return;
        }
        const int column = element.GetCol();
        if ((m_path && column < m_pathEnd) || element.GetEndCol() > CLDElement::ColumnCount)
            NoteFault(MessageCode::Overlap, element.GetPosition());
        if (element.GetType() == ElemKind::VerticalLine)
            return;

        // A path stops at a gap, at a vertical line and after an output. With a contact in column
        // 2 and a line at column 3, the contact's path ends in joint 3 and the next element starts
        // a new path from that same joint.
        if (m_path && (column != m_pathEnd || verticals[column] || m_path->Output))
            EndPath();
        if (!m_path)
            m_path = CRungGraph::tagPath{.From = JointAt(column), .FirstCell = element.GetPosition()};
        m_path->LastCell = element.GetPosition();
        // Limited so that a fault in width cannot lead JointAt past the last edge, as reading goes
        // on after it.
        m_pathEnd = std::min(element.GetEndCol(), CLDElement::ColumnCount);
        // A horizontal line lengthens the path but adds no term, so a path of such lines alone
        // remains a wire.
        if (element.GetType() != ElemKind::HorizontalLine)
            AddInstruction(element);
    }

    void AddInstruction(const CLDElement& element)
    {
        const tagSourcePosition where = m_owner.InLadder(element.GetPosition());
        tagStatement statement = m_reader.Read(element.GetWholeInstruction(), where, m_context);
        // The text must also give the kind of element that is drawn. The replacement keeps the
        // element's part in the wiring: an output still ends the path, and a contact is still a
        // term.
        if (!statement.Instruction || statement.Instruction->Kind != element.GetType()) {
            if (statement.IsSound)
                m_reader.Log().Report(where, {MessageCode::UnknownInstruction, element.GetWholeInstruction()});
            statement = element.IsOutput() ? m_reader.Make("WDT", where) : m_reader.MakeAlwaysOn(where);
        }
        // Copied here because the statement is moved into the path just below.
        if (element.IsOutput() || element.GetType() == ElemKind::STL)
            m_stepsAndOutputs.push_back(statement);
        if (element.IsOutput())
            m_path->Output = std::move(statement);
        else
            m_path->Condition.AddInSeries(CCondition(std::move(statement)));
    }

    void EndPath()
    {
        if (!m_path)
            return;
        // A path with an output keeps NoJoint as its end, and the edge to its right stays
        // untouched.
        if (!m_path->Output)
            m_path->To = JointAt(m_pathEnd);
        m_graph.AddPath(*std::exchange(m_path, std::nullopt));
    }

    // Makes the joint on first use and marks the edge as touched, which ReadRow needs to tell
    // loose ends.
    int JointAt(int edge)
    {
        m_touched[edge] = true;
        if (m_joints[edge] == CRungGraph::NoJoint)
            m_joints[edge] = m_graph.AddJoint();
        return m_joints[edge];
    }

    // The first fault wins, as later ones may merely follow from it.
    void NoteFault(const char* code, tagElemPosition cell)
    {
        if (!m_fault)
            m_fault = {code, cell};
    }

    // Gives the steps and outputs in reading order without their conditions. Outputs that need one
    // get an always-on contact, while standalone ones go directly on the rail.
    tagRung StandIn() const
    {
        tagRung rung;
        for (const tagStatement& statement : m_stepsAndOutputs) {
            if (statement.GetRole() == Role::Step)
                rung.Steps.push_back(statement);
            else if (statement.GetRole() == Role::Standalone)
                rung.Branches.push_back({.Output = statement});
            else
                rung.Branches.push_back({CCondition(m_reader.MakeAlwaysOn(statement.Where)), statement});
        }
        return rung;
    }

    const CStatementReader& m_reader;
    const EditContext m_context;
    // The reader and the owner are held by reference and must outlive this object.
    const tagSourcePosition& m_owner;

    CRungGraph m_graph;
    std::optional<CRungGraph::tagFault> m_fault;
    QStringList m_comments;
    Statements m_stepsAndOutputs;

    // The row that is being read. The first joint is always the rail.
    std::array<int, EdgeCount> m_joints{CRungGraph::Rail};
    Edges m_leadDown;
    Edges m_touched;
    std::optional<CRungGraph::tagPath> m_path;
    int m_pathEnd = 0;
};

} // namespace

Rungs ReadLadder(const CLDFileData& ladder, const CStatementReader& reader, EditContext context,
                 const tagSourcePosition& owner)
{
    Rungs rungs;
    for (const tagNetwork& network : FindNetworks(ladder))
        CNetworkReader(reader, context, owner).Read(ladder, network, rungs);
    return rungs;
}

// Uses the same split as ReadLadder, so the rows match the networks that are read there.
std::vector<quint16> NetworkRows(const CLDFileData& ladder)
{
    std::vector<quint16> rows;
    for (const tagNetwork& network : FindNetworks(ladder)) {
        if (network.HasLogic)
            rows.push_back(quint16(network.Top));
    }
    return rows;
}
