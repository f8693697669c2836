/*
 * Decides at the press which gesture follows, then hands that gesture the drags, the release and
 * the painting. Handles are tried first, then objects, then the empty panel. The selection is
 * already changed when a move or a band starts, so the gesture works on the new one.
 */
#include "app/visualpanel/window/tools/SelectTool.h"

#include "app/visualpanel/window/VisualPanel.h"
#include "app/visualpanel/window/tools/HandleTool.h"
#include "app/visualpanel/window/tools/MoveTool.h"
#include "app/visualpanel/window/tools/RubberBandTool.h"

CSelectTool::~CSelectTool() = default;

ObjectType CSelectTool::Kind() const
{
    return ObjectType::None;
}

bool CSelectTool::Press(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_press = m_current = point;
    m_gesture = StartGesture(point, modifiers);
    // Without a gesture the press reports false, though it may still have changed the selection.
    const bool captures = m_gesture && m_gesture->Press(point, modifiers);
    m_panel.RequestRepaint();
    return captures;
}

std::unique_ptr<CPanelTool> CSelectTool::StartGesture(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Handles come before objects, so a handle can be grabbed even where it lies over another
    // object.
    if (const int handle = CHandleTool::HandleAt(Selection(), point); handle >= 0)
        return std::make_unique<CHandleTool>(m_panel, handle);
    std::vector<CControl*> selection = Selection();
    CControl* object = m_panel.ObjectAt(point.x(), point.y());
    if (object && shift && !ctrl && !alt) {
        if (Editor().IsSelected(object))
            std::erase(selection, object);
        else
            selection.push_back(object);
        Editor().Select(std::move(selection));
        // Shift alone only toggles the object, and no drag follows.
        return nullptr;
    }
    if (object) {
        // An object that is already selected leaves the selection as it is, so that a whole group
        // can be moved by one of its members. Ctrl alone adds a new object, and otherwise it
        // replaces the selection.
        if (!Editor().IsSelected(object) && ctrl && !shift && !alt)
            selection.push_back(object);
        else if (!Editor().IsSelected(object))
            selection = {object};
        Editor().Select(std::move(selection));
        return std::make_unique<CMoveTool>(m_panel);
    }
    if (!m_panel.IsInsidePanel(point.x(), point.y()))
        return nullptr;
    // With a key held the selection stays, so the band can add to it or take from it.
    if (HasNoKeys(modifiers))
        Editor().Select({});
    return std::make_unique<CRubberBandTool>(m_panel);
}

void CSelectTool::Drag(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_current = point;
    if (m_gesture)
        m_gesture->Drag(point, modifiers);
}

CPanelTool::Outcome CSelectTool::Release(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_current = point;
    return m_gesture ? m_gesture->Release(point, modifiers) : Outcome::Finished;
}

PanelCursor CSelectTool::CursorAt(QPoint point) const
{
    // The same order as in StartGesture, so the cursor shows what a press would grab.
    if (const int handle = CHandleTool::HandleAt(Selection(), point); handle >= 0)
        return CHandleTool::CursorOf(handle);
    return m_panel.ObjectAt(point.x(), point.y()) ? PanelCursor::OverObject : PanelCursor::Default;
}

void CSelectTool::Paint(CCairo& renderer) const
{
    if (m_gesture)
        m_gesture->Paint(renderer);
}
