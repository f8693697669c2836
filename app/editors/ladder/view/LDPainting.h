#pragma once

#include "datamodel/program/ladder/LDElement.h"
#include "platform/Rect.h"

// What a ladder view draws around the elements. Rectangles are in the painter's coordinates.

const CGDIItems& LadderDrawingItems();

/// Two pixels wide, left of `gridLeft`, over the area's height.
void DrawLeftRail(QPainter& painter, const tagRect& area, int gridLeft, LDViewMode mode);

/// The paper, the column of the network labels and the rail.
void DrawBackground(QPainter& painter, const tagRect& client, int gridLeft, LDViewMode mode);

void DrawCursor(QPainter& painter, const tagRect& client, const tagRect& cursor, bool dotted);

void DrawLockedNotice(QPainter& painter, QPoint gridOrigin);
