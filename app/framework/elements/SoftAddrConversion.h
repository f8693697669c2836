#pragma once

// Between the project's maps of elements and the lists that the PLC link takes and gives. Names pass unchanged, so X
// and Y must be decimal already. Lists are appended to, in the map's order.

#include "comm/link/Element.h"
#include "datamodel/core/monitor/SoftAddrMap.h"

#include <QStringList>

using PlcElements = std::vector<__PLC_Element_struct>;

// Both number the types alike.
constexpr __EnumPLCDataType ToLinkType(DataType type)
{
    return static_cast<__EnumPLCDataType>(type);
}

constexpr DataType FromLinkType(__EnumPLCDataType type)
{
    return static_cast<DataType>(type);
}

/// An element that the map holds already stays as it is.
void g_fAddToSoftAddrMap(CSoftAddrMap& map, const QString& name, DataType type, const QString& value);

/// Of two elements with one name and type the later counts.
void g_fElemVectorToSoftAddrMap(const PlcElements& elements, CSoftAddrMap& map);
void g_fWriteVectorsToSoftAddrMap(const PlcElements& elements, const QStringList& values, CSoftAddrMap& map);

void g_fSoftAddrMapToElemVector(const CSoftAddrMap& map, PlcElements& elements);
void g_fSoftAddrMapToWriteVectors(const CSoftAddrMap& map, PlcElements& elements, QStringList& values);
