#pragma once

#include <QObject>
#include <QPixmap>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <set>

class CVisualPanelImageState;

/// Makes the thumbnails of image states off the window's thread, the three sizes of one state from one decoding, and
/// keeps them by the image's index until Reset. Made tells when those of an image are there; what was still being
/// made when Reset came, or when the maker went, is dropped.
class CThumbnailMaker : public QObject
{
    Q_OBJECT

public:
    static constexpr std::array<int, 3> Extents{100, 48, 21};
    /// Thumbnails this small carry no format badge.
    static constexpr int SmallestBadgedExtent = 33;

    /// A null pixmap for a state whose picture cannot be drawn.
    using Thumbnails = std::array<QPixmap, Extents.size()>;

    using QObject::QObject;
    ~CThumbnailMaker() override;

    /// Starts making them unless they are made or being made. The state is copied.
    void Request(int index, const CVisualPanelImageState& state);
    /// Null while they are not made.
    const Thumbnails* Find(int index) const;
    bool IsBusy() const { return !m_pending.empty(); }
    void Reset();

signals:
    void Made(int index);

private:
    void Take(int index, const std::array<QImage, Extents.size()>& images);

    std::map<int, Thumbnails> m_made;
    std::set<int> m_pending;
    /// Counts the resets, so that work asked for before one is known, and skipped when it has not begun.
    std::shared_ptr<std::atomic<quint64>> m_generation = std::make_shared<std::atomic<quint64>>(0);
};
