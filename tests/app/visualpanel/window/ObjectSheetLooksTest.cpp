/*
 * Draws ten kinds of object on one panel, opens the property sheet of each with a double click and
 * takes a screenshot of every tab, once per language. All objects are drawn and set up before the
 * first sheet opens, because some refer to others. For each sheet the steps are queued with the
 * dialog script first, and the double click then runs them.
 */
#include "app/framework/pictures/PictureCtrl.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/model/kinds/StaticImage.h"
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/model/kinds/Translate.h"
#include "app/visualpanel/model/kinds/WordLamp.h"
#include "platform/Language.h"
#include "tests/app/visualpanel/window/PaneFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

/// A panel with an object of every kind, each opened with a double click as the user does, in both languages.
class ObjectSheetLooks : public testing::TestWithParam<Language>, public CPanelPaneFixture
{
protected:
    // The language comes first, since tr() looks a text up at the moment it is called. The image
    // libraries have to be in place before the pane opens.
    ObjectSheetLooks()
    {
        InstallTranslations("RERadovevuza", GetParam());
        UseImages();
        Open();
    }
    ~ObjectSheetLooks() override { InstallTranslations("RERadovevuza", Language::English); }

    /// Draws an object of the tool's kind.
    template <typename Kind = CControl>
    Kind& DrawObject(Command tool, QPoint from, QPoint to)
    {
        // Last returns the newest object on the panel. If the tool drew nothing, that is the
        // object before, and the cast throws std::bad_cast unless its kind fits.
        Draw(tool, from, to);
        return Last<Kind>();
    }

    CControl& DrawPolygon()
    {
        // Each left click sets one corner; the tool does not work by dragging as the others do.
        Pane().ExecuteCommand(PanelCommand::Polygon);
        for (const QPoint point : {QPoint(260, 180), QPoint(380, 180), QPoint(320, 260)})
            QTest::mouseClick(&Panel(), Qt::LeftButton, {}, point);
        // The right button ends the path.
        QTest::mouseClick(&Panel(), Qt::RightButton, {}, {320, 260});
        QCoreApplication::processEvents();
        return Last();
    }

    /// Every page of the object's sheet, as a screenshot named after the kind and the tab.
    void ShootSheet(const CControl& object, const QString& kind)
    {
        const QString language = GetParam() == Language::Chinese ? "zh" : "en";
        // Capturing by reference is enough here, as the sheet opens and closes within the double
        // click below.
        m_dialogs.Expect<CDlgTabSheet>([&](CDlgTabSheet& sheet) {
            ShowAndActivate(sheet);
            QTabBar& bar = *Child<QTabWidget>(sheet, "pages").tabBar();
            for (int index = 0; index < bar.count(); ++index) {
                QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(index).center());
                // A page that refuses to be left would keep the bar on the tab before, and the
                // screenshot would show the wrong page.
                EXPECT_EQ(bar.currentIndex(), index) << kind.toStdString() << " refused to leave a page";
                const QList<CPictureCtrl*> pictures = sheet.findChildren<CPictureCtrl*>();
                // Pictures are drawn in their own time, so the screenshot waits until none in the
                // sheet is still at work.
                EXPECT_TRUE(WaitUntil([&] { return std::ranges::none_of(pictures, &CPictureCtrl::IsDrawing); }));
                // The first tab of the lamp's sheet in English becomes
                // "object_sheet_bit_lamp_0_en".
                SaveScreenshot(sheet, QString("object_sheet_%1_%2_%3").arg(kind).arg(index).arg(language));
            }
            sheet.reject();
        });
        const tagRect& rect = object.GetRect(false);
        // Aims at the middle of the object: a rectangle from 20, 20 to 140, 60 is hit at 80, 40.
        QTest::mouseDClick(&Panel(), Qt::LeftButton, {}, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        // Fails when the double click opened no sheet, and names the kind.
        EXPECT_TRUE(m_dialogs.Finished()) << kind.toStdString();
    }

    CDialogScript m_dialogs;
};

TEST_P(ObjectSheetLooks, EverySheetOpensWholeFromThePanel)
{
    // The objects are laid out without overlap, so a double click in the middle of one cannot
    // reach another.
    CControl& text = DrawObject(PanelCommand::StaticText, {20, 20}, {140, 60});
    auto& image = DrawObject<CStaticImage>(PanelCommand::StaticImage, {160, 20}, {240, 100});
    image.GetImage().ImageName = "System\\Lamps\\0";
    auto& lamp = DrawObject<CBitLamp>(PanelCommand::BitLamp, {260, 20}, {300, 60});
    lamp.ReadElementTag = "M0";
    auto& wordLamp = DrawObject<CWordLamp>(PanelCommand::WordLamp, {320, 20}, {360, 60});
    wordLamp.ReadElementTag = "D10";
    auto& toggle = DrawObject<CToggleSwitch>(PanelCommand::ToggleSwitch, {380, 20}, {420, 60});
    toggle.ReadElementTag = toggle.WriteElementTag = "M0";
    auto& numeric = DrawObject<CNumeric>(PanelCommand::Numeric, {440, 20}, {580, 60});
    numeric.ReadElementTag = numeric.WriteElementTag = "D0";
    // The longest limits: 32-bit floats with ten digits on either side of the point.
    numeric.AcceptDataTypes = DataType::Real;
    numeric.Format = DataFormat::FLOAT32;
    numeric.BeforeDecimalPoint = numeric.AfterDecimalPoint = 10;
    numeric.LimitPLCLow = -1e10;
    numeric.LimitPLCHigh = 1e10;
    CControl& rectangle = DrawObject(PanelCommand::Rectangle, {20, 180}, {120, 260});
    CControl& ellipse = DrawObject(PanelCommand::Ellipse, {140, 180}, {240, 260});
    CControl& polygon = DrawPolygon();
    auto& translate = DrawObject<CTranslate>(PanelCommand::Translate, {440, 180}, {480, 220});
    // Both IDs exist only once the lamp and the polygon are drawn. Being a target also gives the
    // lamp's sheet its Relevance page, so this has to be set before the sheets open.
    translate.TargetObjectID = lamp.GetObjectID();
    translate.PathObjectID = polygon.GetObjectID();

    const std::pair<const CControl*, QString> sheets[] = {
        {&text, "static_text"},     {&image, "static_image"},  {&lamp, "bit_lamp"},       {&wordLamp, "word_lamp"},
        {&toggle, "toggle_switch"}, {&numeric, "numeric"},     {&rectangle, "rectangle"}, {&ellipse, "ellipse"},
        {&polygon, "polygon"},      {&translate, "translate"},
    };
    // A failed expectation does not end the loop, so the remaining kinds are still opened.
    for (const auto& [object, kind] : sheets)
        ShootSheet(*object, kind);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ObjectSheetLooks, testing::Values(Language::English, Language::Chinese));

} // namespace
