#include "compiler/image/ProgramParts.h"

#include "compiler/image/Coding.h"
#include "compiler/verify/LineChecker.h"
#include "datamodel/core/files/Codecs.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/files/ProFileData.h"
#include "datamodel/core/units/ILLine.h"
#include "platform/Files.h"

namespace {

/// A wizard marks its subroutines by adding this to their numbers.
constexpr int WizardNumberOffset = 256;
/// By ProgType.
constexpr std::array HighestNumbers = {15, 63, 99};

/// What the first operand of an instruction is; the others are always elements or constants.
enum class FirstOperand : quint8 { Ordinary, Text, Subroutine };

/// The program lists the operations that it uses, so reading it needs no description of the instructions.
struct tagOperation
{
    QString Mnemonic;
    quint8 OperandCount = 0;
    FirstOperand First = FirstOperand::Ordinary;

    void Serialize(CArchive& archive)
    {
        archive.Transfer(Mnemonic, OperandCount);
        TransferEnum(archive, First, FirstOperand::Subroutine);
    }
};

quint32 ChecksumOf(const QByteArray& program)
{
    return GetHashCrc32(0xFFFFFFFF, program);
}

class CProgramEncoder
{
public:
    explicit CProgramEncoder(std::span<const tagLoweredUnit> units) : m_units(units) {}

    QByteArray Encode()
    {
        WriteNumber(m_code, m_units.size());
        for (const tagLoweredUnit& unit : m_units)
            WriteUnit(unit);

        CArchive part = CArchive::ForStoring();
        WriteNumber(part, m_operations.size());
        for (tagOperation& operation : m_operations)
            operation.Serialize(part);
        return part.Bytes() + m_code.Bytes();
    }

private:
    void WriteUnit(const tagLoweredUnit& unit)
    {
        m_code.Write<quint8>(quint8(unit.File.ProgType));
        m_code.Write<qint8>(qint8(UnitNumber(unit.File)));
        WriteNumber(m_code,
                    std::ranges::count_if(unit.Code, [](const tagStatement& each) { return each.Instruction; }));
        for (const tagStatement& statement : unit.Code) {
            if (statement.Instruction)
                WriteStatement(statement);
        }
    }

    void WriteStatement(const tagStatement& statement)
    {
        const size_t opcode = OpcodeOf(statement);
        WriteNumber(m_code, opcode);
        FirstOperand form = m_operations[opcode].First;
        for (const QString& operand : statement.Operands) {
            if (form == FirstOperand::Subroutine)
                WriteNumber(m_code, IndexOfUnit(operand));
            else if (form == FirstOperand::Text)
                m_code.WriteText(operand);
            else
                WriteOperand(m_code, operand);
            form = FirstOperand::Ordinary;
        }
    }

    size_t OpcodeOf(const tagStatement& statement)
    {
        const tagInstruction& instruction = *statement.Instruction;
        const auto count = quint8(statement.Operands.size());
        const auto [entry, isNew] = m_opcodes.emplace(std::pair(&instruction, count), m_operations.size());
        if (isNew) {
            const FirstOperand first = IsCallMnemonic(instruction.Name)   ? FirstOperand::Subroutine
                                       : IsLiteralOperand(instruction, 0) ? FirstOperand::Text
                                                                          : FirstOperand::Ordinary;
            m_operations.push_back({instruction.Name, count, first});
        }
        return entry->second;
    }

    size_t IndexOfUnit(const QString& name) const
    {
        const auto isNamed = [&name](const tagLoweredUnit& unit) {
            return unit.File.Caption.compare(name, Qt::CaseInsensitive) == 0;
        };
        return std::ranges::find_if(m_units, isNamed) - m_units.begin();
    }

    std::span<const tagLoweredUnit> m_units;
    CArchive m_code = CArchive::ForStoring();
    std::vector<tagOperation> m_operations;
    std::map<std::pair<const tagInstruction*, quint8>, size_t> m_opcodes;
};

/// Whether the editor will split the line into these very words.
bool IsOneInstruction(const QString& line, const QStringList& words)
{
    const tagILLine pieces = SplitILLine(line);
    return pieces.comment.isEmpty() && std::ranges::equal(pieces.words, words) && !line.contains(u'\n') &&
           !line.contains(u'\r');
}

QString ReadLine(CArchive& code, const std::vector<tagOperation>& operations, const std::vector<tagDecodedUnit>& units)
{
    const qint64 opcode = ReadNumber(code, std::ssize(operations) - 1);
    if (!code.Ok())
        return {};
    const tagOperation& operation = operations[opcode];
    QStringList words{operation.Mnemonic};
    for (int index = 0; index < operation.OperandCount && code.Ok(); ++index) {
        if (index > 0 || operation.First == FirstOperand::Ordinary)
            words << ReadOperand(code);
        else if (operation.First == FirstOperand::Text)
            words << code.ReadText();
        else
            words << units[ReadNumber(code, std::ssize(units) - 1)].Name;
    }
    const QString line = words.join(u' ');
    if (!IsOneInstruction(line, words))
        code.Fail();
    return line;
}

bool ReadCode(const QByteArray& program, std::vector<tagDecodedUnit>& units)
{
    CArchive code = CArchive::ForLoading(program);
    std::vector<tagOperation> operations(ReadItemCount(code));
    for (tagOperation& operation : operations)
        operation.Serialize(code);
    if (ReadItemCount(code) != std::ssize(units))
        return false;
    for (tagDecodedUnit& unit : units) {
        TransferEnum(code, unit.Type, ProgType::Interrupt);
        unit.Number = code.Read<qint8>();
        for (qsizetype left = ReadItemCount(code); left > 0 && code.Ok(); --left)
            unit.Lines << ReadLine(code, operations, units);
    }
    return code.Ok() && code.AtEnd();
}

bool FitInAProject(const std::vector<tagDecodedUnit>& units)
{
    CUnitRoll roll;
    return std::ranges::all_of(units, [&roll](const tagDecodedUnit& unit) {
        return IsPlainFileName(unit.Name) && roll.Admit(unit.Type, unit.Number, unit.Name);
    });
}

} // namespace

int UnitNumber(const tagFileProp& unit)
{
    const bool isWizards = unit.ProgType == ProgType::Subroutine && unit.POUID >= WizardNumberOffset;
    return isWizards ? unit.POUID - WizardNumberOffset : std::max(unit.POUID, -1);
}

bool CUnitRoll::Admit(ProgType type, int number, const QString& name)
{
    const bool hasNoSource = type == ProgType::Interrupt && number == -1;
    const bool isInRange = number >= 0 && number <= HighestNumbers.at(size_t(type));
    return m_names.insert(name.toUpper()).second &&
           (hasNoSource || (isInRange && m_numbers.emplace(type, number).second));
}

QByteArray EncodeProgram(std::span<const tagLoweredUnit> units)
{
    return CProgramEncoder(units).Encode();
}

std::optional<QByteArray> EncodeUnitInfo(std::span<const tagLoweredUnit> units, const QByteArray& program)
{
    CArchive part = CArchive::ForStoring();
    part.Write<quint32>(ChecksumOf(program));
    WriteNumber(part, units.size());
    for (const tagLoweredUnit& unit : units) {
        CProFileData& data = *unit.File.Data;
        std::optional<QByteArray> password =
            data.IsProtected() ? CCrypter::EncryptSecret(data.GetPassword()) : QByteArray();
        if (!password)
            return std::nullopt;
        part.WriteText(unit.File.Caption);
        part.Transfer(*password);
        data.GetLVTData()->Serialize(part);
    }
    return part.Bytes();
}

std::variant<std::vector<tagDecodedUnit>, DecodeFailure> DecodeUnits(const QByteArray& program,
                                                                     const QByteArray& unitInfo)
{
    // A download that was cut short can leave the PLC with the names of another program.
    CArchive info = CArchive::ForLoading(unitInfo);
    if (info.Read<quint32>() != ChecksumOf(program))
        return DecodeFailure::Damaged;

    std::vector<tagDecodedUnit> units;
    for (qsizetype left = ReadItemCount(info); left > 0 && info.Ok(); --left) {
        tagDecodedUnit& unit = units.emplace_back();
        QByteArray secret;
        info.Transfer(unit.Name, secret);
        unit.Locals.Serialize(info);
        const std::optional<QString> password = secret.isEmpty() ? QString() : CCrypter::DecryptSecret(secret);
        if (!password && info.Ok())
            return DecodeFailure::OtherKey;
        unit.Password = password.value_or(QString());
    }
    if (!info.Ok() || !info.AtEnd() || !ReadCode(program, units) || !FitInAProject(units))
        return DecodeFailure::Damaged;
    return units;
}
