#pragma once

#include "compiler/code/Rung.h"
#include "datamodel/program/sfc/SFCElementBase.h"

class CStatementReader;

/// The elements of a chart and their links, before they have cells.
struct tagChartPlan
{
    /// A step, or a LAD block.
    struct tagBox
    {
        /// Empty for a LAD block.
        QString Step;
        Rungs Ladder;
    };

    struct tagTarget
    {
        /// SFCKind::Step for one that a line leads to, else Jump or Reset.
        SFCKind Kind = SFCKind::Step;
        QString Step;
    };

    struct tagTransition
    {
        /// Sorted.
        QStringList Steps;
        Rungs Ladder;
        std::vector<tagTarget> Targets;
    };

    /// In the order of the program. Lines only lead to later boxes.
    std::vector<tagBox> Boxes;
    std::vector<tagTransition> Transitions;
};

SFCKind KindOfStep(const QString& address);

/// Finds the chart in the rungs of BuildRungs, and reports those that have no place in one.
tagChartPlan PlanChart(Rungs rungs, const CStatementReader& reader);
