#include "app/visualpanel/model/PanelClipboard.h"
#include "app/visualpanel/model/VisualPanelDocument.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/window/VisualPanelFeature.h"
#include "app/visualpanel/window/VisualPanelPane.h"
#include "datamodel/core/panel/VisualPanelData.h"
#include "tests/app/support/FakeServices.h"

#include <QTest>

#include <benchmark/benchmark.h>

// Each measure runs to the end of the paint that shows its result.

namespace {

class CBenchPanel
{
public:
    /// Lamps in a grid of 20-pixel cells, each on an M of its own, blinking while on.
    explicit CBenchPanel(int lamps)
    {
        RegisterVisualPanels(m_shell.registry, m_shell.services);
        // The pane's bar takes its buttons from the shell's commands, which the shell adds as it starts.
        m_shell.commands.AddCommands(m_shell.registry.commands.Rows());
        tagFileProp item;
        item.FileType = FileType::VisualPanel;
        item.id = 801;
        item.Data = std::make_shared<CVisualPanelData>();
        m_pane = m_shell.registry.panes.at(FileType::VisualPanel)(item);
        m_pane->resize(900, 700);
        m_pane->show();
        // An unexposed window does not paint, and would measure nothing.
        if (!QTest::qWaitForWindowExposed(m_pane.get()))
            throw std::runtime_error("The panel's window was never shown");
        CVisualPanelCtx& panel = Panel().Panel();
        for (int i = 0; i < lamps; ++i) {
            std::unique_ptr<CControl> object = panel.CreateObject(ObjectType::BitLamp, i + 1);
            auto& lamp = static_cast<CBitLamp&>(*object);
            lamp.ReadElementTag = QString("M%1").arg(i);
            const int x = i % 40 * 20;
            const int y = i / 40 * 20;
            lamp.SetBoundingBox({x, y, x + 18, y + 18}, true);
            lamp.Blinking = BlinkingMode::Alternate1;
            m_shell.values[{QString("M%1").arg(i), DataType::Bool}] = "ON";
            panel.AddObject(object);
        }
    }

    CVisualPanel& Panel() const { return static_cast<CVisualPanelPane&>(*m_pane).Panel(); }
    CVisualPanelPane& Pane() { return static_cast<CVisualPanelPane&>(*m_pane); }
    CFakeServices& Shell() { return m_shell; }

private:
    CFakeServices m_shell;
    std::unique_ptr<CQLDockablePane> m_pane;
};

void RunRepaintAfterValueChange(benchmark::State& state)
{
    CBenchPanel bench(static_cast<int>(state.range()));
    bench.Shell().monitoring = true;
    bench.Pane().SetMonitorMode(true);
    QCoreApplication::processEvents();
    bool on = false;
    for (auto _ : state) {
        bench.Shell().values[{"M0", DataType::Bool}] = (on = !on) ? "ON" : "OFF";
        bench.Panel().RefreshObjects();
        bench.Panel().repaint();
    }
}

/// Of one object, then of all of them.
void DragStepInEditMode(benchmark::State& state)
{
    CBenchPanel bench(static_cast<int>(state.range(0)));
    CVisualPanel& panel = bench.Panel();
    if (state.range(1) == 1)
        panel.Editor().SelectAll();
    QTest::mousePress(&panel, Qt::LeftButton, {}, {9, 9});
    int step = 0;
    for (auto _ : state) {
        // Past the throttle of repaints, so that each step paints at once what it asks for.
        state.PauseTiming();
        QTest::qWait(12);
        state.ResumeTiming();
        QTest::mouseMove(&panel, {9 + 10 + step % 20, 9 + 10});
        panel.repaint(panel.PendingRepaint());
        ++step;
    }
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, {9, 9});
}

void TickOfBlinkingLamps(benchmark::State& state)
{
    CBenchPanel bench(static_cast<int>(state.range()));
    bench.Shell().monitoring = true;
    bench.Pane().SetMonitorMode(true);
    bench.Panel().RefreshObjects();
    QCoreApplication::processEvents();
    for (auto _ : state)
        bench.Panel().OnTick();
}

/// A panel of that many lamps, each on an ObjectID of its own, as the project holds it.
QString PanelText(int lamps)
{
    const CBenchPanel bench(lamps);
    return CVisualPanelDocument(bench.Panel().Panel()).SaveToXml().value_or(QString());
}

void LoadPanel(benchmark::State& state)
{
    const QString text = PanelText(static_cast<int>(state.range()));
    for (auto _ : state) {
        CVisualPanelCtx panel(nullptr);
        if (!CVisualPanelDocument(panel).LoadFromXml(text))
            state.SkipWithError("the panel was not read");
    }
}

/// The text that copying every object of the panel gives.
QString CopyAll(CVisualPanel& panel, benchmark::State& state)
{
    panel.Editor().SelectAll();
    const std::optional<QString> copied = panel.Clipboard().Copy();
    if (!copied || copied->isEmpty())
        state.SkipWithError("nothing was copied");
    return copied.value_or(QString());
}

/// All objects copied and pasted while they are still there, so that every copy takes a new ObjectID.
void PasteWhereTheIdsAreTaken(benchmark::State& state)
{
    CBenchPanel bench(static_cast<int>(state.range()));
    CVisualPanel& panel = bench.Panel();
    const QString copied = CopyAll(panel, state);
    for (auto _ : state) {
        if (!panel.Clipboard().Paste(copied))
            state.SkipWithError("the paste failed");
        state.PauseTiming();
        panel.Editor().Undo();
        panel.Editor().ClearHistory();
        state.ResumeTiming();
    }
}

/// The undo of a paste like the one above, with as many objects in place beneath.
void UndoPasteWhereTheIdsAreTaken(benchmark::State& state)
{
    CBenchPanel bench(static_cast<int>(state.range()));
    CVisualPanel& panel = bench.Panel();
    const QString copied = CopyAll(panel, state);
    for (auto _ : state) {
        state.PauseTiming();
        if (!panel.Clipboard().Paste(copied))
            state.SkipWithError("the paste failed");
        state.ResumeTiming();
        if (!panel.Editor().Undo())
            state.SkipWithError("there was no step to undo");
        state.PauseTiming();
        panel.Editor().ClearHistory();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(LoadPanel)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PasteWhereTheIdsAreTaken)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(UndoPasteWhereTheIdsAreTaken)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RunRepaintAfterValueChange)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DragStepInEditMode)->Args({1000, 0})->Args({1000, 1})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TickOfBlinkingLamps)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);
