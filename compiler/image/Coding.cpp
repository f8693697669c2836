#include "compiler/image/Coding.h"

#include "compiler/verify/Operand.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int BitsPerByte = 7;
constexpr quint8 MoreFollows = 0x80;
/// Five bytes hold every number that is written.
constexpr int MaxNumberBits = 5 * BitsPerByte;

// An operand begins with one byte. Its low four bits are an element's class or one of these two:
constexpr quint8 TypeMask = 0x0F;
constexpr quint8 IntegerType = 14;
constexpr quint8 RealType = 15;
// Its high bits say which further numbers an element has, and PX, PY or OP,
constexpr quint8 HasGroup = 0x10;
constexpr quint8 HasPart = 0x20;
constexpr quint8 HasIndex = 0x40;
constexpr quint8 IsSpecial = 0x80;
// or an integer's base and sign.
constexpr std::array Bases = {10, 2, 8, 16};
constexpr int BaseShift = 4;
constexpr quint8 IsNegative = 0x80;

constexpr std::pair<quint8, std::optional<int> tagElementOperand::*> FurtherNumbers[] = {
    {HasGroup, &tagElementOperand::GroupDigits},
    {HasPart, &tagElementOperand::Part},
    {HasIndex, &tagElementOperand::Index}};

void Write(CArchive& archive, const tagElementOperand& element)
{
    quint8 head = quint8(element.Class) | (element.IsPeripheral || element.HasOP ? IsSpecial : 0);
    for (const auto& [flag, number] : FurtherNumbers)
        head |= element.*number ? flag : 0;
    archive.Write<quint8>(head);
    WriteNumber(archive, element.Number);
    for (const auto& [flag, number] : FurtherNumbers) {
        if (element.*number)
            WriteNumber(archive, *(element.*number));
    }
}

void Write(CArchive& archive, const tagIntegerOperand& integer)
{
    const auto base = std::ranges::find(Bases, integer.Base) - Bases.begin();
    archive.Write<quint8>(quint8(IntegerType | base << BaseShift | (integer.Value < 0 ? IsNegative : 0)));
    WriteNumber(archive, std::abs(integer.Value));
}

void Write(CArchive& archive, double real)
{
    archive.Write<quint8>(RealType);
    archive.Write<float>(float(real));
}

QString ReadElement(CArchive& archive, quint8 head)
{
    tagElementOperand element{ElemClass(head & TypeMask), int(ReadNumber(archive))};
    for (const auto& [flag, number] : FurtherNumbers) {
        if (head & flag)
            element.*number = int(ReadNumber(archive));
    }
    (element.Class == ElemClass::C ? element.HasOP : element.IsPeripheral) = head & IsSpecial;
    return element.Text();
}

QString ReadInteger(CArchive& archive, quint8 head)
{
    const qint64 amount = ReadNumber(archive, std::numeric_limits<quint32>::max());
    return tagIntegerOperand{head & IsNegative ? -amount : amount, Bases[(head >> BaseShift) % Bases.size()]}.Text();
}

QString ReadReal(CArchive& archive)
{
    std::array<char, 32> digits{};
    const char* const end = std::to_chars(digits.begin(), digits.end(), archive.Read<float>()).ptr;
    const QString text = QString::fromLatin1(digits.data(), end - digits.data()).toUpper();
    return text.contains(u'.') || text.contains(u'E') ? text : text + ".0";
}

} // namespace

void WriteNumber(CArchive& archive, quint64 number)
{
    for (; number >= MoreFollows; number >>= BitsPerByte)
        archive.Write<quint8>(quint8(number | MoreFollows));
    archive.Write<quint8>(quint8(number));
}

qint64 ReadNumber(CArchive& archive, qint64 highest)
{
    qint64 number = 0;
    for (int shift = 0; shift < MaxNumberBits && number <= highest; shift += BitsPerByte) {
        const auto byte = archive.Read<quint8>();
        number |= qint64(byte & ~MoreFollows) << shift;
        if (!(byte & MoreFollows) && number <= highest)
            return number;
    }
    archive.Fail();
    return 0;
}

qsizetype ReadItemCount(CArchive& archive)
{
    return ReadNumber(archive, archive.Remaining());
}

void WriteOperand(CArchive& archive, const QString& operand)
{
    std::visit([&archive](const auto& value) { Write(archive, value); }, ParseOperand(operand).value());
}

QString ReadOperand(CArchive& archive)
{
    const auto head = archive.Read<quint8>();
    const quint8 type = head & TypeMask;
    const QString text = type == RealType      ? ReadReal(archive)
                         : type == IntegerType ? ReadInteger(archive, head)
                                               : ReadElement(archive, head);
    if (!ParseOperand(text))
        archive.Fail();
    return text;
}
