/*
 * Runs the registered benchmarks inside a QApplication, with its configuration and runtime folders
 * in a temporary directory.
 */
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    const QTemporaryDir profile;
    // The environment must be set before QApplication is constructed, which reads the platform
    // from it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(profile.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(profile.path()));
    if (!qEnvironmentVariableIsSet("RER_PRIVATE_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Takes the benchmark flags out of argv before Qt sees the rest.
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
