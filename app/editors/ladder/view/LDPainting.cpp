/*
 * Paints the surroundings of a ladder's elements: background, label column, rail, cursor and the
 * notice of a locked document. Colours, pens and fonts come from one shared set of drawing items,
 * while the caller supplies all positions, so the rail can serve window and print alike.
 */
#include "app/editors/ladder/view/LDPainting.h"

#include "app/framework/documents/MDIDocument.h"
#include "datamodel/core/GDIItems.h"
#include "datamodel/program/DrawingResources.h"

#include <QPainter>

namespace {

constexpr int RailWidth = 2;
constexpr QRgb LabelColumnColor = qRgb(239, 235, 231);
// 80 of 255, so that the cell under the cursor stays readable.
constexpr int CursorAlpha = 0x50;
/// How far beyond the window the outline of a long selection is drawn.
constexpr int CursorOverhang = 5;
constexpr tagRect NoticeBox{2, 5, 300, 50};

} // namespace

const CGDIItems& LadderDrawingItems()
{
    return ItemsOrDefault(CLDElement::GetGDIItems());
}

void DrawLeftRail(QPainter& painter, const tagRect& area, int gridLeft, LDViewMode mode)
{
    const GDIPen pen = mode == LDViewMode::Monitor ? GDIPen::LDWatch : GDIPen::LDText;
    painter.fillRect(gridLeft - RailWidth, area.top, RailWidth, area.Height(),
                     LadderDrawingItems().GetPen(pen).color());
}

void DrawBackground(QPainter& painter, const tagRect& client, int gridLeft, LDViewMode mode)
{
    painter.fillRect(client.ToQRect(), LadderDrawingItems().GetBrush(GDIBrush::MainBackground));
    // With the grid at or beyond the left edge, neither label column nor rail is in sight.
    if (gridLeft <= 0)
        return;
    painter.fillRect(0, client.top, gridLeft, client.Height(), QColor(LabelColumnColor));
    // The rail lies on the last two pixels of the label column and must be painted after it.
    DrawLeftRail(painter, client, gridLeft, mode);
}

void DrawCursor(QPainter& painter, const tagRect& client, const tagRect& cursor, bool dotted)
{
    // Cutting a long selection a little outside the window keeps the cut edges out of sight, so
    // they do not look like its ends.
    const tagRect shown = cursor.Intersected(client.Inflated(CursorOverhang, CursorOverhang));
    if (shown.IsEmpty())
        return;
    QColor color = LadderDrawingItems().GetPen(GDIPen::LDFocusRect).color();
    painter.setPen(QPen(color, 0, dotted ? Qt::DotLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // drawRect covers one pixel more than the rectangle's width and height: 40 would become 41 and
    // spill past the fill below.
    painter.drawRect(shown.ToQRect().adjusted(0, 0, -1, -1));
    color.setAlpha(CursorAlpha);
    painter.fillRect(shown.ToQRect(), color);
}

void DrawLockedNotice(QPainter& painter, QPoint gridOrigin)
{
    painter.setFont(LadderDrawingItems().GetFont(GDIFont::LD));
    painter.setPen(LadderDrawingItems().GetPen(GDIPen::LDComment));
    painter.drawText(NoticeBox.ToQRect().translated(gridOrigin),
                     Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, CMDIDocument::LockedNotice());
}
