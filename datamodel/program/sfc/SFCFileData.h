#pragma once

#include "datamodel/core/files/ProFileData.h"
#include "datamodel/core/variables/LVTData.h"
#include "datamodel/core/variables/Symbols.h"
#include "datamodel/program/sfc/SFCElemMap.h"

class CDataCenter;

/// A program unit that is a sequential function chart. The ladders of its elements share its local variables.
class CSFCFileData : public CProFileData
{
    Q_DECLARE_TR_FUNCTIONS(CSFCFileData)

public:
    explicit CSFCFileData(const CDataCenter* dataCenter = nullptr) : m_dataCenter(dataCenter) {}
    Q_DISABLE_COPY_MOVE(CSFCFileData)

    CSFCElemMap& GetSFCElemMap() { return m_elements; }
    const CSFCElemMap& GetSFCElemMap() const { return m_elements; }

    /// The neighbours of a cell; null where there is none.
    SFCElementPtr GetUpElement(tagElemPosition position) const;
    SFCElementPtr GetDownElement(tagElemPosition position) const;
    SFCElementPtr GetLeftElement(tagElemPosition position) const;

    /// The first step or ladder block with that address, symbol or name, in any case. Jumps and resets do not count.
    SFCElementPtr GetFirstBlockbyName(const QString& name) const;
    /// The first number that no step (S0 to S19, S20 to S1000) or block (LAD0 to LAD10000) of the kind has; else -1.
    int GetFirstUnuseID(SFCKind kind, const CGVTFileData* globals) const;

    /// Writes every step and every operand of the inner ladders as its symbol or its address; true when one changed.
    bool SetAddressingWay(AddressWay way, const CGVTFileData* globals);
    bool ReplaceSubName(const QString& oldName, const QString& newName);
    bool FindInProg(const QString& caption, const QString& text, bool matchCase, bool wholeWord,
                    const CSFCElementBase* owner = nullptr) override;

    CLVTData* GetLVTData() override { return &m_locals; }
    const CLVTData* GetLVTData() const { return &m_locals; }

    void Serialize(CArchive& archive) override;
    void StoreBuildInput(CArchive& archive) override;

private:
    const CGVTFileData* Globals() const;
    static void FileHit(const CSFCElementBase& element, const QString& caption);

    const CDataCenter* m_dataCenter;
    CLVTData m_locals;
    CSFCElemMap m_elements;
};
