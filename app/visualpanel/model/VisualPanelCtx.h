#pragma once

#include "app/visualpanel/model/ObjectKinds.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Rect.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class CContainer;
class CControl;
class CXmlLoader;
class CXmlStorer;

/// The settings of one visual panel and its objects in drawing order, the first at the bottom. Every object has an
/// ObjectID of 1 to 999999 that no other object of the panel has, and the panel owns it while it is in the list.
class CVisualPanelCtx
{
    Q_DECLARE_TR_FUNCTIONS(CVisualPanelCtx)

public:
    static constexpr int LargestObjectID = 999999;
    /// The sides that a panel may have, in pixels.
    static constexpr int SmallestSide = 256;
    static constexpr int LargestSide = 4096;

    /// The objects it makes reach the panel through `container`.
    explicit CVisualPanelCtx(CContainer* container, ObjectKinds kinds = g_fPanelObjectKinds());
    ~CVisualPanelCtx();
    CVisualPanelCtx(const CVisualPanelCtx&) = delete;
    CVisualPanelCtx& operator=(const CVisualPanelCtx&) = delete;

    CContainer* GetContainer() const { return m_container; }

    /// A new object of the kind with its defaults, not yet on the panel; null for a type that makes none.
    std::unique_ptr<CControl> CreateObject(ObjectType type, int objectId) const;
    /// Puts it on top and takes it. False, leaving `object` with the caller, when its ObjectID is taken.
    bool AddObject(std::unique_ptr<CControl>& object);
    /// Takes it off the panel and hands it over; null when the panel does not hold it. It is no longer the focus or
    /// hover object, so the panel calls LoseFocus and LeaveHover before.
    std::unique_ptr<CControl> RemoveObject(const CControl* object);
    /// While a removal pass is open, RemoveObject finds each object without a search and leaves its place in the
    /// drawing order empty, so that GetObjects holds nulls; the end of the pass closes the places in one go.
    void BeginRemovalPass();
    void EndRemovalPass();
    /// The topmost object, passing over the places a removal pass left empty; null for an empty panel.
    CControl* GetTopmost() const;
    std::size_t GetObjectCount() const { return m_index.size(); }
    void DeleteAllObjects();
    /// The smallest ObjectID not taken; -1 when all are.
    int FindFreeObjectID() const;
    bool HasObjectID(int objectId) const { return m_index.contains(objectId); }
    CControl* FindObject(int objectId) const;
    const std::vector<std::unique_ptr<CControl>>& GetObjects() const { return m_objects; }
    /// The position in the drawing order, 0 at the bottom; -1 for an object that is not on the panel.
    int GetLayer(const CControl* object) const;

    /// The settings and the objects of the element "content". False at the first item that makes no object, or that
    /// the panel cannot take: the items before it stay.
    bool Load(CXmlLoader& loader, QString* error = nullptr);
    /// False when an object could not be written.
    bool Save(CXmlStorer& storer) const;
    /// One "item": its kind, its ObjectID, which gives way to a free one when it is taken, and its keys.
    bool LoadItem(CXmlLoader& loader, std::unique_ptr<CControl>& object, QString* error = nullptr) const;
    bool SaveItem(CXmlStorer& storer, const CControl& object) const;

    QString Clsid;
    tagColor BackColor{0xFFFFFF};
    /// Around the panel while it is designed.
    tagColor WorkSpaceColor{0xEFEFEF};
    tagColor SelectionBorderColor{0};
    quint32 InclusionMode = 0;
    /// Of the captions over objects while the panel is designed, and the labels' font.
    tagFont ExtendedTextFont;
    tagColor ExtendedTextColor{0x0000FF};
    /// The panel's width and height in pixels.
    QSize sizeDocView{800, 600};
    bool ShowObjectName = true;
    bool ShowLayerID = true;
    bool ShowVirtualBorder = true;
    tagColor VirtualBorderColor{0x008000};
    bool ShowGrid = true;
    /// 0 points, else lines.
    quint32 GridVisualMode = 1;
    tagColor GridColor{0xC0C0C0};
    tagColor GridPointColor{0};
    /// To multiples of 10 pixels.
    bool SnapToGrid = true;

    /// The part of the panel that its window shows.
    tagRect viewRect;
    /// The object that holds the keyboard while the panel runs, and the one under the mouse.
    CControl* focusObject = nullptr;
    CControl* hoverObject = nullptr;

private:
    /// Calls `visit(key, field)` for each stored setting in the order of the document.
    template <typename Self, typename Visit>
    static void VisitSettings(Self& self, Visit visit);

    CContainer* m_container;
    ObjectKinds m_kinds;
    std::vector<std::unique_ptr<CControl>> m_objects;
    std::map<int, CControl*> m_index;
    bool m_removalPass = false;
    /// In a removal pass, once an object is removed: the place of each object in the drawing order.
    std::unordered_map<const CControl*, std::size_t> m_places;
    /// Every ObjectID below it is taken, so that a run of searches walks the ObjectIDs once.
    mutable int m_freeFrom = 1;
};
