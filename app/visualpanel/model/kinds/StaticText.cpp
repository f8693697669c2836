/*
 * Draws a label and blinks it by flipping m_textShown on timer ticks, repainting only on a flip;
 * resetting or releasing makes the text shown again.
 */
#include "app/visualpanel/model/kinds/StaticText.h"

#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

#include <algorithm>
#include <climits>

CStaticText::CStaticText(CContainer* container, int objectId)
    : TControl(container, ObjectType::StaticText, objectId), m_label(container, 1)
{
    m_boundingBox = m_runtimeRect = {0, 0, 120, 36};
    m_label.UseLabel = true;
    m_label.GetItem(0)->Content = QString("Text%1").arg(objectId);
}

QString CStaticText::GetDefaultName() const
{
    return QString("ST_%1").arg(m_objectId);
}

bool CStaticText::ResetRuntimeState()
{
    m_textShown = true;
    return CControl::ResetRuntimeState();
}

void CStaticText::PrepareResources()
{
    if (m_resourcesPrepared)
        return;
    CControl::PrepareResources();
    m_label.CreateFonts();
}

void CStaticText::ReleaseResources()
{
    CControl::ReleaseResources();
    m_textShown = true;
    m_label.ReleaseFonts();
}

ControlFlags CStaticText::GetFlags() const
{
    ControlFlags flags = ControlFlag::TranslateTarget | ControlFlag::OccupiesRect;
    if (BlinkingTime != 0)
        flags |= ControlFlag::NeedsTicks;
    return flags;
}

int CStaticText::GetTimerInterval() const
{
    // Capped because a larger unsigned value would not fit the int returned.
    return static_cast<int>(std::min<quint32>(BlinkingTime, INT_MAX));
}

void CStaticText::OnTimerTick(quint32 tickCount)
{
    // Avoids a modulo by zero; m_textShown may stay false here, which Draw ignores when
    // BlinkingTime is 0.
    if (BlinkingTime == 0)
        return;
    // Widened to 64 bits so that doubling cannot overflow. With BlinkingTime 500, tick 1200 gives
    // phase 200, shown; tick 1700 gives 700, hidden.
    const quint64 phase = tickCount % (2 * quint64(BlinkingTime));
    const bool shown = phase <= BlinkingTime;
    if (shown == m_textShown)
        return;
    m_textShown = shown;
    Repaint();
}

void CStaticText::Draw()
{
    CControl::Draw();
    // UseLabel is kept for the property sheet; a text always shows its label.
    if (BlinkingTime == 0 || m_textShown)
        m_label.DrawLabel(0, m_runtimeRect);
}
