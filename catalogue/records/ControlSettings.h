#pragma once

#include <QtGlobal>

#include <array>

/// The pulse generator board. Speeds are in Hz, times in ms.
struct tagPG
{
    /// 0 to 7 for X0 to X7, 8 for the board's SM relay.
    quint16 InputIndex = 0;
    /// The true number of a Y: 10 is Y12.
    quint16 OutputNumber = 10;
    quint16 CreepSpeed = 1000;
    quint32 HomingSpeed = 50000;
    quint16 AccelTime = 1000;
    quint16 DecelTime = 1000;
    quint32 MaxSpeed = 100000;
    quint16 BaseSpeed = 5000;
    bool OutputOption = false;
    bool OutputOptionGate = false;
    bool Option3 = false;
    bool Option4 = false;
    bool Option5 = false;
    bool TwoWayChoice = false;
    bool Option7 = false;

    /// Where the two-way choice and the numbered options lie in the board's first word.
    static constexpr int TwoWayChoiceBit = 2;
    static constexpr int Option3Bit = 7;
    static constexpr int Option4Bit = 6;
    static constexpr int Option5Bit = 5;
    static constexpr int Option7Bit = 15;

    bool operator==(const tagPG&) const = default;
};

/// One channel of a loop controller.
struct tagLCControl
{
    std::array<bool, 5> Switches{false, true, false, false, false};
    quint16 Flags = 7;
    qint16 SetPoint = -300;
    qint16 Offset = 0;
    qint16 ControlPeriod = 30;
    qint16 ProportionalBand = 30;
    qint16 IntegralTime = 240;
    qint16 DerivativeTime = 60;
    qint16 OutputHigh = 1000;
    qint16 OutputLow = 0;
    qint16 InputHigh = 12000;
    qint16 InputLow = -1000;

    bool operator==(const tagLCControl&) const = default;
};
