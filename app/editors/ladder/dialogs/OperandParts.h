#pragma once

#include "catalogue/records/Instruction.h"

class CMultiBaseSpin;
class QLineEdit;
struct tagAddressLimit;

/// An operand in the pieces that the entry dialogs have fields for.
struct tagOperandParts
{
    OperandKind kind = OperandKind::Constant;
    /// Of a constant: 2, 8, 10 or 16.
    int base = 10;
    /// The element's number, "10.3" for a register's bit, the word of a module, the digits of a constant, or a text.
    QString value;
    /// The digit count of a bit group, or the slot of a module.
    QString count;
    /// The number of the index register.
    QString index;

    /// Takes a verified operand in address form.
    static tagOperandParts Split(const QString& operand);
    QString Join() const;
};

/// In the order of their bits.
std::vector<OperandKind> KindsIn(OperandKinds kinds);

bool IsBitGroup(OperandKind kind);

/// The letters that the kind's addresses are written with: "M" for KnM, "U" for Un.b, "D" for Dn.b.
QString RegisterOf(OperandKind kind);

/// Takes true numbers.
void SetSpinRange(CMultiBaseSpin& spin, const tagAddressLimit& range);
void AcceptDigitsOnly(QLineEdit& edit, bool digitsOnly);
/// An edit of the width of so many digits.
QLineEdit* CreateField(const QString& name, int digits);
