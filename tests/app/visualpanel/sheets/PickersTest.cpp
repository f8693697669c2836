/*
 * Checks the colour button, the dash style list and the outline preview, one widget at a time
 * without a surrounding sheet. State is set through the widgets' own setters and read back from
 * getters, signals or painted pixels. A parameterised suite then shows them together and saves
 * pictures in both languages.
 */
#include "app/visualpanel/sheets/BrushPreviewCtrl.h"
#include "app/visualpanel/sheets/ColorButton.h"
#include "app/visualpanel/sheets/DashStyleComboBox.h"

#include "platform/Language.h"
#include "tests/support/Widgets.h"

#include <QFormLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// A colour set by code must not be reported as a pick, so the spy stays at 0 after SetColor and
// goes to 1 with the click. Red is the lowest byte of a value: 165, 42, 0 is A5, 2A, 00 and reads
// 0x00002AA5.
TEST(ColorButton, OffersTheFortyColoursAndReportsOnlyAPick)
{
    const auto palette = CXColorButton::Palette();
    ASSERT_EQ(palette.size(), 40u);
    EXPECT_EQ(palette[1].value, 0x00002AA5u) << "165, 42, 0 as 0x00BBGGRR";
    EXPECT_EQ(palette[39].value, 0x00FFFFFFu);

    CXColorButton button;
    QSignalSpy picked(&button, &CXColorButton::ColorPicked);
    button.SetColor(tagColor{0x123456});
    EXPECT_EQ(picked.count(), 0);
    // The palette is a menu of tool buttons; clicking one needs no open menu.
    Child<QToolButton>(*button.menu(), "color16").click();
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(button.GetColor(), tagColor::FromRgb(255, 0, 0));
    EXPECT_EQ(Child<QPushButton>(*button.menu(), "otherColor").text(), "Other");
}

// With a single style offered, GetStyle gives Solid even when no item is selected, so a caller
// gets a usable style at index -1.
TEST(DashStyleList, RemembersTheStyleUnlessOnlySolidIsOffered)
{
    CDashStyleComboBox list;
    list.FillStyles(false);
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.itemText(3), "_._._._");
    list.setCurrentIndex(2);
    EXPECT_EQ(list.GetStyle(), DashStyle::Dot);
    list.FillStyles(true);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.GetStyle(), DashStyle::Solid);
    list.setCurrentIndex(-1);
    EXPECT_EQ(list.GetStyle(), DashStyle::Solid);
}

/// Whether any pixel of the picture has that colour.
bool Shows(const QImage& image, QColor color)
{
    // The match is exact, so smoothed edge pixels do not count; one pixel of the full colour is
    // enough.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

// Outline and vertices get different colours, red and blue, so that each can be looked for by
// itself. At 18 by 18 pixels both are switched on and neither may appear.
TEST(OutlinePreview, DrawsTheOutlineAndTheVertices)
{
    struct tagCase
    {
        QSize size;
        bool outline;
        bool vertices;
        bool red;
        bool blue;
    };
    const tagCase cases[] = {
        {{120, 80}, true, false, true, false},
        {{120, 80}, false, true, false, true},
        {{18, 18}, true, true, false, false}, // nothing fits inside the margins
    };
    for (const tagCase& test : cases) {
        CControlBrush brush(nullptr, true);
        brush.UseOutline = test.outline;
        brush.BorderColor = tagColor::FromRgb(255, 0, 0);
        brush.BorderWidth = 3;
        brush.UseVertices = test.vertices;
        brush.PointColor = tagColor::FromRgb(0, 0, 255);
        brush.PointSize = 2;
        CBrushPreviewCtrl preview;
        preview.SetBrush(brush);
        QImage image(test.size, QImage::Format_RGB32);
        QPainter painter(&image);
        preview.Paint(painter, test.size);
        // Ends the painting before the image is read.
        painter.end();
        EXPECT_EQ(Shows(image, Qt::red), test.red) << test.size.width();
        EXPECT_EQ(Shows(image, Qt::blue), test.blue) << test.size.width();
    }
}

// English is installed again at the end, since other tests compare English texts such as Other.
class PickerLooks : public testing::TestWithParam<Language>
{
public:
    PickerLooks() { InstallTranslations("RERadovevuza", GetParam()); }
    ~PickerLooks() override { InstallTranslations("RERadovevuza", Language::English); }
};

TEST_P(PickerLooks, ShowsTheColourButtonItsPaletteTheDashesAndThePreview)
{
    QWidget page;
    auto* form = new QFormLayout(&page);
    auto* color = new CXColorButton;
    color->SetColor(tagColor::FromRgb(0, 147, 0));
    auto* dashes = new CDashStyleComboBox;
    dashes->FillStyles(false);
    dashes->SetStyle(DashStyle::DashDot);
    dashes->SetLineColor(tagColor::FromRgb(0, 0, 255));
    auto* preview = new CBrushPreviewCtrl;
    CControlBrush brush(nullptr, true);
    brush.BorderWidth = 2;
    brush.EllipseWidth = 16;
    brush.Dash = DashStyle::Dash;
    brush.UseVertices = true;
    brush.PointSize = 3;
    preview->SetBrush(brush);
    form->addRow("Colour:", color);
    form->addRow("Dash:", dashes);
    form->addRow("Preview:", preview);
    ShowAndActivate(page);
    const QString language = GetParam() == Language::Chinese ? "zh" : "en";
    SaveScreenshot(page, "pickers_" + language);
    // popup() returns at once, unlike exec(), so the test waits until the menu is visible before
    // it takes the picture. The point is the button's lower left corner in screen coordinates.
    color->menu()->popup(color->mapToGlobal(QPoint(0, color->height())));
    ASSERT_TRUE(WaitUntil([&] { return color->menu()->isVisible(); }));
    SaveScreenshot(*color->menu(), "color_palette_" + language);
    color->menu()->close();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PickerLooks, testing::Values(Language::English, Language::Chinese));

} // namespace
