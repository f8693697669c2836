#pragma once

#include "datamodel/core/units/TextFileBase.h"
#include "datamodel/core/variables/LVTData.h"
#include "datamodel/core/variables/Symbols.h"

/// A program unit written as an instruction list.
class CILFileData : public CTextFileBase
{
public:
    void Serialize(CArchive& archive) override;
    void StoreBuildInput(CArchive& archive) override;

    CLVTData* GetLVTData() override { return &m_locals; }
    const CLVTData* GetLVTData() const { return &m_locals; }

    AddressWay GetAddressWay() const { return m_way; }
    /// Rewrites the operands when the way is another, or `force` is set. Gives whether the text changed.
    bool SetAddressWay(AddressWay way, const CGVTFileData* globals, bool force = false);

    /// Gives whether the unit called the old name.
    bool ReplaceSubName(const QString& oldName, const QString& newName);

private:
    CLVTData m_locals;
    AddressWay m_way = AddressWay::Addresses;
};
