#pragma once

#include "catalogue/records/ModuleTraits.h"

#include <QString>

#include <array>
#include <vector>

/// A mode that a channel can take (in `modes` and `modes2`), or the setting of one channel (in `ChannelList`).
struct tagMode
{
    /// The Selection of every catalogue entry, and of a channel set to its list's last mode: not used.
    static constexpr qint16 Unused = 15;
    static constexpr qint16 DefaultExtraValue = 5000;

    /// In a channel, the index of its mode.
    qint16 Selection = 0;
    qint16 Check = 0;
    qint16 Id = 0;
    QString Name;
    /// The digital values at the ends of the range.
    qint16 Zero = 0;
    qint16 Max = 0;
    /// 0 to 7: the mean of 2 to 256 samples.
    qint16 Sample = 0;
    qint16 Out = 0;
    qint16 ExtraValue = 0;
    /// The analog values at the ends of the range, with their unit.
    QString AZero;
    QString AMax;

    bool operator==(const tagMode&) const = default;
};

/// One channel of the high-speed counter module.
struct tagHCMoudle
{
    /// Twice the mode's index, plus 1 for a 16-bit counter.
    qint16 ModeCode = 0;
    bool Is32Bit = false;
    /// Applies only to the last mode of the list.
    bool LastModeOption = false;
    std::array<qint32, 4> Presets{0xFFFF, 0, 0x7FFF, 0x7FFF};
    std::array<bool, 9> Options{};

    bool operator==(const tagHCMoudle&) const = default;
};

/// One channel of the pulse output module. Speeds are in Hz, times in ms.
struct tagPGModule
{
    quint32 MaxSpeed = 200000;
    quint16 BaseSpeed = 5000;
    quint32 JogSpeed = 10000;
    quint32 HomingSpeed = 30000;
    quint16 CreepSpeed = 5000;
    quint16 ZeroSignalCount = 1;
    qint32 HomePosition = 0;
    quint16 AccelTime = 200;
    quint16 DecelTime = 200;
    /// 0 for none; else the PLC gets the bit of that number, counted from 1.
    quint16 Operation = 0;
    /// 0 to 2.
    qint16 PulseForm = 0;
    std::array<bool, 4> Options{};
    /// The bits that the options set in the word that also holds the pulse form.
    static constexpr std::array<int, 4> OptionBits{10, 12, 13, 15};

    bool operator==(const tagPGModule&) const = default;
};

/// One weighing channel.
struct tagWTModule
{
    /// 0 in use, or tagMode::Unused.
    quint16 Mode = tagMode::Unused;
    quint16 Sensitivity = 2;
    bool Check = false;
    quint16 FullScale = 10000;
    quint16 CalibrationWeight = 5000;
    quint16 AverageCount = 8;

    void LoadDefault() { *this = {}; }
    bool operator==(const tagWTModule&) const = default;
};

/// The code of the series that a main module's number belongs to.
constexpr quint16 SeriesCodeOf(quint16 typeNo)
{
    return typeNo & 0xF000;
}

/// The codes of the series of main modules, as SeriesCodeOf gives them and each series' description states them.
namespace SeriesCode {
inline constexpr quint16 DA2RCan = 0x6000;
inline constexpr quint16 RI2DCan = 0x7000;
inline constexpr quint16 RI2D = 0x8000;
inline constexpr quint16 VI1Z = 0x9000;
inline constexpr quint16 VA1R = 0xA000;
inline constexpr quint16 QL1A = 0xB000;
inline constexpr quint16 DA2R = 0xC000;
inline constexpr quint16 VA0D = 0xE000;
inline constexpr quint16 VA1RCan = 0xF000;
} // namespace SeriesCode

/// A module as the catalogue describes it, or as a project has set it up.
struct tagModule
{
    /// The length of a special module's ChannelList.
    static constexpr int ChannelCount = 9;

    /// The position in the configuration; 0 for the main module.
    quint16 number = 0;
    /// What the PLC knows the module by.
    quint16 TypeNo = 0;
    /// What the catalogue knows it by.
    quint16 TypeID = 0;
    QString Remark;
    /// The model's name.
    QString TypeName;
    /// The title of the module's group in the catalogue.
    QString Fname;
    quint16 Xnum = 0;
    quint16 Ynum = 0;
    /// Input and output channels.
    quint16 AD = 0;
    quint16 DA = 0;

    // The special function built into a main module: its analog input, analog output, temperature, loop-control and
    // weighing channels, its name and its remark.
    quint16 SPECAD = 0;
    quint16 SPECDA = 0;
    quint16 SPECPT = 0;
    quint16 SPECLC = 0;
    quint16 SPECWT = 0;
    QString SPECNAME;
    QString Remark1;

    /// What stands before the serial number: the text for relay or the one for transistor outputs.
    QString SerialHead;
    QString SerialHeadR;
    QString SerialHeadT;
    /// When not 0, the number that the PLC knows the built-in function by.
    quint16 SpecTypeNo = 0;
    QString Desciption;

    std::vector<tagMode> modes;
    /// The output modes of a module that keeps them apart from its input modes.
    std::vector<tagMode> modes2;
    std::vector<tagMode> ChannelList;
    std::array<tagHCMoudle, 2> HC;
    std::array<tagPGModule, 2> PG;
    std::array<tagWTModule, 4> WT;

    // An I/O module's input filter (0 to 6) and what its outputs do when the PLC stops (one of three).
    quint16 IOFilter = 4;
    bool IOOutMode0 = true;
    bool IOOutMode1 = false;
    bool IOOutMode2 = false;
    quint16 IOOutMask = 0;

    ModuleKind Kind() const { return ModuleKindOf(TypeID); }
    tagModuleTraits Traits() const { return ModuleTraitsOf(TypeID, TypeNo); }
    void Clear() { *this = {}; }
    bool operator==(const tagModule&) const = default;
};

inline void HardProlist_DeleteAllItem(std::vector<tagModule>& modules)
{
    modules.clear();
}

/// Whether a program made for one number runs on the other: the same series, and equal in the bits that matter there.
bool g_IsSameMainModule(quint16 first, quint16 second);

/// One series of main modules.
struct tagModuleLib
{
    /// See SeriesCodeOf.
    int TypeCode = 0;
    QString Name;
    /// Its description file.
    QString Path;

    bool operator==(const tagModuleLib&) const = default;
};

/// What a main module can do; a switch is on when it is not 0.
struct tagModulePro
{
    quint16 BatterySupport = 0;
    quint16 DispBatteryInfo = 0;
    quint16 DispPort1Info = 0;
    /// How many I/O modules it takes.
    quint16 IOModSupport = 0;
    quint16 ClockSupport = 0;
    quint16 OnlineEditSupport = 0;
    quint16 ForceSupport = 0;
    quint16 PasswordSupport = 0;
    quint16 InputFilterSupport = 0;
    quint16 FreeProtocolSupport = 0;
    quint16 ModbusSupport = 0;
    quint16 LinkSupport = 0;
    quint16 CanSupport = 0;

    bool operator==(const tagModulePro&) const = default;
};

/// The defaults hold where a description is silent.
struct tagProgLimit
{
    /// Main programs.
    int MaxTsk = 16;
    int MaxSubProg = 64;
    /// Of one subroutine.
    int MaxParam = 16;
    int MaxCallDepth = 6;
    int MaxLoopDepth = 8;
    /// Of one program; labels are numbered from 0.
    int MaxLabel = 128;
    /// Results that MPS can keep.
    int MaxStackDepth = 8;
    /// Counts the built-in ones; also the number of U blocks.
    int MaxSpecModule = 0;
    /// The U blocks that the built-in function takes.
    int InterSpecModule = 0;
    /// Boards.
    int CommCardSupport = 0;
    /// High-speed outputs and inputs.
    int MaxHOutCh = 2;
    int MaxHInCh = 6;

    bool operator==(const tagProgLimit&) const = default;
};
