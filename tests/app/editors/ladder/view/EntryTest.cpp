/*
 * Covers entering instructions in the ladder, typed into the input line or through the dialogs
 * that commands and instruction names open. Text goes in key by key, a newline commits it, and the
 * result shows in the ladder picture, the cursor and the global variable table. Where a message or
 * dialog is expected, its reply is queued first, and Refocus follows before typing goes on.
 */
#include "app/editors/ladder/dialogs/DlgLDAddElemComm.h"
#include "app/editors/ladder/dialogs/DlgLDCallIns.h"
#include "app/editors/ladder/dialogs/DlgLDComplexIns.h"
#include "app/editors/ladder/dialogs/DlgSimpleIns.h"
#include "app/editors/ladder/dialogs/LDDlgLDComment.h"
#include "catalogue/XMLInsQueryer.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "tests/app/editors/ladder/view/ViewFixture.h"

using testing::ElementsAre;
using LadderEntry = ViewFixture;

TEST_F(LadderEntry, TypingTwoLinesMakesARung)
{
    Open();
    Type("ld x0\nout y0\n");
    EXPECT_THAT(Picture(), ElementsAre("LD X0, OUT Y0"));
    EXPECT_EQ(Cursor(), std::pair(1, 0));
    EXPECT_TRUE(view->hasFocus());

    // Each committed line is its own undo step, so only the output goes.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_THAT(Picture(), ElementsAre("LD X0"));
}

TEST_F(LadderEntry, TheBlankAfterAWholeMnemonicNeverCompletesItToAnother)
{
    const CXMLInsQueryer& instructions = *shell.GetInsQueryer();
    // The first completion has to be the mnemonic itself, or a blank typed after it would turn it
    // into a longer one.
    for (const QString& mnemonic : instructions.GetAllILCommand())
        EXPECT_EQ(instructions.GetAutoCompletionList(mnemonic).value(0), mnemonic);
}

TEST_F(LadderEntry, ARefusedLineStaysOpenAndItsKeysNeverReachTheLadder)
{
    Open({"LD X0, OUT Y0"});
    MoveTo(0, 2);
    dialogs.ExpectMessage("");
    Type("LD X1\n");
    Refocus();
    EXPECT_TRUE(InputLine().IsOpen());

    Press(Qt::Key_Down);
    // With the line open, these commands act on its text and not on the ladder, so the next Enter
    // meets an empty line.
    Run(Command::SelectAll);
    Run(Command::Clear);
    dialogs.ExpectMessage("Type an instruction");
    Type("\n");
    Refocus();
    EXPECT_EQ(Cursor(), std::pair(0, 2));

    Press(Qt::Key_Escape);
    EXPECT_FALSE(InputLine().IsOpen());
    EXPECT_THAT(Picture(), ElementsAre("LD X0, OUT Y0"));
}

TEST_F(LadderEntry, SlashCommentsTheFirstOperand)
{
    Open();
    Type("LD X1/start");
    SaveScreenshot(*view, "ladder-input-line");
    // The comment belongs to the element and not to the spelling of the operand: PY3 stores it
    // under Y3. LM3 gets an entry even with nothing after the slash, while SM0 keeps the comment
    // it had.
    Type("\nLD SM0/ignored\nLD LM3/\nOUT PY3/lamp\nMOV D0 D1/\n");

    EXPECT_THAT(Picture(), ElementsAre("LD X1, LD SM0, LD LM3, OUT PY3", "MOV D0 D1"));
    EXPECT_EQ(shell.globals->FindGVTItemByAddress("X1")->GetComment(), "start");
    EXPECT_EQ(shell.globals->FindGVTItemByAddress("Y3")->GetComment(), "lamp");
    EXPECT_EQ(shell.globals->GetItems(ElemClass::Other).back()->GetAddress(), "LM3");
    EXPECT_FALSE(shell.globals->FindGVTItemByAddress("SM0")->GetComment().contains("ignored"));
}

TEST_F(LadderEntry, EnterModifiesTheElementAndAClickElsewhereCancels)
{
    shell.overwrite = false;
    Open({"LDP X0, OUT Y0"});
    // Enter opens the line with the element's own text. Backspace removes the 0 of X0 and the 1
    // replaces it, so the P of LDP has to survive the edit. The commit moves on to OUT Y0, which
    // the next Enter opens.
    Type("\n");
    Press(Qt::Key_Backspace);
    Type("1\n");
    EXPECT_THAT(Picture(), ElementsAre("LDP X1, OUT Y0"));

    Type("\n");
    EXPECT_EQ(Child<QLineEdit>(*view, "instruction").text(), "OUT Y0");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, PointOf({0, 0}));
    EXPECT_FALSE(InputLine().IsOpen());
}

TEST_F(LadderEntry, CommentLinesNeedRoomAndTakeNoInstructions)
{
    // The vertical line before the output reaches down into row 1, so neither row has room for a
    // comment: row 0 holds elements and row 1 is crossed by the line.
    Open({"LD X0, |OUT Y0", "LD X1"});
    dialogs.ExpectMessage("empty row");
    Type("/");
    shell.overwrite = false;
    MoveTo(1, 0);
    dialogs.ExpectMessage("vertical line");
    Run(Command::LadderCommentLine);

    MoveTo(2, 0);
    dialogs.Expect<CLDDlgLDComment>([](CLDDlgLDComment& dialog) {
        dialog.SetComment("Pump");
        dialog.accept();
    });
    Run(Command::LadderCommentLine);
    EXPECT_EQ(document->GetElemByCoor(2, 0)->GetText(), "Pump");

    Refocus();
    MoveTo(2, 0);
    Type("L");
    EXPECT_FALSE(InputLine().IsOpen());
    dialogs.ExpectMessage("comment line");
    Run(Command::LadderCoil);
}

TEST_F(LadderEntry, EachInstructionLeadsToItsDialog)
{
    Open({"LD X0"});
    dialogs.Expect<CDlgLDAddElemComm>(&QDialog::reject);
    Run(Command::LadderElementComment);

    MoveTo(0, 1);
    // The replies are used in the order of the names below: ldp, LD>=, the incomplete MO, then
    // call. ANB adds nothing, while EU and INV go in without a dialog.
    dialogs.Expect<CDlgSimpleIns>(&QDialog::reject);
    dialogs.Expect<CDlgLDComplexIns>(&QDialog::reject);
    dialogs.Expect<CDlgLDComplexIns>(&QDialog::reject);
    dialogs.Expect<CDlgLDCallIns>(&QDialog::reject);
    for (const char* text : {"ldp", "LD>=", "MO", "call", "ANB", "EU", "INV"})
        document->InsertTreeInstruction(text);
    EXPECT_THAT(Picture(), ElementsAre("LD X0, EU, INV"));

    Refocus();
    Type("MOV D0 D1");
    // Accepting the dialog untouched yields the typed instruction, so the text has to be carried
    // over from the input line.
    dialogs.Expect<CDlgLDComplexIns>(&QDialog::accept);
    Click(Child<QWidget>(*view, "openDialog"));
    EXPECT_THAT(Picture(), ElementsAre("LD X0, EU, INV, MOV D0 D1"));
}
