#pragma once

#include "catalogue/records/DataType.h"
#include "datamodel/core/files/ProFileData.h"

class CGVTFileData;
class CSoftAddrMap;

enum class DisplayMode { Bin = 0, Dec = 1, Hex = 2 };

/// Which of a row's values goes with its element.
enum class MonitValue { New = 0, Current = 1 };

/// One row of a monitor table.
class CElemMonitItem
{
public:
    static constexpr int InvalidElement = 1;
    static constexpr int InvalidNewValue = 2;

    /// An address or a global symbol.
    const QString& GetElemName() const { return m_name; }
    void SetElemName(const QString& name) { m_name = name; }
    const QString& GetElemNewValue() const { return m_newValue; }
    void SetNewValue(const QString& value) { m_newValue = value; }
    const QString& GetCurrentValue() const { return m_currentValue; }
    void SetCurrentValue(const QString& value) { m_currentValue = value; }

    DataType GetDataType() const { return m_type; }
    void SetDataType(DataType type) { m_type = type; }
    QString GetDataTypeStr() const;
    DisplayMode GetDisMode() const { return m_mode; }
    void SetDispMode(DisplayMode mode) { m_mode = mode; }
    QString GetDisModeStr() const;

    /// The two bits above; any other value counts as 0.
    int GetCheckResult() const
    {
        return m_checks >= 0 && m_checks <= (InvalidElement | InvalidNewValue) ? m_checks : 0;
    }
    void SetCheckResult(int checks) { m_checks = checks; }
    bool IsValidCheckResult() const { return !m_name.isEmpty() && (GetCheckResult() & InvalidElement) == 0; }

    /// The element's canonical address, also when it is given by its symbol.
    QString GetAddrFromGVTData(const CGVTFileData* globals) const;
    /// Leaves an entry of the same element and type alone. False for a row without an element.
    bool AddMonItemIntoMap(CSoftAddrMap& map, const CGVTFileData* globals, MonitValue value) const;

    /// The current value is not stored.
    void Serialize(CArchive& archive);
    bool operator==(const CElemMonitItem&) const = default;

private:
    QString m_name;
    QString m_newValue;
    QString m_currentValue;
    DataType m_type = DataType::Word;
    DisplayMode m_mode = DisplayMode::Dec;
    int m_checks = 0;
};

class CElemMonitArray
{
public:
    int GetSize() const { return static_cast<int>(m_rows.size()); }
    CElemMonitItem& GetAt(int index) { return m_rows.at(index); }
    const CElemMonitItem& GetAt(int index) const { return m_rows.at(index); }

    /// Into the first row without an element, else a new last row. False when the table has it with that type.
    bool AddElem(const QString& name, DataType type);
    /// An empty row before the index, or at the nearer end when there is no such row.
    void AddElemAt(int index);
    void AddElemToLastLine(int count);
    void RemoveAt(int index);

    void Serialize(CArchive& archive);
    bool operator==(const CElemMonitArray&) const = default;

private:
    std::vector<CElemMonitItem> m_rows;
};

/// A monitor table of the project.
class CElemMonitData : public CProFileData
{
public:
    /// Pasting adds no rows, so a new table has some to fill.
    static constexpr int InitialRows = 16;

    CElemMonitData() { m_rows.AddElemToLastLine(InitialRows); }

    void Serialize(CArchive& archive) override;

    CElemMonitArray& GetElemMonitArray() { return m_rows; }
    const CElemMonitArray& GetElemMonitArray() const { return m_rows; }

private:
    CElemMonitArray m_rows;
};
