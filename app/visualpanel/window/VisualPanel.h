#pragma once

#include "app/framework/render/Cairo.h"
#include "app/services/Online.h"
#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/PanelClipboard.h"
#include "app/visualpanel/model/PanelEditor.h"
#include "app/visualpanel/model/VisualPanelContainer.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/model/VisualPanelDocument.h"
#include "app/visualpanel/sheets/TabSheet.h"
#include "app/visualpanel/window/tools/PanelTool.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <set>

class CPanelPainter;
class CSoftAddrMap;
class QScrollBar;
struct tagServices;

/// Where the panel's objects meet the PLC: values of the last reading, and writes.
class IPanelLink
{
public:
    virtual ~IPanelLink() = default;

    /// The name has X and Y in decimal numbering.
    virtual std::optional<QString> GetValue(const _PLCElementTag& element) const = 0;
    virtual bool HasValue(const _PLCElementTag& element) const = 0;
    /// The frame monitors the PLC: only then may a value be written.
    virtual bool IsMonitoring() const = 0;
    /// Sends a value that has passed the checks of writing; the result reaches the frame.
    virtual void Write(const _PLCElementTag& element, const QString& value) = 0;
    /// The address of a global variable, or the name itself.
    virtual QString AddressOf(const QString& name) const = 0;
    virtual DataTypes GetAllowedTypes(const QString& element) const = 0;
    /// The numeric object's write dialog, for the element that the numeric's write tag names.
    virtual void OpenWriteDialog(CNumeric& numeric, const _PLCElementTag& element, QWidget* parent) = 0;
    /// What the objects' property sheets need of the project.
    virtual tagSheetServices GetSheetServices() = 0;
};

/// One visual panel in a window: the editor while it is designed, the operator screen while it runs.
///
/// While it is designed, the mouse goes to the objects first, as a path takes drags of its vertices, and then to the
/// current tool (tools/PanelTool.h), which draws its gesture over the objects.
///
/// The objects change through the editor (CPanelEditor), which keeps the selection and the history; the window
/// repaints as it announces changes, and tells of them with dataChanged, after the current event, once the document
/// is loaded.
class CVisualPanel : public QWidget, public CVisualPanelContainer
{
    Q_OBJECT

public:
    using PenState = CPanelTool::PenState;
    using PanelCursor = ::PanelCursor;
    static constexpr int SnapStep = 10;
    /// Around a preview's area: its dotted line and the rounding of the zoom.
    static constexpr int PreviewMargin = 3;

    CVisualPanel(IPanelLink& link, const CVisualPanelResourceManager* images, QWidget* parent = nullptr);
    ~CVisualPanel() override;

    CVisualPanelCtx& Panel() { return m_panel; }
    const CVisualPanelCtx& Panel() const { return m_panel; }
    CVisualPanelDocument& Document() { return m_document; }
    CPanelEditor& Editor() { return m_editor; }
    CPanelClipboard& Clipboard() { return m_clipboard; }

    /// Fills the panel from its stored text; false, with the reason, when the text was not whole.
    bool LoadFromXml(const QString& text, QString* error = nullptr);

    // The view.
    void RequestRepaint(const CControl* object = nullptr);
    /// Only the window's part that shows this area of the panel, as while a gesture's preview moves.
    void RequestRepaintArea(const tagRect& area);
    /// The part of the window that the requested repaints cover.
    QRegion PendingRepaint() const
    {
        if (!m_repaintPending)
            return {};
        return m_repaintAll ? QRegion(rect()) : m_dirty;
    }
    void NotifyDataChanged(bool modified);
    /// A change of the content is told of after the current event, and has not been yet.
    bool IsModifiedNoticePending() const { return m_modifiedPosted; }
    void SetPanelSize(int width, int height);
    int GetZoom() const { return m_zoom; }
    void SetZoom(int perMille);
    void UpdateView(bool resetOrigin);
    void ScrollTo(int x, int y);
    QPoint ClientToPanel(QPoint point) const;
    QPoint PanelToClient(QPoint point) const;
    bool IsInsidePanel(int x, int y) const;
    void SetEditMode(bool edit);
    void ReleaseObjectResources();
    QScrollBar& HorizontalBar() const { return *m_hBar; }
    /// The whole panel where the screen has room for it.
    QSize sizeHint() const override { return m_panel.sizeDocView.boundedTo({960, 640}); }
    QScrollBar& VerticalBar() const { return *m_vBar; }

    // The mouse.
    CControl* ObjectAt(int x, int y) const;
    /// The kind of object that the current tool draws; None while it selects.
    ObjectType GetTool() const;
    void SetTool(ObjectType tool);
    /// Takes back the last point of the path being drawn.
    void RemoveLastPenPoint();
    bool CanRemovePenPoint() const;
    PenState GetPenState() const;
    PanelCursor GetPanelCursor() const { return m_cursor; }

    /// Runs the object's property sheet on a copy of it; OK swaps the copy in as one undo step, Cancel leaves the
    /// object and the history as they were. True after OK.
    bool EditObjectProperties(CControl* object);

    // The run time.
    /// The elements that the objects in sight watch; restarts the tick timer.
    void CollectWatchSet(CSoftAddrMap& map);
    /// The objects in sight take the values of the last reading.
    void RefreshObjects();
    /// For each tick of the animations.
    void OnTick();
    int GetTickInterval() const { return m_tickTimer.isActive() ? m_tickTimer.interval() : 0; }

    // CContainer
    void RepaintObject(const CControl* object) override { RequestRepaint(object); }
    void SetFocusObject(CControl* object) override;
    void ReleaseFocus() override;
    bool IsEditMode() const override { return m_editMode; }
    bool IsMonitoring() const override { return m_link.IsMonitoring(); }
    CCairo* GetRenderer() const override { return m_renderer.get(); }
    bool GetCapture() const override { return m_captured; }
    bool SetCapture() override { return std::exchange(m_captured, true); }
    void ReleaseCapture() override { m_captured = false; }
    bool HasElementValue(const QString& tag) const override;
    bool GetElementValue(const QString& tag, QString& value) const override;
    bool WriteElementValue(const QString& tag, const QString& value) override;
    void OpenElementWriteDialog(CNumeric& numeric) override;
    DataTypes GetAllowedTypes(const QString& element) const override { return m_link.GetAllowedTypes(element); }
    bool EditProperties(CControl& object) override;
    void ReportBrokenPicture(const QString& fullName) override;

signals:
    /// After the current event; `modified` for a change of the content, else of what is in sight.
    void dataChanged(bool modified);
    void contextMenuWanted(QPoint globalPosition);
    /// Ctrl and the wheel.
    void zoomStepWanted(bool larger);
    /// After each repaint: the selection, the tool or the mode may have changed.
    void stateChanged();
    /// After the current event, with the images whose pictures could not be drawn since the last notice; each image
    /// comes once in the panel's life.
    void picturesBroken(const QStringList& fullNames);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class CPanelTool;

    tagRect ViewRect() const { return m_panel.viewRect; }
    void UpdateScrollBars();
    /// A line of scrolling: 30 pixels of the screen in panel pixels at the present zoom.
    int ScrollStep() const;
    /// A page of that bar: one step across, three steps down.
    int PageMove(const QScrollBar& bar) const;
    /// Trough clicks move by a page of the bar, though its thumb shows the whole view.
    void OnScrollAction(QScrollBar& bar, int action);
    void OnScrolled();
    void OnRepaintTimer();
    /// Null for the whole window.
    void Invalidate(const std::optional<QRect>& area);
    void FlushRepaint();
    bool InView(const CControl& object) const;
    /// The element that the tag names, by the name that the PLC link reads and writes it as: a global variable's name
    /// leads to its address, and X and Y are numbered in decimal.
    _PLCElementTag ElementOf(const QString& tag) const;
    /// Only objects that fill their rectangle, are shown and are in sight repaint alone.
    bool QualifiesForRepaint(const CControl* object) const;
    void OnObjectsChanged();
    void OnSelectionChanged();

    tagRect PanelAreaOf(const QRect& client) const;
    /// The panel's area that the tool's preview takes now; empty when only a whole repaint shows it.
    tagRect PreviewArea() const;
    bool RouteMouse(MouseMessage message, QPoint point, Qt::KeyboardModifiers modifiers);
    void EditPress(QPoint point, Qt::KeyboardModifiers modifiers);
    void EditMove(QPoint point, Qt::KeyboardModifiers modifiers);
    void RunMove(QPoint point);
    void UpdateCursor(QPoint point);
    void SetPanelCursor(PanelCursor cursor);
    /// Drops the current tool's gesture: the tool of the kind starts afresh.
    void StartTool(ObjectType kind);
    void ClearGesture();
    /// After a gesture, the select tool takes over.
    void FinishGesture();

    IPanelLink& m_link;
    CVisualPanelCtx m_panel;
    CVisualPanelDocument m_document;
    CPanelEditor m_editor;
    CPanelClipboard m_clipboard;
    std::unique_ptr<CCairo> m_renderer;
    QScrollBar* m_hBar;
    QScrollBar* m_vBar;
    std::unique_ptr<CPanelPainter> m_painter;
    bool m_repaintPending = false;
    bool m_repaintAgain = false;
    /// What the requested repaints cover, until they have all reached the window.
    QRegion m_dirty;
    bool m_repaintAll = false;
    /// Where the preview of the gesture was drawn last.
    tagRect m_previewArea;
    QTimer m_repaintTimer;
    QTimer m_tickTimer;
    bool m_editMode = true;
    bool m_captured = false;
    /// An object took a drag of the mouse in edit mode, such as a vertex of its figure.
    bool m_objectDragged = false;
    PanelCursor m_cursor = PanelCursor::Default;
    bool m_changePosted = false;
    bool m_modifiedPosted = false;
    std::unique_ptr<CPanelTool> m_tool;
    int m_zoom = 1000;
    std::set<QString> m_brokenPictures;
    /// Those not yet told of.
    QStringList m_brokenPicturesToTell;
};
