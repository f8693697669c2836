#pragma once

#include <QString>

#include <optional>

// Numbers in text, whatever the user's locale. Qt adopts the environment's C locale, so `strtod` and `printf`
// would expect a decimal comma on many machines; QString::number and QString::arg are safe.

/// The number that the text begins with, after blanks and a sign; 0 without one. Stops at the 32-bit limits.
qint32 LeadingInt(QStringView text, int base = 10);

/// The same with 64-bit limits.
qint64 LeadingInt64(QStringView text, int base = 10);

/// Whether the text begins with a number, after blanks and a sign: where it does not, the Leading… functions give a 0
/// that nobody typed.
bool StartsWithNumber(QStringView text, int base = 10);

/// The same without sign: too large a number gives 0xFFFFFFFF, a negative one its two's complement.
quint32 LeadingUInt(QStringView text, int base = 10);

/// The decimal number, with optional point and exponent, that the text begins with; 0 without one.
double LeadingDouble(QStringView text);

/// The whole text as a number with an optional sign; nothing when anything else is in it or it is too large.
std::optional<qint64> ParseInt(QStringView text, int base = 10);

/// The whole text as a finite decimal number.
std::optional<double> ParseDouble(QStringView text);

/// Whether the text is one or more digits of the base, and nothing else.
bool IsDigits(QStringView text, int base = 10);

/// Upper-case digits, filled with zeros to at least `width`.
QString FormatDigits(quint64 value, int base, int width = 0);

/// As "%.*f" in any locale: a tie of the exact binary value goes to the even digit.
QString FormatFixed(double value, int decimals = 6);

/// As "%.*g".
QString FormatGeneral(double value, int significantDigits = 6);
