#pragma once

#include "catalogue/records/Module.h"

#include <QStringView>

#include <algorithm>
#include <initializer_list>
#include <iterator>

// What a series of main modules has beyond what its description states. This is the one place that tells series
// apart: what a new series can do is a row here. A project names its series, and the open project's main module
// belongs to it; a caller asks by whichever of the two its rule is about.

/// The hardware variant of a main module, which tells its built-in function: bits 8 to 11 of its number.
constexpr int HardwareVariantOf(quint16 typeNo)
{
    return typeNo >> 8 & 0xF;
}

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
    /// Its retentive ranges may take no more than retentiveBytes.
    bool limitsRetentiveBytes = true;
    int retentiveBytes = 2000;
    /// The first link register of a station table on serial port 1 (port 2's begin 500 later) and on CAN.
    int serialLinkLow = 7000;
    int canLinkLow = 7500;

    bool operator==(const tagSeriesTraits&) const = default;
};

namespace SeriesTraitRows {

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

inline constexpr tagSeriesRow Rows[] = {
    {u"DA2R", SeriesCode::DA2R, {.globalsUTab = tagVariants::All(), .retentiveBytes = LongRetentiveBytes}},
    {u"DA2R-CAN", SeriesCode::DA2RCan, {.globalsUTab = tagVariants::All(), .retentiveBytes = LongRetentiveBytes}},
    {u"QL1A", SeriesCode::QL1A, {}},
    {u"RI2D", SeriesCode::RI2D, {.globalsUTab = tagVariants::All(), .limitsRetentiveBytes = false}},
    {u"RI2D-CAN", SeriesCode::RI2DCan, {.globalsUTab = tagVariants::All(), .limitsRetentiveBytes = false}},
    {u"VA0D",
     SeriesCode::VA0D,
     {.temperatureControl = false, .crossReferenceUTab = false, .serialLinkLow = LowSerialLink}},
    {u"VA1R",
     SeriesCode::VA1R,
     {.globalsUTab = tagVariants::AllBut({VariantWithoutU}),
      .elementUseUTab = false,
      .builtInFirstModule = tagVariants::AllBut({0}),
      .serialLinkLow = LowSerialLink}},
    {u"VA1R-CAN",
     SeriesCode::VA1RCan,
     {.temperatureControl = false,
      .globalsUTab = tagVariants::AllBut({VariantWithoutU}),
      .takesSpecialModulesAndBoards = false,
      .builtInFirstModule = tagVariants::All(),
      .serialLinkLow = LowSerialLink,
      .canLinkLow = LowCanLink}},
    {u"VI1Z",
     SeriesCode::VI1Z,
     {.temperatureControl = false,
      .globalsUTab = tagVariants::AllBut({VariantWithoutU}),
      .elementUseUTab = false,
      .crossReferenceUTab = false,
      .withoutRs232Board = tagVariants::Of({0, VariantWithoutU}),
      .serialLinkLow = LowSerialLink,
      .canLinkLow = LowCanLink}},
};

template <typename Key, typename Projection>
const tagSeriesTraits& Find(const Key& key, Projection projection)
{
    static constexpr tagSeriesTraits Unknown;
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
