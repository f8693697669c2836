#pragma once

// The ranges of elements that keep their values without power.

#include "catalogue/records/ProjectSet.h"

class CXMLHDSetQueryer;

struct tagRetentiveRange
{
    quint16 tagProjectSet::*begin;
    quint16 tagProjectSet::*length;
};

struct tagRetentiveKind
{
    const char* letter;
    std::array<tagRetentiveRange, 2> sets;
};

inline constexpr std::array<tagRetentiveKind, 5> RetentiveKinds{{
    {"M", {{{&tagProjectSet::Mbegin, &tagProjectSet::Mlongth}, {&tagProjectSet::Mbegin2, &tagProjectSet::Mlongth2}}}},
    {"S", {{{&tagProjectSet::Sbegin, &tagProjectSet::Slongth}, {&tagProjectSet::Sbegin2, &tagProjectSet::Slongth2}}}},
    {"D", {{{&tagProjectSet::Dbegin, &tagProjectSet::Dlongth}, {&tagProjectSet::Dbegin2, &tagProjectSet::Dlongth2}}}},
    {"C", {{{&tagProjectSet::Cbegin, &tagProjectSet::Clongth}, {&tagProjectSet::Cbegin2, &tagProjectSet::Clongth2}}}},
    {"T", {{{&tagProjectSet::Tbegin, &tagProjectSet::Tlongth}, {&tagProjectSet::Tbegin2, &tagProjectSet::Tlongth2}}}},
}};

void CopyRetentiveRanges(const tagProjectSet& from, tagProjectSet& to);

/// Whether the series has every element that the ranges name.
bool RetentiveRangesFit(const tagProjectSet& settings, const CXMLHDSetQueryer& series);

/// The memory that the PLC needs to keep all the ranges.
int RetentiveBytes(const tagProjectSet& settings);

/// The memory that a main module of that series has for them.
int RetentiveByteLimit(const QString& series, quint16 typeNo);
