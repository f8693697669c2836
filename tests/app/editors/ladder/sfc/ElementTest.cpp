#include "app/editors/ladder/document/LadderView.h"
#include "app/editors/ladder/sfc/DlgSFCInput.h"
#include "app/editors/ladder/sfc/DlgSFCTrans.h"
#include "app/framework/elements/MonitElemBuff.h"
#include "tests/app/editors/ladder/sfc/ChartFixture.h"

#include <QLineEdit>

class ChartElements : public ChartFixture
{
protected:
    static bool Enter(CLDDoc& ladder, const QString& line)
    {
        tagCompileResult result;
        return ladder.VerifyLine(line, result) && ladder.InsertAtCursor(result);
    }

    /// Types into a field of the selected element's dialog, and accepts that.
    void EditProperty(const char* field, const QString& text)
    {
        dialogs.Expect<CSFCElementDialog>([=](QDialog& dialog) {
            Child<QLineEdit>(dialog, field).setText(text);
            dialog.accept();
        });
        QTest::keyClick(view, Qt::Key_Return);
    }
};

TEST_F(ChartElements, ATransitionTakesAConditionAndKeepsIt)
{
    Open();
    Run({SfcInitialStep, SfcTransition});
    document->DoFileSave();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, PointOf({1, 0}));
    CLDDoc* ladder = document->GetInnerLadderWindow(At(1, 0));
    ASSERT_TRUE(ladder);
    EXPECT_EQ(document->OpenInnerLadder(At(1, 0)), ladder);
    dialogs.ExpectMessage("transition");
    EXPECT_FALSE(Enter(*ladder, "OUT Y0"));
    EXPECT_TRUE(Enter(*ladder, "LD X0"));
    const QPointer condition = ladder;
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, PointOf({0, 0}));
    EXPECT_FALSE(condition);
    EXPECT_TRUE(document->GetInnerLadderWindow(At(0, 0)));
    EXPECT_TRUE(document->IsModified());

    CSFCFileData reopened;
    ASSERT_TRUE(LoadBytes(reopened, StoredBytes(*chart)));
    EXPECT_EQ(PictureOf(reopened), QStringList({"S0", "X0"}));
}

TEST_F(ChartElements, WindowsFollowTheirElements)
{
    Open({"S0", "X0", "S20"});
    const QPointer condition = document->OpenInnerLadder(At(1, 0));
    view->GotoPosition({{2, 3}, {2, 0}});
    const QPointer action = document->GetInnerLadderWindow(At(2, 0));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->GetTitle(), "Ladder of S20");
    EXPECT_EQ(action->GetLDView()->GetCursorPos(), (tagElemPosition{2, 3}));

    RunAt({0, 0}, {InsertRow});
    EXPECT_EQ(document->GetInnerLadderWindow(At(3, 0)), action);
    RunAt({2, 0}, {Undo, Clear});
    EXPECT_FALSE(action);
    RunAt({1, 0}, {DeleteRows});
    document->GetHistory().Clear();
    ASSERT_TRUE(condition);
    EXPECT_EQ(PictureOf(*condition->GetEditData()), QStringList("LD X0, TRANS"));
    shell.CloseWindow(*document);
    EXPECT_EQ(shell.WindowCount(), 0);
}

TEST_F(ChartElements, RenamingAndItsUndoKeepTheLadder)
{
    Open({"S0", "X0", "S20"});
    const SFCElementPtr step = At(2, 0);
    FillLadder(*step->GetLDData(), {"LD X1"});
    view->SelectPosition({2, 0});
    EditProperty("address", "030");
    EXPECT_EQ(Picture(), "S0 / X0 / S30");
    view->GotoPosition({{0, 1}, {2, 0}});
    EXPECT_TRUE(Enter(*document->GetInnerLadderWindow(At(2, 0)), "OUT Y0"));
    Run({Undo});
    EXPECT_EQ(At(2, 0), step);
    EXPECT_EQ(step->GetSoftAddr(), "S20");
    EXPECT_EQ(PictureOf(*step->GetLDData()), QStringList("LD X1, OUT Y0"));

    for (const char* comment : {"fill", ""}) {
        EditProperty("comment", comment);
        EXPECT_EQ(At(2, 0)->GetComment(), comment);
    }
}

TEST_F(ChartElements, TheDialogRefusesWhatTheChartCannotTake)
{
    Open({"S0", "S20", "LAD"});
    shell.globals->Define("S0", "Idle");
    const std::tuple<SFCKind, const char*, const char*> cases[] = {
        {SFCKind::Step, "S0", "already has"},      {SFCKind::InitialStep, "Idle", "already has"},
        {SFCKind::Step, "S5", "out of range"},     {SFCKind::Step, "S4294967317", "out of range"},
        {SFCKind::Jump, "M0", "is no step"},       {SFCKind::LadderBlock, "Idle", "is a symbol"},
        {SFCKind::LadderBlock, "a-b", "no valid"}, {SFCKind::LadderBlock, "lad0", "already has"},
    };
    for (const auto& [kind, address, refusal] : cases) {
        CDlgSFCInput dialog(*document, kind, CDlgSFCInput::Mode::New, address, {}, view);
        dialogs.ExpectMessage(refusal);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << address;
    }
}

TEST_F(ChartElements, TheAddressFieldProposesCompletesAndSteps)
{
    Open({"S0", "S1"});
    CDlgSFCInput dialog(*document, SFCKind::InitialStep, CDlgSFCInput::Mode::New, {}, {}, view);
    auto& address = Child<QLineEdit>(dialog, "address");
    EXPECT_EQ(address.text(), "S2");
    QTest::keyClicks(&address, "18");
    EXPECT_EQ(address.text(), "S18");
    EXPECT_EQ(address.cursorPosition(), 3);
    QTest::keyClick(&address, Qt::Key_Up);
    QTest::keyClick(&address, Qt::Key_Up);
    EXPECT_EQ(address.text(), "S19");

    for (int number = 2; number < 20; ++number)
        RunAt({number, 0}, {SfcInitialStep});
    EXPECT_EQ(CDlgSFCInput(*document, SFCKind::InitialStep, CDlgSFCInput::Mode::New, {}, {}, view).exec(),
              QDialog::Rejected);
}

TEST_F(ChartElements, TheLadderButtonOpensTheLadderOfTheChangedElement)
{
    Open({"S0", "X0"});
    dialogs.Expect<CDlgSFCTrans>([](QDialog& dialog) {
        TypeOver(Child<QLineEdit>(dialog, "comment"), "start");
        SaveScreenshot(dialog, "chart-transition-dialog");
        Click(Child<QWidget>(dialog, "editLadder"));
    });
    RunAt({1, 0}, {SfcProperties});
    EXPECT_EQ(At(1, 0)->GetComment(), "start");
    EXPECT_TRUE(document->GetInnerLadderWindow(At(1, 0)));

    dialogs.Expect<CDlgSFCInput>([](QDialog& dialog) {
        TypeOver(Child<QLineEdit>(dialog, "address"), "S25");
        SaveScreenshot(dialog, "chart-step-dialog");
        CDialogScript refusal;
        refusal.ExpectMessage("out of range");
        Click(Child<QWidget>(dialog, "editLadder"));
        dialog.reject();
    });
    RunAt({0, 0}, {SfcProperties});
    EXPECT_FALSE(document->GetInnerLadderWindow(At(0, 0)));
}

TEST_F(ChartElements, FindVisitsEveryMatchInOrderWithoutWrapping)
{
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    shell.globals->Define("S21", "Fill");
    Open({"S20 S21", "S0 >S20"});
    EXPECT_EQ(At(0, 1)->GetSoftAddr(), "Fill");
    tagFindRequest request{.findWhat = "s2"};
    for (const std::pair<int, int>& hit : {std::pair(0, 0), {0, 1}, {1, 1}}) {
        view->OnFindRequest(request);
        EXPECT_EQ(Cursor(), hit);
        request.newSearch = false;
    }
    dialogs.ExpectMessage("not found");
    view->OnFindRequest(request);
    view->OnFindRequest({FindAction::FindNext, "s2", {}, false, false, false, false});
    view->OnFindRequest({FindAction::Replace, "s2", "s3", false, false, false, false});
    EXPECT_EQ(Picture(), "S20 S31 / S0 >S20");
    EXPECT_EQ(Cursor(), std::pair(0, 0));
}

TEST_F(ChartElements, NewJumpsAndResetsShowTheirStepAsTheChartDoes)
{
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    shell.globals->Define("S0", "Idle");
    shell.globals->Define("S21", "Fill");
    Open({"S20 S21"});
    RunAt({1, 0}, {SfcJump});
    CConfigPersist::WriteValue(Setting::SFCAsksJumpTarget, true);
    dialogs.Expect<CDlgSFCInput>([](QDialog& dialog) {
        TypeOver(Child<QLineEdit>(dialog, "address"), "21");
        dialog.accept();
    });
    RunAt({1, 1}, {SfcReset});
    EXPECT_EQ(At(1, 0)->GetSoftAddr(), "Idle");
    EXPECT_EQ(At(1, 1)->GetSoftAddr(), "Fill");
}

TEST_F(ChartElements, AChartShownWithNamesIsUnchangedUntilEdited)
{
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    shell.globals->Define("S0", "Idle");
    Open({"S0", "X0", ">S0"});
    EXPECT_EQ(Picture(), "Idle / X0 / >Idle");
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(shell.projectModified);

    document->SetAddressingWay(false);
    EXPECT_EQ(Picture(), "S0 / X0 / >S0");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ChartElements, ReplaceChecksEachNewAddress)
{
    Open({"S0", "X0", "S20", ">S21", ">S20"});
    const std::tuple<int, const char*, const char*, const char*> refused[] = {
        {2, "20", "5", "range"}, {0, "0", "25", "range"}, {2, "20", "021", "already"}, {2, "S", "M", "no step"}};
    for (const auto& [row, find, replacement, message] : refused) {
        dialogs.ExpectMessage(message);
        EXPECT_EQ(document->ReplaceInElement({row, 0}, find, replacement), LDReplaceResult::Refused);
    }
    EXPECT_EQ(document->ReplaceInElement({1, 0}, "0", "1"), LDReplaceResult::NoMatch);
    EXPECT_EQ(document->ReplaceInElement({9, 9}, "0", "1"), LDReplaceResult::NoMatch);

    dialogs.ExpectMessage("changed: 2");
    view->OnFindRequest({FindAction::ReplaceAll, "s20", "s30", false, true});
    Run({Undo});
    EXPECT_EQ(Picture(), "S0 / X0 / S30 / >S21 / >S20");
}

TEST_F(ChartElements, ReplaceAllKeepsAStepAndItsJumpsTogether)
{
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    shell.globals->Define("S21", "Fill");
    Open({">S20 >S21", "S20 S21"});
    EXPECT_EQ(document->ReplaceAll({"S2", false, false}, "S3"), 4);
    EXPECT_EQ(Picture(), ">S30 >S31 / S30 S31");
}

TEST_F(ChartElements, ForcedStepsAreNotWatchedButShowTheirValue)
{
    Open({"S0", "X0", "S20"});
    shell.forceTable.AddSoftAddrToMap({"S0", "ON", DataType::Bool});
    CMonitElemBuff buffer;
    document->CollectMonitorElements(buffer);
    CSoftAddrMap watched;
    buffer.GetElements(watched);
    ASSERT_EQ(watched.GetCount(), 1);
    watched["\1S20"].Value = "ON";
    buffer.SetElements(watched, true);
    document->UpdateMonitorValues(buffer);
    EXPECT_TRUE(At(0, 0)->IsActive() && At(0, 0)->IsForced());
    EXPECT_TRUE(At(2, 0)->IsActive() && !At(2, 0)->IsForced());
}

TEST_F(ChartElements, ReplacementsWithLadderEditsUndoToTheStoredChart)
{
    Open({"S0", "X0", "S20", "X1", ">S20", "!S20"});
    FillLadder(*At(2, 0)->GetLDData(), {"LD X1"});
    const QByteArray start = StoredBytes(*chart);
    EXPECT_EQ(document->ReplaceAll({"S20", false, true}, "S30"), 3);
    EXPECT_EQ(Picture(), "S0 / X0 / S30 / X1 / >S30 / !S30");
    for (int step = 0; step < 3; ++step)
        Run({Undo});
    EXPECT_EQ(StoredBytes(*chart), start);
    for (int step = 0; step < 3; ++step)
        Run({Redo});
    view->GotoPosition({{0, 1}, {2, 0}});
    const QPointer action = document->GetInnerLadderWindow(At(2, 0));
    ASSERT_TRUE(action);
    EXPECT_TRUE(Enter(*action, "OUT Y0"));
    const QByteArray edited = StoredBytes(*chart);
    // The ladder's own undo takes the coil away; the chart's undo steps take the names back.
    action->Undo();
    for (int step = 0; step < 3; ++step)
        Run({Undo});
    EXPECT_FALSE(Enabled(Undo));
    EXPECT_EQ(StoredBytes(*chart), start);
    for (int step = 0; step < 3; ++step)
        Run({Redo});
    EXPECT_EQ(Picture(), "S0 / X0 / S30 / X1 / >S30 / !S30");
    EXPECT_NE(StoredBytes(*chart), edited);
    shell.CloseWindow(*document);
    EXPECT_EQ(shell.WindowCount(), 0);
}

TEST_F(ChartElements, CutAndPasteCarryTheLaddersAndTheirOpenWindowsClose)
{
    Open({"S0", "X0", "S20"});
    FillLadder(*At(1, 0)->GetLDData(), {"LD X3"});
    FillLadder(*At(2, 0)->GetLDData(), {"LD X1, OUT Y1"});
    const QPointer action = document->OpenInnerLadder(At(2, 0));
    Drag({1, 0}, {2, 0});
    Run({Cut});
    EXPECT_FALSE(action);
    RunAt({4, 2}, {Paste});
    ASSERT_TRUE(At(4, 2) && At(5, 2));
    EXPECT_EQ(PictureOf(*At(4, 2)->GetLDData()), QStringList("LD X3, TRANS"));
    EXPECT_EQ(PictureOf(*At(5, 2)->GetLDData()), QStringList("LD X1, OUT Y1"));
    view->GotoPosition({{1, 0}, {5, 2}});
    const QPointer pasted = document->GetInnerLadderWindow(At(5, 2));
    ASSERT_TRUE(pasted);
    EXPECT_TRUE(Enter(*pasted, "LD X2"));
    EXPECT_EQ(PictureOf(*At(5, 2)->GetLDData()), QStringList({"LD X1, OUT Y1", "LD X2"}));
    // Undoing the paste takes the edited copy away with its window; the cut elements come back as they were.
    Run({Undo});
    EXPECT_FALSE(pasted);
    Run({Undo});
    EXPECT_EQ(Picture(), "S0 / X3 / S20");
    EXPECT_EQ(PictureOf(*At(2, 0)->GetLDData()), QStringList("LD X1, OUT Y1"));
}

TEST_F(ChartElements, AnEditInTheLadderOfADeletedRowComesBackWithTheRow)
{
    Open({"S0", "X0", "S20", "X1"});
    FillLadder(*At(2, 0)->GetLDData(), {"LD X1, OUT Y1"});
    view->GotoPosition({{1, 0}, {2, 0}});
    const QPointer action = document->GetInnerLadderWindow(At(2, 0));
    ASSERT_TRUE(action);
    RunAt({2, 0}, {DeleteRows});
    EXPECT_EQ(Picture(), "S0 / X0 / X1");
    ASSERT_TRUE(action);
    EXPECT_TRUE(Enter(*action, "LD X2"));
    Run({Undo});
    EXPECT_EQ(PictureOf(*At(2, 0)->GetLDData()), QStringList({"LD X1, OUT Y1", "LD X2"}));
    Run({Redo, Undo});
    EXPECT_EQ(At(3, 0)->GetType(), SFCKind::Transition);
    EXPECT_TRUE(document->IsModified());
    shell.CloseWindow(*document);
    EXPECT_EQ(shell.WindowCount(), 0);
}

TEST_F(ChartElements, ReplaceAllLeavesTheJumpsOfARefusedStep)
{
    Open({"S0", "X0", "S20", "X1", "S30", "X2", ">S20", "!S20"});
    dialogs.ExpectMessage("already uses");
    EXPECT_EQ(document->ReplaceAll({"S20", false, true}, "S30"), 0);
    EXPECT_EQ(Picture(), "S0 / X0 / S20 / X1 / S30 / X2 / >S20 / !S20");
}
