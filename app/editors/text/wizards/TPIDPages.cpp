/*
 * Shows and reads back the settings of a temperature loop on four pages. Each constructor builds
 * its rows, Initialize fills them from tagTPIDSettings and Read stores them there again. The first
 * page takes its values from the settings on every call, while the second and third do so only
 * when `first` is set. The register labels are renewed each time, because they are counted from
 * the block chosen on the first page.
 */
#include "app/editors/text/wizards/TPIDPages.h"

#include <QRadioButton>

CDlgTPIDPage1::CDlgTPIDPage1()
    : m_setValueRegister(AddNumber({"setValueRegister", tr("Register of the set temperature: D"), {}})),
      m_setValue(AddNumber({"setValue", tr("Set temperature"), tr("x 0.1 °C"), LowestWord})),
      m_module(AddNumber({"module", tr("Module of the temperature word"), tr("0 to 7: the 0 of U0.10"), 0, 7})),
      m_word(AddNumber({"word", tr("Number of the temperature word"), tr("the 10 of U0.10")})),
      m_block(AddNumber({"block", tr("First parameter register: D"), tr("44 registers")})),
      m_samplingTime(AddNumber({"samplingTime", tr("Sampling time"), tr("x 100 ms"), 1, 100})),
      m_output(AddNumber({"output", tr("First output register: D"), tr("7 registers")}))
{
    setObjectName("tpidPage1");
    SetIntroduction(tr("The subroutine runs the TPID instruction on every call, on the temperature that a module "
                       "measures. Choose the registers that it works on and the values that it moves into them."));
}

// `first` is ignored: each call overwrites the rows, so edits survive only if Read has stored them
// in the settings before.
void CDlgTPIDPage1::Initialize(const tagTPIDSettings& s, bool /*first*/, const tagLoopLimits& limits)
{
    // The limits passed in decide the range of the registers and of the words; the other three
    // rows have fixed ranges.
    for (CNumberRow* row : {&m_setValueRegister, &m_block, &m_output})
        row->SetRange(limits.registers.First, limits.registers.Last);
    m_setValue.SetRange(LowestWord, HighestWord);
    m_word.SetRange(limits.words.First, limits.words.Last);
    m_module.SetRange(0, 7);
    m_samplingTime.SetRange(1, 100);
    m_output.SetValue(s.output);
    m_setValueRegister.SetValue(s.setValueRegister);
    m_setValue.SetValue(s.setValue);
    m_module.SetValue(s.module);
    m_word.SetValue(s.word);
    m_block.SetValue(s.block);
    m_samplingTime.SetValue(s.samplingTime);
}

void CDlgTPIDPage1::Read(tagTPIDSettings& s) const
{
    s.output = m_output.Value();
    s.setValueRegister = m_setValueRegister.Value();
    s.setValue = m_setValue.Value();
    s.module = m_module.Value();
    s.word = m_word.Value();
    s.block = m_block.Value();
    s.samplingTime = m_samplingTime.Value();
}

CDlgTPIDPage2::CDlgTPIDPage2()
    : m_action(AddActionChoice(
          *this, tr("Reverse action: the output rises while the temperature is below the set value (heating)"),
          tr("Direct action: the output rises while the temperature is above the set value (cooling)")))
{
    setObjectName("tpidPage2");
    SetIntroduction(tr("Clear a box to let the PLC find that value by self-tuning."));
    // The order matters: Initialize and Read address these rows by position, and their registers
    // follow one another in the block. A braced list is evaluated from left to right, so the rows
    // are also added in this order.
    m_rows = {&AddNumber({"proportionalBand", tr("Proportional band"), tr("x 0.1 °C"), 1, 1000, true}, true),
              &AddNumber({"integralTime", tr("Integral time"), tr("s"), 0, 3600, true}, true),
              &AddNumber({"derivativeTime", tr("Derivative time"), tr("s"), 0, 3600, true}, true)};
}

void CDlgTPIDPage2::Initialize(const tagTPIDSettings& s, bool first, const tagLoopLimits& /*limits*/)
{
    // On later visits the typed numbers, the boxes and the chosen action stay as the user left
    // them.
    if (first) {
        (s.reverseAction ? m_action.reverse : m_action.direct)->setChecked(true);
        // Must list the values in the order of m_rows, as both are walked with one index.
        const std::array values = {s.proportionalBand, s.integralTime, s.derivativeTime};
        for (int index = 0; index < std::ssize(m_rows); ++index) {
            m_rows.at(index)->SetValue(values.at(index).value);
            m_rows.at(index)->SetUsed(values.at(index).used);
        }
    }
    // Outside the condition, since the block may have changed in the meantime. With the block at
    // D1000 the labels start at D1002.
    ShowRegisters(m_rows, s.block + 2);
}

void CDlgTPIDPage2::Read(tagTPIDSettings& s) const
{
    // One button is enough to read, because the two actions exclude each other.
    s.reverseAction = m_action.reverse->isChecked();
    s.proportionalBand = OptionalValue(*m_rows[0]);
    s.integralTime = OptionalValue(*m_rows[1]);
    s.derivativeTime = OptionalValue(*m_rows[2]);
}

CDlgTPIDPage3::CDlgTPIDPage3()
    : m_deadBand(AddNumber({"deadBand", tr("Dead band"), tr("x 0.1 °C"), 0, HighestWord, true}, true)),
      m_offset(
          AddNumber({"offset", tr("Offset of the measurement"), tr("x 0.1 °C"), LowestWord, HighestWord, true}, true)),
      m_outputY(AddNumber(
          {"outputY", tr("Heater output Y"), tr("the number of the Y, as Y17 is 17"), 0, HighestWord, true}, true))
{
    setObjectName("tpidPage3");
    SetIntroduction(tr("Check what the loop should use. Unchecked values are left as the PLC has them."));
}

void CDlgTPIDPage3::Initialize(const tagTPIDSettings& s, bool first, const tagLoopLimits& limits)
{
    // Only the numbers and the output numbering are set once; the labels below are written on
    // every call.
    if (first) {
        m_deadBand.SetValue(s.deadBand.value);
        m_offset.SetValue(s.offset.value);
        m_outputY.SetValue(s.outputY.value);
        // Here the Y takes the outputs' numbering; the PID loop gives it to its period.
        NumberAsOutputs(m_outputY, limits.outputs);
    }
    // These registers are not consecutive, so each label is set on its own: D1005, D1010 and D1011
    // for a block at D1000. The registers from 6 to 9 belong to the limits on the last page.
    m_deadBand.target->setText(Register(s.block + 5));
    m_offset.target->setText(Register(s.block + 10));
    m_outputY.target->setText(Register(s.block + 11));
}

void CDlgTPIDPage3::Read(tagTPIDSettings& s) const
{
    s.deadBand = OptionalValue(m_deadBand);
    s.offset = OptionalValue(m_offset);
    s.outputY = OptionalValue(m_outputY);
}

CDlgTPIDPage4::CDlgTPIDPage4()
{
    setObjectName("tpidPage4");
    SetIntroduction(tr("Check the limits that the loop should use. In each pair the second value must lie below the "
                       "first."));
    // The output limits come first and the alarm band second. ShowLimits and ReadLimits get this
    // list together with s.limits, so both must keep the same order, and the index 1 below relies
    // on it too.
    m_pairs = {AddPair("limit0", tr("Limit the output"), {"limit0First", tr("Upper limit"), {}, LowestWord},
                       {"limit0Second", tr("Lower limit"), {}, LowestWord}),
               AddPair("limit1", tr("Alarm band around the set value"),
                       {"limit1First", tr("Upper edge"), tr("x 0.1 °C"), LowestWord},
                       {"limit1Second", tr("Lower edge"), tr("x 0.1 °C"), LowestWord})};
    // The alarm band takes a sign as typed, although its step buttons stay at 0 and above.
    for (CNumberRow* edge : {m_pairs[1].first, m_pairs[1].second})
        edge->SetRange(0, HighestWord);
}

void CDlgTPIDPage4::Initialize(const tagTPIDSettings& s, bool first, const tagLoopLimits& /*limits*/)
{
    // `first` is passed on instead of being tested here, and the registers count from the block's
    // offset 6: D1006 for a block at D1000.
    ShowLimits(m_pairs, s.limits, first, s.block + 6);
}

void CDlgTPIDPage4::Read(tagTPIDSettings& s) const
{
    // Fills s.limits in place, the counterpart of ShowLimits.
    ReadLimits(m_pairs, s.limits);
}
