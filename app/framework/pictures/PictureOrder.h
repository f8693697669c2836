#pragma once

#include "platform/Color.h"

#include <QImage>

#include <optional>

/// Why a picture could not be made.
enum class PictureFault : quint8 {
    None,
    /// The bytes are no picture of a kind the decoder knows.
    NotAPicture,
    /// A picture, but it breaks off, or its header claims more than the bytes behind it can hold.
    Damaged,
    /// An SVG with more elements to draw than the budget allows.
    OverBudget,
    /// Making it ran past its time or its memory, or made the maker fail.
    TooCostly,
    /// The picture maker is not beside the program, or cannot be run: no picture can be made.
    MakerMissing,
};

/// What the picture maker is asked: a picture drawn or decoded at a size, or what the bytes hold.
struct tagPictureOrder
{
    enum class Kind : quint8 {
        Draw,
        Examine,
    };
    static constexpr int Natural = -1;

    Kind kind = Kind::Draw;
    /// Empty to tell from the content.
    QString mimeType;
    /// As an image state keeps it: the file's bytes and a closing zero byte, which an SVG's reader does not see.
    QByteArray data;
    /// Each extent on its own, Natural for the picture's own; with `fit` the room that the picture is shrunk into,
    /// its proportions kept, when it is larger.
    QSize size{Natural, Natural};
    bool fit = false;
    /// Pixels of this colour are made transparent before the picture is scaled.
    std::optional<tagColor> key;
    /// Only a picture without an alpha channel of its own is keyed.
    bool keyOnlyWithoutAlpha = false;
};

/// What the bytes of a picture hold, as an image state keeps it.
struct tagPictureFacts
{
    /// "image/png", "image/jpeg", "image/bmp", "image/gif" or "image/svg+xml".
    QString mimeType;
    QSize size;
    /// As the file stores them; 32 for an SVG.
    int bitsPerPixel = 0;
    bool hasAlpha = false;
};

struct tagPictureAnswer
{
    PictureFault fault = PictureFault::None;
    /// Of a drawing, the picture's natural size and kind; of an examination, all of them.
    tagPictureFacts facts;
    /// The drawing; null for an examination.
    QImage image;
};

/// The size, its proportions kept, shrunk into the room when it is larger; at least a pixel each way.
QSize g_fFittedInto(QSize size, QSize room);

QByteArray g_fEncodePictureOrder(const tagPictureOrder& order);
/// Nothing for bytes that are no order.
std::optional<tagPictureOrder> g_fDecodePictureOrder(const QByteArray& bytes);
QByteArray g_fEncodePictureAnswer(const tagPictureAnswer& answer);
/// Nothing for bytes that are no answer, or one whose image does not match its size.
std::optional<tagPictureAnswer> g_fDecodePictureAnswer(const QByteArray& bytes);

/// Does the order here, in this process: what the picture maker runs. A picture can make the libraries behind it
/// crash, hang or allocate without end, so the program itself never calls it.
tagPictureAnswer g_fFillPictureOrder(const tagPictureOrder& order);
