/*
 * Reads and writes a ladder, stores the input that a build depends on, and copies grids. Loading
 * works on local copies and replaces the members once the archive has been read without failure.
 * Loaded and copied grids both enter through TakeGrid, which also raises the generation. The order
 * of the transfers is the file format, so storing and loading must keep to the same sequence.
 */
#include "datamodel/program/ladder/LDFileData.h"

#include "datamodel/core/DataCenter.h"

namespace {

/// A network starts on a row of its own, so a ladder has at most one for each row; the rows of any more are passed
/// over unread. Rising, each row once.
void TransferNetworks(CArchive& archive, std::vector<quint16>& networks)
{
    if (archive.IsStoring())
        return archive.Transfer(networks);
    constexpr qsizetype mostNetworks = CLDElement::LastRow + 1;
    const qsizetype count = archive.ReadCount(sizeof(quint16));
    networks.clear();
    for (qsizetype left = std::min(count, mostNetworks); left > 0; --left)
        networks.push_back(archive.Read<quint16>());
    // Leaves the archive just past the stored list, where the grid begins, even if the list was
    // longer than a ladder can use.
    archive.Skip((count - std::ssize(networks)) * qsizetype(sizeof(quint16)));
    std::ranges::sort(networks);
    networks.erase(std::ranges::unique(networks).begin(), networks.end());
}

} // namespace

void CLDFileData::WriteElement(CArchive& archive, CLDElement& element)
{
    archive.Write<qint32>(static_cast<qint32>(element.GetType()));
    element.Serialize(archive);
}

LDElementPtr CLDFileData::ReadElement(CArchive& archive)
{
    const qint32 kind = archive.Read<qint32>();
    // The range test comes before the cast, so a number too large for 16 bits is rejected rather
    // than cut down to some valid kind.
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
    TransferNetworks(archive, networks);
    SerializeGrid(archive);
    // SerializeGrid comes last and applies the same test, so the local variables and networks are
    // taken together with the grid or not at all.
    if (archive.IsLoading() && archive.Ok()) {
        m_locals = std::move(locals);
        m_networks = std::move(networks);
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
        // Elements are stored in rising key order, which makes the end a good hint. If two share a
        // key, the first one stays.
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
        // Text goes out in address form whatever the display shows, so switching the display need
        // not alter the build input.
        archive.WriteText(element->GetTextAs(AddressWay::Addresses, scope));
    }
}

void CLDFileData::CopyGridFrom(const CLDFileData& other)
{
    LDElementMap elements;
    // Each element is copied, so later edits to one ladder do not reach the other.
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
