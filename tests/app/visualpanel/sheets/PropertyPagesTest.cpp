/*
 * Drives the pages of an object's property sheet through their widgets and checks what reaches the
 * object behind them. The fixture builds a small panel; a page is then put on a sheet over one of
 * its objects, its child widgets are found by name and typed into or clicked, and Validate is
 * called, with true to check and with false to store. Some edits, such as an alignment or a chosen
 * image, are expected in the object before any Validate(false). Messages and modal sheets are met
 * by scripted answers, which have to be queued before the call that opens the dialog. The
 * PageLooks tests at the end save pictures of whole sheets in English and Chinese.
 */
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/BoxShape.h"
#include "app/visualpanel/model/kinds/Translate.h"
#include "app/visualpanel/model/kinds/WordLamp.h"
#include "app/visualpanel/sheets/AlignmentToolBar.h"
#include "app/visualpanel/sheets/ColorButton.h"
#include "app/visualpanel/sheets/DashStyleComboBox.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/FillPage.h"
#include "app/visualpanel/sheets/ImagePage.h"
#include "app/visualpanel/sheets/LabelPage.h"
#include "app/visualpanel/sheets/OutlinePage.h"
#include "app/visualpanel/sheets/ProfilePage.h"
#include "app/visualpanel/sheets/RelevancePage.h"
#include "app/visualpanel/sheets/SecurityPage.h"
#include "platform/Language.h"
#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

/// A panel of 640 × 480 with a bit lamp (1), a rectangle (2), an ellipse (3) and a word lamp (4), in a project.
struct PropertyPages : testing::Test
{
    // The body runs after all members exist, so container and panel can be linked both ways here:
    // the panel got the container's address in its initializer, and the container gets the panel's
    // now.
    PropertyPages()
    {
        container.settings = &panel;
        container.panelSize = panel.sizeDocView = {640, 480};
        // The first element spells out std::pair so that the list's element type can be deduced;
        // the plain braces after it convert to that type.
        for (const auto& [type, id] : {std::pair{ObjectType::BitLamp, 1},
                                       {ObjectType::Rectangle, 2},
                                       {ObjectType::Ellipse, 3},
                                       {ObjectType::WordLamp, 4}}) {
            std::unique_ptr<CControl> object = panel.CreateObject(type, id);
            // All four objects share one place, 40 x 40 at (100, 50). The position and image tests
            // calculate from these numbers.
            object->SetBoundingBox({100, 50, 140, 90}, true);
            panel.AddObject(object);
        }
    }

    // Finds an object by its id. A missing id throws here and a wrong Kind throws std::bad_cast
    // from the reference cast, so a mistaken test fails at once instead of working on a null
    // pointer.
    template <typename Kind>
    Kind& Object(int id)
    {
        for (const auto& object : panel.GetObjects()) {
            if (object->GetObjectID() == id)
                return dynamic_cast<Kind&>(*object);
        }
        throw std::runtime_error("no such object");
    }

    /// A bare sheet over the object, holding one page of the test's making.
    template <typename Page, typename... Args>
    Page& Sheet(CControl& object, Args&&... args)
    {
        // The sheet comes first because the page's constructor takes a reference to it. A second
        // call in the same test replaces the sheet and destroys the page returned before.
        sheet = std::make_unique<CDlgTabSheet>(&object, tagSheetServices{&project.dataCenter, chooser});
        auto page = std::make_unique<Page>(*sheet, std::forward<Args>(args)...);
        // The reference is taken before the pointer is moved away; afterwards the sheet owns the
        // page, and the reference lives as long as the sheet does.
        Page& made = *page;
        sheet->AddPage(std::move(page));
        return made;
    }

    // Asks whether the widget would be visible if the page were. Most sheets here are never
    // opened, and plain isVisible() would be false for their fields whatever the page had hidden.
    static bool Shown(const QWidget& page, const QString& name)
    {
        return Child<QWidget>(page, name).isVisibleTo(&page);
    }

    CTestProject project;
    // Declaration order matters from here on: the panel keeps a pointer to the container and the
    // sheet one to an object of the panel, so destruction in reverse order removes the sheet first
    // and the container after both.
    CFakeContainer container;
    CVisualPanelCtx panel{&container};
    // Reads chosenImage when the button is clicked, not when the sheet is made, so a test can set
    // the answer just before the click. An empty optional stands for a chooser that was cancelled.
    CShapeButton::Chooser chooser = [this](const QString&, QWidget*) { return chosenImage; };
    std::optional<QString> chosenImage;
    std::unique_ptr<CDlgTabSheet> sheet;
    CDialogScript dialogs;
};

// Gives access to the text inside a spin box. setValue() would clamp a number to the box's range,
// whereas text set here can be out of range or empty, which is what the page's own checks have to
// meet.
QLineEdit& EditOf(const QSpinBox& box)
{
    return *box.findChild<QLineEdit*>();
}

QStringList Items(const QComboBox& list)
{
    QStringList items;
    for (int index = 0; index < list.count(); ++index)
        items << list.itemText(index);
    return items;
}

// Starts from a width of 12 and a corner of 150 that the lists do not offer. The page shows 1 and
// 0 instead, but the brush must keep its 12 until Validate(false).
TEST_F(PropertyPages, OutlineOffersDashesOnlyForThinLinesAndWritesEveryField)
{
    auto& rectangle = Object<CRectangle>(2);
    CControlBrush& brush = rectangle.GetBrush();
    brush.BorderWidth = 12;
    brush.EllipseWidth = 150;
    brush.Dash = DashStyle::Dot;
    auto& page = Sheet<CDlgControlPenNT>(rectangle, brush, ObjectType::Rectangle);
    auto& width = Child<QComboBox>(page, "borderWidth");
    auto& dash = Child<CDashStyleComboBox>(page, "dashStyle");
    EXPECT_EQ(width.currentText(), "1") << "a width out of the list shows 1";
    EXPECT_EQ(Child<QComboBox>(page, "cornerSize").currentText(), "0");
    EXPECT_EQ(dash.count(), 5);
    EXPECT_EQ(dash.GetStyle(), DashStyle::Dot);
    EXPECT_TRUE(Shown(page, "cornerSize"));
    EXPECT_FALSE(Shown(page, "pointColor")) << "no vertex marks yet";

    // Index 2 is a width of 3, which leaves a single entry in the dash list and so drops the
    // dotted style. Going back to width 1 brings the five entries back but not the dots.
    width.setCurrentIndex(2);
    EXPECT_EQ(dash.count(), 1) << "a line 3 pixels wide is solid";
    width.setCurrentIndex(0);
    EXPECT_EQ(dash.count(), 5);
    EXPECT_EQ(dash.GetStyle(), DashStyle::Solid) << "the solid line that was shown stays";

    Click(Child<QCheckBox>(page, "useVertices"));
    EXPECT_TRUE(Shown(page, "pointColor"));
    // The indexes do not all map alike: point size index 4 stores 5 and width index 1 stores 2,
    // while corner index 10 stores 10, since the corner list begins at 0.
    Child<QComboBox>(page, "pointSize").setCurrentIndex(4);
    Child<QComboBox>(page, "cornerSize").setCurrentIndex(10);
    width.setCurrentIndex(1);
    EXPECT_TRUE(page.Validate(true));
    EXPECT_EQ(brush.BorderWidth, 12) << "checking writes nothing";
    EXPECT_TRUE(page.Validate(false));
    EXPECT_EQ(brush.BorderWidth, 2);
    EXPECT_EQ(brush.Dash, DashStyle::Solid);
    EXPECT_EQ(brush.EllipseWidth, 10);
    EXPECT_TRUE(brush.UseVertices);
    EXPECT_EQ(brush.PointSize, 5);

    Click(Child<QCheckBox>(page, "noOutline"));
    for (const char* hidden : {"borderColor", "borderWidth", "dashStyle", "cornerSize", "useVertices", "preview"})
        EXPECT_FALSE(Shown(page, hidden)) << hidden;
    EXPECT_TRUE(Shown(page, "noOutlineHint"));
    // Storing while the outline is off must still write UseOutline, yet leave the point size of 5
    // that was stored before.
    page.Validate(false);
    EXPECT_FALSE(brush.UseOutline);
    EXPECT_EQ(brush.PointSize, 5) << "hidden fields keep their values";
}

// The kind is passed to the page apart from the brush, and it decides about the corner field: the
// same page shows cornerSize when it is told Rectangle.
TEST_F(PropertyPages, OutlineOfAnEllipseHasNoCorners)
{
    auto& ellipse = Object<CEllipse>(3);
    auto& page = Sheet<CDlgControlPenNT>(ellipse, ellipse.GetBrush(), ObjectType::Ellipse);
    EXPECT_TRUE(Shown(page, "borderWidth"));
    EXPECT_FALSE(Shown(page, "cornerSize"));
}

// Goes through the checks in the order in which the page makes them: first the element, then the
// range from empty to full, then the low and high limits. Each scripted message belongs to the
// Validate(true) that follows it.
TEST_F(PropertyPages, FillChecksThePartialFillOnlyWhileItIsOn)
{
    auto& rectangle = Object<CRectangle>(2);
    CControlBrush& brush = rectangle.GetBrush();
    brush.UseInterior = true;
    brush.ReadElementTag = "D0:INT";
    brush.UsePartialFilling = false;
    auto& page = Sheet<CDlgControlBrushNT>(rectangle, brush, ObjectType::Rectangle);
    EXPECT_FALSE(Shown(page, "partialGroup"));
    TypeOver(Child<QLineEdit>(page, "plcMin"), "500");
    // The lookup takes two steps because the edit named "element" sits inside an address control;
    // going through fillElement picks that control's edit.
    TypeOver(Child<QLineEdit>(Child<QWidget>(page, "fillElement"), "element"), "nonsense");
    EXPECT_TRUE(page.Validate(true)) << "without a partial fill nothing is checked";
    EXPECT_TRUE(page.Validate(false));
    EXPECT_EQ(brush.ReadElementTag, "") << "and the element is cleared";
    // The number is stored even though the partial fill is off; being off skips the checks, not
    // the writing of the fields.
    EXPECT_EQ(brush.PLCMin, 500);

    Click(Child<QCheckBox>(page, "partialFill"));
    EXPECT_TRUE(Shown(page, "partialGroup"));
    EXPECT_TRUE(Shown(page, "partialHint"));
    // The element edit still holds "nonsense" from above, so turning the partial fill on is enough
    // to make the page refuse.
    dialogs.ExpectMessage("element to read is missing");
    EXPECT_FALSE(page.Validate(true));

    TypeOver(Child<QLineEdit>(Child<QWidget>(page, "fillElement"), "element"), "D10");
    // Two mistakes at once: 100 is not less than 100, and the low limit 90 is above the high limit
    // 10. One message is queued, for the range, so the page has to stop at the first mistake it
    // finds.
    TypeOver(Child<QLineEdit>(page, "plcMin"), "100");
    TypeOver(Child<QLineEdit>(page, "plcMax"), "100");
    TypeOver(Child<QLineEdit>(page, "limitLow"), "90");
    TypeOver(Child<QLineEdit>(page, "limitHigh"), "10");
    dialogs.ExpectMessage("empty must be less than");
    EXPECT_FALSE(page.Validate(true)) << "the range is checked before the limits";
    // With 100 below 200 the range passes, and the limits 90 and 10 are the next thing refused.
    TypeOver(Child<QLineEdit>(page, "plcMax"), "200");
    dialogs.ExpectMessage("low limit must be less than the high limit");
    EXPECT_FALSE(page.Validate(true));
    // Now 90 is below 95 and everything passes. Both limits lie below the range of 100 to 200, so
    // they are compared with each other and need not fall inside it.
    TypeOver(Child<QLineEdit>(page, "limitHigh"), "95");
    EXPECT_TRUE(page.Validate(false));
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_TRUE(brush.UsePartialFilling);
    // Just D10 was typed. The brush's own tag was emptied by the earlier store, so the type can no
    // longer be read from it at this point.
    EXPECT_EQ(brush.ReadElementTag, "D10:INT") << "in the type that was stored";
    EXPECT_EQ(brush.PLCMax, 200);
    EXPECT_EQ(brush.LimitPLCLow, 90);
    EXPECT_EQ(brush.LimitPLCHigh, 95);
}

// Checks how a typed number is corrected once the field is left: it is cut to the range of the
// element's type, and text after a leading number is dropped.
TEST_F(PropertyPages, FillNumbersKeepToTheElementsType)
{
    auto& rectangle = Object<CRectangle>(2);
    CControlBrush& brush = rectangle.GetBrush();
    brush.UseInterior = true;
    brush.UsePartialFilling = true;
    auto& page = Sheet<CDlgControlBrushNT>(rectangle, brush, ObjectType::Rectangle);
    // Focus moves between widgets only in a shown and active window, and the loops below depend on
    // such moves to end an edit.
    ShowAndActivate(*sheet);
    auto& number = Child<QLineEdit>(page, "plcMax");
    // Serves just as a place for the focus to go; its own value is not looked at.
    auto& other = Child<QLineEdit>(page, "limitLow");
    struct tagCase
    {
        const char* element;
        const char* typed;
        const char* shown;
    };
    // With no element, or with M0, 1234 turns into 0. INT stops at 32767 and -32768, WORD does not
    // go below 0, and 1e39 for a REAL becomes the largest finite single-precision number, written
    // out in full.
    const tagCase cases[] = {
        {"", "1234", "0"},
        {"M0", "1234", "0"},
        {"D0:INT", "40000", "32767"},
        {"D0:INT", "-1e9", "-32768"},
        {"D0:WORD", "-5", "0"},
        {"D0:REAL", "1e39", "340282346638528859811704183484516925440"},
        {"D0:REAL", "12.5abc", "12.5"},
    };
    for (const tagCase& test : cases) {
        Child<CDlgElementAddressCtrl>(page, "fillElement").SetElementText(test.element);
        // The field must have the focus before it can lose it, and the previous round left the
        // focus in the other field.
        number.setFocus();
        number.setText(test.typed);
        other.setFocus();
        EXPECT_EQ(number.text(), test.shown) << test.element << " " << test.typed;
    }

    // While the element is being retyped, the type chosen last still holds.
    auto& element = Child<CDlgElementAddressCtrl>(page, "fillElement");
    element.SetElementText("D0:INT");
    element.GetEdit().setText("D");
    ASSERT_FALSE(element.IsValid());
    // Both values are needed. That 100 stays rules out the zero that an empty element gives, and
    // 40000 becoming 32767 shows that the INT limit is still applied.
    for (const auto& [typed, shown] : {std::pair{"100", "100"}, {"40000", "32767"}}) {
        number.setFocus();
        number.setText(typed);
        other.setFocus();
        EXPECT_EQ(number.text(), shown) << typed;
    }
}

// The number of states can change while the page is open. The state buttons and the list must
// follow, and the label being edited may lose its state.
TEST_F(PropertyPages, LabelsFollowTheNumberOfStates)
{
    auto& lamp = Object<CWordLamp>(4);
    auto& page = Sheet<CDlgControlLabel>(lamp, lamp.GetLabels(), 2);
    Click(Child<QCheckBox>(page, "useLabel"));
    auto& states = Child<QComboBox>(page, "state");
    EXPECT_EQ(Items(states), QStringList({"State 0", "State 1"}));
    EXPECT_TRUE(Shown(page, "state1"));
    EXPECT_FALSE(Shown(page, "state2"));

    sheet->NotifyPages(nullptr, PageNotification::StateCountChanged, 5);
    EXPECT_EQ(states.count(), 5);
    EXPECT_TRUE(Shown(page, "state3"));
    Click(Child<QPushButton>(page, "state3"));
    EXPECT_EQ(page.GetCurrentLabel(), 3);
    TypeOver(Child<QPlainTextEdit>(page, "content"), "three");
    // Going from five states to three removes the shown state 3, so the page falls back to index
    // 2. The text typed for state 3 has to be stored on the way, although no state uses it now.
    sheet->NotifyPages(nullptr, PageNotification::StateCountChanged, 3);
    EXPECT_EQ(page.GetCurrentLabel(), 2) << "the new last state is shown";
    EXPECT_FALSE(Shown(page, "state3"));
    EXPECT_EQ(lamp.GetLabels().GetItem(3)->Content, "three") << "the label that was shown is kept";
}

// QPlainTextEdit does not give these characters back: a no-break space returns as a space, and
// U+2028 or a lone carriage return as a line feed. Storing the editor's text unasked would
// therefore change labels that were merely looked at.
TEST_F(PropertyPages, LabelsShownAndNotEditedAreStoredAsTheyWere)
{
    auto& lamp = Object<CBitLamp>(1);
    CControlLabel& labels = lamp.GetLabels();
    labels.GetItem(0)->Content = u"Off\u00A0\u2028now"_qs;
    labels.GetItem(1)->Content = u"On\rline"_qs;
    auto& page = Sheet<CDlgControlLabel>(lamp, labels, 2);
    Click(Child<QCheckBox>(page, "useLabel"));
    // Shows the second label as well, so both have been through the editor before the page stores
    // them.
    Click(Child<QPushButton>(page, "state1"));
    EXPECT_TRUE(page.Validate(false));
    EXPECT_EQ(labels.GetItem(0)->Content, u"Off\u00A0\u2028now"_qs);
    EXPECT_EQ(labels.GetItem(1)->Content, u"On\rline"_qs);
}

TEST_F(PropertyPages, LabelsAreStoredAsEditedWithTheirAlignment)
{
    auto& lamp = Object<CBitLamp>(1);
    CControlLabel& labels = lamp.GetLabels();
    labels.GetItem(0)->Content = "Off\nline";
    labels.GetItem(1)->Content = "On";
    auto& page = Sheet<CDlgControlLabel>(lamp, labels, 2);
    EXPECT_FALSE(Shown(page, "content")) << "labels are off";
    Click(Child<QCheckBox>(page, "useLabel"));
    auto& content = Child<QPlainTextEdit>(page, "content");
    EXPECT_EQ(content.document()->blockCount(), 2) << "a bare line feed starts a line";

    // These actions change the shown label directly, with no Validate in between. Just state 0 is
    // affected, and state 1 keeps its centred alignment for the check further down.
    Child<QAction>(page, "alignRight").trigger();
    Child<QAction>(page, "alignTop").trigger();
    EXPECT_EQ(labels.GetItem(0)->Align, Alignment::Right) << "at once";
    EXPECT_EQ(labels.GetItem(0)->Valign, Alignment::Top);
    Click(Child<QPushButton>(page, "state1"));
    page.UpdateControls();
    EXPECT_TRUE(Child<QAction>(page, "alignCenter").isChecked()) << "the checks follow the label shown";
    // State 0's bare line feed is expected as a carriage return and line feed by now, although its
    // text was never typed over.
    EXPECT_EQ(labels.GetItem(0)->Content, "Off\r\nline");

    content.clear();
    // Copies the emptied text of state 1 over that of state 0. The alignment set earlier shows
    // that the rest of the label is left alone.
    Click(Child<QPushButton>(page, "copyToAll"));
    EXPECT_EQ(labels.GetItem(0)->Content, "");
    EXPECT_EQ(labels.GetItem(0)->Align, Alignment::Right) << "only the text is copied";
    TypeOver(content, "Running");
    // No Validate(false) follows, and yet the switch and the text are expected in the labels. This
    // page, unlike the outline page, does not hold them back until it is told to store.
    EXPECT_TRUE(page.Validate(true));
    EXPECT_TRUE(labels.UseLabel);
    EXPECT_EQ(labels.GetItem(1)->Content, "Running");
}

TEST_F(PropertyPages, ImageShowsEachStateAndSizesTheObjectToIt)
{
    auto& lamp = Object<CBitLamp>(1);
    // The image has pictures for states 0 and 1 and no others, which the check of a third state
    // relies on. The lamp first names a different image that the container does not have.
    container.AddSolidImage("System\\Lamps\\1", {{0, tagColor{0x0000FF}}, {1, tagColor{0x00FF00}}});
    lamp.GetImage().ImageName = "System\\Lamps\\7";
    auto& page = Sheet<CDlgControlShape>(lamp, lamp.GetImage(), lamp, 2);
    EXPECT_EQ(Child<QLineEdit>(page, "imageName").text(), "System\\Lamps\\7");
    EXPECT_EQ(Child<QLabel>(page, "imageWidth").text(), "") << "no library knows the image";
    Click(Child<QCheckBox>(page, "sizeToImage"));
    page.Validate(false);
    EXPECT_EQ(lamp.GetRect(false), (tagRect{100, 50, 140, 90})) << "an unknown image sizes nothing";

    // Must be set before the click, because the button asks the chooser during it.
    chosenImage = "System\\Lamps\\1";
    Click(Child<QPushButton>(page, "image"));
    EXPECT_EQ(lamp.GetImage().ImageName, "System\\Lamps\\1") << "written into the copy at once";
    EXPECT_EQ(Child<QLabel>(page, "imageWidth").text(), "8");
    EXPECT_EQ(Child<QLabel>(page, "imageHeight").text(), "8");
    EXPECT_FALSE(Child<QLabel>(page, "imageDataSize").text().isEmpty());
    sheet->NotifyPages(nullptr, PageNotification::StateCountChanged, 3);
    Click(Child<QPushButton>(page, "state2"));
    EXPECT_EQ(Child<QLabel>(page, "imageWidth").text(), "") << "the image has no third state";
    // The shown state has no picture, and still the object takes the image's size: 100 + 8 = 108
    // and 50 + 8 = 58. The size box was checked while the image was unknown and has stayed
    // checked.
    EXPECT_TRUE(page.Validate(false));
    EXPECT_EQ(lamp.GetRect(false), (tagRect{100, 50, 108, 58}));
    EXPECT_EQ(lamp.GetRect(true), (tagRect{100, 50, 108, 58}));
}

// From 10 to 18 is 8 pixels each way, the size of the test image. Name and box are set before the
// page is made, since the check mark is expected right from the start.
TEST_F(PropertyPages, ImageSizeBoxStartsCheckedWhenTheObjectHasTheImagesSize)
{
    auto& lamp = Object<CBitLamp>(1);
    container.AddSolidImage("System\\Lamps\\1", {{0, tagColor{0x0000FF}}});
    lamp.GetImage().ImageName = "System\\Lamps\\1";
    lamp.SetBoundingBox({10, 10, 18, 18}, true);
    auto& page = Sheet<CDlgControlShape>(lamp, lamp.GetImage(), lamp, 2);
    EXPECT_TRUE(Child<QCheckBox>(page, "sizeToImage").isChecked());
}

// On a panel of 640 x 480 an edge may lie at 0 to 639 or 0 to 479, and a size starts at 4. The
// cases step just past one of these ends, such as 640 for the left edge, and the last leaves a
// field empty.
TEST_F(PropertyPages, PositionRefusesWhatLiesOutsideThePanel)
{
    auto& rectangle = Object<CRectangle>(2);
    auto& page = Sheet<CDlgControlProfile>(rectangle, rectangle);
    EXPECT_EQ(Child<QSpinBox>(page, "left").value(), 100);
    EXPECT_EQ(Child<QSpinBox>(page, "width").value(), 40);
    struct tagCase
    {
        const char* field;
        const char* typed;
        const char* message;
    };
    const tagCase cases[] = {
        {"left", "640", "left edge must lie between 0 and 639"}, {"top", "-1", "top edge must lie between 0 and 479"},
        {"width", "3", "width must be between 4 and 640"},       {"height", "481", "height must be between 4 and 480"},
        {"width", "", "width must be between 4 and 640"},
    };
    for (const tagCase& test : cases) {
        auto& box = Child<QSpinBox>(page, test.field);
        const QString before = box.text();
        EditOf(box).setText(test.typed);
        dialogs.ExpectMessage(test.message);
        EXPECT_FALSE(page.Validate(true)) << test.field << " " << test.typed;
        // Puts the old text back so that the next case has one wrong field and gets the message
        // for that one.
        EditOf(box).setText(before);
    }
    EXPECT_TRUE(dialogs.Finished());
    // Each field is valid alone, but 639 + 4 runs past the panel. The page accepts this; the
    // object is then moved left to 635 with its width of 4 kept, ending at 639.
    EditOf(Child<QSpinBox>(page, "left")).setText("639");
    EditOf(Child<QSpinBox>(page, "width")).setText("4");
    EXPECT_TRUE(page.Validate(true));
    EXPECT_TRUE(page.Validate(false));
    EXPECT_EQ(rectangle.GetRect(true), (tagRect{635, 50, 639, 90})) << "the panel keeps it inside";
}

TEST_F(PropertyPages, PositionOfAKindOfOneSizeOffersOnlyThePlace)
{
    std::unique_ptr<CControl> move = panel.CreateObject(ObjectType::Translate, 10);
    // The reference is taken before the pointer is handed to AddObject, so later lines need not
    // care what the pointer holds after that call.
    CControl& translate = *move;
    panel.AddObject(move);
    auto& page = Sheet<CDlgControlProfile>(translate, translate);
    EXPECT_TRUE(Child<QSpinBox>(page, "left").isEnabled());
    EXPECT_FALSE(Child<QSpinBox>(page, "width").isEnabled());
    EXPECT_EQ(Child<QSpinBox>(page, "width").value(), CControl::FixedExtent);
    // This object never had SetBoundingBox called, unlike those of the fixture. The page must not
    // refuse a size that the user has no way to change.
    EXPECT_TRUE(page.Validate(true)) << "even before the object was placed";
}

// Enabling and visibility are set on the same page but apart: an ellipse can follow a bit for the
// second and not for the first. The stored elements M7 and M8 are there to show which one a store
// replaces.
TEST_F(PropertyPages, OperationStateFollowsTheKindsFlags)
{
    auto& ellipse = Object<CEllipse>(3);
    ellipse.SetEnableElementTag("M7");
    ellipse.SetVisibleElementTag("M8");
    auto& page = Sheet<CDlgControlSecurity>(ellipse, ellipse);
    EXPECT_FALSE(Child<QRadioButton>(page, "enableFixed").isEnabled()) << "an ellipse cannot be disabled";
    EXPECT_TRUE(Child<QRadioButton>(page, "visibleFixed").isEnabled());
    EXPECT_TRUE(Shown(page, "visibleValue"));
    EXPECT_FALSE(Shown(page, "visibleElement"));

    Click(Child<QRadioButton>(page, "visibleFollowsElement"));
    EXPECT_TRUE(Shown(page, "visibleElement"));
    TypeOver(Child<QLineEdit>(Child<QWidget>(page, "visibleElement"), "element"), "");
    dialogs.ExpectMessage("PLC bit that shows the object");
    EXPECT_FALSE(page.Validate(true));
    // Typed in lower case and stored as X3. Just the visibility now follows an element; enabling
    // was never touched, so its M7 has to survive the store.
    TypeOver(Child<QLineEdit>(Child<QWidget>(page, "visibleElement"), "element"), "x3");
    EXPECT_TRUE(page.Validate(false));
    EXPECT_TRUE(ellipse.GetVisibleMode());
    EXPECT_EQ(ellipse.GetVisibleElementTag(), "X3");
    EXPECT_EQ(ellipse.GetEnableElementTag(), "M7") << "a fixed value keeps the stored element";
}

TEST_F(PropertyPages, AStateThatTheKindCannotFollowNeverHoldsTheSheet)
{
    // A file may say that an ellipse's enabling follows a bit, and name none: its fields cannot be changed here.
    auto& ellipse = Object<CEllipse>(3);
    ellipse.SetEnableMode(true);
    ellipse.SetEnableElementTag("");
    auto& page = Sheet<CDlgControlSecurity>(ellipse, ellipse);
    ASSERT_FALSE(Child<QRadioButton>(page, "enableFollowsElement").isEnabled());
    // For visibility an empty element is refused, as the test above shows. Here the fields are
    // disabled, so a refusal would leave the user with a sheet that could not be accepted.
    EXPECT_TRUE(page.Validate(true));
    EXPECT_TRUE(page.Validate(false));
    EXPECT_TRUE(ellipse.GetEnableMode()) << "it keeps what its file said";
}

TEST_F(PropertyPages, RelationsNameEveryPartnerAndHowItUsesTheObject)
{
    std::unique_ptr<CControl> first = panel.CreateObject(ObjectType::Translate, 10);
    std::unique_ptr<CControl> second = panel.CreateObject(ObjectType::Translate, 11);
    // The first partner refers to the rectangle twice, as path and as target. It must appear once,
    // with both relations joined, so two partners are expected and not three.
    static_cast<CTranslate&>(*first).PathObjectID = 2;
    static_cast<CTranslate&>(*first).TargetObjectID = 2;
    static_cast<CTranslate&>(*second).TargetObjectID = 2;
    // Read while the pointer still surely holds the object, before it goes to AddObject.
    const QString firstName = first->GetDefaultName();
    panel.AddObject(first);
    panel.AddObject(second);
    auto& page = Sheet<CDlgControlRelevance>(Object<CRectangle>(2), Object<CRectangle>(2));
    ASSERT_EQ(page.GetPartners().size(), 2u);
    EXPECT_EQ(page.GetPartners()[0].name, firstName);
    EXPECT_EQ(page.GetPartners()[0].relation, "moves along it, moves it");
    EXPECT_EQ(page.GetPartners()[1].relation, "moves it");
}

TEST_F(PropertyPages, RelationsDiagramDrawsThisObjectAndAnArrowFromItsPartner)
{
    std::unique_ptr<CControl> move = panel.CreateObject(ObjectType::Translate, 10);
    static_cast<CTranslate&>(*move).TargetObjectID = 2;
    panel.AddObject(move);
    auto& page = Sheet<CDlgControlRelevance>(Object<CRectangle>(2), Object<CRectangle>(2));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    page.Paint(painter, picture.size());
    painter.end();
    // This object at (45, 124), its partner at (227, 124), both 128 x 52.
    EXPECT_EQ(picture.pixelColor(50, 130), QColor(255, 230, 232));
    EXPECT_EQ(picture.pixelColor(45, 140), QColor(128, 128, 128)) << "its frame";
    EXPECT_EQ(picture.pixelColor(247, 150), QColor(210, 250, 210)) << "inside the partner's ellipse";
    // The point lies between the boxes, which end at 45 + 128 = 173 and begin at 227. Smoothing
    // blends the arrow with the white ground, so the test asks for more blue than red and not for
    // one exact colour.
    const QColor arrow = picture.pixelColor(200, 150);
    EXPECT_GT(arrow.blue() - arrow.red(), 40) << "the smoothed blue arrow between them";
}

// Positions are top left corners of nodes of 128 x 52, with this object first. For one partner, 45
// + 64 = 109 and 227 + 64 = 291 are the centres, both 91 away from the middle at 200, and 124 + 26
// = 150 is half the height.
TEST(RelationsDiagram, PlacesTheNodesAndEndsTheArrowsAtTheBorder)
{
    const QSize client(400, 300);
    EXPECT_EQ(CDlgControlRelevance::NodePositions(client, 1), (std::vector<QPoint>{{45, 124}, {227, 124}}))
        << "side by side, this object on the left";
    EXPECT_EQ(CDlgControlRelevance::NodePositions(client, 2), (std::vector<QPoint>{{136, 66}, {45, 182}, {227, 182}}));
    const std::vector<QPoint> three = CDlgControlRelevance::NodePositions(client, 3);
    ASSERT_EQ(three.size(), 4u);
    EXPECT_EQ(three[0], QPoint(136, 124));
    EXPECT_EQ(three[1], QPoint(193, 25)) << "the first partner up to the right, at 120 degrees";

    // The centre is (164, 126), and an arrow aimed at it stops at the border. The right end is 100
    // + 128 = 228, not QRect::right(), which would be 227. A start in the centre has no direction
    // and gives no end.
    const QRect node(100, 100, 128, 52);
    EXPECT_EQ(CDlgControlRelevance::ArrowEnd({400, 126}, node), QPoint(228, 126)) << "from the right";
    EXPECT_EQ(CDlgControlRelevance::ArrowEnd({0, 126}, node), QPoint(100, 126)) << "from the left";
    EXPECT_EQ(CDlgControlRelevance::ArrowEnd({164, 400}, node), QPoint(164, 152)) << "from below";
    EXPECT_EQ(CDlgControlRelevance::ArrowEnd({164, 126}, node), std::nullopt) << "from its own centre";
}

// No page is added here, so the tabs seen are those the sheet brings itself. The lamp is the
// target of a move and has a Relations tab; the rectangle has no partner and goes without.
TEST_F(PropertyPages, EveryObjectSheetEndsWithItsCommonPages)
{
    std::unique_ptr<CControl> move = panel.CreateObject(ObjectType::Translate, 10);
    static_cast<CTranslate&>(*move).TargetObjectID = 1;
    panel.AddObject(move);
    CDlgTabSheet lampSheet(&Object<CBitLamp>(1), {&project.dataCenter, chooser});
    CDlgTabSheet rectangleSheet(&Object<CRectangle>(2), {&project.dataCenter, chooser});
    QStringList lampTabs;
    QStringList rectangleTabs;
    // Both handlers are queued before the first exec() and used in that order. They reject the
    // sheet, as exec() would not return otherwise.
    dialogs.Expect<CDlgTabSheet>([&](CDlgTabSheet& shown) {
        for (int index = 0; index < shown.GetPageCount(); ++index)
            lampTabs << shown.GetPage(index).windowTitle();
        shown.reject();
    });
    dialogs.Expect<CDlgTabSheet>([&](CDlgTabSheet& shown) {
        for (int index = 0; index < shown.GetPageCount(); ++index)
            rectangleTabs << shown.GetPage(index).windowTitle();
        shown.reject();
    });
    lampSheet.exec();
    rectangleSheet.exec();
    EXPECT_EQ(lampTabs, QStringList({"Operation", "Relations", "Position"}));
    EXPECT_EQ(rectangleTabs, QStringList({"Operation", "Position"}));
}

TEST_F(PropertyPages, SizeToImageWinsOverATypedSize)
{
    auto& lamp = Object<CBitLamp>(1);
    container.AddSolidImage("System\\Lamps\\1", {{0, tagColor{0x0000FF}}});
    lamp.GetImage().ImageName = "System\\Lamps\\1";
    CDlgTabSheet lampSheet(&lamp, {&project.dataCenter, chooser});
    lampSheet.AddPage(std::make_unique<CDlgControlShape>(lampSheet, lamp.GetImage(), lamp, 2));
    dialogs.Expect<CDlgTabSheet>([&](CDlgTabSheet& shown) {
        // The lamp is 40 x 40 and the image 8 x 8, so the box starts unchecked and this click
        // turns it on.
        Click(Child<QCheckBox>(shown, "sizeToImage"));
        // The position page comes last on a sheet, so its index is the count less one.
        shown.ShowPage(shown.GetPageCount() - 1);
        EditOf(Child<QSpinBox>(shown, "left")).setText("200");
        EditOf(Child<QSpinBox>(shown, "width")).setText("100");
        Click(Child<QWidget>(shown, "ok"));
    });
    EXPECT_EQ(lampSheet.exec(), QDialog::Accepted);
    // The typed width of 100 would put the right edge at 300; instead it is 200 + 8 = 208, while
    // the typed left edge is kept.
    EXPECT_EQ(lamp.GetRect(false), (tagRect{200, 50, 208, 58})) << "the place typed, the size of the image";
}

class PageLooks : public PropertyPages, public testing::WithParamInterface<Language>
{
public:
    PageLooks() { InstallTranslations("RERadovevuza", GetParam()); }
    // The translation outlives the test, and other tests compare English messages and tab titles,
    // so English is put back.
    ~PageLooks() override { InstallTranslations("RERadovevuza", Language::English); }

    // Queues a handler that walks through the tabs, then opens the sheet. Files are named after
    // the sheet, the tab index and the language, such as shape_pages_0_en. Capturing by reference
    // is fine because exec() returns only after the handler has closed the sheet.
    void Shoot(CDlgTabSheet& shown, const QString& name)
    {
        dialogs.Expect<CDlgTabSheet>([&](CDlgTabSheet& open) {
            auto& tabs = Child<QTabWidget>(open, "pages");
            for (int index = 0; index < tabs.count(); ++index) {
                open.ShowPage(index);
                // Lets the event loop run for a moment so that the page just chosen is laid out
                // and painted before its picture is taken.
                QTest::qWait(20);
                SaveScreenshot(
                    open, QString("%1_%2_%3").arg(name).arg(index).arg(GetParam() == Language::Chinese ? "zh" : "en"));
            }
            open.reject();
        });
        shown.exec();
    }
};

// Compares no values; the result is the saved pictures. Partial fill, vertex marks, labels and the
// visibility element are switched on first, because the pages hide the fields that belong to them
// otherwise.
TEST_P(PageLooks, ShowsEveryPage)
{
    container.AddSolidImage("System\\Lamps\\1", {{0, tagColor{0x0000FF}}, {1, tagColor{0x00FF00}}});
    std::unique_ptr<CControl> move = panel.CreateObject(ObjectType::Translate, 10);
    static_cast<CTranslate&>(*move).TargetObjectID = 2;
    panel.AddObject(move);

    auto& rectangle = Object<CRectangle>(2);
    rectangle.GetBrush().UseInterior = true;
    rectangle.GetBrush().UsePartialFilling = true;
    rectangle.GetBrush().UseVertices = true;
    CDlgTabSheet shapeSheet(&rectangle, {&project.dataCenter, chooser});
    shapeSheet.AddPage(std::make_unique<CDlgControlPenNT>(shapeSheet, rectangle.GetBrush(), ObjectType::Rectangle));
    shapeSheet.AddPage(std::make_unique<CDlgControlBrushNT>(shapeSheet, rectangle.GetBrush(), ObjectType::Rectangle));
    Shoot(shapeSheet, "shape_pages");

    auto& lamp = Object<CWordLamp>(4);
    lamp.GetImage().ImageName = "System\\Lamps\\1";
    lamp.GetLabels().UseLabel = true;
    lamp.GetLabels().GetItem(0)->Content = "Stopped";
    lamp.SetVisibleMode(true);
    CDlgTabSheet lampSheet(&lamp, {&project.dataCenter, chooser});
    lampSheet.AddPage(std::make_unique<CDlgControlShape>(lampSheet, lamp.GetImage(), lamp, lamp.StateCount));
    lampSheet.AddPage(std::make_unique<CDlgControlLabel>(lampSheet, lamp.GetLabels(), lamp.StateCount));
    Shoot(lampSheet, "state_pages");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PageLooks, testing::Values(Language::English, Language::Chinese));

} // namespace
