#include "datamodel/program/ladder/LDFileData.h"

#include "datamodel/core/DataCenter.h"

void CLDFileData::WriteElement(CArchive& archive, CLDElement& element)
{
    archive.Write<qint32>(static_cast<qint32>(element.GetType()));
    element.Serialize(archive);
}

LDElementPtr CLDFileData::ReadElement(CArchive& archive)
{
    const qint32 kind = archive.Read<qint32>();
    const LDElementPtr element =
        std::in_range<quint16>(kind) ? CreateCorrespondElem(static_cast<ElemKind>(kind)) : nullptr;
    if (element)
        element->Serialize(archive);
    else
        archive.Fail();
    return archive.Ok() ? element : nullptr;
}

void CLDFileData::Serialize(CArchive& archive)
{
    CLVTData locals = m_locals;
    std::vector<quint16> networks = m_networks;
    CProFileData::Serialize(archive);
    TransferMark(archive, "LD 1");
    locals.Serialize(archive);
    archive.Transfer(networks);
    SerializeGrid(archive);
    if (archive.IsLoading() && archive.Ok()) {
        m_locals = std::move(locals);
        m_networks = std::move(networks);
        std::ranges::sort(m_networks);
    }
}

void CLDFileData::SerializeGrid(CArchive& archive)
{
    AddressWay way = m_way;
    TransferEnum(archive, way, AddressWay::Symbols);
    if (archive.IsStoring()) {
        archive.Write<quint32>(static_cast<quint32>(m_elements.size()));
        for (const LDElementPtr& element : GetElements())
            WriteElement(archive, *element);
        return;
    }

    LDElementMap elements;
    for (qsizetype left = archive.ReadCount(); left > 0 && archive.Ok(); --left) {
        if (const LDElementPtr element = ReadElement(archive))
            elements.emplace_hint(elements.end(), element->GetKey(), element);
    }
    if (archive.Ok())
        TakeGrid(std::move(elements), way);
}

void CLDFileData::StoreBuildInput(CArchive& archive)
{
    archive.WriteText(GetPassword());
    m_locals.StoreBuildInput(archive);
    StoreGridBuildInput(archive, {m_dataCenter ? m_dataCenter->GetGVTData() : nullptr, &m_locals});
}

void CLDFileData::StoreGridBuildInput(CArchive& archive, const tagSymbolScope& scope) const
{
    archive.Write<quint32>(static_cast<quint32>(m_elements.size()));
    for (const auto& [key, element] : m_elements) {
        archive.Write<qint32>(key);
        archive.Write<ElemKind>(element->GetType());
        archive.Write<quint8>(element->HasVLine());
        archive.WriteText(element->GetTextAs(AddressWay::Addresses, scope));
    }
}

void CLDFileData::CopyGridFrom(const CLDFileData& other)
{
    LDElementMap elements;
    for (const auto& [key, element] : other.m_elements)
        elements.emplace_hint(elements.end(), key, std::make_shared<CLDElement>(*element));
    TakeGrid(std::move(elements), other.m_way);
}

void CLDFileData::TakeGrid(LDElementMap elements, AddressWay way)
{
    m_elements = std::move(elements);
    m_way = way;
    ++m_generation;
    IncreaseMaxElemRow(GetMaxElemRow());
}
