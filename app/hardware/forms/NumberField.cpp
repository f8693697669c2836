/*
 * Reads, shows and steps a number typed in decimal or octal. The field keeps its range as plain
 * integers, while the spin inside it is given that range as the digits on screen. The number is
 * parsed from the text at each call, after mask blanks are removed, so there is no stored value to
 * keep in step.
 */
#include "app/hardware/forms/NumberField.h"

#include "app/framework/controls/MultiBaseSpin.h"
#include "platform/Numbers.h"

#include <limits>

namespace {

constexpr int Octal = 8;

/// Input masks leave blanks and underscores where nothing was typed.
QString WithoutMaskBlanks(QString text)
{
    return text.remove(u' ').remove(u'_');
}

} // namespace

CNumberField::CNumberField(QWidget* parent)
    : CNumberEdit(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), parent),
      m_spin(new CMultiBaseSpin(*this))
{
    m_spin->SetReader([](const QString& text) { return LeadingInt(WithoutMaskBlanks(text)); });
    m_spin->SetRange(m_first, m_last);
    KeepMinusInFront();
    connect(m_spin, &CMultiBaseSpin::stepped, this, [this] { emit stepped(Value()); });
}

void CNumberField::SetRange(int first, int last)
{
    m_first = first;
    m_last = last;
    // The spin counts in the digits that it shows, so an octal range is given as those digits.
    const auto digits = [this](int value) {
        // In octal, 255 is written 377 and goes to the spin as the int 377, because the spin's
        // reader takes the text as plain decimal digits.
        return m_base == Octal ? LeadingInt(QString::number(value, Octal)) : value;
    };
    m_spin->SetRange(digits(first), digits(last));
    m_spin->SetFalling(first > last);
}

void CNumberField::SetBase(int base)
{
    m_base = base;
    m_spin->SetBase(base);
    // The spin's digits depend on the base, so the same range has to be handed over again.
    SetRange(m_first, m_last);
}

int CNumberField::Value() const
{
    return LeadingInt(WithoutMaskBlanks(text()), m_base);
}

bool CNumberField::HasNumber() const
{
    return StartsWithNumber(WithoutMaskBlanks(text()), m_base);
}

qint64 CNumberField::TypedValue() const
{
    return LeadingInt64(WithoutMaskBlanks(text()), m_base);
}

void CNumberField::SetValue(int value)
{
    setText(QString::number(value, m_base));
}

QString CNumberField::RangeMessage() const
{
    if (m_base == Octal)
        return tr("Enter an octal number from %1 to %2.")
            .arg(QString::number(Lowest(), Octal), QString::number(Highest(), Octal));
    return tr("Enter a number from %1 to %2.").arg(Lowest()).arg(Highest());
}
