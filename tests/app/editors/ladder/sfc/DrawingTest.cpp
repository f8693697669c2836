#include "app/framework/controls/Clipboard.h"
#include "app/framework/controls/ClipboardFormats.h"
#include "compiler/Compiler.h"
#include "datamodel/core/ErrorCenter.h"
#include "tests/app/editors/ladder/sfc/ChartFixture.h"

#include <QMenu>

#include <random>

using ChartDrawing = ChartFixture;

TEST_F(ChartDrawing, ElementsFollowEachOtherAndTakeFreeNumbers)
{
    Open();
    Run({SfcInitialStep, SfcTransition, SfcStep});
    EXPECT_EQ(Cursor(), std::pair(3, 0));
    for (const char* entry : {"Transition", "Normal step", "Reset", "no such entry", "LAD block"})
        document->InsertTreeInstruction(entry);
    EXPECT_EQ(Picture(), "S0 / T / S20 / T / S21 / !S0 / LAD");
    EXPECT_EQ(At(6, 0)->GetSoftAddr(), "LAD0");

    for (int number = 1; number < 20; ++number)
        Run({SfcInitialStep});
    dialogs.ExpectMessage("Initial step");
    Run({SfcInitialStep});
    EXPECT_EQ(chart->GetSFCElemMap().size(), 26U);
}

TEST_F(ChartDrawing, AChartWithBothKindsOfBranchCompiles)
{
    Open();
    Run({SfcLadderBlock, SfcInitialStep, SfcSelectionDivergence, SfcStep});
    RunAt({4, 1}, {SfcStep});
    RunAt({5, 0}, {SfcSelectionConvergence, SfcStep, SfcSimultaneousDivergence, SfcStep});
    RunAt({10, 1}, {SfcStep});
    RunAt({11, 0}, {SfcSimultaneousConvergence, SfcJump});
    ASSERT_EQ(Picture(), "LAD / S0 / udr dl / T T / S20 S21 / T T / udr ul / S22 / T / =udr =dl / S23 S24 / "
                         "=udr =ul / T / >S0");
    FillLadder(*At(0, 0)->GetLDData(), {"LD SM1, SET S0"});
    for (const auto& [key, element] : chart->GetSFCElemMap()) {
        if (element->GetType() == SFCKind::Transition)
            FillLadder(*element->GetLDData(), {"LD X0"});
    }

    QObject window;
    CErrorCenter::ClearMessage(MessagePage::Compile);
    const QPointer compiler = new CCompiler(shell.files, &window, EnumCompilerType::Project, shell.dataCenter);
    compiler->ExecuteCompile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !compiler; }));
    for (const tagErrMsg& message : CErrorCenter::GetMessages(MessagePage::Compile))
        EXPECT_EQ(message.Code, QString()) << qPrintable(message.Text);
    EXPECT_TRUE(QFile::exists(shell.dataCenter.GetUserCodePath()));
}

TEST_F(ChartDrawing, ABranchInTheLastColumnLeavesTheNextRowsAlone)
{
    Open({"", "", "", "", "S20", "S21"});
    RunAt({3, 31}, {SfcSelectionDivergence});
    EXPECT_TRUE(At(3, 31) && At(4, 31));
    Run({Undo});
    EXPECT_FALSE(Enabled(Undo));
    Run({Redo});
    EXPECT_TRUE(At(4, 0) && At(5, 0));
}

TEST_F(ChartDrawing, LinesGoOnFromTheSelectionOrTheNeighbour)
{
    struct tagCase
    {
        QStringList rows;
        tagElemPosition cursor;
        Command command;
        /// Null where the command is disabled.
        const char* result;
        std::pair<int, int> cursorAfter;
    };
    const tagCase cases[] = {
        {{"S0"}, {1, 0}, SfcVerticalLine, "S0 / u", {1, 0}},
        {{"S0", "u"}, {1, 0}, SfcVerticalLine, "S0 / ud", {2, 0}},
        {{"S0", "r"}, {1, 0}, SfcVerticalLine, "S0 / ur", {1, 0}},
        {{"LAD", "r"}, {1, 0}, SfcVerticalLine, "LAD / dr", {2, 0}},
        {{"S0", "dr"}, {1, 0}, SfcVerticalLine, "S0 / dr / u", {3, 0}},
        {{"S0", "dr", "r"}, {1, 0}, SfcVerticalLine, "S0 / dr / ur", {1, 0}},
        {{">S0"}, {1, 0}, SfcVerticalLine, nullptr, {}},
        {{"S0", "ud"}, {1, 0}, SfcHorizontalLine, "S0 / udr", {1, 1}},
        {{"S0", "=udr =dl"}, {1, 2}, SfcHorizontalLine, "S0 / =udr =dlr =l", {1, 2}},
        {{"S0", "udr"}, {1, 0}, SfcHorizontalLine, nullptr, {}},
        {{"S0", "=udr =dl"}, {1, 1}, SfcBranchDown, "S0 / =udr =dlr =dl", {2, 2}},
        {{"S0", "ud"}, {1, 1}, SfcBranchUp, "S0 / udr ul", {0, 1}},
        {{"ud"}, {0, 0}, SfcBranchDown, nullptr, {}},
    };
    Open();
    for (const tagCase& test : cases) {
        chart->GetSFCElemMap().RemoveAll();
        FillChart(*chart, test.rows);
        const QString before = Picture();
        SCOPED_TRACE(qPrintable(before));
        view->SelectPosition(test.cursor);
        ASSERT_EQ(view->ExecuteCommand(test.command), test.result != nullptr);
        if (!test.result)
            continue;
        EXPECT_EQ(Picture(), test.result);
        EXPECT_EQ(Cursor(), test.cursorAfter);
        Run({Undo});
        EXPECT_EQ(Picture(), before);
    }
}

TEST_F(ChartDrawing, RowsAreDeletedOneByOneAndInsertedWhileThereIsRoom)
{
    Open({"S0", "X0", "S20", "X1", "S21"});
    Drag({3, 1}, {1, 0});
    Run({DeleteRows});
    EXPECT_EQ(Picture(), "S0 / S21");
    Run({Undo});
    EXPECT_EQ(Picture(), "S0 / X1 / S21");

    RunAt({698, 0}, {SfcStep});
    RunAt({0, 0}, {InsertRow});
    EXPECT_EQ(document->GetLastRow(), 699);
    dialogs.ExpectMessage("No row can be inserted");
    Run({InsertRow});
    EXPECT_TRUE(At(1, 0));
}

TEST_F(ChartDrawing, PasteKeepsTheShapeOfTheBlockOrRefuses)
{
    Open({". S0", "X0 X1"});
    Drag({0, 0}, {1, 1});
    Run({Cut});
    EXPECT_EQ(Picture(), "");
    for (const auto& [cell, refusal] :
         std::map<tagElemPosition, QString>{{{0, 0}, "columns"}, {{0, 31}, "columns"}, {{699, 1}, "rows"}}) {
        dialogs.ExpectMessage(refusal);
        RunAt(cell, {Paste});
    }
    RunAt({1, 2}, {Paste});
    EXPECT_EQ(Picture(), " / . . S0 / . X0 X1");
    EXPECT_EQ(view->Selection().GetElements().size(), 3U);

    CClipboard().SetData(ClipboardFormat::Chart, "damaged");
    dialogs.ExpectMessage("cannot be read");
    Run({Paste, Undo});
    EXPECT_EQ(Picture(), "");
}

TEST_F(ChartDrawing, RandomEditsUndoAndRedoExactly)
{
    constexpr Command edits[] = {SfcStep,         SfcTransition,     SfcJump,       SfcSelectionDivergence,
                                 SfcVerticalLine, SfcHorizontalLine, SfcBranchDown, SfcSimultaneousConvergence,
                                 SfcBranchUp,     InsertRow,         DeleteRows,    Clear};
    Open({"S0", "udr dl", "X0 X1", "S20 S21"});
    const QByteArray start = StoredBytes(*chart);
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int edit = 0; edit < 600; ++edit) {
        view->SelectPosition({below(8), below(4)});
        view->ExecuteCommand(edits[below(std::size(edits))]);
    }
    const QByteArray end = StoredBytes(*chart);
    while (view->ExecuteCommand(Undo)) {
    }
    EXPECT_EQ(StoredBytes(*chart), start);
    EXPECT_FALSE(document->IsModified());
    while (view->ExecuteCommand(Redo)) {
    }
    EXPECT_EQ(StoredBytes(*chart), end);
}

TEST_F(ChartDrawing, BlocksWithLaddersUndoToTheStoredBytesAtEveryDepth)
{
    constexpr Command edits[] = {SfcStep,
                                 SfcTransition,
                                 SfcSelectionDivergence,
                                 SfcSimultaneousDivergence,
                                 SfcJump,
                                 SfcReset,
                                 SfcLadderBlock,
                                 SfcSimultaneousConvergence,
                                 InsertRow,
                                 DeleteRows,
                                 Clear,
                                 Cut,
                                 Copy,
                                 Paste,
                                 Paste};
    Open({"S0", "udr dl", "X0 X1", "S20 S21"});
    for (const auto& [key, element] : chart->GetSFCElemMap()) {
        if (element->GetLDData())
            FillLadder(*element->GetLDData(), {"LD X" + QString::number(key % 8)});
    }
    dialogs.Otherwise([](QDialog& dialog) { dialog.reject(); });
    const QByteArray start = StoredBytes(*chart);
    QByteArray before = start;
    std::mt19937 random(11);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // Each edit is undone and redone at once, so every depth is compared; a paste takes two steps, and each deleted row
    // one.
    for (int edit = 0; edit < 90; ++edit) {
        const tagElemPosition from{below(8), below(4)};
        view->SelectPosition(from);
        if (below(3) == 0)
            Drag(from, {from.Row + below(3), from.Column + below(3)});
        const Command command = edits[below(std::size(edits))];
        if (!view->ExecuteCommand(command))
            continue;
        const QByteArray after = StoredBytes(*chart);
        if (after == before)
            continue;
        int steps = 0;
        while (StoredBytes(*chart) != before && steps < 4 && view->ExecuteCommand(Undo))
            ++steps;
        ASSERT_EQ(StoredBytes(*chart), before) << edit << " " << static_cast<int>(command);
        for (int step = 0; step < steps; ++step)
            ASSERT_TRUE(view->ExecuteCommand(Redo));
        ASSERT_EQ(StoredBytes(*chart), after) << edit << " " << static_cast<int>(command);
        before = after;
    }
    while (view->ExecuteCommand(Undo)) {
    }
    EXPECT_EQ(StoredBytes(*chart), start);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ChartDrawing, KeysAndMouseStayInTheChart)
{
    Open();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, {2, 30});
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(Cursor(), std::pair(1, 0));
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown})
        QTest::keyClick(view, key);
    EXPECT_EQ(view->GetPositionText(), "Row 700, Column 32");
    EXPECT_TRUE(view->viewport()->rect().contains(PointOf({699, 31})));
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);

    Drag({0, 0}, {3, 3});
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, PointOf({1, 1}));
    Run({SfcStep});
    // The pointer resting on the next cell must not send the next element back to the clicked one.
    QTest::mouseMove(view->viewport(), PointOf({2, 1}));
    Run({SfcTransition});
    EXPECT_EQ(Picture(), " / . S20 / . T");
}

TEST_F(ChartDrawing, MonitoringAndThePasswordLockTheChart)
{
    Open({"S0"});
    Run({Copy});
    shell.monitoring = true;
    document->SetMonitorMode(true);
    for (const Command command : {Cut, Clear, Paste, SfcStep, InsertRow})
        EXPECT_FALSE(Enabled(command));
    EXPECT_TRUE(Enabled(SfcProperties));
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, {});
    QCoreApplication::sendEvent(view, &menuKey);
    EXPECT_FALSE(view->findChild<QMenu*>());
    shell.onlineEdit = true;
    EXPECT_TRUE(Enabled(SfcStep));

    chart->SetDataCrypted(true);
    for (const Command command : {Copy, SelectAll, Print, SfcProperties, SfcStep})
        EXPECT_FALSE(Enabled(command));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, PointOf({0, 0}));
    QTest::keyClick(view, Qt::Key_Return);
    view->GotoPosition({{0, 0}, {0, 0}});
    dialogs.ExpectMessage("password");
    view->OnFindRequest({FindAction::ReplaceAll, "0", "1"});
    EXPECT_EQ(shell.WindowCount(), 1);
    EXPECT_EQ(Picture(), "S0");
    SaveScreenshot(*view, "chart-locked");
}

TEST_F(ChartDrawing, StoredElementsAtTheLastCellWithExtremeNumbersOpenAndPaint)
{
    FillChart(*chart, {"S0", "X0"});
    const std::tuple<SFCKind, tagElemPosition, const char*> far[] = {
        {SFCKind::Step, {699, 31}, "S2147483647"},
        {SFCKind::Transition, {698, 31}, "X-2147483648"},
        {SFCKind::Jump, {699, 30}, "S99999999999"},
        {SFCKind::Step, {698, 30}, "S65535"},
    };
    for (const auto& [kind, cell, address] : far)
        chart->GetSFCElemMap().SetAt(CSFCElementBase::CreateElem(kind, cell, address));
    const QByteArray bytes = StoredBytes(*chart);
    ASSERT_TRUE(LoadBytes(*chart, bytes));
    EXPECT_EQ(StoredBytes(*chart), bytes);
    Open();
    view->grab();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    view->grab();
    ASSERT_TRUE(At(699, 31));
    EXPECT_EQ(At(699, 31)->GetSoftAddr(), "S2147483647");
}
