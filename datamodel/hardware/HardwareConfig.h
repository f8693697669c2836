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

/// A project file keeps only part of some of these records, and older files none: the rest keeps the reset values.
struct tagCanPort
{
    tagCANbusSet Bus;
    tagCanVODuru Link;

    bool operator==(const tagCanPort&) const = default;
};

struct tagRS232Port
{
    tagRS232 Protocol;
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
    tagCANbusSet MainFreeCan;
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
