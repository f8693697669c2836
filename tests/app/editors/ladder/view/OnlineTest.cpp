/*
 * Checks the ladder view while it is connected to a controller: which elements it asks to watch,
 * which values it shows and what its write commands send. The shell fixture stands between them,
 * holding the watch lists, the value cache, the force table and a log of calls. Tests fill the
 * cache, raise the update event and read the values back from the elements' operands. Only the
 * edge test talks to a simulated controller over a link.
 */
#include "datamodel/core/monitor/ElemMonitData.h"
#include "tests/app/editors/ladder/view/ViewFixture.h"
#include "tests/simulator/link/SimulatedLink.h"

using testing::ElementsAre;

class LadderOnline : public ViewFixture
{
protected:
    QStringList Watched()
    {
        // Pending events run first, so that the lists are read after any update the view has put
        // off.
        QCoreApplication::processEvents();
        QStringList names;
        for (const auto& [owner, elements] : shell.watched) {
            for (const _PLCElementTag& element : elements)
                names << element.name;
        }
        return names;
    }

    static void AnnounceValues() { CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventUpdateMonitBuffer(true)); }
    QString ValueAt(int column, int operand = 0) const
    {
        return document->GetElemByCoor(0, column)->GetSoftAddrList().at(operand).Value;
    }
};

TEST_F(LadderOnline, OnlyWhatShowsIsWatchedAndEachElementOnce)
{
    // X10 is watched as X8, its digits read in octal, and the two contacts on it share one entry.
    // The 40 rows of lines push M5 to row 41, out of sight until the cursor goes there.
    Open(QStringList{"LD X10, LDI X10, OUT Y0"} + QStringList(40, "-") + QStringList{"LD M5"});
    EXPECT_THAT(Watched(), ElementsAre("X8", "Y0"));
    MoveTo(0, 2);
    Run(Command::LadderShowComment);
    EXPECT_THAT(Watched(), ElementsAre("X8"));
    MoveTo(41, 0);
    EXPECT_THAT(Watched(), ElementsAre("M5"));
    view->hide();
    EXPECT_THAT(Watched(), ElementsAre());
    view->show();
    EXPECT_THAT(Watched(), ElementsAre("M5"));
    shell.CloseWindow(*document);
    EXPECT_THAT(Watched(), ElementsAre());
}

TEST_F(LadderOnline, ForcedValuesComeBeforeTheCacheAndAllGoWithMonitoring)
{
    Open({"LD X10, LD M1, MOV 5 D1"});
    SetMonitoring(true);
    // The cache is keyed by address and type together, so the type is taken from the operand
    // itself. It has index 1 because the constant 5 comes first.
    const DataType wordType = document->GetElemByCoor(0, 2)->GetSoftAddrList().at(1).Type;
    shell.values = {{{"X8", DataType::Bool}, "ON"}, {{"M1", DataType::Bool}, "OFF"}, {{"D1", wordType}, "-42"}};
    // The cache says OFF for M1 while the force table says ON, so the check shows which of them
    // wins.
    shell.forceTable.AddSoftAddrToMap({.Name = "M1", .Value = "ON", .Type = DataType::Bool});
    AnnounceValues();
    EXPECT_THAT((QStringList{ValueAt(0), ValueAt(1), ValueAt(2, 1)}), ElementsAre("ON", "ON", "-42"));
    EXPECT_FALSE(Enabled(Command::FreeForce));
    MoveTo(0, 1);
    EXPECT_TRUE(Enabled(Command::FreeForce));
    SaveScreenshot(*view, "ladder-online");

    // A value that the cache no longer holds is not shown as the last one read; a forced one still is.
    shell.values.clear();
    AnnounceValues();
    EXPECT_THAT((QStringList{ValueAt(0), ValueAt(1), ValueAt(2, 1)}), ElementsAre("", "ON", ""));
    SaveScreenshot(*view, "ladder-online-unknown");

    SetMonitoring(false);
    EXPECT_EQ(ValueAt(0), "");
}

TEST_F(LadderOnline, WritesNameTheElementAsThePlcDoesAndNothingEdits)
{
    Open({"LD X10, LD SM0, LD LM0, OUT Y0", "MOV 5 D1"});
    EXPECT_FALSE(Enabled(Command::WriteOn));
    SetMonitoring(true);
    // This writes ON to the contact at the cursor and is the first entry in the log checked at the
    // end. The editing keys after it must leave no undo step.
    Press(Qt::Key_1, Qt::ControlModifier);
    Type("L\n");
    Press(Qt::Key_Delete);
    EXPECT_FALSE(InputLine().IsOpen());
    EXPECT_FALSE(Enabled(Command::LadderMakeClosedContact));
    EXPECT_FALSE(document->CanUndo());

    // Columns are the cell, whether a bit can be written and whether an edge can. Y0 takes a bit
    // but no edge; SM0, LM0 and the MOV box take neither.
    const std::tuple<tagElemPosition, bool, bool> bitAndEdge[] = {{{0, 0}, true, true},
                                                                  {{0, 1}, false, false},
                                                                  {{0, 2}, false, false},
                                                                  {{0, 3}, true, false},
                                                                  {{1, 0}, false, false}};
    for (const auto& [cell, bit, edge] : bitAndEdge) {
        MoveTo(cell.Row, cell.Column);
        EXPECT_EQ(Enabled(Command::WriteOff), bit) << cell.Column;
        EXPECT_EQ(Enabled(Command::WriteRisingEdge), edge) << cell.Column;
    }
    // The loop left the cursor on the MOV box, so the dialog receives D1 and not the constant 5.
    // On SM0, Force opens it with no element at all.
    Run(Command::WriteValues);
    MoveTo(0, 1);
    Run(Command::Force);
    EXPECT_THAT(shell.calls, ElementsAre("WriteElements X8=ON", "ShowDebugMonitorDlg 1 D1", "ShowDebugMonitorDlg 0"));
}

TEST_F(LadderOnline, AnEdgeGoesToThePlcAndIsReported)
{
    // Declared before the link, so that the link is destroyed first and never outlives the
    // controller it talks to.
    CSimulatedPlc plc;
    const COpenLink link(UdpConfigFor(plc));
    Open({"LD X10"});
    SetMonitoring(true);
    // Forgets the traffic from connecting and starting to monitor, so that the one command counted
    // below is the edge.
    plc.ClearRecords();
    Run(Command::WriteFallingEdge);
    ASSERT_EQ(plc.CommandCodes().size(), 1);
    EXPECT_THAT(shell.calls,
                ElementsAre(QString("ReportCommResult %1 Write edge").arg(static_cast<int>(__EnumCommResult::Done))));
}

TEST_F(LadderOnline, OperandsGoToTheEighthMonitorTableToo)
{
    std::shared_ptr<CElemMonitData> table;
    // Identifiers 5 to 12 make eight tables, and the pointer keeps the last, which is the one the
    // final menu entry has to reach.
    for (int id = 5; id <= 12; ++id) {
        table = std::make_shared<CElemMonitData>();
        shell.files.push_back({.Data = table, .id = id, .FileType = FileType::ElementMonitor, .Caption = "Table"});
    }
    Open({"ADD V0 7 D1"});
    SetMonitoring(true);
    QMenu* menu = OpenMenu();
    SaveScreenshot(*menu, "ladder-online-menu");
    Child<QMenu>(*menu, "tableMenu").actions().back()->trigger();
    EXPECT_EQ(table->GetElemMonitArray().GetAt(0).GetElemName(), "D1");
    EXPECT_EQ(table->GetElemMonitArray().GetAt(1).GetElemName(), "");
    EXPECT_TRUE(shell.projectModified);
}

TEST_F(LadderOnline, SymbolsAreWatchedAndWrittenByTheirAddresses)
{
    shell.globals->Define("X10", "START");
    Open({"LD START, OUT Y0"});
    EXPECT_THAT(Watched(), ElementsAre("X8", "Y0"));
    SetMonitoring(true);
    shell.values = {{{"X8", DataType::Bool}, "ON"}};
    AnnounceValues();
    EXPECT_EQ(ValueAt(0), "ON");
    MoveTo(0, 0);
    Run(Command::WriteOff);
    // The write names the address X8, as the watch list does, and not the symbol START.
    EXPECT_THAT(shell.calls, ElementsAre("WriteElements X8=OFF"));
}
