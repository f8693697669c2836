#include "datamodel/core/variables/LVTData.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/files/FileData.h"
#include "platform/CodePage936.h"

namespace {

constexpr std::array<QStringView, 4> ParamTypeNames = {u"IN", u"OUT", u"IN_OUT", u"TEMP"};

/// Hands out the local elements of one class.
class CAddressPool
{
public:
    CAddressPool(ElemClass elemClass, const CXMLHDSetQueryer* queryer) : m_class(elemClass)
    {
        if (const auto limit = queryer ? queryer->GetAddressLimitByName(ElemClassName(elemClass)) : tagAddressLimit()) {
            m_next = limit.First;
            m_last = limit.Last;
        }
    }

    QString Take(int count)
    {
        if (m_next + count - 1 > m_last)
            return {};
        return ElemAddress(m_class, std::exchange(m_next, m_next + count));
    }

private:
    ElemClass m_class;
    int m_next = 0;
    int m_last = 63;
};

QString PrintLine(const std::array<QString, 5>& cells)
{
    constexpr std::array widths = {9, 18, 9, 11, 40};
    QString line;
    for (size_t column = 0; column < cells.size(); ++column) {
        line += cells[column];
        // A Chinese character is two columns wide, as it is two bytes long.
        const int leastGap = column + 1 < cells.size() ? 1 : 0;
        g_fAddSpaceChar(line, std::max(leastGap, widths[column] - static_cast<int>(Cp936Length(cells[column]))));
    }
    return line;
}

} // namespace

CLVTItem::CLVTItem(ParamType paramType, QString name, DataType dataType, QString comment)
    : m_name(std::move(name)), m_comment(std::move(comment)), m_paramType(paramType)
{
    SetDataType(dataType);
}

QString CLVTItem::GetParamTypeStr() const
{
    return ParamTypeNames.at(static_cast<size_t>(m_paramType)).toString();
}

void CLVTItem::SetParamTypeStr(const QString& text)
{
    if (const auto found = std::ranges::find(ParamTypeNames, QStringView(text)); found != ParamTypeNames.end())
        m_paramType = static_cast<ParamType>(found - ParamTypeNames.begin());
}

void CLVTItem::Serialize(CArchive& archive)
{
    archive.Transfer(m_name, m_address, m_comment);
    TransferEnum(archive, m_paramType, ParamType::Temp);
    TransferEnum(archive, m_check, LVTCheck::ReservedName);
    archive.TransferAs<quint8>(m_dataType);
    if (GetDataTypeStr().isEmpty())
        archive.Fail();
}

CLVTData::CLVTData()
{
    SetProgType(ProgType::Subroutine);
}

void CLVTData::Serialize(CArchive& archive)
{
    TransferWhole(archive, m_items, [&archive](std::vector<CLVTItem>& items) {
        archive.TransferList(items, [&archive](CLVTItem& item) { item.Serialize(archive); });
    });
    RefreshMap();
}

void CLVTData::StoreBuildInput(CArchive& archive) const
{
    for (CLVTItem item : m_items) {
        if (item.IsDeclared())
            item.Serialize(archive);
    }
}

CLVTItem& CLVTData::GetAt(int index)
{
    RefreshMap();
    return m_items.at(index);
}

void CLVTData::Add(CLVTItem item)
{
    m_items.push_back(std::move(item));
    RefreshMap();
}

CLVTItem CLVTData::RemoveAt(int index)
{
    CLVTItem removed = std::move(GetAt(index));
    m_items.erase(m_items.begin() + index);
    return removed;
}

void CLVTData::RemoveAll()
{
    m_items.clear();
    RefreshMap();
}

void CLVTData::AddElemAt(int index)
{
    InsertBeside(index, 0);
}

void CLVTData::AddNextElemAt(int index)
{
    InsertBeside(index, 1);
}

void CLVTData::InsertBeside(int index, int offset)
{
    if (HasRow(index))
        m_items.insert(m_items.begin() + index + offset, CLVTItem(m_items[index].GetParamType()));
    else
        m_items.emplace_back();
    RefreshMap();
}

void CLVTData::AddItemToLastLine(int count)
{
    m_items.resize(m_items.size() + std::max(count, 0));
}

bool CLVTData::CanDelLine(int index) const
{
    return HasRow(index) && std::ranges::count(m_items, m_items[index].GetParamType(), &CLVTItem::GetParamType) > 1;
}

void CLVTData::SetProgType(ProgType type)
{
    const bool hasParameters = type == ProgType::Subroutine;
    for (CLVTItem& item : m_items) {
        if (!hasParameters)
            item.SetParamType(ParamType::Temp);
    }
    for (const ParamType needed : {ParamType::In, ParamType::Out, ParamType::InOut, ParamType::Temp}) {
        const bool isAllowed = hasParameters || needed == ParamType::Temp;
        if (!isAllowed || std::ranges::count(m_items, needed, &CLVTItem::GetParamType) != 0)
            continue;
        const auto comesLater = [needed](const CLVTItem& item) { return item.GetParamType() > needed; };
        m_items.emplace(std::ranges::find_if(m_items, comesLater), needed);
    }
    RefreshMap();
}

void CLVTData::ReAssignAddress(int /*startRow*/, const CXMLHDSetQueryer* queryer)
{
    CAddressPool bits(ElemClass::LM, queryer);
    CAddressPool words(ElemClass::V, queryer);
    for (CLVTItem& item : m_items) {
        QString address;
        if (item.IsDeclared()) {
            const DataType type = item.GetDataType();
            address = type == DataType::Bool ? bits.Take(1) : words.Take(Is32Bit(type) ? 2 : 1);
        }
        item.SetAddress(address);
    }
    RefreshMap();
}

bool CLVTData::FindAddressByName(const QString& name, QString& address) const
{
    const CLVTItem* const item = FindItemByName(name);
    if (item)
        address = item->GetAddress();
    return item != nullptr;
}

bool CLVTData::FindNameByAddress(const QString& address, QString& name) const
{
    const CLVTItem* const item = FindItemByAddress(address);
    if (item)
        name = item->GetValueName();
    return item != nullptr;
}

const CLVTItem* CLVTData::FindItemByName(const QString& name) const
{
    return Find(m_rowByName, name);
}

const CLVTItem* CLVTData::FindItemByAddress(const QString& address) const
{
    return Find(m_rowByAddress, address);
}

const CLVTItem* CLVTData::Find(const QHash<QString, int>& rows, const QString& text) const
{
    if (!std::exchange(m_mapsValid, true)) {
        m_rowByName.clear();
        m_rowByAddress.clear();
        for (int row = GetSize() - 1; row >= 0; --row) {
            const CLVTItem& item = m_items[row];
            if (item.IsDeclared() && !item.GetAddress().isEmpty()) {
                m_rowByName.insert(item.GetValueName().toUpper(), row);
                m_rowByAddress.insert(item.GetAddress().toUpper(), row);
            }
        }
    }
    const int row = rows.value(text.toUpper(), -1);
    return row < 0 ? nullptr : &m_items[row];
}

QStringList CLVTData::GetPrintStrArray() const
{
    QStringList lines = {PrintLine({tr("Address"), tr("Name"), tr("Class"), tr("Data type"), tr("Comment")})};
    for (const CLVTItem& item : m_items) {
        if (!item.GetValueName().isEmpty()) {
            lines.append(PrintLine({item.GetAddress(), item.GetValueName(), item.GetParamTypeStr(),
                                    item.GetDataTypeStr(), item.GetComment()}));
        }
    }
    return lines;
}
