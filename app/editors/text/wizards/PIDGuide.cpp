/*
 * Describes the PID wizard as four tables, from which CLoopGuide builds the pages, reads the
 * settings and checks them. Each row names the field of tagPIDSettings that keeps its number and,
 * where the page shows one, the register as an offset from the block's first. The block is chosen
 * on the first page, and the later pages show their registers from it. A new setting thus needs
 * its field, its row here and its place in the checks and the generated text.
 */
#include "app/editors/text/wizards/PIDGuide.h"

CDlgPIDGuide::CDlgPIDGuide(const tagServices& services, QWidget* parent)
    : CLoopGuide(services, HelpContext::PIDWizard, parent)
{
    setObjectName("pidWizard");
    setWindowTitle(tr("PID Wizard"));
    // Adds the four loop pages and then the subroutine's page; Start comes last, when all five are
    // in place.
    AddLoopPages(Pages());
    Start();
}

LoopPages<tagPIDSettings> CDlgPIDGuide::Pages()
{
    // The set value and the dead band are both measured in these units, so they share one
    // translated text.
    const QString ownUnits = tr("in the units of the process value");
    // The order is fixed by CheckLoopPage, which checks by position: index 0 runs ValidatePage1
    // and index 3 runs ValidatePage4. Swapping two tables would check each against the wrong
    // rules.
    return {{OperandsPage(ownUnits), ActionPage(), OutputsPage(ownUnits), AlarmsPage()}};
}

tagLoopPageTable<tagPIDSettings> CDlgPIDGuide::OperandsPage(const QString& ownUnits)
{
    using S = tagPIDSettings;
    using enum LoopSteps;
    // No row here has an offset, so the page shows no target registers. The block and the output
    // name only the first register of an area: block 100 takes D100 to D125, and output 200 takes
    // D200 to D206. The Registers steps only bound the step buttons by the model's D registers;
    // ValidatePage1 gets the last of them when the user leaves the page.
    return {.objectName = "pidPage1",
            .heading = tr("Operands"),
            .introduction = tr("The subroutine runs the PID instruction on every call. Choose the registers that it "
                               "works on and the values that it moves into them."),
            .rows = {{.number = {"setValueRegister", tr("Register of the set value: D"), {}},
                      .field = &S::setValueRegister,
                      .steps = Registers},
                     {.number = {"setValue", tr("Set value"), ownUnits, LowestWord}, .field = &S::setValue},
                     {.number = {"processValueRegister", tr("Register of the process value: D"), {}},
                      .field = &S::processValueRegister,
                      .steps = Registers},
                     {.number = {"block", tr("First parameter register: D"), tr("26 registers")},
                      .field = &S::block,
                      .steps = Registers},
                     {.number = {"samplingTime", tr("Sampling time"), tr("ms"), 1}, .field = &S::samplingTime},
                     {.number = {"output", tr("First output register: D"), tr("7 registers")},
                      .field = &S::output,
                      .steps = Registers}}};
}

tagLoopPageTable<tagPIDSettings> CDlgPIDGuide::ActionPage()
{
    using S = tagPIDSettings;
    // The offsets run on from 2 to 6, so with block 100 the page shows D102 to D106. The action
    // has no row or register beside it: its two buttons go to reverseAction.
    return {
        .objectName = "pidPage2",
        .heading = tr("Action, gains and times"),
        .action = {{tr("Reverse action: the output rises while the process value is below the set value (heating)"),
                    tr("Direct action: the output rises while the process value is above the set value (cooling)")}},
        .rows = {{.number = {"inputFilter", tr("Input filter"), tr("%"), 0, 99}, .field = &S::inputFilter, .offset = 2},
                 {.number = {"proportionalGain", tr("Proportional gain"), tr("%"), 1},
                  .field = &S::proportionalGain,
                  .offset = 3},
                 {.number = {"integralTime", tr("Integral time"), tr("x 100 ms; 0 for none")},
                  .field = &S::integralTime,
                  .offset = 4},
                 {.number = {"derivativeGain", tr("Derivative gain"), tr("%"), 0, 100},
                  .field = &S::derivativeGain,
                  .offset = 5},
                 {.number = {"derivativeTime", tr("Derivative time"), tr("x 10 ms; 0 for none")},
                  .field = &S::derivativeTime,
                  .offset = 6}}};
}

tagLoopPageTable<tagPIDSettings> CDlgPIDGuide::OutputsPage(const QString& ownUnits)
{
    using S = tagPIDSettings;
    using enum LoopSteps;
    // These three fields are of type tagOptionalValue, from which CLoopPage gives each row its
    // box. Their offsets are not consecutive: with block 100 they are D107, D116 and D117, and the
    // eight registers between the first two, D108 to D115, belong to the pairs of the alarms page.
    return {.objectName = "pidPage3",
            .heading = tr("Dead band and outputs"),
            .introduction = tr("Check what the loop should use. Unchecked values are left as the PLC has them."),
            .rows = {
                {.number = {"deadBand", tr("Dead band"), ownUnits, 0, HighestWord}, .field = &S::deadBand, .offset = 7},
                // The period, not the Y, takes the outputs' numbering here; the temperature loop gives it to its Y.
                {.number = {"outputPeriod", tr("Time-proportioned output, period"), tr("ms"), 0, HighestWord},
                 .field = &S::outputPeriod,
                 .offset = 16,
                 .steps = Outputs},
                {.number = {"outputY", tr("Switch output Y"), tr("the number of the Y, as Y17 is 17"), 0, HighestWord},
                 .field = &S::outputY,
                 .offset = 17}}};
}

tagLoopPageTable<tagPIDSettings> CDlgPIDGuide::AlarmsPage()
{
    // A pair's position in the list is its index in the settings' limits, so reordering the pairs
    // would store them under each other's meaning. Each takes two registers, hence offsets in
    // steps of two: with block 100 the first pair goes to D108 and D109, the last to D114 and
    // D115. The alarms keep the default lower bound of 0, while the two limits may go down to
    // LowestWord.
    return {
        .objectName = "pidPage4",
        .heading = tr("Alarms and limits"),
        .introduction = tr("Check the alarms and limits that the loop should use. In each pair the second value must "
                           "lie below the first."),
        .pairs = {
            {.label = tr("Alarm on the process value"),
             .first = tr("High alarm"),
             .second = tr("Low alarm"),
             .offset = 8},
            {.label = tr("Alarm on the output"), .first = tr("High alarm"), .second = tr("Low alarm"), .offset = 10},
            {.label = tr("Limit the output"),
             .first = tr("Upper limit"),
             .second = tr("Lower limit"),
             .lower = LowestWord,
             .offset = 12},
            {.label = tr("Limit the integral part"),
             .first = tr("Upper limit"),
             .second = tr("Lower limit"),
             .lower = LowestWord,
             .offset = 14}}};
}

QString CDlgPIDGuide::CancelQuestion() const
{
    return tr("Leave the PID wizard? No subroutine will be written.");
}
