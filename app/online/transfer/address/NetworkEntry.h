#pragma once

#include "comm/link/CommRecords.h"

#include <QCoreApplication>

#include <optional>

class IPrompts;

/// A PLC's network settings as the user has typed them.
struct tagNetworkEntry
{
    /// These limit typing; they do not make a text valid.
    static constexpr char AddressPattern[] = "[0-9. ]{0,15}";
    static constexpr char PortPattern[] = "[0-9 ]{0,5}";

    QString ipAddress;
    QString subnetMask;
    QString gateway;
    QString port;

    /// Blanks do not count. Nothing, after telling the user what is wrong, unless every text is valid.
    std::optional<__PLC_NetworkInfo_struct> Validate(IPrompts& prompts) const;

    Q_DECLARE_TR_FUNCTIONS(NetworkEntry)
};
