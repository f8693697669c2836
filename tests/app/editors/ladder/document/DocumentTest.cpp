/*
 * Drives a ladder document through the fixture's fakes and checks what the user would notice: undo
 * and the modified state, locking, symbols, cell sizes, drawing and monitoring. A test usually
 * fills the grid with Given or Enter, calls the document, and compares Picture() or StoredBytes()
 * with the expected ladder. Settings and shell flags are shared state that the document reads, so
 * tests set them before the call that depends on them. The InnerLadder tests put a second document
 * on top of the fixture's, which lends it its variables and takes over its modified state.
 */
#include "app/framework/elements/MonitElemBuff.h"
#include "tests/app/editors/ladder/document/LadderFixture.h"
#include "tests/support/Widgets.h"

using LadderDocument = LadderFixture;

namespace {

// Keeps only the last monitor state it was given, which lets a test see whether the variables
// ended up locked.
class CFakeLocalsView : public CLocalVariableView
{
public:
    using CLocalVariableView::CLocalVariableView;

    void SetLVTData(CLVTData*) override {}
    void SetProgType(ProgType) override {}
    void SetMonitorState(bool state) override { locked = state; }

    bool locked = false;
};

/// The condition of a transition, with the fixture's document standing in for the chart's.
class InnerLadder : public LadderFixture
{
protected:
    InnerLadder()
    {
        // The variable belongs to the owner's ladder, not to the condition, so "#Ready" typed
        // inside can only become LM0 through the owner.
        CLVTItem ready(ParamType::Temp, "Ready");
        ready.SetAddress("LM0");
        ladder->GetLVTData()->Add(ready);
        condition->InitAsTrans();
        inner.SetInnerLadder(condition, EditContext::Transition, document);
    }

    bool EnterInside(tagElemPosition cell, const QString& line)
    {
        // InsertInstruction is given no cell, so the cursor has to be in place first. A line that
        // fails to verify never reaches the insertion.
        innerView.cursor = cell;
        tagCompileResult result;
        return inner.VerifyLine(line, result) && inner.InsertInstruction(result);
    }

    const std::shared_ptr<CLDFileData> condition = std::make_shared<CLDFileData>();
    // Both views below hold a reference to this document, so it has to be declared before them.
    CLDDoc inner{services};
    CFakeLocalsView locals{inner};
    CFakeLadderView innerView{inner};
};

} // namespace

TEST_F(LadderDocument, IsModifiedUntilItsEditsAreUndoneOrSaved)
{
    EXPECT_FALSE(document.IsModified() || document.CanUndo() || document.CanRedo());
    ASSERT_TRUE(Enter({250, 0}, "LD X0"));
    EXPECT_TRUE(view.calls.contains("UpdateScrollSizes"));
    EXPECT_TRUE(document.QueryCommand(Command::SaveDocument).enabled);
    document.Undo();
    EXPECT_FALSE(document.IsModified());
    // The redo makes the document differ from its saved state again, which gives the save
    // something to do. The step stays in the history, yet the document counts as unmodified.
    document.Redo();
    EXPECT_TRUE(document.ExecuteCommand(Command::SaveDocument));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(LadderDocument, ForgetsItsHistoryWhenTheLadderIsLoadedAnew)
{
    ASSERT_TRUE(Enter({0, 0}, "LD X0"));
    // The bytes are the ladder's own, so the content stays the same and only the history goes. The
    // next entry then undoes to "LD X0", not to an empty grid.
    ASSERT_TRUE(LoadBytes(*ladder, StoredBytes(*ladder)));
    EXPECT_FALSE(document.CanUndo());
    ASSERT_TRUE(Enter({0, 1}, "OUT Y0"));
    ExpectUndoesTo({"LD X0"});
}

TEST_F(LadderDocument, NeitherChangesNorRevealsALockedUnit)
{
    shell.globals->Define("X0", "Start");
    CFakeLocalsView locals(document);
    const QStringList rows = {"", "LD X0, OUT Y0"};
    Given(rows);
    ladder->SetDataCrypted(true);

    // Each operand of || runs only when the one before returned false, so the expectation holds
    // only if every call ran and was refused.
    EXPECT_FALSE(Enter({0, 0}, "LD X1") || Enter({0, 1}, "|") || document.DeleteRow(0));
    EXPECT_FALSE(document.CopyBlock({0, 1, 0, 31}) || document.FindElement({0, 0}, {"X0"}, true));
    EXPECT_EQ(document.ReplaceAll({"X"}, "Y"), 0);
    document.Format(10);
    // X0 has the symbol Start, so this would show in the picture if the lock did not hold.
    document.SetAddressingWay(true);
    // Leaving monitor mode normally has no reason to keep the variables locked; here the locked
    // unit does.
    document.SetMonitorMode(false);
    EXPECT_EQ(Picture(), rows);
    EXPECT_TRUE(document.GetWatchedElements().empty());
    EXPECT_TRUE(locals.locked);
}

TEST_F(LadderDocument, IsEditedDuringMonitoringOnlyInOnlineEdit)
{
    shell.monitoring = true;
    EXPECT_FALSE(Enter({0, 0}, "LD X0"));
    shell.onlineEdit = true;
    EXPECT_TRUE(Enter({0, 0}, "LD X0"));
}

TEST_F(LadderDocument, ShowsAndStoresSymbolsWhenAsked)
{
    shell.globals->Define("X0", "Start");
    Given({"LD X0"});
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    document.SetAddressingWay(true);
    // Switching the form of a ladder that is already open counts as a change, unlike opening it in
    // that form. The X0 typed next is stored as Start too.
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(Enter({0, 1}, "LDI X0"));
    EXPECT_EQ(Picture(), QStringList{"LD Start, LDI Start"});
}

TEST_F(LadderDocument, PutsBackWhatItUndoesInTheFormOnShow)
{
    shell.globals->Define("X0", "Start");
    shell.globals->Define("X1", "Stop");
    Given({"LD X0, LD X1"});
    const QByteArray addresses = StoredBytes(*ladder);
    const auto show = [&](bool symbols) {
        CConfigPersist::WriteValue(Setting::ShowSymbol, symbols);
        document.SetAddressingWay(symbols);
    };
    show(true);
    const QByteArray symbols = StoredBytes(*ladder);
    // Both edits are made while symbols show, so the history takes up Start and Stop. After the
    // switch to addresses the two undos must still yield X0 and X1, and the later undo, with
    // symbols on again, must yield Start.
    ASSERT_TRUE(document.DeleteBlock({0, 0, 0, 0}));
    ASSERT_EQ(document.ReplaceInElement({0, 1}, {"Stop"}, "X2"), LDReplaceResult::Replaced);
    show(false);
    document.Undo();
    document.Undo();
    EXPECT_EQ(StoredBytes(*ladder), addresses);
    document.Redo();
    show(true);
    document.Undo();
    EXPECT_EQ(StoredBytes(*ladder), symbols);
}

TEST_F(LadderDocument, OpensShowingSymbolsWithoutBeingChanged)
{
    shell.globals->Define("X0", "Start");
    Given({"LD X0"});
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    // Only the setting was written, so it is the opening itself that turns X0 into Start.
    document.SetFileData(ladder);
    EXPECT_EQ(Picture(), QStringList{"LD Start"});
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(shell.projectModified);
}

TEST_F(LadderDocument, MeasuresCellsAndMarginByTheSettings)
{
    const auto linesPerCell = [] {
        EXPECT_TRUE(CLDDoc::ComputeGridMetrics());
        return CLDElement::m_nGridHeight / CLDElement::m_nGridBlank;
    };
    // The grid sizes are static and follow the settings: five lines shrink to three without
    // comment lines, and showing symbols adds one, which makes four.
    EXPECT_EQ(linesPerCell(), 5);
    CConfigPersist::WriteValue(Setting::ElemCommentLines, 0);
    EXPECT_EQ(linesPerCell(), 3);
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    EXPECT_EQ(linesPerCell(), 4);

    EXPECT_TRUE(document.SetMarginMetrics(10, 14));
    // False means that the margin stayed: 10 and 21 lead to the same one, while 22 moves it to 25.
    EXPECT_FALSE(document.SetMarginMetrics(21, 14));
    EXPECT_TRUE(document.SetMarginMetrics(22, 14));
    EXPECT_EQ(document.GetLeftMargin(), 25);
}

TEST_F(LadderDocument, DrawsWhatReachesIntoViewAndLabelsOnlyWhileSaved)
{
    shell.globals->Define("X0", "Start", "Start button");
    Given({"LD X0, |LD>= D0 100, OUT Y0", "LD Y0", "LDP X1, MOV 16#FF D10"});
    ladder->SetNetworks({0, 2});
    // The networks start at rows 0 and 2. Rows 1 to 9 contain only the second start, index 1,
    // hence the pair 1, 1; row 1 alone contains none, hence -1, -1.
    EXPECT_EQ(document.GetNetworkRange(1, 9), std::pair(1, 1));
    EXPECT_EQ(document.GetNetworkRange(1, 1), std::pair(-1, -1));
    document.SetMarginMetrics(20, 14);
    const auto draw = [&](const tagRect& area) {
        QImage image(area.Size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Passing the area's corner as the origin makes a partial image line up with the same cut
        // from the whole one.
        document.DrawLadder(painter, area, LDViewMode::Edit, area.TopLeft());
        return image;
    };
    const QImage whole = draw({0, 0, 500, 220});
    SaveScreenshot(whole, "ladder-document");
    // Two pixels past the first row's height, so the second part begins inside a row and not at
    // its edge.
    const int belowFirstRow = CLDElement::m_nGridHeight + 2;
    for (const tagRect& part : {tagRect{200, 0, 400, 100}, tagRect{30, belowFirstRow, 300, 200}})
        EXPECT_EQ(draw(part), whole.copy(part.ToQRect()));

    // Compares the margin beside the ladder with an equally large strip far below it. The sizes
    // must match, since images of different sizes never compare equal.
    const auto hasLabels = [&] { return draw({0, 0, 24, 220}) != draw({0, 900, 24, 1120}); };
    EXPECT_TRUE(hasLabels());
    document.SetModifiedFlag(true);
    EXPECT_FALSE(hasLabels());
}

TEST_F(LadderDocument, WatchesTheVisibleOperandsInDecimal)
{
    Given({"LD X10, LDI X10, LD M1, MOV 5 D0"});
    ladder->GetElemByCoor(0, 2)->SetCommentFlag(true);
    ASSERT_TRUE(Enter({100, 0}, "LD M2"));

    CMonitElemBuff buffer;
    ASSERT_TRUE(document.CollectMonitorElements(buffer));
    CSoftAddrMap watched;
    buffer.GetElements(watched);
    QStringList names;
    for (auto& [key, element] : watched) {
        names << element.Name;
        element.Value = element.Type == DataType::Bool ? "ON" : "5";
    }
    // X10 is octal and is watched once, as X8, though two contacts use it. M1 drops out through
    // its comment flag, M2 at row 100 lies outside the view, and the 5 is a constant.
    EXPECT_EQ(names, (QStringList{"X8", "D0"}));

    buffer.SetElements(watched, true);
    shell.forceTable.AddSoftAddrToMap({"D0", "77", DataType::Int});
    ASSERT_TRUE(document.UpdateMonitorValues(buffer));
    EXPECT_EQ(ladder->GetElemByCoor(0, 1)->GetSoftAddrList()[0].Value, "ON");
    // The forced 77 wins over the 5 that the buffer holds. D0 is the second operand of MOV, hence
    // index 1.
    EXPECT_EQ(ladder->GetElemByCoor(0, 3)->GetSoftAddrList()[1].Value, "77");
}

TEST_F(InnerLadder, IsEditedWithItsOwnersVariablesAndSavedWithIt)
{
    EXPECT_FALSE(inner.IsModified() || document.IsModified());
    EXPECT_TRUE(EnterInside({0, 0}, "LD #Ready"));
    EXPECT_EQ(PictureOf(*condition), QStringList{"LD LM0, TRANS"});
    EXPECT_TRUE(inner.IsModified() && document.IsModified());
    // Saving is left to the owner, and the inner edit goes into the inner document's history, not
    // the owner's.
    EXPECT_FALSE(inner.QueryCommand(Command::SaveDocument).enabled || document.CanUndo());

    inner.SetMonitorMode(true);
    inner.SetMonitorMode(false);
    EXPECT_TRUE(locals.locked);
}

TEST_F(InnerLadder, TakesOneTransAndNoOtherOutput)
{
    EXPECT_FALSE(EnterInside({1, 1}, "OUT Y0"));
    EXPECT_FALSE(EnterInside({1, 1}, "TRANS"));
    // Index 0 is the refusal of OUT Y0. A missing warning would read as an empty string and fail
    // the comparison instead of going out of range.
    EXPECT_EQ(prompts.warnings.value(1), RefusalText(LDRefusal::SecondTrans));
    EXPECT_TRUE(EnterInside({0, 1}, "TRANS"));

    // In insert mode the one TRANS may still be entered anew in its own cell.
    shell.overwrite = false;
    tagCompileResult trans;
    ASSERT_TRUE(inner.VerifyLine("TRANS", trans));
    innerView.cursor = {0, 1};
    EXPECT_TRUE(inner.ModifyInstruction(trans));
    innerView.cursor = {1, 1};
    EXPECT_FALSE(inner.InsertInstruction(trans));
    EXPECT_EQ(prompts.warnings.value(2), RefusalText(LDRefusal::SecondTrans));
    EXPECT_EQ(PictureOf(*condition), QStringList{"-, TRANS"});
}

TEST_F(InnerLadder, RemembersAHundredEdits)
{
    // Row 0 holds the TRANS, so entries begin at row 1. Of the 101 steps the oldest is dropped,
    // and its contact in row 1 survives all the undoing.
    for (int row = 1; row <= 101; ++row)
        ASSERT_TRUE(EnterInside({row, 0}, "LD X0"));
    while (inner.CanUndo())
        inner.Undo();
    EXPECT_EQ(PictureOf(*condition), (QStringList{"-, TRANS", "LD X0"}));
}
