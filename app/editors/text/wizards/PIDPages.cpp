/*
 * Builds the four pages of a PID loop row by row, each page keeping its own rows. A constructor
 * creates the rows, Initialize brings the settings into them and Read copies them back. The pages
 * meet only in tagPIDSettings: the block read from the first page decides which registers the
 * others show. Initialize therefore has to run at each showing, after the settings have been read
 * from the pages before.
 */
#include "app/editors/text/wizards/PIDPages.h"

#include <QRadioButton>

// C++ initialises members in the order of their declaration in the class, not of this list, so the
// declarations decide the order in which the rows are added.
CDlgPIDPage1::CDlgPIDPage1()
    : m_setValueRegister(AddNumber({"setValueRegister", tr("Register of the set value: D"), {}})),
      m_setValue(AddNumber({"setValue", tr("Set value"), tr("in the units of the process value"), LowestWord})),
      m_processValueRegister(AddNumber({"processValueRegister", tr("Register of the process value: D"), {}})),
      m_block(AddNumber({"block", tr("First parameter register: D"), tr("26 registers")})),
      m_samplingTime(AddNumber({"samplingTime", tr("Sampling time"), tr("ms"), 1})),
      m_output(AddNumber({"output", tr("First output register: D"), tr("7 registers")}))
{
    setObjectName("pidPage1");
    SetIntroduction(tr("The subroutine runs the PID instruction on every call. Choose the registers that it works on "
                       "and the values that it moves into them."));
}

// Shows the settings at every showing, not just the first. The caller must therefore have read the
// page into them before, or what the user typed is overwritten.
void CDlgPIDPage1::Initialize(const tagPIDSettings& s, bool /*first*/, const tagLoopLimits& limits)
{
    // The four register numbers depend on the model, while the set value and the sampling time
    // below have fixed ranges.
    for (CNumberRow* row : {&m_setValueRegister, &m_processValueRegister, &m_block, &m_output})
        row->SetRange(limits.registers.First, limits.registers.Last);
    m_setValue.SetRange(LowestWord, HighestWord);
    // A sampling time of 0 is left out of the range, as in the row's own lowest value.
    m_samplingTime.SetRange(1, HighestWord);
    m_output.SetValue(s.output);
    m_setValueRegister.SetValue(s.setValueRegister);
    m_setValue.SetValue(s.setValue);
    m_processValueRegister.SetValue(s.processValueRegister);
    m_block.SetValue(s.block);
    m_samplingTime.SetValue(s.samplingTime);
}

void CDlgPIDPage1::Read(tagPIDSettings& s) const
{
    // Only the six fields of this page are written, so the same settings can be handed from page
    // to page.
    s.output = m_output.Value();
    s.setValueRegister = m_setValueRegister.Value();
    s.setValue = m_setValue.Value();
    s.processValueRegister = m_processValueRegister.Value();
    s.block = m_block.Value();
    s.samplingTime = m_samplingTime.Value();
}

CDlgPIDPage2::CDlgPIDPage2()
    : m_action(AddActionChoice(
          *this, tr("Reverse action: the output rises while the process value is below the set value (heating)"),
          tr("Direct action: the output rises while the process value is above the set value (cooling)")))
{
    setObjectName("pidPage2");
    // The order of the rows is a contract: Initialize and Read match them to the settings by
    // index, and their registers follow from the block's third on. A row put in between must be
    // added in all three places.
    m_rows = {&AddNumber({"inputFilter", tr("Input filter"), tr("%"), 0, 99}, true),
              &AddNumber({"proportionalGain", tr("Proportional gain"), tr("%"), 1}, true),
              &AddNumber({"integralTime", tr("Integral time"), tr("x 100 ms; 0 for none")}, true),
              &AddNumber({"derivativeGain", tr("Derivative gain"), tr("%"), 0, 100}, true),
              &AddNumber({"derivativeTime", tr("Derivative time"), tr("x 10 ms; 0 for none")}, true)};
}

void CDlgPIDPage2::Initialize(const tagPIDSettings& s, bool first, const tagLoopLimits& /*limits*/)
{
    // Later showings skip this, so that coming back to the page keeps what the user entered.
    if (first) {
        (s.reverseAction ? m_action.reverse : m_action.direct)->setChecked(true);
        // In the order of m_rows, and as long: with fewer values than rows, at() would throw.
        const std::array values = {s.inputFilter, s.proportionalGain, s.integralTime, s.derivativeGain,
                                   s.derivativeTime};
        for (int index = 0; index < std::ssize(m_rows); ++index)
            m_rows.at(index)->SetValue(values.at(index));
    }
    // Done at each showing, since the user may have gone back and chosen another block. With block
    // 100 the first row's number is 102.
    ShowRegisters(m_rows, s.block + 2);
}

void CDlgPIDPage2::Read(tagPIDSettings& s) const
{
    // The direct button need not be asked, as the two exclude each other.
    s.reverseAction = m_action.reverse->isChecked();
    // The indices repeat the order in which the constructor filled m_rows.
    s.inputFilter = m_rows[0]->Value();
    s.proportionalGain = m_rows[1]->Value();
    s.integralTime = m_rows[2]->Value();
    s.derivativeGain = m_rows[3]->Value();
    s.derivativeTime = m_rows[4]->Value();
}

// In each call the true inside the braces gives the row its box, and the one after them the
// register shown beside it, which Initialize fills in.
CDlgPIDPage3::CDlgPIDPage3()
    : m_deadBand(AddNumber({"deadBand", tr("Dead band"), tr("in the units of the process value"), 0, HighestWord, true},
                           true)),
      m_outputPeriod(
          AddNumber({"outputPeriod", tr("Time-proportioned output, period"), tr("ms"), 0, HighestWord, true}, true)),
      m_outputY(AddNumber(
          {"outputY", tr("Switch output Y"), tr("the number of the Y, as Y17 is 17"), 0, HighestWord, true}, true))
{
    setObjectName("pidPage3");
    SetIntroduction(tr("Check what the loop should use. Unchecked values are left as the PLC has them."));
}

void CDlgPIDPage3::Initialize(const tagPIDSettings& s, bool first, const tagLoopLimits& limits)
{
    if (first) {
        m_deadBand.SetValue(s.deadBand.value);
        m_outputPeriod.SetValue(s.outputPeriod.value);
        m_outputY.SetValue(s.outputY.value);
        // Here the period, not the Y, takes the outputs' numbering; the temperature loop gives it to its Y.
        NumberAsOutputs(m_outputPeriod, limits.outputs);
    }
    // The registers are not neighbours, so each is set on its own: block 100 gives D107, D116 and
    // D117. Offsets 8 to 15 between them are those of the limits on the fourth page. This stays
    // outside the condition above because the block can change between showings.
    m_deadBand.target->setText(Register(s.block + 7));
    m_outputPeriod.target->setText(Register(s.block + 16));
    m_outputY.target->setText(Register(s.block + 17));
}

void CDlgPIDPage3::Read(tagPIDSettings& s) const
{
    // Each field takes the number together with whether it is used, as one value.
    s.deadBand = OptionalValue(m_deadBand);
    s.outputPeriod = OptionalValue(m_outputPeriod);
    s.outputY = OptionalValue(m_outputY);
}

CDlgPIDPage4::CDlgPIDPage4()
{
    setObjectName("pidPage4");
    SetIntroduction(tr("Check the alarms and limits that the loop should use. In each pair the second value must lie "
                       "below the first."));
    // Both edits of a pair get the same bounds, so the rule that the second lies below the first
    // has to be checked elsewhere. The index goes into the field names: pair 0 has limit0First and
    // limit0Second.
    const auto pair = [this](int index, const QString& label, const QString& first, const QString& second, int lower) {
        const QString name = QString("limit%1").arg(index);
        return AddPair(name, label, {name + "First", first, {}, lower, HighestWord},
                       {name + "Second", second, {}, lower, HighestWord});
    };
    // The position must equal the index passed to the lambda and the place in the settings'
    // limits, since showing and reading hand over both lists whole. The alarms start at 0, the two
    // limits at LowestWord.
    m_pairs = {pair(0, tr("Alarm on the process value"), tr("High alarm"), tr("Low alarm"), 0),
               pair(1, tr("Alarm on the output"), tr("High alarm"), tr("Low alarm"), 0),
               pair(2, tr("Limit the output"), tr("Upper limit"), tr("Lower limit"), LowestWord),
               pair(3, tr("Limit the integral part"), tr("Upper limit"), tr("Lower limit"), LowestWord)};
}

void CDlgPIDPage4::Initialize(const tagPIDSettings& s, bool first, const tagLoopLimits& /*limits*/)
{
    // The four pairs fill eight registers from offset 8 on: with block 100 the first is D108 and
    // the last D115, just before the output period at D116.
    ShowLimits(m_pairs, s.limits, first, s.block + 8);
}

void CDlgPIDPage4::Read(tagPIDSettings& s) const
{
    // Reads the pairs back in the order in which they were shown, so both calls must be given the
    // same two lists.
    ReadLimits(m_pairs, s.limits);
}
