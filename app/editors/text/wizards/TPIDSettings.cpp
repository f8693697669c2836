/*
 * Checks the values of the temperature-PID wizard page by page and turns them into the instruction
 * text of one subroutine. A check returns nothing when the page may go on, or else the first fault
 * found, in most cases with the name of its field. The text moves the set value and the parameters
 * into D registers and then calls TPID on them, so the addresses checked for page 1 are the ones
 * that the moves and the call use. A value left to self-tuning is not moved; its bit in the
 * control word is set instead.
 */
#include "app/editors/text/wizards/TPIDSettings.h"

#include "catalogue/XMLHDSetQueryer.h"

#include <QCoreApplication>

namespace {

constexpr int LastModule = 7;

// Both ends count as inside. The parameters are 64-bit so that the end of a register area can be
// passed without narrowing.
bool Within(qint64 value, qint64 lower, qint64 upper)
{
    return value >= lower && value <= upper;
}

class CTPIDTexts
{
    // Gives the static functions a tr() that looks texts up under the context CDlgTPIDGuide.
    // Translations are stored by that name, so another name here would leave these texts
    // untranslated.
    Q_DECLARE_TR_FUNCTIONS(CDlgTPIDGuide)

public:
    // Stops at the first fault, so later tests can rely on earlier ones: the overlap test runs
    // only with areas that fit the model's registers. `last` is the highest D register number.
    static WizardCheck Page1(const tagTPIDSettings& s, int last, const tagAddressLimit& words)
    {
        const auto above = [last](qint64 number) { return !AreaFits(number, 1, last); };
        // The last register of each area, in 64 bits so that a huge number cannot overflow before
        // it is refused. With the default settings the block is D0 to D43 (0 + 44 - 1) and the
        // output D46 to D52 (46 + 7 - 1).
        const qint64 blockEnd = qint64{s.block} + tagTPIDSettings::BlockSize - 1;
        const qint64 outputEnd = qint64{s.output} + tagTPIDSettings::OutputSize - 1;
        // The message gives the highest first register that still fits: if D1000 is the last one,
        // 1000 - 43 = 957, since D957 to D1000 are 44 registers.
        if (!AreaFits(s.block, tagTPIDSettings::BlockSize, last))
            return Fault(tr("The 44 parameter registers must end within the model's D registers: the first can be at "
                            "most D%1.")
                             .arg(last - (tagTPIDSettings::BlockSize - 1)),
                         "block");
        if (!AreaFits(s.output, tagTPIDSettings::OutputSize, last))
            return Fault(OutputPastEnd(last - (tagTPIDSettings::OutputSize - 1)), "output");
        if (!Within(s.word, words.First, words.Last))
            return Fault(tr("The temperature word must lie between %1 and %2.").arg(words.First).arg(words.Last),
                         "word");
        if (!Within(s.module, 0, LastModule))
            return Fault(tr("The module number must lie between %1 and %2.").arg(0).arg(LastModule), "module");
        if (above(s.setValueRegister))
            return Fault(tr("The set value's register can be at most D%1.").arg(last), "setValueRegister");
        const auto inAreas = [&](int number) {
            return Within(number, s.block, blockEnd) || Within(number, s.output, outputEnd);
        };
        // Two areas overlap when each starts no later than the other ends. The default ones pass
        // because 46 <= 43 is false; an output starting at D43 would share that register with the
        // block. The fault names no field, since changing any one of several could cure it.
        if (inAreas(s.setValueRegister) || (s.block <= outputEnd && s.output <= blockEnd))
            return Fault(tr("The parameters take D%1 to D%2 and the output D%3 to D%4. The set value and these two "
                            "areas must each have registers of their own.")
                             .arg(s.block)
                             .arg(blockEnd)
                             .arg(s.output)
                             .arg(outputEnd));
        if (!Within(s.setValue, LowestWord, HighestWord))
            return Fault(tr("The set value must lie between -32768 and 32767."), "setValue");
        if (!Within(s.samplingTime, 1, 100))
            return Fault(tr("The sampling time must lie between 1 and 100 (x100 ms)."), "samplingTime");
        return std::nullopt;
    }

    // The ranges are tested even for a value left to self-tuning, so the number in a switched-off
    // field must be valid too. The two times may be 0, the proportional band may not.
    static WizardCheck Page2(const tagTPIDSettings& s)
    {
        constexpr int longestTime = 3600;
        if (!Within(s.proportionalBand.value, 1, 1000))
            return Fault(tr("The proportional band must lie between 1 and 1000 (x0.1 °C)."), "proportionalBand");
        if (!Within(s.integralTime.value, 0, longestTime))
            return Fault(tr("The integral time must lie between 0 and 3600 s."), "integralTime");
        if (!Within(s.derivativeTime.value, 0, longestTime))
            return Fault(tr("The derivative time must lie between 0 and 3600 s."), "derivativeTime");
        return std::nullopt;
    }

    // As on page 2, the values are tested whether used or not. `verifier` serves only
    // CheckOutputY, whose refusal text becomes the message as it is.
    static WizardCheck Page3(const tagTPIDSettings& s, CVerifier* verifier)
    {
        if (!Within(s.deadBand.value, 0, HighestWord))
            return Fault(tr("The dead band must lie between 0 and 32767 (x0.1 °C)."), "deadBand");
        if (!Within(s.offset.value, LowestWord, HighestWord))
            return Fault(tr("The offset must lie between -32768 and 32767 (x0.1 °C)."), "offset");
        if (const std::optional<QString> refused = CheckOutputY(s.outputY.value, verifier))
            return Fault(*refused, "outputY");
        return std::nullopt;
    }

    static WizardCheck Page4(const tagTPIDSettings& s)
    {
        // The names stand in the order of `values`, so one index finds both a number and its
        // field. They must equal the object names of the page's edits, by which the wizard frame
        // looks a field up.
        const std::array<const char*, 4> fields = {"limit0First", "limit0Second", "limit1First", "limit1Second"};
        const std::array values = {s.limits[0].first, s.limits[0].second, s.limits[1].first, s.limits[1].second};
        for (int index = 0; index < std::ssize(values); ++index) {
            if (!Within(values.at(index), LowestWord, HighestWord))
                return Fault(tr("A limit must lie between -32768 and 32767."), fields.at(index));
        }
        // The order counts only for a pair in use. `first` is the upper value, and equal values
        // are refused: 80 over 20 passes, 50 over 50 does not.
        if (s.limits[0].used && s.limits[0].second >= s.limits[0].first)
            return Fault(tr("The output's lower limit must lie below its upper limit."), fields[1]);
        if (s.limits[1].used && s.limits[1].second >= s.limits[1].first)
            return Fault(tr("The alarm band's lower edge must lie below its upper edge."), fields[3]);
        return std::nullopt;
    }

    // Checks nothing itself, so the settings must have passed the four page checks. The calls
    // follow the order of the lines in the subroutine: the moves come before TPID, so that the
    // block is filled when the instruction reads it.
    static CGeneratedUnit Build(const tagTPIDSettings& s)
    {
        CGeneratedUnit unit;
        CLoopLines text(unit, s.name, s.writeComments);
        unit.AddLine(tr("// Temperature PID loop, written by the temperature-PID wizard") + "\r\n");
        unit.AddLine("LD \t\t    SM0 \r\n");
        MoveParameters(text, s);
        MoveOptions(text, s);
        unit.AddLine("\r\nLD \t\t   SM0\r\n");
        CommentOutputs(text, s);
        // With the default settings the operands read D44 U0.10 D0 D46. One arg call fills all six
        // markers, so a percent sign in the translated text is not taken for a marker; that form
        // accepts only strings, hence QString::number.
        unit.AddLine(QString("TPID \t\tD%1 U%2.%3 D%4 D%5 \t\t\t\t// %6\r\n")
                         .arg(QString::number(s.setValueRegister), QString::number(s.module), QString::number(s.word),
                              QString::number(s.block), QString::number(s.output), tr("Temperature PID control")));
        return unit;
    }

private:
    /// The set value, the sampling time and the control word with a comment on each of its bits.
    static void MoveParameters(CLoopLines& text, const tagTPIDSettings& s)
    {
        const int b = s.block;
        text.Move(s.setValue, s.setValueRegister, tr("Set temperature (x0.1 °C)"));
        text.Move(s.samplingTime, b, tr("Sampling time (x100 ms)"));
        text.Move(BuildControlWord(s), b + 1, tr("Control word"));
        // The bit numbers must match those in BuildControlWord, which sets the bits that these
        // texts describe. All nine are passed on, whether the bit is set or not.
        const std::array<std::pair<int, QString>, 9> bits = {{
            {0, tr("TPID: direct action")},
            {1, tr("TPID: dead band on")},
            {2, tr("TPID: offset on")},
            {6, tr("TPID: output limits on")},
            {7, tr("TPID: alarm band on")},
            {9, tr("TPID: drives output Y")},
            {12, tr("TPID: tune P band")},
            {13, tr("TPID: tune I time")},
            {14, tr("TPID: tune D time")},
        }};
        for (const auto& [bit, meaning] : bits)
            text.BitComment(b + 1, bit, meaning);
    }

    /// The values that the user chose to give.
    static void MoveOptions(CLoopLines& text, const tagTPIDSettings& s)
    {
        // Each parameter has a fixed offset in the block, whatever else is written. With the block
        // at D100 and only the dead band and the offset used, D105 and D110 are written and the
        // registers between them are left alone. BuildControlWord reads the same `used` flags, so
        // a change here needs one there.
        const int b = s.block;
        if (s.proportionalBand.used)
            text.Move(s.proportionalBand.value, b + 2, tr("Proportional band (x0.1 °C)"));
        if (s.integralTime.used)
            text.Move(s.integralTime.value, b + 3, tr("Integral time (s)"));
        if (s.derivativeTime.used)
            text.Move(s.derivativeTime.value, b + 4, tr("Derivative time (s)"));
        if (s.deadBand.used)
            text.Move(s.deadBand.value, b + 5, tr("Dead band (x0.1 °C)"));
        if (s.limits[0].used) {
            text.Move(s.limits[0].first, b + 6, tr("Output: upper limit"));
            text.Move(s.limits[0].second, b + 7, tr("Output: lower limit"));
        }
        if (s.limits[1].used) {
            text.Move(s.limits[1].first, b + 8, tr("Alarm band: upper edge"));
            text.Move(s.limits[1].second, b + 9, tr("Alarm band: lower edge"));
        }
        if (s.offset.used)
            text.Move(s.offset.value, b + 10, tr("Offset (x0.1 °C)"));
        if (s.outputY.used)
            text.Move(s.outputY.value, b + 11, tr("Output Y number"));
    }

    static void CommentOutputs(CLoopLines& text, const tagTPIDSettings& s)
    {
        // One text for each register of the output area, in order. With fewer than OutputSize of
        // them, `at` would throw while the subroutine is built.
        const std::array outputs = {tr("Output value (%)"), tr("Error"),        tr("Tuning state"), tr("Tuned P band"),
                                    tr("Tuned I time"),     tr("Tuned D time"), tr("Status flags")};
        for (int index = 0; index < tagTPIDSettings::OutputSize; ++index)
            text.Comment(Register(s.output + index), outputs.at(index));
        const std::array flags = {tr("TPID: tuning"), tr("TPID: tuning done"), tr("TPID: tuning failed"),
                                  tr("TPID: sensor fault"), tr("TPID: output at limit")};
        // The flags sit in the last output register, and five texts from bit 4 on cover bits 4 to
        // 8. With the output at D46 that register is D52, and the failed tuning is its bit 6.
        constexpr int firstFlag = 4;
        for (int index = 0; index < std::ssize(flags); ++index)
            text.BitComment(s.output + 6, firstFlag + index, flags.at(index));
    }
};

} // namespace

// Bits 12 to 14 ask for self-tuning, so they are set when the user gives no value. Direct action,
// the dead band on and the proportional band left to tuning, with the rest off, give 1 + 2 + 4096
// = 4099. Bit 15 is never set, so the word also fits a signed register as a positive number.
quint16 BuildControlWord(const tagTPIDSettings& s)
{
    const std::array<std::pair<int, bool>, 9> bits = {{
        {0, !s.reverseAction},
        {1, s.deadBand.used},
        {2, s.offset.used},
        {6, s.limits[0].used},
        {7, s.limits[1].used},
        {9, s.outputY.used},
        {12, !s.proportionalBand.used},
        {13, !s.integralTime.used},
        {14, !s.derivativeTime.used},
    }};
    quint16 word = 0;
    for (const auto& [bit, set] : bits)
        word |= set ? quint16(1u << bit) : 0;
    return word;
}

// The free functions from here on forward to CTPIDTexts, whose tr() supplies the translation
// context that they lack.
WizardCheck ValidatePage1(const tagTPIDSettings& settings, int lastRegister, const tagAddressLimit& words)
{
    return CTPIDTexts::Page1(settings, lastRegister, words);
}

WizardCheck ValidatePage2(const tagTPIDSettings& settings)
{
    return CTPIDTexts::Page2(settings);
}

WizardCheck ValidatePage3(const tagTPIDSettings& settings, CVerifier* verifier)
{
    return CTPIDTexts::Page3(settings, verifier);
}

WizardCheck ValidatePage4(const tagTPIDSettings& settings)
{
    return CTPIDTexts::Page4(settings);
}

CGeneratedUnit BuildILText(const tagTPIDSettings& settings)
{
    return CTPIDTexts::Build(settings);
}
