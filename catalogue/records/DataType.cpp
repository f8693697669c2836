#include "catalogue/records/DataType.h"

QString DataTypeName(DataType type)
{
    switch (type) {
    case DataType::Bool:
        return QStringLiteral("BOOL");
    case DataType::Word:
        return QStringLiteral("WORD");
    case DataType::Int:
        return QStringLiteral("INT");
    case DataType::DWord:
        return QStringLiteral("DWORD");
    case DataType::DInt:
        return QStringLiteral("DINT");
    case DataType::Real:
        return QStringLiteral("REAL");
    case DataType::None:
        break;
    }
    return {};
}

DataType DataTypeFromName(QStringView name)
{
    for (const DataType type : AllDataTypes) {
        if (DataTypeName(type) == name)
            return type;
    }
    return DataType::None;
}
