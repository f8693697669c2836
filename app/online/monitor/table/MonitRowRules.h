#pragma once

#include "datamodel/core/monitor/ElemMonitData.h"

class CDataCenter;

/// Keeps a monitor table's row consistent: the element decides on the types, the type on the display modes and on what
/// a new value may be.
class CMonitRowRules
{
public:
    explicit CMonitRowRules(const CDataCenter& dataCenter) : m_dataCenter(dataCenter) {}

    void SetElement(CElemMonitItem& row, const QString& name) const;
    void SetDataType(CElemMonitItem& row, DataType type) const;
    static void SetDisplayMode(CElemMonitItem& row, DisplayMode mode);
    static void SetNewValue(CElemMonitItem& row, const QString& text);

    /// Also of a symbol; X and Y are in octal.
    QString AddressOf(const CElemMonitItem& row) const;
    QStringList AllowedTypeNames(const CElemMonitItem& row) const;

    // A row's stored checks date from its last edit. Since then its symbol may have gone or moved, or the PLC model
    // changed, so these three check again.
    bool NamesElement(const CElemMonitItem& row) const;
    bool HasAllowedType(const CElemMonitItem& row) const;
    /// True without a new value.
    static bool HasValidNewValue(const CElemMonitItem& row);

    /// Up to `count` addresses after the row's own; fewer where its kind of element ends.
    QStringList FollowingAddresses(const CElemMonitItem& row, int count) const;

private:
    const CDataCenter& m_dataCenter;
};
