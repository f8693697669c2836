#pragma once

#include "platform/Color.h"

#include <QImage>

struct tagImageRequest
{
    static constexpr int Natural = -1;

    QString mimeType;
    /// SVG data is stored with a closing zero byte, which is not read.
    QByteArrayView data;
    /// Only an SVG is drawn to order, and each extent on its own: the proportions are not kept.
    int width = Natural;
    int height = Natural;
};

/// Null when the bytes are no picture.
QImage g_fCreateBitmapFromData(const tagImageRequest& request);

/// False when the bytes are no SVG. The size is 200 by 200 unless the picture has one.
bool g_fGetSvgSize(QByteArrayView data, int& width, int& height);

/// A copy in which the pixels of that colour are transparent.
QImage WithColorKey(const QImage& image, tagColor key);
