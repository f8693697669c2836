/*
 * Drives the property sheets of several object kinds as a user would: fill in fields, press OK or
 * Cancel, then look at the object. The fixture's Add puts objects into a panel context that the
 * container refers to, which is how a translate's sheet finds its targets and paths. The recurring
 * rule is that accept() either refuses with a message and leaves the sheet open for another try,
 * or stores the fields in the object. Messages and nested sheets are scripted in the CDialogScript
 * before the call that opens them.
 */
#include "app/visualpanel/sheets/kinds/ObjectSheets.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/Polygon.h"
#include "app/visualpanel/model/kinds/StaticImage.h"
#include "app/visualpanel/model/kinds/StaticText.h"
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/model/kinds/Translate.h"
#include "app/visualpanel/model/kinds/WordLamp.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/StateSelector.h"
#include "app/visualpanel/sheets/kinds/BitLampSheet.h"
#include "app/visualpanel/sheets/kinds/StaticSheets.h"
#include "app/visualpanel/sheets/kinds/SwitchSheets.h"
#include "app/visualpanel/sheets/kinds/TranslateSheet.h"
#include "platform/Language.h"
#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

struct ObjectSheets : testing::Test
{
    // The panel is built with a pointer to the container and the container needs one to the panel,
    // so the second link is set here, when both exist.
    ObjectSheets() { container.settings = &panel; }

    // Creates an object of the given kind, moves it into the panel and also enters its plain
    // pointer in the container, so that both find it under the same id. The reference is taken
    // before the move, which leaves the first pointer empty. AddObject gets a named unique_ptr of
    // the base type, hence the extra step through owned.
    template <typename Kind>
    Kind& Add(int objectId)
    {
        auto made = std::make_unique<Kind>(&container, objectId);
        Kind& object = *made;
        std::unique_ptr<CControl> owned = std::move(made);
        EXPECT_TRUE(panel.AddObject(owned));
        container.objects[objectId] = &object;
        return object;
    }

    tagSheetServices Services() { return {&project.dataCenter, {}}; }

    // Writes into the field's edit, not through SetElementText, so the text takes the way of a
    // typed one. Blanks and lower case are kept in it and have to be dealt with by the sheet.
    static void Enter(const QWidget& sheet, const QString& control, const QString& text)
    {
        Child<CDlgElementAddressCtrl>(sheet, control).GetEdit().setText(text);
    }

    /// As the user picks an item of a list.
    static void Choose(const QWidget& sheet, const QString& list, int data)
    {
        ChooseData(Child<QComboBox>(sheet, list), data);
    }

    // The tab texts from left to right, so a comparison covers the order of the pages too.
    static QStringList Tabs(const QWidget& sheet)
    {
        const auto& tabs = Child<QTabWidget>(sheet, "pages");
        QStringList texts;
        for (int index = 0; index < tabs.count(); ++index)
            texts << tabs.tabText(index);
        return texts;
    }

    CTestProject project;
    CFakeContainer container;
    CVisualPanelCtx panel{&container};
    CDialogScript dialogs;
};

// Covers two refusals and then a full set of fields on the same open sheet. The blinking time of
// 700 is set beforehand as a value that the list does not offer.
TEST_F(ObjectSheets, ANewLampIsRefusedUntilItHasABitThenTakesEveryField)
{
    CBitLamp& lamp = Add<CBitLamp>(7);
    lamp.BlinkingTime = 700;
    CDlgBitLamp sheet(lamp, Services());
    EXPECT_EQ(sheet.windowTitle(), "BL_7 (Bit Lamp) Properties");
    EXPECT_TRUE(Child<QComboBox>(sheet, "blinkingTime").isHidden()) << "a steady lamp has no blinking time";

    dialogs.ExpectMessage("element to read");
    sheet.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_NE(sheet.result(), QDialog::Accepted);

    dialogs.ExpectMessage("element to read");
    // D0 is a word, not a bit, so the message is the same as for an empty field.
    Enter(sheet, "readElement", "D0");
    sheet.accept();

    Enter(sheet, "readElement", " m0 ");
    // A mode that blinks brings the blinking time into view; it was hidden while the lamp was
    // steady.
    Choose(sheet, "blinkingMode", static_cast<int>(BlinkingMode::Blink0));
    EXPECT_FALSE(Child<QComboBox>(sheet, "blinkingTime").isHidden());
    Child<QCheckBox>(sheet, "invertSignal").setChecked(true);
    Child<QLineEdit>(sheet, "description").setText("Pump running");
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(lamp.ReadElementTag, "M0");
    EXPECT_EQ(lamp.Blinking, BlinkingMode::Blink0);
    EXPECT_EQ(lamp.BlinkingTime, 500u) << "a time that the list lacks becomes its first";
    EXPECT_TRUE(lamp.InvertSignal);
    EXPECT_EQ(lamp.GetDescription(), "Pump running");
}

// The element to read is set beforehand, so the one to write is the sole gap. After the refusal
// the same sheet accepts y1 and stores it as Y1.
TEST_F(ObjectSheets, ASwitchNeedsABitToWriteAsWellAsOneToRead)
{
    CToggleSwitch& toggle = Add<CToggleSwitch>(1);
    toggle.ReadElementTag = "M0";
    CDlgToggleSwitch sheet(toggle, Services());
    dialogs.ExpectMessage("element to write");
    sheet.accept();
    EXPECT_TRUE(dialogs.Finished());

    Enter(sheet, "writeElement", "y1");
    Choose(sheet, "switchStyle", static_cast<int>(SwitchStyle::Momentary));
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(toggle.WriteElementTag, "Y1");
    EXPECT_EQ(toggle.Style, SwitchStyle::Momentary);
}

// Line breaks are stored as CR LF, while the editor works with a plain LF. Loading turns one into
// the other and accept() has to leave the stored form as it was, even when another field, here the
// blinking time, has changed.
TEST_F(ObjectSheets, StaticTextRefusesAnEmptyTextAndKeepsItsLineBreaks)
{
    CStaticText& text = Add<CStaticText>(1);
    text.GetLabel().GetItem(0)->Content = "Tank\r\nlevel";
    {
        CDlgStaticText sheet(text, Services());
        EXPECT_EQ(Child<QPlainTextEdit>(sheet, "content").toPlainText(), "Tank\nlevel");
        Choose(sheet, "blinkingTime", 1500);
        sheet.accept();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_EQ(text.GetLabel().GetItem(0)->Content, "Tank\r\nlevel");
    EXPECT_EQ(text.BlinkingTime, 1500u);

    // A second sheet, opened on the stored text, to show that a refused accept() leaves the
    // content alone.
    CDlgStaticText sheet(text, Services());
    Child<QPlainTextEdit>(sheet, "content").clear();
    dialogs.ExpectMessage("text to show");
    sheet.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(text.GetLabel().GetItem(0)->Content, "Tank\r\nlevel");
}

// QPlainTextEdit does not give back what it was given: its plain text has spaces for no-break
// spaces and LF for CR and U+2028. An untouched text therefore must not be written back from the
// editor. An edited one is stored with CR LF and has to keep U+00A0.
TEST_F(ObjectSheets, OkWithoutAnEditKeepsAStaticTextAsStoredAndAnEditKeepsItsNoBreakSpaces)
{
    CStaticText& text = Add<CStaticText>(1);
    for (const QString& stored :
         {u"Tank\u00A0level"_qs, u"Tank\rlevel"_qs, u"Tank\u2028level"_qs, u"Tank\r\n\r\n"_qs}) {
        text.GetLabel().GetItem(0)->Content = stored;
        CDlgStaticText sheet(text, Services());
        sheet.accept();
        EXPECT_EQ(text.GetLabel().GetItem(0)->Content, stored);
    }
    CDlgStaticText sheet(text, Services());
    // A real edit, which differs from the stored text, so this time the editor's content is
    // stored; its single LF becomes CR LF.
    Child<QPlainTextEdit>(sheet, "content").setPlainText(u"Tank\u00A0A\nlevel"_qs);
    sheet.accept();
    EXPECT_EQ(text.GetLabel().GetItem(0)->Content, u"Tank\u00A0A\r\nlevel"_qs);
}

// The states of an image are numbered with gaps here, 0 and 3, so the second list item has to
// stand for state 3 and not for state 1. Sizing to the image keeps the top left corner and moves
// the other: 100 + 8 = 108 and 50 + 8 = 58.
TEST_F(ObjectSheets, StaticImageListsTheStatesOfItsImageAndMaySizeItselfToOne)
{
    container.AddSolidImage("System\\Lamps\\1", {{0, tagColor(0x0000FF)}, {3, tagColor(0x00FF00)}});
    CStaticImage& missing = Add<CStaticImage>(1);
    // No image of this name was added to the container, so the list of states is empty and
    // accept() stores -1 for no state.
    missing.GetImage().ImageName = "User\\Gone\\4";
    {
        CDlgStaticImage sheet(missing, Services());
        EXPECT_EQ(Child<QComboBox>(sheet, "imageState").count(), 0);
        sheet.accept();
    }
    EXPECT_EQ(missing.StateIndex, -1);

    CStaticImage& image = Add<CStaticImage>(2);
    image.GetImage().ImageName = "System\\Lamps\\1";
    image.StateIndex = 3;
    image.SetBoundingBox({100, 50, 300, 250}, true);
    CDlgStaticImage sheet(image, Services());
    const auto& states = Child<QComboBox>(sheet, "imageState");
    ASSERT_EQ(states.count(), 2);
    EXPECT_EQ(states.currentText(), "State 3");
    EXPECT_EQ(Child<QLineEdit>(sheet, "stateWidth").text(), "8");
    EXPECT_FALSE(Child<QCheckBox>(sheet, "sizeToImage").isChecked());
    Child<QCheckBox>(sheet, "sizeToImage").setChecked(true);
    sheet.accept();
    EXPECT_EQ(image.StateIndex, 3);
    EXPECT_EQ(image.GetRect(false), (tagRect{100, 50, 108, 58}));
    // The stored box has to follow as well, not just the rectangle that the first call returns.
    EXPECT_EQ(image.GetRect(true), (tagRect{100, 50, 108, 58}));
}

// The mode decides which fields show and what is required: LSB needs a word to read, and Animation
// reads nothing and asks for a frame interval instead. The second half shows why a sheet is run on
// a copy: the state count reaches the object as soon as page 0 is checked, before OK.
TEST_F(ObjectSheets, WordLampModesShowTheirFieldsAndItsStateCountStaysOnCancel)
{
    CWordLamp& lamp = Add<CWordLamp>(1);
    lamp.StateCount = 4;
    CDlgWordLamp sheet(lamp, Services());
    EXPECT_TRUE(Child<QComboBox>(sheet, "frameInterval").isHidden());
    EXPECT_FALSE(Child<QLineEdit>(sheet, "valueOffset").isHidden());

    Choose(sheet, "controlMode", static_cast<int>(WordLampMode::LSB));
    EXPECT_TRUE(Child<QLineEdit>(sheet, "valueOffset").isHidden());
    Enter(sheet, "readElement", "D0");
    EXPECT_TRUE(Child<CDlgElementAddressCtrl>(sheet, "readElement").IsValid());
    Enter(sheet, "readElement", "M0");
    dialogs.ExpectMessage("element to read");
    sheet.accept();

    Choose(sheet, "controlMode", static_cast<int>(WordLampMode::Animation));
    EXPECT_FALSE(Child<QComboBox>(sheet, "frameInterval").isHidden());
    EXPECT_TRUE(Child<CDlgElementAddressCtrl>(sheet, "readElement").isHidden());
    Choose(sheet, "stateCount", 8);
    ASSERT_TRUE(sheet.GetPage(0).Validate(true)) << "an animation reads nothing";
    EXPECT_EQ(lamp.StateCount, 8) << "the check pass tells the other pages";
    // reject() closes the sheet; the count of 8 written by the check is already in this lamp.
    sheet.reject();

    CWordLamp& kept = Add<CWordLamp>(2);
    kept.StateCount = 4;
    kept.ReadElementTag = "D0";
    // The clone has the same id but its own fields, so the count that page 0 writes ends up in the
    // clone and kept stays at 4.
    std::unique_ptr<CControl> copy = kept.Clone(&container, kept.GetObjectID());
    // The handler runs while the sheet is open inside g_fRunObjectSheet, and its reject() is what
    // lets that call return, with false. Changing to page 1 first has page 0 checked with the new
    // count.
    dialogs.Expect<CDlgWordLamp>([](CDlgWordLamp& dialog) {
        Choose(dialog, "stateCount", 8);
        dialog.SwitchToPage(1);
        dialog.reject();
    });
    EXPECT_FALSE(g_fRunObjectSheet(*copy, Services(), nullptr));
    EXPECT_EQ(kept.StateCount, 4);
}

// Three states show the buttons state0 to state2. The button for a fourth exists but has to be
// hidden, so the test looks at visibility and not at the number of buttons.
TEST_F(ObjectSheets, TheImageAndLabelPagesFollowAWordLampsNewStateCount)
{
    CWordLamp& lamp = Add<CWordLamp>(1);
    lamp.ReadElementTag = "D0";
    CDlgWordLamp sheet(lamp, Services());
    EXPECT_EQ(Tabs(sheet).mid(0, 3), (QStringList{"General", "Image", "Labels"}));
    Choose(sheet, "stateCount", 3);
    ASSERT_TRUE(sheet.SwitchToPage(1));
    for (const int page : {1, 2}) {
        const auto* states = sheet.GetPage(page).findChild<CStateSelector*>();
        ASSERT_NE(states, nullptr);
        EXPECT_EQ(states->GetStateCount(), 3) << sheet.GetPage(page).windowTitle().toStdString();
        EXPECT_FALSE(Child<QPushButton>(*states, "state2").isHidden());
        EXPECT_TRUE(Child<QPushButton>(*states, "state3").isHidden()) << "no fourth state";
    }
}

// Goes through the gaps one at a time: first no target, then a target but no path, since the panel
// has no line or polygon yet. With a polygon added, a new sheet lists it, and the translate itself
// is not among the targets.
TEST_F(ObjectSheets, ATranslateNeedsATargetAndAPathAndItsTargetThenShowsTheRelation)
{
    CBitLamp& lamp = Add<CBitLamp>(1);
    CTranslate& translate = Add<CTranslate>(3);
    {
        CDlgTranslate sheet(translate, Services());
        dialogs.ExpectMessage("object that the translate moves");
        sheet.accept();
        Choose(sheet, "targetObject", 1);
        dialogs.ExpectMessage("line or polygon");
        sheet.accept();
        EXPECT_TRUE(dialogs.Finished());
    }

    Add<CPolygon>(2);
    {
        CDlgTranslate sheet(translate, Services());
        EXPECT_EQ(Child<QComboBox>(sheet, "targetObject").count(), 2) << "the lamp and the polygon";
        EXPECT_EQ(Child<QComboBox>(sheet, "pathObject").count(), 1);
        Choose(sheet, "targetObject", 1);
        Choose(sheet, "pathObject", 2);
        Choose(sheet, "positionMode", static_cast<int>(PositionMode::Proportion));
        // Zero is refused as the maximum of a proportion, and the same sheet accepts 250
        // afterwards.
        Child<QLineEdit>(sheet, "proportionMax").setText("0");
        Enter(sheet, "readElement", "D10");
        dialogs.ExpectMessage("above 0");
        sheet.accept();
        Child<QLineEdit>(sheet, "proportionMax").setText("250");
        sheet.accept();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_EQ(translate.TargetObjectID, 1);
    EXPECT_EQ(translate.PathObjectID, 2);
    EXPECT_EQ(translate.Mode, PositionMode::Proportion);
    // D10 was typed without a type, and is stored with WORD.
    EXPECT_EQ(translate.ReadElementTag, "D10:WORD");
    EXPECT_EQ(translate.ProportionMax, 250.0);

    // The list is filled through a reference from inside the handler, because the sheet no longer
    // exists when the call returns. The lamp's own sheet is opened after the translate has stored
    // the lamp as its target.
    QStringList tabs;
    dialogs.Expect<CDlgBitLamp>([&tabs](CDlgBitLamp& sheet) {
        tabs = Tabs(sheet);
        sheet.reject();
    });
    EXPECT_FALSE(g_fRunObjectSheet(lamp, Services(), nullptr));
    EXPECT_EQ(tabs, (QStringList{"General", "Image", "Labels", "Operation", "Relations", "Position"}));
}

} // namespace
