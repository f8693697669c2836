#pragma once

#include <QPoint>

class CLDView;

/// Opens the menu for editing, or the one for monitoring, at a screen position.
void ShowLadderMenu(CLDView& view, QPoint position);
