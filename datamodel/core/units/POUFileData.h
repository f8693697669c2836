#pragma once

#include "datamodel/core/files/ProFileData.h"
#include "datamodel/core/variables/LVTData.h"

/// What the project knows of a program unit without looking into it.
struct tagPOURecord
{
    int number = -1;
    ProgType progType = ProgType::None;
    QString name;
    /// In the order in which a CALL passes them.
    std::vector<CLVTItem> parameters;
    /// In Base64.
    QString password;

    int ParameterCount(ParamType type) const;
    bool operator==(const tagPOURecord&) const = default;
};

/// The table of program units.
class CPOUFileData : public CProFileData
{
public:
    void Serialize(CArchive& archive) override;

    /// Replaces the record of that name, in any case. Does nothing without a local variable table.
    void AddPOU(int number, ProgType progType, const QString& name, const CLVTData* locals, const QString& password);
    void ReleaseAll() { m_records.clear(); }

    const std::vector<tagPOURecord>& GetPOUList() const { return m_records; }
    const tagPOURecord* FindPOU(const QString& name) const;

private:
    std::vector<tagPOURecord> m_records;
};
