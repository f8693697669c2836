#include "compiler/Compiler.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "tests/datamodel/support/TestProject.h"

#include <benchmark/benchmark.h>

namespace {

/// Rungs of two contacts and a coil, with the wires that an editor draws between them.
std::shared_ptr<CLDFileData> MakeLadder(int rungs, const CDataCenter& dataCenter)
{
    const auto ladder = std::make_shared<CLDFileData>(&dataCenter);
    for (int row = 0; row < rungs; ++row) {
        const auto put = [&](ElemKind kind, int column, const QString& operand) {
            ladder->SetElement(std::make_shared<CLDElement>(kind, tagElemPosition{row, column}, operand));
        };
        put(ElemKind::LD, 0, "X" + QString::number(row % 256, 8));
        put(ElemKind::LDI, 1, "M" + QString::number((row + 1) % 4096));
        put(ElemKind::Out, 2, "M" + QString::number(row % 4096));
    }
    ladder->FormatDisplay(10);
    return ladder;
}

/// The whole run, with the files that it writes.
void CompileLadder(benchmark::State& state, EnumCompilerType type)
{
    CTestProject project;
    const tagFileProp unit =
        project.AddProgram(MakeLadder(int(state.range(0)), project.dataCenter), FileType::LD, "Main");
    for (auto _ : state) {
        QObject window;
        CErrorCenter::ClearMessage(MessagePage::Compile);
        const auto files = type == EnumCompilerType::Project ? project.files : std::vector{unit};
        (new CCompiler(files, &window, type, project.dataCenter))->ExecuteCompile();
        QCoreApplication::sendPostedEvents();
    }
    if (CErrorCenter::GetMessages(MessagePage::Compile).size() != 1)
        state.SkipWithError("the compile failed");
}

} // namespace

// A project of 20,000 rungs does not fit in a PLC, so the growth is shown with one unit too.
BENCHMARK_CAPTURE(CompileLadder, Project, EnumCompilerType::Project)
    ->Arg(200)
    ->Arg(2'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompileLadder, Unit, EnumCompilerType::ProgramUnit)
    ->Arg(2'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);
