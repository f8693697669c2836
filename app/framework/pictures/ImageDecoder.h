#pragma once

#include "app/framework/pictures/PictureOrder.h"
#include "platform/Color.h"

#include <QImage>

#include <functional>
#include <optional>

/// Pictures are made by the picture maker, a helper program with a deadline and a memory limit for each picture, so
/// that a picture that would crash, hang or exhaust the program costs only the helper and shows as broken. What it
/// made is remembered by bytes and size, failures too, so a picture shown again, or in several places, is made once.
/// The calls that give a picture wait for it: the window's thread asks with g_fOrderPicture or g_fPictureOrOrder.

struct tagImageRequest
{
    static constexpr int Natural = tagPictureOrder::Natural;

    QString mimeType;
    /// SVG data is stored with a closing zero byte, which is not read.
    QByteArrayView data;
    /// Only an SVG is drawn to order, and each extent on its own: the proportions are not kept.
    int width = Natural;
    int height = Natural;
};

/// What the maker made of the order; the answer of a maker that failed or ran past its deadline is TooCostly.
tagPictureAnswer g_fMakePicture(const tagPictureOrder& order);
/// Makes the picture off this thread and hands the answer to `done` on the program's main thread. The order's bytes are
/// shared, not copied: they must not be raw data that goes before the answer.
void g_fOrderPicture(const tagPictureOrder& order, std::function<void(const tagPictureAnswer&)> done);
/// The answer at once when the picture has been made and its bytes are few enough to be found on this thread;
/// otherwise nothing, the picture is ordered and `done` gets the answer on the program's main thread.
std::optional<tagPictureAnswer> g_fPictureOrOrder(const tagPictureOrder& order,
                                                  std::function<void(const tagPictureAnswer&)> done);
/// Finding a made picture hashes its bytes: up to this many, that takes well under a millisecond.
inline constexpr qsizetype MostBytesFoundAtOnce = qsizetype{1} << 20;
/// Whether the picture maker is missing from the program's folder, or cannot be run.
bool g_fIsPictureMakerMissing();
/// The orders whose answers have not reached the main thread yet.
int g_fPicturesBeingMade();
/// How long the maker may take for one picture before it is ended, and what it may allocate.
inline constexpr std::chrono::milliseconds PictureDeadline{10000};
/// What all pictures may take at once: what the maker may allocate, and the pictures remembered for the program.
inline constexpr qint64 PicturesMostBytes = qint64{512} << 20;
inline constexpr qsizetype RememberedPictureBytes = qsizetype{64} << 20;
inline constexpr qint64 PictureMakerMostBytes = PicturesMostBytes - RememberedPictureBytes;

/// Null when the bytes are no picture, or an SVG that would cost more than its budget to draw (g_fIsSvgWithinBudget,
/// and a pixel budget for the size asked for). Any other picture at its own size.
QImage g_fCreateBitmapFromData(const tagImageRequest& request);

/// False when the bytes are no SVG, or one over its budget. The size is 200 by 200 unless the picture has one.
bool g_fGetSvgSize(QByteArrayView data, int& width, int& height);

/// Whether drawing the SVG stays within the element budget: every copy that a reference makes counts as the elements
/// it copies. Bytes that are not well-formed XML are not within it. The data ends with the closing zero byte.
bool g_fIsSvgWithinBudget(QByteArrayView data);

/// A copy in which the pixels of that colour are transparent.
QImage WithColorKey(const QImage& image, tagColor key);
