/*
 * Declares the monitor table's commands as constant data and hands them to the feature commands,
 * first the rows and then the submenu that refers to them by their Command values.
 */
#include "app/online/monitor/MonitorCommands.h"

#include "app/framework/documents/FeatureCommands.h"

namespace {

using enum Command;
using enum tagCommandInfo::Trait;

// QT_TRANSLATE_NOOP only marks a text for translation and leaves it in English here; the lookup at
// run time needs the same context, "Command". The three number formats are checkable, the others
// plain actions.
constexpr tagCommandInfo Rows[] = {
    {TableBinary, QT_TRANSLATE_NOOP("Command", "&Binary"), "", "", Checkable},
    {TableDecimal, QT_TRANSLATE_NOOP("Command", "&Decimal"), "", "", Checkable},
    {TableHexadecimal, QT_TRANSLATE_NOOP("Command", "&Hexadecimal"), "", "", Checkable},
    {TableFillDown, QT_TRANSLATE_NOOP("Command", "&Fill Down"), "go-down"},
    {TableFillAddresses, QT_TRANSLATE_NOOP("Command", "Fill Down with Following Addresses"), "go-down-skip"},
    {TableForce, QT_TRANSLATE_NOOP("Command", "Force Selected Rows"), "object-locked"},
    {TableFreeAllForces, QT_TRANSLATE_NOOP("Command", "Release All Forces"), "edit-clear-all"},
    {TableFreeForce, QT_TRANSLATE_NOOP("Command", "Release Selected Rows"), "object-unlocked"},
    {TableShowForces, QT_TRANSLATE_NOOP("Command", "Show Forced Elements..."), "view-list-details"},
    {TableWriteAll, QT_TRANSLATE_NOOP("Command", "Write All New Values"), "document-send"},
    {TableWriteSelected, QT_TRANSLATE_NOOP("Command", "&Write Selected Rows"), "edit-entry"},
    {TableAppendRow, QT_TRANSLATE_NOOP("Command", "Appe&nd Row"), "list-add"},
};

} // namespace

void AddMonitorTableCommands(CFeatureCommands& commands)
{
    // A new command needs a row in the table and an entry in the menu below, whose order is
    // independent of the table's.
    commands.AddCommands(Rows);
    // clang-format off
    commands.AddToMenu(MenuPlace::DebugTools, {{"monitorTableMenu", QT_TRANSLATE_NOOP("Menu", "Monitor &Table"), {
        TableBinary, TableDecimal, TableHexadecimal, Separator,
        TableAppendRow, TableFillDown, TableFillAddresses, Separator,
        TableWriteSelected, TableWriteAll, Separator,
        TableForce, TableFreeForce, TableFreeAllForces, TableShowForces,
    }}});
    // clang-format on
}
