#pragma once

#include "tests/simulator/Memory.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace sim {

/// a.b.c.d is 0xaabbccdd.
struct tagNetwork
{
    quint32 address = 0x7F000001;
    quint32 mask = 0xFF000000;
    quint32 gateway = 0;
    quint16 port = 0;
};

enum class Part { UserCode, SystemBlock, DataBlock, GlobalVariables, UnitInfo };

/// All that the PLC remembers; a test may read and set any of it.
struct tagPlcState
{
    /// 19200 baud, 8 data bits, even parity, 1 stop bit.
    static constexpr quint16 FactorySerialWord = 0x24;

    CMemory memory;
    std::vector<Tag> watchList;

    bool running = false;
    quint16 stateValue = 0;
    bool onlineEdit = false;

    std::map<Part, QByteArray> parts;
    /// A downloaded system block sets them. An empty one lets everybody in.
    QByteArray uploadPassword;
    QByteArray downloadPassword;
    QByteArray monitorPassword;

    /// Year, month, day, hour, minute, second, weekday. It stands still; without one the PLC tells the computer's time.
    std::optional<std::array<quint16, 7>> clock;
    /// Bits 0 to 2: 1200, 2400, 4800, 9600, 19200, 38400, 57600 or 115200 baud. 0x08: two stop bits. 0x20: even,
    /// 0x30: odd parity. 0x40: seven data bits.
    quint16 serialWord = FactorySerialWord;
    /// What the PLC reports. Changing it does not move the socket.
    tagNetwork network;

    /// An RI2D-4024M.
    quint16 mainModule = 0x8C44;
    /// Four characters and nine digits.
    QByteArray serialNumber = "C2AB240310001";
    /// In the order of the wire. The main module, the run state and the serial number come from the fields above.
    std::array<quint16, 38> infoWords = {0, 1005, 16, 0, 0, 30, 2, 1, 4};
    /// 50, 74 or 76.
    int infoSize = 76;
    /// Whether the PLC, standing in for the lookup server, knows its own serial number.
    bool knownToLookup = true;
};

/// Of the serial word.
quint32 BaudRate(quint16 serialWord);
/// Start bit, data bits, parity and stop bits.
int BitsPerCharacter(quint16 serialWord);

/// How a command's request and reply travel.
enum class Transfer { Control, SingleFrame, Blocks };

Transfer TransferOf(int code);

/// Carries out the command. Gives the reply, which may be empty, or nothing to refuse.
std::optional<QByteArray> Execute(tagPlcState& plc, int code, const QByteArray& request);

QByteArray DiscoveryPayload(const tagPlcState& plc);
QByteArray LookupPayload(const tagPlcState& plc, const QByteArray& request);

} // namespace sim
