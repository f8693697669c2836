// Target: a keystroke in 10,000 lines is painted within 16 ms, and within twice the time that it takes in 100 lines.

#include "app/editors/text/source/SourceEditors.h"
#include "app/editors/text/source/TextBaseView.h"
#include "datamodel/core/units/ILFileData.h"
#include "tests/app/support/FakeServices.h"

#include <QTest>

#include <benchmark/benchmark.h>

static void TypeIntoInstructionList(benchmark::State& state)
{
    CFakeServices shell;
    RegisterSourceEditors(shell.registry, shell.services);
    const auto program = std::make_shared<CILFileData>();
    program->SetText(QString("MOV\t\t D0 D1                       //speed\n").repeated(state.range(0)));
    auto& view =
        static_cast<CTextBaseView&>(*shell.Open(shell.AddProgram(program, FileType::IL, "MAIN")).GetMainView());
    view.SetCaretColumn(view.LineCount() / 2, 99);

    view.viewport()->repaint(); // Styles the lines above once.

    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(&view, (typed = !typed) ? Qt::Key_S : Qt::Key_Backspace);
        view.viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(TypeIntoInstructionList)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
