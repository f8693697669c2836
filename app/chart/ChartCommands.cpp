/*
 * Keeps the chart's commands in one static table and lays out the two context menus that offer
 * them. Readers of the table and the frame's registration get the same rows, while the menus name
 * commands by id alone. A new command therefore needs a row here for its text and traits, and an
 * entry in a menu to appear there.
 */
#include "app/chart/ChartCommands.h"

#include <QtGlobal>

namespace {

using namespace ChartCommand;
using enum tagCommandInfo::Trait;

// The initializers are positional, so a row with a trait must also fill the places for icon and
// keys before it. QT_TRANSLATE_NOOP only marks a text for extraction; the table holds the
// untranslated literal. Mnemonics should differ within one menu: the zoom submenu uses T, V, S for
// in and I, A, E for out.
constexpr tagCommandInfo Rows[] = {
    {ShowTimeDescriptions, QT_TRANSLATE_NOOP("Command", "Show Time &Descriptions"), "", "", Checkable},
    {CycleGrid, QT_TRANSLATE_NOOP("Command", "Next &Grid Style"), "view-grid"},
    {BringDescriptionToFront, QT_TRANSLATE_NOOP("Command", "Bring Description to &Front"), "object-order-front"},
    {DeleteDescription, QT_TRANSLATE_NOOP("Command", "&Delete Description"), "edit-delete"},
    {AddDescription, QT_TRANSLATE_NOOP("Command", "&Add Description Here..."), "list-add"},
    {EditDescription, QT_TRANSLATE_NOOP("Command", "&Edit Description..."), "document-edit"},
    {DiscardSamplesAfter, QT_TRANSLATE_NOOP("Command", "Discard Samples &After This Time...")},
    {DiscardSamplesBefore, QT_TRANSLATE_NOOP("Command", "Discard Samples &Before This Time...")},
    {ActiveCurvesOnly, QT_TRANSLATE_NOOP("Command", "Values of Selected &Curve Only"), "", "", Checkable},
    {ShowValueAxis, QT_TRANSLATE_NOOP("Command", "Show &Value Axis"), "", "", Checkable},
    {ScaleEachCurve, QT_TRANSLATE_NOOP("Command", "Fit &Each Curve"), "zoom-fit-best"},
    {ScaleToCommonRange, QT_TRANSLATE_NOOP("Command", "Fit All Curves to One &Range")},
    {StackCurves, QT_TRANSLATE_NOOP("Command", "&Stack Curves in Bands")},
    {ZoomIn, QT_TRANSLATE_NOOP("Command", "Zoom &In"), "zoom-in"},
    {ZoomInTime, QT_TRANSLATE_NOOP("Command", "Zoom In &Time")},
    {ZoomInValues, QT_TRANSLATE_NOOP("Command", "Zoom In &Values")},
    {ZoomInActiveCurves, QT_TRANSLATE_NOOP("Command", "Zoom In Values of &Selected Curve")},
    {ZoomOut, QT_TRANSLATE_NOOP("Command", "Zoom &Out"), "zoom-out"},
    {ZoomOutTime, QT_TRANSLATE_NOOP("Command", "Zoom Out T&ime")},
    {ZoomOutValues, QT_TRANSLATE_NOOP("Command", "Zoom Out V&alues")},
    {ZoomOutActiveCurves, QT_TRANSLATE_NOOP("Command", "Zoom Out Values of S&elected Curve")},
};

} // namespace

// The span points into a table with static storage, so it stays valid for the whole run and
// callers need not copy it.
std::span<const tagCommandInfo> ChartCommandRows()
{
    return Rows;
}

void AddOscilloscopeCommands(CFeatureCommands& commands)
{
    commands.AddCommands(Rows);
}

// clang-format off
tagMenuEntry PlotMenu()
{
    // The nullptr stands where the nested zoom menu has its title.
    return {"chartPlotMenu", nullptr, {
        ZoomIn, ZoomOut,
        {"chartZoomMenu", QT_TRANSLATE_NOOP("Menu", "&Zoom"), {
            ZoomInTime, ZoomInValues, ZoomInActiveCurves, Command::Separator,
            ZoomOutTime, ZoomOutValues, ZoomOutActiveCurves,
        }},
        Command::Separator,
        ScaleEachCurve, ScaleToCommonRange, StackCurves, Command::Separator,
        ShowTimeDescriptions, ShowValueAxis, ActiveCurvesOnly, CycleGrid,
    }};
}

tagMenuEntry TimeStripMenu()
{
    // ShowTimeDescriptions, ZoomInTime and ZoomOutTime stand in the plot's menu too, under the
    // same ids, so the id alone doesn't tell which menu was used.
    return {"chartTimeMenu", nullptr, {
        AddDescription, EditDescription, BringDescriptionToFront, DeleteDescription, Command::Separator,
        ShowTimeDescriptions, Command::Separator,
        DiscardSamplesBefore, DiscardSamplesAfter, Command::Separator,
        ZoomInTime, ZoomOutTime,
    }};
}
// clang-format on
