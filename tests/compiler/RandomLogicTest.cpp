#include "compiler/checks/StructureCheck.h"
#include "compiler/code/RungBuilder.h"
#include "compiler/code/RungEmitter.h"
#include "compiler/code/StatementReader.h"
#include "compiler/ladder/LadderReader.h"
#include "compiler/ladder/LadderWriter.h"
#include "compiler/verify/LineChecker.h"
#include "tests/compiler/Evaluators.h"
#include "tests/compiler/support/CompilerRig.h"

#include <random>

namespace {

constexpr int InputCount = 4;

/// Works below the converter, which would write a file for each of the thousands of programs.
class RandomLogic : public testing::Test, protected CTestProject
{
protected:
    int Below(int limit) { return int(m_random() % limit); }

    QString Contact(const QStringList& mnemonics)
    {
        return mnemonics[Below(int(mnemonics.size()))] + " X" + QString::number(Below(InputCount));
    }

    QString Flow() { return QStringList{"INV", "EU", "ED"}[Below(3)]; }

    /// Cells at random, with no regard to whether they make a rung.
    QStringList RandomLadder()
    {
        const int rowCount = 2 + Below(4);
        const int columnCount = 2 + Below(4);
        QStringList rows;
        for (int row = 0; row < rowCount; ++row) {
            const bool hasOutput = row == 0 || Below(2) == 0;
            const int first = row == 0 || Below(2) == 0 ? 0 : Below(columnCount);
            const int end = hasOutput ? columnCount : first + 1 + Below(columnCount - first);
            QStringList cells(columnCount + 1, ".");
            for (int column = first; column < end; ++column) {
                const int dice = Below(12);
                cells[column] = dice < 3 ? "-" : dice == 3 ? Flow() : Contact({"LD", "LD", "LDI", "LDP", "LDF"});
            }
            if (hasOutput)
                cells.back() = "OUT Y" + QString::number(row);
            for (int column = 1; row > 0 && column <= columnCount; ++column) {
                if (column == first || (column == end && !hasOutput) || Below(12) == 0)
                    m_verticals.push_back({row - 1, column});
            }
            rows << cells.join(", ");
        }
        return rows;
    }

    /// Boxes, steps and jumps among the contacts, with vertical lines anywhere.
    QStringList RandomMixedLadder()
    {
        static const QStringList anywhere = {".",       "-",        "LD X0",     "LDI X1",   "LDP X2",   "INV",
                                             "EU",      "OUT Y0",   "SET S20",   "MOV 1 D0", "INC D1",   "STL S0",
                                             "STL S20", "RET",      "LBL 1",     "CJ 1",     "FOR 2",    "NEXT",
                                             "END",     "LD> D0 5", "AND= D1 2", "OUT S0",   "TON T0 5", "RST S20"};
        static const QStringList last = {"OUT Y0", "MOV 1 D0", "SET S20", "CJ 1", "RET", "OUT S0"};
        static const QStringList inner = {"LD X0", "LDI X1", "-", "AND= D1 2", "EU"};
        const int rowCount = 1 + Below(5);
        const int columnCount = 1 + Below(5);
        QStringList rows;
        for (int row = 0; row < rowCount; ++row) {
            QStringList cells;
            for (int column = 0; column < columnCount; ++column) {
                const bool isLast = column + 1 == columnCount;
                const QStringList& choice = isLast && Below(3) != 0    ? last
                                            : !isLast && Below(2) == 0 ? inner
                                                                       : anywhere;
                cells << (row + 1 < rowCount && Below(4) == 0 ? "|" : "") + choice[Below(int(choice.size()))];
            }
            rows << cells.join(", ");
        }
        return rows;
    }

    void AddVerticals(CLDFileData& ladder)
    {
        for (const tagElemPosition cell : std::exchange(m_verticals, {}))
            ladder.AddVerticalLine(cell);
    }

    QStringList RandomTerms(int depth, bool mayBeParallel)
    {
        QStringList lines;
        for (int left = Below(3); left > 0; --left) {
            const int dice = Below(12);
            const bool parallel = mayBeParallel && Below(2) == 0;
            if (dice == 0)
                lines << Flow();
            else if (dice < 5 && depth > 0)
                lines << RandomBlock(depth - 1) << (parallel ? "ORB" : "ANB");
            else
                lines << (parallel ? Contact({"OR", "ORI", "ORP", "ORF"}) : Contact({"AND", "ANI", "ANDP", "ANDF"}));
        }
        return lines;
    }

    QStringList RandomBlock(int depth) { return QStringList{Contact({"LD", "LDI"})} + RandomTerms(depth, true); }

    QStringList RandomOutputs(int depth)
    {
        if (depth == 0 || Below(2) == 0)
            return {"OUT M" + QString::number(m_coils++)};
        QStringList lines;
        for (const char* point : Below(2) == 0 ? std::vector{"MPS", "MPP"} : std::vector{"MPS", "MRD", "MPP"})
            lines << point << RandomTerms(2, false) << RandomOutputs(depth - 1);
        return lines;
    }

    /// Nothing when the ladder is refused.
    std::optional<QStringList> ToList(const CLDFileData& ladder) const
    {
        CDiagnostics log;
        const CStatementReader reader(m_checker, ProgType::Main, log);
        QStringList lines;
        for (const tagStatement& statement : EmitRungs(ReadLadder(ladder, reader), reader))
            lines << statement.Text();
        return log.HasErrors() ? std::nullopt : std::optional(lines);
    }

    /// Whether a compile would find no fault in the blocks, branches and steps of the list.
    bool IsWellFormed(const QStringList& lines) const
    {
        CDiagnostics log;
        CheckStructure(CStatementReader(m_checker, ProgType::Main, log).ReadText(lines.join('\n')), m_checker.Limits(),
                       log);
        return !log.HasErrors();
    }

    bool ToLadder(const QStringList& lines, CLDFileData& ladder) const
    {
        CDiagnostics log;
        const Statements statements = CStatementReader(m_checker, ProgType::Main, log).ReadText(lines.join('\n'));
        CheckStructure(statements, m_checker.Limits(), log);
        EXPECT_FALSE(log.HasErrors()) << lines.join("; ");
        if (const Rungs rungs = log.HasErrors() ? Rungs() : BuildRungs(statements, log); !log.HasErrors())
            WriteLadder(rungs, ladder, log);
        return !log.HasErrors();
    }

    /// Every combination of inputs, upwards and then downwards, so that each input has edges of both kinds.
    static testing::AssertionResult Agree(const CLDFileData& ladder, const QStringList& lines)
    {
        constexpr int combinations = 1 << InputCount;
        CScanMemory ofLadder;
        CScanMemory ofList;
        for (int scan = 0; scan < 2 * combinations; ++scan) {
            const int pattern = scan < combinations ? scan : ~scan;
            Bits inputs;
            for (int input = 0; input < InputCount; ++input)
                inputs["X" + QString::number(input)] = pattern >> input & 1;
            ofLadder.SetInputs(inputs);
            ofList.SetInputs(inputs);
            if (ScanLadder(ladder, ofLadder) != ScanList(lines, ofList))
                return testing::AssertionFailure() << PictureOf(ladder).join('\n') << '\n' << lines.join("; ");
        }
        return testing::AssertionSuccess();
    }

private:
    std::mt19937 m_random{7};
    const CLineChecker m_checker{dataCenter, nullptr};
    std::vector<tagElemPosition> m_verticals;
    int m_coils = 0;
};

TEST_F(RandomLogic, ALadderItsListAndTheLadderRebuiltFromThatAgree)
{
    int accepted = 0;
    int withBlocks = 0;
    for (int round = 0; round < 1500; ++round) {
        CLDFileData ladder;
        FillLadder(ladder, RandomLadder());
        AddVerticals(ladder);
        const std::optional<QStringList> lines = ToList(ladder);
        if (!lines)
            continue;
        ++accepted;
        withBlocks += lines->contains("ANB") || lines->contains("MPS");

        CLDFileData rebuilt;
        ASSERT_TRUE(Agree(ladder, *lines));
        ASSERT_TRUE(ToLadder(*lines, rebuilt)) << lines->join("; ");
        ASSERT_TRUE(Agree(rebuilt, *lines));
    }
    EXPECT_GT(accepted, 300);
    EXPECT_GT(withBlocks, 60);
}

TEST_F(RandomLogic, ALadderOfEveryKindOfCellIsDrawnBackFromItsList)
{
    int accepted = 0;
    for (int round = 0; round < 6000; ++round) {
        CLDFileData ladder;
        FillLadder(ladder, RandomMixedLadder());
        const std::optional<QStringList> lines = ToList(ladder);
        if (!lines || !IsWellFormed(*lines))
            continue;
        ++accepted;
        CLDFileData rebuilt;
        ASSERT_TRUE(ToLadder(*lines, rebuilt)) << PictureOf(ladder).join('\n');
        ASSERT_EQ(ToList(rebuilt), lines) << PictureOf(ladder).join('\n');
    }
    EXPECT_GT(accepted, 250);
}

TEST_F(RandomLogic, AListItsLadderAndTheListReadFromThatAgree)
{
    int drawn = 0;
    for (int round = 0; round < 300; ++round) {
        const QStringList lines = RandomBlock(3) + RandomOutputs(2);
        CLDFileData ladder;
        if (!ToLadder(lines, ladder)) {
            ASSERT_TRUE(lines.contains("INV") || lines.contains("EU") || lines.contains("ED")) << lines.join("; ");
            continue;
        }
        ++drawn;
        const std::optional<QStringList> readBack = ToList(ladder);
        ASSERT_TRUE(Agree(ladder, lines));
        ASSERT_TRUE(readBack) << PictureOf(ladder).join('\n');
        ASSERT_TRUE(Agree(ladder, *readBack));
    }
    EXPECT_GT(drawn, 200);
}

} // namespace
