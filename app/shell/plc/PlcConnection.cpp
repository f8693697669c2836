#include "app/shell/plc/PlcConnection.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/link/PlcCalls.h"
#include "app/services/Prompts.h"
#include "catalogue/Almanac.h"
#include "comm/link/CommEvents.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/ErrorCenter.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"

namespace {

constexpr std::chrono::seconds HeartbeatInterval{30};

void SaveSerialSettings(const __CommConfigInfo_struct& config)
{
    CConfigPersist::WriteValue(Setting::SerialPort, config.comPort);
    CConfigPersist::WriteValue(Setting::BaudRate, config.baudRate);
    CConfigPersist::WriteValue(Setting::Parity, static_cast<int>(config.parity));
    CConfigPersist::WriteValue(Setting::DataBits, config.dataBits);
    CConfigPersist::WriteValue(Setting::StopBits, config.stopBits);
}

void SaveUdpSettings(const __CommConfigInfo_struct& config)
{
    CConfigPersist::WriteValue(Setting::RemoteIP, config.remoteAddress);
    CConfigPersist::WriteValue(Setting::RemotePort, config.remotePort);
    CConfigPersist::WriteValue(Setting::IsInLAN, config.inLan);
}

QString AddressOf(const __CommConfigInfo_struct& config)
{
    return QString("%1:%2").arg(config.remoteAddress).arg(config.remotePort);
}

} // namespace

CPlcConnection::CPlcConnection(IPrompts& prompts) : m_prompts(prompts), m_commConfig(ReadCommConfig()) {}

__CommConfigInfo_struct CPlcConnection::ReadCommConfig()
{
    __CommConfigInfo_struct config = DefaultSerialConfig;
    config.timeoutMs = CConfigPersist::ReadNumber(Setting::UserTimeout);
    const auto kind = static_cast<CommKind>(CConfigPersist::ReadNumber(Setting::CommMode));
    if (kind != CommKind::Serial && kind != CommKind::Udp)
        return config;

    config.kind = kind;
    config.remoteAddress = CConfigPersist::ReadText(Setting::RemoteIP);
    config.remotePort = static_cast<quint16>(CConfigPersist::ReadNumber(Setting::RemotePort));
    config.inLan = CConfigPersist::ReadFlag(Setting::IsInLAN);
    config.comPort = CConfigPersist::ReadNumber(Setting::SerialPort);
    config.baudRate = CConfigPersist::ReadNumber(Setting::BaudRate);
    config.parity = static_cast<CommParity>(CConfigPersist::ReadNumber(Setting::Parity));
    config.dataBits = static_cast<quint8>(CConfigPersist::ReadNumber(Setting::DataBits));
    config.stopBits = static_cast<quint8>(CConfigPersist::ReadNumber(Setting::StopBits));
    return config;
}

void CPlcConnection::SaveCommConfig() const
{
    CConfigPersist::WriteValue(Setting::CommMode, static_cast<quint32>(m_commConfig.kind));
    CConfigPersist::WriteValue(Setting::UserTimeout, m_commConfig.timeoutMs);
    if (m_commConfig.kind == CommKind::Udp)
        SaveUdpSettings(m_commConfig);
    else
        SaveSerialSettings(m_commConfig.kind == CommKind::Serial ? m_commConfig : DefaultSerialConfig);
}

bool CPlcConnection::ConnectPLC()
{
    if (CCommInterface::IsCommumicatorOpened())
        return true;

    __CommConfigInfo_struct config = m_commConfig;
    const LinkOutcome outcome = [&] {
        const CWaitCursor waiting;
        const std::unique_ptr<IWaitNotice> notice = m_prompts.ShowWait(DescribeWait(config));
        return SearchPlc(config, [this, &notice](__CommConfigInfo_struct& tried) {
            notice->SetText(DescribeWait(tried));
            return OpenCommunicator(tried);
        });
    }();
    if (outcome == LinkOutcome::Connected) {
        m_commConfig = config;
        SaveCommConfig();
    } else if (outcome == LinkOutcome::Cancelled) {
        CErrorCenter::AddFormattedMessage({.Text = DescribeCancel(config), .Page = MessagePage::Communication});
    } else {
        m_prompts.Warn(DescribeFailure(outcome, config));
    }
    return outcome == LinkOutcome::Connected;
}

bool CPlcConnection::CloseLink()
{
    return CCommInterface::OpenCommumicator(false);
}

std::optional<__CommConfigInfo_struct> CPlcConnection::GetOpenConfig()
{
    __CommConfigInfo_struct config;
    if (CCommInterface::IsCommumicatorOpened() && CCommInterface::GetConfigurationOfCommumicator(&config))
        return config;
    return std::nullopt;
}

std::optional<__PLC_ReadInfo_Out_struct> CPlcConnection::ReadInformation()
{
    __PLC_ReadInfo_Out_struct information;
    const __EnumCommResult result = CCommInterface::PLC_ReadInfo(false, 0, PlcAttempts, 0, nullptr, &information);
    if (result == __EnumCommResult::Done)
        return information;
    AddCommMessage(result, tr("Reading the PLC's information"));
    return std::nullopt;
}

std::optional<tagPlcModel> CPlcConnection::CheckPLCModel() const
{
    const std::optional<__PLC_ReadInfo_Out_struct> information = ReadInformation();
    return information ? FindModuleLib(information->mainModule) : std::nullopt;
}

std::optional<tagPlcModel> CPlcConnection::FindModuleLib(quint16 moduleNumber) const
{
    if (const std::optional<tagModuleLib> library = g_FindModuleLib(moduleNumber))
        return tagPlcModel{moduleNumber, library->Name};
    m_prompts.Warn(tr("The main module with the number 16#%1 belongs to no PLC series that this program supports.")
                       .arg(FormatDigits(moduleNumber, 16, 4)));
    return std::nullopt;
}

void CPlcConnection::KeepAlive()
{
    ReportLateAnswer();
    const std::optional<__CommConfigInfo_struct> link = GetOpenConfig();
    if (!link || link->kind != CommKind::Udp) {
        m_nextHeartbeat.reset();
    } else if (!m_nextHeartbeat) {
        PostponeHeartbeat();
    } else if (MonotonicNow() >= *m_nextHeartbeat) {
        CCommInterface::PLC_Heartbeat(true, 0, PlcAttempts, 0, this);
        PostponeHeartbeat();
    }
}

void CPlcConnection::ReportLateAnswer()
{
    const std::optional<tagLateAnswer> late = CCommInterface::TakeLateAnswer();
    if (!late || std::exchange(m_toldLateAnswer, true))
        return;
    // Half as long again, in whole tenths of a second, leaves room for a PLC that is sometimes later still.
    constexpr qint64 step = 100;
    constexpr qint64 longestTimeoutMs = 180'000;
    const qint64 suggested = (late->took.count() * 3 / 2 + step - 1) / step * step;
    const QString text =
        tr("The PLC answers later than the set time-out: an answer took %1 ms where the link waited %2 ms. After a "
           "command that fails or is cancelled, the link now waits for such late answers before the next one. Set "
           "an own time-out of at least %3 ms in PLC > Communication Settings.")
            .arg(late->took.count())
            .arg(late->waited.count())
            .arg(std::min(suggested, longestTimeoutMs));
    CErrorCenter::AddFormattedMessage({.Text = text, .Page = MessagePage::Communication});
}

void CPlcConnection::customEvent(QEvent* event)
{
    if (CCommFinishedEvent::From(event))
        PostponeHeartbeat();
}

LinkOutcome CPlcConnection::OpenCommunicator(__CommConfigInfo_struct& config)
{
    if (!ReopenLink(config))
        return LinkOutcome::NotOpened;
    emit opened();
    return ProbePlc(config);
}

QString CPlcConnection::DescribeFailure(LinkOutcome outcome, const __CommConfigInfo_struct& lastTried) const
{
    const QString address = AddressOf(m_commConfig);
    QStringList sentences;
    if (m_commConfig.kind == CommKind::Udp && lastTried.kind == CommKind::Serial)
        sentences << tr("The PLC at %1 does not answer.").arg(address);

    if (lastTried.kind != CommKind::Serial)
        sentences << tr("The network connection to %1 cannot be opened.").arg(address);
    else if (outcome == LinkOutcome::NotOpened)
        sentences << tr("The serial port COM%1 cannot be opened: it is missing, or another program uses it.")
                         .arg(lastTried.comPort);
    else
        sentences << tr("No PLC answers on COM%1 at any speed.").arg(lastTried.comPort);
    sentences << tr("Check the PLC's power, the cable and the communication settings.");
    return sentences.join(u'\n');
}

QString CPlcConnection::DescribeWait(const __CommConfigInfo_struct& config)
{
    if (config.kind == CommKind::Udp)
        return tr("Waiting for the PLC at %1 to answer... press Ctrl+B to stop.").arg(AddressOf(config));
    return tr("Searching for a PLC on COM%1 at %2 baud, parity %3, stop bits %4... press Ctrl+B to stop.")
        .arg(config.comPort)
        .arg(config.baudRate)
        .arg(ParityName(config.parity))
        .arg(config.stopBits);
}

QString CPlcConnection::DescribeCancel(const __CommConfigInfo_struct& lastTried)
{
    if (lastTried.kind == CommKind::Udp)
        return tr("Connecting to the PLC at %1 was stopped with Ctrl+B.").arg(AddressOf(lastTried));
    return tr("The search for a PLC on COM%1 was stopped with Ctrl+B at %2 baud; the link stays closed.")
        .arg(lastTried.comPort)
        .arg(lastTried.baudRate);
}

void CPlcConnection::PostponeHeartbeat()
{
    m_nextHeartbeat = MonotonicNow() + HeartbeatInterval;
}
