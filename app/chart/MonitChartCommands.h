#pragma once

#include "app/framework/documents/FeatureCommands.h"

// The chart pane's own commands. A note at the current moment is the chart's bookmark: the pane answers
// Command::ToggleBookmark, with its key, by adding one.
namespace ChartPaneCommand {
inline constexpr Command ClearSamples{10043};
inline constexpr Command DeleteCurve{10044};
inline constexpr Command EditCurve{10062};
inline constexpr Command TimeAxis{10063};
inline constexpr Command ResetStatistics{10068};
inline constexpr Command AddTraceCurve{10071};
inline constexpr Command FollowNow{10073};
inline constexpr Command Pause{10108};
inline constexpr Command SaveChart{10136};
inline constexpr Command OpenChart{10353};
inline constexpr Command MoveCurveDown{10398};
inline constexpr Command MoveCurveUp{10399};
inline constexpr Command AddCurve{10401};
inline constexpr Command WriteElement{10619};
} // namespace ChartPaneCommand

void AddMonitorChartCommands(CFeatureCommands& commands);
