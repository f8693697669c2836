#pragma once

// Opening a link on which a PLC answers, and finding the line settings at which it does.

#include "app/framework/link/PlcCalls.h"

#include <functional>

enum class LinkOutcome { Connected = 1, NoAnswer = 0, NotOpened = -1, Cancelled = -4 };

/// COM1, 19200 baud, 8 data bits, no parity, 1 stop bit.
inline const __CommConfigInfo_struct DefaultSerialConfig{.kind = CommKind::Serial, .comPort = 1, .baudRate = 19200};

/// "None", "Odd" or "Even".
QString ParityName(CommParity parity);

/// Takes everything but the port's number.
void TakeLineSettings(__CommConfigInfo_struct& config, const __SerialPort_Setting_struct& line);

/// Closes the link and opens it with these settings.
bool ReopenLink(const __CommConfigInfo_struct& config);

/// Proves that a PLC answers on the open link, and closes the link when none does. Over a serial link `config` takes
/// the line settings that the PLC reports.
LinkOutcome ProbePlc(__CommConfigInfo_struct& config, quint32 heartbeatAttempts = PlcAttempts);

/// Tries `config` and then, while nobody answers, every other serial setting on its port. Afterwards `config` is the
/// one that was tried last.
LinkOutcome SearchPlc(__CommConfigInfo_struct& config,
                      const std::function<LinkOutcome(__CommConfigInfo_struct&)>& tryConfig);
