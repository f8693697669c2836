/*
 * Keeps one constant table that describes the commands, and the helpers that turn its raw strings
 * into icons and plain names. Fields left out at the end of a row take the defaults of
 * tagCommandInfo, so CloseLink has an icon but no keys and no traits. A caller reads rows through
 * CommandTable(), and can hand an icon name to NamedIcon and a text to StripMnemonic or
 * PlainCommandName, the second of which builds on the first. Texts have to be translated before
 * they are stripped, because the translation is looked up by the full text with its ampersand and
 * ellipsis.
 */
#include "app/services/commands/CommandTable.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using enum Command;
using enum tagCommandInfo::Trait;

// Commands may share keys when no window enables both, as the ladder's and the chart's do.
constexpr tagCommandInfo Table[] = {
    {NewProject, QT_TRANSLATE_NOOP("Command", "&New Project..."), "document-new", "Ctrl+N", WaitsForIdle},
    {OpenProject, QT_TRANSLATE_NOOP("Command", "&Open Project..."), "document-open", "Ctrl+O", WaitsForIdle},
    {CloseProject, QT_TRANSLATE_NOOP("Command", "&Close Project"), "document-close", "", NeedsProject | WaitsForIdle},
    {SaveProject, QT_TRANSLATE_NOOP("Command", "&Save Project"), "document-save", "Ctrl+S",
     NeedsProject | WaitsForIdle},
    {SaveProjectAs, QT_TRANSLATE_NOOP("Command", "Save Project &As..."), "document-save-as", "Ctrl+Shift+S",
     NeedsProject},
    {SaveDocument, QT_TRANSLATE_NOOP("Command", "&Store Window in Project")},
    {CloseWindow, QT_TRANSLATE_NOOP("Command", "&Close"), "tab-close", "Ctrl+W"},
    {ImportUnits, QT_TRANSLATE_NOOP("Command", "&Import Programs..."), "document-import", "",
     NeedsProject | WaitsForIdle},
    {ExportUnits, QT_TRANSLATE_NOOP("Command", "&Export Programs..."), "document-export", "", NeedsProject},
    {ImportVariables, QT_TRANSLATE_NOOP("Command", "Import &Variables..."), "", "", NeedsProject | WaitsForIdle},
    {ExportVariables, QT_TRANSLATE_NOOP("Command", "Export Varia&bles..."), "", "", NeedsProject},
    {PrintSetup, QT_TRANSLATE_NOOP("Command", "Print Set&up...")},
    {Print, QT_TRANSLATE_NOOP("Command", "&Print..."), "document-print", "Ctrl+P"},
    {PrintPreview, QT_TRANSLATE_NOOP("Command", "Print Previe&w..."), "document-print-preview"},
    {Exit, QT_TRANSLATE_NOOP("Command", "E&xit"), "application-exit", "Ctrl+Q"},

    {Undo, QT_TRANSLATE_NOOP("Command", "&Undo"), "edit-undo", "Ctrl+Z", FocusOnly},
    {Redo, QT_TRANSLATE_NOOP("Command", "&Redo"), "edit-redo", "Ctrl+Y; Ctrl+Shift+Z", FocusOnly},
    {Cut, QT_TRANSLATE_NOOP("Command", "Cu&t"), "edit-cut", "Ctrl+X", FocusOnly},
    {Copy, QT_TRANSLATE_NOOP("Command", "&Copy"), "edit-copy", "Ctrl+C", FocusOnly},
    {Paste, QT_TRANSLATE_NOOP("Command", "&Paste"), "edit-paste", "Ctrl+V", FocusOnly},
    {PasteInsertingRows, QT_TRANSLATE_NOOP("Command", "Paste Inserting Ro&ws"), "", "Ctrl+Shift+V", FocusOnly},
    {Clear, QT_TRANSLATE_NOOP("Command", "&Delete"), "edit-delete", "Del", FocusOnly},
    {SelectAll, QT_TRANSLATE_NOOP("Command", "Select &All"), "edit-select-all", "Ctrl+A", FocusOnly},
    {Find, QT_TRANSLATE_NOOP("Command", "&Find..."), "edit-find", "Ctrl+F"},
    {Replace, QT_TRANSLATE_NOOP("Command", "R&eplace..."), "edit-find-replace", "Ctrl+H"},
    {FindInProject, QT_TRANSLATE_NOOP("Command", "Find in Pro&ject..."), "edit-find-project", "Ctrl+Shift+F"},
    {GotoLine, QT_TRANSLATE_NOOP("Command", "&Go to Line..."), "go-jump", "Ctrl+G"},
    {AppendRow, QT_TRANSLATE_NOOP("Command", "Appe&nd Row"), "list-add", "", FocusOnly},
    {DeleteRows, QT_TRANSLATE_NOOP("Command", "De&lete Rows"), "edit-table-delete-row", "Ctrl+L", FocusOnly},
    {InsertRow, QT_TRANSLATE_NOOP("Command", "&Insert Row"), "edit-table-insert-row-above", "Ctrl+I", FocusOnly},
    {InsertRowAfter, QT_TRANSLATE_NOOP("Command", "Insert Row &Below"), "edit-table-insert-row-below", "", FocusOnly},
    {ToggleOverwrite, QT_TRANSLATE_NOOP("Command", "&Overwrite Mode"), "", "", Checkable},
    {ShowSymbols, QT_TRANSLATE_NOOP("Command", "&Symbols Instead of Addresses"), "tag", "Ctrl+T", Checkable},
    {ConvertToIL, QT_TRANSLATE_NOOP("Command", "Convert to I&nstruction List"), "language-il", "", Checkable},
    {ConvertToLD, QT_TRANSLATE_NOOP("Command", "Convert to &Ladder"), "language-ld", "", Checkable},
    {ConvertToSFC, QT_TRANSLATE_NOOP("Command", "Convert to S&FC"), "language-sfc", "", Checkable},
    {ShowWorkspace, QT_TRANSLATE_NOOP("Command", "&Workspace"), "view-sidetree", "Alt+0", Checkable},
    {ShowOutput, QT_TRANSLATE_NOOP("Command", "&Output"), "view-list-text", "Alt+9", Checkable},
    {ClearOutput, QT_TRANSLATE_NOOP("Command", "&Clear"), "edit-clear-list"},

    {AddMainProgram, QT_TRANSLATE_NOOP("Command", "Add &Main Program"), "list-add", "", NeedsProject | WaitsForIdle},
    {AddSubroutine, QT_TRANSLATE_NOOP("Command", "Add &Subroutine"), "list-add", "", NeedsProject | WaitsForIdle},
    {AddInterruptRoutines, QT_TRANSLATE_NOOP("Command", "Add &Interrupt Routines..."), "list-add", "",
     NeedsProject | WaitsForIdle},
    {AddMonitorTable, QT_TRANSLATE_NOOP("Command", "Add Monitor &Table"), "insert-table", "", NeedsProject},
    {AddMonitorChart, QT_TRANSLATE_NOOP("Command", "Add Monitor &Chart"), "office-chart-line", "", NeedsProject},
    {AddVisualPanel, QT_TRANSLATE_NOOP("Command", "Add &Visual Panel"), "view-presentation", "", NeedsProject},
    {OpenItem, QT_TRANSLATE_NOOP("Command", "&Open"), "document-open"},
    {ItemProperties, QT_TRANSLATE_NOOP("Command", "&Properties..."), "document-properties"},
    {RenameItem, QT_TRANSLATE_NOOP("Command", "&Rename..."), "edit-rename", "F2"},
    {DeleteItem, QT_TRANSLATE_NOOP("Command", "&Delete"), "edit-delete"},
    {MoveItemUp, QT_TRANSLATE_NOOP("Command", "Move &Up"), "go-up"},
    {MoveItemDown, QT_TRANSLATE_NOOP("Command", "Move Dow&n"), "go-down"},
    {RemoveModule, QT_TRANSLATE_NOOP("Command", "Remove &Module"), "list-remove"},
    {FindItemInProject, QT_TRANSLATE_NOOP("Command", "&Find in Project..."), "edit-find-project"},
    {EnterProtectionPassword, QT_TRANSLATE_NOOP("Command", "&Enter Protection Password..."), "unlock"},
    {SetProtectionPassword, QT_TRANSLATE_NOOP("Command", "Set &Protection Password..."), "lock"},

    {CompileUnit, QT_TRANSLATE_NOOP("Command", "Compile &This Program"), "run-build-file", "Shift+F4", WaitsForIdle},
    {CompileProject, QT_TRANSLATE_NOOP("Command", "&Compile Project"), "run-build", "F4", NeedsProject},
    {Download, QT_TRANSLATE_NOOP("Command", "&Download to PLC..."), "plc-download", "Ctrl+D", WaitsForIdle},
    {DownloadAndRun, QT_TRANSLATE_NOOP("Command", "Download, Run &and Monitor"), "plc-download-run", "Ctrl+Shift+D",
     Checkable | NeedsProject | WaitsForIdle},
    {DownloadFile, QT_TRANSLATE_NOOP("Command", "Download Compiled &File...")},
    {Upload, QT_TRANSLATE_NOOP("Command", "&Upload from PLC..."), "plc-upload", "Ctrl+U"},
    {RunPlc, QT_TRANSLATE_NOOP("Command", "&Run"), "plc-run", "Ctrl+R"},
    {StopPlc, QT_TRANSLATE_NOOP("Command", "&Stop"), "plc-stop", "Ctrl+Shift+R"},
    {PlcInformation, QT_TRANSLATE_NOOP("Command", "&Information..."), "documentinfo"},
    {PlcClock, QT_TRANSLATE_NOOP("Command", "Cloc&k..."), "clock"},
    {ClearPlcProgram, QT_TRANSLATE_NOOP("Command", "Clear &Program...")},
    {ClearPlcDataBlock, QT_TRANSLATE_NOOP("Command", "Clear &Data Block...")},
    {ClearPlcElements, QT_TRANSLATE_NOOP("Command", "Clear E&lements...")},
    {ClearPlcErrors, QT_TRANSLATE_NOOP("Command", "Clear &Errors")},
    {RestartPlc, QT_TRANSLATE_NOOP("Command", "&Restart..."), "system-reboot"},
    {FormatPlc, QT_TRANSLATE_NOOP("Command", "&Format...")},
    {RestorePlcFactorySettings, QT_TRANSLATE_NOOP("Command", "Restore Factory &Settings...")},
    {CommunicationSettings, QT_TRANSLATE_NOOP("Command", "Co&mmunication Settings..."), "network-connect", "",
     WaitsForIdle},
    {CloseLink, QT_TRANSLATE_NOOP("Command", "Disco&nnect"), "network-disconnect"},
    {PlcAddressOverSerial, QT_TRANSLATE_NOOP("Command", "Set IP Address over &Serial Link...")},
    {PlcAddressOverNetwork, QT_TRANSLATE_NOOP("Command", "Set IP Address over &Network..."), "", "", WaitsForIdle},

    {Monitor, QT_TRANSLATE_NOOP("Command", "&Monitor"), "view-visible", "Ctrl+M", Checkable},
    {OnlineEdit, QT_TRANSLATE_NOOP("Command", "Online &Edit"), "document-edit", "", Checkable},
    {MonitorWithoutCompile, QT_TRANSLATE_NOOP("Command", "Monitor Without &Compiling"), "", "", Checkable},
    {WriteValues, QT_TRANSLATE_NOOP("Command", "&Write Values..."), "edit-entry"},
    {WriteOn, QT_TRANSLATE_NOOP("Command", "Write O&N"), "", "Ctrl+1", FocusOnly},
    {WriteOff, QT_TRANSLATE_NOOP("Command", "Write OF&F"), "", "Ctrl+0", FocusOnly},
    {WriteRisingEdge, QT_TRANSLATE_NOOP("Command", "Write &Rising Edge")},
    {WriteFallingEdge, QT_TRANSLATE_NOOP("Command", "Write Fa&lling Edge")},
    {Force, QT_TRANSLATE_NOOP("Command", "F&orce..."), "object-locked"},
    {FreeForce, QT_TRANSLATE_NOOP("Command", "Release Force..."), "object-unlocked"},
    {FreeAllForces, QT_TRANSLATE_NOOP("Command", "Release &All Forces"), "edit-clear-all"},
    {ShowForces, QT_TRANSLATE_NOOP("Command", "&Show Forced Elements..."), "view-list-details"},
    {ReadWriteRegisters, QT_TRANSLATE_NOOP("Command", "Read and Write &D Registers..."), "table"},

    {Calculator, QT_TRANSLATE_NOOP("Command", "&Calculator"), "accessories-calculator"},
    {FieldProbe, QT_TRANSLATE_NOOP("Command", "&Modbus Address Calculator"), "code-variable"},
    {OnScreenKeyboard, QT_TRANSLATE_NOOP("Command", "On-Screen &Keyboard"), "input-keyboard-virtual"},
    {AutoSaveInterval, QT_TRANSLATE_NOOP("Command", "&Auto-Save..."), "chronometer"},
    {Options, QT_TRANSLATE_NOOP("Command", "&Options..."), "configure"},

    {CloseAllWindows, QT_TRANSLATE_NOOP("Command", "Close &All"), "window-close"},
    {CloseOtherWindows, QT_TRANSLATE_NOOP("Command", "Close &Others"), "tab-close-other"},
    {DockPane, QT_TRANSLATE_NOOP("Command", "&Dock")},
    {FloatPane, QT_TRANSLATE_NOOP("Command", "&Float"), "tab-detach"},
    {PaneAsTab, QT_TRANSLATE_NOOP("Command", "&Tabbed Document"), "", "", Checkable},
    {WindowList, QT_TRANSLATE_NOOP("Command", "&Windows...")},
    {HelpContents, QT_TRANSLATE_NOOP("Command", "&Contents"), "help-contents"},
    {ContextHelp, QT_TRANSLATE_NOOP("Command", "Help on This &Window"), "help-contextual", "F1"},
    {About, QT_TRANSLATE_NOOP("Command", "&About RERadovevuza"), "help-about"},
};

} // namespace

// Rows come in the order of the array, which is not tied to the numeric values of Command, so a
// row must be found by its command field and not by index. Nor does the text identify a row: Clear
// and DeleteItem both read "&Delete" and share an icon. Command::Separator has no row. A shortcut
// may hold several key sequences parted by semicolons, as Redo's "Ctrl+Y; Ctrl+Shift+Z" does, so
// it must be read as a list.
std::span<const tagCommandInfo> CommandTable()
{
    // The array has static storage, so the span stays valid for the whole run and owns nothing.
    // Traits are bits to be tested with &: DownloadAndRun carries Checkable | NeedsProject |
    // WaitsForIdle, that is 1 + 4 + 8 = 13, and 13 & FocusOnly gives 0.
    return Table;
}

// Resolves the name anew at each call, first in the resources built into the program and then in
// the current icon theme. An icon of our own therefore wins even when the theme has one of the
// same name.
QIcon NamedIcon(const QString& name)
{
    // The name is a bare one, without folder or suffix: "plc-run" becomes ":/icons/plc-run.svg".
    // Resource paths are case-sensitive, so the file must be spelled exactly as the table spells
    // it.
    const QString own = ":/icons/" + name + ".svg";
    // The test comes first because a QIcon made from a missing file reports no error and would
    // hide the theme's icon. When the theme lacks the name too, the result is a null icon, which
    // draws nothing.
    return QFile::exists(own) ? QIcon(own) : QIcon::fromTheme(name);
}

// Takes the text by value, since remove() changes it in place; the caller's string stays as it
// was. A text without a mark, such as "Release Force...", comes back unchanged apart from spaces
// at its ends.
QString StripMnemonic(QString text)
{
    // The first alternative takes a whole bracketed key, as translations into scripts without
    // Latin letters append it; with the second alone, "(&D)" would leave "(D)" behind. It needs
    // exactly one character after the ampersand. Elsewhere just the ampersand goes and its letter
    // stays: "Convert to S&FC" gives "Convert to SFC". Being static, the pattern is compiled once,
    // at the first call.
    static const QRegularExpression mark(R"(\(&.\)|&)");
    // Trimming drops the space that a bracketed key at the end may leave: "Print (&P)" becomes
    // "Print " and then "Print".
    return text.remove(mark).trimmed();
}

// Works on a translated text as well as on the English one, since both the bracketed key and
// either form of ellipsis are dealt with. "Save Project &As..." gives "Save Project As".
QString PlainCommandName(QString text)
{
    // Matches three full stops or the single ellipsis character, and only at the end of the text,
    // so dots inside a name are kept.
    static const QRegularExpression ellipsis(R"((\.\.\.|…)$)");
    // The mark must go before the ellipsis is looked for: in "Print...(&P)" the dots reach the end
    // only once the bracketed key is gone. The second trim is needed for "Print (&P)...", which
    // StripMnemonic turns into "Print ...", and which loses its dots here to leave "Print ".
    return StripMnemonic(std::move(text)).remove(ellipsis).trimmed();
}
