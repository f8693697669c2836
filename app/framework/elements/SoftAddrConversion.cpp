#include "app/framework/elements/SoftAddrConversion.h"

void g_fAddToSoftAddrMap(CSoftAddrMap& map, const QString& name, DataType type, const QString& value)
{
    map.Add({name, value, type});
}

void g_fElemVectorToSoftAddrMap(const PlcElements& elements, CSoftAddrMap& map)
{
    g_fWriteVectorsToSoftAddrMap(elements, {}, map);
}

void g_fWriteVectorsToSoftAddrMap(const PlcElements& elements, const QStringList& values, CSoftAddrMap& map)
{
    qsizetype index = 0;
    for (const __PLC_Element_struct& element : elements) {
        const DataType type = FromLinkType(element.dataType);
        map.SetAt(CSoftAddrMap::MakeKey(type, element.name), {element.name, values.value(index++), type});
    }
}

void g_fSoftAddrMapToElemVector(const CSoftAddrMap& map, PlcElements& elements)
{
    for (const auto& [key, element] : map)
        elements.push_back({element.Name, ToLinkType(element.Type)});
}

void g_fSoftAddrMapToWriteVectors(const CSoftAddrMap& map, PlcElements& elements, QStringList& values)
{
    g_fSoftAddrMapToElemVector(map, elements);
    for (const auto& [key, element] : map)
        values << element.Value;
}
