#pragma once

#include "compiler/code/Rung.h"

#include <set>

/// The wiring of rows that vertical lines tie together: joints, and the paths that run between them from left to right.
/// It folds paths in series and in parallel into one until only trees of branches are left.
class CRungGraph
{
public:
    static constexpr int Rail = 0;
    /// Where a path with an output ends.
    static constexpr int NoJoint = -1;

    struct tagPath
    {
        int From = Rail;
        int To = NoJoint;
        CCondition Condition;
        std::optional<tagStatement> Output;
        tagElemPosition FirstCell;
        tagElemPosition LastCell;
    };

    struct tagFault
    {
        const char* Code = nullptr;
        tagElemPosition Cell;
    };

    int AddJoint();
    /// In reading order.
    void AddPath(tagPath path);

    /// The branches that start at the rail, top to bottom, or the first reason why there are none.
    std::variant<std::vector<tagBranch>, tagFault> Fold();

private:
    struct tagJoint
    {
        std::set<int> In;
        std::set<int> Out;
    };

    std::optional<tagFault> FindOpenEnd() const;
    std::optional<tagFault> FindBridge() const;
    bool FoldParallel(int joint);
    bool FoldSeries(int joint);
    void Remove(int path);
    std::vector<tagBranch> TakeBranches(int joint);

    std::vector<tagJoint> m_joints{1};
    std::vector<tagPath> m_paths;
};
