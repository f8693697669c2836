#include "datamodel/core/variables/Symbols.h"

#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/core/variables/LVTData.h"

namespace {

bool BeginsWithLiteral(QStringView mnemonic)
{
    const auto isNamed = [mnemonic](QStringView name) { return mnemonic.compare(name, Qt::CaseInsensitive) == 0; };
    return IsCallMnemonic(mnemonic) || isNamed(u"ASC") || isNamed(u"ASCP");
}

} // namespace

QString tagSymbolScope::ToAddress(const QString& operand) const
{
    const bool isLocal = operand.startsWith('#');
    QString address;
    const bool found = (locals && locals->FindAddressByName(isLocal ? operand.sliced(1) : operand, address)) ||
                       (globals && !isLocal && globals->FindAddressByName(operand, address));
    if (!found)
        return operand;

    // A variable that was named "5" must not capture the constant.
    const OperandForm form = CElemAddressAnalyse().Analyse(operand, 0, true);
    return form == OperandForm::Name || form == OperandForm::Invalid ? address : operand;
}

QString tagSymbolScope::ToSymbol(const QString& operand) const
{
    const QString address = g_fCanonicalAddress(operand);
    QString symbol;
    if (locals && locals->FindNameByAddress(address, symbol))
        symbol.prepend('#');
    else if (!globals || !globals->FindNameByAddress(address, symbol))
        return operand;
    const bool isUsable = CElemAddressAnalyse().Analyse(symbol) == OperandForm::Name && ToAddress(symbol) == address;
    return isUsable ? symbol : operand;
}

QString tagSymbolScope::Convert(const QString& operand, AddressWay way) const
{
    return way == AddressWay::Symbols ? ToSymbol(operand) : ToAddress(operand);
}

QString tagSymbolScope::ConvertLine(const QString& line, AddressWay way) const
{
    const std::vector<QStringView> words = SplitILLine(line).words;
    if (words.empty())
        return line;
    const qsizetype firstOperand = BeginsWithLiteral(words.front()) ? 2 : 1;
    QString converted = line;
    for (qsizetype index = std::ssize(words) - 1; index >= firstOperand; --index) {
        const QStringView word = words[index];
        converted.replace(word.data() - line.data(), word.size(), Convert(word.toString(), way));
    }
    return converted;
}
