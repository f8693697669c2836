#pragma once

#include "app/framework/link/SerialSearch.h"

#include <QObject>

#include <chrono>
#include <optional>

class IPrompts;

/// The main module of a PLC, or the one that a program was compiled for.
struct tagPlcModel
{
    quint16 number = 0;
    /// Such as "RI2D".
    QString series;
};

/// The link's settings, and opening it. The link opens when it is first needed and then stays open.
class CPlcConnection : public QObject
{
    Q_OBJECT

public:
    explicit CPlcConnection(IPrompts& prompts);

    const __CommConfigInfo_struct& GetCommConfig() const { return m_commConfig; }
    void SetCommConfig(const __CommConfigInfo_struct& config) { m_commConfig = config; }
    static __CommConfigInfo_struct ReadCommConfig();
    void SaveCommConfig() const;

    /// When nobody answers with the stored settings it searches the serial port, and stores what worked.
    /// A failure has been shown.
    bool ConnectPLC();
    static bool CloseLink();
    /// Nothing while the link is closed.
    static std::optional<__CommConfigInfo_struct> GetOpenConfig();

    /// Each gives nothing after reporting why.
    static std::optional<__PLC_ReadInfo_Out_struct> ReadInformation();
    std::optional<tagPlcModel> CheckPLCModel() const;
    std::optional<tagPlcModel> FindModuleLib(quint16 moduleNumber) const;

    /// Call it often: it sends a heartbeat on a UDP link every 30 seconds.
    void KeepAlive();

signals:
    /// The link is open, though nobody has answered yet.
    void opened();

private:
    void customEvent(QEvent* event) override;
    LinkOutcome OpenCommunicator(__CommConfigInfo_struct& config);
    QString DescribeFailure(LinkOutcome outcome, const __CommConfigInfo_struct& lastTried) const;
    static QString DescribeWait(const __CommConfigInfo_struct& config);
    static QString DescribeCancel(const __CommConfigInfo_struct& lastTried);
    /// Once while the program runs: that the PLC answers later than the link waits, and what to set.
    void ReportLateAnswer();
    void PostponeHeartbeat();

    IPrompts& m_prompts;
    __CommConfigInfo_struct m_commConfig;
    /// Nothing while no UDP link is open.
    std::optional<std::chrono::nanoseconds> m_nextHeartbeat;
    bool m_toldLateAnswer = false;
};
