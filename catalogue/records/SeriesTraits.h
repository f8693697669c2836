#pragma once

#include "catalogue/records/Module.h"

#include <QStringView>

#include <algorithm>
#include <initializer_list>
#include <iterator>

// What a series of main modules has beyond what its description states. This is the one place that tells series
// apart: what a new series can do is a row here. A project names its series, and the open project's main module
// belongs to it; a caller asks by whichever of the two its rule is about. The few main modules that differ from the
// rest of their series are rows here too, by their number.

/// The hardware variant of a main module, which tells its built-in function: bits 8 to 11 of its number.
constexpr int HardwareVariantOf(quint16 typeNo)
{
    return typeNo >> 8 & 0xF;
}

/// A board that a main module has built in: the catalogue lists the CAN board first and the RS232 board last.
enum class BuiltInBoard { None, Can, Rs232 };

/// Some of the sixteen hardware variants.
struct tagVariants
{
    quint16 bits = 0;

    static constexpr tagVariants All() { return {0xFFFF}; }
    static constexpr tagVariants Of(std::initializer_list<int> variants)
    {
        tagVariants set;
        for (const int variant : variants)
            set.bits |= 1 << variant;
        return set;
    }
    static constexpr tagVariants AllBut(std::initializer_list<int> variants) { return {quint16(~Of(variants).bits)}; }

    constexpr bool Has(int variant) const { return (bits >> variant & 1) != 0; }
    constexpr bool Any() const { return bits != 0; }

    bool operator==(const tagVariants&) const = default;
};

/// What a series has. The defaults are those of a series that the system does not know.
struct tagSeriesTraits
{
    /// Its main modules control temperature loops, for which the temperature PID wizard writes programs.
    bool temperatureControl = true;
    /// The variants of its main modules whose global variable table has a U tab.
    tagVariants globalsUTab;
    /// The element-use table and the cross-reference table have a U tab.
    bool elementUseUTab = true;
    bool crossReferenceUTab = true;

    /// Beside its I/O modules, a configuration takes special modules and boards.
    bool takesSpecialModulesAndBoards = true;
    /// The variants of its main modules that take no RS232 board, the last board that the catalogue lists.
    tagVariants withoutRs232Board;
    /// The variants of its main modules whose first module is built in, and so cannot be removed.
    tagVariants builtInFirstModule;
    /// Its main modules have a CAN board built in.
    bool builtInCanBoard = false;
    /// The PLC knows a built-in function by the number that the main module gives it, not by the function's own.
    bool builtInFunctionNumberedByMainModule = false;

    /// Its main modules have a serial port 1 with settings of its own.
    bool serialPort1 = true;
    /// Serial port 2 offers a choice of protocols.
    bool port2Protocols = true;
    /// A CAN board of its main modules runs at 500K too.
    bool canRate500K = false;
    /// Its main modules have pulse outputs with settings of their own.
    bool pulseOutputs = false;
    /// The highest frequency, in Hz, of a pulse output.
    int highestPulseHz = 100000;
    /// More of its counters take the suffix OP.
    bool moreOPCounters = false;

    /// The bits below the series code in which two main modules must agree for a program to run on both; none where
    /// the series is not known, and then no two agree.
    quint16 sameModuleBits = 0;

    /// Its retentive ranges may take no more than retentiveBytes.
    bool limitsRetentiveBytes = true;
    int retentiveBytes = 2000;
    /// The first link register of a station table on serial port 1 (port 2's begin 500 later) and on CAN.
    int serialLinkLow = 7000;
    int canLinkLow = 7500;

    bool operator==(const tagSeriesTraits&) const = default;
};

namespace SeriesTraitRows {

inline constexpr int FastPulseHz = 200000;
inline constexpr quint16 AllBits = 0x0FFF;
inline constexpr quint16 BitsOfRI2D = 0x06FF;
inline constexpr quint16 BitsOfVA1R = 0x0FCF;
inline constexpr int LongRetentiveBytes = 60000;
inline constexpr int LowSerialLink = 3000;
inline constexpr int LowCanLink = 3500;
inline constexpr int VariantWithoutU = 0xB;

struct tagSeriesRow
{
    /// As the project stores it and the series' description names it.
    QStringView name;
    /// See SeriesCodeOf.
    quint16 code;
    tagSeriesTraits traits;
};

// clang-format off
inline constexpr tagSeriesRow Rows[] = {
    {u"DA2R", SeriesCode::DA2R, {
        .globalsUTab = tagVariants::All(),
        .pulseOutputs = true,
        .highestPulseHz = FastPulseHz,
        .moreOPCounters = true,
        .sameModuleBits = AllBits,
        .retentiveBytes = LongRetentiveBytes}},
    {u"DA2R-CAN", SeriesCode::DA2RCan, {
        .globalsUTab = tagVariants::All(),
        .builtInCanBoard = true,
        .pulseOutputs = true,
        .sameModuleBits = AllBits,
        .retentiveBytes = LongRetentiveBytes}},
    {u"QL1A", SeriesCode::QL1A, {
        .serialPort1 = false,
        .sameModuleBits = BitsOfVA1R}},
    {u"RI2D", SeriesCode::RI2D, {
        .globalsUTab = tagVariants::All(),
        .sameModuleBits = BitsOfRI2D,
        .limitsRetentiveBytes = false}},
    {u"RI2D-CAN", SeriesCode::RI2DCan, {
        .globalsUTab = tagVariants::All(),
        .builtInCanBoard = true,
        .highestPulseHz = FastPulseHz,
        .moreOPCounters = true,
        .sameModuleBits = BitsOfRI2D,
        .limitsRetentiveBytes = false}},
    {u"VA0D", SeriesCode::VA0D, {
        .temperatureControl = false,
        .crossReferenceUTab = false,
        .port2Protocols = false,
        .sameModuleBits = BitsOfVA1R,
        .serialLinkLow = LowSerialLink}},
    {u"VA1R", SeriesCode::VA1R, {
        .globalsUTab = tagVariants::AllBut({VariantWithoutU}),
        .elementUseUTab = false,
        .builtInFirstModule = tagVariants::AllBut({0}),
        .builtInFunctionNumberedByMainModule = true,
        .sameModuleBits = BitsOfVA1R,
        .serialLinkLow = LowSerialLink}},
    {u"VA1R-CAN", SeriesCode::VA1RCan, {
        .temperatureControl = false,
        .globalsUTab = tagVariants::AllBut({VariantWithoutU}),
        .takesSpecialModulesAndBoards = false,
        .builtInFirstModule = tagVariants::All(),
        .builtInCanBoard = true,
        .builtInFunctionNumberedByMainModule = true,
        .canRate500K = true,
        .sameModuleBits = BitsOfVA1R,
        .serialLinkLow = LowSerialLink,
        .canLinkLow = LowCanLink}},
    {u"VI1Z", SeriesCode::VI1Z, {
        .temperatureControl = false,
        .globalsUTab = tagVariants::AllBut({VariantWithoutU}),
        .elementUseUTab = false,
        .crossReferenceUTab = false,
        .withoutRs232Board = tagVariants::Of({0, VariantWithoutU}),
        .builtInFunctionNumberedByMainModule = true,
        .canRate500K = true,
        .sameModuleBits = BitsOfRI2D,
        .serialLinkLow = LowSerialLink,
        .canLinkLow = LowCanLink}},
};
// clang-format on

inline constexpr tagSeriesTraits Unknown;

/// The board that a main module has built in, where its series' other main modules have none.
struct tagMainModuleRow
{
    quint16 typeNo;
    BuiltInBoard board;
};

inline constexpr tagMainModuleRow MainModules[] = {
    {0x9B33, BuiltInBoard::Can},
    {0x90DB, BuiltInBoard::Can},
    {0x9443, BuiltInBoard::Rs232},
};

template <typename Key, typename Projection>
const tagSeriesTraits& Find(const Key& key, Projection projection)
{
    const auto row = std::ranges::find(Rows, key, projection);
    return row == std::end(Rows) ? Unknown : row->traits;
}

} // namespace SeriesTraitRows

/// The traits of the series of that name, exactly as written.
inline const tagSeriesTraits& SeriesTraitsOf(QStringView series)
{
    return SeriesTraitRows::Find(series, &SeriesTraitRows::tagSeriesRow::name);
}

/// The traits of the series that a main module of that number belongs to.
inline const tagSeriesTraits& SeriesTraitsOfMainModule(quint16 typeNo)
{
    return SeriesTraitRows::Find(SeriesCodeOf(typeNo), &SeriesTraitRows::tagSeriesRow::code);
}

/// The board that a main module of that number has built in, by its series or as a model of its own.
inline BuiltInBoard BuiltInBoardOf(quint16 typeNo)
{
    if (SeriesTraitsOfMainModule(typeNo).builtInCanBoard)
        return BuiltInBoard::Can;
    const auto row =
        std::ranges::find(SeriesTraitRows::MainModules, typeNo, &SeriesTraitRows::tagMainModuleRow::typeNo);
    return row == std::end(SeriesTraitRows::MainModules) ? BuiltInBoard::None : row->board;
}

/// Whether a main module of that model has settings for serial port 1. The model of a series without the port has
/// the series' name anywhere in its own.
inline bool ModelHasSerialPort1(QStringView model)
{
    return std::ranges::none_of(SeriesTraitRows::Rows, [model](const SeriesTraitRows::tagSeriesRow& row) {
        return !row.traits.serialPort1 && model.contains(row.name);
    });
}
