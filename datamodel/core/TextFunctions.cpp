/*
 * Checks, converts, formats and searches text without keeping any state. g_fAddSpaceChar and
 * g_fConvertString change their argument in place, while the other conversions return a new text.
 */
#include "datamodel/core/TextFunctions.h"

#include "catalogue/records/Instruction.h"
#include "platform/Numbers.h"

#include <cmath>

bool g_fIsNumberString(const QString& text, double* value)
{
    const std::optional<double> number = ParseDouble(text);
    if (number && value)
        *value = *number;
    return number.has_value();
}

bool g_fIsBlankString(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

void g_fAddSpaceChar(QString& text, int count)
{
    // A negative count is raised to 0, since it would otherwise cut characters off.
    text.resize(text.size() + std::max(count, 0), ' ');
}

bool g_fIsValidSBRName(const QString& name)
{
    // The first inner quote belongs to the refused characters; only the outer quotes and
    // parentheses delimit the raw string. An empty name passes.
    constexpr QStringView refused = uR"("*,./:<>?\|)";
    return std::ranges::none_of(name, [refused](QChar character) { return refused.contains(character); });
}

void g_fConvertString(QString& mnemonic, MnemonicForm to)
{
    mnemonic = to == MnemonicForm::Signs ? DigitsToSigns(mnemonic) : SignsToDigits(mnemonic);
}

QString g_fBinToHex(const QString& binaryDigits)
{
    constexpr qsizetype bitsPerDigit = 4;
    if (!IsDigits(binaryDigits, 2))
        return {};
    QString hex;
    for (qsizetype end = binaryDigits.size(); end > 0; end -= bitsPerDigit) {
        // The leftmost group may be shorter than four digits: "1011001" is read as "1001" and then
        // "101", which gives "59".
        const QStringView bits = QStringView(binaryDigits).first(end).right(bitsPerDigit);
        hex.prepend(FormatDigits(LeadingUInt(bits, 2), 16));
    }
    return hex;
}

QString g_fConvertToDEC(const QString& text)
{
    for (const int base : {2, 8, 16}) {
        const QString prefix = QString::number(base) + '#';
        // "16#1F" becomes "31", while "2#102" stays as it is because 2 is no binary digit.
        if (!text.startsWith(prefix) || !IsDigits(text.mid(prefix.size()), base))
            continue;
        // A value that does not parse falls through and the text is returned unchanged.
        if (const std::optional<qint64> value = ParseInt(text.mid(prefix.size()), base))
            return QString::number(*value);
    }
    return text;
}

QString g_fTransFloatToString(float value)
{
    constexpr int significantDigits = 7;
    if (std::isnan(value))
        return "1.#QNAN0";
    if (std::isinf(value))
        return value < 0 ? "-1.#INF00" : "1.#INF00";
    // Negative zero also equals 0, so it loses its sign here.
    return value == 0 ? "0" : FormatGeneral(value, significantDigits);
}

QString FormatLooksBestNumber(int decimals, double value)
{
    constexpr qsizetype tooLong = 256;
    if (!std::isfinite(value) || decimals >= tooLong)
        return "#Nav";
    QString text = FormatFixed(value, std::max(decimals, 0));
    // Large values need this second test: 1e300 has over 300 digits even without decimals.
    if (text.size() >= tooLong)
        return "#Nav";
    // The test for a point protects whole numbers: "3.00" shrinks to "3", but "100" keeps its
    // zeros.
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    // Rounding can leave a bare minus: -0.001 with two decimals is "-0.00", then "-0".
    return text == u"-0" ? "0" : text;
}

QString StringLFtoCRLF(const QString& text)
{
    // Existing pairs are reduced first, or "\r\n" would become "\r\r\n".
    return QString(text).replace("\r\n", "\n").replace("\n", "\r\n");
}

qsizetype g_fFindText(QStringView text, QStringView what, bool matchCase, bool wholeWord, qsizetype from)
{
    if (what.isEmpty())
        return -1;
    const auto isWordCharacterAt = [text](qsizetype index) {
        // Positions outside the text count as no word character, so its start and end bound a
        // word.
        return index >= 0 && index < text.size() && (text[index].isLetterOrNumber() || text[index] == '_');
    };
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype found = text.indexOf(what, from, sensitivity);
    // In "X10 X1", a whole-word search for "X1" rejects the hit at 0 because of the following 0
    // and finds the one at 4.
    while (found >= 0 && wholeWord && (isWordCharacterAt(found - 1) || isWordCharacterAt(found + what.size())))
        found = text.indexOf(what, found + 1, sensitivity);
    return found;
}
