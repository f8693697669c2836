#pragma once

#include "catalogue/records/Element.h"
#include "catalogue/records/SeriesTraits.h"

/// The form in which an operand is written.
enum class OperandForm {
    Empty = 0,
    Invalid = 1,
    /// D100, C248OP
    Register = 2,
    /// -12, 16#FF
    Integer = 3,
    /// 1.5E+3
    Real = 4,
    /// "text"
    Text = 5,
    /// PX3, PY0: an input or output reached directly, not through its image.
    Peripheral = 6,
    /// A symbol, #local symbol, label or unit name.
    Name = 7,
    /// K4M0
    BitGroup = 14,
    /// D0Z1
    Indexed = 16,
    /// K4M0Z1
    IndexedBitGroup = 18,
    /// D10.3, U1.20
    RegisterBit = 41,
    /// U1.2Z3
    IndexedRegisterBit = 42,
};

/// No operand of any form is longer: a name, a number or a quoted text all stay well within it. A longer text is
/// invalid without being read, so a stored text of any length costs no more than this.
inline constexpr qsizetype LongestOperand = 256;

/// The address that users know an element by: (X, 8) is "X10".
QString ElemAddress(ElemClass elemClass, int number);

/// Whether the model belongs to a family in which more counters take the suffix OP.
inline bool HasMoreOPCounters(quint16 mainModuleNo)
{
    return SeriesTraitsOfMainModule(mainModuleNo).moreOPCounters;
}

/// Splits an operand into its parts, in either case. It knows the syntax only: ranges are the model's business.
class CElemAddressAnalyse
{
public:
    /// With `numbering` 8 the number of an X or Y must be octal and is read so; otherwise all digits are decimal.
    /// `moreOPCounters` is for the families in which more counters take the suffix OP.
    OperandForm Analyse(QStringView text, int numbering = 0, bool moreOPCounters = false);

    OperandForm GetElemState() const { return m_kind; }
    /// Whether the operand names an element, in any form. Only then do the parts below mean anything.
    bool IsAddress() const { return m_class != ElemClass::Other; }

    /// In upper case. PX and PY keep their names and belong to the classes X and Y.
    const QString& GetRegName() const { return m_register; }
    ElemClass GetRegIndex() const { return m_class; }
    int GetRegOffset() const;

    /// Digits as they were written; empty for a part that the operand lacks.
    const QString& GetNumberText() const { return m_number; }
    const QString& GetGroupText() const { return m_group; }
    const QString& GetBitText() const { return m_bit; }
    const QString& GetIndexText() const { return m_index; }
    bool HasOPSuffix() const { return m_hasOP; }

    /// The address in upper case and without leading zeros, with another number or bit where one is given.
    QString Compose(QStringView number = {}, QStringView bit = {}) const;

private:
    bool SplitAddress(QStringView text);
    bool PartsAgree(bool moreOPCounters) const;
    OperandForm AddressKind() const;

    OperandForm m_kind = OperandForm::Empty;
    ElemClass m_class = ElemClass::Other;
    int m_base = 10;
    QString m_register;
    QString m_number;
    QString m_group;
    QString m_bit;
    QString m_index;
    bool m_hasOP = false;
};
