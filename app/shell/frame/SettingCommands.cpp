/*
 * Registers the frame commands that change stored settings or open the dialogs for them. The
 * simple switches keep no state of their own: their check marks and their toggling both read the
 * stored value at that moment. Changes that affect open windows are passed on to these at once.
 */
#include "app/shell/frame/SettingCommands.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/printing/Printing.h"
#include "app/services/commands/CommandRouter.h"
#include "app/shell/frame/EditorEnvironment.h"
#include "app/shell/frame/MainFrame.h"
#include "app/shell/options/ConfigAutoSaveIntervalDlg.h"
#include "app/shell/options/DlgOption.h"
#include "app/shell/project/ProjectSession.h"
#include "datamodel/core/ConfigPersist.h"

#include <QMdiArea>

namespace {

// Only the pointer to the setting's name is captured, so the name must live as long as the
// command, as a constant does. Every number but 0 counts as on: a stored 5 is switched to false, a
// stored 0 to true.
void AddSwitch(CCommandTarget& target, Command command, const char* setting)
{
    const auto isOn = [setting] { return CConfigPersist::ReadNumber(setting) != 0; };
    target.AddCommand(
        command, [=] { CConfigPersist::WriteValue(setting, !isOn()); }, {}, isOn);
}

void ToggleSymbols(CWindowManager& windows)
{
    // Determined once, so that all documents get the same value, including one that differed
    // before.
    const bool symbols = !IsShowingSymbols();
    CConfigPersist::WriteValue(Setting::ShowSymbol, symbols);
    for (CMDIDocument* document : windows.GetOpenDocuments())
        document->SetAddressingWay(symbols);
}

// Without a document, or in a chart, the switch is disabled. A program unit also has to be
// unencrypted; a ladder in another edit context passes without that question.
bool CanToggleSymbols(const CWindowManager& windows)
{
    const CMDIDocument* document = windows.GetActiveDocument();
    if (!document || windows.GetActiveFileKind() == ViewKind::SFC)
        return false;
    // The ladder of a chart's element is no unit, and is open only while its chart is unlocked.
    return document->GetEditContext() != EditContext::ProgramUnit || !windows.IsActiveUnitEncrypted();
}

void ShowOptions(CMainFrame& frame, CProjectSession& session, CEditorEnvironment& environment)
{
    if (CDlgOption(&frame).exec() != QDialog::Accepted)
        return;
    session.RestartAutoSaveTimer();
    // The resources are loaded before the views are invalidated, so the repainting finds the new
    // ones.
    environment.LoadDrawingResources();
    frame.Windows().InvalidateAllLDDocs();
    frame.Windows().Area().update();
}

} // namespace

void RegisterSettingCommands(const tagServices& services, CMainFrame& frame, CProjectSession& session,
                             CEditorEnvironment& environment)
{
    // The closures capture by reference and run long after this function has returned. That works
    // because everything they use is itself a reference to a longer-lived object; a plain local
    // variable captured the same way would be gone by then.
    CCommandTarget& target = services.commands.FrameCommands();
    CWindowManager& windows = frame.Windows();

    AddSwitch(target, Command::LadderFormatRemovesEmptyRows, Setting::FormatDeletesLines);
    AddSwitch(target, Command::MonitorWithoutCompile, Setting::MonitorWithoutCompile);
    target.AddCommand(
        Command::ShowSymbols, [&] { ToggleSymbols(windows); }, [&] { return CanToggleSymbols(windows); },
        IsShowingSymbols);
    // While this is disabled, the frame's status bar shows neither mode.
    target.AddCommand(
        Command::ToggleOverwrite, [&] { environment.ToggleOverwriteMode(); },
        [&] { return windows.IsEditorViewActive(); }, [&] { return environment.GetOverwriteMode(); });

    target.AddCommand(Command::Options, [&] { ShowOptions(frame, session, environment); });
    target.AddCommand(Command::AutoSaveInterval, [&] {
        if (CConfigAutoSaveIntervalDlg(&frame).exec() == QDialog::Accepted)
            session.RestartAutoSaveTimer();
    });
    target.AddCommand(Command::PrintSetup, [&] { ShowPrintSetup(&frame); });
}
