/*
 * Respells operands and decides which of them may be written or forced, working on the parts that
 * CElemAddressAnalyse finds. Respelling goes through Compose, so a converted address also comes
 * out in canonical form.
 */
#include "datamodel/core/elements/ElemFunctions.h"

#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "platform/Numbers.h"

namespace {

/// Accepts every counter with OP that any family has: whether this model has it was checked when it was typed.
CElemAddressAnalyse Analysed(const QString& operand, int numbering = 0)
{
    CElemAddressAnalyse analyser;
    analyser.Analyse(operand, numbering, true);
    return analyser;
}

} // namespace

QString g_fCanonicalAddress(const QString& operand)
{
    const CElemAddressAnalyse analyser = Analysed(operand);
    return analyser.IsAddress() ? analyser.Compose() : operand;
}

QString g_fDecimalAddress(const QString& operand)
{
    QString address = g_fCanonicalAddress(operand);
    // The canonical step leaves the digits in their base, so x017 becomes X17 first and then, read
    // as octal, X15.
    g_fConvertAddrBaseFromAddr(address, 8, 10);
    return address;
}

void g_fConvertAddrBaseFromAddr(QString& operand, int fromBase, int toBase)
{
    g_fConvertAddrBaseFromAnalyser(Analysed(operand), operand, fromBase, toBase);
}

// The analyser must hold the analysis of this same operand, because the new text is composed from
// its parts alone.
void g_fConvertAddrBaseFromAnalyser(const CElemAddressAnalyse& analyser, QString& operand, int fromBase, int toBase)
{
    if (NumberSystemOf(analyser.GetRegIndex()) != 8)
        return;
    // Digits foreign to the base yield no number: X18 read as octal stays X18.
    if (const std::optional<qint64> number = ParseInt(analyser.GetNumberText(), fromBase))
        operand = analyser.Compose(QString::number(*number, toBase));
}

bool g_fCanForceOrWrite(const QString& operand, bool force, int numbering)
{
    const CElemAddressAnalyse analyser = Analysed(operand, numbering);
    const ElemClass elemClass = analyser.GetRegIndex();
    if (!analyser.IsAddress() || elemClass == ElemClass::LM || elemClass == ElemClass::V)
        return false;
    // K4M0 may be written but not forced, K4SM0 neither; without a group both are allowed.
    return analyser.GetGroupText().isEmpty() || (!force && elemClass != ElemClass::SM);
}
