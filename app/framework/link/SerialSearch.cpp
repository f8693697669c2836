#include "app/framework/link/SerialSearch.h"

#include "comm/link/CommInterface.h"

#include <QCoreApplication>

namespace {

/// The likeliest rates first.
std::vector<__CommConfigInfo_struct> SerialVariantsOf(__CommConfigInfo_struct config)
{
    config.kind = CommKind::Serial;
    std::vector<__CommConfigInfo_struct> variants;
    for (const quint32 baudRate : {9600, 19200, 38400, 57600, 115200, 1200, 2400, 4800}) {
        for (const CommParity parity : {CommParity::None, CommParity::Odd, CommParity::Even}) {
            for (const quint8 stopBits : {1, 2}) {
                TakeLineSettings(config, {.baudRate = baudRate, .dataBits = 8, .stopBits = stopBits, .parity = parity});
                variants.push_back(config);
            }
        }
    }
    return variants;
}

__EnumCommResult ReadLineSettings(__CommConfigInfo_struct& config, quint32 attempts = 1)
{
    __SerialPort_Setting_struct line;
    const __EnumCommResult result = CCommInterface::PLC_ReadSerialSetting(false, 0, attempts, 0, nullptr, &line);
    if (result == __EnumCommResult::Done)
        TakeLineSettings(config, line);
    return result;
}

/// A line that tolerates other settings, such as a pseudo-terminal, answers at settings that are not the PLC's. The
/// link takes those that the PLC reports, so that it uses what it shows, unless the PLC does not answer at them.
/// The answer may also be a late one to a try before, at the same speed, and the PLC's own answer to this try still on
/// its way: the link waits that out, and the PLC's own settings are asked again with the attempts of any command, so
/// that a late PLC answers in time and the link learns how late it is.
void ConfirmLineSettings(__CommConfigInfo_struct& config, const __CommConfigInfo_struct& opened)
{
    const bool moved = config != opened;
    __CommConfigInfo_struct confirmed = config;
    if ((!moved || ReopenLink(config)) && ReadLineSettings(confirmed, PlcAttempts) == __EnumCommResult::Done)
        return;
    if (moved) {
        config = opened;
        ReopenLink(opened);
    }
}

} // namespace

QString ParityName(CommParity parity)
{
    if (parity == CommParity::Odd)
        return QCoreApplication::translate("Parity", "Odd");
    if (parity == CommParity::Even)
        return QCoreApplication::translate("Parity", "Even");
    return QCoreApplication::translate("Parity", "None");
}

void TakeLineSettings(__CommConfigInfo_struct& config, const __SerialPort_Setting_struct& line)
{
    config.baudRate = line.baudRate;
    config.dataBits = line.dataBits;
    config.stopBits = line.stopBits;
    config.parity = line.parity;
}

bool ReopenLink(const __CommConfigInfo_struct& config)
{
    CCommInterface::OpenCommumicator(false);
    return CCommInterface::SetConfigurationOfCommumicator(&config) && CCommInterface::OpenCommumicator(true);
}

LinkOutcome ProbePlc(__CommConfigInfo_struct& config, quint32 heartbeatAttempts)
{
    const __CommConfigInfo_struct opened = config;
    const __EnumCommResult result = config.kind == CommKind::Serial
                                        ? ReadLineSettings(config)
                                        : CCommInterface::PLC_Heartbeat(false, 0, heartbeatAttempts, 0, nullptr);
    if (result == __EnumCommResult::Done && config.kind == CommKind::Serial)
        ConfirmLineSettings(config, opened);
    if (result == __EnumCommResult::Done)
        return LinkOutcome::Connected;
    CCommInterface::OpenCommumicator(false);
    return result == __EnumCommResult::Cancelled ? LinkOutcome::Cancelled : LinkOutcome::NoAnswer;
}

LinkOutcome SearchPlc(__CommConfigInfo_struct& config,
                      const std::function<LinkOutcome(__CommConfigInfo_struct&)>& tryConfig)
{
    const __CommConfigInfo_struct first = config;
    const quint64 presses = CCommInterface::CancelPresses();
    LinkOutcome outcome = tryConfig(config);
    for (const __CommConfigInfo_struct& variant : SerialVariantsOf(first)) {
        if (outcome != LinkOutcome::NoAnswer)
            break;
        if (variant == first)
            continue;
        if (CCommInterface::IsCancelPressedSince(presses))
            return LinkOutcome::Cancelled;
        config = variant;
        outcome = tryConfig(config);
    }
    return outcome;
}
