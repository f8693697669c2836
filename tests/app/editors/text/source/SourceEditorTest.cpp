/*
 * Drives the text editor for instruction lists and data blocks through real key events, commands
 * and find requests, then checks the text, the word styles, the marks and what is stored. A test
 * first puts its text into the unit and opens it, which sets the document and view that the other
 * helpers work on. Two ways of changing text recur: leaving a line checks it and may lay it out,
 * and undo takes such changes back. Storing is tested by turning a unit into bytes and loading
 * these into another one.
 */
#include "app/editors/text/source/SourceEditors.h"
#include "app/editors/text/source/TextBaseView.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/dialogs/DlgGotoLine.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/units/ILFileData.h"
#include "platform/Program.h"

#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QClipboard>
#include <QMenu>
#include <QPrinter>
#include <QTest>

#include <limits>

using testing::ElementsAre;

namespace {

class SourceEditor : public testing::Test
{
protected:
    SourceEditor() { RegisterSourceEditors(m_shell.registry, m_shell.services); }

    void Open(const tagFileProp& unit)
    {
        m_document = &m_shell.Open(unit);
        // The cast is unchecked, so only units whose main view is a text view may be opened here.
        m_view = static_cast<CTextBaseView*>(m_document->GetMainView());
    }

    void OpenProgram(const QString& text)
    {
        // The text goes into the unit before the window opens, so it counts as stored text and
        // leaves the document unmodified.
        m_program->SetText(text);
        Open(m_shell.AddProgram(m_program, FileType::IL, "MAIN"));
    }

    void OpenDataBlock(const QString& text)
    {
        m_shell.dataBlock->SetText(text);
        Open(*m_shell.GetFileProp(UnitId::DataBlock));
    }

    void Type(const QString& text)
    {
        for (const QChar character : text) {
            if (character == u'\n')
                QTest::keyClick(m_view, Qt::Key_Return);
            else if (character.unicode() <= u'~')
                QTest::keyClick(m_view, character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, m_view, Qt::Key_unknown, QString(character), {});
        }
    }

    /// The style of each word of a line, by its first character.
    std::vector<int> Styles(int line)
    {
        // Colours everything from position 0 to the end now, since styles are otherwise brought up
        // to date only as far as they are needed for display.
        m_view->Send(CTextBaseView::SCI_COLOURISE, 0, -1);
        std::vector<int> styles;
        for (int position = m_view->LineStart(line), last = 0; position < m_view->LineEnd(line); ++position) {
            const int style = m_view->Send(CTextBaseView::SCI_GETSTYLEAT, position);
            // A style is noted where it differs from the one before and is not 0. The blank
            // between two words resets the last style to 0, so two neighbours of one kind count
            // twice: "LD start #none" gives 10, 11, 11.
            if (style != std::exchange(last, style) && style != 0)
                styles.push_back(style);
        }
        return styles;
    }

    bool Run(Command command) { return m_shell.commands.Execute(command); }

    CFakeServices m_shell;
    std::shared_ptr<CILFileData> m_program = std::make_shared<CILFileData>();
    CMDIDocument* m_document = nullptr;
    CTextBaseView* m_view = nullptr;
};

} // namespace

TEST_F(SourceEditor, LeavingALineLaysItOutOrMarksIt)
{
    OpenProgram("");
    // Each "\n" leaves a line and so triggers its check. The four lines are a good one, a comment
    // alone, a wrong operand and an instruction that is wrong only in this kind of program.
    Type("ld x0 //start\n  //启动\nout y8 //wrong\nsret \n");
    EXPECT_EQ(m_view->GetLineText(0), "LD\t\t X0" + QString(25, u' ') + "//start");
    EXPECT_EQ(m_view->GetLineText(1), "//启动");
    // A wrong line keeps its blanks and its comment where they were typed. Case is left out of the
    // comparison, as completion may have written the mnemonic in capitals.
    EXPECT_EQ(m_view->GetLineText(2).toLower(), "out y8 //wrong");
    // A single 11 before the comment shows that the blank inside "out y8" is styled too; in style
    // 0 it would have split the words into two entries.
    EXPECT_THAT(Styles(2), ElementsAre(11, 1));
    EXPECT_TRUE(m_view->HasMark(3, MarkerKind::Error)) << "a main program cannot return";

    // The signal is raised by hand, so the tip appears without waiting for a mouse to rest on the
    // line.
    emit m_view->SCN_DWELLSTART(m_view->LineStart(2), 0, 0);
    EXPECT_TRUE(m_view->Send(CTextBaseView::SCI_CALLTIPACTIVE));
}

TEST_F(SourceEditor, TextAndMarksSurviveSavingAndReopening)
{
    OpenProgram("LD X0");
    EXPECT_FALSE(m_document->IsModified());
    Run(Command::ToggleBookmark);
    EXPECT_TRUE(m_document->IsModified());
    Type("//电机 ✓\n");
    m_view->SetCaretColumn(1, 99);
    Type("\nnonsense");
    const QString text = m_view->GetText();
    m_document->DoFileSave();
    EXPECT_FALSE(m_document->IsModified());

    m_shell.CloseWindow(*m_document);
    const auto reloaded = std::make_shared<CILFileData>();
    // The second window gets its own unit, filled from the bytes of the first, so nothing can pass
    // between them through shared data.
    ASSERT_TRUE(LoadBytes(*reloaded, StoredBytes(*m_program)));
    Open(m_shell.AddProgram(reloaded, FileType::IL, "COPY"));
    EXPECT_EQ(m_view->GetText(), text);
    EXPECT_TRUE(m_view->HasMark(2, MarkerKind::Error));
    // Any line from 0 on means that a bookmark was found; which line holds it is left open.
    EXPECT_GE(m_view->FindMark(0, MarkerKind::Bookmark), 0);
}

TEST_F(SourceEditor, WordsAreColouredByWhatTheyAre)
{
    // The name is defined and shown as a symbol before opening, because the colour of "Start"
    // depends on the table of variables.
    m_shell.globals->Define("X0", "Start");
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    CConfigPersist::WriteValue(Setting::ILLineNumbers, true);
    // The first line ends with "\r\n" and the others with "\n", so both kinds of line end have to
    // separate lines.
    OpenProgram("mov 16#Ff 8#17 2#10 -1.5E+3 k4m0z1 u1.2 //note\r\ncall main\nCALL other\nASC \"a // b\" D0\n"
                "LD Start\nLD start #none\n");
    // One style for each of the eight words: the number bases 16, 8 and 2 differ from each other
    // and from the real number, while k4m0z1 and u1.2 share a style as operands.
    EXPECT_THAT(Styles(0), ElementsAre(10, 6, 4, 3, 5, 7, 7, 1));
    // A call to the program that exists gets a style of its own, even in lower case; the unknown
    // name on the next line gets 11.
    EXPECT_THAT(Styles(1), ElementsAre(10, 12));
    EXPECT_THAT(Styles(2), ElementsAre(10, 11));
    // The slashes inside the quotes start no comment, and the quoted text with its blanks is one
    // piece.
    EXPECT_THAT(Styles(3), ElementsAre(10, 5, 7));
    EXPECT_THAT(Styles(4), ElementsAre(10, 9));
    // Symbols are told apart by case: "Start" is defined, "start" is not.
    EXPECT_THAT(Styles(5), ElementsAre(10, 11, 11));
}

TEST_F(SourceEditor, PastingIsCheckedAndOneUndoStep)
{
    OpenProgram("");
    QGuiApplication::clipboard()->setText("ld x0\r\nbad\nout y0");
    QTest::keyClick(m_view, Qt::Key_V, Qt::ControlModifier);
    // The last line stays as pasted, because the caret is still in it; the lines before it have
    // been left and are checked.
    EXPECT_EQ(m_view->GetText(), "LD\t\t X0\nbad\nout y0");
    EXPECT_THAT(m_view->GetMarks(), ElementsAre(tagMarker{1, MarkerKind::Error}));

    Run(Command::Undo);
    EXPECT_EQ(m_view->GetText(), "");
    EXPECT_THAT(m_view->GetMarks(), ElementsAre());
    // Back at the text that was opened, the document counts as unchanged again.
    EXPECT_FALSE(m_document->IsModified());
    Run(Command::Redo);
    EXPECT_THAT(m_view->GetMarks(), ElementsAre(tagMarker{1, MarkerKind::Error}));
}

TEST_F(SourceEditor, ASearchWrapsAroundAndStopsWhereItBegan)
{
    OpenProgram("ld   d1.0\nmov   d1   d1\nout d1.1");
    m_view->SetCaretColumn(1, 10);
    std::vector<int> lines;
    for (int request = 0; request < 6; ++request) {
        m_view->OnFindRequest({.findWhat = "d1"});
        EXPECT_EQ(m_view->SelectedText().toUpper(), "D1");
        lines.push_back(m_view->CaretLine());
    }
    EXPECT_THAT(lines, ElementsAre(1, 2, 0, 1, 1, 1));
    EXPECT_EQ(m_view->Caret(), m_view->LineEnd(1)) << "the fifth found nothing, the sixth began anew";
}

TEST_F(SourceEditor, ReplacingNeverMeetsItsOwnReplacements)
{
    const QString text = "MOV\t\t D1 D1\nmov d2 d1\n";
    OpenProgram(text);
    m_view->SetCaretColumn(1, 0);
    CDialogScript dialogs;
    // Three matches are reported: two in the first line and one in the second, where d2 does not
    // count.
    dialogs.ExpectMessage("3");
    m_view->OnFindRequest({FindAction::ReplaceAll, "d1", "D10", false, false, false});
    // "D10" contains "d1", so a search that went back over replaced text would go on to write
    // D100. The second line is also laid out, since it was changed.
    EXPECT_EQ(m_view->GetText(), "MOV\t\t D10 D10\nMOV\t\t D2 D10\n");
    // One undo takes back all three replacements together with the layout.
    Run(Command::Undo);
    EXPECT_EQ(m_view->GetText(), text);

    // Three single requests have to reach the same text as one ReplaceAll, so none may be spent on
    // text that was just written.
    for (int request = 0; request < 3; ++request)
        m_view->OnFindRequest({FindAction::Replace, "d1", "D10", false, false, false});
    EXPECT_EQ(m_view->GetText(), "MOV\t\t D10 D10\nMOV\t\t D2 D10\n");
}

TEST_F(SourceEditor, SwitchingToSymbolsKeepsMarksAndCaretAndChangesNothingStored)
{
    m_shell.globals->Define("X0", "START");
    OpenProgram("LD X0\nOUT Y0");
    m_view->GotoLine(1);
    Run(Command::ToggleBookmark);
    // Saving makes the bookmark part of the stored state, so the later look at IsModified tells
    // only about the switch.
    m_document->DoFileSave();

    m_document->SetAddressingWay(true);
    EXPECT_EQ(m_view->GetLineText(0), "LD\t\t START");
    EXPECT_EQ(m_view->CaretLine(), 1);
    EXPECT_TRUE(m_view->HasMark(1, MarkerKind::Bookmark));
    // Showing symbols changes the display alone; the stored text and its way wait for an edit.
    EXPECT_FALSE(m_document->IsModified());

    // An edit stores the text as it is shown, with its way.
    Type("\n");
    EXPECT_TRUE(m_document->IsModified());
    m_document->DoFileSave();
    EXPECT_EQ(m_program->GetAddressWay(), AddressWay::Symbols);
}

TEST_F(SourceEditor, ALockedUnitIsNeitherShownNorStored)
{
    m_program->SetPassword("secret");
    m_program->SetDataCrypted(true);
    OpenProgram("LD X0");
    Type("x\n");
    // The notice contains the letter "a", so a replacement that got through would show in the
    // text.
    m_view->OnFindRequest({FindAction::ReplaceAll, "a", "b"});
    EXPECT_THAT(m_view->GetText().toStdString(), testing::StartsWith("This program is protected by a password"));

    m_program->SetDataCrypted(false); // The right password, while the window still shows the notice.
    // Saving now has to leave the program alone: the lock is off, but the window holds the notice,
    // and "LD X0" must still be there when the data is set again.
    m_document->DoFileSave();
    m_document->SetFileData(m_program);
    EXPECT_EQ(m_view->GetText(), "LD X0");
    EXPECT_FALSE(m_view->IsReadOnly());
}

TEST_F(SourceEditor, MonitoringLocksTheTextUnlessEditedOnline)
{
    OpenProgram("");
    // The flag of the services is raised before the document is told to switch, so both agree
    // during the change.
    m_shell.monitoring = true;
    m_document->SetMonitorMode(true);
    Type("/");
    // Instructions picked from the tree reach the text by another way than keys, and that way is
    // locked as well.
    m_document->InsertTreeInstruction("MOV");
    EXPECT_EQ(m_view->GetText(), "");
    // No second switch of the mode follows, so the permission is looked up when a key arrives.
    m_shell.onlineEdit = true;
    Type("/");
    EXPECT_EQ(m_view->GetText(), "/");
}

TEST_F(SourceEditor, CompletionHelpAndTheSearchMenuFollowTheCaretLine)
{
    OpenProgram("");
    // On an empty line there is no instruction to explain, so the general help opens: the first
    // entry of the expected calls.
    Run(Command::ContextHelp);
    // The blank after "dmo" accepts the offered mnemonic, which turns the typed letters into DMOV.
    Type("dmo 12 D0");
    EXPECT_EQ(m_view->GetText(), "DMOV 12 D0");
    Run(Command::ContextHelp);

    QContextMenuEvent click(QContextMenuEvent::Mouse, {40, 5}, m_view->mapToGlobal(QPoint(40, 5)));
    QCoreApplication::sendEvent(m_view->viewport(), &click);
    // Every action of the menu is triggered in order, so the expected calls also fix how many
    // there are: one for the mnemonic and one for D0, none for the constant 12.
    for (QAction* action : Child<QMenu>(*m_view, "searchMenu").actions())
        action->trigger();
    EXPECT_EQ(m_shell.calls,
              QStringList({"WinHelp 122", "ShowInstructionHelp DMOV", "FindInProject DMOV", "FindInProject D0"}));
}

TEST_F(SourceEditor, CompletionNeverReplacesAMnemonicThatWasNotTyped)
{
    OpenProgram("LD\t\t X0\n");
    m_view->GotoLine(1);
    Type("mo");
    QTest::keyClick(m_view, Qt::Key_Home);
    QTest::keyClick(m_view, Qt::Key_Left);
    Type("\n");
    EXPECT_EQ(m_view->GetLineText(0), "LD\t\t X0");

    m_view->GotoLine(0);
    Type("m");
    // How many undo steps the letter takes is left open; the assertion ends the loop if there is
    // nothing more to undo.
    while (m_view->GetLineText(0) != "LD\t\t X0")
        ASSERT_TRUE(Run(Command::Undo));
    QTest::keyClick(m_view, Qt::Key_End);
    Type("\n");
    EXPECT_EQ(m_view->GetLineText(0), "LD\t\t X0");
}

TEST_F(SourceEditor, GoToALine)
{
    OpenProgram("LD X0\nOUT Y0");
    CDialogScript dialogs;
    for (const char* number : {"3", "2"}) {
        // The answer is queued before the command runs, because the command does not return until
        // its dialog is closed.
        dialogs.Expect<CDlgGotoLine>([number](CDlgGotoLine& dialog) {
            TypeOver(*dialog.findChild<QLineEdit*>(), number);
            dialog.accept();
        });
        // The text has two lines, so 3 is refused with a message, while 2 selects the second line:
        // the numbers begin at 1.
        if (*number == '3')
            dialogs.ExpectMessage("no line 3");
        Run(Command::GotoLine);
    }
    EXPECT_EQ(m_view->SelectedText(), "OUT Y0");
}

TEST_F(SourceEditor, PrintingGivesHeaderEveryLineAndFooter)
{
    CConfigPersist::WriteValue(Setting::ILLineNumbers, true);
    OpenProgram(QString("ld x0 //Start the conveyor 启动\nout y8\nmov 16#FF d10\n").repeated(50));
    // Lays out each line explicitly, since lines that are merely loaded keep the form in which
    // they were stored.
    for (int line = 0; line < m_view->LineCount(); ++line)
        m_view->ValidateLine(line, Validation::Reformat);
    Run(Command::ToggleBookmark);
    SaveScreenshot(*m_view, "il-editor");

    QPrinter printer;
    printer.setOutputFileName(ProgramFolder() + "/../screenshots/il-print.pdf");
    printer.setPageSize(QPageSize::A4);
    CTextPrintJob job = m_view->PrintJob();
    EXPECT_TRUE(PrintPages(job, printer));

    QPainter painter(&printer);
    EXPECT_EQ(job.Paginate(painter, QRect(0, 0, 4800, 6800)), 3);
    // An area 10 units high has no room for a page of text; the count of pages still has to come
    // out finite and above 0.
    EXPECT_GT(job.Paginate(painter, QRect(0, 0, 4800, 10)), 0) << "paper too small still ends";
    // A device takes one painter at a time, so this one ends before PrintPages uses the printer
    // again.
    painter.end();
    EXPECT_TRUE(PrintPages(job, printer));
}

TEST_F(SourceEditor, DataBlockLinesTakeTheirColumnsAndTheTablesComments)
{
    m_shell.globals->Define("D100", "", "Speed");
    m_shell.globals->Define("D20", "NAMED");
    OpenDataBlock("d0100 1,2,3 //old\ndd20 70000 //kept\n4 5\nd1 x");
    // The address fills ten columns and the comment starts at column 48. D100 has a comment in the
    // table, which takes the place of the typed one.
    EXPECT_EQ(m_view->GetLineText(0), QString("D100      1, 2, 3").leftJustified(48) + "//Speed");
    // D20 has a name but no comment in the table, so the typed comment stays.
    EXPECT_EQ(m_view->GetLineText(1), QString("DD20      70000").leftJustified(48) + "//kept");
    // A line without an address keeps its ten columns blank, and its values stand below those of
    // the line before.
    EXPECT_EQ(m_view->GetLineText(2), "          4, 5");
    EXPECT_EQ(m_view->GetLineText(3), "d1 x");
    EXPECT_THAT(Styles(1), ElementsAre(7, 5, 1));
    EXPECT_THAT(Styles(3), ElementsAre(11));
}

TEST_F(SourceEditor, TypingInTheDataBlockUndoesWordByWord)
{
    OpenDataBlock("");
    Type("D100  5");
    // Seven keys make three steps, taken back from the end: the value, the blanks, then the
    // address.
    for (const char* expected : {"D100  ", "D100", ""}) {
        Run(Command::Undo);
        EXPECT_EQ(m_view->GetText(), expected);
    }
}

TEST_F(SourceEditor, AfterAnUndoALineLeftIsOnlyChecked)
{
    OpenProgram("");
    Type("ld x0\n");
    ASSERT_EQ(m_view->GetLineText(0), "LD\t\t X0");
    Run(Command::Undo);
    ASSERT_EQ(m_view->GetLineText(0), "LD x0") << "the completion wrote the mnemonic";
    m_view->GotoLine(1);
    EXPECT_EQ(m_view->GetLineText(0), "LD x0") << "laying it out again would take the redo away";
    EXPECT_TRUE(m_view->Send(CTextBaseView::SCI_CANREDO));

    m_view->SetCaretColumn(0, 99);
    Type(" \n");
    EXPECT_EQ(m_view->GetLineText(0), "LD\t\t X0") << "typing lays out again";
}

TEST_F(SourceEditor, BookmarksAreVisitedInTurnAndCountAsAChange)
{
    OpenProgram("LD\t\t X0\nLD\t\t X1\nLD\t\t X2\nLD\t\t X3");
    for (const int line : {3, 1}) {
        m_view->GotoLine(line);
        Run(Command::ToggleBookmark);
    }
    EXPECT_TRUE(m_document->IsModified());
    std::vector<int> visited;
    for (const Command command :
         {Command::NextBookmark, Command::NextBookmark, Command::PreviousBookmark, Command::PreviousBookmark}) {
        Run(command);
        visited.push_back(m_view->CaretLine());
    }
    // The search does not wrap: at the last bookmark the next one, and at the first the previous
    // one, leaves the caret where it is.
    EXPECT_THAT(visited, ElementsAre(3, 3, 1, 1));

    Run(Command::ClearBookmarks);
    EXPECT_EQ(m_view->FindMark(0, MarkerKind::Bookmark), -1);
    EXPECT_FALSE(m_document->IsModified()) << "the bookmarks are as they were saved";
}

TEST_F(SourceEditor, TheLineNumbersTakeRoomForOneDigitMore)
{
    CConfigPersist::WriteValue(Setting::ILLineNumbers, true);
    OpenProgram(QString("LD X0\n").repeated(8) + "LD X0");
    const int digit =
        static_cast<int>(m_view->SendScintilla(CTextBaseView::SCI_TEXTWIDTH, CTextBaseView::STYLE_LINENUMBER, "9"));
    const auto width = [this] { return m_view->Send(CTextBaseView::SCI_GETMARGINWIDTHN, 0); };
    // Nine lines already get the width of ten, two digits and one to spare, so the margin does not
    // jump when the tenth is typed.
    EXPECT_EQ(width(), 3 * digit);
    m_view->SetCaretColumn(8, 99);
    Type("\n");
    EXPECT_EQ(width(), 3 * digit) << "ten lines";
    // Adds 89 lines to the 10 there are; at 99 the margin is already as wide as 100 lines need.
    m_view->ReplaceRange(0, 0, QString("LD X0\n").repeated(89));
    QCoreApplication::processEvents();
    EXPECT_EQ(width(), 4 * digit) << "ninety-nine lines";

    Run(Command::ShowLineNumbers);
    EXPECT_EQ(width(), 0);
}

TEST_F(SourceEditor, StoredMarksBeyondTheTextOpenWithoutThem)
{
    CILFileData stored;
    stored.SetText("LD\t\t X0\nLD\t\t X1\nLD\t\t X2");
    for (const int line : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 65535, -1, 1})
        stored.AddMarker(line, MarkerKind::Bookmark);
    stored.AddMarker(std::numeric_limits<int>::max(), MarkerKind::Error);
    // The marks pass through the stored bytes, so they are met on loading as they would be in a
    // file.
    ASSERT_TRUE(LoadBytes(*m_program, StoredBytes(stored)));
    Open(m_shell.AddProgram(m_program, FileType::IL, "MAIN"));
    for (const Command command : {Command::NextBookmark, Command::NextBookmark, Command::PreviousBookmark})
        Run(command);
    // Grabbing the view paints it, which brings the drawing of the marks into the test.
    m_view->grab();
    EXPECT_TRUE(m_view->HasMark(1, MarkerKind::Bookmark));
    EXPECT_EQ(m_view->CaretLine(), 1);
}
