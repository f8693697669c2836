#pragma once

#include <QString>

class CGVTFileData;
class CLVTData;

/// How a program's operands are written.
enum class AddressWay { Addresses = 0, Symbols = 1 };

/// The symbols that one unit can use. Either table may be null.
struct tagSymbolScope
{
    const CGVTFileData* globals = nullptr;
    const CLVTData* locals = nullptr;

    /// The address of a symbol: "#NAME" is a local one, "NAME" a local one or else a global one. Any other operand is
    /// given back.
    QString ToAddress(const QString& operand) const;

    /// "#NAME" for a local element and "NAME" for a global one, but only a symbol that leads back to the same address,
    /// so that switching the display never changes a program. Any other operand is given back.
    QString ToSymbol(const QString& operand) const;

    QString Convert(const QString& operand, AddressWay way) const;

    /// Converts every operand of an instruction line and keeps its layout, its comment, and the unit name or text that
    /// CALL and ASC begin with.
    QString ConvertLine(const QString& line, AddressWay way) const;
};
