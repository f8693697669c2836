/*
 * Keeps one record for each unit name, with the parameters picked from the unit's local variables.
 * AddPOU copies what it needs, so a later change to those variables shows here only after another
 * call.
 */
#include "datamodel/core/units/POUFileData.h"

namespace {

// The predicate refers to `name` and must not outlive it.
auto IsNamed(const QString& name)
{
    return [&name](const tagPOURecord& record) { return record.name.compare(name, Qt::CaseInsensitive) == 0; };
}

} // namespace

int tagPOURecord::ParameterCount(ParamType type) const
{
    return static_cast<int>(std::ranges::count(parameters, type, &CLVTItem::GetParamType));
}

void CPOUFileData::Serialize(CArchive& archive)
{
    CProFileData::Serialize(archive);
    TransferMark(archive, "POU1");
    TransferWhole(archive, m_records, [&archive](std::vector<tagPOURecord>& records) {
        archive.TransferList(records, [&archive](tagPOURecord& record) {
            archive.Transfer(record.number, record.name, record.password);
            TransferEnum(archive, record.progType, ProgType::None);
            archive.TransferList(record.parameters, [&archive](CLVTItem& item) { item.Serialize(archive); });
        });
    });
}

void CPOUFileData::AddPOU(int number, ProgType progType, const QString& name, const CLVTData* locals,
                          const QString& password)
{
    if (!locals)
        return;
    tagPOURecord record{number, progType, name, {}, password};
    // Keeps the order of the local variable table, which thereby sets the order of the parameters.
    std::ranges::copy_if(locals->GetItems(), std::back_inserter(record.parameters), &CLVTItem::IsParameter);

    // A known unit keeps its position in the list. A new one may make the vector move its records,
    // which ends the life of pointers that FindPOU gave.
    if (const auto old = std::ranges::find_if(m_records, IsNamed(name)); old != m_records.end())
        *old = std::move(record);
    else
        m_records.push_back(std::move(record));
}

const tagPOURecord* CPOUFileData::FindPOU(const QString& name) const
{
    const auto found = std::ranges::find_if(m_records, IsNamed(name));
    return found == m_records.end() ? nullptr : &*found;
}
