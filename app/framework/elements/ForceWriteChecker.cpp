#include "app/framework/elements/ForceWriteChecker.h"

#include "datamodel/core/elements/ElemFunctions.h"

void CForceWriteChecker::AddElement(const QString& name, DataType type, const QString& value)
{
    const tagSoftAddr request{name, value, type};
    if (!Accepts(request)) {
        m_refused.Add(request);
        return;
    }
    m_accepted.Add(request);
    if (m_forced)
        m_forcedByThisList.AddSoftAddrToMap(request);
}

bool CForceWriteChecker::Accepts(const tagSoftAddr& request) const
{
    if (request.Name.isEmpty() || request.Value.isEmpty() || !g_fCanForceOrWrite(request.Name, m_forced != nullptr))
        return false;
    return !m_forced || (m_forced->IsCanForce(request) && m_forcedByThisList.IsCanForce(request));
}
