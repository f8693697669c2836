#include "tests/app/shell/frame/ShellFixture.h"

#include "app/shell/options/ColorButton.h"
#include "app/shell/options/ConfigAutoSaveIntervalDlg.h"
#include "app/shell/options/DlgOption.h"
#include "datamodel/core/ConfigPersist.h"
#include "platform/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSpinBox>

using namespace std::chrono_literals;

TEST_F(Shell, OptionsAreStoredOnlyWhenAllAreValid)
{
    Start();
    dialogs.Expect<CDlgOption>([&](CDlgOption& dialog) {
        SaveScreenshot(dialog, "options");
        auto& column = Child<QSpinBox>(dialog, "alignColumn");
        EXPECT_FALSE(column.isEnabled());
        Child<QComboBox>(dialog, "alignment").setCurrentIndex(1);
        EXPECT_EQ(column.value(), 1);
        Child<QComboBox>(dialog, "interfaceLanguage").setCurrentIndex(1);
        Child<QComboBox>(dialog, "defaultLanguage").setCurrentIndex(2);
        Child<QSpinBox>(dialog, "autoSaveMinutes").setValue(2);
        Click(Child<QCheckBox>(dialog, "bNoCompileMonit"));
        Child<CColorButton>(dialog, "clrLDText").SetColor({0x0000FF});
        auto& commentGround = Child<CColorButton>(dialog, "clrLDCommBK");
        SaveScreenshot(*commentGround.menu(), "options-colours");
        Child<QAction>(commentGround, "automaticColor").trigger();

        TypeOver(column, "33");
        dialogs.ExpectMessage("from 1 to 32");
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(CConfigPersist::ReadNumber("DefaultLanguage"), 0U);
        TypeOver(column, "32");
        dialog.accept();
    });
    Run(Command::Options);

    EXPECT_EQ(CConfigPersist::ReadNumber("LDAlignCol"), 32U);
    EXPECT_EQ(CConfigPersist::ReadNumber("DefaultLanguage"), 2U);
    EXPECT_EQ(CConfigPersist::ReadNumber("clrLDCommBK"), 0xFFFFFFU);
    EXPECT_EQ(StoredLanguage(), Language::Chinese);
    EXPECT_EQ(CProjectSession::AutoSaveInterval(), 2min);
    EXPECT_TRUE(State(Command::MonitorWithoutCompile).checked);
    EXPECT_EQ(app->Services().environment.GetGDIItems().GetPen(GDIPen::LDText).color(), QColor(Qt::red));
}

TEST_F(Shell, TheProposedSeriesIsMatchedExactlyFirst)
{
    const QString first = g_SupportedModuleQuery().front().Name;
    for (const auto& [stored, shown] :
         {std::pair<QString, QString>{"ri2d", "RI2D"}, {"RI2D-", "RI2D-CAN"}, {"?", first}}) {
        CConfigPersist::WriteValue("DefaultPLCModel", stored);
        const CDlgOption dialog;
        EXPECT_EQ(Child<QComboBox>(dialog, "defaultModel").currentText(), shown);
    }
}

TEST_F(Shell, SwitchingAutoSaveOffKeepsItsInterval)
{
    CConfigPersist::WriteValue("nAutoSaveTime", 17);
    Start();
    dialogs.Expect<CConfigAutoSaveIntervalDlg>([](CConfigAutoSaveIntervalDlg& dialog) {
        SaveScreenshot(dialog, "auto-save");
        Click(Child<QCheckBox>(dialog, "autoSave"));
        EXPECT_FALSE(Child<QSpinBox>(dialog, "autoSaveMinutes").isEnabled());
        dialog.accept();
    });
    Run(Command::AutoSaveInterval);
    EXPECT_EQ(CProjectSession::AutoSaveInterval(), 0min);
    EXPECT_EQ(CConfigPersist::ReadNumber("nAutoSaveTime"), 17U);
}
