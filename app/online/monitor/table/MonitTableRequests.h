#pragma once

#include "app/online/monitor/table/MonitRowRules.h"
#include "app/services/Services.h"

#include <QCoreApplication>

/// Writes, forces and releases rows of a monitor table, each as one request. Rows that cannot take part are passed
/// over; a request that is empty or too large is not sent, and the user is told.
class CMonitTableRequests
{
    Q_DECLARE_TR_FUNCTIONS(CMonitTableRequests)

public:
    using Rows = std::vector<CElemMonitItem>;

    static constexpr int MaxElements = 30;

    explicit CMonitTableRequests(const tagServices& services);

    void Write(const Rows& rows) const;
    void Force(const Rows& rows) const;
    void Free(const Rows& rows) const;

private:
    /// The row's address, type and new value; nothing for a row that does not take part.
    std::optional<tagSoftAddr> NewValueOf(const CElemMonitItem& row) const;
    void Send(DebugMonitorMode mode, const CSoftAddrMap& elements, const QString& wrongCount) const;

    const tagServices& m_services;
    CMonitRowRules m_rules;
};
