#pragma once

#include "app/visualpanel/model/ObjectType.h"
#include "app/visualpanel/model/SettingFields.h"
#include "platform/Rect.h"

#include <QFlags>
#include <QPoint>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>

class CContainer;
class CXmlLoader;
class CXmlStorer;
struct tagPathItem;

/// What the panel may do with an object. Panels rely on these numbers.
enum class ControlFlag : quint32 {
    /// A translate may move it.
    TranslateTarget = 0x01,
    /// A translate may move its target along it.
    TranslatePath = 0x02,
    HasEnableState = 0x04,
    /// Fills its rectangle and can be hidden: it is updated, ticked and repainted only where the panel shows it.
    OccupiesRect = 0x08,
    /// Takes the mouse while the panel runs, and may hold the focus.
    TakesMouse = 0x10,
    /// The panel draws no frame around it while it is designed.
    DrawsOwnOutline = 0x20,
    NeedsTicks = 0x40,
    /// Always 36 × 36 pixels.
    FixedSize = 0x80,
};
Q_DECLARE_FLAGS(ControlFlags, ControlFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlFlags)

/// How one object refers to another.
enum class ObjectUsage : quint32 { None = 0, Target = 1, Path = 2 };
Q_DECLARE_FLAGS(ObjectUsages, ObjectUsage)
Q_DECLARE_OPERATORS_FOR_FLAGS(ObjectUsages)

/// The mouse on a panel, in the window's numbering.
enum class MouseMessage { Move = 0x200, LeftDown = 0x201, LeftUp = 0x202, LeftDoubleClick = 0x203 };

/// What else a focused object may be offered.
enum class ControlMessage {
    /// The mouse is over the panel: an object that takes it answers true and the panel shows the arrow.
    SetCursor = 0x20,
};

/// The milliseconds of the monotonic clock, wrapping after 49 days. Animations compare them by difference.
quint32 g_fGetTickCount();

/// One object of a visual panel. The panel owns it and reaches it through these operations only; it reaches its
/// panel through its container only.
///
/// It keeps two rectangles: the one it is designed at, and the one it is drawn and hit at while the panel runs, which
/// a translate moves. Enable and visibility are fixed or follow a bit of the PLC.
class CControl
{
public:
    static constexpr quint32 NotStarted = ~quint32(0);
    static constexpr int FixedExtent = 36;

    CControl(CContainer* container, ObjectType type, int objectId);
    virtual ~CControl();

    /// The settings of every object, in the order of the document (see tagFieldKey).
    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        visit(g_fKey("Description"), self.m_description, others.m_description...);
        visit(g_fKey("BoundingBox"), self.m_boundingBox, others.m_boundingBox...);
        visit(g_fKey("EnableMode"), self.m_enableMode, others.m_enableMode...);
        visit(g_fElementKey("EnableElementTag", "EnableAddress", true).When(self.m_enableMode), self.m_enableElementTag,
              others.m_enableElementTag...);
        visit(g_fKey("Enable").When(!self.m_enableMode), self.m_enable, others.m_enable...);
        visit(g_fKey("VisibleMode"), self.m_visibleMode, others.m_visibleMode...);
        visit(g_fElementKey("VisibleElementTag", "VisibleAddress", true).When(self.m_visibleMode),
              self.m_visibleElementTag, others.m_visibleElementTag...);
        visit(g_fKey("Visible").When(!self.m_visibleMode), self.m_visible, others.m_visible...);
    }

    CContainer* GetContainer() const { return m_container; }
    ObjectType GetObjectType() const { return m_objectType; }
    int GetObjectID() const { return m_objectId; }
    void SetObjectID(int objectId) { m_objectId = objectId; }

    virtual QString GetDefaultName() const;
    /// Adds the full names of the images that it draws, and the element tags that it watches; either may be null.
    virtual void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const;
    /// A copy with that container and ObjectID. What runs starts anew, so it is neither enabled nor visible before
    /// ResetRuntimeState.
    virtual std::unique_ptr<CControl> Clone(CContainer* container, int objectId) const = 0;
    /// Becomes a copy of `other`, its container and ObjectID included, at the same address: selections, actions and
    /// the focus keep pointing at it. An object of another kind changes nothing.
    virtual void Assign(const CControl& other) = 0;
    /// From what a tool drew. Kinds of a rectangle take the one spanned by the first points of the first two items.
    virtual bool SetGeometryFromPath(ObjectType tool, std::span<const tagPathItem> items);

    /// Into the state of a panel that has just started running or stopped.
    virtual bool ResetRuntimeState();
    virtual void PrepareResources();
    virtual void ReleaseResources();
    virtual void GainFocus() { m_focus = true; }
    virtual void LoseFocus() { m_focus = false; }
    virtual void EnterHover() { m_hover = true; }
    virtual void LeaveHover() { m_hover = false; }
    /// True when it has taken the message.
    virtual bool HandleMessage(ControlMessage message);
    /// At a point of the panel. True when it has taken the message.
    virtual bool HandleMouseMessage(MouseMessage message, int x, int y, Qt::KeyboardModifiers modifiers);
    virtual ControlFlags GetFlags() const { return {}; }
    /// The point at `position` of `total` along its figure; (-1, -1) for an object that is no path.
    virtual QPoint GetPointAtProportion(double total, double position) const;
    /// How often it wants OnTimerTick, in milliseconds.
    virtual int GetTimerInterval() const { return 1000; }
    /// Whether it moves or follows the object of that ObjectID.
    virtual bool RefersTo(int objectId, ObjectUsages& usage) const;
    /// The object of that ObjectID has left the panel.
    void OnObjectRemoved(int objectId)
    {
        OnObjectsRemoved([objectId](int each) { return each == objectId; });
    }
    /// The objects whose ObjectIDs `removed` holds true for have left the panel.
    virtual void OnObjectsRemoved(const std::function<bool(int)>& removed);
    /// Objects that it may refer to were given other ObjectIDs while they were read, old ones mapped to new ones.
    virtual void OnObjectsRenumbered(const std::map<int, int>& renumbered);
    virtual void OnTimerTick(quint32 tickCount);
    /// Takes the values of the last reading.
    virtual void UpdateRuntimeState();
    /// False stops the saving of the whole panel.
    virtual bool SaveXml(CXmlStorer& storer) const;
    /// False refuses the object. A missing key keeps its value.
    virtual bool LoadXml(CXmlLoader& loader);
    virtual void Draw();
    /// Opens the kind's modal property sheet on this object, which is a working copy that the panel swaps in after OK;
    /// true when the sheet was closed with OK. The container runs the sheet.
    virtual bool EditProperties();

    /// The design rectangle, kept inside the panel without changing its size; one larger than the panel starts at 0.
    void SetBoundingBox(tagRect rect, bool alsoRuntime);
    /// The farthest right or bottom edge that SetBoundingBox leaves an object at in a panel of that width or height:
    /// the panel's last pixel stays free, as it always has.
    static int FarthestEdge(int panelExtent) { return panelExtent - 1; }
    const tagRect& GetRect(bool runtime) const { return runtime ? m_runtimeRect : m_boundingBox; }
    void SetRuntimeRect(const tagRect& rect) { m_runtimeRect = rect; }
    bool HitTest(int x, int y) const { return m_runtimeRect.Contains({x, y}); }
    bool IntersectsRect(const tagRect& rect) const;

    const QString& GetDescription() const { return m_description; }
    void SetDescription(const QString& description) { m_description = description; }
    bool GetEnableMode() const { return m_enableMode; }
    void SetEnableMode(bool followsElement) { m_enableMode = followsElement; }
    bool GetEnable() const { return m_enable; }
    void SetEnable(bool enable) { m_enable = enable; }
    const QString& GetEnableElementTag() const { return m_enableElementTag; }
    void SetEnableElementTag(const QString& tag) { m_enableElementTag = tag; }
    bool GetVisibleMode() const { return m_visibleMode; }
    void SetVisibleMode(bool followsElement) { m_visibleMode = followsElement; }
    bool GetVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    const QString& GetVisibleElementTag() const { return m_visibleElementTag; }
    void SetVisibleElementTag(const QString& tag) { m_visibleElementTag = tag; }

    bool IsResourcesPrepared() const { return m_resourcesPrepared; }
    bool IsRuntimeEnabled() const { return m_runtimeEnabled; }
    bool IsRuntimeVisible() const { return m_runtimeVisible; }
    bool IsJustEnabled() const { return m_justEnabled; }
    bool IsJustDisabled() const { return m_justDisabled; }
    bool IsHover() const { return m_hover; }
    bool IsFocus() const { return m_focus; }
    bool IsPressed() const { return m_pressed; }

protected:
    CControl(const CControl&) = default;
    CControl& operator=(const CControl&) = default;

    /// Whether a value of the tag is there, and then in `value`.
    bool ReadElementValue(const QString& tag, QString& value) const;
    /// Repaints this object.
    void Repaint() const;
    /// Brings the box into the panel and then calls OnSettingsLoaded.
    void SettingsLoaded();
    /// Brings settings that a document may hold out of their range back into it.
    virtual void OnSettingsLoaded() {}

    CContainer* m_container;
    ObjectType m_objectType;
    int m_objectId;
    QString m_description;
    tagRect m_boundingBox;
    bool m_enableMode = false;
    bool m_enable = true;
    QString m_enableElementTag;
    bool m_visibleMode = false;
    bool m_visible = true;
    QString m_visibleElementTag;

    bool m_resourcesPrepared = false;
    tagRect m_runtimeRect;
    bool m_runtimeEnabled = false;
    bool m_justEnabled = false;
    bool m_justDisabled = false;
    quint32 m_animationStart = NotStarted;
    bool m_runtimeVisible = false;
    bool m_hover = false;
    bool m_focus = false;
    /// A press began on the object and has not ended.
    bool m_pressed = false;
};

/// Copies, loading and storing of a kind through its one list of settings, `Kind::VisitFields`. A copy starts as a new
/// object of the kind, with the container and ObjectID it is made for, and takes every setting in the list.
template <typename Kind, typename Base = CControl>
class TControl : public Base
{
public:
    using Base::Base;

    std::unique_ptr<CControl> Clone(CContainer* container, int objectId) const override
    {
        auto copy = std::make_unique<Kind>(container, objectId);
        copy->TakeSettingsOf(AsKind());
        return copy;
    }

    void Assign(const CControl& other) override
    {
        const auto* source = dynamic_cast<const Kind*>(&other);
        if (!source || source == this)
            return;
        this->ReleaseResources();
        Kind copy(source->GetContainer(), source->GetObjectID());
        copy.TakeSettingsOf(*source);
        AsKind() = copy;
    }

    bool SaveXml(CXmlStorer& storer) const override
    {
        Kind::VisitFields(tagStoreSettings{storer, this->m_container}, AsKind());
        return true;
    }

    bool LoadXml(CXmlLoader& loader) override
    {
        Kind::VisitFields(tagLoadSettings{loader}, AsKind());
        this->SettingsLoaded();
        return true;
    }

protected:
    void TakeSettingsOf(const Kind& source)
    {
        Kind::VisitFields(tagCopySettings{}, AsKind(), source);
        this->m_runtimeRect = this->m_boundingBox;
    }

private:
    Kind& AsKind() { return static_cast<Kind&>(*this); }
    const Kind& AsKind() const { return static_cast<const Kind&>(*this); }
};
