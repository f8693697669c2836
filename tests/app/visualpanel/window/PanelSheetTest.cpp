/*
 * Opens the panel's property sheet from the pane's command, works it as a user would and then
 * reads the panel's settings to see what was written. EditProperties queues the steps, runs the
 * command and checks that the script is used up. The settings belong to the live panel, so a test
 * can prepare them before the sheet opens and compare them after it has closed. The image manager
 * is opened by its own command in the same way.
 */
#include "app/visualpanel/sheets/PanelSheet.h"
#include "app/visualpanel/images/ImageManagerDialog.h"
#include "app/visualpanel/sheets/ColorButton.h"
#include "platform/Language.h"
#include "tests/app/visualpanel/window/PaneFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

/// A panel in its pane, whose properties the user opens.
class PanelSheet : public testing::Test, public CPanelPaneFixture
{
protected:
    PanelSheet()
    {
        UseImages();
        Open();
    }

    CVisualPanelCtx& Settings() { return Pane().Panel().Panel(); }

    /// Opens the sheet from the pane's command; `drive` works it and closes it.
    void EditProperties(std::function<void(CDlgVisualPanel&)> drive)
    {
        // Has to be queued before the command runs, because the sheet is worked while the command
        // is still under way.
        m_dialogs.Expect<CDlgVisualPanel>([drive](CDlgVisualPanel& sheet) {
            ShowAndActivate(sheet);
            drive(sheet);
            // Steps that end without OK, or stop early, are closed here as a cancel.
            if (sheet.isVisible())
                sheet.reject();
        });
        Pane().ExecuteCommand(PanelCommand::PanelProperties);
        // Catches a sheet that never opened as well as an expected message that never came.
        EXPECT_TRUE(m_dialogs.Finished());
    }

    // Static, so that steps that capture nothing can call it.
    static void ClickTab(CDlgVisualPanel& sheet, int index)
    {
        QTabBar& bar = *Child<QTabWidget>(sheet, "pages").tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(index).center());
    }

    CDialogScript m_dialogs;
};

TEST_F(PanelSheet, ASizeOutOfRangeKeepsTheUserOnTheGeneralPage)
{
    EditProperties([this](CDlgVisualPanel& sheet) {
        // Both sizes miss the range of 256 to 4096 by one, the width below it and the height
        // above.
        TypeOver(Child<QLineEdit>(sheet, "panelWidth"), "255");
        TypeOver(Child<QLineEdit>(sheet, "panelHeight"), "4097");
        // With both wrong, only the width is reported. The height gets its turn once the width is
        // 256, the smallest allowed.
        m_dialogs.ExpectMessage("width must be 256 to 4096");
        ClickTab(sheet, 2);
        EXPECT_EQ(sheet.GetCurrentPage(), 0);
        TypeOver(Child<QLineEdit>(sheet, "panelWidth"), "256");
        m_dialogs.ExpectMessage("height must be 256 to 4096");
        // OK meets the same check as a change of tab, and the sheet stays open.
        Click(Child<QWidget>(sheet, "ok"));
        EXPECT_TRUE(sheet.isVisible());
    });
    // The width of 256 was valid, yet it is dropped with the rest when the sheet is cancelled.
    EXPECT_EQ(Settings().sizeDocView, QSize(800, 600)) << "nothing is written";
}

TEST_F(PanelSheet, ANewSizePullsTheObjectsInside)
{
    Pane().ExecuteCommand(PanelCommand::Rectangle);
    QWidget& panel = Pane().Panel();
    // Drags out a rectangle of 100 × 60 that lies wholly outside the later size of 400 × 300.
    QTest::mousePress(&panel, Qt::LeftButton, {}, {500, 300});
    QTest::mouseMove(&panel, {560, 340});
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, {600, 360});
    ASSERT_EQ(Settings().GetObjects().size(), 1u);
    EditProperties([](CDlgVisualPanel& sheet) {
        TypeOver(Child<QLineEdit>(sheet, "panelWidth"), "400");
        TypeOver(Child<QLineEdit>(sheet, "panelHeight"), "300");
        Click(Child<QWidget>(sheet, "ok"));
    });
    EXPECT_EQ(Settings().sizeDocView, QSize(400, 300));
    const tagRect rect = Settings().GetObjects().front()->GetRect(false);
    EXPECT_LE(rect.right, 400);
    EXPECT_LE(rect.bottom, 300);
    // 100 fits into 400, so the object is moved and not shrunk.
    EXPECT_EQ(rect.Width(), 100) << "it keeps its size where it fits";
}

TEST_F(PanelSheet, GridLinesTakeTheirOwnColourAndKeepThePointsOne)
{
    // Starts with points, so that the click on "gridLines" below is a real change.
    Settings().GridVisualMode = 0;
    const tagColor points = Settings().GridPointColor;
    // Set to a known value that the sheet must show as "inclusionInside" and write back unchanged.
    Settings().InclusionMode = 1;
    EditProperties([](CDlgVisualPanel& sheet) {
        EXPECT_TRUE(Child<QRadioButton>(sheet, "inclusionInside").isChecked());
        ClickTab(sheet, 2);
        for (const auto& [field, label] : {std::pair{"snapStep", "Snaps to multiples of (pixels):"},
                                           std::pair{"gridPointSize", "Grid point size (pixels):"}}) {
            auto& shown = Child<QLineEdit>(sheet, field);
            // The labels are reached through the form layout, by the field that each belongs to.
            const auto* form = qobject_cast<QFormLayout*>(shown.parentWidget()->layout());
            // A failure here leaves only these steps: EditProperties then cancels the sheet and
            // the test goes on to its last checks.
            ASSERT_TRUE(form);
            EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(&shown))->text(), label);
        }
        EXPECT_EQ(Child<QLineEdit>(sheet, "snapStep").text(), QString::number(CVisualPanel::SnapStep));
        Click(Child<QRadioButton>(sheet, "gridLines"));
        // Set after lines are chosen, so the colour has to land in GridColor while the colour of
        // the points stays as it was.
        Child<CXColorButton>(sheet, "gridColor").SetColor(tagColor{0x123456});
        // A click toggles the box, so the false expected below also means that snapping was on
        // before.
        Click(Child<QCheckBox>(sheet, "snapToGrid"));
        Click(Child<QWidget>(sheet, "ok"));
    });
    EXPECT_EQ(Settings().GridVisualMode, 1u);
    EXPECT_EQ(Settings().GridColor, tagColor{0x123456});
    EXPECT_EQ(Settings().GridPointColor, points);
    EXPECT_FALSE(Settings().SnapToGrid);
    EXPECT_EQ(Settings().InclusionMode, 1u);
}

TEST_F(PanelSheet, ObjectFramesHideTheirColourWhenSwitchedOff)
{
    EditProperties([](CDlgVisualPanel& sheet) {
        // isVisible is true only for a widget whose page is showing, so the tab has to be opened
        // before the colour is looked at.
        ClickTab(sheet, 1);
        auto& frames = Child<QCheckBox>(sheet, "showVirtualBorder");
        ASSERT_TRUE(frames.isChecked());
        EXPECT_TRUE(Child<QWidget>(sheet, "virtualBorderColor").isVisible());
        Click(frames);
        EXPECT_FALSE(Child<QWidget>(sheet, "virtualBorderColor").isVisible());
        Click(Child<QWidget>(sheet, "ok"));
    });
    EXPECT_FALSE(Settings().ShowVirtualBorder);
}

TEST_F(PanelSheet, LibrariesMadeInTheImageManagerMarkTheProjectEvenAfterCancel)
{
    // Cleared after the pane has opened, so that only the image manager can set it again.
    m_shell.projectModified = false;
    m_dialogs.Expect<CDlgImageManagerNT>([](CDlgImageManagerNT& manager) {
        ShowAndActivate(manager);
        manager.ShowLibraries(false);
        manager.NewLibrary();
        manager.reject();
    });
    Pane().ExecuteCommand(PanelCommand::ImageLibraries);
    EXPECT_TRUE(m_dialogs.Finished());
    EXPECT_TRUE(m_shell.projectModified);
}

// The base class opens the pane before the language is set here. The sheet and the image manager
// are made later, on command, and so take the language under test.
class PanelSheetLooks : public PanelSheet, public testing::WithParamInterface<Language>
{
public:
    PanelSheetLooks() { InstallTranslations("RERadovevuza", GetParam()); }
    ~PanelSheetLooks() override { InstallTranslations("RERadovevuza", Language::English); }
};

TEST_P(PanelSheetLooks, EveryPageShowsWhole)
{
    const QString language = GetParam() == Language::Chinese ? "zh" : "en";
    EditProperties([&](CDlgVisualPanel& sheet) {
        for (const auto& [index, name] : {std::pair{0, "general"}, {1, "objects"}, {2, "grid"}}) {
            ClickTab(sheet, index);
            // Both places are filled in one pass: the first page in Chinese becomes
            // "panel_sheet_general_zh".
            SaveScreenshot(sheet, QString("panel_sheet_%1_%2").arg(name, language));
        }
    });
    // Queued only now, when the property sheet has closed, as a command of its own opens the
    // manager.
    m_dialogs.Expect<CDlgImageManagerNT>([&](CDlgImageManagerNT& manager) {
        ShowAndActivate(manager);
        SaveScreenshot(manager, "panel_image_manager_" + language);
        manager.reject();
    });
    Pane().ExecuteCommand(PanelCommand::ImageLibraries);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PanelSheetLooks, testing::Values(Language::English, Language::Chinese));

} // namespace
