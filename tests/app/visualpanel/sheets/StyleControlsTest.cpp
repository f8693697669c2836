/*
 * Checks the small controls that property pages are built from: alignment bar, pattern list, font
 * button and image button. They are driven directly, without a sheet, and judged by the value they
 * hold or write and by the text in a buddy widget beside them. The last test lays them out in one
 * form and saves a picture of it per language.
 */
#include "app/visualpanel/sheets/AlignmentToolBar.h"
#include "app/visualpanel/sheets/FontStyleButton.h"
#include "app/visualpanel/sheets/PatternStyleComboBox.h"
#include "app/visualpanel/sheets/ShapeButton.h"

#include "app/visualpanel/model/parts/ControlLabel.h"
#include "platform/Language.h"
#include "tests/support/Widgets.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

TEST(AlignmentBar, WritesTheLabelAndChecksItsValues)
{
    // A fresh label is centred both ways, and a button changes one direction alone: alignBottom
    // leaves Align at Center. For alignCenter and alignMiddle the values stay as they were, so the
    // check mark is what those cases test.
    const std::tuple<const char*, Alignment, Alignment> cases[] = {
        {"alignBottom", Alignment::Center, Alignment::Bottom}, {"alignCenter", Alignment::Center, Alignment::Center},
        {"alignLeft", Alignment::Left, Alignment::Center},     {"alignMiddle", Alignment::Center, Alignment::Center},
        {"alignRight", Alignment::Right, Alignment::Center},   {"alignTop", Alignment::Center, Alignment::Top},
    };
    for (const auto& [button, align, valign] : cases) {
        tagLabel label;
        CAlignmentToolBar bar;
        bar.SetLabel(&label);
        QAction& action = Child<QAction>(bar, button);
        action.trigger();
        // A second trigger would uncheck an ordinary checkable action, but an alignment cannot be
        // switched off, only replaced by another.
        action.trigger();
        EXPECT_EQ(label.Align, align) << button;
        EXPECT_EQ(label.Valign, valign) << button;
        EXPECT_TRUE(action.isChecked()) << button << " stays checked when clicked twice";
    }

    // Without a label the bar has nothing to write to, and the button must not look as if it had
    // taken effect.
    CAlignmentToolBar unbound;
    Child<QAction>(unbound, "alignRight").trigger();
    EXPECT_FALSE(Child<QAction>(unbound, "alignRight").isChecked());
}

TEST(PatternList, KeepsAKnownPatternOnly)
{
    CPatternStyleComboBox list;
    // The patterns run from 0 to 26, so 27 is one too many and must not be remembered when the
    // list is filled. A valid 26, in contrast, survives a second fill.
    list.SetPattern(27);
    list.FillPatterns();
    EXPECT_EQ(list.count(), 27);
    EXPECT_EQ(list.GetPattern(), 0);
    list.SetPattern(26);
    EXPECT_EQ(list.GetPattern(), 26);
    list.FillPatterns();
    EXPECT_EQ(list.currentIndex(), 26);
}

TEST(FontButton, DescribesTheFontInItsBuddy)
{
    QWidget page;
    auto* buddy = new QLabel(&page);
    // Declared after its parent, so it is destroyed first and leaves the parent's list of
    // children; the other way round, the page would delete a widget on the stack.
    CFontStyleButton button(buddy, &page);
    tagFont font;
    font.faceName = "Courier New";
    font.height = -16;
    button.SetFont(font);
    // The height of -16 is shown as 12, which is 16 * 72 / 96, the size in points at 96 dots per
    // inch.
    EXPECT_EQ(buddy->text(), "Courier New, 12");
    EXPECT_EQ(button.GetFont(), font);
    CFontStyleButton alone(nullptr);
    alone.SetFont(font);
    EXPECT_EQ(alone.GetFont(), font);
}

TEST(ImageButton, TakesTheChosenNameAndKeepsItOnCancel)
{
    std::optional<QString> answer = QString("User\\Mine\\2");
    QString offered;
    QLineEdit buddy;
    CShapeButton button(
        [&](const QString& current, QWidget*) {
            offered = current;
            return answer;
        },
        &buddy);
    QSignalSpy clicks(&button, &CShapeButton::ImageClicked);
    button.SetImageName("System\\Lamps\\1");
    button.click();
    EXPECT_EQ(offered, "System\\Lamps\\1");
    EXPECT_EQ(button.GetImageName(), "User\\Mine\\2");
    EXPECT_EQ(buddy.text(), "User\\Mine\\2");
    // The chooser holds answer by reference, so the next click gets an empty reply, which counts
    // as cancelling.
    answer.reset();
    button.click();
    EXPECT_EQ(button.GetImageName(), "User\\Mine\\2");
    EXPECT_EQ(clicks.count(), 2) << "the page hears every click";
}

class StyleLooks : public testing::TestWithParam<Language>
{
public:
    StyleLooks() { InstallTranslations("RERadovevuza", GetParam()); }
    ~StyleLooks() override { InstallTranslations("RERadovevuza", Language::English); }
};

TEST_P(StyleLooks, ShowsTheStyleControls)
{
    QWidget page;
    auto* form = new QFormLayout(&page);
    tagLabel label;
    label.Align = Alignment::Left;
    auto* bar = new CAlignmentToolBar;
    bar->SetLabel(&label);
    form->addRow("Alignment:", bar);
    auto* fontRow = new QHBoxLayout;
    auto* fontName = new QLabel;
    auto* font = new CFontStyleButton(fontName);
    fontRow->addWidget(fontName, 1);
    fontRow->addWidget(font);
    form->addRow("Font:", fontRow);
    tagFont courier;
    courier.faceName = "Courier New";
    courier.height = -15;
    font->SetFont(courier);
    auto* pattern = new CPatternStyleComboBox;
    pattern->FillPatterns();
    pattern->SetForeColor(tagColor::FromRgb(0, 0, 255));
    pattern->SetPattern(5);
    form->addRow("Pattern:", pattern);
    auto* imageRow = new QHBoxLayout;
    auto* imageName = new QLineEdit;
    // The chooser is left empty, as the button is not clicked here.
    auto* image = new CShapeButton({}, imageName);
    image->SetImageName("System\\Lamps\\1");
    imageRow->addWidget(imageName, 1);
    imageRow->addWidget(image);
    form->addRow("Image:", imageRow);
    // The width is fixed so that the pictures in both languages are equally wide; the height
    // follows the contents.
    page.resize(360, page.sizeHint().height());
    ShowAndActivate(page);
    SaveScreenshot(page, GetParam() == Language::Chinese ? "style_controls_zh" : "style_controls_en");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StyleLooks, testing::Values(Language::English, Language::Chinese));

} // namespace
