#pragma once

#include "catalogue/records/ControlSettings.h"
#include "catalogue/records/Module.h"
#include "catalogue/records/ProjectSet.h"
#include "datamodel/hardware/BoardSettings.h"

class CXMLHDSetQueryer;

/// A serial port keeps its settings for both protocols, whichever is chosen.
struct tagSerialPort
{
    tagFreedomSet Freedom;
    tagModbusSet Modbus;

    bool operator==(const tagSerialPort&) const = default;
};

struct tagCanPort
{
    /// Until it is reset or loaded.
    static constexpr tagCANbusSet UnsetBus{.NotUsed = false,
                                           .FirstOption = false,
                                           .BitRate = 0,
                                           .Prescaler = 0,
                                           .TimeSegment1 = 0,
                                           .TimeSegment2 = 0,
                                           .Parameter1 = 0,
                                           .Parameter2 = 0};

    tagCANbusSet Bus = UnsetBus;
    tagCanVODuru Link{0, 0, {}};

    bool operator==(const tagCanPort&) const = default;
};

struct tagRS232Port
{
    /// None until it is reset or loaded.
    tagRS232 Protocol{.OwnProtocol = false};
    tagSerialPort Settings;

    bool operator==(const tagRS232Port&) const = default;
};

/// All that CHDSetData holds, as one value: a reader fills a copy, which is kept only when it is whole.
struct tagHardwareConfig
{
    /// As many as the largest loop controller has channels.
    static constexpr std::size_t LoopCount = 9;

    tagProjectSet ProjectSet;
    tagProjectPro ProjectPro;
    /// The main module, then the others in slot order.
    std::vector<tagModule> Modules;

    // The main module. The editor calls its ports 1 and 2.
    tagSerialPort Port0;
    tagSerialPort Port1;
    tagVODuruSet Port1Link;
    tagCANbusSet MainFreeCan = tagCanPort::UnsetBus;
    tagCanPort MainLinkCan;
    std::vector<tagLCControl> Loops;

    // The boards.
    tagCanPort CanBoard;
    tagCanPort RsCanBoardCan;
    tagRS232Port RsCanBoardSerial;
    tagSerialPort Rs485Board;
    tagVODuruSet Rs485BoardLink;
    tagRS232Port Rs232Board;
    tagPG PulseBoard;
    tagETHSet Ethernet;
    tagETHModbusSet EthernetModbus;
    tagETHVODuruSet EthernetLink;

    /// Fills a short list up to LoopCount with defaults.
    void PadLoops();
    /// Appends the special function and the board that are built into the main module.
    void addPrivateModule(const CXMLHDSetQueryer& queryer);

    bool operator==(const tagHardwareConfig&) const = default;
};

/// Gives the catalogue's entry for a built-in function the channels and the name that it has in this main module.
void FitBuiltInModule(tagModule& builtIn, const tagModule& main);
