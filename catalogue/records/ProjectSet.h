#pragma once

#include <QStringList>

#include <array>

struct tagPulseStep
{
    quint16 Kind = 0;
    qint32 ValueA = 0;
    qint32 ValueB = 0;

    bool operator==(const tagPulseStep&) const = default;
};

/// One of the pulse outputs of a main module.
struct tagPulseOutput
{
    static constexpr int StepCount = 100;

    /// 0 for a single output; 1 and 2 pair it with its neighbour.
    qint32 Mode = 0;
    qint32 Param1 = 200000;
    qint32 Param2 = 5000;
    qint32 Param3 = 200;
    qint32 Param4 = 200;
    qint32 Param5 = 30000;
    qint32 Param6 = 5000;
    /// 0 to 7 for X0 to X7, 8 for the entry's SM relay.
    qint32 StartInput = 0;
    QString Name;
    /// The first register of the entry's block.
    QString DRegister;
    bool TransferOff = true;
    std::array<tagPulseStep, StepCount> Steps{};

    /// The output that entry 0 to 7 drives in a mode; empty for the second entry of a pair.
    static QString DefaultName(int index, int mode);
    static QString DefaultRegister(int index);
    /// Gives everything after the parameters the defaults of that entry in its mode.
    void ResetProfile(int index);

    bool operator==(const tagPulseOutput&) const = default;
};

/// The project's system settings.
struct tagProjectSet
{
    static constexpr int PulseOutputCount = 8;

    tagProjectSet();

    // Two ranges of each class keep their values without power.
    quint16 Mbegin = 0;
    quint16 Mlongth = 0;
    quint16 Sbegin = 0;
    quint16 Slongth = 0;
    quint16 Dbegin = 0;
    quint16 Dlongth = 0;
    quint16 Cbegin = 0;
    quint16 Clongth = 0;
    quint16 Tbegin = 0;
    quint16 Tlongth = 0;
    quint16 Mbegin2 = 0;
    quint16 Mlongth2 = 0;
    quint16 Sbegin2 = 0;
    quint16 Slongth2 = 0;
    quint16 Dbegin2 = 0;
    quint16 Dlongth2 = 0;
    quint16 Cbegin2 = 0;
    quint16 Clongth2 = 0;
    quint16 Tbegin2 = 0;
    quint16 Tlongth2 = 0;

    quint16 WatchDog = 0;
    quint16 Scantime = 0;
    quint16 ExpertSet = 0;
    quint16 CommTime = 0;
    QString Author;
    QString Version;
    QString Company;
    /// Which timers count in which unit; three texts.
    QStringList TimerPrecisions;
    QString UploadPw;
    QString DownloadPw;
    QString monitPw;
    /// Ties the program to one PLC; decimal digits.
    QString BindingCode;
    /// Protects the project.
    QString SafePw;
    std::array<tagPulseOutput, PulseOutputCount> PulseOutputs;

    bool operator==(const tagProjectSet&) const = default;
};

/// The main module's inputs, outputs and ports. Of each group of numbered flags exactly one is set.
struct tagProjectPro
{
    /// The RunInput that stands for SM17.
    static constexpr quint16 RunInputSM17 = 1041;

    // Filter times, as indexes 0 to 6.
    quint16 FilterX0 = 4;
    quint16 FilterX20 = 4;
    quint16 FilterX40 = 4;
    quint16 FilterX10 = 4;
    bool RunInputOff = true;
    quint16 RunInput = 0;
    // What the outputs do when the PLC stops; mode 2 sets them to OutputMask.
    bool OutputMode0 = true;
    bool OutputMode1 = false;
    bool OutputMode2 = false;
    // 0 the PLC's own protocol, 1 free protocol, 2 Modbus, 3 link network.
    bool Port1Proto0 = true;
    bool Port1Proto1 = false;
    bool Port1Proto2 = false;
    bool Port2Proto0 = true;
    bool Port2Proto1 = false;
    bool Port2Proto2 = false;
    bool Port2Proto3 = false;
    /// The protocol of the RS485 board, numbered as above.
    quint16 BoardProtocol = 0;
    std::array<quint16, 4> OutputMask{};

    bool operator==(const tagProjectPro&) const = default;
};
