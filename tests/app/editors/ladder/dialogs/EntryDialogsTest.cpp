/*
 * Fills in the ladder editor's entry dialogs as a user would and compares the instruction that
 * ends up in the ladder with the expected text. The fixture ties a document to a program in a fake
 * project and to a fake view, whose cursor says where an entry goes. Confirm accepts a dialog,
 * reads the instruction back from the cursor's row and moves on to the next row, so one test can
 * enter many. Message boxes are announced to the dialog script before the step that opens them,
 * and comments are looked up in the project's global table.
 */
#include "app/editors/ladder/dialogs/DlgLDAddElemComm.h"
#include "app/editors/ladder/dialogs/DlgLDCallIns.h"
#include "app/editors/ladder/dialogs/DlgLDComplexIns.h"
#include "app/editors/ladder/dialogs/DlgSimpleIns.h"
#include "app/editors/ladder/dialogs/LDDlgLDComment.h"
#include "app/editors/ladder/dialogs/OperandComments.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/Events.h"
#include "datamodel/program/ladder/LDFileData.h"

#include "tests/app/editors/ladder/document/FakeLadderView.h"
#include "tests/app/support/FakeServices.h"
#include "tests/datamodel/support/EventCounter.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

class EntryDialogs : public testing::Test
{
protected:
    EntryDialogs()
    {
        const tagFileProp unit = m_shell.AddProgram(m_ladder, FileType::LD, "MAIN");
        m_document.SetPOUID(unit.id);
        m_document.SetFileData(unit.Data);
        // The same column that Confirm returns to in each new row.
        m_view.cursor = {0, 1};
    }

    /// Presses OK and gives the instruction that the ladder then ends with; empty while the dialog stays open.
    QString Confirm(QDialog& dialog)
    {
        dialog.accept();
        // A dialog that refuses its input stays open and its result is not Accepted. The cursor
        // then stays too, so the next try goes to the same row.
        if (dialog.result() != QDialog::Accepted)
            return {};
        // Searches leftwards from the last column, so the text comes from the element in the
        // ladder and not from the dialog's fields.
        const LDElementPtr element = m_ladder->FindRowLeftElem({m_view.cursor.Row, CLDElement::LastColumn});
        m_view.cursor = {m_view.cursor.Row + 1, 1};
        return element->GetWholeInstruction();
    }

    static QStringList Items(const QDialog& dialog, const char* name)
    {
        QStringList items;
        // The list's own length is the loop counter: it grows by one per round until it matches
        // the combo box.
        for (const auto& combo = Child<QComboBox>(dialog, name); items.size() < combo.count();)
            items << combo.itemText(static_cast<int>(items.size()));
        return items;
    }

    static void Choose(QDialog& dialog, const char* name, const QString& beginning)
    {
        auto& combo = Child<QComboBox>(dialog, name);
        // The beginning is enough, as the entries go on with a range such as "C(0~199)". Without a
        // match the index is -1 and the box ends up with no choice.
        combo.setCurrentIndex(combo.findText(beginning, Qt::MatchStartsWith | Qt::MatchCaseSensitive));
        // Qt sends this signal only when a user picks an entry, not for setCurrentIndex, so it is
        // sent by hand for the dialog to react.
        emit combo.activated(combo.currentIndex());
    }

    static QLineEdit& Edit(const QDialog& dialog, const char* name) { return Child<QLineEdit>(dialog, name); }

    // Declared first because the ladder and the document take their services from it, and the view
    // takes the document.
    CFakeServices m_shell;
    std::shared_ptr<CLDFileData> m_ladder = std::make_shared<CLDFileData>(&m_shell.dataCenter);
    CLDDoc m_document{m_shell.services};
    CFakeLadderView m_view{m_document};
    CDialogScript m_dialogs;
};

} // namespace

TEST_F(EntryDialogs, BuildAPulsedDoubleMove)
{
    CDlgLDComplexIns dialog(m_document, InstructionCategories::All, "MOV");
    ShowAndActivate(dialog);
    // The two switches turn MOV into DMOVP: the 32-bit width adds the D in front and the pulse the
    // P at the end.
    Click(Child<QWidget>(dialog, "width32"));
    Click(Child<QWidget>(dialog, "pulse"));
    Choose(dialog, "kind0", "Hexadecimal");
    TypeOver(Edit(dialog, "value0"), "FF");
    // Picking the kind that is already set must not clear the value; the FF typed before is still
    // in the final instruction.
    Choose(dialog, "kind0", "Hexadecimal");
    // The second operand is still empty, so OK is refused with a message and nothing is entered.
    m_dialogs.ExpectMessage("not complete");
    EXPECT_EQ(Confirm(dialog), "");

    Choose(dialog, "kind1", "KnM");
    // Eight groups of four bits make up the 32 bits of the chosen width.
    EXPECT_EQ(Edit(dialog, "count1").text(), "8");
    SaveScreenshot(dialog, "ladder-instruction-dialog");
    // No number is typed for the register, so the dialog supplies the 0 of D0.
    Choose(dialog, "kind1", "D(");
    EXPECT_EQ(Confirm(dialog), "DMOVP 16#FF D0");
}

TEST_F(EntryDialogs, EveryFormOfOperandReopensAlike)
{
    // With symbols shown, the operand D7 has to come back as SPEED and not as its address.
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    m_shell.globals->Define("D7", "SPEED");
    for (const QString line : {"DMOVP 16#FF D0", "MOV K2M10Z1 U0.5", "MOV 2#101 Z3", "MOV SPEED D1Z2", "RMOV -1.5 D0",
                               "ASC \"k z1 #a\" D0", "SET D10.3", "DEC D0", "PLS 3000 2 Y1"}) {
        tagCompileResult result;
        // Checked first, so that a line the document itself rejects is not blamed on the dialog.
        ASSERT_TRUE(m_document.VerifyLine(line, result)) << line;
        CDlgLDComplexIns dialog(m_document, InstructionCategories::All, line);
        EXPECT_EQ(Confirm(dialog), line);
    }
}

TEST_F(EntryDialogs, OnlyATextConstantIsQuoted)
{
    CDlgLDComplexIns text(m_document, InstructionCategories::All, "ASC");
    Choose(text, "kind0", "Text");
    // The quotes are put in at once, with the cursor at position 1 between them, ready for the
    // text.
    EXPECT_EQ(Edit(text, "value0").text(), "\"\"");
    EXPECT_EQ(Edit(text, "value0").cursorPosition(), 1);

    // Gives CALL a subroutine to name. Such a name is text as well, but the field starts empty and
    // the instruction carries no quotes.
    m_shell.AddProgram(std::make_shared<CLDFileData>(), FileType::LD, "PUMP", ProgType::Subroutine);
    CDlgLDComplexIns call(m_document, InstructionCategories::All, "CALL");
    Choose(call, "kind0", "Text");
    EXPECT_EQ(Edit(call, "value0").text(), "");
    TypeOver(Edit(call, "value0"), "PUMP");
    EXPECT_EQ(Confirm(call), "CALL PUMP");
}

TEST_F(EntryDialogs, KindsShowTheRangesThatTheInstructionTakes)
{
    EXPECT_THAT(Items(CDlgLDComplexIns(m_document, InstructionCategories::All, "DHSCS"), "kind1"),
                testing::Contains("C(235~255)"));
    EXPECT_THAT(Items(CDlgLDComplexIns(m_document, InstructionCategories::All, "MOV"), "kind0"),
                testing::Contains("C(0~199)"));

    CDlgLDComplexIns timer(m_document, InstructionCategories::All, "TON T0 10");
    // Counts only the separators, so the wording between them is free to change.
    EXPECT_EQ(Child<QLabel>(timer, "timerPrecision").text().count(u';'), 3);

    // Typed in small letters on purpose: the entered instruction comes out in capitals.
    CDlgLDComplexIns compare(m_document, InstructionCategories::Comparisons, "ld>= d0 5");
    EXPECT_FALSE(Child<QComboBox>(compare, "category").isEnabled());
    EXPECT_EQ(Confirm(compare), "LD>= D0 5");
}

TEST_F(EntryDialogs, ACoilTakesItsCommentIntoTheTable)
{
    CDlgSimpleIns dialog("OUT", ElemKind::Out, m_document);
    ShowAndActivate(dialog);
    EXPECT_EQ(Items(dialog, "kind").mid(0, 4), QStringList({"T", "C", "Y", "M"}));
    // Goes to whatever has the focus after opening, which checks that the user can type the number
    // straight away.
    QTest::keyClicks(QApplication::focusWidget(), "8");
    EXPECT_EQ(Confirm(dialog), "");
    // This refusal is reported on the compile page and not in a message box, so the script expects
    // none.
    EXPECT_EQ(CErrorCenter::GetMessages(MessagePage::Compile).size(), 1U);

    // The leading zero is dropped: 05 is entered as Y5.
    TypeOver(Edit(dialog, "number"), "05");
    TypeOver(Edit(dialog, "comment"), "泵");
    SaveScreenshot(dialog, "ladder-coil-dialog");
    EXPECT_EQ(Confirm(dialog), "OUT Y5");
    // The comment typed for Y5 is found under PY5 as well.
    EXPECT_EQ(OperandComment("PY5", *m_shell.globals), "泵");
}

TEST_F(EntryDialogs, AContactOpensOnItsOperand)
{
    // A single bit of a register, so the range shown has to name bits too and begins at D0.0.
    CDlgSimpleIns bit("LD D10.3", ElemKind::LD, m_document);
    EXPECT_EQ(Items(bit, "kind").mid(0, 3), QStringList({"X", "M", "SM"}));
    EXPECT_TRUE(Child<QLabel>(bit, "range").text().startsWith("D0.0 ~ D"));
    EXPECT_EQ(Confirm(bit), "LD D10.3");

    // Read before the dialog opens, so that the last check shows that confirming left the
    // read-only comment alone.
    const QString systemComment = OperandComment("SM0", *m_shell.globals);
    CDlgSimpleIns system("LDP SM0", ElemKind::LDP, m_document);
    EXPECT_TRUE(Edit(system, "comment").isReadOnly());
    EXPECT_EQ(Confirm(system), "LDP SM0");
    EXPECT_EQ(OperandComment("SM0", *m_shell.globals), systemComment);
}

TEST_F(EntryDialogs, ACallNeedsAnOperandForEachParameter)
{
    const auto subroutine = std::make_shared<CLDFileData>();
    CLVTData& variables = *subroutine->GetLVTData();
    // Row 1 stays unnamed. Only START and DONE turn out to be parameters; SCRATCH has a name but
    // gets no row in the dialog.
    for (const auto& [row, name] : {std::pair{0, "START"}, {2, "DONE"}, {3, "SCRATCH"}})
        variables.GetAt(row).SetValueName(name);
    variables.ReAssignAddress(0, m_shell.GetHDSetQueryer());
    m_shell.AddProgram(subroutine, FileType::LD, "Mixer", ProgType::Subroutine);

    CDlgLDCallIns dialog(m_document, "");
    ShowAndActivate(dialog);
    m_dialogs.ExpectMessage("Choose the subroutine");
    EXPECT_EQ(Confirm(dialog), "");
    Choose(dialog, "subroutine", "Mixer");
    auto& grid = Child<CVSFlexGrid>(dialog, "parameters");
    // A header and one row for each of the two parameters.
    ASSERT_EQ(grid.GetRows(), 3);
    // The blanks around the operand are trimmed, as the final call shows. Column 4 takes the
    // operand.
    grid.SetText(1, 4, " X0 ");
    m_dialogs.ExpectMessage("Parameter 2 has no");
    EXPECT_EQ(Confirm(dialog), "");
    grid.SetText(2, 4, "Y0");
    SaveScreenshot(dialog, "ladder-call-dialog");
    // Compared in capitals, so the case in which the name Mixer is kept does not matter. X0 is
    // still there from before the refusal.
    EXPECT_EQ(Confirm(dialog).toUpper(), "CALL MIXER X0 Y0");

    // Confirm has already moved the cursor to row 1, so the box is looked up in row 0.
    const LDElementPtr box = m_ladder->FindRowLeftElem({0, CLDElement::LastColumn});
    EXPECT_EQ(box->GetWidth(), 4);
    // With the cursor back on the box, the next dialog works on this call instead of starting a
    // new row.
    m_view.cursor = box->GetPosition();
    // One operand more than the subroutine has parameters; Y2 is dropped.
    CDlgLDCallIns again(m_document, "CALL MIXER X1 Y1 Y2");
    EXPECT_EQ(Confirm(again).toUpper(), "CALL MIXER X1 Y1");
}

TEST_F(EntryDialogs, CommentsOfAnElementAndOfALine)
{
    const CEventCounter<CRHVEventGVTChanged> views;

    CDlgLDAddElemComm dialog({"SD0", "D0", "V1", "D0", "PY5"}, m_document);
    ShowAndActivate(dialog);
    // Five operands give two fields: D0 counts once although it comes twice, PY5 gets the other,
    // and SD0 and V1 get none.
    ASSERT_EQ(dialog.findChildren<QLineEdit*>().size(), 2);
    TypeOver(Edit(dialog, "comment0"), "A" + QString(20, u'泵'));
    SaveScreenshot(dialog, "ladder-comments-dialog");
    dialog.accept();
    // Of the 21 characters typed, 20 are kept: the letter and 19 more.
    EXPECT_EQ(OperandComment("D0", *m_shell.globals), "A" + QString(19, u'泵'));
    // Its field was left empty, yet the address now has an entry in the table.
    EXPECT_TRUE(m_shell.globals->ExistsAddress("Y5"));
    // One event for the whole dialog, not one per operand.
    EXPECT_EQ(views.count, 1);

    CLDDlgLDComment line;
    m_dialogs.ExpectMessage("Type the text");
    line.accept();
    // Rejected is also the result of a dialog that has not been closed, so this shows that
    // accepting without a text did nothing.
    EXPECT_EQ(line.result(), QDialog::Rejected);
}

TEST_F(EntryDialogs, EveryBoxAndComparisonOfTheModelReopensAlike)
{
    // Gives an operand text that the operand should accept: the first sample in the table whose
    // kind it takes, so the order of the table decides. An operand with none of these kinds gets a
    // number, the low end of its range or 1 if it has none.
    const auto sampleOf = [](const tagOperand& operand) -> QString {
        using enum OperandKind;
        const std::pair<OperandKind, const char*> samples[] = {{D, "D10"},  {Y, "Y0"}, {X, "X0"},   {M, "M10"},
                                                               {C, "C235"}, {T, "T0"}, {S, "S900"}, {Text, "\"a\""}};
        for (const auto& [kind, text] : samples) {
            if (operand.Kinds.testFlag(kind))
                return text;
        }
        return QString::number(operand.ConstantRange ? operand.ConstantRange->Low : 1);
    };

    int reopened = 0;
    for (const tagInstruction& instruction : m_shell.GetInsQueryer()->GetAllInstructions()) {
        const bool isBox = instruction.Kind == ElemKind::Box;
        QString line = instruction.Name;
        for (const tagOperand& operand : instruction.Operands)
            line += u' ' + sampleOf(operand);
        tagCompileResult result;
        // The order matters: the kind is tested first, then VerifyLine fills the result that
        // AcceptsInstruction reads. Instructions for which the samples do not make a valid line
        // are passed over.
        if ((!isBox && instruction.Kind != ElemKind::Compare) || !m_document.VerifyLine(line, result) ||
            !m_document.AcceptsInstruction(result, false))
            continue;

        CDlgLDComplexIns dialog(m_document, isBox ? InstructionCategories::All : InstructionCategories::Comparisons,
                                line);
        // Compared with the text that the verified result gives, not with the line built above,
        // since the two may be written differently.
        EXPECT_EQ(Confirm(dialog), CLDElement(result.Kind, {}, {}).GetInsFromVerifyResult(result, false));
        ++reopened;
    }
    // Keeps the test from passing on nothing, should the filter above start to skip nearly
    // everything.
    EXPECT_GT(reopened, 200);
}

TEST_F(EntryDialogs, AContactsCommentIsKeptWholeAndOutlivesItsUndo)
{
    const QString comment(50, u'a');
    CDlgSimpleIns dialog("LD X1", ElemKind::LD, m_document);
    ShowAndActivate(dialog);
    TypeOver(Edit(dialog, "comment"), comment);
    EXPECT_EQ(Confirm(dialog), "LD X1");
    // Undo takes back the contact but not the comment, which lives in the project's table, outside
    // the document's history. The project therefore still counts as modified.
    m_document.Undo();
    EXPECT_EQ(OperandComment("X1", *m_shell.globals), comment);
    EXPECT_TRUE(m_shell.projectModified);
}
