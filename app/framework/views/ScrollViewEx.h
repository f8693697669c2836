#pragma once

#include "platform/Rect.h"

#include <QAbstractScrollArea>

/// A scrolling view over a document measured in pixels. Mouse handlers and OnDraw work in client coordinates, those of
/// viewport(); repaint with viewport()->update().
class CScrollViewEx : public QAbstractScrollArea
{
    Q_OBJECT

public:
    /// For derived views; the base applies no limit.
    static constexpr float MinimumZoom = 0.2F;
    static constexpr float MaximumZoom = 10.0F;

    explicit CScrollViewEx(QWidget* parent = nullptr);

    /// A page extent of 0 becomes a tenth of the total, a line extent of 0 a tenth of the page.
    void SetScrollSizes(QSize total, QSize page = {0, 0}, QSize line = {0, 0});
    /// Squeezes the whole document into the window, without bars, until the next SetScrollSizes.
    void SetScaleToFitSize(QSize total);
    QSize GetTotalSize() const { return m_total; }

    void SetZoom(float zoom);
    float GetZoom() const { return m_zoom; }
    /// Centres the document on each axis where it is smaller than the window.
    void SetCentered(bool centered);

    QPoint GetScrollPosition() const;
    /// Clamped to the scroll ranges.
    void ScrollToPosition(QPoint position);
    void ScrollToDevicePosition(int x, int y);
    /// Moves as little as possible. Going back, it shows `lead` more before the rectangle.
    void ScrollToShow(const tagRect& rect, QPoint lead);
    /// These return whether the view moved.
    bool OnScrollBy(int dx, int dy);
    bool ScrollLines(int columns, int rows);

    QPoint DocToClient(QPoint point, bool withOrigin = true, bool withZoom = false) const;
    QPoint ClientToDoc(QPoint point, bool withOrigin = true, bool withZoom = false) const;
    tagRect DocToClient(const tagRect& rect, bool withOrigin = true, bool withZoom = false) const;
    tagRect ClientToDoc(const tagRect& rect, bool withOrigin = true, bool withZoom = false) const;

    /// Scales the painter by the zoom, in whole percent.
    void ApplyZoom(QPainter& painter) const;

signals:
    /// The position changed, by whatever means.
    void scrolled();

protected:
    /// The painter is zoomed and clipped to the part to repaint, but not moved by the scroll position.
    virtual void OnDraw(QPainter& painter) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// So many document units make so many pixels.
    struct tagScale
    {
        QSize document;
        QSize client;
    };

    tagScale Scale(bool withZoom) const;
    QPoint DeviceScrollPosition() const;
    void UpdateBars();
    void ApplyPageStep(Qt::Orientation orientation, int action);

    QSize m_total{0, 0};
    QSize m_page{0, 0};
    QSize m_line{0, 0};
    float m_zoom = 1.0F;
    bool m_scaleToFit = false;
    bool m_centered = false;
};
