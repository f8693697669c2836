#pragma once

#include "app/shell/RERadovevuzaApp.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QTemporaryDir>

struct tagProjectSet;

/// The running program with the project "Plant" in instruction list, set to reach a simulated PLC over UDP.
/// Its program editors show nothing, and only note what they are told.
class CPlcTest : public testing::Test
{
protected:
    static constexpr int Main = UnitId::FirstMainProgram;
    static constexpr char MainText[] = "LD X0\nOUT Y0\n";

    void SetUp() override;

    /// Executes the command and waits until nothing is pending.
    void Do(Command command);
    tagCommandState Query(Command command) const { return app.Services().commands.Query(command); }
    void DownloadAndRun();
    void StartOnlineEdit();

    void ExpectNewProject(const QString& name);
    void ExpectPassword(const QString& password);
    /// Takes the parts that the dialog proposes.
    void ExpectPartChoice();
    void ExpectTransfer();
    void Yes(const QString& question) { dialogs.ExpectMessage(question, QMessageBox::Yes); }
    void No(const QString& question) { dialogs.ExpectMessage(question, QMessageBox::No); }

    void SetText(int id, const QString& text);
    /// The instructions, with single blanks, between commas.
    QString TextOf(int id);
    tagProjectSet& Settings();
    /// What the PLC was told since the last call, reads and heartbeats aside.
    std::vector<int> TakeCommands();
    /// The output pane's communication page.
    static QString Output();
    QString StatusBarText();
    QStringList Files(const QString& pattern = "*") const;

    CSimulatedPlc plc;
    QTemporaryDir folder;
    QStringList editorCalls;
    CRERadovevuzaApp app;
    CDialogScript dialogs;
};
