#pragma once

// What the PLC_ functions of CCommInterface take and give.

#include "comm/link/Element.h"

#include <QStringList>

#include <array>
#include <vector>

enum class __EnumCommResult {
    Done = 1,
    Failed = 2,
    NoReply = 3,
    NoTransport = 4,
    PasswordRejected = 5,
    ProgramDiffers = 6,
    /// The PLC will not run.
    Refused = 7,
    NoCommand = 8,
    NotQueued = 9,
    Queued = 10,
    Cancelled = 11,
    /// A cancel ended the wait after the request, or a part of it, had gone out, and before the PLC confirmed it: the
    /// PLC may have carried it out. Only commands that change something in the PLC give it.
    Unconfirmed = 12,
};

/// The command codes. The meanings of 19, 21, 24, 25, 32, 41 and 42 are not confirmed on real controllers.
enum class PlcCommand : quint32 {
    None = 0,
    ReadClock = 1,
    WriteClock = 2,
    Run = 3,
    Stop = 4,
    ForceElements = 5,
    FreeForceElements = 6,
    WriteSeveralElements = 7,
    WriteOneElement = 8,
    FreeAllForces = 9,
    DownloadUserCode = 10,
    DownloadSystemBlock = 11,
    DownloadDataBlock = 12,
    DownloadGlobalVariables = 13,
    DownloadUnitInfo = 14,
    ReadInfo = 16,
    ReadState = 17,
    FinishDownload = 18,
    ClearProgram = 19,
    ClearDataBlock = 21,
    WriteWatchElements = 22,
    VerifyProgram = 23,
    Restart = 24,
    ClearErrors = 25,
    UploadUserCode = 26,
    UploadSystemBlock = 27,
    UploadDataBlock = 28,
    UploadGlobalVariables = 29,
    UploadUnitInfo = 30,
    ReadWatchElements = 31,
    ClearElements = 32,
    VerifyUploadPassword = 34,
    VerifyDownloadPassword = 36,
    VerifyMonitorPassword = 38,
    EnterOnlineEdit = 39,
    LeaveOnlineEdit = 40,
    Format = 41,
    FactorySettings = 42,
    ReadElements = 43,
    ReadForceElements = 44,
    WriteSerialSetting = 46,
    ReadSerialSetting = 47,
    WriteMachineNumber = 48,
    WriteElementEdge = 50,
    WriteScrambledMachineNumber = 51,
    WriteNetworkInfoByNetwork = 65,
    WriteNetworkInfoBySerialPort = 68,
    ReadNetworkInfo = 70,
    Heartbeat = 83,
};

enum class CommParity : quint8 { None = 0, Odd = 1, Even = 2 };

struct __PLC_ExecuteSingle_In_struct
{
    PlcCommand command = PlcCommand::None;
};

/// For uploads too.
struct __PLC_DownloadProgram_In_struct
{
    PlcCommand command = PlcCommand::None;
    QString filePath;
};

struct __PLC_VerifyPassword_In_struct
{
    PlcCommand command = PlcCommand::None;
    QString password;
};

struct __PLC_VerifyProgram_In_struct
{
    quint16 checkValue = 0;
};

/// For setting the clock too.
struct __PLC_ReadClock_Out_struct
{
    quint16 year = 0;
    quint16 month = 0;
    quint16 day = 0;
    quint16 hour = 0;
    quint16 minute = 0;
    quint16 second = 0;
    quint16 weekday = 0;

    bool operator==(const __PLC_ReadClock_Out_struct&) const = default;
};

/// The PLC's information block. Older PLCs send a shorter one; what they leave out is 0.
struct __PLC_ReadInfo_Out_struct
{
    /// The top four bits name the family.
    quint16 mainModule = 0;
    quint16 firmwareVersion = 0;
    quint16 serialNumberLow = 0;
    quint16 serialNumberHigh = 0;
    quint16 programCapacity = 0;
    std::array<quint16, 2> runErrors{};
    /// In tenths of a volt.
    quint16 batteryVoltage = 0;
    std::array<quint16, 3> scanTimesMs{};
    quint16 runState = 0;
    quint16 batteryState = 0;
    quint16 reservedAfterStates = 0;
    /// Four counts, one in each byte.
    std::array<quint16, 2> moduleCounts{};
    std::array<quint16, 8> specialModules{};
    /// Two counts, one in each byte.
    quint16 pointCounts = 0;
    quint16 expansionBoard = 0;
    quint16 port1Setting = 0;
    quint16 reservedAfterPort = 0;
    std::array<quint16, 10> ioModules{};

    bool operator==(const __PLC_ReadInfo_Out_struct&) const = default;
};
static_assert(sizeof(__PLC_ReadInfo_Out_struct) == 76);

struct __PLC_RunningState_struct
{
    bool running = false;
    /// 15 bits.
    quint16 stateValue = 0;

    bool operator==(const __PLC_RunningState_struct&) const = default;
};

/// The line settings of the PLC's programming port.
struct __SerialPort_Setting_struct
{
    /// Not sent; 0 after a read.
    quint32 comPort = 0;
    quint32 baudRate = 0;
    quint8 dataBits = 0;
    quint8 stopBits = 0;
    CommParity parity = CommParity::None;
    quint8 reserved = 0;

    bool operator==(const __SerialPort_Setting_struct&) const = default;
};

/// Dotted addresses. Check them before writing: one that is not valid is sent as 255.255.255.255.
struct __PLC_NetworkInfo_struct
{
    QString ipAddress;
    quint16 port = 0;
    QString subnetMask;
    QString gateway;

    bool operator==(const __PLC_NetworkInfo_struct&) const = default;
};

struct __PLC_ReadElements_In_struct
{
    __PLC_Element_struct element;
    /// Consecutive 16-bit words.
    qint32 count = 0;
};

struct __PLC_ReadElements_Out_struct
{
    __PLC_Element_struct element;
    qint32 count = 0;
    /// Unsigned words in decimal, whatever the element's data type.
    QStringList values;
};

/// For forcing too. A value is "ON" or "OFF" for a bit and a decimal number otherwise; a negative one is sent as its
/// two's complement, and one that the type cannot hold fails the request.
struct __PLC_WriteElements_In_struct
{
    std::vector<__PLC_Element_struct> elements;
    QStringList values;
    /// Not sent; they come back in the output.
    std::vector<__PLC_Element_struct> secondElements;
    QStringList secondValues;
};

struct __PLC_FreeForceElements_In_struct
{
    std::vector<__PLC_Element_struct> elements;
    /// Not sent; they come back in the output.
    std::vector<__PLC_Element_struct> secondElements;
};

struct __PLC_ReadForceElements_Out_struct
{
    std::vector<__PLC_Element_struct> elements;
    QStringList values;
};

struct __PLC_WriteWatchElements_In_struct
{
    quint8 firstHeader = 0;
    /// Only its low byte is sent.
    quint32 secondHeader = 0;
    std::vector<__PLC_Element_struct> elements;
};

struct __PLC_WriteWatchElements2_In_struct
{
    quint8 firstHeader = 0;
    /// Only its low byte is sent.
    quint32 secondHeader = 0;
    std::vector<std::uint32_t> tags;
};

struct __PLC_ReadWatchElements_Out_struct
{
    bool running = false;
    quint16 stateValue = 0;
    std::vector<__PLC_Element_struct> elements;
    QStringList values;
};

struct __PLC_WriteElementEdge_In_struct
{
    /// An ElementEdge; the PLC gives it its meaning.
    quint32 edge = 0;
    __PLC_Element_struct element;
};

enum class MachineNumberMode : quint16 { Plain = 1, Scrambled = 2 };

struct __PLC_WritePLCMachineNumber_In_struct
{
    MachineNumberMode mode = MachineNumberMode::Plain;
    /// Exactly 13 characters.
    QString machineNumber;
    /// Decimal.
    QString productNumber;
};
