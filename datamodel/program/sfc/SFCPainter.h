#pragma once

#include "datamodel/program/sfc/SFCElementBase.h"

void DrawSFCElement(QPainter& painter, const CSFCElementBase& element, SFCDrawForm form);

/// Right of the element's shape, running on into `freeCells` cells.
void DrawSFCComment(QPainter& painter, const CSFCElementBase& element, int freeCells);
