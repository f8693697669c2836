#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

// The settings of a PLC's ports. Every serial record begins with the same four codes:
//   Baud      0 to 7, the index in BaudRates (platform/io/BaudRates.h)
//   DataBits  0 for eight, 1 for seven
//   Parity    0 none, 2 even, 3 odd
//   StopBits  0 for one, 1 for two

/// The free protocol. Each flag switches the value of its number on.
struct tagFreedomSet
{
    quint8 Baud = 3;
    quint8 DataBits = 0;
    quint8 Parity = 0;
    quint8 StopBits = 0;
    /// 1 when the high byte of a register is sent too.
    quint8 Mode = 0;
    bool Flag1 = false;
    bool Flag2 = false;
    bool Flag3 = false;
    bool Flag4 = true;
    quint16 Value1 = 0;
    quint16 Value2 = 0;
    quint16 Value3 = 0;
    quint16 Value4 = 200;

    bool operator==(const tagFreedomSet&) const = default;
};

struct tagModbusSet
{
    quint8 Baud = 4;
    quint8 DataBits = 0;
    quint8 Parity = 2;
    quint8 StopBits = 0;
    /// 0 slave, 1 master.
    quint8 Mode = 0;
    /// One less than the station number.
    quint16 Station = 0;
    quint16 Option = 0;
    /// A master's time-out in ms and its retries.
    quint16 Limit1 = 1000;
    quint16 Limit2 = 0;

    bool operator==(const tagModbusSet&) const = default;
};

/// A station of a link network and the two register ranges that it shares.
struct tagVODuruStation
{
    quint16 Station = 0;
    quint16 Start1 = 0;
    quint16 End1 = 0;
    quint16 Start2 = 0;
    quint16 End2 = 0;

    bool operator==(const tagVODuruStation&) const = default;
};

/// The link network on a serial port.
struct tagVODuruSet
{
    static constexpr quint16 NoStation = 16;

    quint8 Baud = 4;
    quint8 DataBits = 0;
    quint8 Parity = 2;
    quint8 StopBits = 0;
    quint16 OwnStation = NoStation;
    /// 10 to 200.
    quint16 LinkValue = 10;
    std::vector<tagVODuruStation> Stations;

    bool operator==(const tagVODuruSet&) const = default;
};

/// An IPv4 address, first octet first.
using IpOctets = std::array<quint8, 4>;

/// The protocol of the Ethernet port: one of three.
struct tagETHSet
{
    bool OwnProtocol = true;
    bool Link = false;
    bool Modbus = false;

    bool operator==(const tagETHSet&) const = default;
};

struct tagQLETHModbusSta
{
    IpOctets Address{};
    quint16 Station = 0;

    bool operator==(const tagQLETHModbusSta&) const = default;
};

struct tagETHModbusSet
{
    quint16 Mode = 0;
    /// The station number itself, unlike that of a serial port; 0 until it is chosen.
    quint16 Station = 0;
    IpOctets Address{192, 168, 1, 10};
    std::vector<tagQLETHModbusSta> Stations;

    bool operator==(const tagETHModbusSet&) const = default;
};

struct tagETHVODuruStation
{
    quint16 Station = 0;
    IpOctets Address{};
    quint16 Start1 = 0;
    quint16 End1 = 0;
    quint16 Start2 = 0;
    quint16 End2 = 0;

    bool operator==(const tagETHVODuruStation&) const = default;
};

/// The link network over Ethernet.
struct tagETHVODuruSet
{
    static constexpr quint16 NoStation = 8;

    quint16 OwnStation = NoStation;
    /// 10 to 200.
    quint16 LinkValue = 10;
    std::vector<tagETHVODuruStation> Stations;

    bool operator==(const tagETHVODuruSet&) const = default;
};
