/*
 * Draws visual panels with mouse and keyboard, runs them against the simulated PLC and checks what
 * reaches its memory and what comes back to the screen. Further tests follow the keyboard focus:
 * which window the user works in decides whether the frame offers the panel's menu and bar, and
 * whether the arrow keys move the selection. The last group opens the property sheets and image
 * dialogs and expects a help page for each. Objects are placed at fixed panel coordinates, so
 * later clicks depend on the rectangles used for drawing. Answers to dialogs are set up before the
 * action that opens them.
 */
#include "app/shell/output/OutputBar.h"
#include "app/shell/project/file/ProjectPaths.h"
#include "app/visualpanel/images/ImageManagerDialog.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/ShapeButton.h"
#include "app/visualpanel/sheets/kinds/BitLampSheet.h"
#include "app/visualpanel/sheets/kinds/SwitchSheets.h"
#include "app/visualpanel/window/PanelCommands.h"
#include "app/visualpanel/window/VisualPanelPane.h"
#include "platform/Language.h"
#include "platform/Program.h"
#include "tests/journeys/Journey.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace {

using Panels = CJourney;

// The language base stands first, so it is constructed before the journey that starts the
// application.
class PanelsIn : public tagSpeaking, public Panels, public testing::WithParamInterface<Language>
{
protected:
    PanelsIn() : tagSpeaking(GetParam()) {}

    // Gives the two languages different picture names, so the second run does not overwrite the
    // first: "edit" becomes journey-visual-panel-edit or journey-visual-panel-edit-zh.
    QString Shot(const char* what) const
    {
        return QString("journey-visual-panel-%1%2").arg(what, GetParam() == Language::Chinese ? "-zh" : "");
    }
};

TEST_P(PanelsIn, APanelIsDrawnSavedReopenedAndRunAgainstThePlc)
{
    CreateProject("Machine", "Ladder");
    Type("LD M0\nOUT Y0\n");
    Choose(AddVisualPanel);
    // A pointer, because the project is closed and reopened below and the variable then has to
    // name the new pane.
    CVisualPanelPane* pane = &OpenPanel();
    const std::vector<CQLDockablePane*> open = app.Windows().Panes().All();
    // Stops here on any other number, since the next check takes front and back to be this pane
    // and the one other pane.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_THAT(app.Frame().tabifiedDockWidgets(pane),
                testing::ElementsAre(open.front() == pane ? open.back() : open.front()))
        << "the second panel is a tab beside the first, not squeezed below it";
    Draw(*pane, PanelCommand::Rectangle, {20, 20}, {300, 160});
    Draw(*pane, PanelCommand::ToggleSwitch, {60, 60}, {100, 100});
    // The object drawn last is at the back of the list. A cast to a reference throws if it is of
    // another kind, so a wrong tool does not go unnoticed.
    auto& toggle = dynamic_cast<CToggleSwitch&>(*pane->Panel().Panel().GetObjects().back());
    toggle.ReadElementTag = toggle.WriteElementTag = "Y10";
    Draw(*pane, PanelCommand::Ellipse, {140, 50}, {260, 130});
    SaveScreenshot(app.Frame().screen()->grabWindow(0).toImage(), Shot("edit"));
    Press("Ctrl+S");
    EXPECT_FALSE(app.Session().IsModified());

    Choose(CloseProject);
    Choose("recentMenu", "Machine.qlpj");
    // The old pane went with the closed project, so it is looked up again before anything uses it.
    pane = &OpenPanel();
    ASSERT_EQ(pane->Panel().Panel().GetObjects().size(), 3u);
    EXPECT_FALSE(app.Session().IsModified()) << "opening a panel changes nothing";

    DownloadRunAndMonitor();
    // The click has to wait for this: in edit mode the same click would work on the drawing
    // instead of operating the switch.
    Await("the panel to run", [pane] { return !pane->Panel().IsEditMode(); });
    // The middle of the switch, which was drawn from 60, 60 to 100, 100.
    QTest::mouseClick(&pane->Panel(), Qt::LeftButton, {}, {80, 80});
    // The tag Y10 counts in octal, as outputs are labelled on the PLC, while the simulator's
    // memory counts in decimal: 1 * 8 + 0 = 8.
    Await("the switch's write", [this] { return plc.State()->memory.Bit("Y8"); });
    // The first wait proves that the write reached the PLC, this one that the monitor has read the
    // new value back.
    Await("the switch's value", [this] {
        return app.Services().monitor.GetMonitorValue({"Y8", DataType::Bool}) == "ON";
    });
    // Repaints at once, so that the picture shows the new state and not an update still waiting in
    // the queue.
    pane->Panel().repaint();
    SaveScreenshot(app.Frame().screen()->grabWindow(0).toImage(), Shot("run"));

    // The same tool that shows monitoring also ends it, and the panel then returns to edit mode.
    ClickTool(Monitor);
    Await("the panel to be designed again", [pane] { return pane->Panel().IsEditMode(); });
}

/// An operator screen built from nothing, with only the property sheets, in either language.
template <Language Spoken>
class OperatorScreen : public tagSpeaking, public Panels
{
protected:
    OperatorScreen() : tagSpeaking(Spoken) {}

    /// Opens the object's sheet with a double click, puts it on M0 and gives it the first image of a shipped library.
    template <typename Sheet>
    void PutOnM0(CVisualPanelPane& pane, QPoint at, bool writes, int library)
    {
        // Runs when the sheet opens, which is not before the double click below. It fills in the
        // addresses, goes to the image page and accepts the sheet.
        this->template Answer<Sheet>([writes](Sheet& sheet) {
            TypeOver(Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit(), "M0");
            // A lamp merely reads its element, so the caller passes false and the write address is
            // left alone.
            if (writes)
                TypeOver(Child<CDlgElementAddressCtrl>(sheet, "writeElement").GetEdit(), "M0");
            QTabBar& tabs = *Child<QTabWidget>(sheet, "pages").tabBar();
            // The page is picked by its position, the second one, because its title depends on the
            // language.
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
            Click(*sheet.template findChild<CShapeButton*>());
            Click(Child<QWidget>(sheet, "ok"));
        });
        // Needed while the sheet is still open: the shape button clicked above brings up the image
        // manager on top of it.
        this->template Answer<CDlgImageManagerNT>([library](CDlgImageManagerNT& manager) {
            Click(Child<QWidget>(manager, "systemLibraries"));
            // The library is chosen before the image, so that row 0 means the first image of that
            // library.
            Child<QListWidget>(manager, "libraries").setCurrentRow(library);
            Child<QListWidget>(manager, "images").setCurrentRow(0);
            manager.accept();
        });
        QTest::mouseDClick(&pane.Panel(), Qt::LeftButton, {}, at);
        Settle();
        // An ASSERT would leave just this helper and let the caller go on with an unfinished
        // panel. An exception ends the whole test.
        if (!dialogs.Finished())
            throw std::runtime_error("The property sheet did not open");
    }

    void BuildAndRun()
    {
        const QString language = Spoken == Language::Chinese ? "zh" : "en";
        CreateProject("Machine", "Ladder");
        CVisualPanelPane& pane = OpenPanel();
        Draw(pane, PanelCommand::ToggleSwitch, {60, 60}, {100, 100});
        // Refers to the object itself and not to its place in the list, so it can still be used
        // after the lamp has been added.
        auto& toggle = dynamic_cast<CToggleSwitch&>(*pane.Panel().Panel().GetObjects().back());
        Draw(pane, PanelCommand::BitLamp, {160, 60}, {200, 100});
        auto& lamp = dynamic_cast<CBitLamp&>(*pane.Panel().Panel().GetObjects().back());
        // Both points are the middles of the drawn frames: 60 to 100 gives 80, and 160 to 200
        // gives 180. The last argument is the row of the library in the manager's list.
        PutOnM0<CDlgToggleSwitch>(pane, {80, 80}, true, 2);
        PutOnM0<CDlgBitLamp>(pane, {180, 80}, false, 1);
        EXPECT_EQ(toggle.WriteElementTag, "M0");
        EXPECT_EQ(lamp.ReadElementTag, "M0");
        // The stored name is the same in both languages, whatever the manager displays.
        EXPECT_EQ(lamp.GetImage().ImageName, "System\\Lamps\\0");
        SaveScreenshot(pane, "journey-operator-screen-edit-" + language);

        // The status bar speaks the language, so the panel tells when the PLC runs and is monitored.
        WatchTransfer();
        ClickTool(Command::DownloadAndRun);
        Await("the panel to run", [&pane] { return !pane.Panel().IsEditMode(); });
        // Shows that the lamp is dark beforehand, so its light further down is the effect of the
        // click.
        EXPECT_FALSE(lamp.IsLit());
        QTest::mouseClick(&pane.Panel(), Qt::LeftButton, {}, {80, 80});
        Await("the switch's write", [this] { return plc.State()->memory.Bit("M0"); });
        // The switch and the lamp are connected only through M0 in the PLC, so the lamp lights
        // after the value has been written, monitored and shown.
        Await("the lamp to light", [&lamp] { return lamp.IsLit() && lamp.GetShownState() == 1; });
        pane.Panel().repaint();
        SaveScreenshot(pane, "journey-operator-screen-run-" + language);
        ClickTool(Command::Monitor);
        Await("the panel to be designed again", [&pane] { return pane.Panel().IsEditMode(); });
    }
};

using InEnglish = OperatorScreen<Language::English>;
using InChinese = OperatorScreen<Language::Chinese>;

// TEST_F forms a class name from the fixture's name, which is why the template instance is used
// through a plain alias.
TEST_F(InEnglish, ASwitchAndALampOnM0BuiltFromNothingLightTogether)
{
    BuildAndRun();
}

TEST_F(InChinese, ASwitchAndALampOnM0BuiltFromNothingLightTogether)
{
    BuildAndRun();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PanelsIn, testing::Values(Language::English, Language::Chinese), LanguageName);

TEST_F(Panels, ThePanelMenuAndLayoutBarServeThePanelBeingWorkedIn)
{
    CreateProject("Machine", "Ladder");
    Choose(AddVisualPanel);
    CVisualPanelPane& pane = OpenPanel();
    // The action stands for the menu's title on the bar. Its visibility tells whether the menu is
    // offered, while the menu itself is visible only when dropped down.
    QAction* menu = app.Frame().menuBar()->findChild<QMenu*>("visualPanelMenu")->menuAction();
    QToolBar* bar = app.Frame().findChild<QToolBar*>("toolBar444");
    Draw(pane, PanelCommand::Rectangle, {20, 20}, {120, 80});
    Draw(pane, PanelCommand::Ellipse, {200, 100}, {260, 160});
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(bar->isHidden());
    // Selects both shapes, for the picture of the menu and for the alignment below.
    pane.Panel().Editor().SelectAll();
    // popup returns at once, unlike exec, so the test can go on to take the picture and close the
    // menu.
    menu->menu()->popup(app.Frame().mapToGlobal(QPoint(200, 40)));
    Settle();
    SaveScreenshot(app.Frame().screen()->grabWindow(0).toImage(), "journey-visual-panel-menu");
    menu->menu()->close();

    // The keyboard visits the tree; the frame's commands still reach the panel.
    ClickInTree(PanelUnit());
    Settle();
    EXPECT_TRUE(menu->isVisible());
    const auto& objects = pane.Panel().Panel().GetObjects();
    // Goes through the frame's command table and not straight to the pane, because the focus is in
    // the tree at this moment.
    ASSERT_TRUE(app.Services().commands.Execute(static_cast<Command>(PanelCommand::AlignLeft)));
    // The shapes were drawn with their left edges at 20 and 200, so equal edges can only come from
    // the command.
    EXPECT_EQ(objects[0]->GetRect(false).left, objects[1]->GetRect(false).left) << "aligned from the frame";

    OpenFromTree(UnitId::FirstMainProgram);
    Settle();
    EXPECT_FALSE(menu->isVisible()) << "the ladder is worked in now";
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(Panels, AnEndOfTheSessionWhileTheImageManagerIsOpenKeepsItsNewLibrary)
{
    CreateProject("Machine", "Ladder");
    OpenPanel();
    // Saves first, so that the new library is the sole reason for the project to count as modified
    // later.
    Press("Ctrl+S");
    ASSERT_FALSE(app.Session().IsModified());
    const QString backup = BackupPathOf(app.Session().GetProjectFilePath());
    Answer<CDlgImageManagerNT>([this, &backup](CDlgImageManagerNT& manager) {
        for (const char* button : {"userLibraries", "newLibrary"})
            Click(Child<QWidget>(manager, button));
        EXPECT_TRUE(app.Session().IsModified()) << "before the manager is closed";
        // Called from inside the open dialog, as happens when the session ends while the user is
        // still in it. The backup has to exist before the manager closes.
        app.Session().SaveForTermination();
        EXPECT_TRUE(QFile::exists(backup));
        manager.reject();
    });
    Choose(PanelCommand::ImageLibraries);
    // The checks above sit in the dialog's answer. If the manager had not opened, none of them
    // would have run and the test would pass without this line.
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(Panels, TheArrowsMoveTheSelectionOnlyWhileThePanelHasTheFocus)
{
    CreateProject("Machine", "Ladder");
    Choose(AddVisualPanel);
    CVisualPanelPane& pane = OpenPanel();
    Draw(pane, PanelCommand::Rectangle, {20, 20}, {120, 80});
    CControl& rectangle = *pane.Panel().Panel().GetObjects().back();
    pane.Panel().Editor().Select({&rectangle});
    // A copy, because the rectangle itself is about to change.
    const tagRect drawn = rectangle.GetRect(false);
    pane.Panel().setFocus();
    Settle();
    QTest::keyClick(&pane.Panel(), Qt::Key_Right);
    QTest::keyClick(&pane.Panel(), Qt::Key_Down, Qt::ShiftModifier);
    Settle();
    // Right moves the whole shape by 2, while Shift with Down moves the lower edge alone by 2. A
    // shape at 20, 20, 120, 80 ends as 22, 20, 122, 82.
    EXPECT_EQ(rectangle.GetRect(false), (tagRect{drawn.left + 2, drawn.top, drawn.right + 2, drawn.bottom + 2}));

    ClickInTree(PanelUnit());
    Settle();
    // The keys go to whichever widget inside the tree really has the keyboard.
    QWidget* tree = QApplication::focusWidget();
    ASSERT_TRUE(tree);
    QTest::keyClick(tree, Qt::Key_Right);
    QTest::keyClick(tree, Qt::Key_Up);
    Settle();
    // Had the keys reached the panel, the left edge would stand at 4 more than drawn and the upper
    // edge at 2 less.
    EXPECT_EQ(rectangle.GetRect(false).left, drawn.left + 2) << "the tree's keys";
    EXPECT_EQ(rectangle.GetRect(false).top, drawn.top);
}

/// Whether the frame serves the panel: its menu and bar, and the frame's commands, which the active table of global
/// variables alone would not let download and run.
class PanelWorkedIn : public Panels, public testing::WithParamInterface<bool>
{
protected:
    // Opens the global variables as the active document and then the panel, so both compete for
    // the frame. The test's parameter decides whether the panel floats or is docked.
    void SetUp() override
    {
        CreateProject("Machine", "Ladder");
        Choose(AddVisualPanel);
        Choose(AddMonitorTable);
        OpenFromTree(UnitId::GlobalVariables);
        pane = &OpenPanel();
        pane->setFloating(GetParam());
        Settle();
        FocusPanel();
    }

    /// Brings the pane forward and clicks into the panel beside its objects.
    void FocusPanel()
    {
        // window() is the frame for a docked pane and the pane's own window for a floating one, so
        // the right window is activated either way.
        pane->ShowPane();
        pane->window()->activateWindow();
        QTest::mouseClick(&pane->Panel(), Qt::LeftButton, {}, {5, 5});
        // The window system hands over the focus some time after the request, so it is awaited and
        // not checked at once.
        Await("the panel's keyboard", [this] { return pane->Panel().hasFocus(); });
        Settle();
    }

    void FocusInFrame(QWidget& widget)
    {
        // A widget gets the keyboard only in an active window, so the frame is activated before
        // the focus is set.
        app.Frame().activateWindow();
        widget.setFocus();
        Settle();
    }

    // The menu and the bar follow the flag. Download, run and monitor are expected to be enabled
    // in either case, and downloading and running in one step only while the panel is served.
    void ExpectServed(const char* step, bool panel)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(app.Frame().menuBar()->findChild<QMenu*>("visualPanelMenu")->menuAction()->isVisible(), panel);
        EXPECT_EQ(app.Frame().findChild<QToolBar*>("toolBar444")->isHidden(), !panel);
        for (const Command command : {Download, RunPlc, Monitor})
            EXPECT_TRUE(ActionOf(command).isEnabled()) << ActionOf(command).text().toStdString();
        EXPECT_EQ(ActionOf(DownloadAndRun).isEnabled(), panel);
    }

    // Set by SetUp and not owned here.
    CVisualPanelPane* pane = nullptr;
};

// Goes through the places that leave the panel served, then through those that end it. FocusPanel
// in between restores the starting point, so a step does not inherit the result of the one before.
TEST_P(PanelWorkedIn, UntilAnEditorOrAnotherItemsPaneTakesTheKeyboard)
{
    ExpectServed("the panel has the keyboard", true);
    FocusInFrame(app.Workspace().Tree());
    ExpectServed("the tree", true);
    FocusInFrame(Child<QTabBar>(app.Windows().Area(), "documentTabs"));
    ExpectServed("the tabs of the documents", true);

    FocusPanel();
    COutputBar& output = app.Frame().Output();
    output.setFloating(true);
    output.ShowPane();
    // A floating window becomes active with a delay, and checking earlier would still find the
    // panel in front.
    Await("the messages' keyboard", [&output] { return output.isActiveWindow(); });
    Settle();
    ExpectServed("another floating window", true);

    FocusPanel();
    Answer<QDialog>([this](QDialog& dialog) {
        // Checked while the dialog is open, which is possible only from inside its answer.
        ExpectServed("a dialog", true);
        dialog.reject();
    });
    Choose(static_cast<Command>(PanelCommand::PanelProperties));
    EXPECT_TRUE(dialogs.Finished());
    ExpectServed("back from the dialog", true);

    // The panel may float, so the frame has to become the active window before a cell of the table
    // can take the keyboard.
    app.Frame().activateWindow();
    ClickVariableName(ActiveView(), 0);
    ExpectServed("the table of global variables", false);
    FocusPanel();
    for (CQLDockablePane* table : app.Windows().Panes().All()) {
        // Skips the panel itself, which leaves the pane of the monitor table added in SetUp.
        if (table != pane) {
            app.Frame().activateWindow();
            table->ShowPane();
            Await("the table's keyboard",
                  [table] { return CQLDockablePane::Of(QApplication::focusWidget()) == table; });
            Settle();
        }
    }
    ExpectServed("the monitor table's pane", false);
}

// Replaces the parameter in the test names by a word, so a failure tells which of the two
// arrangements it concerns.
INSTANTIATE_TEST_SUITE_P(DockedAndFloating, PanelWorkedIn, testing::Bool(),
                         [](const auto& info) { return info.param ? "Floating" : "Docked"; });

} // namespace

namespace {

/// How the user draws an object of a kind: by dragging its frame, by a stroke along a path, or by a click at each
/// corner.
enum class Gesture { Drag, Stroke, Corners };

} // namespace

class PanelHelpIn : public tagSpeaking, public Panels, public testing::WithParamInterface<Language>
{
protected:
    PanelHelpIn() : tagSpeaking(GetParam()) {}

    void DrawWith(Gesture gesture, CVisualPanelPane& pane, Command tool, QRect box)
    {
        // Draw chooses the tool and does the whole drag by itself, so nothing below is needed for
        // this gesture.
        if (gesture == Gesture::Drag)
            return Draw(pane, tool, box.topLeft(), box.bottomRight());
        pane.ExecuteCommand(tool);
        QWidget& panel = pane.Panel();
        // A stroke keeps the button down from the first point to the last and passes through the
        // middle of the box.
        if (gesture == Gesture::Stroke) {
            QTest::mousePress(&panel, Qt::LeftButton, {}, box.topLeft());
            for (const QPoint point : {box.center(), box.bottomRight()})
                QTest::mouseMove(&panel, point);
            QTest::mouseRelease(&panel, Qt::LeftButton, {}, box.bottomRight());
        } else {
            // Three corners make a triangle. In a box from 20, 20 to 100, 80 they are 20, 20, then
            // 60, 50, then 20, 80.
            for (const QPoint corner : {box.topLeft(), box.center(), box.bottomLeft()})
                QTest::mouseClick(&panel, Qt::LeftButton, {}, corner);
        }
        // The pen goes on until the right button ends it.
        QTest::mouseClick(&panel, Qt::RightButton, {}, box.bottomRight());
        Settle();
    }
};

TEST_P(PanelHelpIn, HelpOnThisWindowExplainsThePanelItsSheetsAndItsImages)
{
    CreateProject("Machine", "Ladder");
    CVisualPanelPane& pane = OpenPanel();
    Draw(pane, PanelCommand::BitLamp, {160, 60}, {200, 100});
    pane.Panel().setFocus();
    Press("F1");
    AwaitHelpPage("visual-panel.md");

    // Works inwards: help on the sheet first, then the image manager opened from it. The manager's
    // answer is set up in here, before the shape button is clicked.
    Answer<CDlgBitLamp>([this](CDlgBitLamp& sheet) {
        QTest::keyClick(&sheet, Qt::Key_F1);
        AwaitHelpPage("panel-sheets.md");
        Answer<CDlgImageManagerNT>([](CDlgImageManagerNT& manager) {
            QTest::keyClick(&manager, Qt::Key_F1);
            AwaitHelpPage("image-manager.md");
            manager.reject();
        });
        TypeOver(Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit(), "M0");
        QTabBar& tabs = *Child<QTabWidget>(sheet, "pages").tabBar();
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
        Click(*sheet.findChild<CShapeButton*>());
        sheet.reject();
    });
    // The middle of the lamp drawn from 160, 60 to 200, 100.
    QTest::mouseDClick(&pane.Panel(), Qt::LeftButton, {}, {180, 80});
    Settle();
    EXPECT_TRUE(dialogs.Finished());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PanelHelpIn, testing::Values(Language::English, Language::Chinese),
                         LanguageName);

TEST_P(PanelHelpIn, HelpOnThisWindowExplainsThePropertySheetOfEveryKind)
{
    using namespace PanelCommand;
    using enum Gesture;
    // A kind is listed with the gesture that draws it and the class name of its sheet. Several
    // kinds share a sheet: the four line and polygon tools all expect CDlgPolygon.
    const std::tuple<Command, Gesture, const char*> kinds[] = {
        {StaticText, Drag, "CDlgStaticText"}, {StaticImage, Drag, "CDlgStaticImage"},
        {WordLamp, Drag, "CDlgWordLamp"},     {ToggleSwitch, Drag, "CDlgToggleSwitch"},
        {Numeric, Drag, "CDlgNumeric"},       {BarGraph, Drag, "CDlgRectangle"},
        {Ellipse, Drag, "CDlgEllipse"},       {Rectangle, Drag, "CDlgRectangle"},
        {Line, Drag, "CDlgPolygon"},          {FreeLine, Stroke, "CDlgPolygon"},
        {LinkedLine, Corners, "CDlgPolygon"}, {Polygon, Corners, "CDlgPolygon"},
        {Translate, Drag, "CDlgTranslate"},
    };
    CreateProject("Machine", "Ladder");
    CVisualPanelPane& pane = OpenPanel();
    constexpr int Columns = 5;
    constexpr QSize Cell(110, 100);
    // Smaller than a cell, which leaves gaps of 29 and 39 pixels, so a double click cannot hit a
    // neighbour.
    constexpr QSize Size(81, 61);
    for (int index = 0; const auto& [tool, gesture, sheet] : kinds) {
        SCOPED_TRACE(sheet);
        // Fills the panel row by row. Index 7 falls into column 2 of row 1, which puts the box at
        // 20 + 220 = 240, 20 + 100 = 120.
        const QRect box(QPoint(20 + index % Columns * Cell.width(), 20 + index / Columns * Cell.height()), Size);
        ++index;
        DrawWith(gesture, pane, tool, box);
        AnswerWithHelp(sheet, "panel-sheets.md");
        // The middle lies on thin shapes as well: on the diagonal of a dragged line, on the path
        // of a stroke and on the second corner of a triangle.
        QTest::mouseDClick(&pane.Panel(), Qt::LeftButton, {}, box.center());
        Settle();
        // Stops at the first kind whose sheet did not open, so its unused answer cannot be taken
        // by the sheet of the next kind.
        ASSERT_TRUE(dialogs.Finished());
    }
}

TEST_P(PanelHelpIn, HelpOnThisWindowExplainsThePanelsSheetTheImageDialogsAndTheWriteDialog)
{
    CreateProject("Machine", "Ladder");
    CVisualPanelPane& pane = OpenPanel();
    AnswerWithHelp("CDlgVisualPanel", "panel-sheets.md");
    Choose(PanelCommand::PanelProperties);

    // A library of the project's own, with an image in it, lets the user rename it and number the image's states.
    Answer<CDlgImageManagerNT>([this](CDlgImageManagerNT& manager) {
        QTest::keyClick(&manager, Qt::Key_F1);
        AwaitHelpPage("image-manager.md");
        // The order matters: the image goes into the library that the click before has created.
        for (const char* button : {"userLibraries", "newLibrary", "addImage"})
            Click(Child<QWidget>(manager, button));
        AnswerWithHelp("CDlgChangeLibraryName", "image-manager.md");
        Click(Child<QWidget>(manager, "renameLibrary"));
        Answer<QDialog>([this](QDialog& image) {
            // The answer accepts any dialog, so the class name is checked to be sure that the
            // expected one opened.
            EXPECT_STREQ(image.metaObject()->className(), "CDlgImageInfoNT");
            QTest::keyClick(&image, Qt::Key_F1);
            AwaitHelpPage("image-manager.md");
            AnswerWithHelp("CDlgImageStateID", "image-manager.md");
            // Add State > Other ID...
            Child<QMenu>(image, "stateCommands").actions().constFirst()->menu()->actions().constLast()->trigger();
            image.reject();
        });
        Click(Child<QWidget>(manager, "imageProperties"));
        manager.reject();
    });
    Choose(PanelCommand::ImageLibraries);
    EXPECT_TRUE(dialogs.Finished());

    // The style bar floats beside the panel and belongs to it. Nothing of the program shows it yet.
    app.Services().tools.ShowObjectStyleBar(true);
    Settle();
    auto& bar = Child<QDialog>(app.Frame(), "objectStyleBar");
    QTest::mouseClick(&bar, Qt::LeftButton);
    QTest::keyClick(&bar, Qt::Key_F1);
    AwaitHelpPage("visual-panel.md");
    // Hidden again before the next part draws on the panel.
    app.Services().tools.ShowObjectStyleBar(false);

    // While the panel runs, a double click on a number that takes input asks for the value.
    Draw(pane, PanelCommand::Numeric, {40, 40}, {140, 80});
    // The number gets D100 to read and to write. The write address is what makes it take input
    // while the panel runs.
    Answer<QDialog>([](QDialog& sheet) {
        TypeOver(Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit(), "D100");
        TypeOver(Child<CDlgElementAddressCtrl>(sheet, "writeElement").GetEdit(), "D100");
        Click(Child<QWidget>(sheet, "ok"));
    });
    QTest::mouseDClick(&pane.Panel(), Qt::LeftButton, {}, {90, 60});
    DownloadRunAndMonitor();
    Await("the panel to run", [&pane] { return !pane.Panel().IsEditMode(); });
    AnswerWithHelp("CDlgVisualPanelWriteElementValue", "visual-panel.md");
    // The same double click as before, in the middle of the number at 90, 60. In edit mode it
    // opened the property sheet, and now that the panel runs it asks for a value.
    QTest::mouseDClick(&pane.Panel(), Qt::LeftButton, {}, {90, 60});
    Settle();
    EXPECT_TRUE(dialogs.Finished());
}
