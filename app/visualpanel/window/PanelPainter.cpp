/*
 * Paints a panel through a borrowed renderer, in list order, so that a later object covers an
 * earlier one. The caller opens the paint and sets the mapping from panel units, then calls
 * Prepare and one of the two paint modes. The edit mode works from the bottom up: background,
 * grid, the objects with their frames and captions, and last the handles, which therefore lie over
 * the objects. The caption font lives from Prepare to ReleaseFont, and the text sizes kept beside
 * it hold for that font alone.
 */
#include "app/visualpanel/window/PanelPainter.h"

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/window/tools/HandleTool.h"

#include <algorithm>

namespace {

constexpr tagColor HandleColor{0x424242};
constexpr tagColor CaptionBackground{0x80DCDCDC};
constexpr int CaptionInset = 2;

// A caption stands above its object, clear of the handles, so that it hides nothing of a small object; an object at
// the panel's top edge has no room there and carries it inside its top.
int CaptionTop(const tagRect& box, int textHeight)
{
    // The handles' reach, the inset above and below and the text itself must fit over the object.
    // A text 12 high needs 16 units besides the reach; a result of exactly 0 still counts as room.
    const int above = box.top - CHandleTool::HandleReach - CaptionInset * 2 - textHeight;
    return above >= 0 ? above : box.top;
}

} // namespace

void CPanelPainter::Prepare()
{
    // ReleaseFont puts the id back to NoId, so the next paint makes the font anew. The sizes go
    // too, since they were measured in the font before.
    if (m_captionFont == CCairo::NoId) {
        m_captionFont = m_renderer.CreateFontIndirect(m_panel.ExtendedTextFont);
        m_captionSizes.clear();
    }
}

void CPanelPainter::ReleaseFont()
{
    if (m_captionFont != CCairo::NoId)
        m_renderer.DeleteFont(std::exchange(m_captionFont, CCairo::NoId));
}

bool CPanelPainter::InView(const CControl& object) const
{
    return object.IntersectsRect(m_panel.viewRect);
}

void CPanelPainter::PaintRunMode()
{
    m_renderer.FillRectARGB({0, 0, m_panel.sizeDocView.width(), m_panel.sizeDocView.height()}, m_panel.BackColor);
    for (const auto& object : m_panel.GetObjects()) {
        if (object->GetFlags().testFlag(ControlFlag::OccupiesRect) && object->IsRuntimeVisible() && InView(*object))
            object->Draw();
    }
}

void CPanelPainter::PaintEditMode(const tagRect& area, const std::vector<CControl*>& selection, bool showHandles,
                                  tagColor handleFace)
{
    const QSize size = m_panel.sizeDocView;
    // The window has already been cleared in WorkSpaceColor in this mode, so a panel of the same
    // colour needs no second fill.
    if (m_panel.BackColor != m_panel.WorkSpaceColor)
        m_renderer.FillRectARGB({0, 0, size.width(), size.height()}, m_panel.BackColor);
    if (m_panel.ShowGrid)
        PaintGrid();
    int layer = -1;
    for (const auto& object : m_panel.GetObjects()) {
        // Counted before the area test, so that the number in a caption is the object's place in
        // the whole list, however small the repainted area is.
        ++layer;
        if (!object->IntersectsRect(area))
            continue;
        if (InView(*object))
            object->Draw();
        if (m_panel.ShowVirtualBorder && !object->GetFlags().testFlag(ControlFlag::DrawsOwnOutline))
            m_renderer.DrawDottedFrame(object->GetRect(true), m_panel.VirtualBorderColor, true);
        PaintCaption(*object, layer);
    }
    if (showHandles)
        PaintHandles(selection, handleFace);
}

void CPanelPainter::PaintGrid()
{
    const tagRect view = m_panel.viewRect;
    const QSize size = m_panel.sizeDocView;
    if (m_panel.GridVisualMode != 0) {
        m_renderer.SetPenColor(m_panel.GridColor);
        m_renderer.SetPenWidth(1);
        // Only the lines that the view shows: right of its left edge up to its right one, below its top edge and
        // above its bottom one, none beyond the panel.
        const auto firstLine = [](int after) { return after < 0 ? 0 : after / GridStep + 1; };
        // The first line is strictly after its bound, the last may lie on it: a view from 40 to
        // 100 gives k from 3 to 5, at 60, 80 and 100. A negative upper bound gives -1, which ends
        // the loop before it starts.
        const auto lastLine = [](int upTo) { return upTo < 0 ? -1 : upTo / GridStep; };
        for (int k = firstLine(view.left), last = lastLine(std::min(view.right, size.width())); k <= last; ++k) {
            const int x = k * GridStep;
            m_renderer.SetPenStyle(k % 2 == 0 ? PenStyle::Alternate : PenStyle::ShortDash);
            m_renderer.Line(x, view.top, x, view.bottom);
        }
        for (int k = firstLine(view.top), last = lastLine(std::min(view.bottom - 1, size.height())); k <= last; ++k) {
            const int y = k * GridStep;
            m_renderer.SetPenStyle(k % 2 == 0 ? PenStyle::ShortDash : PenStyle::Alternate);
            m_renderer.Line(view.left, y, view.right, y);
        }
        // The renderer is shared with the objects that draw next, so the dashes must not stay set.
        m_renderer.SetPenStyle(PenStyle::Solid);
        return;
    }
    std::vector<QPoint> points;
    // Rounding down starts at or before the view's edge: with left at 45 the loop begins at 40,
    // the test inside drops that column, and 60 is the first one kept.
    for (int x = view.left - view.left % GridStep; x <= view.right; x += GridStep) {
        for (int y = view.top - view.top % GridStep; y <= view.bottom; y += GridStep) {
            if (x >= view.left && y > view.top)
                points.emplace_back(x, y);
        }
    }
    m_renderer.SetPenColor(m_panel.GridPointColor);
    m_renderer.SetPointSize(1);
    m_renderer.DrawPoints(points);
}

void CPanelPainter::PaintCaption(const CControl& object, int layer)
{
    QString caption;
    if (m_panel.ShowObjectName) {
        caption = object.GetDefaultName();
        if (caption.isEmpty())
            caption = "???";
    }
    // With both settings on, the third object reads "name:2", since layers count from 0; without
    // the name it is just "2".
    if (m_panel.ShowLayerID)
        caption += (caption.isEmpty() ? QString() : QStringLiteral(":")) + QString::number(layer);
    if (caption.isEmpty() || m_captionFont == CCairo::NoId)
        return;
    const int previous = m_renderer.SelectFont(m_captionFont);
    m_renderer.SetTextColor(m_panel.ExtendedTextColor);
    auto measured = m_captionSizes.find(caption);
    if (measured == m_captionSizes.end())
        measured = m_captionSizes.insert(caption, m_renderer.MeasureText(caption));
    const QSize text = *measured;
    const tagRect box = object.GetRect(true);
    const int top = CaptionTop(box, text.height());
    // For a text 50 wide on an object at 100, the background covers 102 to 152 and the text gets
    // 100 to 154, an inset of 2 on either side.
    m_renderer.FillRectARGB({box.left + CaptionInset, top + CaptionInset, box.left + CaptionInset + text.width(),
                             top + CaptionInset + text.height()},
                            CaptionBackground);
    tagRect at{box.left, top, box.left + text.width() + CaptionInset * 2, top + text.height() + CaptionInset * 2};
    m_renderer.DrawText(caption, at, TextFlag::SingleLine | TextFlag::NoClip);
    m_renderer.SelectFont(previous);
}

// The object selected last is the reference of the alignments, and its handles are filled.
void CPanelPainter::PaintHandles(const std::vector<CControl*>& selection, tagColor face)
{
    for (const CControl* object : selection) {
        const bool reference = object == selection.back();
        for (const tagRect& handle : CHandleTool::HandlesOf(object->GetRect(true))) {
            m_renderer.FillRectARGB(handle, reference ? HandleColor : face);
            if (!reference) {
                m_renderer.SetPenColor(HandleColor);
                m_renderer.SetPenWidth(1);
                m_renderer.DrawDottedFrame(handle, HandleColor, false);
            }
        }
    }
}
