/*
 * Adds local variables and an address way to a text unit, and rewrites the text line by line when
 * the way or a called unit's name changes.
 */
#include "datamodel/core/units/ILFileData.h"

#include "datamodel/core/units/ILLine.h"

void CILFileData::Serialize(CArchive& archive)
{
    // Loading fills copies, which replace the members only once the text after them has arrived
    // too. A broken archive thus leaves the unit as it was.
    CLVTData locals = m_locals;
    AddressWay way = m_way;
    CProFileData::Serialize(archive);
    TransferMark(archive, "IL 1");
    locals.Serialize(archive);
    TransferEnum(archive, way, AddressWay::Symbols);
    if (SerializeText(archive)) {
        m_locals = std::move(locals);
        m_way = way;
    }
}

void CILFileData::StoreBuildInput(CArchive& archive)
{
    CTextFileBase::StoreBuildInput(archive);
    m_locals.StoreBuildInput(archive);
}

bool CILFileData::SetAddressWay(AddressWay way, const CGVTFileData* globals, bool force)
{
    // The new way is stored even if no line changes afterwards.
    if (std::exchange(m_way, way) == way && !force)
        return false;
    const tagSymbolScope scope{globals, &m_locals};
    return RewriteLines([&](const QString& line) { return scope.ConvertLine(line, way); });
}

bool CILFileData::ReplaceSubName(const QString& oldName, const QString& newName)
{
    return RewriteLines([&](const QString& line) { return ReplaceCallTarget(line, oldName, newName); });
}
