#pragma once

#include <QStringList>

#include <optional>

enum class RegisterBase { Decimal, Unsigned, Binary, Octal, Hexadecimal };

/// In the order of RegisterBase and in the interface language, which is also how files hold them.
QStringList RegisterBaseNames();
QString RegisterBaseName(RegisterBase base);

/// "18", "2#1 0010", "8#22" or "16#12"; empty for a name that is no base.
QString FormatRegisterValue(quint16 value, const QString& baseName);

/// Reads all those forms of 0 to 65535. Nothing for a text that is no such number: 70000 is not taken as its low 16
/// bits, nor -1 as 0.
std::optional<quint16> ReadRegisterValue(const QString& text);
