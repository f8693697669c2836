#pragma once

#include "platform/Color.h"
#include "platform/Font.h"

#include <QBrush>
#include <QString>

// Drawing resources of the visual panels that their property pages show as well.

/// Courier New at 11 points, of fixed pitch.
tagFont g_fGetDefaultLabelFont();

/// "Courier New, 11": the face and the size in points, at 96 dots per inch.
QString g_fFormatFontDescription(const tagFont& font);

/// Index 0 and those beyond the patterns are solid `backColor`. Patterns 1 to 26 are 8 × 8 tiles that put `foreColor`
/// where the renderer's hatch image of the same index has its foreground, and `backColor` elsewhere.
QBrush g_fCreatePatternBrush(int index, tagColor foreColor, tagColor backColor);

/// The solid brush and the patterns.
int g_fGetPatternCount();
