#pragma once

#include <QColor>

/// A colour as files and settings hold it: 0xAABBGGRR. Alpha 0 is opaque like 255, so plain 0x00BBGGRR values work.
struct tagColor
{
    quint32 value = 0;

    static constexpr tagColor FromRgb(quint8 red, quint8 green, quint8 blue)
    {
        return {static_cast<quint32>(red | green << 8 | blue << 16)};
    }
    static tagColor FromQColor(const QColor& color) { return FromRgb(color.red(), color.green(), color.blue()); }
    QColor ToQColor() const { return {Red(), Green(), Blue(), Alpha()}; }

    constexpr quint8 Red() const { return static_cast<quint8>(value); }
    constexpr quint8 Green() const { return static_cast<quint8>(value >> 8); }
    constexpr quint8 Blue() const { return static_cast<quint8>(value >> 16); }
    constexpr quint8 Alpha() const { return value >> 24 ? static_cast<quint8>(value >> 24) : 0xFF; }

    bool operator==(const tagColor&) const = default;
};
