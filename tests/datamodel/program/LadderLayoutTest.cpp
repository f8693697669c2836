/*
 * Checks that FormatDisplay stretches and shrinks wires without changing what a ladder does. The
 * fixed cases compare text pictures of the rows. The random case reduces each ladder to a Netlist,
 * which knows connections but no positions, and expects the same list after formatting.
 * RemoveEmptyLines is tested both there and in a case of its own.
 */
#include "tests/support/TestSupport.h"
#include "tests/support/ladder/LadderPicture.h"

#include <random>

namespace {

QStringList Formatted(const QStringList& rows, int columns)
{
    CLDFileData ladder;
    FillLadder(ladder, rows);
    ladder.FormatDisplay(columns);
    return PictureOf(ladder);
}

/// Every instruction with the nets at its two ends; net 0 is the rail. Equal lists mean equal logic.
QStringList Netlist(const CLDFileData& ladder)
{
    // This is a union-find forest over cell corners: a node without an entry is its own root.
    std::map<tagElemPosition, tagElemPosition> parents;
    const auto root = [&](tagElemPosition node) {
        // Every node in column 0 touches the rail, so all of them count as {0, 0}.
        node = node.Column == 0 ? tagElemPosition{0, 0} : node;
        while (parents.contains(node))
            node = parents[node];
        return node;
    };
    const auto join = [&](tagElemPosition first, tagElemPosition second) {
        // The greater root is hung below the smaller one, so no loop can form and the rail stays a
        // root. The right side of the assignment is evaluated first, before operator[] adds an
        // entry that root would follow.
        if (root(first) != root(second))
            parents[std::max(root(first), root(second))] = std::min(root(first), root(second));
    };
    // All joins must be done before the first net is numbered, since a later join could still
    // change a root.
    for (const LDElementPtr& element : ladder.GetElements()) {
        const auto [row, column] = element->GetPosition();
        if (element->HasVLine())
            join({row, column}, {row + 1, column});
        if (element->GetType() == ElemKind::HorizontalLine)
            join({row, column}, {row, column + 1});
    }

    std::map<tagElemPosition, qsizetype> nets{{{0, 0}, 0}};
    // Nets are numbered in the order in which they are first met, and a known root keeps its
    // number. "LD X0, OUT Y0" gives "0 LD X0 1" and "1 OUT Y0 2".
    const auto net = [&](tagElemPosition node) { return nets.try_emplace(root(node), nets.size()).first->second; };
    QStringList lines;
    for (const LDElementPtr& element : ladder.GetElements()) {
        if (IsLineKind(element->GetType()))
            continue;
        const qsizetype input = net(element->GetPosition());
        const qsizetype output = net({element->GetRow(), element->GetEndCol()});
        lines.append(QString("%1 %2 %3").arg(input).arg(element->GetWholeInstruction()).arg(output));
    }
    return lines;
}

QStringList RandomRows(std::mt19937& random)
{
    // The wire is listed three times so that a third of the picks are wires, which gives
    // FormatDisplay something to stretch or shrink.
    const QStringList cells = {"-", "-", "-", ".", "LD X0", "|-", "|", "|LDI X1", "LD= D0 D1"};
    const QStringList ends = {".", "OUT Y0", "|OUT Y1", "MOV D0 D1"};
    QStringList rows;
    for (int row = 0; row < 6; ++row) {
        QStringList parts{random() % 2 ? "LD M0" : "."};
        for (auto left = random() % 9; left > 0; --left)
            parts.append(cells[random() % cells.size()]);
        // About one row in six is left empty, to give RemoveEmptyLines work.
        rows.append(random() % 6 ? (parts << ends[random() % ends.size()]).join(", ") : QString());
    }
    return rows;
}

} // namespace

TEST(LadderLayout, OutputsEndAtTheGivenWidth)
{
    // OUT Y0 is one column wide and starts at column 9, MOV D0 D1 is three wide and starts at 7,
    // so both end at 10. The note is left as it is.
    EXPECT_EQ(Formatted({"LD X0, |OUT Y0", "LD X1, MOV D0 D1", "//note"}, 10),
              (QStringList{"LD X0, |-, -, -, -, -, -, -, -, OUT Y0", "LD X1, -, -, -, -, -, -, MOV D0 D1", "//note"}));
}

TEST(LadderLayout, WiresShrinkButBranchesStayClosed)
{
    // Two columns are too few, so the rows take the least they need. One wire stays in row 0,
    // because LD X2 and LD X3 below it fill two columns between the same vertical lines.
    EXPECT_EQ(Formatted({"LD X0, -, -, |LD X1, -, -, -, |-, -, -, OUT Y0", "., ., ., LD X2, -, -, LD X3"}, 2),
              (QStringList{"LD X0, |LD X1, -, |OUT Y0", "., LD X2, LD X3"}));
}

TEST(LadderLayout, GapsAreNeverBridged)
{
    // The gap in row 0 grows instead of turning into a wire. In row 1 the wire that already led to
    // OUT Y1 is the part that gets longer.
    EXPECT_EQ(Formatted({"LD X0, ., OUT Y0", "LD X1, ., -, OUT Y1", "., ., LD X2"}, 5),
              (QStringList{"LD X0, ., ., ., OUT Y0", "LD X1, ., -, -, OUT Y1", "., LD X2"}));
}

TEST(LadderLayout, AnyLadderKeepsItsLogicAndSettlesAtOnce)
{
    // The seed is fixed and the standard defines the numbers of mt19937 exactly, so a failing
    // ladder turns up again in the next run.
    std::mt19937 random(5);
    for (int run = 0; run < 2000; ++run) {
        const QStringList rows = RandomRows(random);
        SCOPED_TRACE(rows.join('\n').toStdString());
        CLDFileData ladder;
        FillLadder(ladder, rows);
        const QStringList logic = Netlist(ladder);
        const int columns = 1 + static_cast<int>(random() % 40);

        ladder.RemoveEmptyLines();
        ladder.FormatDisplay(columns);
        ASSERT_EQ(Netlist(ladder), logic);
        const QStringList once = PictureOf(ladder);
        // Formatting a second time at the same width must change nothing.
        ladder.FormatDisplay(columns);
        ASSERT_EQ(PictureOf(ladder), once);
    }
}

TEST(LadderLayout, EmptyRowsGoUnlessAVerticalLineEndsInThem)
{
    CLDFileData ladder;
    // The vertical line of row 1 ends in row 2, so that empty row stays while rows 0 and 3 go. The
    // networks that began at rows 1 and 4 therefore move to 0 and 2.
    FillLadder(ladder, {"", "LD X0, |OUT Y0", "", "", "LD X1, OUT Y1"});
    ladder.SetNetworks({1, 4});
    ladder.RemoveEmptyLines();
    EXPECT_EQ(PictureOf(ladder), (QStringList{"LD X0, |OUT Y0", "", "LD X1, OUT Y1"}));
    EXPECT_THAT(ladder.GetNetworks(), testing::ElementsAre(0, 2));
}
