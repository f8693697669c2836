#include "datamodel/program/ladder/LDElement.h"

#include "datamodel/core/units/ILLine.h"
#include "datamodel/program/InstructionText.h"
#include "platform/Archive.h"
#include "platform/CodePage936.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/// A subroutine name of more bytes than this takes a second cell.
constexpr int CallNameBytesPerCell = 11;

/// The mnemonic of the kinds that have only one.
QString MnemonicOf(ElemKind kind)
{
    static const std::map<ElemKind, QString> mnemonics = {
        {ElemKind::LD, u"LD"_s},   {ElemKind::LDI, u"LDI"_s}, {ElemKind::LDP, u"LDP"_s},
        {ElemKind::LDF, u"LDF"_s}, {ElemKind::EU, u"EU"_s},   {ElemKind::ED, u"ED"_s},
        {ElemKind::INV, u"INV"_s}, {ElemKind::STL, u"STL"_s}, {ElemKind::Out, u"OUT"_s},
    };
    const auto found = mnemonics.find(kind);
    return found == mnemonics.end() ? QString() : found->second;
}

/// "DOR>=" becomes "DLD>=".
QString InLoadForm(QString compareName)
{
    static const QRegularExpression connection(u"AND|OR"_s);
    return compareName.replace(connection, u"LD"_s);
}

QString JoinWords(const QString& mnemonic, const QStringList& operands)
{
    return (QStringList{mnemonic} + operands).join(u' ');
}

} // namespace

CLDElement::CLDElement(ElemKind kind, tagElemPosition position, QString text)
    : m_kind(kind), m_position(position), m_text(std::move(text)), m_width(WidthOfText())
{}

bool CLDElement::IsCallIns() const
{
    return m_kind == ElemKind::Box && IsCallMnemonic(GetInstructionName());
}

bool CLDElement::HoldsOperandOnly() const
{
    return IsContactKind(m_kind) || m_kind == ElemKind::STL || m_kind == ElemKind::Out;
}

int CLDElement::WidthOfText() const
{
    if (m_kind == ElemKind::Comment)
        return ColumnCount;
    if (!HoldsWholeLine())
        return 1;
    const QStringList operands = GetOperands();
    const bool longName = IsCallIns() && Cp936Length(operands.value(0)) > CallNameBytesPerCell;
    return static_cast<int>(operands.size()) + 1 + longName;
}

void CLDElement::FitWidthToText()
{
    m_width = std::min(WidthOfText(), ColumnCount - GetCol());
}

void CLDElement::SetText(const QString& text)
{
    m_text = text;
    m_recreate = true;
}

void CLDElement::SetVerifyResult(const tagCompileResult& result, bool symbols)
{
    SetText(GetInsFromVerifyResult(result, symbols));
    m_width = WidthOfText();
}

QString CLDElement::GetInsFromVerifyResult(const tagCompileResult& result, bool symbols) const
{
    const bool hasSymbols = result.SymbolOperands.size() == result.Operands.size();
    const QStringList& operands = symbols && hasSymbols ? result.SymbolOperands : result.Operands;
    switch (m_kind) {
    case ElemKind::Comment:
        return result.Name;
    case ElemKind::Box:
        return JoinWords(result.Name, operands);
    case ElemKind::Compare:
        return JoinWords(InLoadForm(result.Name), operands);
    default:
        return HoldsOperandOnly() ? operands.join(u' ') : QString();
    }
}

QString CLDElement::GetInstructionName() const
{
    return HoldsWholeLine() ? m_text.left(m_text.indexOf(u' ')) : MnemonicOf(m_kind);
}

QString CLDElement::GetWholeInstruction() const
{
    if (HoldsWholeLine())
        return m_text;
    return HoldsOperandOnly() && !m_text.isEmpty() ? MnemonicOf(m_kind) + u' ' + m_text : MnemonicOf(m_kind);
}

QStringList CLDElement::GetOperands() const
{
    if (!HoldsWholeLine() && !HoldsOperandOnly())
        return {};
    QStringList words;
    for (const QStringView word : SplitILLine(m_text).words)
        words.append(word.toString());
    return HoldsWholeLine() ? words.mid(1) : words;
}

QString CLDElement::GetTextAs(AddressWay way, const tagSymbolScope& scope) const
{
    if (HoldsWholeLine())
        return scope.ConvertLine(m_text, way);
    return HoldsOperandOnly() ? scope.Convert(m_text, way) : m_text;
}

bool CLDElement::DoFind(const QString& text, bool matchCase, bool wholeWord) const
{
    return InstructionMatches(GetWholeInstruction(), text, matchCase, wholeWord);
}

void CLDElement::SetCommentFlag(bool shown)
{
    if (IsLineKind(m_kind) || m_kind == ElemKind::Comment)
        return;
    m_commentFlag = shown;
    m_recreate = true;
}

void CLDElement::Serialize(CArchive& archive)
{
    archive.Transfer(m_position.Row, m_position.Column, m_width, m_text);
    archive.TransferAs<quint8>(m_verticalLink, m_commentFlag);

    if (archive.IsStoring())
        return;
    if (GetRow() >= 0 && GetRow() <= LastRow && GetCol() >= 0 && GetCol() <= LastColumn)
        m_width = std::clamp(m_width, 1, ColumnCount - GetCol());
    else
        archive.Fail();
}
