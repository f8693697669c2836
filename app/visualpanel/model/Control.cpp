#include "app/visualpanel/model/Control.h"

#include "app/framework/render/Cairo.h"
#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/PanelValues.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>

namespace {

/// Moves the span back inside 0 .. FarthestEdge without changing its length. A span longer than the panel starts at 0.
/// Worked out wide: a caller may hand any numbers, and the ends stop at those of int.
void KeepInside(int& low, int& high, int extent)
{
    const qint64 length = qint64(high) - low;
    qint64 start = low;
    qint64 end = high;
    if (const qint64 farthest = CControl::FarthestEdge(extent); end > farthest) {
        end = farthest;
        start = end - length;
    }
    if (start < 0) {
        start = 0;
        end = length;
    }
    low = tagRect::Saturated(start);
    high = tagRect::Saturated(end);
}

/// A side as long as the position page offers at most: no longer than the largest panel.
void CutToLargestSide(int low, int& high)
{
    high = tagRect::Saturated(std::min<qint64>(high, qint64(low) + CVisualPanelCtx::LargestSide));
}

} // namespace

quint32 g_fGetTickCount()
{
    return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(MonotonicNow()).count());
}

CControl::CControl(CContainer* container, ObjectType type, int objectId)
    : m_container(container), m_objectType(type), m_objectId(objectId)
{}

CControl::~CControl() = default;

QString CControl::GetDefaultName() const
{
    return QString("CTL_%1").arg(m_objectId);
}

void CControl::CollectReferences(std::set<QString>*, std::set<QString>* elements) const
{
    if (m_enableMode)
        g_fAddElementTag(elements, m_enableElementTag);
    if (m_visibleMode)
        g_fAddElementTag(elements, m_visibleElementTag);
}

bool CControl::SetGeometryFromPath(ObjectType, std::span<const tagPathItem> items)
{
    if (items.size() < 2)
        return false;
    SetBoundingBox(tagRect{items[0].x1, items[0].y1, items[1].x1, items[1].y1}.Normalized(), true);
    return true;
}

bool CControl::ResetRuntimeState()
{
    m_runtimeRect = m_boundingBox;
    m_runtimeEnabled = !m_enableMode && m_enable;
    m_runtimeVisible = !m_visibleMode && m_visible;
    m_justEnabled = false;
    m_justDisabled = false;
    m_animationStart = NotStarted;
    if (m_focus) {
        if (m_container)
            m_container->ReleaseFocus();
        m_focus = false;
    }
    return true;
}

void CControl::PrepareResources()
{
    m_resourcesPrepared = true;
}

void CControl::ReleaseResources()
{
    m_resourcesPrepared = false;
}

bool CControl::HandleMessage(ControlMessage)
{
    return false;
}

bool CControl::HandleMouseMessage(MouseMessage, int, int, Qt::KeyboardModifiers)
{
    return false;
}

QPoint CControl::GetPointAtProportion(double, double) const
{
    return {-1, -1};
}

bool CControl::RefersTo(int, ObjectUsages& usage) const
{
    usage = ObjectUsage::None;
    return false;
}

void CControl::OnObjectsRemoved(const std::function<bool(int)>&) {}

void CControl::OnObjectsRenumbered(const std::map<int, int>&) {}

bool CControl::EditProperties()
{
    return m_container && m_container->EditProperties(*this);
}

void CControl::OnTimerTick(quint32) {}

void CControl::UpdateRuntimeState()
{
    m_justEnabled = false;
    m_justDisabled = false;
    // An enable or visibility bit that has no reading yet counts as not ON, which keeps an input from acting on it.
    const auto readBit = [this](const QString& tag, QString& value) {
        if (!m_container || tag.isEmpty() || !m_container->HasElementValue(tag))
            return false;
        ReadElementValue(tag, value);
        return true;
    };
    QString value;
    if (m_enableMode && readBit(m_enableElementTag, value)) {
        const bool enabled = IsOnText(value);
        if (enabled != m_runtimeEnabled) {
            m_runtimeEnabled = enabled;
            (enabled ? m_justEnabled : m_justDisabled) = true;
            m_container->RepaintObject(nullptr);
        }
    }
    value.clear();
    if (m_visibleMode && readBit(m_visibleElementTag, value)) {
        const bool visible = IsOnText(value);
        if (visible != m_runtimeVisible) {
            m_runtimeVisible = visible;
            m_container->RepaintObject(nullptr);
        }
    }
    if (m_justEnabled || m_justDisabled)
        m_animationStart = NotStarted;
}

bool CControl::SaveXml(CXmlStorer& storer) const
{
    VisitFields(tagStoreSettings{storer, m_container}, *this);
    return true;
}

bool CControl::LoadXml(CXmlLoader& loader)
{
    VisitFields(tagLoadSettings{loader}, *this);
    SettingsLoaded();
    return true;
}

void CControl::SettingsLoaded()
{
    // A box that the editor left stays as it was; any other comes inside the panel, no larger than the largest one.
    tagRect box = m_boundingBox.Normalized();
    CutToLargestSide(box.left, box.right);
    CutToLargestSide(box.top, box.bottom);
    SetBoundingBox(box, true);
    OnSettingsLoaded();
}

void CControl::Draw()
{
    if (!m_resourcesPrepared)
        PrepareResources();
}

void CControl::SetBoundingBox(tagRect rect, bool alsoRuntime)
{
    if (GetFlags().testFlag(ControlFlag::FixedSize)) {
        rect.right = rect.left + FixedExtent;
        rect.bottom = rect.top + FixedExtent;
    }
    if (m_container) {
        const QSize panel = m_container->GetPanelSize();
        KeepInside(rect.left, rect.right, panel.width());
        KeepInside(rect.top, rect.bottom, panel.height());
    }
    m_boundingBox = rect;
    if (alsoRuntime)
        m_runtimeRect = rect;
}

bool CControl::IntersectsRect(const tagRect& rect) const
{
    return m_runtimeRect.left < rect.right && rect.left < m_runtimeRect.right && m_runtimeRect.top < rect.bottom &&
           rect.top < m_runtimeRect.bottom;
}

bool CControl::ReadElementValue(const QString& tag, QString& value) const
{
    if (!m_container || tag.isEmpty() || !m_container->HasElementValue(tag))
        return false;
    value.clear();
    // A value the cache holds no reading for yet is no value: taken as "OFF", a toggle would write the wrong side.
    return m_container->GetElementValue(tag, value);
}

void CControl::Repaint() const
{
    if (m_container)
        m_container->RepaintObject(this);
}
