#pragma once

#include <QFont>
#include <QString>

/// A font as files and settings hold it. The fields that Qt has no use for are kept so that they survive a save.
struct tagFont
{
    static constexpr qint32 NormalWeight = 400;
    static constexpr qint32 BoldWeight = 700;

    /// In pixels: negative for the characters' height, positive for the line's, 0 for the default size.
    qint32 height = 0;
    qint32 width = 0;
    qint32 escapement = 0;
    qint32 orientation = 0;
    /// 1 to 1000, or 0 for normal.
    qint32 weight = NormalWeight;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint8 charSet = 0;
    quint8 outPrecision = 0;
    quint8 clipPrecision = 0;
    quint8 quality = 0;
    quint8 pitchAndFamily = 0;
    /// Empty for the default face.
    QString faceName;

    /// Points are taken at 96 dots per inch.
    static tagFont FromPoints(const QString& faceName, double points);
    static tagFont FromQFont(const QFont& font);
    QFont ToQFont() const;

    bool operator==(const tagFont&) const = default;
};
