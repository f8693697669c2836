/*
 * Draws ladder elements: wires, contacts, coils, boxes and comment lines, with operand text,
 * symbols, comments and live values stacked around the wire. Draw and DrawVLine build a temporary
 * CLDPainter, which fixes the cell rectangle, the wire height and the colours; DrawElement then
 * picks a shape by the element's kind. From top to bottom a cell holds the text band, the graph
 * band with the wire in its middle, the live value line and the comment lines. Fills are painted
 * before the text and marks that lie on them, as later strokes cover earlier ones.
 */
#include "datamodel/program/ladder/LDPainter.h"

#include "datamodel/core/GDIItems.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/core/variables/LVTData.h"
#include "datamodel/program/DrawingResources.h"
#include "datamodel/program/ladder/LDLiveState.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

/// How far symbols reach above and below the wire.
constexpr int HalfHeight = 6;
constexpr int ContactHalfWidth = 6;
constexpr int CoilHalfWidth = 9;
constexpr int BracketInset = 4;
constexpr int BracketSerif = 3;
constexpr int TextPadding = 2;

// In unscrolled pixels; the constructor shifts the result by the scroll offset. The margin applies
// to columns, while row 0 starts at y = 0.
QRect CellsOf(const CLDElement& element)
{
    return {CLDElement::m_nLeftMargin + element.GetCol() * CLDElement::m_nGridWidth,
            element.GetRow() * CLDElement::m_nGridHeight, element.GetWidth() * CLDElement::m_nGridWidth,
            CLDElement::m_nGridHeight};
}

// A local item wins over the globals even when its comment is empty. The local search needs the
// address as it stands, so the leading P of PX and PY is dropped after it: PX10 is sought among
// the globals as X10.
QString CommentOf(const QString& operand, const tagSymbolScope& scope)
{
    QString address = g_fCanonicalAddress(operand);
    if (const CLVTItem* local = scope.locals ? scope.locals->FindItemByAddress(address) : nullptr)
        return local->GetComment();
    if (address.startsWith(u"PX") || address.startsWith(u"PY"))
        address.remove(0, 1);
    QString comment;
    if (scope.globals)
        scope.globals->FindCommentByAddress(address, comment);
    return comment;
}

/// The start of the text, with its runs of white space made one space, as far as `longest` characters go, and an
/// ellipsis after it when more would follow. Only that start is read: a stored text may be of any length.
QString ShownStart(QStringView text, qsizetype longest)
{
    QString shown;
    qsizetype next = 0;
    for (; next < text.size() && shown.size() < longest; ++next) {
        if (!text[next].isSpace())
            shown.append(text[next]);
        else if (!shown.isEmpty() && !shown.back().isSpace())
            shown.append(u' ');
    }
    // The limit may fall between the halves of a surrogate pair. The second half is then taken
    // too, so the result can be one unit longer than the limit but holds no broken character.
    if (next < text.size() && !shown.isEmpty() && shown.back().isHighSurrogate())
        shown.append(text[next++]);
    // White space at the end is no further text, so it must be passed over before deciding on the
    // ellipsis.
    while (next < text.size() && text[next].isSpace())
        ++next;
    if (next < text.size())
        return shown + u'…';
    return shown.trimmed();
}

/// The text elided to the width. No character that shows is narrower than a pixel, so no more characters than
/// pixels are ever laid out.
QString Elided(const QFontMetrics& metrics, const QString& text, int width)
{
    // One more than the pixels, so that a cut text is still too wide and gets elided: for a width
    // of 50, 51 characters are kept. A negative width counts as 0.
    const qsizetype longest = std::max(width, 0) + 1;
    if (text.size() <= longest)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return metrics.elidedText(ShownStart(text, longest), Qt::ElideRight, width);
}

/// Breaks the text into at most `lineCount` lines, of which the last is elided when more would follow.
QStringList WrapText(const QString& text, const QPainter& painter, int width, int lineCount)
{
    // The limit is what all the lines together could hold, by the same reckoning as in Elided.
    // There must be at least one line, which DrawOperandNotes ensures by leaving out bands lower
    // than a line.
    QTextLayout layout(ShownStart(text, lineCount * (std::max(width, 0) + 1)), painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The last line takes all the text that is left, not just what would wrap into it.
        // Otherwise elidedText would see a text that fits and add no ellipsis.
        if (lines.size() == lineCount - 1) {
            lines.append(painter.fontMetrics().elidedText(layout.text().mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        // Setting the width is what breaks the line, so it has to come before the line's length is
        // read.
        line.setLineWidth(width);
        lines.append(layout.text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

// The temporary lives until the end of the statement, so the painter has its former state again
// when this returns.
void CLDElement::Draw(QPainter& painter, LDViewMode mode, const CLVTData* locals, const CGVTFileData* globals, int dx,
                      int dy) const
{
    CLDPainter(painter, *this, {dx, dy}).DrawElement(mode, {globals, locals});
}

void CLDElement::DrawVLine(QPainter& painter, int dx, int dy) const
{
    CLDPainter(painter, *this, {dx, dy}).DrawVerticalLine();
}

// The wire lies below the text band, in the middle of the graph band. With a text band of 30 and a
// graph band of 20, it runs 40 pixels below the top of the cell. Wires keep the normal text colour
// even in an element flagged as a comment; its symbol and operands take the comment colour.
CLDPainter::CLDPainter(QPainter& painter, const CLDElement& element, QPoint scroll)
    : m_painter(painter), m_element(element), m_items(ItemsOrDefault(CLDElement::GetGDIItems())),
      m_cells(CellsOf(element).translated(-scroll)), m_centerX(m_cells.x() + CLDElement::m_nGridWidth / 2),
      m_wireY(m_cells.y() + CLDElement::m_nGridText + CLDElement::m_nGridGraph / 2),
      m_wireColor(m_items.GetPen(GDIPen::LDText).color()),
      m_inkColor(element.GetCommentFlag() ? m_items.GetPen(GDIPen::LDComment).color() : m_wireColor),
      m_operands(element.GetOperands())
{
    // Paired with the restore in the destructor, so pens, brushes, fonts and render hints set
    // while drawing do not reach the next element.
    m_painter.save();
}

CLDPainter::~CLDPainter()
{
    m_painter.restore();
}

void CLDPainter::DrawElement(LDViewMode mode, const tagSymbolScope& scope)
{
    m_mode = mode;
    m_scope = scope;
    // The font comes before any shape, because step contacts, boxes and comment lines are measured
    // with it.
    m_painter.setFont(m_items.GetFont(GDIFont::LD));
    if (m_element.GetCommentFlag()) {
        // The leftmost pixel column stays uncovered: a vertical line from the row above comes down
        // through it to this row's wire.
        m_painter.fillRect(m_cells.x() + 1, m_cells.y(), m_cells.width() - 1,
                           CLDElement::m_nGridText + CLDElement::m_nGridGraph,
                           m_items.GetBrush(GDIBrush::LDCommentBackground));
    }

    switch (m_element.GetType()) {
    case ElemKind::LD:
    case ElemKind::LDI:
    case ElemKind::LDP:
    case ElemKind::LDF:
        DrawContact();
        break;
    case ElemKind::EU:
    case ElemKind::ED:
    case ElemKind::INV:
        DrawFlowOperator();
        break;
    case ElemKind::STL:
        DrawStepContact();
        break;
    case ElemKind::Out:
        DrawCoil();
        break;
    case ElemKind::Box:
    case ElemKind::Compare:
        DrawBox();
        break;
    case ElemKind::HorizontalLine:
        DrawWire(m_cells.x(), m_cells.x() + m_cells.width());
        break;
    case ElemKind::Comment:
        DrawCommentLine();
        break;
    default:
        break;
    }
    DrawVerticalLine();
}

void CLDPainter::DrawVerticalLine()
{
    // Runs from this wire to the one in the next row, both included. With a wire at 40 and rows of
    // 60, it covers pixels 40 to 100, which is 61 of them.
    if (m_element.HasVLine())
        m_painter.fillRect(m_cells.x(), m_wireY, 1, CLDElement::m_nGridHeight + 1, m_wireColor);
}

void CLDPainter::DrawContact()
{
    const bool energised = IsEnergised();
    // The fill goes down first, since the bars and the mark are drawn over it. The mark then takes
    // the background colour to stand out against the fill.
    if (energised)
        FillSymbol(ContactHalfWidth, m_items.GetBrush(GDIBrush::LDWatch).color());
    DrawWiresAround(ContactHalfWidth);
    for (const int x : {m_centerX - ContactHalfWidth, m_centerX + ContactHalfWidth})
        m_painter.fillRect(x, m_wireY - HalfHeight, 1, 2 * HalfHeight + 1, m_inkColor);
    DrawContactMark(energised ? m_items.GetBrush(GDIBrush::MainBackground).color() : m_inkColor);
    DrawSingleOperand();
}

// A plain LD has no mark, an LDI gets a slash, and the two edge contacts get an arrow, up for LDP
// and down for LDF.
void CLDPainter::DrawContactMark(QColor color)
{
    const ElemKind kind = m_element.GetType();
    if (kind == ElemKind::LDI)
        DrawSlash(ContactHalfWidth - 3, color);
    else if (kind != ElemKind::LD)
        DrawArrow(kind == ElemKind::LDP, color);
}

void CLDPainter::DrawStepContact()
{
    const QString name = m_element.GetInstructionName();
    // The symbol grows with its name: a name 20 pixels wide gives a text half-width of 11 and,
    // with the slanted ends, a half-width of 17.
    const int textHalfWidth = m_painter.fontMetrics().horizontalAdvance(name) / 2 + 1;
    const int halfWidth = textHalfWidth + HalfHeight;
    const bool energised = IsEnergised();
    DrawWiresAround(halfWidth);

    const QPointF center(m_centerX + 0.5, m_wireY + 0.5);
    // Three points for the left end, then three for the right, in an order that runs once round
    // the hexagon. The fill can therefore use all six as one closed shape, while the outline is
    // drawn as two separate ends, open at top and bottom.
    QPolygonF outline;
    for (const int side : {-1, 1}) {
        outline << center + QPointF(side * textHalfWidth, side * HalfHeight) << center + QPointF(side * halfWidth, 0)
                << center + QPointF(side * textHalfWidth, -side * HalfHeight);
    }
    UseCurvePen(m_inkColor);
    if (energised) {
        QPainterPath inside;
        inside.addPolygon(outline);
        m_painter.fillPath(inside, m_items.GetBrush(GDIBrush::LDWatch));
    }
    m_painter.drawPolyline(outline.constData(), 3);
    m_painter.drawPolyline(outline.constData() + 3, 3);

    DrawTextOnWire(name, m_centerX - halfWidth, m_centerX + halfWidth + 1,
                   energised ? m_items.GetBrush(GDIBrush::MainBackground).color() : m_inkColor);
    DrawSingleOperand();
}

void CLDPainter::DrawCoil()
{
    constexpr int sixteenthsPerDegree = 16;
    constexpr int arcDegrees = 110;
    // Starting 7 pixels above the wire and 15 high, the ellipse has its centre in the middle of
    // the wire's pixel.
    const QRectF outline(m_centerX + 0.5 - CoilHalfWidth, m_wireY - HalfHeight - 1.0, 2 * CoilHalfWidth,
                         2 * HalfHeight + 3);
    DrawWiresAround(CoilHalfWidth);
    UseCurvePen(m_inkColor);
    // Angles are counted in sixteenths of a degree. Each arc reaches 55 degrees to either side of
    // its middle, which leaves gaps of 70 degrees at the top and the bottom.
    for (const int middle : {0, 180})
        m_painter.drawArc(outline, (middle - arcDegrees / 2) * sixteenthsPerDegree, arcDegrees * sixteenthsPerDegree);
    if (IsEnergised()) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_items.GetBrush(GDIBrush::LDWatch));
        m_painter.drawEllipse(outline.center(), HalfHeight + 0.5, HalfHeight + 0.5);
    }
    DrawSingleOperand();
}

// The wire runs through the whole cell, without the gap that contacts and coils leave, and the
// mark is drawn across it.
void CLDPainter::DrawFlowOperator()
{
    DrawWire(m_cells.x(), m_cells.x() + m_cells.width());
    if (m_element.GetType() == ElemKind::INV)
        DrawSlash(HalfHeight - 1, m_inkColor);
    else
        DrawArrow(m_element.GetType() == ElemKind::EU, m_inkColor);
}

void CLDPainter::DrawBox()
{
    const int cellWidth = CLDElement::m_nGridWidth;
    const int end = m_cells.x() + m_cells.width();
    const int open = m_cells.x() + BracketInset;
    const int close = end - 1 - BracketInset;
    const bool energised = IsEnergised();
    const QColor nameColor = energised ? m_items.GetBrush(GDIBrush::MainBackground).color() : m_inkColor;

    DrawWire(m_cells.x(), open);
    DrawWire(close, end);
    DrawBracket(open, 1);
    DrawBracket(close, -1);

    const QString name = m_element.GetInstructionName();
    const int nameLeft = open + BracketSerif;
    if (energised) {
        // One pixel wider than the name on both sides: a name of 20 pixels is written from 2 to 22
        // after nameLeft, and the fill covers 1 to 23.
        m_painter.fillRect(nameLeft + 1, m_wireY - HalfHeight - 1,
                           m_painter.fontMetrics().horizontalAdvance(name) + TextPadding, 2 * HalfHeight + 3,
                           m_items.GetBrush(GDIBrush::LDWatch));
    }
    DrawTextOnWire(name, nameLeft, m_cells.x() + cellWidth + 2 * TextPadding, nameColor, Qt::AlignLeft);

    // Cells beyond one for each operand belong to the first: it is a long subroutine name.
    int right = end - static_cast<int>(m_operands.size() - 1) * cellWidth;
    // The first cell belongs to the name. In a box of four cells with two operands, the first
    // operand takes the second and third cells and the second operand takes the fourth. If the box
    // is too narrow for its operands, left is not below right at the start and none are drawn.
    int left = m_cells.x() + cellWidth;
    for (qsizetype index = 0; index < m_operands.size() && left < right; ++index) {
        // The operand that ends at the box's edge is kept clear of the closing bracket, and its
        // left side moves in equally to keep it centred.
        const int inset = right == end ? BracketInset : 0;
        DrawTextOnWire(ShownOperand(index), left + inset, right - inset, m_inkColor);
        DrawOperandNotes(index, left, right, m_cells.y() + CLDElement::m_nGridText - CLDElement::m_nGridBlank);
        left = right;
        right += cellWidth;
    }
}

void CLDPainter::DrawCommentLine()
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    const int left = m_cells.x() + BracketInset;
    // What is left for the comment itself once the insets, the delimiters with their spaces and
    // the padding are taken off. Eliding before the delimiters are added keeps the closing one
    // visible.
    const int room = m_cells.width() - 2 * BracketInset - metrics.horizontalAdvance(u"/*  */"_s) - 4 * TextPadding;
    const QString text = u"/* %1 */"_s.arg(
        metrics.elidedText(ShownStart(m_element.GetText(), std::max(room, 0) + 1), Qt::ElideRight, room));
    const int width = metrics.horizontalAdvance(text) + 4 * TextPadding;
    const int halfHeight = CLDElement::m_nGridGraph / 2 + TextPadding;
    m_painter.fillRect(left, m_wireY - halfHeight, width, 2 * halfHeight + 1,
                       m_items.GetBrush(GDIBrush::LDCommentBackground));
    DrawTextOnWire(text, left, left + width, m_items.GetPen(GDIPen::LDComment).color());
}

void CLDPainter::DrawSingleOperand()
{
    if (m_operands.isEmpty())
        return;
    const int end = m_cells.x() + m_cells.width();
    // The operand stands on the lowest line of the text band, just above the graph, and its symbol
    // goes one line higher.
    const int top = m_cells.y() + CLDElement::m_nGridText - CLDElement::m_nGridBlank;
    DrawText(ShownOperand(0), TextLine(m_cells.x(), end, top), m_inkColor);
    DrawOperandNotes(0, m_cells.x(), end, top - CLDElement::m_nGridBlank);
}

void CLDPainter::DrawOperandNotes(qsizetype index, int left, int right, int symbolTop)
{
    // The first operand of a call is a unit name, not an address, so it has no symbol, value or
    // comment to look up.
    if (index == 0 && m_element.IsCallIns())
        return;
    const QString address = m_scope.ToAddress(m_operands[index]);
    // A symbol equal to the address would merely repeat the line that ShownOperand already fills.
    if (const QString symbol = m_scope.ToSymbol(address); ShowsSymbols() && symbol != address)
        DrawText(symbol, TextLine(left, right, symbolTop), m_inkColor);

    const int valueTop = m_cells.y() + CLDElement::m_nGridText + CLDElement::m_nGridGraph;
    const std::vector<tagSoftAddr>& watched = m_element.GetSoftAddrList();
    // The list of live operands may be shorter than the operands, hence the bounds check. Skipped
    // entries are constants, which have no live value.
    if (IsWatched() && index < std::ssize(watched) && !watched[index].Skip)
        DrawLiveValue(watched[index], TextLine(left, right, valueTop));

    // Comments start below the value line even when no value is shown, so they stay in place when
    // monitoring begins. They reach down to the bottom of the cell, if at least one line fits.
    QRect band = TextLine(left, right, valueTop + CLDElement::m_nGridBlank);
    band.setBottom(m_cells.bottom());
    if (band.height() >= CLDElement::m_nGridBlank)
        DrawOperandComment(CommentOf(address, m_scope), band);
}

void CLDPainter::DrawLiveValue(const tagSoftAddr& operand, QRect line)
{
    // Kinds that show their state by colour get no value text, but a forced operand still gets its
    // mark.
    const QString value = ShowsStateByColor(m_element.GetType()) ? QString() : operand.Value;
    if (operand.ForceResult != EnumForceQueryResult::NotForced) {
        const int valueWidth = value.isEmpty() ? 0 : m_painter.fontMetrics().horizontalAdvance(value) + TextPadding;
        // Mark and value are centred together. Were the mark 8 pixels wide, a value of 20 in a
        // line of 60 would put the mark at 15 to 23. The rest of the line, from 10 to 60, then
        // centres the value at 25 to 45, one padding after the mark.
        const int markLeft = line.x() + std::max(0, (line.width() - ForceMarkWidth - valueWidth + 1) / 2);
        DrawForceMark(m_painter, m_items, operand.ForceResult,
                      {markLeft, line.y() + (line.height() - ForceMarkHeight) / 2});
        line.setLeft(line.x() + ForceMarkWidth + TextPadding);
    }

    // A number cut short would be a wrong number, so a long one is drawn narrower instead.
    const int width = m_painter.fontMetrics().horizontalAdvance(value);
    m_painter.save();
    // With the origin at the centre of the line, the scaling narrows the text evenly from both
    // sides. A value 80 wide in a line of 40 is drawn at half width and full height.
    m_painter.translate(QRectF(line).center());
    if (width > line.width())
        m_painter.scale(static_cast<double>(line.width()) / width, 1);
    m_painter.setPen(m_items.GetPen(GDIPen::LDWatch));
    m_painter.drawText(QRectF(), Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine, value);
    m_painter.restore();
}

void CLDPainter::DrawOperandComment(const QString& comment, QRect band)
{
    if (comment.isEmpty())
        return;
    const int lineHeight = CLDElement::m_nGridBlank;
    const QStringList lines = WrapText(comment, m_painter, band.width() - 2, band.height() / lineHeight);
    // One pixel short of the full lines, so the background stops just before the next line would
    // begin.
    band.setHeight(static_cast<int>(lines.size()) * lineHeight - 1);
    m_painter.fillRect(band, m_items.GetBrush(GDIBrush::LDCommentBackground));
    band.setHeight(lineHeight);
    for (const QString& line : lines) {
        DrawText(line, band, m_items.GetPen(GDIPen::LDComment).color());
        band.translate(0, lineHeight);
    }
}

void CLDPainter::DrawWire(int from, int to)
{
    m_painter.fillRect(from, m_wireY, to - from, 1, m_wireColor);
}

void CLDPainter::DrawWiresAround(int halfWidth)
{
    // The gap is exactly as wide as the symbol. With a centre of 30 and a half-width of 6, the
    // wires stop after pixel 23 and go on at 37, leaving 24 to 36.
    DrawWire(m_cells.x(), m_centerX - halfWidth);
    DrawWire(m_centerX + halfWidth + 1, m_cells.x() + m_cells.width());
}

void CLDPainter::DrawBracket(int x, int direction)
{
    constexpr int reach = HalfHeight + 1;
    // Serifs point into the box and include the upright's own column: at x = 20 they cover 20 to
    // 22 for an opening bracket and 18 to 20 for a closing one.
    const int serifLeft = direction > 0 ? x : x - BracketSerif + 1;
    m_painter.fillRect(x, m_wireY - reach, 1, 2 * reach + 1, m_inkColor);
    for (const int y : {m_wireY - reach, m_wireY + reach})
        m_painter.fillRect(serifLeft, y, BracketSerif, 1, m_inkColor);
}

void CLDPainter::DrawArrow(bool rising, QColor color)
{
    constexpr int headSize = 3;
    m_painter.fillRect(m_centerX, m_wireY - HalfHeight, 1, 2 * HalfHeight + 1, color);
    // y grows downwards, so a rising arrow has its tip above the wire and the ends of its head 3
    // pixels below the tip; a falling one is mirrored.
    const int back = rising ? headSize : -headSize;
    const QPointF tip(m_centerX + 0.5, m_wireY + 0.5 + (rising ? -HalfHeight : HalfHeight));
    UseCurvePen(color);
    m_painter.drawPolyline(QPolygonF{tip + QPointF(-headSize, back), tip, tip + QPointF(headSize, back)});
}

void CLDPainter::DrawSlash(int halfWidth, QColor color)
{
    const QPointF center(m_centerX + 0.5, m_wireY + 0.5);
    // The negative height makes the slash rise from lower left to upper right.
    const QPointF reach(halfWidth, -HalfHeight);
    UseCurvePen(color);
    m_painter.drawLine(center - reach, center + reach);
}

void CLDPainter::DrawText(const QString& text, QRect line, QColor color)
{
    m_painter.setPen(color);
    m_painter.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, Elided(m_painter.fontMetrics(), text, line.width()));
}

/// Centres the capitals on the wire; a line's box is not symmetric about them.
void CLDPainter::DrawTextOnWire(const QString& text, int left, int right, QColor color, Qt::Alignment alignment)
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    const int room = right - left - 2 * TextPadding;
    const QString shown = Elided(metrics, text, room);
    const int indent = alignment == Qt::AlignLeft ? 0 : (room - metrics.horizontalAdvance(shown)) / 2;
    m_painter.setPen(color);
    // The text is placed by its baseline. With capitals 9 pixels high the baseline lies 5 below
    // the wire, so the letters cover 4 pixels above it, the wire's own row and 4 below.
    m_painter.drawText(left + TextPadding + indent, m_wireY + (metrics.capHeight() + 1) / 2, shown);
}

void CLDPainter::FillSymbol(int halfWidth, QColor color)
{
    m_painter.fillRect(m_centerX - halfWidth, m_wireY - HalfHeight, 2 * halfWidth + 1, 2 * HalfHeight + 1, color);
}

void CLDPainter::UseCurvePen(QColor color)
{
    // Antialiasing stays on until the destructor restores the painter. Rectangles on whole pixels
    // keep their sharp edges under it as long as the painter's scale keeps them on whole pixels.
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

/// With symbols there is a line for each form, and this one holds the address.
QString CLDPainter::ShownOperand(qsizetype index) const
{
    const bool isUnitName = index == 0 && m_element.IsCallIns();
    return ShowsSymbols() && !isUnitName ? m_scope.ToAddress(m_operands[index]) : m_operands[index];
}

bool CLDPainter::IsEnergised() const
{
    return IsWatched() && IsElementEnergised(m_element);
}

QRect CLDPainter::TextLine(int left, int right, int top) const
{
    // The extra pixel centres the line on the symbol: in a cell from 0 to 60 the text runs from 2
    // to 58, whose middle is the centre column 30.
    return {left + TextPadding, top, right - left - 2 * TextPadding + 1, CLDElement::m_nGridBlank};
}
