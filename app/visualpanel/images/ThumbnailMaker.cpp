/*
 * Has a state's picture drawn once, at the largest thumbnail size, and makes each size from that
 * one result. Request marks the index as pending and orders the picture; the answer's callback
 * makes the images and passes them to Take, which stores them, ends the pending mark and emits
 * Made. Reset raises a generation number, by which answers to earlier requests are recognized and
 * dropped.
 */
#include "app/visualpanel/images/ThumbnailMaker.h"

#include "app/framework/pictures/ImageDecoder.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"

#include <QPainter>
#include <QPointer>

namespace {

using Images = std::array<QImage, CThumbnailMaker::Extents.size()>;

// Pictures are ordered at this size because nothing below enlarges them: one ordered smaller would
// not fill the largest thumbnail.
constexpr int LargestExtent = *std::ranges::max_element(CThumbnailMaker::Extents);

/// The order for the state's picture at most that extent on each side, keyed; nothing for a state without one.
std::optional<tagPictureOrder> OrderToFit(const CVisualPanelImageState& state, int extent)
{
    if (!state.IsValid())
        return std::nullopt;
    const bool svg = state.MimeType.compare(u"image/svg+xml", Qt::CaseInsensitive) == 0;
    // An SVG keeps the size it was loaded with; a raster picture has its own.
    const QSize size = svg ? g_fFittedInto(state.SizeImage, {extent, extent}) : QSize(extent, extent);
    // Without an order Request still answers, with null thumbnails, so the index counts as made
    // and is not tried again until Reset.
    if (size.isEmpty())
        return std::nullopt;
    const bool keyed = state.Transparent && !state.IsHasAlpha();
    return tagPictureOrder{.kind = tagPictureOrder::Kind::Draw,
                           .mimeType = state.MimeType,
                           .data = state.StreamData,
                           .size = size,
                           .fit = !svg,
                           .key = keyed ? std::optional(state.TransparentColor) : std::nullopt,
                           .keyOnlyWithoutAlpha = true};
}

/// The word of the picture's format, drawn over the top left corner of a thumbnail.
void DrawFormatBadge(QImage& canvas, const QString& mimeType)
{
    static const QString ImageType = "image/";
    const bool svg = mimeType == "image/svg+xml";
    // "image/jpeg" gives the word JPEG; a type without the "image/" prefix gives no word and so no
    // badge.
    const QString word = svg ? "SVG" : mimeType.startsWith(ImageType) ? mimeType.mid(ImageType.size()).toUpper() : "";
    if (word.isEmpty())
        return;
    QFont font("Tahoma", 10);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The dash is measured but not drawn: it leaves some room to the right of the word. The box
    // starts one pixel before the text and is two larger, a margin of one pixel on each side.
    const QSize measured = painter.fontMetrics().size(Qt::TextSingleLine, word + "-");
    painter.fillRect(QRect({1, 1}, measured + QSize(2, 2)), QColor::fromRgba(0x80DCDCDC));
    painter.setPen(QColor::fromRgba(svg ? 0xFFFF4A4A : 0xFF000000));
    painter.drawText(QRect({2, 2}, measured), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, word);
}

/// The picture on a square, shrunk to fit, where white shows the list's background.
QImage Thumbnail(const QImage& picture, const QString& mimeType, int extent)
{
    QImage canvas(extent, extent, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        const QImage fitted = picture.width() > extent || picture.height() > extent
                                  ? picture.scaled(extent, extent, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  : picture;
        // The enclosing block ends this painter before DrawFormatBadge opens its own, as an image
        // can have only one active painter at a time.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // On the 48 square a 100 by 50 picture is shrunk to 48 by 24 and drawn at 0, 12; a 16 by
        // 16 one keeps its size and is drawn at 16, 16.
        painter.drawImage((extent - fitted.width()) / 2, (extent - fitted.height()) / 2, fitted);
    }
    if (extent >= CThumbnailMaker::SmallestBadgedExtent)
        DrawFormatBadge(canvas, mimeType);
    return WithColorKey(canvas, tagColor::FromRgb(0xFF, 0xFF, 0xFF));
}

Images MakeThumbnails(const QImage& picture, const QString& mimeType)
{
    Images made;
    if (picture.isNull())
        return made;
    for (size_t slot = 0; slot < made.size(); ++slot)
        made[slot] = Thumbnail(picture, mimeType, CThumbnailMaker::Extents[slot]);
    return made;
}

} // namespace

void CThumbnailMaker::Request(int index, const CVisualPanelImageState& state)
{
    // The insert tests and marks in one step, so a second request before the answer ends here. An
    // index already made returns before it and does not become pending.
    if (m_made.contains(index) || !m_pending.insert(index).second)
        return;
    const auto take = [maker = QPointer(this), generation = m_generation->load(), index,
                       mimeType = state.MimeType](const tagPictureAnswer& answer) {
        // The maker is tested first because the present generation is read through it. A request
        // made at generation 0 and answered after one Reset finds 1 and skips the scaling as well.
        if (maker && *maker->m_generation == generation)
            maker->Take(index, MakeThumbnails(answer.image, mimeType));
    };
    // Made or not, they come after the request, as the callers expect.
    if (const std::optional<tagPictureOrder> order = OrderToFit(state, LargestExtent))
        g_fOrderPicture(*order, take);
    else
        QMetaObject::invokeMethod(
            this, [take] { take({}); }, Qt::QueuedConnection);
}

const CThumbnailMaker::Thumbnails* CThumbnailMaker::Find(int index) const
{
    // The pointer leads into the map, where adding other images does not move it; it is good until
    // Reset.
    const auto found = m_made.find(index);
    return found == m_made.end() ? nullptr : &found->second;
}

CThumbnailMaker::~CThumbnailMaker()
{
    Reset();
}

void CThumbnailMaker::Reset()
{
    // With the marks cleared, the same index can be requested again at once; the new number keeps
    // the late answer to the old request from being taken for the new one.
    ++*m_generation;
    m_made.clear();
    m_pending.clear();
}

void CThumbnailMaker::Take(int index, const Images& images)
{
    Thumbnails& made = m_made[index];
    for (size_t slot = 0; slot < images.size(); ++slot)
        made[slot] = QPixmap::fromImage(images[slot]);
    // The mark goes before the signal, so that a slot of Made finds the thumbnails there and
    // IsBusy already false after the last one.
    m_pending.erase(index);
    emit Made(index);
}
