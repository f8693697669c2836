#pragma once

#include <QtGlobal>

#include <array>

/// What a PLC says about itself, in the order of its reply and with words in host order.
struct tagPLCInfo
{
    quint16 TypeNo = 0;
    quint16 FirmwareVersion = 0;
    quint16 SerialLow = 0;
    quint16 SerialHigh = 0;
    quint16 ProgramCapacity = 0;
    quint16 SystemError = 0;
    quint16 RunError = 0;
    /// In 0.1 V.
    quint16 BatteryVoltage = 0;
    // In ms.
    quint16 CurrentScanTime = 0;
    quint16 MinScanTime = 0;
    quint16 MaxScanTime = 0;
    quint16 RunState = 0;
    quint16 BatteryState = 0;
    quint16 Reserved1 = 0;
    quint8 MainOutputs = 0;
    quint8 MainInputs = 0;
    quint8 ExpansionOutputs = 0;
    quint8 ExpansionInputs = 0;
    std::array<quint16, 8> SpecialModules{};
    quint8 AnalogOutputs = 0;
    quint8 AnalogInputs = 0;
    quint16 BoardCode = 0;
    quint16 Port1Settings = 0;
    quint16 Reserved2 = 0;
    std::array<quint16, 10> IOModules{};

    bool operator==(const tagPLCInfo&) const = default;
};
static_assert(sizeof(tagPLCInfo) == 76);
