#pragma once

#include "app/services/commands/CommandLayout.h"
#include "app/services/commands/CommandTable.h"
#include "app/visualpanel/model/ObjectType.h"
#include "app/visualpanel/model/PanelArranger.h"

#include <span>

class CFeatureCommands;

// The commands of the visual panel's window.
namespace PanelCommand {
// The drawing tools, in the order of the pane's bar.
inline constexpr Command Select{10407};
inline constexpr Command StaticText{10419};
inline constexpr Command StaticImage{10412};
inline constexpr Command BitLamp{10409};
inline constexpr Command WordLamp{10422};
inline constexpr Command ToggleSwitch{10420};
inline constexpr Command Numeric{10415};
inline constexpr Command BarGraph{10408};
inline constexpr Command Line{10413};
inline constexpr Command FreeLine{10411};
inline constexpr Command LinkedLine{10414};
inline constexpr Command Arc{10406};
inline constexpr Command Ellipse{10410};
inline constexpr Command Pie{10416};
inline constexpr Command Rectangle{10418};
inline constexpr Command Polygon{10417};
inline constexpr Command Translate{10421};
inline constexpr Command RemoveLastPoint{10061};

inline constexpr Command AlignLeft{10252};
inline constexpr Command AlignHorizontalCentre{10251};
inline constexpr Command AlignRight{10254};
inline constexpr Command AlignTop{10255};
inline constexpr Command AlignVerticalCentre{10253};
inline constexpr Command AlignBottom{10250};
inline constexpr Command SameWidth{10270};
inline constexpr Command SameHeight{10269};
inline constexpr Command SameSize{10268};
inline constexpr Command DistributeHorizontally{10277};
inline constexpr Command DistributeVertically{10278};

inline constexpr Command BringToFront{10267};
inline constexpr Command SendToBack{10264};
inline constexpr Command BringForward{10265};
inline constexpr Command SendBackward{10266};

inline constexpr Command NudgeUp{10274};
inline constexpr Command NudgeDown{10271};
inline constexpr Command NudgeLeft{10272};
inline constexpr Command NudgeRight{10273};
inline constexpr Command BottomEdgeUp{10261};
inline constexpr Command BottomEdgeDown{10257};
inline constexpr Command RightEdgeLeft{10258};
inline constexpr Command RightEdgeRight{10259};

inline constexpr Command ShowGrid{10279};
inline constexpr Command SnapToGrid{10280};
inline constexpr Command ShowObjectFrames{10541};
inline constexpr Command EditPanel{10540};
inline constexpr Command PanelProperties{10555};
inline constexpr Command ImageLibraries{10518};

// From the largest.
inline constexpr Command Zoom400{10565};
inline constexpr Command Zoom300{10564};
inline constexpr Command Zoom200{10562};
inline constexpr Command Zoom150{10561};
inline constexpr Command Zoom100{10559};
inline constexpr Command Zoom75{10570};
inline constexpr Command Zoom50{10566};
inline constexpr Command Zoom25{10563};
} // namespace PanelCommand

/// Text, icon, keys and traits of each panel command.
std::span<const tagCommandInfo> PanelCommandRows();

/// Makes the panel's commands, its menu and its layout bar known to the frame, once for all panel windows.
void AddVisualPanelCommands(CFeatureCommands& commands);

/// The menu of a right click in the pane; the objects under the pointer come after it.
tagMenuEntry PanelContextMenu();
/// The pane's own bar; its zoom list follows.
std::vector<Command> PanelPaneBar();

/// What a command of a group does: each group's rows are in the order of the menus and bars.
struct tagToolCommand
{
    Command command;
    /// The kind of object that the tool draws; None for the select tool.
    ObjectType tool;
};
struct tagAlignCommand
{
    Command command;
    CPanelArranger::Align align;
};
struct tagZoomCommand
{
    Command command;
    int perMille;
};
std::span<const tagToolCommand> PanelToolCommands();
std::span<const tagAlignCommand> PanelAlignCommands();
/// From the largest, as the zoom list shows them.
std::span<const tagZoomCommand> PanelZoomCommands();
