#pragma once

#include "platform/Color.h"

#include <QImage>

inline constexpr int HatchPatternCount = 26;

/// An opaque tile of 8 by 8 pixels; null unless the pattern is 1 to HatchPatternCount.
QImage HatchPatternImage(int pattern, tagColor foreground, tagColor background);
