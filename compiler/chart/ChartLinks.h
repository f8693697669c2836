#pragma once

#include <vector>

class CDiagnostics;
class CSFCElemMap;
class CSFCElementBase;

/// A transition with what its lines lead to, each from left to right.
struct tagChartLink
{
    using Elements = std::vector<const CSFCElementBase*>;

    const CSFCElementBase* Transition = nullptr;
    /// All of them must be active for it to fire.
    Elements Steps;
    /// Steps, jumps and resets.
    Elements Targets;
};

/// Follows the chart's lines, which always lead down or sideways. Gives the transitions from left to right, and
/// reports lines that are loose or join the wrong elements.
std::vector<tagChartLink> ReadChartLinks(const CSFCElemMap& chart, CDiagnostics& log);
