#include "app/visualpanel/window/VisualPanel.h"

#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/window/PanelWriteValue.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/monitor/SoftAddrMap.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <numeric>

namespace {

constexpr int ShortestTick = 20;

} // namespace

_PLCElementTag CVisualPanel::ElementOf(const QString& tag) const
{
    _PLCElementTag element = g_fSplitElementTag(tag);
    element.name = g_fDecimalAddress(m_link.AddressOf(element.name));
    return element;
}

void CVisualPanel::CollectWatchSet(CSoftAddrMap& map)
{
    if (m_editMode)
        return;
    m_tickTimer.stop();
    std::set<QString> tags;
    int interval = 0;
    for (const auto& object : m_panel.GetObjects()) {
        const ControlFlags flags = object->GetFlags();
        if (flags.testFlag(ControlFlag::OccupiesRect) && !InView(*object))
            continue;
        object->CollectReferences(nullptr, &tags);
        if (flags.testFlag(ControlFlag::NeedsTicks))
            interval = interval == 0 ? object->GetTimerInterval() : std::gcd(interval, object->GetTimerInterval());
    }
    for (const QString& tag : tags) {
        const _PLCElementTag element = g_fSplitElementTag(tag);
        const QString address = m_link.AddressOf(element.name);
        map.Add({.Name = address, .Type = element.type});
    }
    if (interval > 0) {
        m_tickTimer.start(std::max(interval, ShortestTick));
        QMetaObject::invokeMethod(this, &CVisualPanel::OnTick, Qt::QueuedConnection);
    }
}

void CVisualPanel::RefreshObjects()
{
    if (m_editMode)
        return;
    for (const auto& object : m_panel.GetObjects()) {
        if (!object->GetFlags().testFlag(ControlFlag::OccupiesRect) || InView(*object))
            object->UpdateRuntimeState();
    }
}

void CVisualPanel::OnTick()
{
    if (m_editMode)
        return;
    const quint32 now = g_fGetTickCount();
    for (const auto& object : m_panel.GetObjects()) {
        const ControlFlags flags = object->GetFlags();
        if (flags.testFlag(ControlFlag::NeedsTicks) && (!flags.testFlag(ControlFlag::OccupiesRect) || InView(*object)))
            object->OnTimerTick(now);
    }
}

void CVisualPanel::SetFocusObject(CControl* object)
{
    if (!object || object == m_panel.focusObject || !object->GetFlags().testFlag(ControlFlag::TakesMouse))
        return;
    if (m_panel.focusObject)
        m_panel.focusObject->LoseFocus();
    object->GainFocus();
    m_panel.focusObject = object;
}

void CVisualPanel::ReleaseFocus()
{
    if (m_panel.focusObject)
        std::exchange(m_panel.focusObject, nullptr)->LoseFocus();
}

bool CVisualPanel::HasElementValue(const QString& tag) const
{
    return m_link.HasValue(ElementOf(tag));
}

bool CVisualPanel::GetElementValue(const QString& tag, QString& value) const
{
    const std::optional<QString> read = m_link.GetValue(ElementOf(tag));
    if (!read || read->isEmpty())
        return false;
    value = *read;
    return true;
}

// Nothing leaves the panel while the frame does not monitor, whatever mode the panel shows.
bool CVisualPanel::WriteElementValue(const QString& tag, const QString& value)
{
    if (!IsMonitoring())
        return false;
    const _PLCElementTag element = ElementOf(tag);
    const std::optional<QString> typed = g_fPanelWriteValue(value, element.type);
    if (element.name.isEmpty() || !typed || !g_fCanForceOrWrite(element.name, false))
        return false;
    m_link.Write(element, *typed);
    return true;
}

void CVisualPanel::OpenElementWriteDialog(CNumeric& numeric)
{
    if (!m_editMode)
        m_link.OpenWriteDialog(numeric, ElementOf(numeric.WriteElementTag), this);
}

bool CVisualPanel::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        if (m_panel.focusObject && !m_editMode) {
            if (event->type() == QEvent::WindowActivate)
                m_panel.focusObject->GainFocus();
            else
                m_panel.focusObject->LoseFocus();
            RequestRepaint();
        }
    }
    return QWidget::event(event);
}

void CVisualPanel::keyPressEvent(QKeyEvent* event)
{
    if (m_editMode && event->key() == Qt::Key_Escape) {
        SetTool(ObjectType::None);
        ClearGesture();
        RequestRepaint();
        return;
    }
    QWidget::keyPressEvent(event);
}

// With Ctrl the wheel zooms; otherwise it pages, across with Alt or without a vertical bar. Qt on X11 hands an Alt
// wheel over as a turn across.
void CVisualPanel::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint turn = event->angleDelta();
    const int delta = turn.y() != 0 ? turn.y() : turn.x();
    if (delta == 0)
        return;
    if (event->modifiers() & Qt::ControlModifier) {
        emit zoomStepWanted(delta > 0);
        return;
    }
    const bool across = (event->modifiers() & Qt::AltModifier) || turn.y() == 0;
    QScrollBar* bar = across && m_hBar->isVisible() ? m_hBar : m_vBar->isVisible() ? m_vBar : m_hBar;
    bar->setValue(bar->value() + (delta > 0 ? -PageMove(*bar) : PageMove(*bar)));
}
