/*
 * Draws one chart cell, either its shape or its comment, through a short-lived object that moves
 * the origin to the cell and gives the QPainter its old state back at the end. The kind picks the
 * shape: strokes for a line, a bar for a transition, an arrow for a jump or reset, a box for the
 * rest. The form picks the colours, and monitoring adds the force mark and the highlight of an
 * active step.
 */
#include "datamodel/program/sfc/SFCPainter.h"

#include "datamodel/core/GDIItems.h"
#include "datamodel/program/DrawingResources.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "datamodel/program/sfc/SFCLine.h"

#include <QPainter>

namespace {

constexpr int CellWidth = CSFCElementBase::CellWidth;
constexpr int CellHeight = CSFCElementBase::CellHeight;

// Measures within a cell.
constexpr int MiddleX = CellWidth / 2;
constexpr int MiddleY = CellHeight / 2;
// Covers x 5 to 67, so its centre is x 36, the column of the vertical wire.
constexpr QRect BoxRect(5, 2, 63, 18);
// The odd sizes centre the bar on the wire: x 25 to 47 around 36, y 9 to 13 around 11.
constexpr QRect BarRect(MiddleX - 11, MiddleY - 2, 23, 5);
constexpr int ArrowTop = 3;
constexpr int ArrowTip = 9;
constexpr int ArrowHalfWidth = 5;
constexpr int DoubleLineOffset = 2;
constexpr int DoubleLineOverhang = 10;
constexpr int ContentMarkSize = 5;
constexpr int TextPadding = 3;

/// The wire and the TRANS that every transition starts with are no condition yet.
bool LadderHasContent(const CSFCElementBase& element)
{
    // The ladder is not checked for null, so this may only be called for kinds with HasInnerLAD.
    return std::ranges::any_of(element.GetLDData()->GetElements(), [](const LDElementPtr& inner) {
        return !IsLineKind(inner->GetType()) && inner->GetInstructionName() != u"TRANS";
    });
}

int BaselineFor(const QPainter& painter, int middle)
{
    // Text is placed by its baseline; half a capital's height below the middle centres capitals
    // and digits there.
    return middle + painter.fontMetrics().capHeight() / 2;
}

/// Draws in the coordinates of the element's cell.
class CSFCPainter
{
public:
    CSFCPainter(QPainter& painter, const CSFCElementBase& element, SFCDrawForm form)
        : m_painter(painter), m_element(element), m_items(ItemsOrDefault(CSFCElementBase::GetGDIItems())), m_form(form),
          m_lineColor(m_items.GetPen(form == SFCDrawForm::Selected ? GDIPen::SFCLineFocus : GDIPen::SFCLine).color())
    {
        m_painter.save();
        m_painter.translate(element.GetRect().TopLeft());
        m_painter.setFont(m_items.GetFont(GDIFont::SFC));
    }
    ~CSFCPainter() { m_painter.restore(); }
    CSFCPainter(const CSFCPainter&) = delete;
    CSFCPainter& operator=(const CSFCPainter&) = delete;

    void DrawElement()
    {
        // The cast relies on elements of this kind being CSFCLine objects, as CreateElem makes
        // them.
        if (m_element.GetType() == SFCKind::Line)
            DrawLine(static_cast<const CSFCLine&>(m_element));
        else if (m_element.GetType() == SFCKind::Transition)
            DrawTransition();
        else if (m_element.IsJumpOrReset())
            DrawArrow();
        else
            DrawBox();
    }

    void DrawComment(int freeCells)
    {
        // A transition's bar ends at x 47, so its comment starts at 53, still in its own cell; the
        // others start at 72. With one free cell that leaves 91 or 72 pixels, with none 19 or 0.
        const int left = m_element.GetType() == SFCKind::Transition ? BarRect.right() + 2 * TextPadding : CellWidth;
        const int room = (freeCells + 1) * CellWidth - left;
        m_painter.setPen(m_items.GetPen(GDIPen::LDComment));
        // Simplifying turns line breaks into spaces, which keeps the comment on one line.
        m_painter.drawText(
            left, BaselineFor(m_painter, MiddleY),
            m_painter.fontMetrics().elidedText(m_element.GetComment().simplified(), Qt::ElideRight, room));
    }

private:
    bool IsActive() const { return m_form == SFCDrawForm::Monitor && m_element.IsActive(); }
    bool IsHighlighted() const { return m_form == SFCDrawForm::Selected || IsActive(); }

    QBrush BoxFill(bool hasContent) const
    {
        // The highlight replaces the fill that tells content from none, so then only the content
        // mark shows the difference.
        if (IsHighlighted())
            return m_items.GetBrush(IsActive() ? GDIBrush::SFCSolidWatch : GDIBrush::SFCSolidFocus);
        return m_items.GetBrush(hasContent ? GDIBrush::SFCSolid : GDIBrush::SFCSolidBlank);
    }

    void DrawBox()
    {
        const bool hasContent = LadderHasContent(m_element);
        const QColor trimColor = IsHighlighted() ? m_items.GetPen(GDIPen::SFCLineBlank).color() : m_lineColor;
        // Painted from back to front: the box covers the wire behind it and all of the shadow but
        // its right and bottom edges.
        m_painter.fillRect(BoxRect.translated(1, 1), m_items.GetBrush(GDIBrush::SFCSolidShadow));
        // An initial step has no wire above it, so its wire starts at the middle, hidden by the
        // box. A ladder block has no wire at all.
        if (m_element.IsStep())
            DrawVertical(m_element.GetType() == SFCKind::Step ? 0 : MiddleY, CellHeight);
        DrawFrame(BoxRect, m_lineColor, BoxFill(hasContent));

        QRect inside = BoxRect;
        if (m_element.GetType() == SFCKind::InitialStep) {
            // The second frame marks an initial step, and the marks and address below then keep
            // inside it.
            inside.adjust(2, 2, -2, -2);
            DrawFrame(inside, trimColor, BoxFill(hasContent));
        }
        if (hasContent)
            DrawContentMark(inside, trimColor);
        if (m_form == SFCDrawForm::Monitor && m_element.IsForced()) {
            DrawForceMark(m_painter, m_items, EnumForceQueryResult::Forced,
                          {inside.left() + 2, MiddleY - ForceMarkHeight / 2 - 1});
            // The address is centred in the room that the force mark leaves.
            inside.setLeft(inside.left() + ForceMarkWidth);
        }
        DrawAddress(inside.adjusted(TextPadding, 0, -TextPadding, 0), MiddleY,
                    IsHighlighted() ? GDIPen::SFCFocusText : GDIPen::SFCText);
    }

    /// A filled corner, like the mark of a spreadsheet cell with a note.
    void DrawContentMark(QRect box, QColor color)
    {
        // The four lines are 4, 3, 2 and 1 pixels wide and end at the same x, just inside the
        // right edge of the frame.
        for (int line = 1; line < ContentMarkSize; ++line)
            m_painter.fillRect(box.right() - ContentMarkSize + line, box.top() + line, ContentMarkSize - line, 1,
                               color);
    }

    /// The bar is hollow until the transition has a condition.
    void DrawTransition()
    {
        // The wire goes first, so that the bar covers it even when hollow.
        DrawVertical(0, CellHeight);
        DrawFrame(BarRect, m_lineColor,
                  LadderHasContent(m_element) ? QBrush(m_lineColor) : m_items.GetBrush(GDIBrush::SFCSolidBlank));
    }

    void DrawArrow()
    {
        DrawVertical(0, ArrowTop);
        // With antialiasing, whole coordinates lie on the borders between pixels. The added half
        // puts the tip in the middle of the wire's column.
        const double middle = MiddleX + 0.5;
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(QPen(m_lineColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        // A jump has a filled arrow, a reset a hollow one.
        m_painter.setBrush(m_element.GetType() == SFCKind::Jump ? QBrush(m_lineColor)
                                                                : m_items.GetBrush(GDIBrush::SFCSolidBlank));
        m_painter.drawPolygon(QPolygonF{{middle - ArrowHalfWidth, ArrowTop + 0.5},
                                        {middle + ArrowHalfWidth, ArrowTop + 0.5},
                                        {middle, ArrowTip + 0.5}});
        // The address is centred between the tip and the bottom of the cell, at y (9 + 22 + 1) / 2
        // = 16.
        DrawAddress({1, 0, CellWidth - 1, CellHeight}, (ArrowTip + CellHeight + 1) / 2, GDIPen::SFCText);
    }

    void DrawLine(const CSFCLine& line)
    {
        const bool across = line.IsLeftConnect() || line.IsRightConnect();
        // A parallel line runs at y 9 and 13. The strokes from above and below stop there, which
        // keeps the gap between them open; without an offset they meet at y 11.
        const int offset = across && line.IsParallel() ? DoubleLineOffset : 0;
        if (line.IsUpConnect())
            DrawVertical(0, MiddleY - offset + 1);
        if (line.IsDownConnect())
            DrawVertical(MiddleY + offset, CellHeight);
        if (!across)
            return;

        // At an end without a connection a parallel line runs 10 pixels past the wire: with only a
        // right connection it starts at x 26, a single one at 36.
        const int overhang = line.IsParallel() ? DoubleLineOverhang : 0;
        const int left = line.IsLeftConnect() ? 0 : MiddleX - overhang;
        const int right = line.IsRightConnect() ? CellWidth : MiddleX + overhang + 1;
        // For a single line both passes paint the same row.
        for (const int y : {MiddleY - offset, MiddleY + offset})
            m_painter.fillRect(left, y, right - left, 1, m_lineColor);
    }

    // The row at bottom is not painted.
    void DrawVertical(int top, int bottom) { m_painter.fillRect(MiddleX, top, 1, bottom - top, m_lineColor); }

    void DrawFrame(QRect rect, QColor outline, const QBrush& fill)
    {
        // The inner fill leaves one pixel of the outline on each side.
        m_painter.fillRect(rect, outline);
        m_painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
    }

    void DrawAddress(QRect room, int middle, GDIPen pen)
    {
        const QFontMetrics metrics = m_painter.fontMetrics();
        const QString text = metrics.elidedText(m_element.GetSoftAddr(), Qt::ElideRight, room.width());
        m_painter.setPen(m_items.GetPen(pen));
        m_painter.drawText(room.x() + (room.width() - metrics.horizontalAdvance(text)) / 2,
                           BaselineFor(m_painter, middle), text);
    }

    QPainter& m_painter;
    const CSFCElementBase& m_element;
    // Must stay declared before m_lineColor, whose initializer reads it.
    const CGDIItems& m_items;
    const SFCDrawForm m_form;
    const QColor m_lineColor;
};

} // namespace

void DrawSFCElement(QPainter& painter, const CSFCElementBase& element, SFCDrawForm form)
{
    // The temporary lives to the end of the statement, so the painter is restored after the
    // drawing.
    CSFCPainter(painter, element, form).DrawElement();
}

void DrawSFCComment(QPainter& painter, const CSFCElementBase& element, int freeCells)
{
    CSFCPainter(painter, element, SFCDrawForm::Normal).DrawComment(freeCells);
}
