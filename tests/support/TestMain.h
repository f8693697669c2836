#pragma once

/// Runs the program's tests inside a QApplication at 96 dots per inch. Each test starts with empty settings, and a
/// modal dialog that no CDialogScript expects fails it.
int RunTests(int argc, char* argv[]);

/// Starts the program again under scripts/with-display, unless it is already there or only lists its tests.
void MoveToPrivateDisplay(int argc, char* argv[]);
