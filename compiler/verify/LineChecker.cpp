/*
 * Checks a single instruction line against the instructions and limits of the chosen model. Check
 * goes from mnemonic to operand count to the operands themselves, and an error in one of the first
 * two stages ends the work, since the later ones rely on them. Operands are resolved from symbols
 * to addresses on the way, and the checked line carries these, its errors and the elements it uses
 * without naming them. Rules that join several operands run last, on lines without errors.
 */
#include "compiler/verify/LineChecker.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/XMLInsQueryer.h"
#include "compiler/MessageCodes.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/units/ILLine.h"
#include "platform/CodePage936.h"

namespace {

// Both limits count bytes in code page 936, not characters, and leave the quotes out.
constexpr int MaxQuotedText = 32;
constexpr int MaxBareText = 8;

/// An operand whose length another operand of the instruction gives.
struct tagCountedBlock
{
    QStringView Mnemonic;
    // Block and Count are operand indexes that start at 0.
    size_t Block;
    size_t Count;
    /// 2 where the count is one of bytes.
    int CountPerElement = 1;
};

// BMOV has two entries because its operands 0 and 1 both span the count in operand 2. In ASC the
// count comes from the length of operand 0, a text.
constexpr tagCountedBlock CountedBlocks[] = {{u"BMOV", 0, 2},   {u"BMOV", 1, 2},     {u"FMOV", 1, 2},  {u"ZRST", 0, 1},
                                             {u"EROMWR", 0, 1}, {u"CRC16", 0, 1, 2}, {u"ASC", 1, 0, 2}};

/// Also true for the pulse form.
bool IsFormOf(const tagInstruction& instruction, QStringView mnemonic)
{
    const QStringView name = instruction.Name;
    return name == mnemonic || (name.endsWith(u'P') && name.chopped(1) == mnemonic);
}

// The first module gives the model; without modules the number is 0.
quint16 MainModuleNo(const CDataCenter& dataCenter)
{
    const std::span<const tagModule> modules = dataCenter.GetModules();
    return modules.empty() ? 0 : modules.front().TypeNo;
}

bool IsQuoted(QStringView text)
{
    // The size is tested so that a lone quote does not count as both the opening and the closing
    // one.
    return text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"');
}

QStringView Unquoted(QStringView text)
{
    return IsQuoted(text) ? text.sliced(1, text.size() - 2) : text;
}

std::optional<tagVerifyError> CheckText(const QString& text)
{
    const int limit = IsQuoted(text) ? MaxQuotedText : MaxBareText;
    const std::optional<QByteArray> bytes = ToCp936Exactly(Unquoted(text));
    // Catches a quote inside the text as well as one without its partner, which Unquoted leaves in
    // place.
    if (Unquoted(text).contains(u'"'))
        return tagVerifyError{MessageCode::Unreadable, text, 1};
    // Control characters are refused even where the code page could hold them. Past this line
    // bytes has a value.
    if (!bytes || std::ranges::any_of(text, [](QChar character) { return character < u' '; }))
        return tagVerifyError{MessageCode::TextNotStorable, text};
    if (bytes->size() > limit)
        return tagVerifyError{MessageCode::TextTooLong, text, limit};
    return std::nullopt;
}

std::optional<tagVerifyError> CheckUnitName(const QString& name)
{
    return g_fIsValidSBRName(name) ? std::nullopt : std::optional(tagVerifyError{MessageCode::BadUnitName, name});
}

/// What can be passed for a parameter that has one of these types.
tagOperand ActualOperand(DataTypes types, bool written)
{
    using enum OperandKind;
    const OperandKinds inputs = Constant | X | PX | KnX;
    tagOperand operand{.Kinds = Constant, .Types = types, .Written = written};
    if (types.testFlag(DataType::Bool))
        operand.Kinds |= X | Y | M | S | LM | SM | T | C | RegisterBit | PX | PY;
    if (types.testFlag(DataType::Real))
        operand.Kinds |= D | V;
    if (types.testAnyFlags(DataTypes16Bit))
        operand.Kinds |= T | Z;
    if (types.testAnyFlags(DataTypes16Bit | DataType::DWord | DataType::DInt))
        operand.Kinds |= KnX | KnY | KnM | KnS | KnLM | KnSM | D | SD | C | V | ModuleWord;
    // What is written cannot be a constant or an input. For Bool this leaves Y, M, S, LM, SM, T,
    // C, RegisterBit and PY.
    if (written)
        operand.Kinds &= ~inputs;
    // Taken last, from the kinds that remain, so an index is never allowed on a kind that is
    // itself refused.
    operand.IndexedKinds = operand.Kinds & (KnX | KnY | KnM | KnS | X | Y | M | S | D | C | T | ModuleWord);
    return operand;
}

/// A line alone does not tell the types of a subroutine's parameters; a compile checks them.
tagOperand AnyActual()
{
    return ActualOperand(DataTypes16Bit | DataTypes32Bit | DataType::Bool, false);
}

std::optional<qint64> IntegerOf(const std::optional<ParsedOperand>& operand)
{
    // Gives nothing for an operand that is unresolved, an element or a real number.
    const auto* const integer = operand ? std::get_if<tagIntegerOperand>(&*operand) : nullptr;
    return integer ? std::optional(integer->Value) : std::nullopt;
}

/// The operand's description, with its span where the line itself gives that.
tagOperand Wanted(const tagCheckedLine& line, std::span<const std::optional<ParsedOperand>> operands, size_t index)
{
    const tagInstruction& instruction = *line.Instruction;
    // Operands beyond the instruction's own list are the values passed in a call.
    if (index >= instruction.Operands.size())
        return AnyActual();

    tagOperand wanted = instruction.Operands[index];
    for (const tagCountedBlock& block : CountedBlocks) {
        if (block.Block != index || !IsFormOf(instruction, block.Mnemonic))
            continue;
        const auto counter = qsizetype(block.Count);
        // A text counts with its length in bytes, a constant with its value. A count held in a
        // register is not known here, so the block is taken as one element.
        const qint64 count = IsLiteralOperand(instruction, counter) ? Cp936Length(Unquoted(line.Operands[counter]))
                                                                    : IntegerOf(operands[block.Count]).value_or(1);
        // Rounded up to whole elements: 5 bytes at 2 for each element give (5 + 2 - 1) / 2 = 3.
        // The clamp comes first and keeps the sum small and the span at 1 or more.
        wanted.Span = int((std::clamp<qint64>(count, 1, 0xFFFF) + block.CountPerElement - 1) / block.CountPerElement);
    }
    return wanted;
}

// Notes the elements after the first, which the line names itself. A span of 4 from D10 is noted
// as 3 elements from D11. For class U it is the part that moves on, while the number stays, so
// Part must be set there.
void NotePassive(const tagElementOperand& element, int count, std::vector<tagPassiveElements>& passive)
{
    if (count <= 1)
        return;
    if (element.Class == ElemClass::U)
        passive.push_back({ElemAddress(ElemClass::U, element.Number), *element.Part + 1, count - 1});
    else
        passive.push_back({ElemClassName(element.Class), element.Number + 1, count - 1});
}

tagVerifyError WhyUnreadable(const QString& operand, int place)
{
    // The order decides the message: a plain name is an undefined symbol, an address of a class
    // with octal numbers has a wrong digit, and the rest is unreadable.
    CElemAddressAnalyse analyser;
    if (analyser.Analyse(operand) == OperandForm::Name)
        return {MessageCode::UndefinedSymbol, operand, place};
    const bool hasOctalNumber = analyser.IsAddress() && NumberSystemOf(analyser.GetRegIndex()) == 8;
    return {hasOctalNumber ? MessageCode::NotOctal : MessageCode::Unreadable, operand, place};
}

} // namespace

bool IsLiteralOperand(const tagInstruction& instruction, qsizetype operand)
{
    // The index may lie past the list, as it does for the values of a call; those are not literal.
    return operand < std::ssize(instruction.Operands) && instruction.Operands[operand].Kinds == OperandKind::Text;
}

// Both queryers are used without a check, so HasModel must hold for the data center first.
// m_operands is built from m_limits, which therefore has to be initialised before it.
CLineChecker::CLineChecker(const CDataCenter& dataCenter, const CLVTData* locals)
    : m_instructions(*dataCenter.GetInsQueryer()),
      m_limits(dataCenter.GetHDQueryer()->GetProgLimit(MainModuleNo(dataCenter))),
      m_operands(*dataCenter.GetHDQueryer(), m_limits), m_scope{dataCenter.GetGVTData(), locals},
      m_moreOPCounters(HasMoreOPCounters(MainModuleNo(dataCenter)))
{}

bool CLineChecker::HasModel(const CDataCenter& dataCenter)
{
    return dataCenter.GetHDQueryer() && dataCenter.GetInsQueryer();
}

// A line that is empty or only a comment comes back without an instruction and without errors, so
// callers must test Instruction before using it.
tagCheckedLine CLineChecker::Check(QStringView text) const
{
    const auto [words, comment] = SplitILLine(text);
    tagCheckedLine line;
    line.Comment = comment.trimmed().toString();
    if (words.empty())
        return line;

    line.Instruction = FindInstruction(words.front());
    if (!line.Instruction) {
        line.Errors.push_back({MessageCode::UnknownInstruction, words.front().toString()});
        return line;
    }
    for (const QStringView word : std::span(words).subspan(1))
        line.Operands << word.toString();
    if (CheckOperandCount(line))
        CheckOperands(line);
    return line;
}

std::optional<tagVerifyError> CLineChecker::CheckActual(const QString& operand, DataType type, bool written,
                                                        int place) const
{
    // Symbols are not looked up here, unlike in Resolve, so a name ends as an undefined symbol.
    const std::optional<ParsedOperand> parsed = ParseOperand(operand);
    if (!parsed)
        return WhyUnreadable(operand, place);
    return m_operands.Check(operand, *parsed, ActualOperand(type, written), place);
}

QStringList CLineChecker::ToSymbols(const tagInstruction& instruction, QStringList operands) const
{
    for (qsizetype index = 0; index < operands.size(); ++index) {
        // A literal that happens to be spelled like an address must stay as it is.
        if (!IsLiteralOperand(instruction, index))
            operands[index] = m_scope.ToSymbol(operands[index]);
    }
    return operands;
}

const tagInstruction* CLineChecker::FindInstruction(QStringView mnemonic) const
{
    const QString name = mnemonic.toString().toUpper();
    const tagInstruction* const found = m_instructions.FindInstruction(name);
    // The queryer also answers to the descriptions' own spelling of comparisons, "LD0" for "LD=".
    if (!found || found->Name != name)
        return nullptr;
    // An entry with another BaseName is replaced by the one found under that name, so the later
    // checks use the latter's operands and name. If there is none, the null reaches Check as an
    // unknown instruction.
    return found->BaseName == name ? found : m_instructions.FindInstruction(found->BaseName);
}

bool CLineChecker::CheckOperandCount(tagCheckedLine& line) const
{
    const QString& name = line.Instruction->Name;
    // Too few operands are an error, and extra ones are allowed only in a call, up to MaxParam. A
    // call that lists 1 operand and is given 4 has a surplus of 3.
    const qsizetype surplus = line.Operands.size() - std::ssize(line.Instruction->Operands);
    if (surplus < 0 || (surplus > 0 && !IsCallMnemonic(name)))
        line.Errors.push_back({MessageCode::OperandCount, m_instructions.LookupInstruction(name)->Syntax});
    else if (surplus > m_limits.MaxParam)
        line.Errors.push_back({MessageCode::TooManyActuals, {}, m_limits.MaxParam});
    // Check comes here with no errors so far, so an empty list means that the count is right.
    return line.Errors.empty();
}

std::optional<ParsedOperand> CLineChecker::Resolve(QString& operand, int place,
                                                   std::vector<tagVerifyError>& errors) const
{
    // The text is read as an operand first and looked up as a symbol only if that fails, so an
    // address wins over a symbol with the same spelling.
    std::optional<ParsedOperand> parsed = ParseOperand(operand, m_moreOPCounters);
    if (!parsed) {
        operand = m_scope.ToAddress(operand);
        parsed = ParseOperand(operand, m_moreOPCounters);
    }
    if (!parsed)
        errors.push_back(WhyUnreadable(operand, place));
    else if (const auto* const element = std::get_if<tagElementOperand>(&*parsed))
        operand = element->Text();
    else
        operand = operand.toUpper();
    return parsed;
}

void CLineChecker::CheckOperands(tagCheckedLine& line) const
{
    const tagInstruction& instruction = *line.Instruction;
    // Two passes are needed, since the span of one operand may depend on a later one, as with the
    // count of BMOV. An operand that could not be resolved stays empty and is passed over in the
    // second pass, so it gets no further error.
    Operands operands(line.Operands.size());
    for (int index = 0; index < line.Operands.size(); ++index) {
        QString& text = line.Operands[index];
        // In a call the literal operand is the name of a unit; elsewhere it is text to be stored.
        if (!IsLiteralOperand(instruction, index))
            operands[index] = Resolve(text, index + 1, line.Errors);
        else if (const auto fault = IsCallMnemonic(instruction.Name) ? CheckUnitName(text) : CheckText(text))
            line.Errors.push_back(*fault);
    }
    for (int index = 0; index < line.Operands.size(); ++index) {
        if (operands[index])
            CheckOperand(line.Operands[index], *operands[index], Wanted(line, operands, index), index + 1, line);
    }
    // The checks below read operands by fixed index and take them as valid one by one.
    if (!line.Errors.empty())
        return;
    if (instruction.Name == u"PLS")
        CheckPulseTable(operands, line);
    else if (IsFormOf(instruction, u"MOV"))
        CheckSpecialRegisterMove(operands, line);
}

void CLineChecker::CheckOperand(const QString& text, const ParsedOperand& operand, const tagOperand& wanted, int place,
                                tagCheckedLine& line) const
{
    // Passive elements are noted only for an operand that passed, so a span outside the model's
    // range is not recorded.
    if (const auto fault = m_operands.Check(text, operand, wanted, place))
        line.Errors.push_back(*fault);
    else if (const auto* const element = std::get_if<tagElementOperand>(&operand))
        NotePassive(*element, COperandChecker::ElementCount(*element, wanted), line.Passive);
}

void CLineChecker::CheckPulseTable(const Operands& operands, tagCheckedLine& line) const
{
    constexpr int wordsPerSegment = 4;
    constexpr int wordsAfterSegments = 5;
    // The table's start is given as a plain number, so it is turned into a D register to have its
    // range checked.
    const tagElementOperand table{ElemClass::D, int(IntegerOf(operands[0]).value_or(0))};
    // Three segments take 4 * 3 + 5 = 17 registers; from 100 on that is D100 to D116. A segment
    // count that is no constant is taken as 1.
    const int length = wordsPerSegment * int(IntegerOf(operands[1]).value_or(1)) + wordsAfterSegments;
    const tagOperand wanted{.Kinds = OperandKind::D, .Types = DataTypes16Bit, .Span = length};
    if (const auto fault = m_operands.Check(table.Text(), table, wanted, 1))
        line.Errors.push_back(*fault);
    else
        line.Passive.push_back({ElemClassName(ElemClass::D), table.Number, length});
}

void CLineChecker::CheckSpecialRegisterMove(const Operands& operands, tagCheckedLine& line) const
{
    // Only a constant can be judged here; a value moved from an element is known only when the
    // program runs.
    const std::optional<qint64> value = IntegerOf(operands[0]);
    if (const auto fault = value ? m_operands.CheckSpecialRegisterValue(line.Operands[1], *value) : std::nullopt)
        line.Errors.push_back(*fault);
}
