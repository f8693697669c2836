#pragma once

#include "app/framework/documents/FeatureCommands.h"
#include "app/services/commands/CommandLayout.h"
#include "app/services/commands/CommandTable.h"

#include <span>

// The commands of the chart window. Its context menus are the only way to most of them.
namespace ChartCommand {
inline constexpr Command ShowTimeDescriptions{10017};
inline constexpr Command CycleGrid{10126};
inline constexpr Command BringDescriptionToFront{10127};
inline constexpr Command DeleteDescription{10128};
inline constexpr Command AddDescription{10129};
inline constexpr Command EditDescription{10130};
inline constexpr Command DiscardSamplesAfter{10134};
inline constexpr Command DiscardSamplesBefore{10135};
inline constexpr Command ActiveCurvesOnly{10359};
inline constexpr Command ShowValueAxis{10473};
inline constexpr Command ScaleEachCurve{10516};
inline constexpr Command ScaleToCommonRange{10536};
inline constexpr Command StackCurves{10543};
inline constexpr Command ZoomIn{10633};
inline constexpr Command ZoomInTime{10634};
inline constexpr Command ZoomInValues{10635};
inline constexpr Command ZoomInActiveCurves{10636};
inline constexpr Command ZoomOut{10637};
inline constexpr Command ZoomOutTime{10638};
inline constexpr Command ZoomOutValues{10639};
inline constexpr Command ZoomOutActiveCurves{10640};
} // namespace ChartCommand

/// Text, icon, keys and traits of each chart command.
std::span<const tagCommandInfo> ChartCommandRows();

/// Makes the chart's commands known to the frame, once for all chart windows.
void AddOscilloscopeCommands(CFeatureCommands& commands);

/// The context menu of the plot.
tagMenuEntry PlotMenu();
/// The context menu of the time strip, with its markers.
tagMenuEntry TimeStripMenu();
