#pragma once

#include "app/visualpanel/model/parts/ControlBrush.h"

#include <QWidget>

/// Shows a rounded rectangle with the outline settings of a brush: its outline colour, width, corners and dash, and
/// its vertex squares. It keeps a copy, so the brush being edited may change or go.
class CBrushPreviewCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CBrushPreviewCtrl(QWidget* parent = nullptr);

    void SetBrush(const CControlBrush& brush);
    const CControlBrush& GetBrush() const { return m_brush; }

    /// Draws what the preview shows into a rectangle of that size.
    void Paint(QPainter& painter, QSize size) const;

    QSize sizeHint() const override { return {160, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CControlBrush m_brush{nullptr, true};
};
