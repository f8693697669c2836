/*
 * Drives an open ladder window with key presses and times the response, paint included.
 * CBenchLadder supplies the program and its window, and Press and TypeInstruction supply the keys.
 * Preparation for each pass runs with the timer paused, and the two edit measures check at the end
 * that their keys had an effect.
 */
#include "app/editors/ladder/LadderEditor.h"
#include "app/editors/ladder/view/LDView.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/ladder/LadderPicture.h"

#include <QTest>

#include <benchmark/benchmark.h>

// Each measure runs from the key to the end of the paint that shows its result.

namespace {

class CBenchLadder
{
public:
    explicit CBenchLadder(qint64 rungs)
    {
        RegisterLadderEditor(m_shell.registry, m_shell.services);
        const auto ladder = std::make_shared<CLDFileData>();
        FillLadder(*ladder, QStringList(rungs, "LD X0, LDI M1, MOV D0 D1"));
        m_unit = m_shell.AddProgram(ladder, FileType::LD, "MAIN");
    }

    // Handles the waiting events and repaints before returning, so the first paint does not fall
    // into a later measure. OpenUnit times this call and so counts that paint.
    CLDView& Open()
    {
        auto& view = static_cast<CLDView&>(*m_shell.Open(m_unit).GetMainView());
        QCoreApplication::processEvents();
        view.RepaintNow();
        return view;
    }

    void Close(const CLDView& view) { m_shell.CloseWindow(view.Document()); }

private:
    CFakeServices m_shell;
    tagFileProp m_unit;
};

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // The key goes to the widget that has the focus at that moment, which need not be the view.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
}

// Leaves the instruction typed but not entered; that takes a Return from the caller.
void TypeInstruction(CLDView& view)
{
    view.SetCursorPos({5, 1}, true);
    for (const char key : QByteArray("LD X1"))
        QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
}

void EnterInstruction(benchmark::State& state)
{
    CBenchLadder ladder(state.range());
    CLDView& view = ladder.Open();
    for (auto _ : state) {
        state.PauseTiming();
        // Takes back the entry of the pass before, so the ladder does not grow from pass to pass.
        view.Document().Undo();
        TypeInstruction(view);
        state.ResumeTiming();
        Press(Qt::Key_Return);
    }
    // If the keys had missed their widget, the loop would have timed nothing of use.
    if (!view.Document().CanUndo())
        state.SkipWithError("nothing was entered");
}

void UndoInstruction(benchmark::State& state)
{
    CBenchLadder ladder(state.range());
    CLDView& view = ladder.Open();
    TypeInstruction(view);
    Press(Qt::Key_Return);
    for (auto _ : state) {
        state.PauseTiming();
        // Puts back what the last pass undid. In the first pass the instruction entered above is
        // still there.
        view.Document().Redo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Press(Qt::Key_Z, Qt::ControlModifier);
    }
    if (!view.Document().CanRedo())
        state.SkipWithError("nothing was undone");
}

void ScrollPage(benchmark::State& state)
{
    CBenchLadder ladder(state.range());
    CLDView& view = ladder.Open();
    for (auto _ : state) {
        state.PauseTiming();
        view.SetCursorPos({0, 0}, true);
        // The first page down is not timed, so each timed one starts a page below the top.
        Press(Qt::Key_PageDown);
        state.ResumeTiming();
        Press(Qt::Key_PageDown);
    }
}

void OpenUnit(benchmark::State& state)
{
    CBenchLadder ladder(state.range());
    for (auto _ : state) {
        const CLDView& view = ladder.Open();
        // Closing is not timed, but it must happen in each pass so that the next one opens the
        // unit anew.
        state.PauseTiming();
        ladder.Close(view);
        state.ResumeTiming();
    }
}

void SmallAndLarge(benchmark::internal::Benchmark* measure)
{
    measure->Arg(20)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(EnterInstruction)->Apply(SmallAndLarge);
BENCHMARK(UndoInstruction)->Apply(SmallAndLarge);
BENCHMARK(ScrollPage)->Apply(SmallAndLarge);
BENCHMARK(OpenUnit)->Apply(SmallAndLarge);
