// The whole program, with a project of 2,000 rungs and 2,000 named variables.

#include "app/Features.h"
#include "app/framework/documents/MDIDocument.h"
#include "app/shell/RERadovevuzaApp.h"
#include "app/shell/project/file/ProjectCodec.h"
#include "bench/support/Once.h"
#include "bench/support/Process.h"
#include "datamodel/core/files/Crypter.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/ladder/LadderPicture.h"

#include <QProcess>
#include <QTest>

#include <benchmark/benchmark.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Each rung writes the M of its own number, so this must not exceed Variables, or the last outputs
// would have no named variable.
constexpr int Rungs = 2000;
constexpr int Variables = 2000;

/// The program inside this process, with the large project open as it was last saved.
class CLargePlant
{
public:
    // The project file must be on disk and the features registered before InitInstance, which gets
    // the path as an argument and opens it.
    CLargePlant()
    {
        WriteProject();
        RegisterFeatures(m_app.Registry(), m_app.Services());
        m_app.InitInstance({"-automation", Path()});
        if (!m_app.Session().HasOpenProject() || !QTest::qWaitForWindowExposed(&m_app.Frame()))
            qFatal("The project did not open.");
        // Saving adds the cross references.
        Modify();
        Save();
    }

    QString Path() const { return m_source.PathOf("Plant.qlpj"); }
    void Modify() { m_app.Windows().OpenFileById(m_mainId)->SetModifiedFlag(); }
    void Save() { Finish(m_app.Session().SaveAll()); }
    // The main program is opened only if the project was, and a failure of either ends the run in
    // Finish.
    void Open() { Finish(m_app.Session().OpenProject(Path()) && m_app.Windows().OpenFileById(m_mainId)); }

    void Close()
    {
        m_app.Session().CloseProject();
        Finish(true);
    }

private:
    void WriteProject()
    {
        for (int number = 0; number < Variables; ++number)
            m_source.globals->Define(QString("M%1").arg(number), QString("VALVE_%1").arg(number), "Opens the 进水阀");
        QStringList rungs;
        // Rung 9 becomes "LD X1, LDI M10, OUT M9". The last one, 1999, wraps around to read M0, so
        // each variable is written once and read once.
        for (int rung = 0; rung < Rungs; ++rung)
            rungs << QString("LD X%1, LDI M%2, OUT M%3").arg(rung % 8).arg((rung + 1) % Variables).arg(rung);
        const auto ladder = std::make_shared<CLDFileData>(&m_source.dataCenter);
        FillLadder(*ladder, rungs);
        m_mainId = m_source.AddProgram(ladder, FileType::LD, "MAIN").id;

        const tagModuleLib series = g_FindModuleLib(CTestProject::DefaultModel).value();
        const tagProjectContent content{{.mainModuleName = series.Name, .moduleConfigFile = series.Path},
                                        m_source.files};
        CCrypter::EncryptProjectCenter(EncodeProject(content).value(), Path());
    }

    /// Lets the window show the result.
    void Finish(bool succeeded)
    {
        if (!succeeded)
            qFatal("The project could not be opened or saved.");
        // Deferred deletions are sent explicitly, because processEvents alone leaves them pending
        // outside a running event loop. Windows closed in one round would otherwise pile up into
        // the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Declared before the application, so the project's files outlive the program that has them
    // open.
    CTestProject m_source;
    int m_mainId = 0;
    CRERadovevuzaApp m_app;
};

/// The real program in a process of its own. It is constructed once its window is usable.
class CStartedProgram
{
public:
    explicit CStartedProgram(const QStringList& arguments)
    {
        const QString folder = QCoreApplication::applicationDirPath();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The preloaded probe prints a line once the main window is painted and the program waits
        // for input. The constructor blocks on that first output.
        environment.insert("LD_PRELOAD", folder + "/../lib/libStartProbe.so");
#ifdef __SANITIZE_ADDRESS__
        // The program brings the sanitizers' runtime itself, after the probe.
        environment.insert("ASAN_OPTIONS",
                           environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0:detect_leaks=0");
#endif
        m_process.setProcessEnvironment(environment);
        m_process.start(folder + "/RERadovevuza", arguments);
        if (!m_process.waitForReadyRead())
            qFatal("The program did not start.");
    }

    ~CStartedProgram()
    {
        // Waiting after the kill makes sure that the old process is gone before another one is
        // started and timed.
        m_process.kill();
        m_process.waitForFinished();
    }

    qint64 Id() const
    {
        return m_process.processId();
    }

private:
    QProcess m_process;
};

/// Gives the path of a copy that nobody has open.
QString CopyOfLargeProject(const QTemporaryDir& folder)
{
    const QString copy = folder.filePath("Plant.qlpj");
    // The temporary plant lives until the end of this statement, so its file still exists while it
    // is copied. Its constructor has already saved the project, so the copy includes the cross
    // references.
    QFile::copy(CLargePlant().Path(), copy);
    return copy;
}

void Start(benchmark::State& state, bool withProject)
{
    const QTemporaryDir folder;
    const QStringList arguments = withProject ? QStringList{CopyOfLargeProject(folder)} : QStringList();
    double processorSeconds = 0;
    for (auto _ : state) {
        // Held in an optional so that the program can be ended inside the pause; only the start is
        // timed. Its processor time has to be read before the reset, while the process still
        // exists.
        std::optional<CStartedProgram> program(arguments);
        state.PauseTiming();
        processorSeconds += ProcessorSeconds(program->Id());
        program.reset();
        state.ResumeTiming();
    }
    // The counter is divided by the number of iterations: 4.5 seconds over three starts are shown
    // as 1500.
    state.counters["processor_ms"] = {1000 * processorSeconds, benchmark::Counter::kAvgIterations};
}

void OpenProject(benchmark::State& state)
{
    CLargePlant plant;
    for (auto _ : state) {
        state.PauseTiming();
        // The plant is constructed with its project open, so each round has to close it first,
        // untimed.
        plant.Close();
        state.ResumeTiming();
        plant.Open();
    }
}

void SaveProject(benchmark::State& state)
{
    CLargePlant plant;
    for (auto _ : state) {
        // Sets the modified flag anew in each round, so that no round saves an unchanged project.
        plant.Modify();
        plant.Save();
    }
}

void Idle(benchmark::State& state)
{
    constexpr auto splashAndFirstWork = 2s;
    constexpr std::chrono::duration<double> watched = 4s;
    const QTemporaryDir folder;
    const CStartedProgram program({CopyOfLargeProject(folder)});
    std::this_thread::sleep_for(splashAndFirstWork);
    const double before = ProcessorSeconds(program.Id());
    for (auto _ : state)
        std::this_thread::sleep_for(watched);
    // 0.02 seconds of processor time within the 4 watched give 0.5 percent. The divisor covers a
    // single sleep, so this holds only while Idle is registered with one iteration.
    state.counters["percent_of_core"] = 100 * (ProcessorSeconds(program.Id()) - before) / watched.count();
    state.counters["resident_MB"] = ResidentKilobytes(program.Id()) / 1024;
}

void FewTimes(benchmark::internal::Benchmark* measure)
{
    // Real time is needed because a started program does its work in another process, whose
    // processor time the benchmark's own clock does not see.
    measure->Iterations(Times(3))->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(Start, Empty, false)->Apply(FewTimes);
BENCHMARK_CAPTURE(Start, WithProject, true)->Apply(FewTimes);
BENCHMARK(OpenProject)->Apply(FewTimes);
BENCHMARK(SaveProject)->Apply(FewTimes);
BENCHMARK(Idle)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
