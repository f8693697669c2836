/*
 * Holds the pending operation and the monitoring and online-edit flags, and emits a signal when
 * one of them really changes. The signal does not tell which, so a listener reads the getters
 * again.
 */
#pragma once

#include "app/services/Online.h"

#include <QObject>

/// What waits for the compiler, the converter or a transfer. There is one at a time.
enum class PendingOp {
    None = 0,
    ConvertToLD = 1,
    ConvertToIL = 2,
    ConvertToSFC = 3,
    // This 4 and the 9 of DownloadAndRun equal DownloadKind::Chosen and DownloadKind::AllAndRun.
    Download = 4,
    Upload = 5,
    Compile = 6,
    StartMonitoring = 7,
    DownloadAndRun = 9,
};

class COperationState : public QObject, public IShellState
{
    Q_OBJECT

public:
    bool IsMonitoring() const override { return m_monitoring; }
    bool IsInOutOnline() const override { return m_onlineEdit; }
    bool IsActionPending() const override { return m_pending != PendingOp::None; }
    PendingOp GetPendingOp() const { return m_pending; }

    void SetPendingOp(PendingOp operation) { Change(m_pending, operation); }
    void SetMonitoring(bool monitoring) { Change(m_monitoring, monitoring); }
    void SetInOutOnline(bool onlineEdit) { Change(m_onlineEdit, onlineEdit); }

signals:
    void changed();

private:
    template <typename T>
    void Change(T& member, T value)
    {
        // The new value is stored before the signal, so listeners already see it. Setting true
        // twice emits once.
        if (std::exchange(member, value) != value)
            emit changed();
    }

    PendingOp m_pending = PendingOp::None;
    bool m_monitoring = false;
    bool m_onlineEdit = false;
};
