#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QWidget>

#include <optional>

/// Shows one picture in its middle, shrunk when it does not fit. A load that fails leaves no picture.
class CPictureCtrl : public QWidget
{
    Q_OBJECT

public:
    /// The margin is the total kept free on each axis.
    CPictureCtrl(int margin, bool checkerboard, QWidget* parent = nullptr);

    bool LoadFromFile(const QString& path);
    bool LoadFromResource(const QString& resourcePath) { return LoadFromFile(resourcePath); }
    bool LoadFromMemory(QByteArrayView bytes) { return LoadFromData({}, bytes); }
    bool LoadFromData(const QString& mimeType, QByteArrayView bytes);

    /// Applies only to pictures without transparency of their own.
    void SetTransparentColor(std::optional<tagColor> color);
    /// Shown in the bottom right corner.
    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }

    /// As last painted; white outside.
    tagColor GetPixel(int x, int y) const;

    QSize sizeHint() const override { return {160, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawPicture(QPainter& painter) const;
    void DrawCaption(QPainter& painter) const;

    QImage m_picture;
    std::optional<tagColor> m_transparentColor;
    int m_margin;
    bool m_checkerboard;
    QString m_text;
    QImage m_painted;
};
