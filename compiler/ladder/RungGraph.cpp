/*
 * Reduces wiring to trees of branches. Joints and paths are added first, then Fold is called once,
 * as it moves the conditions and outputs out of the paths. Joints refer to paths by their index in
 * m_paths, so a path that is folded away stays in the vector and merely leaves the In and Out
 * sets. Open ends are looked for before folding, while the wiring is as drawn, and bridges after
 * it, in what could not be folded.
 */
#include "compiler/ladder/RungGraph.h"

#include "compiler/MessageCodes.h"

// The rail is already there as joint 0, so the first call gives 1.
int CRungGraph::AddJoint()
{
    m_joints.emplace_back();
    return int(m_joints.size()) - 1;
}

// Both joints must exist by now. The index is that of the element pushed at the end.
void CRungGraph::AddPath(tagPath path)
{
    const int index = int(m_paths.size());
    m_joints[path.From].Out.insert(index);
    if (path.To != NoJoint)
        m_joints[path.To].In.insert(index);
    m_paths.push_back(std::move(path));
}

std::variant<std::vector<tagBranch>, CRungGraph::tagFault> CRungGraph::Fold()
{
    if (const std::optional<tagFault> fault = FindOpenEnd())
        return *fault;
    // Passes repeat until one changes nothing, since merging parallel paths can leave a joint with
    // a single way in, ready for a series fold, and the reverse. It comes to an end because a
    // successful fold removes at least one path.
    for (bool folded = true; std::exchange(folded, false);) {
        for (int joint = Rail + 1; joint < std::ssize(m_joints); ++joint) {
            folded |= FoldParallel(joint);
            folded |= FoldSeries(joint);
        }
    }
    if (const std::optional<tagFault> fault = FindBridge())
        return *fault;
    return TakeBranches(Rail);
}

std::optional<CRungGraph::tagFault> CRungGraph::FindOpenEnd() const
{
    const bool hasOutput = std::ranges::any_of(m_paths, [](const tagPath& path) { return path.Output.has_value(); });
    for (const tagPath& path : m_paths) {
        if (path.From != Rail && m_joints[path.From].In.empty())
            return tagFault{MessageCode::OpenCircuit, path.FirstCell};
        // NoOutput is kept for wiring without a single output; otherwise the dead end is an open
        // circuit.
        if (path.To != NoJoint && m_joints[path.To].Out.empty())
            return tagFault{hasOutput ? MessageCode::OpenCircuit : MessageCode::NoOutput, path.LastCell};
    }
    return std::nullopt;
}

/// In a tree one path leads to each joint. A short circuit is named first, as it also keeps the rest from folding.
std::optional<CRungGraph::tagFault> CRungGraph::FindBridge() const
{
    std::optional<tagFault> bridge;
    for (const tagJoint& joint : m_joints) {
        if (joint.In.size() < 2)
            continue;
        std::map<int, int> pathsFrom;
        for (const int path : joint.In)
            ++pathsFrom[m_paths[path].From];
        for (const int index : joint.In) {
            const tagPath& path = m_paths[index];
            // A wire from the rail to a joint with another way in bypasses that other way, as does
            // a wire beside a path from the same joint. With X0 and a wire both running from the
            // rail to joint 1, the wire is reported.
            if (path.Condition.IsWire() && (path.From == Rail || pathsFrom[path.From] > 1))
                return tagFault{MessageCode::ShortCircuit, path.FirstCell};
        }
        if (!bridge)
            bridge = tagFault{MessageCode::Bridge, m_paths[*joint.In.rbegin()].LastCell};
    }
    return bridge;
}

bool CRungGraph::FoldParallel(int joint)
{
    if (m_joints[joint].In.size() < 2)
        return false;
    std::vector<int> paths(m_joints[joint].In.begin(), m_joints[joint].In.end());
    // Folding gives paths new starts, so the order of their indexes need not be top to bottom; the
    // first cells give the order of the parallel terms.
    std::ranges::stable_sort(paths, {}, [this](int path) { return m_paths[path].FirstCell; });

    std::map<int, int> topPathFrom;
    for (const int path : paths) {
        // Wires are left in place for FindBridge to report.
        if (m_paths[path].Condition.IsWire())
            continue;
        // The topmost path from each joint takes in the others from there. Paths from joints 0, 0
        // and 2 become two.
        if (const auto [top, isTop] = topPathFrom.emplace(m_paths[path].From, path); !isTop) {
            m_paths[top->second].Condition.AddInParallel(std::move(m_paths[path].Condition));
            Remove(path);
        }
    }
    return m_joints[joint].In.size() < paths.size();
}

/// Power never flows to the left, so a wire may only vanish when it is the one way into, or out of, its joint.
bool CRungGraph::FoldSeries(int index)
{
    tagJoint& joint = m_joints[index];
    // -1 means that there is not exactly one path.
    const int in = joint.In.size() == 1 ? *joint.In.begin() : -1;
    const int out = joint.Out.size() == 1 ? *joint.Out.begin() : -1;

    if (in >= 0 && (out >= 0 || m_paths[in].Condition.IsWire())) {
        tagPath& before = m_paths[in];
        if (out >= 0) {
            // The left condition comes first. The result goes into the outgoing path because that
            // one holds the output and the end joint.
            before.Condition.AddInSeries(std::move(m_paths[out].Condition));
            m_paths[out].Condition = std::move(before.Condition);
            m_paths[out].FirstCell = before.FirstCell;
        }
        // These paths now start where the removed one did. The merge empties joint.Out, and with
        // Remove the joint is left without paths.
        for (const int path : joint.Out)
            m_paths[path].From = before.From;
        m_joints[before.From].Out.merge(joint.Out);
        Remove(in);
        return true;
    }
    // A wire that leads out to another joint vanishes by letting the incoming paths end there. One
    // with an output has no such joint and stays.
    if (out >= 0 && m_paths[out].Condition.IsWire() && m_paths[out].To != NoJoint) {
        for (const int path : joint.In)
            m_paths[path].To = m_paths[out].To;
        m_joints[m_paths[out].To].In.merge(joint.In);
        Remove(out);
        return true;
    }
    return false;
}

// The path must end at a joint, as NoJoint is no index.
void CRungGraph::Remove(int path)
{
    m_joints[m_paths[path].From].Out.erase(path);
    m_joints[m_paths[path].To].In.erase(path);
}

// Moves out of the paths, which works because FindBridge has made sure that no joint is reached
// twice.
std::vector<tagBranch> CRungGraph::TakeBranches(int joint)
{
    std::vector<tagBranch> branches;
    for (const int index : m_joints[joint].Out) {
        tagPath& path = m_paths[index];
        branches.push_back({std::move(path.Condition), std::move(path.Output)});
        if (path.To != NoJoint)
            branches.back().Branches = TakeBranches(path.To);
    }
    // Sorted by the cell of the first output, as folding may have mixed up the order of the
    // indexes. FindOpenEnd has ensured that there is an output to find.
    std::ranges::sort(branches, {}, [](const tagBranch& branch) { return branch.FirstOutput().Where.Cell; });
    return branches;
}
