#pragma once

#include "platform/Language.h"
#include "tests/app/online/monitor/plant/MonitoredPlant.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

class CMonitChartPane;
class CVisualPanelPane;
class QDialog;

/// The journeys speak English unless one has chosen a language before.
struct tagEnglishUnlessChosen
{
    tagEnglishUnlessChosen();
};

/// Speaks the language from before the program starts until after it has ended.
struct tagSpeaking
{
    explicit tagSpeaking(Language spoken);
    ~tagSpeaking();
};

/// Names the cases of a test that runs in each language.
std::string LanguageName(const testing::TestParamInfo<Language>& info);

/// A user at the whole program, with keyboard and mouse. The simulated PLC is on the network and on COM1.
/// Each step ends when the program has finished what it began, and throws, which fails the test, when it cannot be
/// taken.
class CJourney : public testing::Test, private tagEnglishUnlessChosen, public CMonitoredPlant
{
protected:
    using enum Command;

    CJourney();
    /// Leaves a screenshot of a journey that went wrong.
    void TearDown() override;

    /// Keys as the menus write them, such as "Ctrl+S".
    void Press(const char* keys);
    /// "\n" is Enter.
    void Type(const QByteArray& text);
    /// Clicks through the menus to the entry.
    void Choose(QAction& action);
    void Choose(Command command) { Choose(ActionOf(command)); }
    /// The same for an entry that the menu makes while it opens.
    void Choose(const QString& menuName, const QString& entry);
    void ClickTool(Command command);
    /// A double click on the unit in the project tree.
    void OpenFromTree(int unitId);
    void ClickInTree(int unitId);
    void ClickLadderCell(tagElemPosition cell);
    void ClickChartCell(tagElemPosition cell);
    /// A double click, and a click on the first cell of the ladder that opens.
    void OpenChartElement(tagElemPosition cell);
    /// The name in that row of the global variables or of a monitor table.
    void ClickVariableName(QWidget& table, int row);
    void ClickLocalVariableName(int row);

    /// The next dialog, driven once it has the keyboard.
    template <typename Dialog>
    void Answer(std::type_identity_t<std::function<void(Dialog&)>> drive)
    {
        dialogs.Expect<Dialog>([drive](Dialog& dialog) {
            ShowAndActivate(dialog);
            drive(dialog);
        });
    }
    /// The next dialog, which must be of that class: F1 in it must show the help page, and then it is cancelled.
    void AnswerWithHelp(const char* dialogClass, const QString& page);
    void AnswerMessage(const QString& fragment, QMessageBox::StandardButton button = QMessageBox::Ok);
    /// The next dialog, with Enter.
    void Confirm();
    void AnswerNewProject(const QString& name, const QString& language = {});
    void WatchTransfer();

    void CreateProject(const QString& name, const QString& language);
    /// A new project on that main module of the series, with the simulated PLC of the same model.
    void CreateProjectOn(const QString& name, const QString& series, const QString& model);
    void OpenProjectFile(const QString& path);
    /// A fresh copy of the sample in the test's folder.
    QString CopyOfSample(const QString& name) const;
    void DownloadRunAndMonitor();

    /// The monitor chart that is open.
    CMonitChartPane& ChartPane();
    /// A button of the chart's own tool bar, which acts on the chart wherever the focus is.
    void ClickChartTool(Command command);
    /// Adds a curve of the element with the chart's button and its dialog.
    void AddCurve(const QString& element);

    /// The unit of the project's first visual panel.
    int PanelUnit();
    /// Opens the first visual panel from the tree.
    CVisualPanelPane& OpenPanel();
    /// Drags an object of the panel's tool from one point of the panel to the other.
    void Draw(CVisualPanelPane& pane, Command tool, QPoint from, QPoint to);

    /// Waits until nothing is pending and a window has the keyboard again.
    void Settle();
    static void Await(const char* what, const std::function<bool()>& condition);

    QAction& ActionOf(Command command) const { return *app.Services().commands.Action(command); }
    QWidget& ActiveView();
    /// The main program's rows as PictureOf gives them, but without the wires that lead to the outputs.
    QStringList Rungs();
    bool StatusBarSays(const QString& fragment);
    /// The page that the help window shows, as text; empty while it is closed.
    static QString ShownHelpPage();
    /// The help window stands beside the dialog, where the screen has room for both, and neither leaves the screen.
    static void ExpectHelpBeside(const QDialog& dialog);
    /// Waits for the help window to show that page, in the program's language.
    static void AwaitHelpPage(const QString& fileName);
    /// Closes the help window, so that the next page it shows is one asked for since.
    static void CloseHelp();
    static QString Output(MessagePage page);

    CDialogScript dialogs;

private:
    void ChooseIn(QMenu& menu, const std::function<bool(const QAction*)>& isEntry);
    /// Takes the next step towards the menu, and tells whether it is open.
    bool OpenMenu(QMenu& menu);
    void ClickEntry(QWidget& menu, QAction& action);
    QPoint PointInTree(int unitId);
    QPoint PointInChart(tagElemPosition cell);

    QPointer<QWidget> m_lastActive;
};
