/*
 * Describes the pages of the temperature loop wizard as data: operands, tuning, heater and limits.
 * A row ties an input to a member of tagTPIDSettings, and an offset gives the value's place
 * counted from the first parameter register. Pages() collects the four tables, and the constructor
 * hands them to the base class before it starts the wizard.
 */
#include "app/editors/text/wizards/TPIDGuide.h"

CDlgTPIDGuide::CDlgTPIDGuide(const tagServices& services, QWidget* parent)
    : CLoopGuide(services, HelpContext::TemperaturePIDWizard, parent)
{
    setObjectName("tpidWizard");
    setWindowTitle(tr("Temperature PID Wizard"));
    // The pages have to be there before Start() is called.
    AddLoopPages(Pages());
    Start();
}

// Static, so the tables can be had without opening a dialog. They hold translated texts and are
// therefore built anew on each call.
LoopPages<tagTPIDSettings> CDlgTPIDGuide::Pages()
{
    // One unit text serves all the temperatures: a typed 250 stands for 25.0 °C.
    const QString tenths = tr("x 0.1 °C");
    return {{OperandsPage(tenths), TuningPage(tenths), HeaterPage(tenths), LimitsPage(tenths)}};
}

// The rows stepped as Registers or Words give no range of their own, while the module and the
// sampling time have fixed ones; 1 to 100 times 100 ms is 0.1 to 10 s. The set temperature states
// just its lower end, which allows values below zero.
tagLoopPageTable<tagTPIDSettings> CDlgTPIDGuide::OperandsPage(const QString& tenths)
{
    using S = tagTPIDSettings;
    using enum LoopSteps;
    return {
        .objectName = "tpidPage1",
        .heading = tr("Operands"),
        .introduction = tr("The subroutine runs the TPID instruction on every call, on the temperature that a module "
                           "measures. Choose the registers that it works on and the values that it moves into them."),
        .rows = {{.number = {"setValueRegister", tr("Register of the set temperature: D"), {}},
                  .field = &S::setValueRegister,
                  .steps = Registers},
                 {.number = {"setValue", tr("Set temperature"), tenths, LowestWord}, .field = &S::setValue},
                 {.number = {"module", tr("Module of the temperature word"), tr("0 to 7: the 0 of U0.10"), 0, 7},
                  .field = &S::module},
                 {.number = {"word", tr("Number of the temperature word"), tr("the 10 of U0.10")},
                  .field = &S::word,
                  .steps = Words},
                 {.number = {"block", tr("First parameter register: D"), tr("44 registers")},
                  .field = &S::block,
                  .steps = Registers},
                 {.number = {"samplingTime", tr("Sampling time"), tr("x 100 ms"), 1, 100}, .field = &S::samplingTime},
                 {.number = {"output", tr("First output register: D"), tr("7 registers")},
                  .field = &S::output,
                  .steps = Registers}}};
}

// Unlike the PID loop's gains, each of these has a box: the PLC tunes the values left out.
tagLoopPageTable<tagTPIDSettings> CDlgTPIDGuide::TuningPage(const QString& tenths)
{
    using S = tagTPIDSettings;
    // The three offsets follow one another: with the block at D1000 the band belongs to D1002, the
    // integral time to D1003 and the derivative time to D1004. The band starts at 1, so it spans
    // 0.1 to 100.0 °C, whereas both times may be 0.
    return {
        .objectName = "tpidPage2",
        .heading = tr("Action and tuning"),
        .introduction = tr("Clear a box to let the PLC find that value by self-tuning."),
        .action = {{tr("Reverse action: the output rises while the temperature is below the set value (heating)"),
                    tr("Direct action: the output rises while the temperature is above the set value (cooling)")}},
        .rows = {
            {.number = {"proportionalBand", tr("Proportional band"), tenths, 1, 1000},
             .field = &S::proportionalBand,
             .offset = 2},
            {.number = {"integralTime", tr("Integral time"), tr("s"), 0, 3600}, .field = &S::integralTime, .offset = 3},
            {.number = {"derivativeTime", tr("Derivative time"), tr("s"), 0, 3600},
             .field = &S::derivativeTime,
             .offset = 4}}};
}

// The offsets jump from 5 to 10 because the two pairs of the limits page start at 6 and 8. With
// the block at D1000 the dead band belongs to D1005, the measurement's offset to D1010 and the
// output to D1011. The dead band cannot be negative, but the offset can, since it may correct in
// either direction.
tagLoopPageTable<tagTPIDSettings> CDlgTPIDGuide::HeaterPage(const QString& tenths)
{
    using S = tagTPIDSettings;
    using enum LoopSteps;
    return {
        .objectName = "tpidPage3",
        .heading = tr("Dead band, offset and heater output"),
        .introduction = tr("Check what the loop should use. Unchecked values are left as the PLC has them."),
        .rows = {{.number = {"deadBand", tr("Dead band"), tenths, 0, HighestWord}, .field = &S::deadBand, .offset = 5},
                 {.number = {"offset", tr("Offset of the measurement"), tenths, LowestWord, HighestWord},
                  .field = &S::offset,
                  .offset = 10},
                 // The Y takes the outputs' numbering here; the PID loop gives it to its period.
                 {.number = {"outputY", tr("Heater output Y"), tr("the number of the Y, as Y17 is 17"), 0, HighestWord},
                  .field = &S::outputY,
                  .offset = 11,
                  .steps = Outputs}}};
}

// A pair has one offset for its two values, and the starts 6 and 8 leave two registers to each.
// Unlike the rows, the pairs name no member of the settings, so keep their order when adding one.
// The output limits have no unit; the alarm band is in tenths of a degree.
tagLoopPageTable<tagTPIDSettings> CDlgTPIDGuide::LimitsPage(const QString& tenths)
{
    return {.objectName = "tpidPage4",
            .heading = tr("Limits"),
            .introduction =
                tr("Check the limits that the loop should use. In each pair the second value must lie below "
                   "the first."),
            .pairs = {{.label = tr("Limit the output"),
                       .first = tr("Upper limit"),
                       .second = tr("Lower limit"),
                       .lower = LowestWord,
                       .offset = 6},
                      // The alarm band takes a sign as typed, although its step buttons stay at 0 and above.
                      {.label = tr("Alarm band around the set value"),
                       .first = tr("Upper edge"),
                       .second = tr("Lower edge"),
                       .unit = tenths,
                       .lower = LowestWord,
                       .offset = 8,
                       .lowestStep = 0}}};
}

// Replaces the base class's question, so that the user reads which wizard is being left and that
// nothing is written.
QString CDlgTPIDGuide::CancelQuestion() const
{
    return tr("Leave the temperature PID wizard? No subroutine will be written.");
}
