/*
 * Calls MoveToPrivateDisplay before RunTests, so the move precedes every test.
 */
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    MoveToPrivateDisplay(argc, argv);
    return RunTests(argc, argv);
}
