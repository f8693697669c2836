#pragma once

#include "catalogue/records/DataType.h"
#include "catalogue/records/FileProp.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <vector>

class CArchive;
class CXMLHDSetQueryer;

enum class ParamType { In = 0, Out = 1, InOut = 2, Temp = 3 };

enum class LVTCheck { Ok = 0, DuplicateName = 1, ReservedName = 8 };

/// One parameter or temporary variable of a program unit.
class CLVTItem
{
public:
    CLVTItem() = default;
    explicit CLVTItem(ParamType paramType, QString name = {}, DataType dataType = DataType::Bool, QString comment = {});

    const QString& GetValueName() const { return m_name; }
    void SetValueName(const QString& name) { m_name = name; }
    const QString& GetAddress() const { return m_address; }
    void SetAddress(const QString& address) { m_address = address; }
    const QString& GetComment() const { return m_comment; }
    void SetComment(const QString& comment) { m_comment = comment; }

    ParamType GetParamType() const { return m_paramType; }
    void SetParamType(ParamType type) { m_paramType = type; }
    /// "IN", "OUT", "IN_OUT" or "TEMP"; any other text changes nothing.
    QString GetParamTypeStr() const;
    void SetParamTypeStr(const QString& text);

    DataType GetDataType() const { return m_dataType; }
    void SetDataType(DataType type) { m_dataType = type == DataType::None ? DataType::Bool : type; }
    /// A text that names no type gives BOOL.
    QString GetDataTypeStr() const { return DataTypeName(m_dataType); }
    void SetDataTypeStr(const QString& text) { SetDataType(DataTypeFromName(text)); }

    LVTCheck GetCheckResult() const { return m_check; }
    void SetCheckResult(LVTCheck check) { m_check = check; }

    /// Named and not marked: a variable that the program can use.
    bool IsDeclared() const { return !m_name.isEmpty() && m_check == LVTCheck::Ok; }
    /// A CALL passes one operand for each of these, in the table's order.
    bool IsParameter() const { return IsDeclared() && m_paramType != ParamType::Temp; }

    void Serialize(CArchive& archive);
    bool operator==(const CLVTItem&) const = default;

private:
    QString m_name;
    QString m_address;
    QString m_comment;
    ParamType m_paramType = ParamType::Temp;
    DataType m_dataType = DataType::Bool;
    LVTCheck m_check = LVTCheck::Ok;
};

/// A unit's local variable table. A row's class cannot be edited and a new row takes its neighbour's, so a new table
/// starts with one empty row of each class.
class CLVTData
{
    Q_DECLARE_TR_FUNCTIONS(CLVTData)

public:
    CLVTData();

    /// A failed load changes nothing.
    void Serialize(CArchive& archive);
    /// Only the declared variables.
    void StoreBuildInput(CArchive& archive) const;
    bool operator==(const CLVTData& other) const { return m_items == other.m_items; }

    int GetSize() const { return static_cast<int>(m_items.size()); }
    const std::vector<CLVTItem>& GetItems() const { return m_items; }
    const CLVTItem& GetAt(int index) const { return m_items.at(index); }
    /// The next lookup sees what is changed through the result; after that, call RefreshMap.
    CLVTItem& GetAt(int index);

    void Add(CLVTItem item);
    CLVTItem RemoveAt(int index);
    void RemoveAll();
    /// An empty row before or after the row, of its class; at the end, and TEMP, when there is no such row.
    void AddElemAt(int index);
    void AddNextElemAt(int index);
    void AddItemToLastLine(int count);
    /// Whether another row has the same class.
    bool CanDelLine(int index) const;

    /// Only a subroutine has parameters. Afterwards every class that the type allows has a row.
    void SetProgType(ProgType type);

    /// Numbers the declared rows: bits in LM, words in V, 32-bit types over two V. Other rows, and those for which the
    /// model has no room, get no address. Rows before `startRow` change only when they were out of step, which could
    /// otherwise leave two variables in one element.
    void ReAssignAddress(int startRow, const CXMLHDSetQueryer* queryer);

    /// Without regard to case, among the declared rows that have an address. The output is untouched when false.
    bool FindAddressByName(const QString& name, QString& address) const;
    bool FindNameByAddress(const QString& address, QString& name) const;
    const CLVTItem* FindItemByName(const QString& name) const;
    const CLVTItem* FindItemByAddress(const QString& address) const;

    void RefreshMap() { m_mapsValid = false; }
    void UpdateAddrMap(const QString& /*oldAddress*/, const CLVTItem&) { RefreshMap(); }
    void UpdateNameMap(const QString& /*oldName*/, const CLVTItem&) { RefreshMap(); }

    /// A line of titles and one for each named row, in columns of fixed width.
    QStringList GetPrintStrArray() const;

private:
    bool HasRow(int index) const { return index >= 0 && index < GetSize(); }
    void InsertBeside(int index, int offset);
    const CLVTItem* Find(const QHash<QString, int>& rows, const QString& text) const;

    std::vector<CLVTItem> m_items;
    mutable QHash<QString, int> m_rowByName;
    mutable QHash<QString, int> m_rowByAddress;
    mutable bool m_mapsValid = false;
};
