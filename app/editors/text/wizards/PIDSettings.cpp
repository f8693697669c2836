/*
 * Turns the choices made in the PID wizard into the text of a subroutine, and checks them page by
 * page beforehand. The text and the checks sit in two local classes that share a translation
 * context, and the free functions further down are the way in from outside. The control word and
 * the optional registers are derived from the same used flags, so a bit that is set goes with the
 * registers moved for it. No state is kept between calls. The text builder tests no ranges or
 * overlaps, so the page checks have to pass before it runs.
 */
#include "app/editors/text/wizards/PIDSettings.h"

#include "compiler/Verifier.h"
#include "datamodel/core/ErrorCenter.h"

#include <QCoreApplication>

namespace {

// Both bounds count as inside. The 64-bit parameters let a caller pass a sum such as block + 25
// without int overflow, provided it widens before adding.
bool Within(qint64 value, qint64 lower, qint64 upper)
{
    return value >= lower && value <= upper;
}

/// The texts of the PID wizard's subroutine and checks.
class CPIDTexts
{
    Q_DECLARE_TR_FUNCTIONS(CDlgPIDGuide)

public:
    // An area ends at its start plus its size minus one: with block 0 and output 28 the text names
    // D0 to D25 and D28 to D34.
    static QString Overlap(const tagPIDSettings& s)
    {
        return tr("The parameters take D%1 to D%2 and the output D%3 to D%4. The set value, the process value and "
                  "these two areas must each have registers of their own.")
            .arg(s.block)
            .arg(qint64{s.block} + tagPIDSettings::BlockSize - 1)
            .arg(s.output)
            .arg(qint64{s.output} + tagPIDSettings::OutputSize - 1);
    }

    // The 7 is written into the text and not taken from OutputSize, so the two have to change
    // together. The caller works out lastFirst: for a last register of 7999 it passes 7993.
    static QString OutputPastEnd(int lastFirst)
    {
        return tr("The 7 output registers must end within the model's D registers: the first can be at most D%1.")
            .arg(lastFirst);
    }

    static CGeneratedUnit Build(const tagPIDSettings& s);

private:
    static void MoveParameters(CLoopLines& text, const tagPIDSettings& s);
    static void MoveOptions(CLoopLines& text, const tagPIDSettings& s);
    static void CommentOutputs(CLoopLines& text, const tagPIDSettings& s);
};

// The order of the calls matters: the moves follow the first LD and the PID instruction follows
// the second, so the parameters are in their registers before the instruction uses them.
CGeneratedUnit CPIDTexts::Build(const tagPIDSettings& s)
{
    CGeneratedUnit unit;
    CLoopLines text(unit, s.name, s.writeComments);
    unit.AddLine(tr("// PID loop, written by the PID wizard") + "\r\n");
    unit.AddLine("LD \t\t    SM0 \r\n");
    MoveParameters(text, s);
    MoveOptions(text, s);
    unit.AddLine("\r\nLD \t\t   SM0\r\n");
    CommentOutputs(text, s);
    // The operands come in the order set value, process value, parameter block, output. This form
    // of arg() replaces its markers in one pass, so a percent sign with a digit in the translated
    // comment is not taken for an operand. It accepts strings, hence the conversions.
    unit.AddLine(QString("PID \t\tD%1 D%2 D%3 D%4 \t\t\t\t// %5\r\n")
                     .arg(QString::number(s.setValueRegister), QString::number(s.processValueRegister),
                          QString::number(s.block), QString::number(s.output), tr("PID control")));
    return unit;
}

/// The set value, and the parameters that every loop has, with the meaning of each bit of the control word.
void CPIDTexts::MoveParameters(CLoopLines& text, const tagPIDSettings& s)
{
    const int b = s.block;
    // Worked out from the same settings that MoveOptions reads, so the word and the optional
    // registers agree.
    const quint16 word = BuildControlWord(s);
    // The set value goes to a register of its own outside the block; the moves below count from
    // the block's first register.
    text.Move(s.setValue, s.setValueRegister, tr("Set value"));
    text.Move(s.samplingTime, b, tr("Sampling time (ms)"));
    text.Move(word, b + 1, tr("Control word"));
    // Must list the same bits as BuildControlWord, otherwise the comments describe another word
    // than the one moved. Bits 2 and 3 appear in neither table.
    const std::array<std::pair<int, QString>, 8> bits = {{
        {0, tr("PID: direct action")},
        {1, tr("PID: dead band on")},
        {4, tr("PID: PV alarms on")},
        {5, tr("PID: output alarms on")},
        {6, tr("PID: output limits on")},
        {7, tr("PID: integral limits on")},
        {8, tr("PID: time-proportioned")},
        {9, tr("PID: drives output Y")},
    }};
    // The bits are commented whether they are set or not, so the comments do not depend on the
    // options chosen.
    for (const auto& [bit, meaning] : bits)
        text.BitComment(b + 1, bit, meaning);
    // Values are moved as entered and the scale appears just in the comment: an integral time of
    // 20 stands for 2000 ms.
    text.Move(s.inputFilter, b + 2, tr("Input filter (%)"));
    text.Move(s.proportionalGain, b + 3, tr("Proportional gain (%)"));
    text.Move(s.integralTime, b + 4, tr("Integral time (x100 ms)"));
    text.Move(s.derivativeGain, b + 5, tr("Derivative gain (%)"));
    text.Move(s.derivativeTime, b + 6, tr("Derivative time (x10 ms)"));
}

/// The parameters of the options chosen; the others' registers stay as they are.
void CPIDTexts::MoveOptions(CLoopLines& text, const tagPIDSettings& s)
{
    const int b = s.block;
    if (s.deadBand.used)
        text.Move(s.deadBand.value, b + 7, tr("Dead band"));
    // Same order as s.limits, which is also the order of control bits 4 to 7. Moving an entry in
    // one place means moving it in the others.
    const std::array<std::pair<QString, QString>, 4> pairNames = {{
        {tr("PV alarm: high"), tr("PV alarm: low")},
        {tr("Output alarm: high"), tr("Output alarm: low")},
        {tr("Output: upper limit"), tr("Output: lower limit")},
        {tr("Integral: upper limit"), tr("Integral: lower limit")},
    }};
    // Pair n takes b + 8 + 2n and b + 9 + 2n. With block 0, the integral limits (pair 3) land in
    // D14 and D15, directly before the output period in D16 and the output number in D17. A
    // skipped pair keeps its place, so later pairs do not shift.
    for (int pair = 0; pair < std::ssize(s.limits); ++pair) {
        if (!s.limits.at(pair).used)
            continue;
        text.Move(s.limits.at(pair).first, b + 8 + 2 * pair, pairNames.at(pair).first);
        text.Move(s.limits.at(pair).second, b + 9 + 2 * pair, pairNames.at(pair).second);
    }
    if (s.outputPeriod.used)
        text.Move(s.outputPeriod.value, b + 16, tr("Output period (ms)"));
    if (s.outputY.used)
        text.Move(s.outputY.value, b + 17, tr("Output Y number"));
}

/// Names the process value and what the subroutine writes, down to each alarm flag.
void CPIDTexts::CommentOutputs(CLoopLines& text, const tagPIDSettings& s)
{
    // The process value is an input of the loop: it gets a comment but no move.
    text.Comment(Register(s.processValueRegister), tr("Process value"));
    const std::array outputs = {tr("Output value"),    tr("Error"),       tr("Proportional part"), tr("Integral part"),
                                tr("Derivative part"), tr("Filtered PV"), tr("Alarm flags")};
    // There must be a name for each of the OutputSize registers, since at() throws past the end of
    // the array.
    for (int index = 0; index < tagPIDSettings::OutputSize; ++index)
        text.Comment(Register(s.output + index), outputs.at(index));
    const std::array flags = {tr("PID: PV high alarm"),     tr("PID: PV low alarm"),     tr("PID: output high alarm"),
                              tr("PID: output low alarm"),  tr("PID: output at upper"),  tr("PID: output at lower"),
                              tr("PID: integral at upper"), tr("PID: integral at lower")};
    // The flags are bits of the last output register, D34 when the output starts at D28. They
    // follow the order of the limit pairs, upper side first: bit 2n for the upper and 2n + 1 for
    // the lower side of pair n.
    for (int bit = 0; bit < std::ssize(flags); ++bit)
        text.BitComment(s.output + 6, bit, flags.at(bit));
}

// Each check stops at the first fault and returns nothing when the page is in order. Where a fault
// lies between several fields rather than in one, no field name is passed.
class CPIDChecks
{
    Q_DECLARE_TR_FUNCTIONS(CDlgPIDGuide)

public:
    // The two areas are fitted below the last register first, then the single registers are
    // checked, then the values. With a last register of 7999, the block can start at D7974 at most
    // and the output at D7993.
    static WizardCheck Page1(const tagPIDSettings& s, int last)
    {
        const auto above = [last](qint64 number) { return !AreaFits(number, 1, last); };
        // With the default areas D0 to D25 and D28 to D34, the gap at D26 and D27 holds the
        // default set value and process value registers.
        const auto inAreas = [&s](int number) {
            return Within(number, s.block, qint64{s.block} + tagPIDSettings::BlockSize - 1) ||
                   Within(number, s.output, qint64{s.output} + tagPIDSettings::OutputSize - 1);
        };
        if (!AreaFits(s.block, tagPIDSettings::BlockSize, last))
            return Fault(tr("The 26 parameter registers must end within the model's D registers: the first can be at "
                            "most D%1.")
                             .arg(last - (tagPIDSettings::BlockSize - 1)),
                         "block");
        if (!AreaFits(s.output, tagPIDSettings::OutputSize, last))
            return Fault(OutputPastEnd(last - (tagPIDSettings::OutputSize - 1)), "output");
        if (s.setValueRegister == s.processValueRegister)
            return Fault(tr("The set value and the process value need registers of their own."));
        if (above(s.setValueRegister))
            return Fault(tr("The set value's register can be at most D%1.").arg(last), "setValueRegister");
        if (inAreas(s.setValueRegister))
            return Fault(CPIDTexts::Overlap(s));
        if (above(s.processValueRegister))
            return Fault(tr("The process value's register can be at most D%1.").arg(last), "processValueRegister");
        // The clash between the two areas themselves is tested here as well, because it shares its
        // message with a register lying inside one of them.
        if (inAreas(s.processValueRegister) || AreasOverlap(s))
            return Fault(CPIDTexts::Overlap(s));
        if (!Within(s.setValue, LowestWord, HighestWord))
            return Fault(tr("The set value must lie between -32768 and 32767."), "setValue");
        if (!Within(s.samplingTime, 1, HighestWord))
            return Fault(tr("The sampling time must lie between 1 and 32767 ms."), "samplingTime");
        return std::nullopt;
    }

    static WizardCheck Page2(const tagPIDSettings& s)
    {
        if (!Within(s.inputFilter, 0, 99))
            return Fault(tr("The input filter must lie between 0 and 99 %."), "inputFilter");
        if (!Within(s.proportionalGain, 1, HighestWord))
            return Fault(tr("The proportional gain must lie between 1 and 32767 %."), "proportionalGain");
        if (!Within(s.integralTime, 0, HighestWord))
            return Fault(tr("The integral time must lie between 0 and 32767."), "integralTime");
        if (!Within(s.derivativeGain, 0, 100))
            return Fault(tr("The derivative gain must lie between 0 and 100 %."), "derivativeGain");
        if (!Within(s.derivativeTime, 0, HighestWord))
            return Fault(tr("The derivative time must lie between 0 and 32767."), "derivativeTime");
        return std::nullopt;
    }

    // The values are checked even when their boxes are unchecked, so a value out of range is
    // refused although it would not be written. The defaults of 0 pass the two range checks.
    static WizardCheck Page3(const tagPIDSettings& s, CVerifier* verifier)
    {
        // A value below -32768 would not compile, and none below 0 means anything here.
        if (!Within(s.deadBand.value, 0, HighestWord))
            return Fault(tr("The dead band must lie between 0 and 32767."), "deadBand");
        if (!Within(s.outputPeriod.value, 0, HighestWord))
            return Fault(tr("The output period must lie between 0 and 32767 ms."), "outputPeriod");
        // Comes last, so the verifier runs only once the plain range checks have passed.
        if (const std::optional<QString> refused = CheckOutputY(s.outputY.value, verifier))
            return Fault(*refused, "outputY");
        return std::nullopt;
    }

    // Ranges are checked for used and unused pairs alike, but the order of the two limits just for
    // used ones: an untouched pair is 0 and 0, which would break the rule that the second lies
    // below the first.
    static WizardCheck Page4(const tagPIDSettings& s)
    {
        // Indexed by 2 * pair + side, so the lower limit of pair 2 is entry 5, "limit2Second".
        const std::array<const char*, 8> fields = {"limit0First", "limit0Second", "limit1First", "limit1Second",
                                                   "limit2First", "limit2Second", "limit3First", "limit3Second"};
        for (int pair = 0; pair < 2; ++pair) {
            for (int side = 0; side < 2; ++side) {
                const tagLimitPair& limits = s.limits.at(pair);
                if (!Within(side == 0 ? limits.first : limits.second, 0, HighestWord))
                    return Fault(tr("An alarm limit must lie between 0 and 32767."), fields.at(2 * pair + side));
            }
        }
        // Unlike the alarms, the limits of the output and of the integral may be negative.
        for (int pair = 2; pair < 4; ++pair) {
            for (int side = 0; side < 2; ++side) {
                const tagLimitPair& limits = s.limits.at(pair);
                if (!Within(side == 0 ? limits.first : limits.second, LowestWord, HighestWord))
                    return Fault(tr("A limit must lie between -32768 and 32767."), fields.at(2 * pair + side));
            }
        }
        // The sequence decides which message appears when several pairs are in the wrong order:
        // limits before alarms.
        const std::array<std::pair<int, QString>, 4> order = {{
            {2, tr("The output's lower limit must lie below its upper limit.")},
            {3, tr("The integral's lower limit must lie below its upper limit.")},
            {0, tr("The process value's low alarm must lie below its high alarm.")},
            {1, tr("The output's low alarm must lie below its high alarm.")},
        }};
        for (const auto& [pair, message] : order) {
            const tagLimitPair& limits = s.limits.at(pair);
            // Equal limits are refused too: 100 and 100 is a fault, 100 and 99 is not. The fault
            // points at the lower field.
            if (limits.used && limits.second >= limits.first)
                return Fault(message, fields.at(2 * pair + 1));
        }
        return std::nullopt;
    }

private:
    // Two areas meet when each starts no later than the other ends. Block 0 and output 28: 0 <= 34
    // holds but 28 <= 25 does not, so they are apart; output 25 would share D25.
    static bool AreasOverlap(const tagPIDSettings& s)
    {
        return s.block <= qint64{s.output} + tagPIDSettings::OutputSize - 1 &&
               s.output <= qint64{s.block} + tagPIDSettings::BlockSize - 1;
    }
};

} // namespace

// Bit 0 stands for direct action and so is the inverse of reverseAction; the default settings give
// 0. Direct action with the dead band and the process value alarms gives 1 + 2 + 16 = 19.
quint16 BuildControlWord(const tagPIDSettings& s)
{
    const std::array<std::pair<int, bool>, 8> bits = {{
        {0, !s.reverseAction},
        {1, s.deadBand.used},
        {4, s.limits[0].used},
        {5, s.limits[1].used},
        {6, s.limits[2].used},
        {7, s.limits[3].used},
        {8, s.outputPeriod.used},
        {9, s.outputY.used},
    }};
    quint16 word = 0;
    for (const auto& [bit, set] : bits)
        word |= set ? quint16(1u << bit) : 0;
    return word;
}

WizardCheck ValidatePage1(const tagPIDSettings& settings, int lastRegister)
{
    return CPIDChecks::Page1(settings, lastRegister);
}

WizardCheck ValidatePage2(const tagPIDSettings& settings)
{
    return CPIDChecks::Page2(settings);
}

WizardCheck ValidatePage3(const tagPIDSettings& settings, CVerifier* verifier)
{
    return CPIDChecks::Page3(settings, verifier);
}

WizardCheck ValidatePage4(const tagPIDSettings& settings)
{
    return CPIDChecks::Page4(settings);
}

CGeneratedUnit BuildILText(const tagPIDSettings& settings)
{
    return CPIDTexts::Build(settings);
}

QString OutputPastEnd(int lastFirst)
{
    return CPIDTexts::OutputPastEnd(lastFirst);
}

// Without a verifier the number counts as accepted, so the answer means "not refused" rather than
// "confirmed".
std::optional<QString> CheckOutputY(int number, CVerifier* verifier)
{
    tagCompileResult result;
    if (!verifier || verifier->ExecuteVerify(QString("OUT Y%1").arg(number), result))
        return std::nullopt;
    QStringList lines;
    // The lookup by code supplies the message text, into which the error's own number and text are
    // then inserted; several errors become one line each.
    for (const tagVerifyError& error : result.Errors) {
        tagErrMsg entry{.Code = error.Code};
        CErrorCenter::GetMessage(entry);
        lines << FormatMessageText(entry.Text, {qint64{error.Number}, error.Text});
    }
    return lines.join(u'\n');
}
