#include "app/visualpanel/window/VisualPanel.h"

#include <QPaintEvent>
#include <QPalette>

namespace {

constexpr tagColor HandleColor{0x424242};
constexpr tagColor CaptionBackground{0x80DCDCDC};
constexpr int CaptionInset = 2;

} // namespace

void CVisualPanel::paintEvent(QPaintEvent* event)
{
    m_repaintPending = false;
    m_handles = {};
    if (rect().isEmpty() || !m_renderer)
        return;
    if (!m_renderer->BeginPaint(event->rect())) {
        m_renderer->EndPaint();
        return;
    }
    if (m_captionFont == CCairo::NoId)
        m_captionFont = m_renderer->CreateFontIndirect(m_panel.ExtendedTextFont);
    const tagRect view = m_panel.viewRect;
    m_renderer->Clear(m_editMode ? m_panel.WorkSpaceColor : m_panel.BackColor);
    m_renderer->SetViewport(0, 0, view.Width() * m_zoom / 1000, view.Height() * m_zoom / 1000);
    m_renderer->SetWindow(view.left, view.right, view.bottom, view.top);
    if (m_editMode)
        PaintEditMode();
    else
        PaintRunMode();
    m_renderer->EndPaint();
    emit stateChanged();
}

void CVisualPanel::PaintRunMode()
{
    m_renderer->FillRectARGB({0, 0, m_panel.sizeDocView.width(), m_panel.sizeDocView.height()}, m_panel.BackColor);
    for (const auto& object : m_panel.GetObjects()) {
        if (object->GetFlags().testFlag(ControlFlag::OccupiesRect) && object->IsRuntimeVisible() && InView(*object))
            object->Draw();
    }
}

void CVisualPanel::PaintEditMode()
{
    const QSize size = m_panel.sizeDocView;
    if (m_panel.BackColor != m_panel.WorkSpaceColor)
        m_renderer->FillRectARGB({0, 0, size.width(), size.height()}, m_panel.BackColor);
    if (m_panel.ShowGrid)
        PaintGrid();
    int layer = 0;
    for (const auto& object : m_panel.GetObjects()) {
        if (InView(*object))
            object->Draw();
        if (m_panel.ShowVirtualBorder && !object->GetFlags().testFlag(ControlFlag::DrawsOwnOutline))
            m_renderer->DrawDottedFrame(object->GetRect(true), m_panel.VirtualBorderColor, true);
        PaintCaption(*object, layer++);
    }
    const bool moving = m_captured && m_gesture.drag == Drag::Move && m_gesture.moved;
    if (!moving)
        PaintHandles();
    PaintGesture();
}

void CVisualPanel::PaintGrid()
{
    const tagRect view = m_panel.viewRect;
    const QSize size = m_panel.sizeDocView;
    if (m_panel.GridVisualMode != 0) {
        m_renderer->SetPenColor(m_panel.GridColor);
        m_renderer->SetPenWidth(1);
        for (int k = 0; k * GridStep <= size.width(); ++k) {
            const int x = k * GridStep;
            if (x <= view.left || x > view.right)
                continue;
            m_renderer->SetPenStyle(k % 2 == 0 ? PenStyle::Alternate : PenStyle::ShortDash);
            m_renderer->Line(x, view.top, x, view.bottom);
        }
        for (int k = 0; k * GridStep <= size.height(); ++k) {
            const int y = k * GridStep;
            if (y <= view.top || y >= view.bottom)
                continue;
            m_renderer->SetPenStyle(k % 2 == 0 ? PenStyle::ShortDash : PenStyle::Alternate);
            m_renderer->Line(view.left, y, view.right, y);
        }
        m_renderer->SetPenStyle(PenStyle::Solid);
        return;
    }
    std::vector<QPoint> points;
    for (int x = view.left - view.left % GridStep; x <= view.right; x += GridStep) {
        for (int y = view.top - view.top % GridStep; y <= view.bottom; y += GridStep) {
            if (x >= view.left && y > view.top)
                points.emplace_back(x, y);
        }
    }
    m_renderer->SetPenColor(m_panel.GridPointColor);
    m_renderer->SetPointSize(1);
    m_renderer->DrawPoints(points);
}

void CVisualPanel::PaintCaption(const CControl& object, int layer)
{
    QString caption;
    if (m_panel.ShowObjectName) {
        caption = object.GetDefaultName();
        if (caption.isEmpty())
            caption = "???";
    }
    if (m_panel.ShowLayerID)
        caption += (caption.isEmpty() ? QString() : QStringLiteral(":")) + QString::number(layer);
    if (caption.isEmpty() || m_captionFont == CCairo::NoId)
        return;
    const int previous = m_renderer->SelectFont(m_captionFont);
    m_renderer->SetTextColor(m_panel.ExtendedTextColor);
    const QSize text = m_renderer->MeasureText(caption);
    const tagRect box = object.GetRect(true);
    m_renderer->FillRectARGB({box.left + CaptionInset, box.top + CaptionInset, box.left + CaptionInset + text.width(),
                              box.top + CaptionInset + text.height()},
                             CaptionBackground);
    tagRect at{box.left, box.top, box.left + text.width() + CaptionInset * 2,
               box.top + text.height() + CaptionInset * 2};
    m_renderer->DrawText(caption, at, TextFlag::SingleLine | TextFlag::NoClip);
    m_renderer->SelectFont(previous);
}

std::array<tagRect, CVisualPanel::HandleCount> CVisualPanel::HandlesOf(const tagRect& r)
{
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    return {{{r.left - 6, r.top - 6, r.left - 1, r.top - 1},
             {cx - 2, r.top - 6, cx + 3, r.top - 1},
             {r.right + 1, r.top - 6, r.right + 6, r.top - 1},
             {r.left - 6, cy - 2, r.left - 1, cy + 3},
             {r.right + 1, cy - 2, r.right + 6, cy + 3},
             {r.left - 6, r.bottom + 1, r.left - 1, r.bottom + 6},
             {cx - 2, r.bottom + 1, cx + 3, r.bottom + 6},
             {r.right + 1, r.bottom + 1, r.right + 6, r.bottom + 6}}};
}

void CVisualPanel::PaintHandles()
{
    const tagColor face = tagColor::FromQColor(palette().color(QPalette::Button));
    for (const CControl* object : m_selection) {
        const bool reference = object == m_selection.back();
        m_handles = HandlesOf(object->GetRect(true));
        for (const tagRect& handle : m_handles) {
            m_renderer->FillRectARGB(handle, reference ? HandleColor : face);
            if (!reference) {
                m_renderer->SetPenColor(HandleColor);
                m_renderer->SetPenWidth(1);
                m_renderer->DrawDottedFrame(handle, HandleColor, false);
            }
        }
    }
}

void CVisualPanel::PaintGesture()
{
    if (!m_captured)
        return;
    const tagGesture& g = m_gesture;
    if (g.moved && (g.drag == Drag::Move || g.drag == Drag::Resize)) {
        for (const CControl* object : m_selection)
            m_renderer->DrawDottedFrame(DraggedRect(*object), m_panel.SelectionBorderColor, false);
    } else if (g.drag == Drag::RubberBand) {
        m_renderer->DrawDottedFrame(tagRect{g.press.x(), g.press.y(), g.current.x(), g.current.y()}.Normalized(),
                                    m_panel.SelectionBorderColor, false);
    } else if (g.drag == Drag::Create) {
        m_renderer->SetPenColor(m_panel.SelectionBorderColor);
        m_renderer->SetPenWidth(1);
        if (IsBoxTool()) {
            const QPoint a = Snapped(g.press);
            const QPoint b = Snapped(g.current);
            const tagRect box = tagRect{a.x(), a.y(), b.x(), b.y()}.Normalized();
            if (m_tool == ObjectType::Ellipse || m_tool == ObjectType::Arc || m_tool == ObjectType::Pie) {
                const int brush = m_renderer->SelectBrush(CCairo::NoId);
                m_renderer->Ellipse(box);
                m_renderer->SelectBrush(brush);
            }
            m_renderer->DrawDottedFrame(box, m_panel.SelectionBorderColor, false);
        } else {
            std::vector<QPoint> points;
            for (const tagPathItem& item : g.path)
                points.emplace_back(item.x1, item.y1);
            points.push_back(Snapped(g.current));
            m_renderer->Polyline(points);
        }
    }
}
