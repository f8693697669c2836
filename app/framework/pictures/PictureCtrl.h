#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QWidget>

#include <optional>

/// Shows one picture in its middle, shrunk when it does not fit. A load that fails leaves no picture.
///
/// The picture is drawn at the size it is shown, off the window's thread, once for each size the control takes; a
/// load answers at once from the picture's header. Until the drawing is there the control shows its background, or
/// the drawing for its last size; a picture that cannot be drawn shows the broken-picture mark.
class CPictureCtrl : public QWidget
{
    Q_OBJECT

public:
    /// The margin is the total kept free on each axis.
    CPictureCtrl(int margin, bool checkerboard, QWidget* parent = nullptr);

    bool LoadFromFile(const QString& path);
    bool LoadFromResource(const QString& resourcePath) { return LoadFromFile(resourcePath); }
    bool LoadFromMemory(const QByteArray& bytes) { return LoadFromData({}, bytes); }
    /// The bytes are shared, not copied.
    bool LoadFromData(const QString& mimeType, const QByteArray& bytes);

    /// Applies only to pictures without transparency of their own.
    void SetTransparentColor(std::optional<tagColor> color);
    /// Shown in the bottom right corner.
    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }

    /// As last painted; white outside.
    tagColor GetPixel(int x, int y) const;
    /// Whether the picture is still being drawn for the size it is shown at.
    bool IsDrawing() const { return m_drawing; }

    QSize sizeHint() const override { return {160, 120}; }

signals:
    /// The picture is there for the size it is shown at.
    void pictureDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Where the picture stands, in the control's pixels; empty without one.
    QRect ShownArea() const;
    /// In the screen's pixels.
    QSize DrawnSize() const;
    void DrawForShownSize();
    void TakeDrawing(quint64 load, QSize size, const QImage& picture);
    void DrawPicture(QPainter& painter) const;
    void DrawCaption(QPainter& painter) const;

    QString m_mimeType;
    QByteArray m_data;
    QSize m_natural;
    /// Counts the loads and key changes, so that a drawing for an earlier one is dropped.
    quint64 m_load = 0;
    /// The size that m_picture, or the drawing under way, is for.
    QSize m_pictureSize;
    bool m_drawing = false;
    QImage m_picture;
    std::optional<tagColor> m_transparentColor;
    int m_margin;
    bool m_checkerboard;
    QString m_text;
    QImage m_painted;
};
