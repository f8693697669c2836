#pragma once

// The frame's size and the places of its tool bars and panes, kept in the settings for each language.

class QMainWindow;

/// False when nothing is stored.
bool RestoreFrameLayout(QMainWindow& frame);

/// For a frame that is about to close: panes that are tabs or auto-hidden go back to their docks.
void StoreFrameLayout(QMainWindow& frame);
