/*
 * Runs the tests under Qt's offscreen platform, chosen before RunTests because Qt reads the
 * variable when the application object is constructed.
 */
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return RunTests(argc, argv);
}
