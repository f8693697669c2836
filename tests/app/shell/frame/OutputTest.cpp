#include "tests/app/shell/frame/ShellFixture.h"

#include "app/shell/output/OutputWnd.h"

#include <QTabWidget>

namespace {

COutputWnd& ListOf(QWidget& frame, MessagePage page)
{
    return Child<COutputWnd>(frame, QString("outputPage%1").arg(static_cast<int>(page)));
}

void DoubleClickLast(COutputWnd& list)
{
    const QPoint line = list.visualItemRect(list.item(list.count() - 1)).topLeft() + QPoint(10, 5);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, line);
}

} // namespace

TEST_F(Shell, AMessageShowsThePaneOnItsPageAndClearEmptiesBoth)
{
    Start();
    Run(Command::ShowOutput);
    ASSERT_FALSE(Frame().Output().IsPaneShowing());
    CErrorCenter::AddMessage({.Text = "No answer", .Page = MessagePage::Communication});
    EXPECT_TRUE(WaitUntil([&] { return Frame().Output().IsPaneShowing(); }));
    EXPECT_EQ(Child<QTabWidget>(Frame(), "outputTabs").currentIndex(), 1);

    COutputWnd& list = ListOf(Frame(), MessagePage::Communication);
    EXPECT_TRUE(WaitUntil([&] { return list.currentRow() == 0; }));
    list.setFocus();
    EXPECT_TRUE(Run(Command::ClearOutput));
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(CErrorCenter::GetMessages(MessagePage::Communication).empty());

    dialogs.ExpectMessage("In a box");
    CErrorCenter::AddMessage({.Text = "In a box", .Level = MessageLevel::MessageBox});
}

TEST_F(Shell, ADoubleClickGoesToTheMessagesSource)
{
    StartWithProject();
    using enum PositionKind;
    const struct
    {
        MessagePage page;
        PositionKind kind;
        tagElemPosition cell;
        std::optional<tagUnitPosition> expected;
    } cases[] = {
        {MessagePage::Compile, Ladder, {4, 2}, {{{4, 2}, {}}}},
        {MessagePage::Compile, Ladder, {4, -1}, {}},
        {MessagePage::Conversion, SfcLadder, {4, 2}, {{{4, 2}, {7, 1}}}},
        {MessagePage::Search, Text, {4, 2}, {{{9, -1}, {}}}},
        {MessagePage::Compile, None, {4, 2}, {}},
        {MessagePage::Communication, Ladder, {4, 2}, {}},
    };
    // It has a key but no line, and must not shift the others.
    CErrorCenter::AddMessage({.Page = MessagePage::Compile});
    for (const auto& each : cases) {
        Windows().CloseProjectItem(SubroutineId);
        CErrorCenter::AddMessage({.Text = "The rung has no output.",
                                  .Page = each.page,
                                  .UnitName = Caption(SubroutineId),
                                  .Kind = each.kind,
                                  .ChartCell = {7, 1},
                                  .Cell = each.cell,
                                  .Line = 9});
        DoubleClickLast(ListOf(Frame(), each.page));
        EXPECT_EQ(Windows().GetActiveUnitId(), each.expected ? SubroutineId : MainId);
        EXPECT_EQ(ViewOf(Windows().GetActiveDocument()).visited, each.expected);
        EXPECT_EQ(ViewOf(Windows().GetActiveDocument()).hasFocus(), each.page != MessagePage::Communication);
    }
}
