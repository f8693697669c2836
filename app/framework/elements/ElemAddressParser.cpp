/*
 * Decides whether a text is an operand address that the configured hardware has. Parse lets the
 * analyser split the text, turns the pieces into numbers and checks first the main number and then
 * the suffixes. Only when all of them fit does it rewrite the text and set the key. The free
 * functions read numbers by the same octal rule, or tell whether a name is already taken.
 */
#include "app/framework/elements/ElemAddressParser.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/XMLInsQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/variables/GVTItem.h"
#include "platform/Numbers.h"

namespace {

constexpr int Octal = 8;
constexpr int BitsPerGroupStep = 4;
constexpr int LargestGroupSize = 8;
constexpr int LastBitOfWord = 15;

std::optional<int> OptionalNumber(const QString& digits)
{
    return digits.isEmpty() ? std::nullopt : std::optional(LeadingInt(digits));
}

} // namespace

bool CElemAddressParser::Parse(QString& text)
{
    // Cleared first, so that a failed parse cannot leave the key of an earlier address behind.
    m_key = NoKey;
    m_parts = {};
    const CXMLHDSetQueryer* hardware = m_dataCenter.GetHDQueryer();
    // The first module decides the model; without modules it is 0.
    const quint16 model = m_dataCenter.GetModules().empty() ? 0 : m_dataCenter.GetModules().front().TypeNo;
    const OperandForm form = m_analyser.Analyse(text, 0, HasMoreOPCounters(model));
    if (!hardware || !m_analyser.IsAddress() || form == OperandForm::Peripheral)
        return false;

    m_parts = {g_fAddressNumberFromText(GetRegIndex(), m_analyser.GetNumberText()),
               OptionalNumber(m_analyser.GetBitText()), OptionalNumber(m_analyser.GetGroupText()),
               OptionalNumber(m_analyser.GetIndexText())};
    if (!NumberFits(*hardware, model) || !SuffixesFit(*hardware))
        return false;

    text = m_analyser.Compose();
    m_key = CGVTItem::GetAddressHashCode(static_cast<quint64>(GetRegIndex()), GetNumber(), GetBit(), GetGroupSize(),
                                         GetIndexRegister(), 0);
    return true;
}

bool CElemAddressParser::NumberFits(const CXMLHDSetQueryer& hardware, quint16 model) const
{
    switch (GetRegIndex()) {
    case ElemClass::LM:
    case ElemClass::V:
        return false;
    // This class needs a bit suffix as well, whose range SuffixesFit checks.
    case ElemClass::U:
        return HasBit() && GetNumber() < hardware.GetProgLimit(model).MaxSpecModule;
    default:
        return hardware.VerifyElemAddr(GetRegIndex(), GetNumber());
    }
}

bool CElemAddressParser::SuffixesFit(const CXMLHDSetQueryer& hardware) const
{
    const ElemClass elemClass = GetRegIndex();
    // Each group step covers four bits, and the last of them must exist too: number 0 with size 2
    // reaches 0 + 4 * 2 - 1 = 7.
    const auto groupFits = [&] {
        return GetGroupSize() >= 1 && GetGroupSize() <= LargestGroupSize &&
               hardware.VerifyElemAddr(elemClass, GetNumber() + BitsPerGroupStep * GetGroupSize() - 1);
    };
    const auto bitFits = [&] {
        return elemClass == ElemClass::U ? hardware.VerifyElemAddr(elemClass, GetBit()) : GetBit() <= LastBitOfWord;
    };
    const auto indexFits = [&] {
        return !(elemClass == ElemClass::D && HasBit()) && hardware.VerifyElemAddr(ElemClass::Z, GetIndexRegister());
    };
    // A suffix that is absent always fits; of those present, each must pass its own test.
    return (!IsGroup() || groupFits()) && (!HasBit() || bitFits()) && (!IsIndexed() || indexFits());
}

bool g_fIsOctalText(QStringView text)
{
    return text.isEmpty() || IsDigits(text, Octal);
}

int g_fAddressNumberFromText(ElemClass elemClass, QStringView text)
{
    const int base = NumberSystemOf(elemClass);
    // In base 8 the text "17" gives 15, while "18" has a digit that is not octal and gives -1.
    return base == Octal && !g_fIsOctalText(text) ? -1 : LeadingInt(text, base);
}

bool IsInstructionOrTypeName(const QString& text, const CXMLInsQueryer* instructions)
{
    const QString name = text.toUpper();
    // Without an instruction catalogue the answer is false, even for the name of a data type.
    return instructions && (instructions->IsValidateIns(name) || DataTypeFromName(name) != DataType::None);
}

bool IsReservedName(const QString& text, const CXMLInsQueryer* instructions)
{
    CElemAddressAnalyse analyser;
    analyser.Analyse(text);
    return analyser.IsAddress() || IsInstructionOrTypeName(text, instructions);
}
