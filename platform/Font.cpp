/*
 * Converts between Qt fonts and the stored record, whose height sign tells character height
 * (negative) from line height (positive).
 */
#include "platform/Font.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr double PixelsPerPoint = 96.0 / 72.0;
constexpr int LargestHeight = 4096;
constexpr int HeaviestWeight = 1000;
constexpr quint8 PitchMask = 0x03;
constexpr quint8 FixedPitch = 1;

} // namespace

tagFont tagFont::FromPoints(const QString& faceName, double points)
{
    return {.height = -qRound(points * PixelsPerPoint), .faceName = faceName};
}

tagFont tagFont::FromQFont(const QFont& font)
{
    tagFont record = FromPoints(font.family(), font.pointSizeF());
    // A font sized in pixels reports -1 points, so the height from FromPoints is replaced here.
    if (font.pixelSize() > 0)
        record.height = -font.pixelSize();
    record.weight = font.weight();
    record.italic = font.italic();
    record.underline = font.underline();
    record.strikeOut = font.strikeOut();
    record.pitchAndFamily = font.fixedPitch() ? FixedPitch : 0;
    return record;
}

QFont tagFont::ToQFont() const
{
    QFont font;
    if (!faceName.isEmpty())
        font.setFamily(faceName);
    if ((pitchAndFamily & PitchMask) == FixedPitch) {
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    }
    font.setWeight(static_cast<QFont::Weight>(weight > 0 ? std::min(weight, HeaviestWeight) : NormalWeight));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);

    // Clamping comes first, because the lowest qint32 has no positive counterpart for abs.
    const int pixels = std::abs(std::clamp(height, -LargestHeight, LargestHeight));
    if (pixels > 0)
        font.setPixelSize(pixels);
    // Scales by the measured line height: for 20, a font of 20 pixels whose line measures 25
    // becomes 20 * 20 / 25 = 16 pixels.
    if (height > 0)
        font.setPixelSize(std::max(1, pixels * pixels / std::max(1, QFontMetrics(font).height())));
    return font;
}
