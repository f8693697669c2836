/*
 * Turns a register's value into text in a chosen base and reads such text back. A base is known by
 * its translated name, and the position of that name in RegisterBaseNames is its number in
 * RegisterBase, so both must keep the same order.
 */
#include "app/online/monitor/registers/RegisterValues.h"

#include "app/framework/elements/ValueCheck.h"

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(RegisterValues)
};

constexpr qsizetype BinaryGroup = 4;

QString GroupedBinary(quint16 value)
{
    QString digits = QString::number(value, 2);
    // Works from the right, so a space put in never shifts a position still to come. For 18, the
    // digits 10010 get a space at position 1 and become 1 0010. Eight digits get none at position
    // 0.
    for (qsizetype position = digits.size() - BinaryGroup; position > 0; position -= BinaryGroup)
        digits.insert(position, u' ');
    return digits;
}

} // namespace

QStringList RegisterBaseNames()
{
    return {Texts::tr("Decimal"), Texts::tr("Unsigned decimal"), Texts::tr("Binary"), Texts::tr("Octal"),
            Texts::tr("Hexadecimal")};
}

QString RegisterBaseName(RegisterBase base)
{
    return RegisterBaseNames().at(static_cast<int>(base));
}

QString FormatRegisterValue(quint16 value, const QString& baseName)
{
    // An unknown name has the index -1, which matches no case and so ends in the empty text.
    switch (static_cast<RegisterBase>(RegisterBaseNames().indexOf(baseName))) {
    case RegisterBase::Decimal:
    case RegisterBase::Unsigned:
        return QString::number(value);
    case RegisterBase::Binary:
        return "2#" + GroupedBinary(value);
    case RegisterBase::Octal:
        return "8#" + QString::number(value, 8);
    case RegisterBase::Hexadecimal:
        return "16#" + QString::number(value, 16);
    }
    return {};
}

std::optional<quint16> ReadRegisterValue(const QString& text)
{
    const QString number = QString(text).remove(u' ');
    // The register's unsigned value, in any of the forms it is shown in.
    const tagCheckedValue checked = CheckValueToSend(number, DataType::Word);
    return checked.problem.isEmpty() ? std::optional(static_cast<quint16>(checked.value.toUInt())) : std::nullopt;
}
