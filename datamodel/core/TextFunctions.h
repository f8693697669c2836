#pragma once

#include <QString>

/// True when the whole text is a finite number.
bool g_fIsNumberString(const QString& text, double* value = nullptr);
bool g_fIsBlankString(const QString& text);
void g_fAddSpaceChar(QString& text, int count);

/// False when the name holds one of " * , . / : < > ? \ |
bool g_fIsValidSBRName(const QString& name);

/// The descriptions spell the signs = < > of a mnemonic as the digits 0 1 2.
enum class MnemonicForm { Digits = 0, Signs = 1 };
void g_fConvertString(QString& mnemonic, MnemonicForm to);

/// Four binary digits to a hexadecimal one, from the right. Empty when the text holds any other character.
QString g_fBinToHex(const QString& binaryDigits);

/// A "2#", "8#" or "16#" constant as decimal text; any other text unchanged.
QString g_fConvertToDEC(const QString& text);

/// Seven significant digits without trailing zeros; an exponent only for very large and very small numbers.
QString g_fTransFloatToString(float value);

/// At most `decimals` decimals, without trailing zeros or a minus before 0. "#Nav" for what is no sensible number.
QString FormatLooksBestNumber(int decimals, double value);

QString StringLFtoCRLF(const QString& text);

/// Where `what` first stands in the text at or after `from`; -1 when nowhere. A whole word has no letter, digit or
/// underscore next to it.
qsizetype g_fFindText(QStringView text, QStringView what, bool matchCase, bool wholeWord, qsizetype from = 0);
