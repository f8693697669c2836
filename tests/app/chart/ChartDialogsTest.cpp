/*
 * Tests the chart's dialogs by operating their widgets as a user would and then looking at the
 * curve, note or axis behind them. The curve tests share a fixture with a REAL curve on D100 and a
 * dialog open on it. The recurring rule is that the data changes only when a dialog is accepted,
 * and that refused input shows a message and leaves the data as it was. The last test takes
 * screenshots of the dialogs in both languages.
 */
#include "app/chart/DlgMonitChartAxisPropertiesX.h"
#include "app/chart/DlgMonitChartAxisPropertiesY.h"
#include "app/chart/DlgMonitChartExchange.h"
#include "app/chart/DlgMonitChartTimeDescription.h"
#include "app/chart/DlgMonitChartWriteElementValue.h"
#include "app/chart/DlgOscDataImportFromPLC.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/chart/OscilloAxisX.h"
#include "datamodel/core/chart/OscilloAxisY.h"
#include "platform/Language.h"
#include "tests/app/support/FakeServices.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

QStringList Entries(const QComboBox& list)
{
    QStringList entries;
    for (int index = 0; index < list.count(); ++index)
        entries << list.itemText(index);
    return entries;
}

// Setting the index does not emit activated, which Qt keeps for choices by the user, so the signal
// is sent by hand. The entry must be in the list: findText gives -1 for others, which clears the
// choice.
void Choose(QComboBox& list, const QString& entry)
{
    list.setCurrentIndex(list.findText(entry));
    emit list.activated(list.currentIndex());
}

// The members are built in the order of their declaration, and the dialog comes last because it is
// given the curve and the project's data centre. Each test gets a new set.
class CCurveDialogTest : public testing::Test
{
protected:
    static COscilloAxisY RealCurve()
    {
        COscilloAxisY curve;
        curve.CopyWithoutData(
            {.name = "Level", .elementName = "D100", .dataType = DataType::Real, .decimals = 3, .averagePoints = 8});
        return curve;
    }

    QLineEdit& Element() { return Child<QLineEdit>(dialog, "elementField"); }
    QComboBox& Types() { return Child<QComboBox>(dialog, "typeList"); }
    QSpinBox& Decimals() { return Child<QSpinBox>(dialog, "decimalsField"); }
    void PressOk() { Click(*Child<QDialogButtonBox>(dialog, "").button(QDialogButtonBox::Ok)); }

    CTestProject project;
    COscilloAxisY curve = RealCurve();
    CDlgMonitChartAxisPropertiesY dialog{curve, project.dataCenter};
};

TEST_F(CCurveDialogTest, OpensWithTheCurvesSettings)
{
    EXPECT_EQ(Child<QLineEdit>(dialog, "titleField").text(), "Level");
    EXPECT_EQ(Types().currentText(), "REAL");
    // D100 is a word element, so the list must not offer the bit type.
    EXPECT_FALSE(Types().findText("BOOL") >= 0);
    EXPECT_TRUE(Decimals().isEnabled());
    EXPECT_EQ(Decimals().value(), 3);
    EXPECT_EQ(Child<QComboBox>(dialog, "averagingList").currentText(), "8");
}

// Switching from REAL to INT shows 0 decimals and locks the field, yet the 3 must come back with
// REAL. The dialog therefore has to remember the number apart from what the field shows.
TEST_F(CCurveDialogTest, KeepsTheDecimalsOfARealForTheWayBack)
{
    Choose(Types(), "INT");
    EXPECT_FALSE(Decimals().isEnabled());
    EXPECT_EQ(Decimals().value(), 0);
    Choose(Types(), "REAL");
    EXPECT_EQ(Decimals().value(), 3);

    // The element alone does not touch the decimals.
    TypeOver(Element(), "M5");
    // A bit element leaves a single type to choose from.
    EXPECT_EQ(Entries(Types()), QStringList{"BOOL"});
    EXPECT_EQ(Decimals().value(), 3);
}

// Neither an empty element nor Q77 offers a type, so OK has to ask for one and keep the dialog
// open.
TEST_F(CCurveDialogTest, WantsADataTypeBeforeItCloses)
{
    CDialogScript dialogs;
    for (const char* element : {"", "Q77"}) {
        TypeOver(Element(), element);
        EXPECT_TRUE(Entries(Types()).isEmpty()) << element;
        // The expectation is set before the click, as the message appears while PressOk is still
        // running.
        dialogs.ExpectMessage("Choose the data type");
        PressOk();
        EXPECT_FALSE(dialog.result() == QDialog::Accepted);
    }
    EXPECT_FALSE(Types().isEnabled());
    // The refused attempts must not have reached the curve.
    EXPECT_EQ(curve.elementName, "D100");
}

// Blanks, lower case and leading zeros are accepted: " d0200 " is stored as D200.
TEST_F(CCurveDialogTest, StoresTheElementAsThePlcNamesIt)
{
    TypeOver(Element(), " d0200 ");
    EXPECT_EQ(Types().currentText(), "REAL"); // kept, since D200 allows it too
    Child<QCheckBox>(dialog, "visibleBox").setChecked(false);
    PressOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(curve.elementName, "D200");
    EXPECT_EQ(curve.dataType, DataType::Real);
    EXPECT_FALSE(curve.visible);
    EXPECT_EQ(curve.decimals, 3);
}

// The keys go to whichever widget has the focus, not to a named field. The test thus passes only
// if the element field is ready for typing when the dialog opens.
TEST(NewCurveDialog, TakesTheElementTypedAsItOpens)
{
    CTestProject project;
    COscilloAxisY curve;
    curve.name = "New Line";
    CDlgMonitChartAxisPropertiesY dialog{curve, project.dataCenter};
    // Without an active window focusWidget() would be null.
    ShowAndActivate(dialog);
    QTest::keyClicks(QApplication::focusWidget(), "D100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(curve.elementName, "D100");
    EXPECT_EQ(curve.name, "New Line");
    // No type was chosen, so Word is what the dialog picks for D100 by itself.
    EXPECT_EQ(curve.dataType, DataType::Word);
}

TEST(TimeDescriptionDialog, ShowsTheMomentAndEditsTheTextOnlyOnOk)
{
    constexpr qint64 Day = 86'400'000;
    // The moment counts milliseconds from the start of 1601: the days up to 1 March 2024, then 5
    // ms, which the dialog shows as ".005".
    tagTimeDescription note{(QDate(2024, 3, 1).toJulianDay() - QDate(1601, 1, 1).toJulianDay()) * Day + 5, "Start"};
    {
        CDlgMonitChartTimeDescription dialog(note);
        EXPECT_EQ(Child<QLineEdit>(dialog, "timeField").text(), "2024-03-01 00:00:00.005");
        EXPECT_TRUE(Child<QLineEdit>(dialog, "timeField").isReadOnly());
        // The long text makes sure that there is a change for reject to throw away.
        TypeOver(Child<QLineEdit>(dialog, "descriptionField"), QString(600, u'x'));
        dialog.reject();
    }
    EXPECT_EQ(note.description, "Start");

    CDlgMonitChartTimeDescription dialog(note);
    QLineEdit& text = Child<QLineEdit>(dialog, "descriptionField");
    // Of 600 typed characters the field keeps LongestText, and accepting stores 512 of them.
    TypeOver(text, QString(600, u'x'));
    EXPECT_EQ(text.text().size(), CDlgMonitChartTimeDescription::LongestText);
    dialog.accept();
    EXPECT_EQ(note.description, QString(512, u'x'));
}

// Tries one wrong value at a time next to a valid one, so that each message can be traced to its
// field. The axis must keep its values through all refusals and take both new ones from the final
// valid input.
TEST(TimeAxisDialog, RefusesAPeriodOrAHistoryOutOfRangeWithWhatIsWrong)
{
    COscilloAxisX axis;
    axis.tick = 100;
    axis.pointCount = 60'000;
    CDlgMonitChartAxisPropertiesX dialog(axis);
    struct Case
    {
        const char* tick;
        QString seconds;
        const char* message;
    };
    // The division rounds down, so one more second is the shortest whole history above the limit.
    const QString tooLong = QString::number(COscilloAxisX::MaxSpan / 1000 + 1);
    // The "x" shows that a text which is no number is refused like a history that is too short.
    for (const Case& c : {Case{"14", "60", "between 15 and 60000 ms"}, Case{"100", "0", "at least 1 s"},
                          Case{"100", "x", "at least 1 s"}, Case{"100", tooLong, "at most"}}) {
        TypeOver(Child<QLineEdit>(dialog, "tickField"), c.tick);
        TypeOver(Child<QLineEdit>(dialog, "historyField"), c.seconds);
        // A new script for each case ties the expected message to that case alone.
        CDialogScript dialogs;
        dialogs.ExpectMessage(c.message);
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.message;
    }
    EXPECT_EQ(axis.tick, 100u);
    EXPECT_EQ(axis.pointCount, 60'000);
    TypeOver(Child<QLineEdit>(dialog, "tickField"), "20");
    TypeOver(Child<QLineEdit>(dialog, "historyField"), "120");
    dialog.accept();
    EXPECT_EQ(axis.tick, 20u);
    // pointCount follows the history in milliseconds, 120 s giving 120'000. It is not the 6'000
    // ticks of 20 ms that fit into that time.
    EXPECT_EQ(axis.pointCount, 120'000);
}

// Produces a screenshot of each dialog per language, with the language in its name. No dialog is
// accepted, so the second round starts from the same curve and note as the first.
TEST(ChartDialogs, LookRightInBothLanguages)
{
    CTestProject project;
    COscilloAxisY curve;
    curve.CopyWithoutData({.name = "Tank level", .elementName = "D100", .dataType = DataType::Real, .decimals = 1});
    tagTimeDescription note{123'456'789'012, "Pump started"};
    // Restores English however the test ends, since the installed translation would otherwise
    // carry over to later tests.
    const QScopeGuard english([] { InstallTranslations("RERadovevuza", Language::English); });
    for (const Language language : {Language::English, Language::Chinese}) {
        // Has to come before the dialogs of this round are built, so that they start out in its
        // language.
        InstallTranslations("RERadovevuza", language);
        const QString suffix = language == Language::Chinese ? "-zh_CN" : "-en";
        CDlgMonitChartAxisPropertiesY curveDialog(curve, project.dataCenter);
        ShowAndActivate(curveDialog);
        SaveScreenshot(curveDialog, "chart-curve-dialog" + suffix);
        CDlgMonitChartTimeDescription noteDialog(note);
        ShowAndActivate(noteDialog);
        // Lets pending events run first, so that the check sees the field as the user would. The
        // text must not be selected, or the first key typed would replace it.
        QCoreApplication::processEvents();
        EXPECT_FALSE(Child<QLineEdit>(noteDialog, "descriptionField").hasSelectedText());
        SaveScreenshot(noteDialog, "chart-description-dialog" + suffix);
        CFakeServices shell;
        CDlgOscDataImportFromPLC traceDialog(curve, shell.dataCenter, 7999, shell.services.link);
        ShowAndActivate(traceDialog);
        SaveScreenshot(traceDialog, "chart-trace-dialog" + suffix);
        CMonitChartData chart;
        CDlgMonitChartAxisPropertiesX timeDialog(chart.GetAxisX());
        ShowAndActivate(timeDialog);
        SaveScreenshot(timeDialog, "chart-time-axis-dialog" + suffix);
        chart.AddCurve().CopyWithoutData(curve);
        for (const bool force : {false, true}) {
            // The write dialog gets the curve at index 1 and the force dialog the one at index 0.
            // The chart must therefore hold at least two curves after the single AddCurve.
            COscilloAxisY& shown = *chart.GetCurves()[force ? 0 : 1];
            CDlgMonitChartWriteElementValue writeDialog(shown, shown.elementName, force, shell, shell);
            ShowAndActivate(writeDialog);
            SaveScreenshot(writeDialog, QString(force ? "chart-force-dialog" : "chart-write-dialog") + suffix);
        }
        CDlgMonitChartExport exportDialog(chart, "Tank chart", QDir::tempPath(), shell.services.prompts);
        ShowAndActivate(exportDialog);
        SaveScreenshot(exportDialog, "chart-export-dialog" + suffix);
        CDlgMonitChartImport importDialog(QDir::temp().filePath("Tank chart.qmc"), chart, shell.services.prompts);
        ShowAndActivate(importDialog);
        SaveScreenshot(importDialog, "chart-import-dialog" + suffix);
    }
}

} // namespace
