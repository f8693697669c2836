#pragma once

#include "catalogue/records/PortSettings.h"

/// A CAN port. Of the three modes, and of the two options, exactly one is set.
struct tagCANbusSet
{
    bool NotUsed = true;
    bool ParameterMode = false;
    bool LinkMode = false;
    bool FirstOption = true;
    bool SecondOption = false;
    /// 1 when the high byte of a register is sent too.
    qint16 HighByte = 0;
    /// 0 to 5 for 20, 40, 50, 100, 125 and 250 kbit/s; then 500 where the port has it, and last the timing below.
    quint8 BitRate = 4;
    quint16 Prescaler = 16;
    quint16 TimeSegment1 = 7;
    quint16 TimeSegment2 = 4;
    /// Kept in the project, but neither edited nor sent.
    quint16 Reserved = 0;
    quint16 Parameter1 = 200;
    quint16 Parameter2 = 200;

    bool operator==(const tagCANbusSet&) const = default;
};

/// The link network on a CAN port.
struct tagCanVODuru
{
    quint16 OwnStation = tagVODuruSet::NoStation;
    /// 10 to 200.
    quint16 LinkValue = 10;
    std::vector<tagVODuruStation> Stations;

    bool operator==(const tagCanVODuru&) const = default;
};

/// The protocol of a board's RS232 port: one of three.
struct tagRS232
{
    bool OwnProtocol = true;
    bool Freedom = false;
    bool Modbus = false;

    bool operator==(const tagRS232&) const = default;
};

/// The values of tagProjectPro::BoardProtocol, and of the selector in a serial port's protocol word.
enum class PortProtocol : quint16 { Own = 0, Freedom = 1, Modbus = 2, Link = 3 };
