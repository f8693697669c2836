/*
 * Types an instruction list and a data block, replaces text in the list, and checks that both come
 * back the same after saving, closing and reopening the project.
 */
#include "app/editors/text/source/TextBaseView.h"
#include "tests/journeys/Journey.h"

namespace {

class TextEditing : public CJourney
{
protected:
    QString ActiveText() { return dynamic_cast<CTextBaseView&>(ActiveView()).GetText(); }
};

} // namespace

TEST_F(TextEditing, TypeReplaceAndKeepAnInstructionListAndTheDataBlock)
{
    CreateProject("Mixer", "Instruction List");
    Type("ld x0 //start\nout y8\nld x1 \nout y0 \n");
    ASSERT_EQ(ActiveText(), "LD\t\t X0                         //start\nOUT y8\nLD\t\t X1\nOUT\t\t Y0\n");

    Press("Ctrl+H");
    QWidget& page = Child<QWidget>(*QApplication::activeWindow(), "replacePage");
    TypeOver(Child<QLineEdit>(page, "findWhat"), "x");
    TypeOver(Child<QLineEdit>(page, "replaceWith"), "M");
    // The message has to report 2 replacements, X0 and X1, so the lower-case x also finds
    // capitals.
    AnswerMessage("2");
    QTest::mouseClick(&Child<QPushButton>(page, "replaceAll"), Qt::LeftButton);
    Settle();
    const QString program = ActiveText();
    EXPECT_EQ(program, "LD\t\t M0                         //start\nOUT y8\nLD\t\t M1\nOUT\t\t Y0\n");
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_Escape);

    OpenFromTree(UnitId::DataBlock);
    Type("d100 1,2,3\n");
    const QString dataBlock = ActiveText();
    EXPECT_EQ(dataBlock, "D100      1, 2, 3\n");
    Press("Ctrl+S");

    Choose(CloseProject);
    Choose("recentMenu", "Mixer.qlpj");
    OpenFromTree(UnitId::FirstMainProgram);
    EXPECT_EQ(ActiveText(), program);
    EXPECT_TRUE(dynamic_cast<CTextBaseView&>(ActiveView()).HasMark(1, MarkerKind::Error));
    OpenFromTree(UnitId::DataBlock);
    EXPECT_EQ(ActiveText(), dataBlock);
}
