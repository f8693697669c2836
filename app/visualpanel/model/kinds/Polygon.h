#pragma once

#include "app/framework/geometry/ShapePoints.h"
#include "app/framework/render/Cairo.h"
#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/parts/ControlBrush.h"

#include <vector>

using PathItems = std::vector<tagPathItem>;

/// A path as the text of FormatPathData; one stored in the older key "Vertices" is a line through its points.
void g_fStoreSetting(CXmlStorer& storer, const CContainer* container, const tagFieldKey& key, const PathItems& path);
void g_fLoadSetting(const CXmlLoader& loader, const tagFieldKey& key, PathItems& path);

/// The panel's free-form shape: figures of lines and cubic curves, filled and outlined by its brush. Its path is kept
/// relative to a reference rectangle, Content, and stretched onto the object's rectangle when drawn, so resizing the
/// object scales the figure. A translate may move other objects along it.
///
/// While the panel is designed, Ctrl and a double click start editing its vertices and curve handles, and a click
/// beside the figure ends it.
class CPolygon : public TControl<CPolygon>
{
public:
    CPolygon(CContainer* container, int objectId);

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        CControl::VisitFields(visit, self, others...);
        visit(g_fKey("Content"), self.Content, others.Content...);
        visit(g_fKey("PathData"), self.m_path, others.m_path...);
        visit(g_fPartKey(CControlBrush::ScopeName), self.m_brush, others.m_brush...);
    }

    QString GetDefaultName() const override;
    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override;
    /// Takes the drawn points as they are, but keeps only the turns of a free line; the figure gets a box of at least
    /// 16 × 16 pixels.
    bool SetGeometryFromPath(ObjectType tool, std::span<const tagPathItem> items) override;
    bool ResetRuntimeState() override;
    void PrepareResources() override;
    void ReleaseResources() override;
    bool HandleMessage(ControlMessage message) override;
    bool HandleMouseMessage(MouseMessage message, int x, int y, Qt::KeyboardModifiers modifiers) override;
    ControlFlags GetFlags() const override;
    QPoint GetPointAtProportion(double total, double position) const override;
    void UpdateRuntimeState() override;
    void Draw() override;

    /// "M x y L x y x y C x1 y1 x2 y2 x y": a letter only where the kind of item changes.
    static QString FormatPathData(std::span<const tagPathItem> items);
    /// Appends the items of the text. Numbers before the first letter are skipped, and a leading curve, which has no
    /// start, becomes a move to its end.
    static void ParsePathData(const QString& text, PathItems& items);
    /// The end point of an item; (-1, -1) for an item of no known type.
    static QPoint EndPoint(const tagPathItem& item);

    const PathItems& GetPath() const { return m_path; }
    /// The path mapped onto the rectangle it is drawn at.
    const PathItems& GetRuntimePath() const;
    CControlBrush& GetBrush() { return m_brush; }
    const CControlBrush& GetBrush() const { return m_brush; }
    int GetSelectedVertex() const { return m_edit->vertexSelected ? m_edit->selectedVertex : -1; }

    /// The reference rectangle of the path's coordinates.
    tagRect Content;

private:
    struct tagHandle
    {
        int item;
        bool first;
        tagRect rect;
    };

    struct tagEditState
    {
        bool captured = false;
        bool vertexSelected = false;
        bool draggingVertex = false;
        int selectedVertex = -1;
        bool segmentSelected = false;
        int selectedSegment = -1;
        bool draggingHandle = false;
        int handleItem = -1;
        bool handleIsFirst = false;
        /// From the shared vertex to the control point across it, which a handle drag keeps.
        double oppositeLength = 0;
    };

    /// What the drawing computed from the path, for the rectangle it was drawn at.
    struct tagCache
    {
        bool prepared = false;
        tagRect rect;
        PathItems path;
        PointList points;
        std::vector<int> lengths;
        int totalLength = 0;
    };

    void OnSettingsLoaded() override;
    void Prepare() const;
    /// The box of the flattened path, at least 16 pixels each way.
    tagRect FigureBox() const;
    void DrawVertices(CCairo& cairo) const;
    /// Draws and registers the curve handles next to the selected vertex or segment.
    void DrawHandles(CCairo& cairo);
    void DrawHandle(CCairo& cairo, int item, bool first);
    bool StartEditing();
    bool Press(QPoint point);
    bool Drag(QPoint point);
    void DragVertex(int vertex, QPoint to);
    void DragHandle(int item, bool first, QPoint to);
    /// Ends vertex editing: the mouse and the focus go back to the panel.
    void StopEditing();
    void ClearEditState();
    bool IsBezier(int item) const;
    /// The vertex that a handle of a curve hangs from: the end before the curve for the first, its own for the second.
    QPoint Anchor(int item, bool first) const;

    PathItems m_path;
    CControlBrush m_brush;
    mutable TRunTimeOnly<tagCache> m_cache;
    TRunTimeOnly<tagEditState> m_edit;
    TRunTimeOnly<std::vector<tagHandle>> m_handles;
};
