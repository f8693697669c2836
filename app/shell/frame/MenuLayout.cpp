/*
 * Describes the menu bar and the tool bars as plain data, without creating a single widget. In
 * each list a command id is an entry, a nested brace is a submenu, and a Place marks the spot
 * where entries from elsewhere go. Each function builds its part afresh, and MenuBarLayout strings
 * the menus together in the order shown.
 */
#include "app/shell/frame/MenuLayout.h"

#include <QtGlobal>

namespace {

using enum Command;

// clang-format off
tagMenuEntry FileMenu()
{
    // QT_TRANSLATE_NOOP only marks a text for translation and returns it unchanged. Whoever shows
    // it must translate it in the context "Menu", or it stays English. The recent and sample
    // submenus have just a name and a title here, because their entries are not fixed.
    return {"fileMenu", QT_TRANSLATE_NOOP("Menu", "&File"), {
        NewProject, OpenProject,
        {"recentMenu", QT_TRANSLATE_NOOP("Menu", "&Recent Projects")},
        {"samplesMenu", QT_TRANSLATE_NOOP("Menu", "Sa&mple Projects")},
        CloseProject, Separator,
        SaveProject, SaveProjectAs, Separator,
        ImportUnits, ExportUnits, ImportVariables, ExportVariables, Separator,
        PrintSetup, PrintPreview, Print, Separator,
        Exit,
    }};
}

tagMenuEntry EditMenu()
{
    // The place is last, so additions follow the search commands without a separator between them
    // unless they bring their own.
    return {"editMenu", QT_TRANSLATE_NOOP("Menu", "&Edit"), {
        Undo, Redo, Separator,
        Cut, Copy, Paste, PasteInsertingRows, Clear, SelectAll, Separator,
        InsertRow, InsertRowAfter, AppendRow, DeleteRows, ToggleOverwrite, Separator,
        Find, Replace, FindInProject, GotoLine,
        tagMenuEntry::Place(MenuPlace::EditExtras),
    }};
}

tagMenuEntry ViewMenu()
{
    // Panes, tool bars and looks are again submenus without fixed entries. The two places after
    // ShowSymbols are separate, so that additions about lines stay ahead of those about comments,
    // whatever order they arrive in.
    return {"viewMenu", QT_TRANSLATE_NOOP("Menu", "&View"), {
        ShowWorkspace, ShowOutput,
        {"panesMenu", QT_TRANSLATE_NOOP("Menu", "&Panes")},
        {"toolBarsMenu", QT_TRANSLATE_NOOP("Menu", "&Tool Bars")},
        {"looksMenu", QT_TRANSLATE_NOOP("Menu", "&Look")},
        Separator,
        ShowSymbols,
        tagMenuEntry::Place(MenuPlace::ViewLines),
        tagMenuEntry::Place(MenuPlace::ViewComments),
    }};
}

tagMenuEntry ProjectMenu()
{
    // The mnemonic is R, as P belongs to the PLC menu. The nine titles use different letters,
    // which a new menu should respect.
    return {"projectMenu", QT_TRANSLATE_NOOP("Menu", "P&roject"), {
        AddMainProgram, AddSubroutine, AddInterruptRoutines, Separator,
        AddMonitorTable, AddMonitorChart, AddVisualPanel, Separator,
        ConvertToLD, ConvertToIL, ConvertToSFC, Separator,
        EnterProtectionPassword, SetProtectionPassword,
        tagMenuEntry::Place(MenuPlace::ProjectAdditions),
    }};
}

tagMenuEntry PlcMenu()
{
    // The commands that clear, format or restore the PLC sit one level deeper, away from the
    // everyday download and run commands. Moving them up would put them a single click from those.
    return {"plcMenu", QT_TRANSLATE_NOOP("Menu", "&PLC"), {
        CompileProject, CompileUnit, Separator,
        Download, DownloadAndRun, DownloadFile, Upload, Separator,
        RunPlc, StopPlc, Separator,
        PlcInformation, PlcClock,
        {"maintenanceMenu", QT_TRANSLATE_NOOP("Menu", "Maint&enance"), {
            ClearPlcProgram, ClearPlcDataBlock, ClearPlcElements, ClearPlcErrors, Separator,
            RestartPlc, FormatPlc, RestorePlcFactorySettings,
        }},
        Separator,
        CommunicationSettings,
        {"addressMenu", QT_TRANSLATE_NOOP("Menu", "I&P Address"), {
            PlcAddressOverSerial, PlcAddressOverNetwork,
        }},
        CloseLink,
    }};
}

tagMenuEntry DebugMenu()
{
    // Additions land after the separator and ahead of ReadWriteRegisters, in the same group.
    return {"debugMenu", QT_TRANSLATE_NOOP("Menu", "&Debug"), {
        Monitor, OnlineEdit, MonitorWithoutCompile, Separator,
        WriteValues, WriteOn, WriteOff, WriteRisingEdge, WriteFallingEdge, Separator,
        Force, FreeForce, FreeAllForces, ShowForces, Separator,
        tagMenuEntry::Place(MenuPlace::DebugTools),
        ReadWriteRegisters,
    }};
}

tagMenuEntry ToolsMenu()
{
    // The separator belongs to the layout and not to the place, so it is listed even if nothing
    // fills the place before it.
    return {"toolsMenu", QT_TRANSLATE_NOOP("Menu", "&Tools"), {
        tagMenuEntry::Place(MenuPlace::Wizards),
        Separator,
        FieldProbe, Calculator, OnScreenKeyboard, Separator,
        AutoSaveInterval, Options,
    }};
}

tagMenuEntry WindowMenu()
{
    return {"windowMenu", QT_TRANSLATE_NOOP("Menu", "&Window"), {
        SaveDocument, Separator,
        CloseWindow, CloseOtherWindows, CloseAllWindows, Separator,
        FloatPane, DockPane, PaneAsTab, Separator,
        WindowList,
    }};
}

tagMenuEntry HelpMenu()
{
    return {"helpMenu", QT_TRANSLATE_NOOP("Menu", "&Help"), {
        HelpContents, ContextHelp, Separator,
        About,
    }};
}
// clang-format on

} // namespace

// The menus of the editors come between Project and PLC. They shift the menus from PLC onwards to
// the right and leave the first four where they are.
std::vector<tagMenuEntry> MenuBarLayout()
{
    return {FileMenu(), EditMenu(),  ViewMenu(),  ProjectMenu(), tagMenuEntry::Place(MenuPlace::EditorMenus),
            PlcMenu(),  DebugMenu(), ToolsMenu(), WindowMenu(),  HelpMenu()};
}

// The bar with id 10524 must stay in this list, since EditorToolBarsBefore names it as the one
// that the features' bars precede. The docked order is thus Standard, Program, PLC, the features'
// bars, Rows, Debug. Each command used here also stands in one of the menus, so no function can be
// reached by a bar alone.
std::vector<tagToolBarLayout> ToolBarLayouts()
{
    // clang-format off
    return {
        {59392, QT_TRANSLATE_NOOP("Menu", "Standard"), true,
         {NewProject, OpenProject, SaveProject, Separator, Print, PrintPreview, Separator, Cut, Copy, Paste, Separator,
          Undo, Redo, Separator, Find, Replace, FindInProject}},
        {10534, QT_TRANSLATE_NOOP("Menu", "Program"), false,
         {CompileProject, CompileUnit, Separator, ConvertToLD, ConvertToIL, ConvertToSFC, Separator, ShowSymbols}},
        {10535, QT_TRANSLATE_NOOP("Menu", "PLC"), false,
         {CommunicationSettings, CloseLink, Separator, Download, DownloadAndRun, Upload, Separator, RunPlc, StopPlc,
          Separator, Monitor, OnlineEdit}},
        {10524, QT_TRANSLATE_NOOP("Menu", "Rows"), true,
         {InsertRow, InsertRowAfter, DeleteRows}},
        {10533, QT_TRANSLATE_NOOP("Menu", "Debug"), false,
         {WriteValues, Force, FreeForce, FreeAllForces, ShowForces}},
    };
    // clang-format on
}
