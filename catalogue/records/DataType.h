#pragma once

#include <QFlags>
#include <QString>

/// How an element is read. Each type is one bit, so that sets of them can be stored and sent as a number.
enum class DataType { None = 0, Bool = 1, Word = 2, Int = 4, DWord = 8, DInt = 16, Real = 32 };
Q_DECLARE_FLAGS(DataTypes, DataType)
Q_DECLARE_OPERATORS_FOR_FLAGS(DataTypes)

inline constexpr DataTypes DataTypes16Bit = DataType::Word | DataType::Int;
inline constexpr DataTypes DataTypes32Bit = DataType::DWord | DataType::DInt | DataType::Real;

inline constexpr DataType AllDataTypes[] = {DataType::Bool,  DataType::Word, DataType::Int,
                                            DataType::DWord, DataType::DInt, DataType::Real};

constexpr bool Is32Bit(DataType type)
{
    return DataTypes32Bit.testAnyFlag(type);
}

/// "BOOL", "WORD", "INT", "DWORD", "DINT" or "REAL"; empty for anything else.
QString DataTypeName(DataType type);

/// The type of exactly that name, else None.
DataType DataTypeFromName(QStringView name);
