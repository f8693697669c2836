#pragma once

#include "platform/Color.h"

#include <QImage>

#include <optional>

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

/// Null when the bytes are no picture, or an SVG that would cost more than its budget to draw (g_fIsSvgWithinBudget,
/// and a pixel budget for the size asked for). An SVG is drawn once for each size, and the result, a failure too, is
/// remembered for the next request; any thread may ask.
QImage g_fCreateBitmapFromData(const tagImageRequest& request);

/// False when the bytes are no SVG, or one over its budget. The size is 200 by 200 unless the picture has one.
bool g_fGetSvgSize(QByteArrayView data, int& width, int& height);

/// Whether drawing the SVG stays within the element budget: every copy that a reference makes counts as the elements
/// it copies. Bytes that are not well-formed XML are not within it. The data ends with the closing zero byte.
bool g_fIsSvgWithinBudget(QByteArrayView data);

/// Whether the bytes are an SVG, but one over the element budget.
bool g_fIsSvgOverBudget(QByteArrayView data);

/// The size of the picture as its header gives it, without decoding it; invalid when the bytes are no picture or an
/// SVG over its budget. An SVG without a size of its own has 200 by 200.
QSize g_fPictureSize(const QString& mimeType, QByteArrayView data);

/// The picture at that size: an SVG drawn at it, any other decoded straight to it where its format can (a JPEG at a
/// fraction of the work), else decoded and shrunk smoothly. With a key, a picture without alpha of its own is keyed
/// first, so that the key colour blends into nothing. Null when the bytes are no picture.
QImage g_fDecodeAtSize(const QString& mimeType, QByteArrayView data, QSize size,
                       std::optional<tagColor> key = std::nullopt);

/// A copy in which the pixels of that colour are transparent.
QImage WithColorKey(const QImage& image, tagColor key);
