#include "app/shell/plc/PlcConnection.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/link/PlcCalls.h"
#include "app/services/Prompts.h"
#include "catalogue/Almanac.h"
#include "comm/link/CommEvents.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/ConfigPersist.h"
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
        return SearchPlc(config, [this](__CommConfigInfo_struct& tried) { return OpenCommunicator(tried); });
    }();
    if (outcome == LinkOutcome::Connected) {
        m_commConfig = config;
        SaveCommConfig();
    } else if (outcome != LinkOutcome::Cancelled) {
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
    const QString address = QString("%1:%2").arg(m_commConfig.remoteAddress).arg(m_commConfig.remotePort);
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

void CPlcConnection::PostponeHeartbeat()
{
    m_nextHeartbeat = MonotonicNow() + HeartbeatInterval;
}
