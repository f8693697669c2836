#pragma once

#include "app/shell/RERadovevuzaApp.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>

/// A view that only notes what the shell tells it, as "<title> <event>".
class CTestView : public QPlainTextEdit, public CEditorView
{
public:
    CTestView(CMDIDocument& document, ViewKind kind, QStringList& log) : CEditorView(document), m_kind(kind), m_log(log)
    {}

    ViewKind GetViewKind() const override { return m_kind; }
    void OnActivated() override { Note("activated"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnFindRequest(const tagFindRequest& request) override { Note("find " + request.findWhat); }
    void GotoPosition(const tagUnitPosition& position) override { visited = position; }
    QString GetPositionText() const override { return "Row 3, Column 7"; }

    std::optional<tagUnitPosition> visited;

private:
    void Note(const QString& event) { m_log << GetDocument().GetTitle() + ' ' + event; }

    ViewKind m_kind;
    QStringList& m_log;
};

class CTestLocals : public QPlainTextEdit, public CLocalVariableView
{
public:
    using CLocalVariableView::CLocalVariableView;

    void SetLVTData(CLVTData* variables) override { data = variables; }
    void SetProgType(ProgType) override {}
    void SetMonitorState(bool on) override { locked = on; }

    CLVTData* data = nullptr;
    bool locked = false;
};

/// The running program, with editors and panes that do nothing.
class Shell : public testing::Test
{
protected:
    static constexpr int MainId = 16;
    static constexpr int SubroutineId = 32;
    static constexpr int MonitorTableId = 5;

    Shell();

    /// Writes a new ladder project and gives its path.
    QString CreateProject(const QString& name = "Press");
    void Start(const QStringList& arguments = {});
    void StartWithProject() { Start({CreateProject()}); }

    bool Run(Command command) { return app->Services().commands.Execute(command); }
    tagCommandState State(Command command) { return app->Services().commands.Query(command); }
    CMainFrame& Frame() { return app->Frame(); }
    CWindowManager& Windows() { return app->Windows(); }
    QStringList TabTitles();
    QString ActiveTitle();
    QString Caption(int id) { return app->Units().GetFileDisplayName(id); }
    static CTestView& ViewOf(const CMDIDocument* document);

    QTemporaryDir folder;
    QStringList log;
    CDialogScript dialogs;
    std::optional<CRERadovevuzaApp> app;

private:
    void RegisterTestEditors();
};
