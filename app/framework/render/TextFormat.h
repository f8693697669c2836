#pragma once

#include <QFlags>
#include <QString>
#include <QtGlobal>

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

constexpr TextFormat HorizontalFlags = TextFlag::Center | TextFlag::Right;
constexpr TextFormat VerticalFlags = TextFlag::VCenter | TextFlag::Bottom;

/// The flags of Qt's text drawing that say as much; vertical placement is the caller's.
inline int QtTextFlags(TextFormat format)
{
    const TextFormat horizontal = format & HorizontalFlags;
    int flags = horizontal == TextFlag::Center  ? Qt::AlignHCenter
                : horizontal == TextFlag::Right ? Qt::AlignRight
                                                : Qt::AlignLeft;
    if (format & TextFlag::SingleLine)
        flags |= Qt::TextSingleLine;
    else if (format & TextFlag::WordBreak)
        flags |= Qt::TextWordWrap;
    if (format & TextFlag::ExpandTabs)
        flags |= Qt::TextExpandTabs;
    if (format & TextFlag::NoClip)
        flags |= Qt::TextDontClip;
    return flags;
}

/// Where something of that extent starts between two edges, as the flags place it.
inline int AlignedStart(int start, int end, int extent, bool centered, bool atEnd)
{
    if (centered)
        return start + ((end - start) >> 1) - (extent >> 1);
    return atEnd ? end - extent : start;
}

/// The left edge of something of that width in the rectangle, by the horizontal flags.
inline int AlignedLeft(int left, int right, int width, TextFormat format)
{
    const TextFormat horizontal = format & HorizontalFlags;
    return AlignedStart(left, right, width, horizontal == TextFlag::Center, horizontal == TextFlag::Right);
}

/// The top of a text of that height in the rectangle, by the vertical flags.
inline int AlignedTop(int top, int bottom, int height, TextFormat format)
{
    const TextFormat vertical = format & VerticalFlags;
    return AlignedStart(top, bottom, height, vertical == TextFlag::VCenter, vertical == TextFlag::Bottom);
}

/// Files and the PLC give CR LF and lone CR; the renderers break lines at LF alone.
inline QString WithPlainLineBreaks(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}
