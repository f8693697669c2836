#pragma once

#include "comm/link/Element.h"

#include <QStringList>

#include <span>
#include <vector>

class CArchive;

// Elements and their values on the wire. What cannot be written or read fails the archive.
namespace plclink {

inline constexpr QStringView InfinityText = u"1.#INF00";
inline constexpr QStringView MinusInfinityText = u"-1.#INF00";
inline constexpr QStringView NotANumberText = u"1.#QNAN0";

/// One byte.
void WriteCount(CArchive& request, qsizetype count);
void WriteTag(CArchive& request, const __PLC_Element_struct& element);
/// The count and the tags.
void WriteTagList(CArchive& request, std::span<const __PLC_Element_struct> elements);
/// The count, and each tag followed by its value.
void WriteValueList(CArchive& request, std::span<const __PLC_Element_struct> elements, const QStringList& values);

/// Appends the entries that are whole. No bytes at all are an empty list.
void ReadValueList(CArchive& reply, std::vector<__PLC_Element_struct>& elements, QStringList& values);

} // namespace plclink
