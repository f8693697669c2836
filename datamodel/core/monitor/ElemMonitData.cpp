/*
 * Turns monitor rows into display text, canonical addresses and entries of an address map, and
 * edits and stores the table of those rows. A row with an empty name is a blank line to be filled:
 * AddElem uses the first one before it lengthens the table, and AddMonItemIntoMap passes over it.
 * Storing runs from the table through the array to each row.
 */
#include "datamodel/core/monitor/ElemMonitData.h"

#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/monitor/SoftAddrMap.h"
#include "datamodel/core/variables/Symbols.h"

QString CElemMonitItem::GetDataTypeStr() const
{
    const QString name = DataTypeName(m_type);
    return name.isEmpty() ? "NONE" : name;
}

QString CElemMonitItem::GetDisModeStr() const
{
    return m_mode == DisplayMode::Bin ? "BIN" : m_mode == DisplayMode::Hex ? "HEX" : "DEC";
}

QString CElemMonitItem::GetAddrFromGVTData(const CGVTFileData* globals) const
{
    return g_fCanonicalAddress(tagSymbolScope{globals}.ToAddress(m_name));
}

bool CElemMonitItem::AddMonItemIntoMap(CSoftAddrMap& map, const CGVTFileData* globals, MonitValue value) const
{
    if (m_name.isEmpty())
        return false;
    map.Add({GetAddrFromGVTData(globals), value == MonitValue::Current ? m_currentValue : m_newValue, m_type});
    // True also when the map already held the element, as the result of Add is not passed on.
    return true;
}

void CElemMonitItem::Serialize(CArchive& archive)
{
    archive.Transfer(m_name, m_newValue, m_checks);
    TransferEnum(archive, m_type, DataType::Real);
    TransferEnum(archive, m_mode, DisplayMode::Hex);
}

bool CElemMonitArray::AddElem(const QString& name, DataType type)
{
    // The type is part of the match, so one element may have two rows, say as Word and as DInt.
    const auto isSame = [&](const CElemMonitItem& row) {
        return row.GetDataType() == type && row.GetElemName().compare(name, Qt::CaseInsensitive) == 0;
    };
    if (name.isEmpty() || std::ranges::any_of(m_rows, isSame))
        return false;

    const auto empty = std::ranges::find(m_rows, QString(), &CElemMonitItem::GetElemName);
    CElemMonitItem& row = empty == m_rows.end() ? m_rows.emplace_back() : *empty;
    // A blank row may still hold values, a mode or check bits, since SetElemName changes the name
    // alone.
    row = {};
    row.SetElemName(name);
    row.SetDataType(type);
    row.SetDispMode(type == DataType::Bool ? DisplayMode::Bin : DisplayMode::Dec);
    return true;
}

void CElemMonitArray::AddElemAt(int index)
{
    // With three rows, -5 becomes 0 and 9 becomes 3, which appends.
    m_rows.emplace(m_rows.begin() + std::clamp(index, 0, GetSize()));
}

void CElemMonitArray::AddElemToLastLine(int count)
{
    m_rows.resize(m_rows.size() + std::max(count, 0));
}

void CElemMonitArray::RemoveAt(int index)
{
    if (index >= 0 && index < GetSize())
        m_rows.erase(m_rows.begin() + index);
}

void CElemMonitArray::Serialize(CArchive& archive)
{
    TransferWhole(archive, m_rows, [&archive](std::vector<CElemMonitItem>& rows) {
        archive.TransferList(rows, [&archive](CElemMonitItem& row) { row.Serialize(archive); });
    });
}

void CElemMonitData::Serialize(CArchive& archive)
{
    CProFileData::Serialize(archive);
    TransferMark(archive, "MON1");
    m_rows.Serialize(archive);
}
