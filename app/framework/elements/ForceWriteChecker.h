#pragma once

#include "datamodel/core/monitor/ForceTable.h"

/// Sorts a list of writes or forces into those that may be sent and those that may not.
class CForceWriteChecker
{
public:
    /// For writes.
    CForceWriteChecker(CSoftAddrMap& accepted, CSoftAddrMap& refused) : m_accepted(accepted), m_refused(refused) {}
    /// For forces, which must overlap neither what is forced already nor each other.
    CForceWriteChecker(CSoftAddrMap& accepted, CSoftAddrMap& refused, const CForceTable& forced)
        : m_accepted(accepted), m_refused(refused), m_forced(&forced)
    {}

    /// The name has X and Y in decimal, as the force table does.
    void AddElement(const QString& name, DataType type, const QString& value);

private:
    bool Accepts(const tagSoftAddr& request) const;

    CSoftAddrMap& m_accepted;
    CSoftAddrMap& m_refused;
    const CForceTable* m_forced = nullptr;
    CForceTable m_forcedByThisList;
};
