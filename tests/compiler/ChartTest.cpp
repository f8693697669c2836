/*
 * Converts sequential function charts to instruction lists and back, and checks the errors for
 * charts and lists that don't fit. Charts are written as rows of cells and lists as instructions
 * joined by semicolons, so both directions can be compared as text. Where the order of
 * instructions matters, the lists must match exactly. The random test instead compares the set of
 * transitions through TransitionsOf, because a chart may put them in another order.
 */
#include "tests/compiler/support/CompilerRig.h"

#include <random>

namespace {

using namespace MessageCode;

class Charts : public testing::Test, protected CCompilerRig
{
protected:
    // The cell is given as row and column and must hold an element with a ladder, as the result of
    // Lookup is used directly. Changes made through the reference go into the chart itself.
    static CLDFileData& Inside(const tagFileProp& chart, tagElemPosition cell)
    {
        return *Chart(chart).GetSFCElemMap().Lookup(cell)->GetLDData();
    }

    /// Each transition as its steps, its contact and its targets, whatever their order.
    static std::multiset<QString> TransitionsOf(const QString& list)
    {
        // Adjacent STL lines form one joint set of steps, and each LD opens a transition from the
        // current set. An LD must come before the first target, which is added to the latest
        // transition. "STL S0; LD X0; SET S20; RET" gives the single text "LD X0 SET S20 STL S0".
        std::vector<QStringList> transitions;
        QStringList steps;
        QString before;
        // A jump such as >S0 comes out as OUT S0 where the source list may have SET S0, so both
        // are read as SET.
        for (const QString& line : QString(list).replace("OUT S", "SET S").split("; ")) {
            if (line.startsWith("STL"))
                steps = before.startsWith("STL") ? steps << line : QStringList{line};
            else if (line.startsWith("LD"))
                transitions.push_back(steps + QStringList{line});
            else if (line != "RET")
                transitions.back() << line;
            // Tells a further STL of a joint set from one that starts a new set.
            before = line;
        }
        // A multiset, so that a transition lost or doubled among equal ones still shows.
        std::multiset<QString> texts;
        for (QStringList& transition : transitions) {
            transition.sort();
            texts.insert(transition.join(' '));
        }
        return texts;
    }
};

TEST_F(Charts, BecomeStepInstructionsAndComeBack)
{
    // In the rows, a step below a transition becomes SET, >S0 becomes OUT S0 and !S40 becomes RST
    // S40. Cells with = are double lines: steps joined by one appear as adjacent STL lines, as in
    // "STL S21; STL S30; LD X3".
    const std::pair<QStringList, QString> cases[] = {
        {{"S0", "X0", "S20", "X1", ">S0"}, "STL S0; LD X0; SET S20; STL S20; LD X1; OUT S0; RET"},
        {{"S0", "udr dl", "X0 X1", "S20 S30", "X2 X3", "S21 ud", "X4 ud", "udr ul", "S40", "X5", "!S40"},
         "STL S0; LD X0; SET S20; LD X1; SET S30; STL S20; LD X2; SET S21; STL S21; LD X4; SET S40; "
         "STL S30; LD X3; SET S40; STL S40; LD X5; RST S40; RET"},
        {{"S0", "X0", "=udr =dl", "S20 S30", "X1 ud", "S21 ud", "=udr =ul", "udr dl", "X2 X3", ">S0 S40"},
         "STL S0; LD X0; SET S20; SET S30; STL S20; LD X1; SET S21; STL S21; STL S30; LD X2; OUT S0; "
         "STL S21; STL S30; LD X3; SET S40; RET"},
        {{"S0 S1", "=udr =ul", "X0", "=udr =dl", ">S0 >S1"}, "STL S0; STL S1; LD X0; OUT S0; OUT S1; RET"},
        // A selection inside one branch of a simultaneous sequence.
        {{"S0", "X0", "=udr =lr =dl", "S20 . S30", "udr dl ud", "X1 X2 ud", "S21 S22 ud", "X3 X4 ud", "udr ul ud",
          "S23 . ud", "=udr =lr =ul", "X5", ">S0"},
         "STL S0; LD X0; SET S20; SET S30; STL S20; LD X1; SET S21; LD X2; SET S22; STL S21; LD X3; SET S23; "
         "STL S22; LD X4; SET S23; STL S23; STL S30; LD X5; OUT S0; RET"}};
    for (const auto& [rows, list] : cases) {
        const tagFileProp chart = AddChart("Main", rows);
        EXPECT_EQ(ListOf(chart), list);
        EXPECT_EQ(PictureOf(Chart(Convert(AddList("Main", list), FileType::SFC))), rows);
        // Takes the longer way through a ladder, which must lose nothing of the layout either.
        EXPECT_EQ(PictureOf(Chart(Convert(Convert(chart, FileType::LD), FileType::SFC))), rows);
    }
}

TEST_F(Charts, KeepTheirBlocksActionsAndOrder)
{
    // The rebuilt chart shows the step by this symbol, while the lists keep S20.
    globals->Define("S20", "FILLING");
    const tagFileProp chart = AddChart("Main", {"LAD", "", "S0", "X0", "S20", "X1", ">S0", "", "LAD"});
    FillLadder(Inside(chart, {0, 0}), {"LD SM1, SET S0"});
    FillLadder(Inside(chart, {4, 0}), {"-, OUT Y0", "LD X2, OUT Y1", "TON T0 50"});
    FillLadder(Inside(chart, {8, 0}), {"LD X7, OUT Y7"});
    // OUT Y0 may follow STL S20 directly, but the timer comes after the rung of X2 and gets LD SM0
    // so as not to depend on it.
    const QString list = "LD SM1; SET S0; STL S0; LD X0; SET S20; STL S20; OUT Y0; LD X2; OUT Y1; LD SM0; TON T0 50; "
                         "LD X1; OUT S0; RET; LD X7; OUT Y7";
    EXPECT_EQ(ListOf(chart), list);

    const tagFileProp rebuilt = Convert(AddList("Main", list), FileType::SFC, true);
    EXPECT_EQ(PictureOf(Chart(rebuilt)), (QStringList{"LAD", "", "S0", "X0", "FILLING", "X1", ">S0", "", "LAD"}));
    EXPECT_EQ(ListOf(rebuilt), list);
}

TEST_F(Charts, TakeAListWithoutMovingItsOutputs)
{
    // These have actions after a transition, or jumps and loops around or inside steps. Order
    // counts: in the second, OUT Y0 reads S20 after RST S20, so moving it ahead would change the
    // result.
    for (const char* list :
         {"STL S0; LD X0; SET S20; LD SM0; TON T0 5; LD T0; OUT S0; LD X1; TON T1 5; STL S20; OUT Y0; RET",
          "STL S0; LD X0; RST S20; LD S20; OUT Y0; LD X1; SET S20; STL S20; OUT Y1; RET",
          "LD X1; CJ 1; STL S0; LD X0; SET S20; STL S20; LD SM0; FOR 3; LD SM0; INC D0; NEXT; RET; LBL 1"})
        EXPECT_EQ(ListOf(Convert(AddList("Main", list), FileType::SFC)), list);
}

TEST_F(Charts, WrongLinksAreErrorsAtTheirCells)
{
    // Positions are row and column of the cell, followed after a slash by those inside its ladder:
    // X8 fails at "1,0/0,0", as 8 is no octal digit. One transition leading to several steps needs
    // a double line, and one step leading to several transitions a single one.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"S0", "S20"}, {Error(TransitionMissing, "1,0")}},
        {{"S0", "X0"}, {Error(NoStepBelow, "1,0")}},
        {{"X0", "S20"}, {Error(NoStepAbove, "0,0")}},
        {{"S0", "X0", "X1", "S20"}, {Error(NoStepBelow, "1,0"), Error(NoStepAbove, "2,0")}},
        {{"S0", "X0", "udr", "S20"}, {Error(LooseChartElement, "2,0")}},
        {{"S0 >S0"}, {Error(LooseChartElement, "0,1")}},
        {{"S0", "X0", "udr dl", "S20 S21"}, {Error(NeedsDoubleLine, "1,0")}},
        {{"S0", "=udr =dl", "X0 X1", "S20 S21"}, {Error(NeedsSingleLine, "2,0"), Error(NeedsSingleLine, "2,1")}},
        {{"S0", "X0", ">S21"}, {Error(UndefinedStep, "2,0")}},
        {{"S0", "X0", "S20", "LAD", "S21", "X1", ">S0"}, {Error(TransitionMissing, "3,0")}},
        {{"S0", "X0", "S20", "X1", "S20", "X2", ">S0"}, {Error(DuplicateStep, "4,0")}},
        {{"S0", "X8", "S2000"}, {Error(NotOctal, "1,0/0,0"), Error(OutOfRange, "2,0")}}};
    for (const auto& [rows, errors] : cases)
        EXPECT_EQ(CompileUnit(AddChart("Main", rows)), errors) << rows.join('\n');
}

TEST_F(Charts, InnerLaddersAreHeldToTheirPlace)
{
    const tagFileProp chart = AddChart("Main", {"S0", "X0", "S20", "X1", "S21", "X2", ">S0"});
    FillLadder(Inside(chart, {0, 0}), {"LD X0, TRANS", "RET"});
    // Row 1 becomes a fresh transition without a condition, while row 3 is left with no ladder at
    // all. The two must give different errors.
    Inside(chart, {1, 0}).EraseRows(0, 0);
    Inside(chart, {1, 0}).InitAsTrans();
    Inside(chart, {3, 0}).EraseRows(0, 0);
    FillLadder(Inside(chart, {5, 0}), {"", "LD X0, OUT Y0"});
    // Only these errors are required; others may come along with them.
    EXPECT_THAT(CompileUnit(chart), testing::IsSupersetOf({Error("EV119", "0,0/0,1"), Error(StepInChart, "0,0/1,0"),
                                                           Error(NoCondition, "1,0/0,1"), Error(OneTransNeeded, "3,0"),
                                                           Error("EV117", "5,0/1,1")}));
}

TEST_F(Charts, ListsOfAnotherShapeAreRefused)
{
    // A chain of 380 steps, S20 to S399, each leading to the next. It is sound as a sequence but
    // too long to lay out, so its error has no position.
    QString tooLong;
    for (int step = 20; step < 400; ++step)
        tooLong += QString("STL S%1; LD X0; SET S%2; ").arg(step).arg(step + 1);
    // The number is the index of the offending instruction, counted from 0: in the first list OUT
    // Y0 is number 3. In the fourth, RST M0 can't be moved ahead of the transition, because that
    // transition reads M0.
    const std::pair<QString, QString> cases[] = {
        {"STL S0; LD X0; SET S20; OUT Y0; RET", Error(NoChartShape, "3")},
        {"STL S0; LD X0; SET S20; AND X1; SET S21; RET", Error(NoChartShape, "4")},
        {"STL S20; STL S21; OUT Y0; RET", Error(NoChartShape, "0")},
        {"STL S0; LD M0; SET S20; LD SM0; RST M0; RET", Error(ActionTooLate, "4")},
        {"STL S0; LD X1; CJ 1; LD X0; SET S20; LBL 1; RET", Error(ActionTooLate, "5")},
        {"STL S0; MPS; AND X0; SET S20; MPP; AND X1; SET S21; RET", Error(NotDrawable, "4")},
        {"STL S0; LD X0; SET S20; RET; LD X1; END; STL S20; OUT Y0; RET", Error(OrderNotKept, "5")},
        {tooLong + "RET", NoChartLayout}};
    for (const auto& [list, error] : cases)
        EXPECT_EQ(ConvertErrors(AddList("Main", list), FileType::SFC), QStringList{error}) << list.left(80);
}

TEST_F(Charts, RandomSequencesKeepEveryTransitionOrAreRefused)
{
    constexpr int stepCount = 7;
    // A fixed seed and plain remainders give the same sequences on every platform, which the
    // standard's distributions would not.
    std::mt19937 random(3);
    const auto anyStep = [&] { return "S" + QString::number(20 + random() % stepCount); };
    int converted = 0;
    for (int round = 0; round < 60; ++round) {
        QStringList lines;
        const auto addTransition = [&] {
            // The set drops a repeated target, so a transition has one or two. Unless the draw is
            // 0 out of 4, S20 is one of them.
            lines << "LD X" + QString::number(random() % 8);
            for (const QString& target : std::set{anyStep(), random() % 4 == 0 ? anyStep() : "S20"})
                lines << "SET " + target;
        };
        for (int step = 20; step < 20 + stepCount; ++step) {
            lines << "STL S" + QString::number(step);
            for (auto left = 1 + random() % 2; left > 0; --left)
                addTransition();
        }
        // Even rounds add a transition that leaves S25 and S26 together, which may be impossible
        // to draw.
        if (round % 2 == 0) {
            lines << "STL S25"
                  << "STL S26";
            addTransition();
        }

        const QString list = lines.join("; ") + "; RET";
        const tagFileProp unit = AddList("Main", list);
        // Only even rounds may be refused, and only for their layout. An odd round has to convert.
        if (round % 2 == 0 && ConvertErrors(unit, FileType::SFC) == QStringList{NoChartLayout})
            continue;
        ++converted;
        ASSERT_EQ(TransitionsOf(ListOf(Convert(unit, FileType::SFC))), TransitionsOf(list)) << list;
    }
    // The 30 odd rounds all count, so at least 6 of the even ones must convert as well. This keeps
    // the test from passing by refusals alone.
    EXPECT_GT(converted, 35);
}

} // namespace
