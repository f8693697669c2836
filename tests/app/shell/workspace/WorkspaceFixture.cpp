/*
 * Starts the whole application afresh for each test and drives it through its project tree,
 * commands and clipboard. SetUp registers the editors, starts the app and opens a project; ladder
 * units get a blank document and view whose only record is the text inserted from the instruction
 * tree. Helpers that act on a tree node go through Select, so the frame is active and the node
 * current before a command or click follows.
 */
#include "tests/app/shell/workspace/WorkspaceFixture.h"

#include "app/editors/text/source/SourceEditors.h"
#include "app/editors/text/tables/TableEditors.h"
#include "app/shell/frame/SplashWnd.h"
#include "app/shell/project/ProjectLoader.h"
#include "datamodel/core/units/ILFileData.h"

#include <QClipboard>

namespace {

class CBlankDocument : public CMDIDocument
{
public:
    CBlankDocument(const tagServices& services, QStringList& inserted) : CMDIDocument(services), m_inserted(inserted) {}

    // The list belongs to the fixture, which declares it before the app, so it outlives the
    // documents the app still holds at teardown.
    void InsertTreeInstruction(const QString& text) override { m_inserted << text; }

private:
    QStringList& m_inserted;
};

class CBlankLadder : public QWidget, public CEditorView
{
public:
    using CEditorView::CEditorView;

    ViewKind GetViewKind() const override { return ViewKind::LD; }
};

} // namespace

void Workspace::SetUp()
{
    // Registering comes before InitInstance, because the shell takes up the editors' commands when
    // it starts.
    RegisterSourceEditors(app.Registry(), app.Services());
    RegisterTableEditors(app.Registry(), app.Services());
    app.Registry().editors[FileType::LD] = [this] {
        tagEditor editor{.document = std::make_unique<CBlankDocument>(app.Services(), inserted)};
        editor.view = std::make_unique<CBlankLadder>(*editor.document);
        return editor;
    };
    app.InitInstance();
    CSplashWnd::HideSplash();
    ShowAndActivate(app.Frame());
    NewProject("Press");
}

tagProjectProperties Workspace::PropertiesFor(quint16 model)
{
    // A model that belongs to no series makes value() throw, which fails the test.
    const tagModuleLib series = g_FindModuleLib(model).value();
    return {.library = series,
            .mainModule = g_CreateModuleQueryer(series.Path).Hardware->GetMainModuleProByNO(model).value(),
            .defaultEditor = DefaultEditor::IL};
}

void Workspace::NewProject(const QString& name, quint16 model)
{
    app.Session().CloseProject();
    tagProjectProperties properties = PropertiesFor(model);
    // The project lies in the fixture's temporary folder, which is deleted with it: "Press"
    // becomes Press.qlpj there.
    properties.path = folder.filePath(name + ".qlpj");
    CModuleContext module;
    CProjectDialogs questions;
    ASSERT_TRUE(CProjectLoader(module, questions, app.Services().prompts).Create(properties, true));
    ASSERT_TRUE(app.Session().OpenProject(properties.path));
}

void Workspace::SaveAndReopen()
{
    // The path is taken while the project is still open, since it is needed after CloseProject.
    const QString path = app.Session().GetProjectFilePath();
    ASSERT_TRUE(app.Session().SaveAll());
    app.Session().CloseProject();
    ASSERT_TRUE(app.Session().OpenProject(path));
}

QStringList Workspace::Children(NodeKind kind)
{
    // A kind with no node in the tree gives an empty list, the same as a node without children.
    const QTreeWidgetItem* parent = Tree().FindNode({kind});
    QStringList texts;
    for (int row = 0; parent && row < parent->childCount(); ++row)
        texts << parent->child(row)->text(0);
    return texts;
}

void Workspace::Select(tagNode node)
{
    ShowAndActivate(app.Frame());
    Tree().setFocus();
    Tree().SelectNode(node);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Tree().SelectedNode() == node);
}

void Workspace::DoubleClick(tagNode node)
{
    Select(node);
    // visualItemRect answers in viewport coordinates, so the clicks go to the viewport and not to
    // the tree itself.
    const QPoint position = Tree().visualItemRect(Tree().currentItem()).topLeft() + QPoint(10, 5);
    // An item view reports a double click only on the item pressed before it, so a plain click
    // comes first.
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, position);
    QCoreApplication::processEvents();
}

bool Workspace::Run(Command command, tagNode node)
{
    Select(node);
    return Run(command);
}

bool Workspace::IsEnabled(Command command, tagNode node)
{
    Select(node);
    return app.Services().commands.Query(command).enabled;
}

void Workspace::Type(int id, const QString& text)
{
    // Pasting replaces whatever the clipboard held and puts in text of several lines in one step.
    QGuiApplication::clipboard()->setText(text);
    ASSERT_TRUE(app.Windows().OpenFileById(id)->GetMainView()->ExecuteCommand(Command::Paste));
}

QString Workspace::TextOf(int id)
{
    // Runs of white space become single spaces, so "LD X0\nOUT Y0" reads "LD X0 OUT Y0". A unit
    // whose data is no CILFileData makes the cast throw.
    return dynamic_cast<CILFileData&>(*Entry(id).Data).GetText().simplified();
}

QString Workspace::AddressOf(const QString& name)
{
    QString address;
    Globals().FindAddressByName(name, address);
    return address;
}
