#pragma once

#include "app/framework/pictures/PictureOrder.h"
#include "platform/Color.h"

#include <QImage>
#include <QWidget>

#include <optional>

/// Shows one picture in its middle, shrunk when it does not fit.
///
/// The picture is made at the size it is shown, by the picture maker off the window's thread, once for each size the
/// control takes. A load answers at once whether it has bytes to show; whether they make a picture is known when the
/// making ends (pictureDrawn or pictureFailed). Until then the control shows its background, or the drawing for its
/// last size; a picture that cannot be made shows the broken-picture mark.
class CPictureCtrl : public QWidget
{
    Q_OBJECT

public:
    /// The margin is the total kept free on each axis.
    CPictureCtrl(int margin, bool checkerboard, QWidget* parent = nullptr);

    /// False for no bytes; otherwise the picture is being made.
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
    /// Why the picture loaded last could not be made; None while it is being made, or when it was.
    PictureFault GetFault() const { return m_fault; }

    QSize sizeHint() const override { return {160, 120}; }

signals:
    /// The picture is there for the size it is shown at.
    void pictureDrawn();
    /// The bytes loaded last make no picture: the control shows the broken-picture mark.
    void pictureFailed(PictureFault fault);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Where the picture stands, in the control's pixels; empty without one.
    QRect ShownArea() const;
    /// What the picture may take, in the screen's pixels.
    QSize Room() const;
    QSize DrawnSize() const;
    void DrawForShownSize();
    void TakeDrawing(quint64 load, QSize room, const tagPictureAnswer& answer);
    void DrawPicture(QPainter& painter) const;
    void DrawCaption(QPainter& painter) const;

    QString m_mimeType;
    QByteArray m_data;
    /// Known once the picture maker has answered.
    QSize m_natural;
    PictureFault m_fault = PictureFault::None;
    /// Counts the loads and key changes, so that a drawing for an earlier one is dropped.
    quint64 m_load = 0;
    /// The room, in the screen's pixels, that m_picture, or the drawing under way, is for.
    QSize m_pictureRoom;
    bool m_drawing = false;
    QImage m_picture;
    std::optional<tagColor> m_transparentColor;
    int m_margin;
    bool m_checkerboard;
    QString m_text;
    QImage m_painted;
};
