#pragma once

#include "comm/link/Element.h"
#include "datamodel/core/Events.h"
#include "datamodel/program/ladder/LDElement.h"

#include <QCoreApplication>
#include <QTimer>

class CLDView;
class IMonitor;
enum class DebugMonitorMode;

/// A ladder view's part in monitoring: it has the visible elements watched, shows their values, and writes to the
/// operands of the element at the cursor.
class CLDOnline
{
    Q_DECLARE_TR_FUNCTIONS(CLDOnline)

public:
    explicit CLDOnline(CLDView& view);
    ~CLDOnline();

    bool IsMonitoring() const { return m_monitoring; }
    void SetMonitorMode(bool monitoring);

    /// Requests merge.
    void PostWatchListRebuild();
    void WithdrawWatchList();
    bool OnRHVEvent(const CRHVEvent& event);

    bool CanWriteBit() const;
    bool CanWriteEdge() const;
    bool CanFreeForce() const;
    bool CanAddToMonitorTable() const;

    void WriteBit(bool on);
    void WriteEdge(ElementEdge edge);
    /// On the element's operands, or blank when none of them can be written.
    void ShowWriteDialog(DebugMonitorMode mode);
    void AddToMonitorTable(int tableId);

private:
    void RebuildWatchList();
    void RefreshElementValues();

    /// With its operand list made.
    LDElementPtr ElementAtCursor() const;
    /// Copies, without the constants, named as the user sees addresses.
    std::vector<tagSoftAddr> OperandsAtCursor() const;
    bool IsOperandReadOnly(const QString& address) const;
    bool HasWritableOperand() const;

    CLDView& m_view;
    IMonitor& m_monitor;
    bool m_monitoring;
    QTimer m_rebuildTimer;
    CRHVEventSlotT<CLDOnline> m_eventSlot{this};
};
