#pragma once

#include "catalogue/records/DataType.h"

#include <QStringList>

#include <optional>

class CDataCenter;

/// The types that an address can be read as in the project's PLC model.
class CPLCDataTypeHelper
{
public:
    explicit CPLCDataTypeHelper(const CDataCenter& dataCenter) : m_dataCenter(dataCenter) {}

    /// None unless the name is exact.
    static DataType TypeFromName(QStringView name) { return DataTypeFromName(name); }
    /// "BOOL" for anything that is not one type.
    static QString NameFromType(DataType type);

    /// None for an address that is not valid.
    DataTypes GetAllowedTypes(QString address) const;
    /// In the order of the types' bits; "WORD" alone when there is none.
    QStringList GetAllowedTypeList(const QString& address) const;
    /// The same, joined by "|".
    QString GetAllowedTypeNames(const QString& address) const { return GetAllowedTypeList(address).join(u'|'); }

private:
    const CDataCenter& m_dataCenter;
};

/// A value as the decimal text that the link takes. The digits after "2#", "8#" or "16#" are the value's bits, also
/// for a REAL; when they are not digits of that base, or more than 32 bits, the result is empty, and so is refused.
/// It is empty too for a REAL that is no number from end to end, or too large for one.
QString g_fNormalizeValueText(const QString& value, DataType type);

/// The bytes of hexadecimal digits, the rightmost pair first. Nothing when the text holds anything else.
std::optional<QByteArray> g_fHexTextToBytes(const QString& digits);
