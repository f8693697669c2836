#pragma once

#include "catalogue/records/Module.h"
#include "compiler/verify/Operand.h"

#include <QCoreApplication>

class CXMLHDSetQueryer;

/// Holds one operand against what an instruction takes in that place and what the PLC model has.
class COperandChecker
{
    Q_DECLARE_TR_FUNCTIONS(COperandChecker)

public:
    using Fault = std::optional<tagVerifyError>;

    COperandChecker(const CXMLHDSetQueryer& hardware, const tagProgLimit& limits)
        : m_hardware(hardware), m_limits(limits)
    {}

    /// `place` counts the operands from 1, as the messages do.
    Fault Check(const QString& text, const ParsedOperand& operand, const tagOperand& wanted, int place) const;
    Fault CheckSpecialRegisterValue(const QString& specialRegister, qint64 value) const;

    /// How many elements the instruction uses from this one on.
    static int ElementCount(const tagElementOperand& element, const tagOperand& wanted);

private:
    Fault CheckElement(const tagElementOperand& element, const tagOperand& wanted, int place) const;
    Fault CheckNumbers(const tagElementOperand& element, const tagOperand& wanted, int place) const;
    Fault CheckWritable(const tagElementOperand& element, int count, int place) const;
    static Fault CheckInteger(const tagIntegerOperand& integer, const tagOperand& wanted, int place);
    static Fault CheckReal(const QString& text, double value, const tagOperand& wanted, int place);

    tagValueRange RangeOfClass(QStringView name) const;
    tagValueRange NumberRange(const tagElementOperand& element, const tagOperand& wanted) const;

    static tagVerifyError WrongKind(const QString& text, const tagOperand& wanted, int place);
    static tagVerifyError OutOfRange(const QString& text, const QString& lowest, const QString& highest, int place);

    const CXMLHDSetQueryer& m_hardware;
    tagProgLimit m_limits;
};
