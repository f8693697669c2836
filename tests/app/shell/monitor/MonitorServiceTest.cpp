#include "app/shell/monitor/MonitorService.h"

#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/model/kinds/WordLamp.h"
#include "tests/app/visualpanel/support/FakeContainer.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/framework/elements/SoftAddrConversion.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "tests/app/support/FakeServices.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <QThread>

using testing::ElementsAre;

namespace {

std::vector<_PLCElementTag> Registers(int first, int last)
{
    std::vector<_PLCElementTag> elements;
    for (int number = first; number <= last; ++number)
        elements.push_back({QString("D%1").arg(number), DataType::Int});
    return elements;
}

/// The numbers of the D registers in a watch list, as runs: "1-18 30-40".
QString RegisterRuns(const WatchTags& tags)
{
    std::vector<std::pair<int, int>> runs;
    for (const std::uint32_t tag : tags) {
        const __PLC_Element_struct element = AddressingTagToElement(tag);
        if (element.kind != PlcElementKind::D)
            continue;
        if (runs.empty() || runs.back().second + 1 != element.number)
            runs.emplace_back(element.number, 0);
        runs.back().second = element.number;
    }
    QStringList texts;
    for (const auto& [first, last] : runs)
        texts << QString("%1-%2").arg(first).arg(last);
    return texts.join(u' ');
}

class MonitorService : public testing::Test
{
protected:
    MonitorService()
    {
        m_monitor.SetActiveUnitSource([this] { return m_lookedAt; });
    }

    bool Shows(const QString& name, DataType type, const QString& value)
    {
        return WaitUntil([&] { return m_monitor.GetMonitorValue({name, type}) == value; });
    }

    QString NextReport()
    {
        return WaitUntil([&] { return !m_shell.calls.isEmpty(); }) ? m_shell.calls.takeFirst() : "none";
    }

    /// The program the user looks at. Declared first: the closing link still hands the cycle reads that ask for it.
    tagWatchedUnit m_lookedAt;
    CFakeServices m_shell;
    CSimulatedPlc m_plc;
    CMonitorService m_monitor{m_shell, m_shell.dataCenter};
    COpenLink m_link{UdpConfigFor(m_plc)};
};

} // namespace

TEST(WatchRotation, ManyElementsAreReadInSlices)
{
    const int ladder = 0;
    const int table = 0;
    CMonitBufferManager registry;
    CWatchRotation rotation;
    EXPECT_EQ(rotation.NextSet(registry), CMonitBufferManager::SharedTags());

    registry.SetOwnerElements(&ladder, Registers(1, 25));
    registry.SetOwnerElements(&table, Registers(20, 40));
    for (const char* expected : {"1-29", "1-18 30-40", "1-7 19-40"}) {
        const WatchTags tags = rotation.NextSet(registry);
        EXPECT_EQ(RegisterRuns(tags), expected);
        EXPECT_EQ(tags.size(), CWatchRotation::MostTags);
    }

    registry.SetOwnerElements(&table, {{"D99999", DataType::Int}, {"D26", DataType::Int}});
    EXPECT_EQ(RegisterRuns(registry.GetWatchTags()), "1-26");
}

TEST_F(MonitorService, FollowsThePlcAndSendsAnUnchangedListOnce)
{
    m_plc.State()->memory.SetWord("D0", -1);
    m_monitor.SetMonitorElements(this, Registers(0, 0));
    ASSERT_TRUE(m_monitor.StartMonitorCycle());
    EXPECT_TRUE(Shows("D0", DataType::Int, "-1"));
    m_plc.State()->memory.SetWord("D0", 5);
    EXPECT_TRUE(Shows("D0", DataType::Int, "5"));
    EXPECT_FALSE(m_monitor.GetMonitorValue({"D0", DataType::Word}));
    EXPECT_EQ(m_plc.Requests(static_cast<int>(PlcCommand::WriteWatchElements)).size(), 1U);

    m_monitor.RemoveMonitorElements(this);
    EXPECT_TRUE(WaitUntil([&] { return !m_monitor.HasMonitorValue({"D0", DataType::Int}); }));
    EXPECT_EQ(m_monitor.GetMonitorValue({"D0", DataType::Int}), "5");
}

/// A panel that reads the monitor's values, as the panel window does.
class CMonitoredPanel : public CFakeContainer
{
public:
    explicit CMonitoredPanel(const IMonitor& monitor) : m_monitor(monitor) {}

    bool HasElementValue(const QString& tag) const override
    {
        return m_monitor.HasMonitorValue(g_fSplitElementTag(tag));
    }
    bool GetElementValue(const QString& tag, QString& value) const override
    {
        value = m_monitor.GetMonitorValue(g_fSplitElementTag(tag)).value_or(QString());
        return !value.isEmpty();
    }

private:
    const IMonitor& m_monitor;
};

TEST_F(MonitorService, PanelObjectsKeepTheirValuesWhileTheRotationReadsOtherElements)
{
    m_plc.State()->memory.SetWord("D0", 1234);
    m_plc.State()->memory.SetWord("D1", 3);
    m_plc.State()->memory.SetBit("M0", true);
    std::vector<_PLCElementTag> elements = Registers(0, 39);
    elements.push_back({"M0", DataType::Bool});
    m_monitor.SetMonitorElements(this, elements);

    CMonitoredPanel panel(m_monitor);
    CNumeric numeric(&panel, 1);
    numeric.ReadElementTag = "D0";
    CBitLamp lamp(&panel, 2);
    lamp.ReadElementTag = "M0";
    CWordLamp word(&panel, 3);
    word.ReadElementTag = "D1:INT";
    CToggleSwitch toggle(&panel, 4);
    toggle.ReadElementTag = "M0";
    const std::array<CControl*, 4> objects{&numeric, &lamp, &word, &toggle};
    for (CControl* object : objects)
        object->ResetRuntimeState();

    ASSERT_TRUE(m_monitor.StartMonitorCycle());
    const auto steps = [&] { return m_plc.Requests(static_cast<int>(PlcCommand::WriteWatchElements)).size(); };
    const auto refresh = [&] {
        for (CControl* object : objects)
            object->UpdateRuntimeState();
    };
    ASSERT_TRUE(WaitUntil([&] {
        refresh();
        return numeric.GetValueText() == "1234" && lamp.IsLit() && word.GetShownState() == 3;
    }));
    int missed = 0;
    const auto firstStep = steps();
    EXPECT_TRUE(WaitUntil([&] {
        refresh();
        missed += !m_monitor.HasMonitorValue({"D0", DataType::Int}) ? 1 : 0;
        EXPECT_EQ(numeric.GetValueText(), "1234");
        EXPECT_TRUE(lamp.IsLit());
        EXPECT_EQ(word.GetShownState(), 3);
        EXPECT_EQ(toggle.GetShownState(), 1);
        return steps() > firstStep + 6 && missed > 0;
    }));
}

TEST_F(MonitorService, LocalElementsFollowTheProgramThatIsLookedAt)
{
    m_lookedAt = {1, ProgType::Subroutine};
    m_monitor.SetMonitorElements(this, {{"LM0", DataType::Bool}});
    ASSERT_TRUE(m_monitor.StartMonitorCycle());
    m_lookedAt.pouIndex = 2;
    const auto lists = [&] { return m_plc.Requests(static_cast<int>(PlcCommand::WriteWatchElements)); };
    ASSERT_TRUE(WaitUntil([&] { return lists().size() == 2; }));
    EXPECT_EQ(lists().last().front(), 2);
}

TEST_F(MonitorService, LocalValuesOfTheProgramLeftAreNotShownForTheNextOne)
{
    m_lookedAt = {1, ProgType::Subroutine};
    m_monitor.SetMonitorElements(this, {{"LM0", DataType::Bool}});
    m_plc.State()->memory.SetBit("LM0", true);
    ASSERT_TRUE(m_monitor.StartMonitorCycle());
    ASSERT_TRUE(Shows("LM0", DataType::Bool, "ON"));

    // Views repaint from the cache after every read.
    bool showedTheOldValue = false;
    const QObject listener;
    QObject::connect(&m_monitor, &CMonitorService::stateRead, &listener, [&] {
        showedTheOldValue |= m_monitor.GetMonitorValue({"LM0", DataType::Bool}) == "ON";
    });
    m_plc.State()->memory.SetBit("LM0", false);
    m_lookedAt.pouIndex = 2;
    EXPECT_TRUE(Shows("LM0", DataType::Bool, "OFF"));
    EXPECT_FALSE(showedTheOldValue);
}

TEST_F(MonitorService, TheLinkOpenedAgainUnderTheCycleEndsNothing)
{
    m_monitor.SetMonitorElements(this, Registers(0, 0));
    ASSERT_TRUE(m_monitor.StartMonitorCycle());
    for (int round = 0; round < 5; ++round) {
        m_plc.State()->memory.SetWord("D0", round);
        ASSERT_TRUE(Shows("D0", DataType::Int, QString::number(round)));
        // A read is on its way when the link goes.
        m_monitor.SuspendCycle();
        ASSERT_TRUE(CCommInterface::OpenCommumicator(false));
        ASSERT_TRUE(CCommInterface::OpenCommumicator(true));
        m_monitor.ResumeCycle();
    }
    m_plc.State()->memory.SetWord("D0", 99);
    EXPECT_TRUE(Shows("D0", DataType::Int, "99"));
    EXPECT_TRUE(m_monitor.IsMonitoring());
    EXPECT_THAT(m_shell.calls, testing::IsEmpty());
}

TEST_F(MonitorService, ACutLinkEndsMonitoringWithOneReport)
{
    std::vector<bool> changes;
    const QObject listener;
    QObject::connect(&m_monitor, &CMonitorService::monitoringChanged, &listener,
                     [&](bool on) { changes.push_back(on); });
    ASSERT_TRUE(m_monitor.StartMonitorCycle());
    m_plc.GoSilent();
    EXPECT_EQ(NextReport(), "ReportCommResult 3 Monitoring");
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(MonitorService, ForcesReachTheTableAndAreReportedAsTheUserKnowsThem)
{
    const __PLC_Element_struct input{"X8", __EnumPLCDataType::Bit};
    const auto isForced = [&] { return m_monitor.GetForceTable().IsCanFreeForce("X8", DataType::Bool); };
    m_monitor.ForceElements({{input}, {"ON"}, {{"V0", __EnumPLCDataType::Word}}, {"1"}});
    EXPECT_EQ(NextReport(), "ReportCommResult 1 Force X10=ON not sent: V0=1");
    EXPECT_TRUE(isForced());

    m_monitor.StopMonitor();
    EXPECT_FALSE(isForced());
    ASSERT_TRUE(m_monitor.StartMonitorCycle());
    EXPECT_TRUE(isForced()) << "the PLC still forces it";

    m_shell.globals->Define("X10", "START");
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    m_plc.RefuseCommand(static_cast<int>(PlcCommand::FreeForceElements));
    m_monitor.FreeForcedElements({{input}});
    EXPECT_EQ(NextReport(), "ReportCommResult 2 Change of forcing START");
    EXPECT_TRUE(isForced());

    m_monitor.FreeAllForcedElements();
    EXPECT_FALSE(isForced());
}

// The views look values up under their own names, so the PLC's answer must come back under the same ones.
TEST(WatchedNames, AreThoseUnderWhichThePlcAnswers)
{
    const CFakeServices shell;
    const CPLCDataTypeHelper types(shell.dataCenter);
    for (const char* shown : {"X17", "Y20", "K4X10", "K2Y0", "D0100", "D0Z1", "D100.15", "U2.3", "C200", "T5", "SD14",
                              "SM0", "M8", "K4M0Z2", "S20"}) {
        const QString name = g_fDecimalAddress(shown);
        const DataTypes allowed = types.GetAllowedTypes(shown);
        EXPECT_TRUE(allowed) << shown;
        for (const DataType type :
             {DataType::Bool, DataType::Word, DataType::Int, DataType::DWord, DataType::DInt, DataType::Real}) {
            if (!allowed.testFlag(type))
                continue;
            const std::optional<std::uint32_t> tag = ElementToAddressingTag(name, ToLinkType(type));
            ASSERT_TRUE(tag) << shown;
            EXPECT_EQ(AddressingTagToElement(*tag).name, name) << shown;
        }
    }
}

TEST_F(MonitorService, WritesEachTypeWholeAndReadsItBack)
{
    const std::tuple<const char*, DataType, const char*> values[] = {
        {"D10", DataType::DWord, "4294967295"}, {"D20", DataType::DInt, "-2"},    {"D30", DataType::Real, "1.5"},
        {"D40", DataType::Int, "-1"},           {"D50", DataType::Word, "65535"}, {"D60.3", DataType::Bool, "ON"},
        {"X15", DataType::Bool, "ON"},
    };
    __PLC_WriteElements_In_struct request;
    std::vector<_PLCElementTag> watched;
    for (const auto& [name, type, value] : values) {
        request.elements.push_back({name, ToLinkType(type)});
        request.values << value;
        watched.push_back({name, type});
    }
    m_monitor.WriteElements(request);
    EXPECT_EQ(NextReport().left(18), "ReportCommResult 1");
    const sim::CMemory& memory = m_plc.State()->memory;
    EXPECT_EQ(memory.Word("D10"), 0xFFFF);
    EXPECT_EQ(memory.Word("D11"), 0xFFFF);
    EXPECT_EQ(memory.Word("D12"), 0);
    EXPECT_EQ(memory.Word("D20"), 0xFFFE);
    EXPECT_EQ(memory.Word("D21"), 0xFFFF);
    EXPECT_EQ(memory.Real("D30"), 1.5F);
    EXPECT_EQ(memory.Word("D40"), 0xFFFF);
    EXPECT_EQ(memory.Word("D50"), 0xFFFF);
    EXPECT_EQ(memory.Word("D60"), 8);
    EXPECT_TRUE(memory.Bit("X15"));

    m_monitor.SetMonitorElements(this, watched);
    ASSERT_TRUE(m_monitor.StartMonitorCycle());
    for (const auto& [name, type, value] : values)
        EXPECT_TRUE(Shows(name, type, value)) << name;
}

TEST_F(MonitorService, TooManyElementsForOneFrameAreRefusedWhole)
{
    __PLC_WriteElements_In_struct request;
    for (int bit = 0; bit < 48; ++bit) {
        request.elements.push_back({QString("M%1").arg(bit), __EnumPLCDataType::Bit});
        request.values << "ON";
    }
    m_monitor.ForceElements(request);
    EXPECT_EQ(NextReport().left(18), "ReportCommResult 2");
    EXPECT_TRUE(m_plc.State()->memory.Forces().empty());
    EXPECT_FALSE(m_plc.State()->memory.Bit("M0"));
}

// The serial link is closed and opened again between a stop and a start, with reads of the old list still to come.
TEST_F(MonitorService, WhatWasReadBeforeARestartIsNotShownAfterIt)
{
    m_lookedAt = {1, ProgType::Subroutine};
    m_monitor.SetMonitorElements(this, {{"LM0", DataType::Bool}, {"M0", DataType::Bool}});
    m_plc.State()->memory.SetBit("LM0", true);
    ASSERT_TRUE(m_monitor.StartMonitorCycle());
    ASSERT_TRUE(Shows("LM0", DataType::Bool, "ON"));

    // Replies of the first program's LM0 wait on the way, and others wait undelivered.
    m_plc.AddFault(
        {.direction = sim::Direction::FromPlc, .mishap = sim::Mishap::Delay, .delay = std::chrono::milliseconds(300)});
    QThread::msleep(100);
    m_plc.State()->memory.SetBit("LM0", false);
    m_monitor.SuspendCycle();
    m_lookedAt.pouIndex = 2;
    m_monitor.ResumeCycle();
    EXPECT_FALSE(m_monitor.GetMonitorValue({"LM0", DataType::Bool}));

    bool showedTheOldValue = false;
    EXPECT_TRUE(WaitUntil([&] {
        const std::optional<QString> value = m_monitor.GetMonitorValue({"LM0", DataType::Bool});
        showedTheOldValue |= value == "ON";
        return value == "OFF";
    }));
    EXPECT_FALSE(showedTheOldValue);

    // One read circulates: the PLC is asked again only after it has answered.
    m_plc.State()->memory.SetBit("M0", true);
    ASSERT_TRUE(Shows("M0", DataType::Bool, "ON"));
    m_monitor.StopMonitor();
    const auto reads = [&] { return m_plc.Requests(static_cast<int>(PlcCommand::ReadWatchElements)).size(); };
    const qsizetype readsAtStop = reads();
    QTest::qWait(100);
    EXPECT_LE(reads(), readsAtStop + 1);
}
