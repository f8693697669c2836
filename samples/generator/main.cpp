#include "datamodel/core/SystemFunctions.h"
#include "samples/generator/SampleProject.h"

#include <QSettings>

#include <iostream>

int main(int argc, char* argv[])
{
    const QCoreApplication process(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "Usage: make-sample SOURCE PROJECT\n";
        return EXIT_FAILURE;
    }

    // The settings of whoever builds, a file key of their own for one, must not reach the samples.
    const QTemporaryDir profile;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
    InitQLResourceDLL();
    try {
        CSampleProject(ReadSampleSource(arguments[1])).SaveTo(arguments[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
