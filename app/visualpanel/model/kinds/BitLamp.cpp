/*
 * Turns a polled element value into one of two pictures in two steps. UpdateRuntimeState stores
 * the lit state without repainting, and OnTimerTick asks StateAt for the picture due at that tick
 * and repaints only when it differs from the one shown. Draw then uses the stored picture number,
 * so a new reading shows at the next tick.
 */
#include "app/visualpanel/model/kinds/BitLamp.h"

#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/NameTables.h"
#include "app/visualpanel/model/PanelValues.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

#include <algorithm>
#include <climits>

CBitLamp::CBitLamp(CContainer* container, int objectId) : TPicturedControl(container, ObjectType::BitLamp, objectId, 2)
{
    m_boundingBox = m_runtimeRect = {0, 0, 36, 36};
    m_image.ImageName = CControlShape::DefaultLampImage;
    // Readable on the default lamp: its off picture is dark, its on picture light.
    m_labels.GetItem(0)->TextColor = tagColor::FromRgb(0xFF, 0xFF, 0xFF);
    m_labels.GetItem(1)->TextColor = tagColor::FromRgb(0, 0, 0);
}

QString CBitLamp::GetDefaultName() const
{
    return QString("BL_%1").arg(m_objectId);
}

void CBitLamp::CollectReferences(std::set<QString>* images, std::set<QString>* elements) const
{
    TPicturedControl::CollectReferences(images, elements);
    g_fAddElementTag(elements, ReadElementTag);
}

bool CBitLamp::ResetRuntimeState()
{
    m_shownState = 0;
    m_signalOn = m_lit = false;
    return CControl::ResetRuntimeState();
}

ControlFlags CBitLamp::GetFlags() const
{
    return ControlFlag::TranslateTarget | ControlFlag::HasEnableState | ControlFlag::OccupiesRect |
           ControlFlag::NeedsTicks;
}

int CBitLamp::GetTimerInterval() const
{
    return static_cast<int>(std::clamp<quint32>(BlinkingTime, 1, INT_MAX));
}

void CBitLamp::UpdateRuntimeState()
{
    CControl::UpdateRuntimeState();
    QString value;
    // A disabled lamp or a failed read leaves the last lit state in place.
    if (!m_runtimeEnabled || !ReadElementValue(ReadElementTag, value))
        return;
    m_signalOn = IsOnText(value);
    m_lit = m_signalOn != InvertSignal;
}

int CBitLamp::StateAt(quint32 tickCount) const
{
    // In 64 bits, doubling a large BlinkingTime cannot overflow, and the minimum of 1 keeps the
    // modulo from dividing by zero. With 500, ticks 0 to 499 are the first half and 500 to 999 the
    // second.
    const quint64 half = std::max<quint32>(BlinkingTime, 1);
    const bool firstHalf = tickCount % (2 * half) < half;
    switch (Blinking) {
    case BlinkingMode::Alternate0:
        return m_lit || !firstHalf ? 1 : 0;
    case BlinkingMode::Alternate1:
        return m_lit && firstHalf ? 1 : m_lit ? 0 : 1;
    case BlinkingMode::Blink0:
        return m_lit || firstHalf ? 0 : -1;
    case BlinkingMode::Blink1:
        return !m_lit || firstHalf ? 1 : -1;
    case BlinkingMode::Normal:
        break;
    }
    return m_lit ? 1 : 0;
}

void CBitLamp::OnTimerTick(quint32 tickCount)
{
    if (!m_runtimeEnabled)
        return;
    const int state = StateAt(tickCount);
    if (state == m_shownState)
        return;
    m_shownState = state;
    Repaint();
}

void CBitLamp::OnSettingsLoaded()
{
    if (BlinkingTime == 0)
        BlinkingTime = DefaultBlinkingTime;
}

void CBitLamp::Draw()
{
    CControl::Draw();
    // In the dark half of a blink the state is -1, which hides the label along with the picture.
    if (m_shownState != 0 && m_shownState != 1)
        return;
    m_image.DrawState(m_runtimeRect, m_shownState, HideOnLostState);
    if (m_labels.UseLabel)
        m_labels.DrawLabel(m_lit ? 1 : 0, m_runtimeRect);
}
