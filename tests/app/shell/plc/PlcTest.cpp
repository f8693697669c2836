#include "tests/app/shell/plc/PlcTest.h"

#include "app/framework/passwords/DlgPassCode.h"
#include "app/online/transfer/DlgDownload.h"
#include "app/online/transfer/DlgProgress.h"
#include "app/online/transfer/RegisterOnlineDialogs.h"
#include "app/shell/frame/SplashWnd.h"
#include "app/shell/project/dialogs/ProjectProperty.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/hardware/HDSetData.h"

#include <QComboBox>
#include <QDir>

namespace {

// Notes changes of monitor mode in a list owned by the fixture. It holds a reference, so the list
// must outlive the document.
class CNotingDocument : public CMDIDocument
{
public:
    CNotingDocument(const tagServices& services, QStringList& calls) : CMDIDocument(services), m_calls(calls) {}

    void SetMonitorMode(bool monitoring) override { m_calls << (monitoring ? "monitoring" : "editing"); }

private:
    QStringList& m_calls;
};

// Notes refreshes and compile results in the same list as the document, which keeps the order of
// calls across both.
class CNotingView : public QWidget, public CEditorView
{
public:
    CNotingView(CMDIDocument& document, FileType type, QStringList& calls)
        : CEditorView(document), m_kind(static_cast<ViewKind>(type)), m_calls(calls)
    {}

    ViewKind GetViewKind() const override { return m_kind; }
    void Refresh() override { m_calls << "refresh"; }
    void OnCompileFinished(CompileScope, bool failed) override { m_calls << (failed ? "errors" : "compiled"); }

private:
    ViewKind m_kind;
    QStringList& m_calls;
};

} // namespace

void CPlcTest::SetUp()
{
    RegisterOnlineDialogs(app.Registry(), app.Services());
    for (const FileType type : {FileType::IL, FileType::LD, FileType::SFC, FileType::GlobalVariables}) {
        app.Registry().editors[type] = [this, type] {
            auto document = std::make_unique<CNotingDocument>(app.Services(), editorCalls);
            // The view keeps a reference to the document, so the document is created first and
            // both are handed over together.
            auto view = std::make_unique<CNotingView>(*document, type, editorCalls);
            return tagEditor{std::move(document), std::move(view)};
        };
    }
    app.InitInstance();
    CSplashWnd::HideSplash();
    app.Services().link.SetCommConfig(UdpConfigFor(plc));

    // NewProject opens the dialog at once, so its answer must already be in the script.
    ExpectNewProject("Plant");
    ASSERT_TRUE(app.Session().NewProject());
    SetText(Main, MainText);
    // Creating the project may leave notes from the editors. Tests start with an empty list.
    editorCalls.clear();
}

void CPlcTest::Do(Command command)
{
    ASSERT_TRUE(app.Services().commands.Execute(command));
    // Execute may return while the action is still going on. Waiting here lets a test check
    // results directly after Do.
    ASSERT_TRUE(WaitUntil([this] { return !app.State().IsActionPending(); }));
}

void CPlcTest::DownloadAndRun()
{
    ExpectTransfer();
    Do(Command::DownloadAndRun);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(app.State().IsMonitoring());
}

void CPlcTest::StartOnlineEdit()
{
    DownloadAndRun();
    dialogs.ExpectMessage("Online edit is on");
    Do(Command::OnlineEdit);
    // Drops the codes of the preparation, so that the test sees its own commands alone.
    TakeCommands();
}

void CPlcTest::ExpectNewProject(const QString& name)
{
    // The name is captured by value because the handler runs later, when the dialog opens.
    dialogs.Expect<CProjectProperty>([this, name](CProjectProperty& dialog) {
        Child<QLineEdit>(dialog, "name").setText(name);
        Child<QLineEdit>(dialog, "folder").setText(folder.path());
        // When the series cannot be chosen, the dialog keeps its own series and language.
        if (auto& series = Child<QComboBox>(dialog, "series"); series.isEnabled()) {
            series.setCurrentText("RI2D");
            Child<QComboBox>(dialog, "language").setCurrentIndex(static_cast<int>(DefaultEditor::IL));
        }
        dialog.accept();
    });
}

void CPlcTest::ExpectPassword(const QString& password)
{
    dialogs.Expect<CDlgPassCode>([password](CDlgPassCode& dialog) {
        Child<QLineEdit>(dialog, "password").setText(password);
        // An empty password stands for Cancel.
        dialog.done(password.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
    });
}

void CPlcTest::ExpectPartChoice()
{
    dialogs.Expect<CDlgDownload>([](CDlgDownload& dialog) { dialog.accept(); });
}

void CPlcTest::ExpectTransfer()
{
    // The handler does nothing, so the dialog has to be closed by the end of the transfer.
    dialogs.Expect<CDlgProgress>([](CDlgProgress&) {});
}

void CPlcTest::SetText(int id, const QString& text)
{
    // The cast is unchecked, so the id must belong to a unit with IL data.
    static_cast<CILFileData&>(*app.Session().GetFileProp(id)->Data).SetText(text);
    app.Session().SetModifiedFlag(true);
}

QString CPlcTest::TextOf(int id)
{
    // Gives a form that ignores layout and comments: "LD  X0", an empty line, "// note" and "OUT
    // Y0" become "LD X0, OUT Y0".
    QStringList lines;
    for (const QString& line :
         dynamic_cast<CILFileData&>(*app.Session().GetFileProp(id).value().Data).GetText().split('\n')) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith("//"))
            lines << line.simplified();
    }
    return lines.join(", ");
}

tagProjectSet& CPlcTest::Settings()
{
    // Returns a reference, so an assignment in a test changes the settings of the open project
    // directly.
    return *app.Services().module.GetDataCenter().GetHDSetDataPtr()->GetProjectSet();
}

std::vector<int> CPlcTest::TakeCommands()
{
    // These codes are left out because polling repeats them a varying number of times, which would
    // make exact sequences impossible to check.
    static const std::set<int> reads{16, 17, 22, 23, 31, 44, 47, 83};
    std::vector<int> codes = plc.CommandCodes();
    plc.ClearRecords();
    // The order of the rest is kept: 17, 4, 31, 36 becomes 4, 36.
    std::erase_if(codes, [](int code) { return reads.contains(code); });
    return codes;
}

QString CPlcTest::Output()
{
    QStringList lines;
    for (const tagErrMsg& message : CErrorCenter::GetMessages(MessagePage::Communication))
        lines << message.Text;
    return lines.join('\n');
}

QString CPlcTest::StatusBarText()
{
    QStringList texts;
    for (const QLabel* label : app.Frame().Status().findChildren<QLabel*>())
        texts << label->text();
    // The separator keeps texts of neighbouring labels from running together into a false match.
    return texts.join('|');
}

QStringList CPlcTest::Files(const QString& pattern) const
{
    // QDir sorts by name by default, so tests can compare the list in a fixed order.
    return QDir(folder.path()).entryList({pattern}, QDir::Files);
}
