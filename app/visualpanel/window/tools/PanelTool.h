#pragma once

#include "platform/Rect.h"

#include <QPoint>
#include <Qt>

#include <vector>

class CCairo;
class CControl;
class CPanelEditor;
class CVisualPanel;
enum class ObjectType;

/// The pointer's shapes while the panel is designed.
enum class PanelCursor {
    Default = 0,
    OverObject = 200,
    Create = 202,
    Copy = 203,
    Move = 204,
    SizeRising = 205,
    SizeVertical = 206,
    SizeFalling = 207,
    SizeHorizontal = 208,
};

/// What the mouse does on a panel that is being designed: select and move, or draw an object of one kind.
///
/// The window hands a tool each press, move and release that no object of the panel took, and asks it what the
/// pointer shows and what to draw over the objects. A press says only whether the tool takes the mouse: after one
/// that does, the moves come as `Drag` and the release as `Release`; after one that does not, the moves stay `Hover`
/// and the release is not handed on. A tool never ends itself: only a release says that its gesture is finished, and
/// the window then starts the select tool afresh, as it does after the right button has ended any gesture.
class CPanelTool
{
public:
    /// Where a path that the pen draws stands between clicks. In the pending states its last curve is unfinished.
    enum class PenState { Start, Corner, FirstDrag, Drag, Smooth, PendingEnd, PendingHandle, PendingSmooth };
    /// What a gesture has come to after a release.
    enum class Outcome { Continues, Finished };
    /// The smallest object that a gesture makes or leaves.
    static constexpr int MinimumSize = 16;

    explicit CPanelTool(CVisualPanel& panel) : m_panel(panel) {}
    virtual ~CPanelTool() = default;
    CPanelTool(const CPanelTool&) = delete;
    CPanelTool& operator=(const CPanelTool&) = delete;

    /// The kind of object that the tool draws; None for the select tool.
    virtual ObjectType Kind() const = 0;
    /// True when the tool takes the mouse until the release. False when the press was the whole of it, such as a
    /// Shift+click that adds an object to the selection or takes it out, or did nothing, outside the panel.
    virtual bool Press(QPoint point, Qt::KeyboardModifiers modifiers) = 0;
    /// A move while the tool holds the mouse.
    virtual void Drag(QPoint point, Qt::KeyboardModifiers modifiers) = 0;
    /// A move while the tool does not hold the mouse.
    virtual void Hover(QPoint point) { m_current = point; }
    /// The release of a press that the tool took: Continues while the tool waits for more clicks, such as the next
    /// point of a polygon; Finished once the gesture is over, whether it made or changed something or was given up,
    /// as a creation tool gives up what it draws at a release with Ctrl or Shift held.
    virtual Outcome Release(QPoint point, Qt::KeyboardModifiers modifiers) = 0;
    /// The right button ends what is being drawn.
    virtual void EndWithRightButton() {}
    /// A band or an object is being drawn from a press: the right button then offers no menu.
    virtual bool IsBanding() const { return false; }
    /// An object is being drawn: a double click is two more points of it.
    virtual bool IsDrawing() const { return false; }
    /// What a press at the point would do.
    virtual PanelCursor CursorAt(QPoint point) const
    {
        (void)point;
        return PanelCursor::Default;
    }
    /// The selection's handles are not drawn while the tool moves the selection.
    virtual bool HidesHandles() const { return false; }
    /// Draws what the gesture would make, over the objects.
    virtual void Paint(CCairo& renderer) const = 0;
    /// The panel's area that the gesture's preview takes now; empty when only a whole repaint shows the gesture.
    virtual tagRect PreviewArea() const { return {}; }

    virtual PenState GetPenState() const { return PenState::Start; }
    virtual bool CanRemovePoint() const { return false; }
    /// Takes back the last point of the path being drawn.
    virtual void RemoveLastPoint() {}

    /// Where a rectangle from (x1, y1) to (x2, y2) puts an object: on the panel, snapped when the gesture snaps, and
    /// at least MinimumSize wide and high with `minimumSize`.
    tagRect NewObjectRect(int x1, int y1, int x2, int y2, bool minimumSize) const;
    /// Where the pointer was last.
    QPoint Current() const { return m_current; }

protected:
    /// How far the pointer goes before a creation tool starts its box, or the pen a curve.
    static constexpr int BandThreshold = 10;

    static int Snap(int value);
    /// On the grid when snapping, and not past `farthest` where the grid allows: rounded up past it, the value takes
    /// the grid line before.
    static int SnappedWithin(int value, int farthest, bool snap);
    static bool FartherThan(QPoint a, QPoint b, int distance);
    static bool HasNoKeys(Qt::KeyboardModifiers modifiers);
    /// The band from the press to the pointer, corners in order.
    tagRect Band() const;
    /// Snapping follows the panel's setting, and Alt keeps it off.
    void SnapUnlessAlt(Qt::KeyboardModifiers modifiers);
    /// The objects' edits, the history and the selection.
    CPanelEditor& Editor() const;
    const std::vector<CControl*>& Selection() const;
    void SetPanelCursor(PanelCursor cursor) const;

    CVisualPanel& m_panel;
    QPoint m_press;
    QPoint m_current;
    bool m_snap = false;
};
