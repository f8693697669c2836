#pragma once

#include <QStringList>

enum class RegisterBase { Decimal, Unsigned, Binary, Octal, Hexadecimal };

/// In the order of RegisterBase and in the interface language, which is also how files hold them.
QStringList RegisterBaseNames();
QString RegisterBaseName(RegisterBase base);

/// "18", "2#1 0010", "8#22" or "16#12"; empty for a name that is no base.
QString FormatRegisterValue(quint16 value, const QString& baseName);

/// Reads all those forms. Gives the low 16 bits of the number that the text begins with, and 0 without one.
quint16 ReadRegisterValue(const QString& text);
