#pragma once

#include <QFlags>

/// How a text or an image is placed in a rectangle. Visual panels store these numbers.
enum class TextFlag : unsigned {
    Left = 0,
    Top = 0,
    Center = 0x1,
    Right = 0x2,
    VCenter = 0x4,
    Bottom = 0x8,
    WordBreak = 0x10,
    SingleLine = 0x20,
    ExpandTabs = 0x40,
    NoClip = 0x100,
    EndEllipsis = 0x8000,
};
Q_DECLARE_FLAGS(TextFormat, TextFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TextFormat)
