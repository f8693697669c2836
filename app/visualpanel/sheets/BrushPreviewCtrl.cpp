/*
 * Paints a rounded outline and its vertex squares from the brush last given to SetBrush. All
 * drawing is in Paint, which works for any painter and size; paintEvent merely passes the widget's
 * own.
 */
#include "app/visualpanel/sheets/BrushPreviewCtrl.h"

#include "app/visualpanel/sheets/DashStyleComboBox.h"

#include <QPainter>

CBrushPreviewCtrl::CBrushPreviewCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName("outlinePreview");
}

void CBrushPreviewCtrl::SetBrush(const CControlBrush& brush)
{
    m_brush = brush;
    update();
}

void CBrushPreviewCtrl::Paint(QPainter& painter, QSize size) const
{
    painter.fillRect(QRect({}, size), palette().color(QPalette::Button));
    // Half the border lies outside the edge line, so it is added to the margin: a width of 5 gives
    // 2 + 8 = 10.
    const int inset = m_brush.BorderWidth / 2 + 8;
    // Edges as the panel counts them: right and bottom lie outside.
    const int left = inset, top = inset, right = size.width() - inset, bottom = size.height() - inset;
    // Too small a size shows the background alone.
    if (right <= left || bottom <= top)
        return;
    if (m_brush.UseOutline) {
        QPen pen(m_brush.BorderColor.ToQColor(), m_brush.BorderWidth);
        pen.setStyle(CDashStyleComboBox::PenStyleOf(m_brush.Dash));
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(Qt::NoBrush);
    const double radius = m_brush.EllipseWidth / 2.0;
    // The pen adds a pixel to the rectangle's extent. With edges at 10 and 150 the width is 139,
    // and a one-pixel outline ends at column 149.
    painter.drawRoundedRect(QRect(left, top, right - left - 1, bottom - top - 1), radius, radius);
    if (!m_brush.UseVertices)
        return;
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    const int extent = m_brush.PointSize;
    // Squares centred on the middle of each edge; a PointSize of 3 makes them 6 by 6. They do not
    // depend on UseOutline.
    for (const QPoint centre :
         {QPoint(middleX, top), QPoint(middleX, bottom), QPoint(left, middleY), QPoint(right, middleY)})
        painter.fillRect(QRect(centre.x() - extent, centre.y() - extent, 2 * extent, 2 * extent),
                         m_brush.PointColor.ToQColor());
}

void CBrushPreviewCtrl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    Paint(painter, size());
}
