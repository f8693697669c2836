#include "tests/app/shell/frame/ShellFixture.h"

#include "app/editors/ladder/LadderCommands.h"
#include "app/editors/text/source/TextCommands.h"
#include "app/online/monitor/MonitorCommands.h"
#include "app/shell/frame/SplashWnd.h"
#include "app/shell/project/ProjectLoader.h"

#include <QMdiArea>

namespace {

/// Touches the project while it loads, as real editors do.
class CTestDocument : public CMDIDocument
{
public:
    CTestDocument(const tagServices& services, QStringList& log) : CMDIDocument(services), m_log(log) {}

    void SetFileData(std::shared_ptr<CProFileData> data) override
    {
        CMDIDocument::SetFileData(std::move(data));
        Services().project.SetModifiedFlag(true);
    }
    void UpdateFileData() override { m_log << GetTitle() + " stored"; }
    void SetAddressingWay(bool symbols) override { m_log << GetTitle() + (symbols ? " symbols" : " addresses"); }

private:
    QStringList& m_log;
};

} // namespace

Shell::Shell()
{
    app.emplace();
}

void Shell::RegisterTestEditors()
{
    const std::map<FileType, ViewKind> kinds = {
        {FileType::LD, ViewKind::LD},
        {FileType::IL, ViewKind::IL},
        {FileType::GlobalVariables, ViewKind::GlobalVariables},
        {FileType::CrossReference, ViewKind::CrossReference},
        {FileType::ElementUse, ViewKind::ElementUse},
        {FileType::Hardware, ViewKind::Hardware},
    };
    CEditorRegistry& registry = app->Registry();
    // The menus and tool bars of the real editors, whose commands the test editors answer.
    AddLadderCommands(registry.commands);
    AddTextCommands(registry.commands);
    AddMonitorTableCommands(registry.commands);
    for (const auto& [type, kind] : kinds) {
        registry.editors[type] = [this, kind = kind] {
            tagEditor editor{.document = std::make_unique<CTestDocument>(app->Services(), log)};
            editor.view = std::make_unique<CTestView>(*editor.document, kind, log);
            return editor;
        };
    }
    registry.localVariableView = [](CMDIDocument& document) { return std::make_unique<CTestLocals>(document); };
    registry.panes[FileType::ElementMonitor] = [this](const tagFileProp& item) {
        app->Session().SetModifiedFlag(true);
        auto pane = std::make_unique<CQLDockablePane>(item.Caption);
        pane->setWidget(new QPlainTextEdit);
        return pane;
    };
}

QString Shell::CreateProject(const QString& name)
{
    const tagProjectProperties properties{
        .library = g_FindModuleLib("RI2D").value(),
        .mainModule = g_CreateModuleQueryer("RI2D").Hardware->GetMainModuleProByNO(0x8C44).value(),
        .path = folder.filePath(name + ".qlpj")};
    CModuleContext module;
    CProjectDialogs questions;
    CMessagePrompts prompts;
    EXPECT_TRUE(CProjectLoader(module, questions, prompts).Create(properties, true));
    return properties.path;
}

void Shell::Start(const QStringList& arguments)
{
    RegisterTestEditors();
    app->InitInstance(arguments);
    CSplashWnd::HideSplash();
    ShowAndActivate(Frame());
}

QStringList Shell::TabTitles()
{
    QStringList titles;
    for (const QMdiSubWindow* tab : Windows().Area().subWindowList())
        titles << tab->windowTitle();
    return titles;
}

QString Shell::ActiveTitle()
{
    return Windows().GetActiveTab() ? Windows().GetActiveTab()->windowTitle() : QString();
}

CTestView& Shell::ViewOf(const CMDIDocument* document)
{
    if (!document)
        throw std::runtime_error("No document");
    return dynamic_cast<CTestView&>(*document->GetMainView());
}
