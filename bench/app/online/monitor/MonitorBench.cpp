/*
 * Runs the application against a simulated PLC in the same process and measures its monitoring. A
 * cycle counts when an update event brings new values; the handler then writes the next count into
 * D0, so that the following cycle finds a change as well. The benchmarks pump the event loop until
 * the wanted number of cycles has passed, one for the frame rate and processor time over UDP, the
 * other for memory growth over a serial line.
 */
#include "bench/support/Once.h"
#include "bench/support/Process.h"
#include "tests/app/online/monitor/plant/MonitoredPlant.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int Rungs = 6;
constexpr int TableRows = 8;
constexpr int WarmUpCycles = 100;
constexpr double UdpGapSeconds = 0.016;
constexpr quint16 FastestSerialLine = 0x27;

QStringList Ladder()
{
    // Rung 2 becomes "LD X2, MOV D2 D12".
    QStringList rungs;
    for (int rung = 0; rung < Rungs; ++rung)
        rungs << QString("LD X%1, MOV D%1 D1%1").arg(rung);
    return rungs;
}

/// A ladder and a table on screen, each with a value that changes in every cycle.
class CWatchedPlant : public CMonitoredPlant, private CRHVEventSlot
{
public:
    explicit CWatchedPlant(CommKind link) : CMonitoredPlant(Ladder())
    {
        // The PLC's word is set before the configuration is taken from it, and both come before
        // Connect.
        if (link == CommKind::Serial) {
            plc.State()->serialWord = FastestSerialLine;
            app.Services().link.SetCommConfig(SerialConfigFor(plc));
        }
        Connect();
        Execute(Command::DownloadAndRun);
        RunCycles(1);
        CMonitTablePane& table = OpenTable();
        for (int row = 0; row < TableRows; ++row)
            table.SetCellText(row, CMonitTablePane::Element, QString("D%1").arg(row));
        RunCycles(WarmUpCycles);
    }

    void RunCycles(int count)
    {
        // The end is fixed on entry, while OnRHVEvent advances m_cycles from inside processEvents.
        // Waiting for events keeps the loop from spinning.
        for (const int end = m_cycles + count; m_cycles < end;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    bool OnRHVEvent(const CRHVEvent& event) override
    {
        if (const auto* update = event.As<CRHVEventUpdateMonitBuffer>(); update && update->HasNewValues())
            plc.State()->memory.SetWord("D0", ++m_cycles);
        return true;
    }

    int m_cycles = 0;
};

/// Every frame that the PC sends is followed by a gap. The processor time includes the simulated PLC's.
void MonitorCycleOverUdp(benchmark::State& state)
{
    CWatchedPlant plant(CommKind::Udp);
    // Drops the frames of connecting, downloading and warming up, so that only measured cycles are
    // counted.
    plant.plc.ClearRecords();
    QElapsedTimer wall;
    wall.start();
    const std::clock_t started = std::clock();
    for (auto _ : state)
        plant.RunCycles(1);
    const double seconds = static_cast<double>(wall.elapsed()) / 1000;
    const auto frames = static_cast<double>(plant.plc.ReceivedFrames().size());
    state.counters["frames_per_cycle"] = frames / static_cast<double>(state.iterations());
    // 500 frames in 10 seconds account for 8 seconds of gaps, which gives 80 percent.
    state.counters["percent_of_link_rate"] = 100 * frames * UdpGapSeconds / seconds;
    state.counters["percent_of_core"] = 100.0 * static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC / seconds;
}
BENCHMARK(MonitorCycleOverUdp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(Times(100))->Repetitions(1);

/// Over the fastest serial line, whose gaps are the shortest.
void MonitorMemory(benchmark::State& state)
{
    CWatchedPlant plant(CommKind::Serial);
    // Recorded frames would stay in this process and be counted as growth.
    plant.plc.StopRecording();
    const double before = ResidentKilobytes(QCoreApplication::applicationPid());
    for (auto _ : state)
        plant.RunCycles(1);
    state.counters["grown_kB"] = ResidentKilobytes(QCoreApplication::applicationPid()) - before;
}
BENCHMARK(MonitorMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(Times(10000))->Repetitions(1);

} // namespace
