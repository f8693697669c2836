#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/BoxShape.h"
#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/model/kinds/Polygon.h"
#include "app/visualpanel/model/kinds/StaticImage.h"
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/kinds/BitLampSheet.h"
#include "app/visualpanel/window/DlgVisualPanelWriteElementValue.h"
#include "app/visualpanel/window/PanelWriteValue.h"
#include "comm/link/commands/ValueList.h"
#include "datamodel/core/Events.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/Archive.h"
#include "platform/Language.h"
#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/app/visualpanel/window/PaneFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/HostileSvg.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <vector>

namespace {

class PanelWindow : public testing::Test, public CPanelPaneFixture
{
protected:
    void Close()
    {
        m_pane.reset();
        QCoreApplication::processEvents();
    }

    /// The keys held at the press and the first move, then at the last move and the release.
    void DragWith(Qt::KeyboardModifiers atStart, Qt::KeyboardModifiers later, QPoint from, QPoint to)
    {
        QWidget& panel = Panel();
        QTest::mousePress(&panel, Qt::LeftButton, atStart, from);
        for (const auto& [at, keys] : {std::pair{(from + to) / 2, atStart}, std::pair{to, later}}) {
            QMouseEvent move(QEvent::MouseMove, at, panel.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, keys);
            QApplication::sendEvent(&panel, &move);
        }
        QTest::mouseRelease(&panel, Qt::LeftButton, later, to);
        QCoreApplication::processEvents();
    }
    void Hover(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, Panel().mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&Panel(), &move);
    }
    void StartMonitoring()
    {
        m_shell.monitoring = true;
        Pane().SetMonitorMode(true);
        QCoreApplication::processEvents();
    }
    /// A numeric of 16-bit integers that writes `element`, on a panel that runs while monitoring.
    CNumeric& MonitoredNumeric(const QString& element)
    {
        Open();
        Draw(PanelCommand::Numeric, {240, 60}, {360, 100});
        auto& numeric = Last<CNumeric>();
        numeric.WriteElementTag = element;
        numeric.Format = DataFormat::INT16;
        StartMonitoring();
        return numeric;
    }
    /// A lamp, a switch and a numeric, with their elements.
    void DrawMachinePanel()
    {
        Draw(PanelCommand::Rectangle, {20, 20}, {400, 200});
        Draw(PanelCommand::BitLamp, {60, 60}, {100, 100});
        Last<CBitLamp>().ReadElementTag = "Y10";
        Draw(PanelCommand::ToggleSwitch, {160, 60}, {200, 100});
        Last<CToggleSwitch>().ReadElementTag = "Y10";
        Last<CToggleSwitch>().WriteElementTag = "Y10";
        Draw(PanelCommand::Numeric, {240, 60}, {360, 100});
        Last<CNumeric>().ReadElementTag = "D100";
        Last<CNumeric>().WriteElementTag = "D100";
        Draw(PanelCommand::Ellipse, {60, 260}, {200, 380});
    }
    /// A switch at (160, 60) that writes M0 and is shown while M1 is ON, in a running panel.
    CToggleSwitch& RunSwitchShownByM1(SwitchStyle style, bool shown)
    {
        Draw(PanelCommand::ToggleSwitch, {160, 60}, {200, 100});
        auto& toggle = Last<CToggleSwitch>();
        toggle.Style = style;
        toggle.WriteElementTag = "M0";
        toggle.SetVisibleMode(true);
        toggle.SetVisibleElementTag("M1");
        m_shell.values[{"M1", DataType::Bool}] = shown ? "ON" : "OFF";
        StartMonitoring();
        Panel().RefreshObjects();
        return toggle;
    }
    QStringList Writes() const { return m_shell.calls.filter(QRegularExpression("^(Write|Force|Free)")); }
};

TEST_F(PanelWindow, ARectangleDrawnWithTheMouseSnapsToTheGridAndUndoes)
{
    Open();
    Draw(PanelCommand::Rectangle, {12, 12}, {108, 57});
    ASSERT_EQ(Panel().Panel().GetObjects().size(), 1u);
    CControl& rectangle = *Panel().Panel().GetObjects().front();
    EXPECT_EQ(rectangle.GetRect(false), (tagRect{10, 10, 110, 60}));
    EXPECT_EQ(Panel().Editor().Selection(), std::vector<CControl*>{&rectangle});
    EXPECT_EQ(Panel().GetTool(), ObjectType::None);
    EXPECT_TRUE(m_shell.projectModified);

    ASSERT_TRUE(Pane().ExecuteCommand(Command::Undo));
    EXPECT_TRUE(Panel().Panel().GetObjects().empty());
    ASSERT_TRUE(Pane().ExecuteCommand(Command::Redo));
    EXPECT_EQ(Panel().Panel().GetObjects().size(), 1u);
}

TEST_F(PanelWindow, ADoubleClickEditsAnObjectOnACopyThatOkSwapsInAsOneStep)
{
    Open();
    Draw(PanelCommand::BitLamp, {60, 60}, {100, 100});
    auto& lamp = Last<CBitLamp>();
    CDialogScript dialogs;
    const auto enterM0 = [](CDlgBitLamp& sheet) {
        Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit().setText("M0");
        Child<QLineEdit>(sheet, "description").setText("Motor");
    };
    dialogs.Expect<CDlgBitLamp>([&](CDlgBitLamp& sheet) {
        enterM0(sheet);
        sheet.reject();
    });
    QTest::mouseDClick(&Panel(), Qt::LeftButton, {}, {80, 80});
    ASSERT_TRUE(dialogs.Finished());
    EXPECT_TRUE(lamp.ReadElementTag.isEmpty());
    ASSERT_TRUE(Pane().ExecuteCommand(Command::Undo));
    EXPECT_TRUE(Panel().Panel().GetObjects().empty()) << "Cancel left no step: the drawing was undone";
    ASSERT_TRUE(Pane().ExecuteCommand(Command::Redo));

    dialogs.Expect<CDlgBitLamp>([&](CDlgBitLamp& sheet) {
        enterM0(sheet);
        Child<QSpinBox>(sheet, "left").setValue(200);
        sheet.accept();
    });
    QTest::mouseDClick(&Panel(), Qt::LeftButton, {}, {80, 80});
    ASSERT_TRUE(dialogs.Finished());
    ASSERT_EQ(Panel().Panel().GetObjects().size(), 1u);
    EXPECT_EQ(&Last<CBitLamp>(), &lamp) << "the object stays where selections point";
    EXPECT_EQ(lamp.ReadElementTag, "M0");
    EXPECT_EQ(lamp.GetDescription(), "Motor");
    EXPECT_EQ(lamp.GetRect(false).left, 200);
    ASSERT_TRUE(Pane().ExecuteCommand(Command::Undo));
    EXPECT_TRUE(lamp.ReadElementTag.isEmpty());
    EXPECT_EQ(lamp.GetRect(false).left, 60);
    EXPECT_EQ(Panel().Panel().GetObjects().size(), 1u) << "one step undid the whole sheet";
    ASSERT_TRUE(Pane().ExecuteCommand(Command::Redo));
    EXPECT_EQ(lamp.ReadElementTag, "M0");
}

TEST_F(PanelWindow, AnObjectSheetTakesNoEditOnceMonitoringStartsUnderIt)
{
    Open();
    Draw(PanelCommand::BitLamp, {60, 60}, {100, 100});
    auto& lamp = Last<CBitLamp>();
    CDialogScript dialogs;
    dialogs.Expect<CDlgBitLamp>([this](CDlgBitLamp& sheet) {
        Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit().setText("M0");
        StartMonitoring();
        sheet.accept();
    });
    QTest::mouseDClick(&Panel(), Qt::LeftButton, {}, {80, 80});
    ASSERT_TRUE(dialogs.Finished());
    EXPECT_FALSE(Panel().IsEditMode());
    EXPECT_TRUE(lamp.ReadElementTag.isEmpty());

    m_shell.monitoring = false;
    Pane().SetMonitorMode(false);
    ASSERT_TRUE(Pane().ExecuteCommand(Command::Undo));
    EXPECT_TRUE(Panel().Panel().GetObjects().empty()) << "the sheet left no step";
}

TEST_F(PanelWindow, NoObjectSheetOpensWhileADrawingToolIsChosen)
{
    Open();
    Draw(PanelCommand::Rectangle, {20, 20}, {300, 300});
    // A lamp, a polygon and the pen; a dialog that opens fails the test.
    for (const Command tool : {PanelCommand::BitLamp, PanelCommand::Polygon, PanelCommand::LinkedLine}) {
        Pane().ExecuteCommand(tool);
        CDialogScript dialogs;
        QTest::mouseDClick(&Panel(), Qt::LeftButton, {}, {150, 150});
        QTest::keyClick(&Panel(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}

TEST_F(PanelWindow, ObjectsMoveResizeAlignAndPasteAsOneStepEach)
{
    Open();
    Draw(PanelCommand::Rectangle, {20, 20}, {80, 60});
    Draw(PanelCommand::Ellipse, {200, 100}, {260, 160});
    CControl* first = Panel().Panel().GetObjects()[0].get();
    CControl* second = Panel().Panel().GetObjects()[1].get();

    Drag({40, 40}, {62, 91});
    EXPECT_EQ(first->GetRect(false), (tagRect{40, 70, 100, 110})) << "moved by a snapped step";
    Drag({103, 113}, {148, 162});
    EXPECT_EQ(first->GetRect(false), (tagRect{40, 70, 150, 160})) << "the bottom right handle";

    Panel().Editor().Select({first, second});
    Pane().ExecuteCommand(PanelCommand::AlignLeft);
    EXPECT_EQ(first->GetRect(false).left, 200) << "the reference, selected last, stays";
    Pane().ExecuteCommand(Command::Undo);
    EXPECT_EQ(first->GetRect(false).left, 40);

    Panel().Editor().Select({first});
    ASSERT_TRUE(Pane().ExecuteCommand(Command::Copy));
    ASSERT_TRUE(Pane().ExecuteCommand(Command::Paste));
    ASSERT_EQ(Panel().Panel().GetObjects().size(), 3u);
    const CControl& pasted = *Panel().Panel().GetObjects().back();
    EXPECT_EQ(pasted.GetRect(false), first->GetRect(false).Translated(14, 14));
    EXPECT_NE(pasted.GetObjectID(), first->GetObjectID());
    Pane().ExecuteCommand(Command::Undo);
    EXPECT_EQ(Panel().Panel().GetObjects().size(), 2u);

    EXPECT_TRUE(Panel().Clipboard().Paste("<document><content><item><ObjectType>Nothing</ObjectType></item></content>"
                                          "</document>") == false);
    EXPECT_EQ(Panel().Panel().GetObjects().size(), 2u) << "a paste that fails leaves nothing";
    EXPECT_FALSE(Panel().Editor().History().CanRedo() && Panel().Panel().GetObjects().size() != 2u);
}

TEST_F(PanelWindow, AGroupDraggedOrCopiedAgainstAnEdgeKeepsItsShape)
{
    Open();
    const QSize panel{400, 300};
    Panel().Panel().sizeDocView = panel;
    Panel().Panel().SnapToGrid = false;
    Draw(PanelCommand::Rectangle, {20, 100}, {60, 140});
    Draw(PanelCommand::Rectangle, {100, 125}, {150, 165});
    Draw(PanelCommand::Rectangle, {203, 97}, {241, 131});
    const auto& objects = Panel().Panel().GetObjects();
    const std::vector<CControl*> group{objects[0].get(), objects[1].get(), objects[2].get()};
    const auto rects = [](const auto& controls) {
        std::vector<tagRect> all;
        for (const auto& control : controls)
            all.push_back(control->GetRect(false));
        return all;
    };
    const std::vector<tagRect> drawn = rects(group);
    // Where the group lies against each edge: its rectangles, moved as one.
    const auto shiftedTo = [&](QPoint by) {
        std::vector<tagRect> moved;
        for (const tagRect& rect : drawn)
            moved.push_back(rect.Translated(by.x(), by.y()));
        return moved;
    };
    const int farRight = panel.width() - 1 - 241;
    const int farDown = panel.height() - 1 - 165;
    struct tagEdge
    {
        const char* name;
        QPoint drag;
        QPoint shift;
        QPoint snappedShift;
    };
    const tagEdge edges[] = {
        // On the grid its top goes from 97 to 100, and against the right edge its left edge to 170, the grid line
        // before 178.
        {"right", {600, 0}, {farRight, 0}, {farRight - 8, 3}},
        {"left", {-300, 0}, {-20, 0}, {-20, 3}},
        {"top", {0, -300}, {0, -97}, {0, -97}},
        {"bottom", {0, 400}, {0, farDown}, {0, farDown - 1}}, // its top at 230, the grid line nearest 231
    };
    const QPoint press{40, 120};
    for (const bool snap : {false, true}) {
        Panel().Panel().SnapToGrid = snap;
        for (const tagEdge& edge : edges) {
            const std::string name = std::string(edge.name) + (snap ? " on the grid" : "");
            const std::vector<tagRect> expected = shiftedTo(snap ? edge.snappedShift : edge.shift);
            Panel().Editor().Select(group);
            DragWith({}, {}, press, press + edge.drag);
            EXPECT_EQ(rects(group), expected) << "moved against the " << name;
            Pane().ExecuteCommand(Command::Undo);
            ASSERT_EQ(rects(group), drawn);

            Panel().Editor().Select(group);
            DragWith(Qt::ControlModifier, Qt::ControlModifier, press, press + edge.drag);
            ASSERT_EQ(objects.size(), 6u) << name;
            EXPECT_EQ(rects(Panel().Editor().Selection()), expected) << "copied against the " << name;
            EXPECT_EQ(rects(group), drawn);
            Pane().ExecuteCommand(Command::Undo);
            ASSERT_EQ(objects.size(), 3u);
        }
    }

    Panel().Panel().SnapToGrid = false;
    Panel().Editor().Select({group[2]});
    DragWith({}, {}, {220, 110}, {220 + 600, 110});
    EXPECT_EQ(group[2]->GetRect(false), (tagRect{361, 97, 399, 131})) << "one object stops as the group does";
    Pane().ExecuteCommand(Command::Undo);
    Panel().Editor().Select({group[2]});
    DragWith({}, {}, {243, 114}, {243 + 600, 114});
    EXPECT_EQ(group[2]->GetRect(false), (tagRect{203, 97, 399, 131})) << "the right handle leaves the left edge";
    Panel().Panel().SnapToGrid = true;
    Panel().Editor().Select({group[1]});
    DragWith({}, {}, {125, 167}, {125, 167 + 400});
    EXPECT_EQ(group[1]->GetRect(false), (tagRect{100, 125, 150, 290})) << "the bottom handle on the grid line before";
}

TEST_F(PanelWindow, APolygonIsDrawnByClicksAndAVertexDragIsKept)
{
    Open();
    Pane().ExecuteCommand(PanelCommand::Polygon);
    for (const QPoint point : {QPoint(100, 100), QPoint(200, 100), QPoint(150, 180)})
        QTest::mouseClick(&Panel(), Qt::LeftButton, {}, point);
    QTest::mouseClick(&Panel(), Qt::RightButton, {}, {150, 180});
    QCoreApplication::processEvents();
    ASSERT_EQ(Panel().Panel().GetObjects().size(), 1u);
    const CControl& polygon = *Panel().Panel().GetObjects().front();
    EXPECT_EQ(polygon.GetRect(false), (tagRect{100, 100, 200, 180}));
    Close();
    const QString drawn = m_data->GetXml();

    m_shell.projectModified = false;
    Open();
    QTest::mouseDClick(&Panel(), Qt::LeftButton, Qt::ControlModifier, {150, 140});
    QTest::mouseMove(&Panel(), {150, 150});
    EXPECT_EQ(Panel().GetPanelCursor(), CVisualPanel::PanelCursor::Default)
        << "its vertices are edited under the arrow";
    Drag({100, 100}, {60, 60});
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_shell.projectModified) << "a vertex drag is a change";
    Close();
    EXPECT_NE(m_data->GetXml(), drawn);
}

TEST_F(PanelWindow, TheMouseSelectsCopiesAndResizesAsItsKeysSay)
{
    Open();
    Panel().Panel().SnapToGrid = false;
    Draw(PanelCommand::Rectangle, {20, 20}, {80, 60});
    Draw(PanelCommand::Rectangle, {200, 20}, {260, 60});
    const auto& objects = Panel().Panel().GetObjects();
    CControl* first = objects[0].get();
    CControl* second = objects[1].get();

    QTest::mouseClick(&Panel(), Qt::LeftButton, Qt::ShiftModifier, {50, 40});
    EXPECT_EQ(Panel().Editor().Selection(), (std::vector<CControl*>{second, first})) << "Shift adds without moving";
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {50, 40});
    EXPECT_EQ(Panel().Editor().Selection(), std::vector<CControl*>{first})
        << "a click on one of several keeps it alone";

    DragWith(Qt::ControlModifier, Qt::ControlModifier, {50, 40}, {50, 140});
    ASSERT_EQ(objects.size(), 3u) << "Ctrl when the drag starts copies";
    EXPECT_EQ(first->GetRect(false), (tagRect{20, 20, 80, 60}));
    EXPECT_EQ(objects.back()->GetRect(false), (tagRect{20, 120, 80, 160}));
    EXPECT_EQ(Panel().Editor().Selection(), std::vector<CControl*>{objects.back().get()});

    Panel().Editor().Select({first});
    DragWith({}, Qt::ControlModifier, {50, 40}, {50, 60});
    EXPECT_EQ(objects.size(), 3u) << "Ctrl after the start moves";
    EXPECT_EQ(first->GetRect(false), (tagRect{20, 40, 80, 80}));

    Panel().Panel().SnapToGrid = true;
    DragWith(Qt::AltModifier, {}, {50, 60}, {57, 73});
    EXPECT_EQ(first->GetRect(false), (tagRect{27, 53, 87, 93})) << "Alt at the start keeps the grid off";

    Panel().Panel().SnapToGrid = false;
    Drag({90, 73}, {-200, 73});
    EXPECT_EQ(first->GetRect(false), (tagRect{27, 53, 43, 93})) << "the right handle leaves 16 pixels";

    Panel().Editor().Select({first, second});
    DragWith(Qt::ControlModifier, Qt::ControlModifier, {10, 5}, {300, 100});
    EXPECT_TRUE(Panel().Editor().Selection().empty()) << "a band with Ctrl deselects what it meets";
}

TEST_F(PanelWindow, CreationToolsTakeClicksAndThePenDrawsCurves)
{
    Open();
    Panel().Panel().SnapToGrid = false;
    Pane().ExecuteCommand(PanelCommand::Rectangle);
    EXPECT_TRUE(m_shell.calls.contains("ShowObjectStyleBar 0")) << "a new tool puts the style bar away";
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(Panel().Panel().GetObjects().empty()) << "a box takes two clicks";
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {8, 9});
    ASSERT_EQ(Panel().Panel().GetObjects().size(), 1u);
    EXPECT_EQ(Panel().Panel().GetObjects().back()->GetRect(false), (tagRect{5, 5, 21, 21}));

    Draw(PanelCommand::Arc, {100, 100}, {200, 200});
    EXPECT_EQ(Panel().GetTool(), ObjectType::None);
    Draw(PanelCommand::Pie, {100, 100}, {200, 200});
    EXPECT_EQ(Panel().GetTool(), ObjectType::Pie) << "a pie takes four points";
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {150, 150});
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {160, 160});
    EXPECT_EQ(Panel().GetTool(), ObjectType::None);
    EXPECT_EQ(Panel().Panel().GetObjects().size(), 1u) << "neither an arc nor a pie is made";

    // A corner, a curve dragged out of the second point, and a click on the first point closes it.
    Pane().ExecuteCommand(PanelCommand::LinkedLine);
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {100, 300});
    EXPECT_EQ(Panel().GetPenState(), CVisualPanel::PenState::Corner);
    Drag({200, 300}, {240, 340});
    EXPECT_EQ(Panel().GetPenState(), CVisualPanel::PenState::Smooth);
    Drag({200, 400}, {160, 440});
    EXPECT_EQ(Panel().GetPenState(), CVisualPanel::PenState::Smooth);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Pane().QueryCommand(PanelCommand::RemoveLastPoint).enabled; }));
    Pane().ExecuteCommand(PanelCommand::RemoveLastPoint);
    EXPECT_EQ(Panel().GetPenState(), CVisualPanel::PenState::Smooth) << "back to the first curve";
    Drag({200, 400}, {160, 440});
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {102, 301});
    ASSERT_EQ(Panel().Panel().GetObjects().size(), 2u) << "closed at once";
    EXPECT_EQ(Panel().GetTool(), ObjectType::None);
    const auto& path = dynamic_cast<const CPolygon&>(*Panel().Panel().GetObjects().back()).GetPath();
    EXPECT_EQ(std::ranges::count(path, tagPathItem::Type::BezierTo, &tagPathItem::type), 3);
    EXPECT_EQ(path.size(), 4u);
}

TEST_F(PanelWindow, TheLineAndTheFreehandLineMakeTheirObjectsAndABandSelectsWhatItMeets)
{
    Open();
    Panel().Panel().SnapToGrid = false;
    Draw(PanelCommand::Line, {100, 100}, {200, 150});
    ASSERT_EQ(Panel().Panel().GetObjects().size(), 1u);
    EXPECT_EQ(Last().GetRect(false), (tagRect{100, 100, 200, 150}));
    EXPECT_EQ(Panel().GetTool(), ObjectType::None);

    // A freehand stroke stays open for more until the right button ends it.
    Pane().ExecuteCommand(PanelCommand::FreeLine);
    QTest::mousePress(&Panel(), Qt::LeftButton, {}, {300, 100});
    for (const QPoint at : {QPoint(320, 120), QPoint(350, 130), QPoint(380, 170)}) {
        QMouseEvent move(QEvent::MouseMove, at, Panel().mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&Panel(), &move);
    }
    QTest::mouseRelease(&Panel(), Qt::LeftButton, {}, {380, 170});
    EXPECT_EQ(Panel().Panel().GetObjects().size(), 1u);
    EXPECT_EQ(Panel().GetTool(), ObjectType::FreeLine);
    QTest::mouseClick(&Panel(), Qt::RightButton, {}, {380, 170});
    ASSERT_EQ(Panel().Panel().GetObjects().size(), 2u);
    EXPECT_EQ(Last().GetRect(false), (tagRect{300, 100, 380, 170}));
    EXPECT_EQ(Panel().GetTool(), ObjectType::None);

    Panel().Editor().Select({});
    DragWith({}, {}, {90, 90}, {250, 160});
    EXPECT_EQ(Panel().Editor().Selection(), std::vector<CControl*>{Panel().Panel().GetObjects().front().get()});
    DragWith(Qt::ShiftModifier, Qt::ShiftModifier, {290, 90}, {400, 200});
    EXPECT_EQ(Panel().Editor().Selection().size(), 2u) << "a band with Shift adds";
}

TEST_F(PanelWindow, EscapeInTheMiddleOfAGestureDropsItAndTheTool)
{
    Open();
    Panel().Panel().SnapToGrid = false;
    Draw(PanelCommand::Rectangle, {20, 20}, {80, 60});
    CControl& rectangle = Last();

    QTest::mousePress(&Panel(), Qt::LeftButton, {}, {50, 40});
    QTest::mouseMove(&Panel(), {150, 140});
    QTest::keyClick(&Panel(), Qt::Key_Escape);
    QTest::mouseRelease(&Panel(), Qt::LeftButton, {}, {150, 140});
    EXPECT_EQ(rectangle.GetRect(false), (tagRect{20, 20, 80, 60})) << "the drag was dropped";
    EXPECT_FALSE(Panel().Editor().History().CanRedo());

    Pane().ExecuteCommand(PanelCommand::LinkedLine);
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {200, 200});
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {300, 200});
    ASSERT_TRUE(Panel().CanRemovePenPoint());
    QTest::keyClick(&Panel(), Qt::Key_Escape);
    EXPECT_EQ(Panel().GetTool(), ObjectType::None);
    EXPECT_FALSE(Panel().CanRemovePenPoint());
    EXPECT_EQ(Panel().GetPenState(), CVisualPanel::PenState::Start);
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {400, 300});
    EXPECT_EQ(Panel().Panel().GetObjects().size(), 1u) << "the path was dropped";
    EXPECT_TRUE(Panel().Editor().Selection().empty());
}

TEST_F(PanelWindow, ThePointerShowsWhatAPressWouldDo)
{
    Open();
    Draw(PanelCommand::Rectangle, {20, 20}, {80, 60});
    struct tagCase
    {
        QPoint at;
        CVisualPanel::PanelCursor cursor;
    };
    using enum CVisualPanel::PanelCursor;
    const tagCase cases[] = {{{16, 16}, SizeFalling},    {{50, 16}, SizeVertical}, {{83, 16}, SizeRising},
                             {{83, 40}, SizeHorizontal}, {{50, 40}, OverObject},   {{300, 300}, Default}};
    for (const tagCase& c : cases) {
        Hover(c.at);
        EXPECT_EQ(Panel().GetPanelCursor(), c.cursor) << c.at.x() << "," << c.at.y();
    }
    Pane().ExecuteCommand(PanelCommand::BitLamp);
    Hover({300, 310});
    EXPECT_EQ(Panel().GetPanelCursor(), Create);
}

TEST_F(PanelWindow, ADragRepaintsOnlyAroundItsPreviewAndLeavesNothingBehind)
{
    Open();
    DrawMachinePanel();
    CVisualPanel& panel = Panel();
    const auto onScreen = [&panel] {
        QCoreApplication::processEvents();
        const QPoint at = panel.mapTo(panel.window(), QPoint(0, 0));
        return panel.screen()
            ->grabWindow(panel.window()->winId(), at.x(), at.y(), panel.width(), panel.height())
            .toImage();
    };
    QTest::mousePress(&panel, Qt::LeftButton, {}, {80, 80});
    // The first step hides the handles, and repaints all.
    QRegion painted;
    for (const QPoint at : {QPoint(90, 90), QPoint(130, 110), QPoint(170, 150), QPoint(150, 300)}) {
        QMouseEvent move(QEvent::MouseMove, at, panel.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&panel, &move);
        if (at != QPoint(90, 90))
            painted += panel.PendingRepaint();
        // Past the throttle's tick, which paints what came in meanwhile.
        QTest::qWait(25);
    }
    const QImage partly = onScreen();
    panel.repaint();
    EXPECT_EQ(partly, onScreen()) << "a step leaves no trace of the one before";
    const QRect area = painted.boundingRect();
    EXPECT_FALSE(area.isEmpty());
    EXPECT_LT(area.width() * area.height(), panel.width() * panel.height() / 4);
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, {150, 300});
}

TEST_F(PanelWindow, ZoomAndScrollingMapTheWindowOntoThePanel)
{
    Open();
    CVisualPanel& panel = Panel();
    ASSERT_TRUE(panel.VerticalBar().isVisible()) << "600 pixels do not fit";
    panel.SetZoom(500);
    EXPECT_FALSE(panel.VerticalBar().isVisible());
    EXPECT_FALSE(panel.HorizontalBar().isVisible());
    EXPECT_EQ(panel.Panel().viewRect, (tagRect{0, 0, 800, 600}));
    panel.SetZoom(2000);
    ASSERT_TRUE(panel.HorizontalBar().isVisible());
    panel.HorizontalBar().setValue(30);
    EXPECT_EQ(panel.ClientToPanel({100, 40}), QPoint(80, 20));
    panel.SetPanelSize(200, 100);
    EXPECT_EQ(panel.Panel().viewRect.right, 200) << "the view ends at the panel's edge";
}

// A line is 30 pixels of the screen; a page is one line across and three down, and the wheel pages.
TEST_F(PanelWindow, TheBarsAndTheWheelScrollBySteps)
{
    Open();
    CVisualPanel& panel = Panel();
    panel.SetPanelSize(1600, 1200);
    const auto wheel = [&panel](QPoint turn, Qt::KeyboardModifiers keys) {
        QWheelEvent notch({50, 50}, panel.mapToGlobal(QPoint(50, 50)), {}, turn, Qt::NoButton, keys, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&panel, &notch);
    };
    struct tagCase
    {
        int zoom;
        int line;
        int downPage;
        int acrossPage;
    };
    for (const tagCase& zoom : {tagCase{1000, 30, 90, 30}, tagCase{2000, 15, 45, 15}}) {
        panel.SetZoom(zoom.zoom);
        QScrollBar& down = panel.VerticalBar();
        QScrollBar& across = panel.HorizontalBar();
        ASSERT_TRUE(down.isVisible()) << zoom.zoom;
        down.setValue(0);
        EXPECT_EQ(down.singleStep(), zoom.line) << zoom.zoom;
        EXPECT_EQ(down.pageStep(), panel.Panel().viewRect.Height()) << "the thumb shows the view";
        down.triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(down.value(), zoom.downPage) << zoom.zoom;
        wheel({0, -120}, {});
        EXPECT_EQ(panel.Panel().viewRect.top, 2 * zoom.downPage) << "a notch towards the user pages down";
        wheel({0, 120}, {});
        EXPECT_EQ(down.value(), zoom.downPage) << zoom.zoom;
        ASSERT_TRUE(across.isVisible()) << zoom.zoom;
        across.setValue(100);
        across.triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(across.value(), 100 - zoom.acrossPage) << zoom.zoom;
        // Qt on X11 turns an Alt wheel into a turn across.
        wheel({-120, 0}, Qt::AltModifier);
        EXPECT_EQ(panel.Panel().viewRect.left, 100) << "Alt pages across at " << zoom.zoom;
    }
}

TEST_F(PanelWindow, TheContextMenuShowsOverThePanelAndItsToolBar)
{
    Open();
    Draw(PanelCommand::Rectangle, {20, 20}, {120, 80});
    const QString rectangle = Last().GetDefaultName() + ":";
    const auto listsRectangle = [&rectangle](const QStringList& texts) {
        return std::ranges::any_of(texts, [&rectangle](const QString& text) { return text.startsWith(rectangle); });
    };
    // The texts of the menu that the gesture raised, or nothing when none came.
    const auto menuOf = [](const std::function<void()>& gesture) {
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    texts << action->text();
                menu->close();
            }
        });
        gesture();
        QCoreApplication::processEvents();
        return texts;
    };
    const auto rightClickOnToolBar = [this] {
        QWidget* button = Pane().ToolBar().Button(PanelCommand::ShowGrid);
        const QPoint at = button->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, button->mapToGlobal(at));
        QApplication::sendEvent(button, &event);
    };

    Panel().Editor().Select({});
    const QStringList onObject = menuOf([this] { QTest::mouseClick(&Panel(), Qt::RightButton, {}, {60, 50}); });
    EXPECT_TRUE(listsRectangle(onObject)) << onObject.join(", ").toStdString();
    EXPECT_EQ(Panel().Editor().Selection().size(), 1u) << "the object under the pointer is selected";

    const QStringList onToolBar = menuOf(rightClickOnToolBar);
    EXPECT_THAT(onToolBar, testing::Contains(m_shell.commands.Action(PanelCommand::ShowGrid)->text()));
    EXPECT_FALSE(listsRectangle(onToolBar)) << "no panel point, so no objects";
    EXPECT_EQ(Panel().Editor().Selection().size(), 1u) << "the selection stays";

    Pane().ExecuteCommand(PanelCommand::EditPanel);
    EXPECT_TRUE(menuOf(rightClickOnToolBar).isEmpty()) << "no menu while the panel runs";
}

TEST_F(PanelWindow, AnEditIsKeptWhenThePaneClosesAndOpeningMarksNothing)
{
    Open();
    EXPECT_FALSE(m_shell.projectModified);
    Draw(PanelCommand::Rectangle, {20, 20}, {80, 60});
    Close();
    EXPECT_TRUE(m_data->GetXml().contains("Rectangle")) << m_data->GetXml().toStdString();

    m_shell.projectModified = false;
    Open();
    EXPECT_EQ(Panel().Panel().GetObjects().size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_shell.projectModified);
}

TEST_F(PanelWindow, APanelWithAnUnreadableItemSaysSoOnceAndKeepsItsStoredText)
{
    Open();
    Draw(PanelCommand::Rectangle, {20, 20}, {80, 60});
    Close();
    const QString stored =
        QString(m_data->GetXml())
            .replace("</content>",
                     "<item><ObjectType>Pie</ObjectType></item><item><ObjectType>Rectangle</ObjectType></item>"
                     "</content>");
    m_data->SetXml(stored);
    m_shell.projectModified = false;

    CDialogScript dialogs;
    dialogs.ExpectMessage("could not be read completely: ");
    Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.Finished(); }));
    EXPECT_EQ(Panel().Panel().GetObjects().size(), 1u) << "what came before the fault is shown";
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventFloatPaneSaveData());
    EXPECT_EQ(m_data->GetXml(), stored);
    Close();
    EXPECT_EQ(m_data->GetXml(), stored);
    EXPECT_FALSE(m_shell.projectModified);
    EXPECT_EQ(dialogs.Messages().size(), 1);
}

TEST_F(PanelWindow, StoredAndPastedNumbersOutOfRangeComeInsideWhatTheSheetsAllow)
{
    const QString full = "-2147483648,-2147483648,2147483647,2147483647";
    const QString outline = "<Brush><UseOutline>true</UseOutline><BorderWidth>2147483647</BorderWidth>"
                            "<EllipseWidth>-2147483648</EllipseWidth><UseVertices>true</UseVertices>"
                            "<PointSize>2147483647</PointSize></Brush>";
    const auto item = [](const QString& type, const QString& keys) {
        return "<item><ObjectType>" + type + "</ObjectType>" + keys + "</item>";
    };
    m_data->SetXml(
        "<document><head><version>100</version><type>VisualPanel</type></head><content>"
        "<sizeDocView>2147483647,-2147483648</sizeDocView><ShowGrid>1</ShowGrid>" +
        item("StaticImage", "<BoundingBox>10,10,30000,30000</BoundingBox><ImageName>User\\None\\0</ImageName>") +
        item("Rectangle", "<BoundingBox>" + full + "</BoundingBox>" + outline) +
        item("Polygon", "<BoundingBox>2147483647,2147483647,-2147483648,-2147483648</BoundingBox>"
                        "<Content>0,0,1,1</Content><PathData>M -2147483648 -2147483648 L 2147483647 "
                        "2147483647 C 2147483647 -2147483648 -2147483648 2147483647 0 0</PathData>" +
                            outline) +
        "</content></document>");
    Open();
    const CVisualPanelCtx& panel = Panel().Panel();
    EXPECT_EQ(panel.sizeDocView, QSize(4096, 256)) << "the sides that the panel's sheet allows";
    ASSERT_EQ(panel.GetObjects().size(), 3u);
    for (const auto& object : panel.GetObjects())
        EXPECT_EQ(object->GetRect(false), (tagRect{0, 0, 4096, 4096})) << "no larger than the largest panel, at 0";
    const CControlBrush& brush = dynamic_cast<const CRectangle&>(*panel.GetObjects()[1]).GetBrush();
    EXPECT_EQ(std::tuple(brush.BorderWidth, brush.EllipseWidth, brush.PointSize),
              std::tuple(CControlBrush::SmallestWidth, CControlBrush::SmallestCorner, CControlBrush::SmallestPointSize))
        << "as the outline page shows them";
    Panel().update();
    QCoreApplication::processEvents();
    SaveScreenshot(Pane(), "visual-panel-stored-extremes");

    // Pasted where the copy says it lay, whatever that says.
    Panel().Editor().Select({});
    ASSERT_TRUE(Panel().Clipboard().Paste("<document><head><ControlRect>" + full + "</ControlRect></head><content>" +
                                          item("Rectangle", "<BoundingBox>" + full + "</BoundingBox>") +
                                          "</content></document>"));
    ASSERT_EQ(panel.GetObjects().size(), 4u);
    EXPECT_EQ(panel.GetObjects().back()->GetRect(false), (tagRect{0, 0, 4096, 4096})) << "as it would be read";
}

TEST_F(PanelWindow, APictureThatCannotBeDrawnShowsTheMarkAndIsNamedOnce)
{
    CVisualPanelImageInfo& image = *m_images.AddUserLibrary()->AddImage();
    image.Name = "Valve";
    CVisualPanelImageState& picture = *image.AddState(0);
    picture.MimeType = "image/svg+xml";
    picture.StreamData = NestedUseSvg(11);
    picture.SizeImage = {100, 100};
    UseImages();
    CDialogScript dialogs;
    // Named once in the window that draws the three, and once more in the window that opens them again.
    dialogs.ExpectMessage("User\\UserLib1\\0 (Valve)");
    Open();
    const std::array places{QPoint(40, 40), QPoint(200, 40), QPoint(360, 40)};
    for (const QPoint place : places) {
        Draw(PanelCommand::StaticImage, place, place + QPoint(100, 100));
        Last<CStaticImage>().GetImage().ImageName = image.GetFullName();
    }
    Panel().update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.Finished(); }));
    Close();

    dialogs.ExpectMessage("User\\UserLib1\\0 (Valve)");
    Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.Finished(); }));
    const auto expectMarks = [&](QPoint offset, const char* when) {
        const QImage shown = Panel().grab().toImage();
        const QColor background = shown.pixelColor(QPoint(20, 300));
        for (const QPoint place : places) {
            EXPECT_NE(shown.pixelColor(place + offset + QPoint(50, 50)), background) << when << ": the mark's icon";
            EXPECT_NE(shown.pixelColor(place + offset), background) << when << ": its frame";
        }
    };
    expectMarks({}, "opened again");
    Panel().Editor().SelectAll();
    for (int nudge = 1; nudge <= 3; ++nudge) {
        Pane().ExecuteCommand(PanelCommand::NudgeRight);
        QCoreApplication::processEvents();
        expectMarks({2 * nudge, 0}, "nudged");
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Messages().size(), 2) << "one message a window for the three places and every repaint";
}

TEST_F(PanelWindow, WhileMonitoringSwitchesWriteAndObjectsShowValues)
{
    Open();
    DrawMachinePanel();
    StartMonitoring();
    EXPECT_FALSE(Panel().IsEditMode());
    ASSERT_TRUE(m_shell.watched.contains(&Pane()));
    EXPECT_THAT(m_shell.watched.at(&Pane()), testing::Contains(_PLCElementTag{"Y8", DataType::Bool}))
        << "Y is numbered in octal";

    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {180, 80});
    EXPECT_THAT(Writes(), testing::ElementsAre("WriteElements Y8=ON"));

    m_shell.monitoring = false;
    Pane().SetMonitorMode(false);
    EXPECT_TRUE(Panel().IsEditMode());
    EXPECT_FALSE(m_shell.watched.contains(&Pane()) && !m_shell.watched.at(&Pane()).empty() &&
                 (QCoreApplication::processEvents(), m_shell.watched.contains(&Pane())));
}

TEST_F(PanelWindow, AnObjectOnAGlobalVariableShowsAndWritesTheElementAtItsAddress)
{
    CGVTFileData globals;
    globals.Define("Y10", "Motor");
    globals.Define("D100", "Level");
    m_shell.dataCenter.SetGVTData(&globals);
    const auto forget = qScopeGuard([this] { m_shell.dataCenter.SetGVTData(nullptr); });
    Open();
    Draw(PanelCommand::BitLamp, {60, 60}, {100, 100});
    auto& lamp = Last<CBitLamp>();
    lamp.ReadElementTag = "Motor";
    Draw(PanelCommand::ToggleSwitch, {160, 60}, {200, 100});
    Last<CToggleSwitch>().WriteElementTag = "Motor";
    Draw(PanelCommand::Numeric, {240, 60}, {360, 100});
    auto& numeric = Last<CNumeric>();
    numeric.WriteElementTag = "Level";
    numeric.Format = DataFormat::INT16;
    StartMonitoring();
    ASSERT_THAT(m_shell.watched[&Pane()], testing::Contains(_PLCElementTag{"Y8", DataType::Bool}));

    m_shell.values[{"Y8", DataType::Bool}] = "ON";
    Panel().RefreshObjects();
    EXPECT_TRUE(lamp.IsLit()) << "the value read for the address that was watched";

    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {180, 80});
    CDialogScript dialogs;
    dialogs.Expect<CDlgVisualPanelWriteElementValue>([](CDlgVisualPanelWriteElementValue& dialog) {
        EXPECT_EQ(dialog.Element(), (_PLCElementTag{"D100", DataType::Int}));
        TypeOver(*dialog.findChild<QLineEdit*>("value"), "-7");
        dialog.accept();
    });
    Panel().OpenElementWriteDialog(numeric);
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_THAT(Writes(), testing::ElementsAre("WriteElements Y8=ON", "WriteElements D100=-7"))
        << "each write goes to the variable's address";
}

TEST_F(PanelWindow, AToggleOnABitOfAWordWritesThatBitAlone)
{
    Open();
    Draw(PanelCommand::ToggleSwitch, {160, 60}, {200, 100});
    Last<CToggleSwitch>().WriteElementTag = "D100.5";
    StartMonitoring();
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {180, 80});
    ASSERT_THAT(Writes(), testing::ElementsAre("WriteElements D100.5=ON")) << "never read, so it was OFF";
    CArchive sent = CArchive::ForStoring();
    plclink::WriteValueList(sent, m_shell.lastWrite.elements, m_shell.lastWrite.values);
    EXPECT_EQ(sent.Bytes(), Hex("01 09506400 01")) << "one element: the bit's tag and ON";
}

TEST_F(PanelWindow, AHiddenSwitchTakesNoPress)
{
    Open();
    ASSERT_FALSE(RunSwitchShownByM1(SwitchStyle::Toggle, false).IsRuntimeVisible());
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {180, 80});
    EXPECT_TRUE(Writes().isEmpty()) << Writes().join(", ").toStdString();
}

TEST_F(PanelWindow, TheWriteDialogRefusesWhatIsNoNumberOfTheType)
{
    CNumeric& numeric = MonitoredNumeric("D0100");
    CDialogScript dialogs;
    for (const char* text : {"abc", "70000"}) {
        dialogs.Expect<CDlgVisualPanelWriteElementValue>([text, &dialogs](CDlgVisualPanelWriteElementValue& dialog) {
            EXPECT_EQ(dialog.Element(), (_PLCElementTag{"D100", DataType::Int}));
            TypeOver(*dialog.findChild<QLineEdit*>("value"), text);
            dialogs.Expect<QMessageBox>([](QMessageBox& box) { box.accept(); });
            dialog.accept();
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays";
            dialog.reject();
        });
        Panel().OpenElementWriteDialog(numeric);
    }
    dialogs.Expect<CDlgVisualPanelWriteElementValue>([](CDlgVisualPanelWriteElementValue& dialog) {
        TypeOver(*dialog.findChild<QLineEdit*>("value"), "-1");
        dialog.accept();
    });
    Panel().OpenElementWriteDialog(numeric);
    EXPECT_THAT(Writes(), testing::ElementsAre("WriteElements D100=-1"));

    dialogs.Expect<CDlgVisualPanelWriteElementValue>([this](CDlgVisualPanelWriteElementValue& dialog) {
        TypeOver(*dialog.findChild<QLineEdit*>("value"), "5");
        m_shell.monitoring = false;
        dialog.accept();
    });
    Panel().OpenElementWriteDialog(numeric);
    EXPECT_THAT(Writes(), testing::ElementsAre("WriteElements D100=-1")) << "monitoring stopped under the dialog";
    EXPECT_TRUE(Panel().IsEditMode());

    // A group of bits cannot be forced; the message names it as the user wrote it, in octal.
    numeric.WriteElementTag = "K4Y10";
    StartMonitoring();
    dialogs.Expect<CDlgVisualPanelWriteElementValue>([&dialogs](CDlgVisualPanelWriteElementValue& dialog) {
        TypeOver(*dialog.findChild<QLineEdit*>("value"), "5");
        dialog.findChild<QCheckBox*>("force")->setChecked(true);
        dialogs.Expect<QMessageBox>([](QMessageBox& box) {
            EXPECT_EQ(box.text(), "K4Y10 cannot be forced.");
            box.accept();
        });
        dialog.accept();
        dialog.reject();
    });
    Panel().OpenElementWriteDialog(numeric);
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(PanelWindow, TheWriteDialogForcesShowsAForcedValueAsFixedAndReleasesIt)
{
    CNumeric& numeric = MonitoredNumeric("D100");
    CDialogScript dialogs;
    const auto answer = [&](std::function<void(CDlgVisualPanelWriteElementValue&, QLineEdit&, QCheckBox&)> drive) {
        m_shell.calls.clear();
        dialogs.Expect<CDlgVisualPanelWriteElementValue>([&drive](CDlgVisualPanelWriteElementValue& dialog) {
            drive(dialog, Child<QLineEdit>(dialog, "value"), Child<QCheckBox>(dialog, "force"));
        });
        Panel().OpenElementWriteDialog(numeric);
        EXPECT_TRUE(dialogs.Finished());
    };

    answer([](CDlgVisualPanelWriteElementValue& dialog, QLineEdit& value, QCheckBox& force) {
        EXPECT_FALSE(dialog.IsForcedAtOpening());
        TypeOver(value, "7");
        force.setChecked(true);
        dialog.accept();
    });
    EXPECT_THAT(Writes(), testing::ElementsAre("ForceElements D100=7"));

    m_shell.forceTable.AddSoftAddrToMap({.Name = "D100", .Value = "7", .Type = DataType::Int});
    answer([](CDlgVisualPanelWriteElementValue& dialog, QLineEdit& value, QCheckBox& force) {
        EXPECT_TRUE(dialog.IsForcedAtOpening());
        EXPECT_FALSE(value.hasSelectedText()) << value.selectedText().toStdString();
        EXPECT_TRUE(force.isChecked());
        QTest::keyClicks(&value, "9");
        EXPECT_EQ(value.text(), "7") << "the forced value cannot be typed over";
        const QImage shown = value.grab().toImage();
        bool red = false;
        for (int y = 0; y < shown.height() && !red; ++y) {
            for (int x = 0; x < shown.width() && !red; ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                red = pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
            }
        }
        EXPECT_TRUE(red) << "a forced value is shown in red";
        SaveScreenshot(dialog, "visual-panel-write-forced");
        dialog.accept();
    });
    EXPECT_TRUE(Writes().isEmpty()) << "OK with the force left ticked sends nothing";

    answer([](CDlgVisualPanelWriteElementValue& dialog, QLineEdit&, QCheckBox& force) {
        force.setChecked(false);
        dialog.accept();
    });
    EXPECT_THAT(Writes(), testing::ElementsAre("FreeForcedElements D100"));

    // An element that the PLC lets no one write keeps the user in the dialog.
    numeric.WriteElementTag = "V0";
    answer([&dialogs](CDlgVisualPanelWriteElementValue& dialog, QLineEdit& value, QCheckBox&) {
        TypeOver(value, "5");
        dialogs.ExpectMessage("V0 cannot be written.");
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_TRUE(Writes().isEmpty());
}

TEST_F(PanelWindow, TheWriteDialogProposesTheValueReadForTheElement)
{
    Open();
    Draw(PanelCommand::Numeric, {240, 60}, {360, 100});
    auto& numeric = Last<CNumeric>();
    // Y is numbered in octal on the panel and in decimal in the frame's values.
    m_shell.values[{"K4Y8", DataType::Word}] = "255";
    m_shell.values[{"K4Y10", DataType::Word}] = "1";
    StartMonitoring();
    struct tagCase
    {
        const char* element;
        DataFormat format;
        const char* proposed;
    };
    const tagCase cases[] = {
        {"K4Y10", DataFormat::UINT16, "255"},
        {"D7", DataFormat::FLOAT32, "0.0"},
        {"D7", DataFormat::INT16, "0"},
    };
    CDialogScript dialogs;
    for (const tagCase& c : cases) {
        numeric.WriteElementTag = c.element;
        numeric.Format = c.format;
        dialogs.Expect<CDlgVisualPanelWriteElementValue>([&c](CDlgVisualPanelWriteElementValue& dialog) {
            EXPECT_EQ(Child<QLineEdit>(dialog, "value").text(), c.proposed) << c.element;
            dialog.reject();
        });
        Panel().OpenElementWriteDialog(numeric);
    }
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_TRUE(Writes().isEmpty());
}

TEST_F(PanelWindow, NoSwitchWritesWhileTheFrameDoesNotMonitor)
{
    Open();
    Draw(PanelCommand::ToggleSwitch, {160, 60}, {200, 100});
    Last<CToggleSwitch>().WriteElementTag = "Y10";
    QToolButton& editPanel = *Pane().ToolBar().Button(PanelCommand::EditPanel);
    EXPECT_TRUE(editPanel.isChecked()) << "checked while the panel is edited";
    editPanel.click();
    ASSERT_FALSE(Panel().IsEditMode()) << "the panel runs without monitoring";
    EXPECT_FALSE(editPanel.isChecked());
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {180, 80});
    EXPECT_TRUE(Writes().isEmpty()) << Writes().join(", ").toStdString();
}

TEST_F(PanelWindow, AMomentarySwitchHeldWritesOffWhenHiddenOrWhenThePaneCloses)
{
    for (const bool hide : {true, false}) {
        m_shell.calls.clear();
        Open();
        RunSwitchShownByM1(SwitchStyle::Momentary, true);
        QTest::mousePress(&Panel(), Qt::LeftButton, {}, {180, 80});
        ASSERT_THAT(Writes(), testing::ElementsAre("WriteElements M0=ON"));
        if (hide) {
            m_shell.values[{"M1", DataType::Bool}] = "OFF";
            Panel().RefreshObjects();
            EXPECT_THAT(Writes(), testing::ElementsAre("WriteElements M0=ON", "WriteElements M0=OFF"));
            QTest::mouseRelease(&Panel(), Qt::LeftButton, {}, {180, 80});
        }
        Close();
        EXPECT_THAT(Writes(), testing::ElementsAre("WriteElements M0=ON", "WriteElements M0=OFF"))
            << (hide ? "hidden" : "closed");
        m_shell.monitoring = false;
    }
}

TEST_F(PanelWindow, AMomentarySwitchHeldWritesOffOnceWhenTheWindowOrTheFocusGoesElsewhere)
{
    const std::vector<std::pair<const char*, std::function<void(CVisualPanel&)>>> leavings = {
        {"Alt+Tab to another window",
         [](CVisualPanel& panel) {
             QEvent deactivate(QEvent::WindowDeactivate);
             QApplication::sendEvent(&panel, &deactivate);
         }},
        {"the focus released", [](CVisualPanel& panel) { panel.ReleaseFocus(); }},
    };
    for (const auto& [leaving, leave] : leavings) {
        m_shell.calls.clear();
        Open();
        RunSwitchShownByM1(SwitchStyle::Momentary, true);
        QTest::mousePress(&Panel(), Qt::LeftButton, {}, {180, 80});
        ASSERT_THAT(Writes(), testing::ElementsAre("WriteElements M0=ON")) << leaving;
        leave(Panel());
        EXPECT_THAT(Writes(), testing::ElementsAre("WriteElements M0=ON", "WriteElements M0=OFF")) << leaving;
        EXPECT_FALSE(Last<CToggleSwitch>().IsCaptured()) << leaving;
        QTest::mouseRelease(&Panel(), Qt::LeftButton, {}, {180, 80});
        EXPECT_THAT(Writes(), testing::ElementsAre("WriteElements M0=ON", "WriteElements M0=OFF"))
            << leaving << ": the late release writes nothing more";
        m_shell.monitoring = false;
        Close();
    }
}

TEST_F(PanelWindow, ADoubleClickOnTheFocusHolderReachesIt)
{
    Open();
    Draw(PanelCommand::ToggleSwitch, {160, 60}, {200, 100});
    Last<CToggleSwitch>().WriteElementTag = "M0";
    StartMonitoring();
    // What the window system sends for two quick clicks.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const QPoint at(180, 80);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, Panel().mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(&Panel(), &event);
    }
    EXPECT_THAT(Writes(), testing::ElementsAre("WriteElements M0=ON", "WriteElements M0=ON"));
}

TEST_F(PanelWindow, AnEditWhoseNoticeIsPendingMarksTheProjectWhenThePaneCloses)
{
    Open();
    Draw(PanelCommand::Rectangle, {20, 20}, {80, 60});
    m_shell.projectModified = false;
    Panel().Editor().SelectAll();
    Panel().Editor().DeleteSelection();
    m_pane.reset();
    EXPECT_TRUE(m_shell.projectModified);
    EXPECT_FALSE(m_data->GetXml().contains("Rectangle"));
}

TEST_F(PanelWindow, KeyboardResizeKeepsTheSmallestSizeOnlyWhenShrinkingAndThePanelOnlyWhenGrowing)
{
    Open();
    Draw(PanelCommand::Rectangle, {20, 20}, {80, 60});
    CControl& object = Last<CControl>();
    Panel().SetPanelSize(200, 100);
    struct tagCase
    {
        tagRect from;
        Command command;
        tagRect to;
    };
    const tagCase cases[] = {
        {{20, 20, 30, 30}, PanelCommand::RightEdgeRight, {20, 20, 32, 30}},
        {{20, 20, 30, 30}, PanelCommand::BottomEdgeDown, {20, 20, 30, 32}},
        {{20, 20, 36, 36}, PanelCommand::RightEdgeLeft, {20, 20, 36, 36}},
        {{20, 20, 36, 36}, PanelCommand::BottomEdgeUp, {20, 20, 36, 36}},
        {{150, 20, 199, 60}, PanelCommand::RightEdgeRight, {150, 20, 199, 60}},
        {{20, 50, 60, 99}, PanelCommand::BottomEdgeDown, {20, 50, 60, 99}},
        {{150, 20, 199, 60}, PanelCommand::RightEdgeLeft, {150, 20, 197, 60}},
    };
    for (const tagCase& c : cases) {
        {
            CActionTransaction transaction = Panel().Editor().BeginTransaction();
            Panel().Editor().MoveObject(&object, c.from);
        }
        Panel().Editor().Select({&object});
        Pane().ExecuteCommand(c.command);
        EXPECT_EQ(object.GetRect(false), c.to)
            << static_cast<int>(c.command) << " from " << c.from.left << "," << c.from.top;
    }
}

TEST_F(PanelWindow, ACopyThatCannotWriteAnObjectSaysSoAndLeavesTheClipboard)
{
    Open();
    std::unique_ptr<CControl> object =
        std::make_unique<CUnwritableControl>(&Panel(), Panel().Editor().ReserveObjectID());
    object->SetBoundingBox({20, 20, 80, 60}, true);
    CControl* unwritable = object.get();
    {
        CActionTransaction transaction = Panel().Editor().BeginTransaction();
        ASSERT_TRUE(Panel().Editor().AddObject(object));
    }
    QApplication::clipboard()->setText("kept");
    Panel().Editor().Select({unwritable});
    CDialogScript dialogs;
    dialogs.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("could not be copied")) << box.text().toStdString();
        SaveScreenshot(box, "visual-panel-copy-failed");
        box.accept();
    });
    EXPECT_TRUE(Pane().ExecuteCommand(Command::Copy));
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    Panel().Editor().DeleteSelection();
}

TEST(PanelWriteValue, TakesOnlyNumbersThatFitTheType)
{
    struct tagCase
    {
        const char* text;
        DataType type;
        std::optional<QString> value;
    };
    const tagCase cases[] = {
        {"abc", DataType::Int, std::nullopt},
        {"70000", DataType::Int, std::nullopt},
        {"-1", DataType::Int, "-1"},
        {"16#FFFF", DataType::Int, "-1"},
        {"65535", DataType::Word, "65535"},
        {"-1", DataType::Word, std::nullopt},
        {"on", DataType::Bool, "ON"},
        {"1", DataType::Bool, std::nullopt},
        {"4294967295", DataType::DWord, "4294967295"},
        {"12x", DataType::DInt, std::nullopt},
        {"1.5", DataType::Real, "1.5"},
        {"1.23456789", DataType::Real, "1.234568"},
        {"", DataType::Int, std::nullopt},
        // As the write and force dialog checks them.
        {"abc", DataType::Real, std::nullopt},
        {"1.5", DataType::Int, std::nullopt},
        {"16#FFFFFFFF", DataType::Word, std::nullopt},
        {"-1", DataType::DWord, std::nullopt},
        {"8#17", DataType::Word, "15"},
        // A REAL also by its bits, which must give a number.
        {"16#3F800000", DataType::Real, "1"},
        {"2#0", DataType::Real, "0"},
        {"16#7F800000", DataType::Real, std::nullopt},
        {"16#7FC00000", DataType::Real, std::nullopt},
        {"16#3G", DataType::Real, std::nullopt},
    };
    for (const tagCase& c : cases)
        EXPECT_EQ(g_fPanelWriteValue(c.text, c.type), c.value) << c.text;
}

/// The language is the program's from before the shell is built, as the commands take their texts then.
class CSpoken
{
public:
    explicit CSpoken(Language spoken) { InstallTranslations("RERadovevuza", spoken); }
    ~CSpoken() { InstallTranslations("RERadovevuza", Language::English); }
    CSpoken(const CSpoken&) = delete;
    CSpoken& operator=(const CSpoken&) = delete;
};

class PanelScreens : public testing::WithParamInterface<Language>, private CSpoken, public PanelWindow
{
protected:
    PanelScreens() : CSpoken(GetParam()) {}
};

TEST_P(PanelScreens, EditAndRunModeLookRight)
{
    const bool chinese = GetParam() == Language::Chinese;
    Open();
    DrawMachinePanel();
    const QString suffix = chinese ? "-zh" : "";
    SaveScreenshot(Pane(), "visual-panel-edit" + suffix);
    // A path with a corner and a curve, and the segment that follows the pointer.
    Pane().ExecuteCommand(PanelCommand::LinkedLine);
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, {420, 260});
    Drag({520, 260}, {560, 300});
    QTest::mouseMove(&Panel(), {600, 380});
    Hover({600, 380});
    Panel().repaint();
    SaveScreenshot(Pane(), "visual-panel-pen" + suffix);
    QTest::mouseClick(&Panel(), Qt::RightButton, {}, {600, 380});
    m_shell.values[{"Y8", DataType::Bool}] = "ON";
    m_shell.values[{"D100", DataType::Int}] = "1234";
    StartMonitoring();
    Panel().RefreshObjects();
    Panel().repaint();
    SaveScreenshot(Pane(), "visual-panel-run" + suffix);
    CDialogScript dialogs;
    dialogs.Expect<CDlgVisualPanelWriteElementValue>([&suffix](CDlgVisualPanelWriteElementValue& dialog) {
        ShowAndActivate(dialog);
        SaveScreenshot(dialog, "visual-panel-write-value" + suffix);
        dialog.reject();
    });
    Panel().OpenElementWriteDialog(dynamic_cast<CNumeric&>(*Panel().Panel().GetObjects().at(3)));
    EXPECT_TRUE(dialogs.Finished());
}

// Each tool halfway through its gesture, with its preview on the panel.
TEST_F(PanelWindow, EveryToolShowsItsGestureWhileInUse)
{
    Open();
    Panel().Panel().SnapToGrid = false;
    DrawMachinePanel();
    CControl* lamp = Panel().Panel().GetObjects()[1].get();
    struct tagCase
    {
        const char* name;
        Command tool;
        Qt::KeyboardModifiers keys;
        std::vector<QPoint> clicks;
        QPoint press;
        QPoint pointer;
    };
    const tagCase cases[] = {
        {"move", Command::Separator, {}, {}, {80, 80}, {130, 150}},
        {"copy", Command::Separator, Qt::ControlModifier, {}, {80, 80}, {130, 150}},
        {"handle", Command::Separator, {}, {}, {103, 103}, {150, 170}},
        {"band", Command::Separator, {}, {}, {450, 250}, {700, 420}},
        {"rectangle", PanelCommand::Rectangle, {}, {}, {450, 250}, {700, 420}},
        {"ellipse", PanelCommand::Ellipse, {}, {}, {450, 250}, {700, 420}},
        {"arc", PanelCommand::Arc, {}, {}, {450, 250}, {700, 420}},
        {"line", PanelCommand::Line, {}, {}, {450, 250}, {700, 420}},
        {"freehand", PanelCommand::FreeLine, {}, {}, {450, 250}, {700, 420}},
        {"polygon", PanelCommand::Polygon, {}, {{450, 250}, {600, 260}}, {650, 300}, {720, 420}},
    };
    for (const tagCase& c : cases) {
        Panel().Editor().Select({lamp});
        if (c.tool != Command::Separator)
            Pane().ExecuteCommand(c.tool);
        for (const QPoint at : c.clicks)
            QTest::mouseClick(&Panel(), Qt::LeftButton, {}, at);
        QTest::mousePress(&Panel(), Qt::LeftButton, c.keys, c.press);
        for (const QPoint at : {(c.press + c.pointer) / 2, c.pointer}) {
            QMouseEvent move(QEvent::MouseMove, at, Panel().mapToGlobal(at), Qt::NoButton, Qt::LeftButton, c.keys);
            QApplication::sendEvent(&Panel(), &move);
        }
        Panel().repaint();
        SaveScreenshot(Pane(), QString("visual-panel-tool-") + c.name);
        QTest::keyClick(&Panel(), Qt::Key_Escape);
        QTest::mouseRelease(&Panel(), Qt::LeftButton, c.keys, c.pointer);
        ASSERT_EQ(Panel().Panel().GetObjects().size(), 5u) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PanelScreens, testing::Values(Language::English, Language::Chinese));

} // namespace
