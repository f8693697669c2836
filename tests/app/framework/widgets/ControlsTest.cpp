/*
 * Exercises the application's own input controls, scroll view, clipboard wrapper and common
 * dialogs, mostly through simulated keys, clicks and wheel turns. Each test builds its widgets
 * afresh, but the system clipboard and Qt's default locale are shared by the whole process. Where
 * a control reports an error by message box, the test announces the message to a dialog script
 * before it triggers it. Some tests also save a screenshot of the widget in the state just
 * reached.
 */
#include "app/framework/controls/ChoiceList.h"
#include "app/framework/controls/Clipboard.h"
#include "app/framework/controls/MultiBaseSpin.h"
#include "app/framework/controls/NumberEdit.h"
#include "app/framework/controls/SignEditCtrl.h"
#include "app/framework/dialogs/DlgGotoLine.h"
#include "app/framework/dialogs/DlgQuery.h"
#include "app/framework/dialogs/FileDialogLocale.h"
#include "app/framework/dialogs/FileDialogNT.h"
#include "app/framework/views/ScrollViewEx.h"
#include "platform/Files.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QClipboard>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

class CBlankView : public CScrollViewEx
{
public:
    void TurnWheel(Qt::KeyboardModifiers keys)
    {
        // One whole notch towards the user, sent to the viewport because that is where a scroll
        // area gets its wheel events.
        QWheelEvent notch({}, {}, {}, {0, -120}, {}, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &notch);
    }

private:
    void OnDraw(QPainter&) override {}
};

TEST(ScrollView, StepsByTheOwnersSizes)
{
    CBlankView view;
    view.resize(400, 300);
    view.SetScrollSizes({1000, 2000});
    ShowAndActivate(view);
    view.verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(view.GetScrollPosition().y(), 20);
    view.TurnWheel({});
    view.TurnWheel(Qt::ControlModifier);
    // From 20 to 80 is three steps of 20, one notch at Qt's default of three lines, so the notch
    // with Ctrl must not scroll.
    EXPECT_EQ(view.GetScrollPosition().y(), 80);
    view.verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepAdd);
    // The page step adds 200 to 80, so client y 5 lies at document y 285.
    EXPECT_EQ(view.ClientToDoc(QPoint(5, 5)), QPoint(5, 285));

    view.ScrollToPosition({-5, 9999});
    EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 2000 - view.viewport()->height()));
    view.SetScrollSizes(view.maximumViewportSize());
    EXPECT_EQ(view.GetScrollPosition(), QPoint());
    // With a document no larger than the view both scroll bars go, but the viewport may get its
    // full size only after pending layout events have run.
    EXPECT_TRUE(WaitUntil([&] { return view.viewport()->size() == view.maximumViewportSize(); }));

    view.SetZoom(1.25F);
    // Scaled coordinates are cut, not rounded: 3 * 1.25 = 3.75 gives 3. Likewise 101 at half scale
    // gives 50 below.
    EXPECT_EQ(view.DocToClient(tagRect{3, 3, 100, 100}, true, true), (tagRect{3, 3, 125, 125}));
    view.SetScaleToFitSize(view.viewport()->size() * 2);
    EXPECT_EQ(view.DocToClient(QPoint(101, 50)), QPoint(50, 25));
}

TEST(NumberFields, FilterTypingButNotShortcuts)
{
    CDialogScript dialogs;
    CNumberEdit natural(0, 9);
    dialogs.ExpectMessage("digits only");
    QTest::keyClicks(&natural, "-12x");
    QApplication::clipboard()->setText("3");
    // The key filter must let the shortcut through although V alone is no digit; the pasted 3
    // turns 12 into 123.
    QTest::keyClick(&natural, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(natural.text(), "123");

    CNumberEdit anyInteger;
    // One minus is taken even after a digit, and the second is refused.
    QTest::keyClicks(&anyInteger, "1-2-");
    EXPECT_EQ(anyInteger.text(), "1-2");

    CSignEditCtrl withSign;
    QTest::keyClicks(&withSign, "-1a-23");
    // The letter and the second minus are refused, which leaves -123 with 23 selected. Backspace
    // here takes the 1 in front of the selection and keeps the selected digits.
    withSign.setSelection(2, 2);
    QTest::keyClick(&withSign, Qt::Key_Backspace);
    EXPECT_EQ(withSign.text(), "-23");
}

// 1 and 0 stand for a bit's states only where no item is named so.
TEST(ChoiceList, ChoosesTheItemTypedAndABitsStateBy1Or0)
{
    const struct
    {
        QStringList items;
        const char* typed;
        const char* chosen;
    } cases[] = {
        {{"ON", "OFF"}, "1", "ON"},
        {{"OFF", "ON"}, "0", "OFF"},
        {{"ON", "OFF"}, "of", "OFF"},
        {{"0", "1", "2"}, "1", "1"},
        {{"ON", "OFF", "1"}, "1", "1"},
        {{"OFF", "ON", "0"}, "0", "0"},
        {{"10 ms", "1 s", "ON"}, "1", "10 ms"},
        {{"ON", "OFF", "AUTO"}, "0", "ON"},
    };
    // Typed text matches the start of an item whatever its case, and the first match wins: "1"
    // picks "10 ms" before "1 s" and before ON. In the last case 0 does not lead to OFF, since
    // AUTO makes the list more than a bit's two states.
    for (const auto& [items, typed, chosen] : cases) {
        CChoiceList list;
        list.addItems(items);
        list.TypeText(typed);
        EXPECT_EQ(list.currentText(), chosen) << items.join(u',').toStdString() << " " << typed;
    }
}

TEST(MultiBaseSpin, StepsFromWhatTheFieldHolds)
{
    QLineEdit field;
    auto* spin = new CMultiBaseSpin(field);
    // The limit is read as digits in the current base: in base 8 the field stops at 377, although
    // that is 255 in decimal and so below the number 377.
    spin->SetRange(0, 377);
    const std::tuple<int, const char*, Qt::Key, const char*> steps[] = {
        {8, "7", Qt::Key_Up, "10"},    {8, "10", Qt::Key_Up, "11"}, {8, "100", Qt::Key_Down, "77"},
        {8, "377", Qt::Key_Up, "377"}, {8, "0", Qt::Key_Down, "0"}, {10, "7 V", Qt::Key_Up, "8"}};
    // Each step parses the field's text afresh, so 7 goes to 10 in base 8, and the unit in "7 V"
    // is skipped and not written back.
    for (const auto& [base, before, key, after] : steps) {
        spin->SetBase(base);
        field.setText(before);
        QTest::keyClick(&field, key);
        EXPECT_EQ(field.text(), after) << before;
    }
    ShowAndActivate(field);
    Click(Child<QWidget>(field, "stepUp"));
    // The last round left 8 in base 10, so one click gives 9.
    EXPECT_EQ(spin->GetPos(), 9);
    SaveScreenshot(field, "spin");
}

TEST(Clipboard, OffersEveryFormatThatWasSet)
{
    CClipboard clipboard;
    EXPECT_TRUE(clipboard.SetData("Cells", Hex("01 00 FF")));
    // Adding text must keep the cells set before it; both formats are read back afterwards.
    EXPECT_TRUE(clipboard.SetText("a\tb"));
    EXPECT_EQ(CClipboard::GetData("Cells"), Hex("01 00 FF"));
    EXPECT_EQ(QApplication::clipboard()->text(), "a\tb");
    clipboard.Empty();
    EXPECT_FALSE(CClipboard::GetData("Cells"));
}

TEST(CommonDialogs, GoToLineWantsAnEntry)
{
    CDialogScript dialogs;
    CDlgGotoLine dialog;
    ShowAndActivate(dialog);
    dialogs.ExpectMessage("empty");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    // The blanks around the number must not stop it from being accepted as 12.
    TypeOver(Child<QWidget>(dialog, "number"), " 12 ");
    SaveScreenshot(dialog, "go-to-line");
    dialog.accept();
    EXPECT_EQ(dialog.GetLineNumber(), 12);
}

TEST(CommonDialogs, AQueryHasThreeAnswers)
{
    CDlgQuery query("Paste", "MOV D0 D1 cannot be pasted here. Go on with the other elements?");
    ShowAndActivate(query);
    SaveScreenshot(query, "query");
    EXPECT_EQ(query.GetResult(), CDlgQuery::Answer::None);
    query.close();
    EXPECT_EQ(query.GetResult(), CDlgQuery::Answer::Cancel);
    // click() works on a button of a closed dialog too, so the same object can go from Cancel to
    // the third answer.
    Child<QPushButton>(query, "thirdChoice").click();
    EXPECT_EQ(query.GetResult(), CDlgQuery::Answer::ThirdChoice);
    EXPECT_EQ(query.result(), QDialog::Accepted);
}

TEST(CommonDialogs, ProposeAFileThatDoesNotExist)
{
    const QTemporaryDir folder;
    for (const char* expected : {"report.csv", "report (1).csv", "report (2).csv"}) {
        const QString path = UnusedFilePath(folder.path(), "report", "csv");
        EXPECT_EQ(path, folder.filePath(expected));
        // Creating the proposed file takes the name, which forces the next round to move on to the
        // next number.
        ASSERT_TRUE(WriteFileSafely(path, {}));
    }
    const CFileDialogNT dialog(QFileDialog::AcceptSave, "flb", " Mixer lamps ", "Libraries (*.flb)");
    EXPECT_TRUE(dialog.GetPathName().endsWith("/Mixer lamps.flb")) << dialog.GetPathName();
}

TEST(FileDialog, WritesSizesAndDatesInTheProgramsLanguageWhateverTheSystemSpeaks)
{
    // The checks below tell the two languages apart only if the system's own locale is not
    // Chinese.
    ASSERT_EQ(QLocale::system().language(), QLocale::C);
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFileSafely(folder.filePath("Mixer.qlpj"), QByteArray(3000, 'x')));
    const QDateTime modified = QFileInfo(folder.filePath("Mixer.qlpj")).lastModified();
    CFileDialogLocale::Install();
    // A second call must leave the formatting working just as after the first.
    CFileDialogLocale::Install();
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);

    QFileDialog dialog(nullptr, "Open", folder.path());
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(760, 360);
    ShowAndActivate(dialog);
    // Qt gives this name to the detail view of its own file dialog, not of a native one.
    const auto& files = *dialog.findChild<QTreeView*>("treeView");
    const auto text = [&files](int column) {
        return files.model()->index(0, column, files.rootIndex()).data().toString();
    };
    // The file system model fills in the background, so the row may not be there at once.
    EXPECT_TRUE(WaitUntil([&] { return text(0) == "Mixer.qlpj"; }));
    EXPECT_EQ(text(1), chinese.formattedDataSize(3000));
    EXPECT_EQ(text(3), chinese.toString(modified, QLocale::ShortFormat));
    EXPECT_NE(text(3), QLocale::system().toString(modified, QLocale::ShortFormat));
    SaveScreenshot(dialog, "file-dialog-chinese");
    // The default locale holds for the whole process and would otherwise carry over into later
    // tests.
    QLocale::setDefault(QLocale::c());
}

} // namespace
