/*
 * Picks the state of a multi-state image from a PLC word or from the clock. UpdateRuntimeState
 * handles the word through StateOfValue and OnTimerTick the clock; ControlMode lets only one of
 * them act. Both hand the state to Show, which repaints on a change, and Draw then leaves out a
 * state that is out of range.
 */
#include "app/visualpanel/model/kinds/WordLamp.h"

#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/NameTables.h"
#include "app/visualpanel/model/PanelValues.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <climits>

CWordLamp::CWordLamp(CContainer* container, int objectId)
    : TPicturedControl(container, ObjectType::WordLamp, objectId, MaxStates)
{
    m_boundingBox = m_runtimeRect = {0, 0, 36, 36};
    m_image.ImageName = CControlShape::DefaultMultiStateImage;
}

QString CWordLamp::GetDefaultName() const
{
    return QString("WL_%1").arg(m_objectId);
}

void CWordLamp::CollectReferences(std::set<QString>* images, std::set<QString>* elements) const
{
    TPicturedControl::CollectReferences(images, elements);
    if (ControlMode != WordLampMode::Animation)
        g_fAddElementTag(elements, ReadElementTag);
}

bool CWordLamp::ResetRuntimeState()
{
    m_lastValue.clear();
    m_shownState = 0;
    return CControl::ResetRuntimeState();
}

ControlFlags CWordLamp::GetFlags() const
{
    ControlFlags flags = ControlFlag::TranslateTarget | ControlFlag::HasEnableState | ControlFlag::OccupiesRect;
    if (ControlMode == WordLampMode::Animation)
        flags |= ControlFlag::NeedsTicks;
    return flags;
}

int CWordLamp::GetTimerInterval() const
{
    // Keeps the interval at least 1 and within int, where a larger quint32 would not fit.
    return static_cast<int>(std::clamp<quint32>(FrameInterval, 1, INT_MAX));
}

qint64 CWordLamp::StateOfValue(qint64 value) const
{
    if (ControlMode == WordLampMode::Value)
        return value - ValueOffset;
    // Only the low 32 bits count. The value 12 has bit 2 as its lowest set bit, which gives state
    // 3.
    const auto bits = static_cast<quint32>(value);
    for (int bit = 0; bit < 32; ++bit) {
        if (bits & (quint32(1) << bit))
            return bit + 1;
    }
    return 0;
}

void CWordLamp::Show(qint64 state)
{
    if (state == m_shownState)
        return;
    // Kept even when out of range, so that the repaint removes the picture shown before.
    m_shownState = state;
    Repaint();
}

void CWordLamp::UpdateRuntimeState()
{
    CControl::UpdateRuntimeState();
    QString value;
    if (ControlMode == WordLampMode::Animation || !m_runtimeEnabled || !ReadElementValue(ReadElementTag, value) ||
        value == m_lastValue)
        return;
    m_lastValue = value;
    Show(StateOfValue(LeadingInt64(value)));
}

void CWordLamp::OnTimerTick(quint32 tickCount)
{
    if (ControlMode != WordLampMode::Animation || !m_runtimeEnabled)
        return;
    // The animation has not begun yet; this tick becomes its start and shows state 0.
    if (m_animationStart > tickCount) {
        m_animationStart = tickCount;
        Show(0);
        return;
    }
    // With an interval of 500 and 10 states, 5700 ms is frame 11 and shows state 1.
    const quint32 frame = (tickCount - m_animationStart) / std::max<quint32>(FrameInterval, 1);
    Show(frame % static_cast<quint32>(std::max(StateCount, 1)));
}

void CWordLamp::OnSettingsLoaded()
{
    if (FrameInterval == 0)
        FrameInterval = DefaultFrameInterval;
    StateCount = ValidStateCount(StateCount);
}

void CWordLamp::Draw()
{
    CControl::Draw();
    // Compared as 64 bits before the cast below, which could otherwise turn a large word into a
    // valid state.
    if (m_shownState < 0 || m_shownState >= StateCount)
        return;
    const int state = static_cast<int>(m_shownState);
    m_image.DrawState(m_runtimeRect, state, HideOnLostState);
    if (m_labels.UseLabel)
        m_labels.DrawLabel(state, m_runtimeRect);
}
