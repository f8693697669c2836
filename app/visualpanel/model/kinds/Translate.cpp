/*
 * Moves another object of the container along a path object, touching only the target's runtime
 * rectangle. Two routes end in MoveTarget: in Auto mode OnTimerTick turns the clock into a
 * position with ProgressAt, and otherwise UpdateRuntimeState turns a PLC value into one. Both
 * share m_lastPosition, which stops a repeated position from being worked out again.
 * m_remainingPasses gates the automatic run: enabling or a reset sets it, and ProgressAt sets it
 * to 0 at the end.
 */
#include "app/visualpanel/model/kinds/Translate.h"

#include "app/framework/render/Cairo.h"
#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/NameTables.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"
#include "platform/Numbers.h"

#include <cmath>

CTranslate::CTranslate(CContainer* container, int objectId) : TControl(container, ObjectType::Translate, objectId)
{
    m_visible = false;
    m_boundingBox = m_runtimeRect = {0, 0, FixedExtent, FixedExtent};
}

QString CTranslate::GetDefaultName() const
{
    return QString("TA_%1").arg(m_objectId);
}

void CTranslate::CollectReferences(std::set<QString>* images, std::set<QString>* elements) const
{
    CControl::CollectReferences(images, elements);
    // An automatic run never reads the tag, so a tag left in the settings is not reported.
    if (Mode != PositionMode::Auto)
        g_fAddElementTag(elements, ReadElementTag);
}

bool CTranslate::ResetRuntimeState()
{
    m_lastValue.clear();
    // ProgressAt gives no negative positions, so the first tick after a reset gets past the check
    // in MoveTarget.
    m_lastPosition = -1.0;
    // With an enable mode, UpdateRuntimeState grants the passes on m_justEnabled instead.
    if (!m_enableMode && m_enable && Mode == PositionMode::Auto)
        m_remainingPasses = RepeatCount;
    return CControl::ResetRuntimeState();
}

ControlFlags CTranslate::GetFlags() const
{
    return ControlFlag::HasEnableState | ControlFlag::DrawsOwnOutline | ControlFlag::NeedsTicks |
           ControlFlag::FixedSize;
}

bool CTranslate::RefersTo(int objectId, ObjectUsages& usage) const
{
    usage = ObjectUsage::None;
    // -1 marks an unset ID; without this check, unset fields would match it.
    if (objectId == -1)
        return false;
    if (objectId == TargetObjectID)
        usage |= ObjectUsage::Target;
    if (objectId == PathObjectID)
        usage |= ObjectUsage::Path;
    return usage != ObjectUsage::None;
}

void CTranslate::OnObjectsRemoved(const std::function<bool(int)>& removed)
{
    if (TargetObjectID != -1 && removed(TargetObjectID))
        TargetObjectID = -1;
    if (PathObjectID != -1 && removed(PathObjectID))
        PathObjectID = -1;
}

void CTranslate::OnObjectsRenumbered(const std::map<int, int>& renumbered)
{
    // Each ID is looked up once by its old number, so a swap of 3 and 5 works: a 3 becomes 5 and
    // is not mapped back.
    for (int* objectId : {&TargetObjectID, &PathObjectID}) {
        if (const auto found = renumbered.find(*objectId); found != renumbered.end())
            *objectId = found->second;
    }
}

void CTranslate::MoveTarget(CControl& target, const CControl& path, double total, double position)
{
    if (position == m_lastPosition)
        return;
    // Stored before the point is looked up, so a position that has no point is not tried again
    // until the position changes.
    m_lastPosition = position;
    const QPoint at = path.GetPointAtProportion(total, position);
    if (at == QPoint(-1, -1))
        return;
    const tagRect& now = target.GetRect(true);
    // Half the size is cut to whole pixels: at point (100, 50), a target 41 wide and 20 high gets
    // its top left corner at (80, 40).
    const tagRect moved = tagRect::FromSize({at.x() - now.Width() / 2, at.y() - now.Height() / 2}, now.Size());
    if (moved == now)
        return;
    // Repainted on both sides of the move, for the place it leaves and the place it takes.
    m_container->RepaintObject(&target);
    target.SetRuntimeRect(moved);
    m_container->RepaintObject(&target);
}

void CTranslate::UpdateRuntimeState()
{
    CControl::UpdateRuntimeState();
    if (Mode == PositionMode::Auto) {
        if (m_justEnabled)
            m_remainingPasses = RepeatCount;
        else if (m_justDisabled)
            m_remainingPasses = 0;
        return;
    }
    if (!m_runtimeEnabled || !m_container)
        return;
    CControl* target = m_container->FindObject(TargetObjectID);
    const CControl* path = m_container->FindObject(PathObjectID);
    QString value;
    // The value is remembered only once target and path are both found, so one that arrives
    // earlier is still applied later.
    if (!target || !path || !ReadElementValue(ReadElementTag, value) || value == m_lastValue)
        return;
    m_lastValue = value;
    const double number = LeadingDouble(value);
    const double max = ProportionMax > 0 ? ProportionMax : DefaultProportionMax;
    const double turns = number / max;
    // The maximum itself is the end of the path and only larger values wrap. With a maximum of
    // 1000, 1000 stays 1000, 1250 becomes 250 and 2000 becomes 0.
    MoveTarget(*target, *path, max, turns <= 1 ? number : (turns - std::floor(turns)) * max);
}

qint64 CTranslate::ProgressAt(quint64 elapsed)
{
    const quint64 duration = std::max<quint32>(Duration, 1);
    // Adding half the duration rounds to the nearest millionth: 2 ms of 3000 give 667, not 666.
    qint64 progress = static_cast<qint64>((elapsed * ProgressEnd + duration / 2) / duration);
    if (Repeat == RepeatMode::Reverse) {
        // m_remainingPasses is not counted down; it stays the total to compare with the passes
        // done since the start. Two passes of Duration 3000 end at 12000 ms, back at the
        // beginning.
        if (m_remainingPasses != -1 && progress / (2 * ProgressEnd) >= m_remainingPasses) {
            m_remainingPasses = 0;
            return 0;
        }
        const qint64 phase = progress % (2 * ProgressEnd);
        // The way back starts one step after the end, which therefore shows twice: phases 1000000
        // and 1000001 both give 1000000, and 1999999 gives 2.
        return phase < ProgressEnd + 1 ? phase : ProgressEnd - (phase - (ProgressEnd + 1));
    }
    // A pass has ProgressEnd + 1 steps, so the end is a position of its own before the wrap to 0.
    // A finished run leaves the target there.
    if (m_remainingPasses != -1 && progress / (ProgressEnd + 1) >= m_remainingPasses) {
        m_remainingPasses = 0;
        return ProgressEnd;
    }
    return progress % (ProgressEnd + 1);
}

void CTranslate::OnTimerTick(quint32 tickCount)
{
    if (Mode != PositionMode::Auto || !m_runtimeEnabled || m_remainingPasses == 0 || !m_container)
        return;
    CControl* target = m_container->FindObject(TargetObjectID);
    const CControl* path = m_container->FindObject(PathObjectID);
    if (!target || !path)
        return;
    qint64 progress = 0;
    // A start later than the tick means that the run has not begun; this tick becomes its start,
    // at progress 0.
    if (tickCount < m_animationStart)
        m_animationStart = tickCount;
    else
        progress = ProgressAt(tickCount - m_animationStart);
    MoveTarget(*target, *path, static_cast<double>(ProgressEnd), static_cast<double>(progress));
}

void CTranslate::OnSettingsLoaded()
{
    if (Mode == PositionMode::Percentage || Mode == PositionMode::Permillage) {
        ProportionMax = Mode == PositionMode::Percentage ? 100.0 : 1000.0;
        Mode = PositionMode::Proportion;
    }
    // Written as a negation so that NaN gets the default too.
    if (!(ProportionMax > 0))
        ProportionMax = DefaultProportionMax;
    if (Duration == 0)
        Duration = DefaultDuration;
}

void CTranslate::Draw()
{
    CControl::Draw();
    CCairo* cairo = m_container ? m_container->GetRenderer() : nullptr;
    if (!cairo || !m_container->IsEditMode())
        return;
    const int brush = cairo->CreateSolidBrush(tagColor{0xFBF1D1});
    const int previous = cairo->SelectBrush(brush);
    cairo->SetPenColor(tagColor{0xADADAD});
    cairo->SetPenWidth(1);
    cairo->SetPenStyle(PenStyle::Solid);
    cairo->SetOutlineAndFill(true, true);
    cairo->Rectangle(m_runtimeRect);
    cairo->SelectBrush(previous);
    cairo->DeleteBrush(brush);
}
