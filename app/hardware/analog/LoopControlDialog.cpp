/*
 * Lets the user edit one loop record through a working copy held in the widgets. The constructor
 * loads the record into radio buttons, check boxes and number fields; the record is not touched
 * again until accept has found no refused value, and then everything is written in one go.
 * ValueRows drives the number fields throughout: the same index picks a row of the table, a widget
 * in m_values and, through the row's member pointer, a field of the record.
 */
#include "app/hardware/analog/LoopControlDialog.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/hardware/forms/NumberField.h"
#include "app/services/Prompts.h"
#include "platform/Numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <numeric>

namespace {

struct tagValueRow
{
    const char* name;
    /// The value's number, whose order is the order in which OK checks the ranges.
    int number;
    const char* label;
    int lowest;
    int highest;
    // Points to a member, not to data: combined with a record it reads or writes that value, so
    // one loop can serve all the rows.
    qint16 tagLCControl::*field;
    /// Read as unsigned: the record keeps these in 16 bits without a sign.
    bool isUnsigned;
};

// The row order is the order on screen, and ValueIndex names rows 6 to 9 by position, so moving a
// row means changing that enum too. The bounds are inclusive as written and lie within -32768 to
// 32767, which lets accept store any accepted value in 16 bits. The labels are only marked for
// translation here; the constructor looks them up with tr.
const tagValueRow ValueRows[CDlgLCControl::Values] = {
    {"setValue", 5507, QT_TRANSLATE_NOOP("CDlgLCControl", "Set value"), -32768, 32767, &tagLCControl::SetPoint, false},
    {"offset", 5544, QT_TRANSLATE_NOOP("CDlgLCControl", "Offset"), -32768, 32767, &tagLCControl::Offset, false},
    {"controlPeriod", 5447, QT_TRANSLATE_NOOP("CDlgLCControl", "Control period"), 1, 100, &tagLCControl::ControlPeriod,
     true},
    {"proportionalBand", 5511, QT_TRANSLATE_NOOP("CDlgLCControl", "Proportional band"), 1, 10000,
     &tagLCControl::ProportionalBand, true},
    {"integralTime", 5484, QT_TRANSLATE_NOOP("CDlgLCControl", "Integral time"), 1, 3600, &tagLCControl::IntegralTime,
     true},
    {"derivativeTime", 5465, QT_TRANSLATE_NOOP("CDlgLCControl", "Derivative time"), 0, 3600,
     &tagLCControl::DerivativeTime, true},
    {"outputUpperLimit", 5501, QT_TRANSLATE_NOOP("CDlgLCControl", "Output upper limit"), -32768, 32767,
     &tagLCControl::OutputHigh, false},
    {"outputLowerLimit", 5502, QT_TRANSLATE_NOOP("CDlgLCControl", "Output lower limit"), -32768, 32767,
     &tagLCControl::OutputLow, false},
    {"inputUpperLimit", 5482, QT_TRANSLATE_NOOP("CDlgLCControl", "Input upper limit"), -32768, 32767,
     &tagLCControl::InputHigh, false},
    {"inputLowerLimit", 5483, QT_TRANSLATE_NOOP("CDlgLCControl", "Input lower limit"), -32768, 32767,
     &tagLCControl::InputLow, false},
};

enum ValueIndex { OutputHigh = 6, OutputLow = 7, InputHigh = 8, InputLow = 9 };

} // namespace

CDlgLCControl::CDlgLCControl(tagLCControl& record, IPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_record(record), m_prompts(prompts)
{
    setObjectName("loopControlDialog");
    setWindowTitle(tr("Loop Control"));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);

    auto* options = new QGroupBox(tr("Options"));
    auto* optionGrid = new QGridLayout(options);
    for (int index = 0; index < Switches; ++index) {
        // Each switch needs a group of its own. Qt makes radio buttons with the same parent
        // exclude one another, so without the groups the ten buttons in this box would allow just
        // one choice among all five switches.
        auto* group = new QButtonGroup(this);
        m_on[index] = new QRadioButton(tr("On"));
        m_on[index]->setObjectName(QString("switch%1On").arg(index + 1));
        auto* off = new QRadioButton(tr("Off"));
        off->setObjectName(QString("switch%1Off").arg(index + 1));
        group->addButton(m_on[index]);
        group->addButton(off);
        (m_record.Switches[index] ? m_on[index] : off)->setChecked(true);
        optionGrid->addWidget(new QLabel(tr("Switch %1").arg(index + 1)), index, 0);
        optionGrid->addWidget(m_on[index], index, 1);
        optionGrid->addWidget(off, index, 2);
    }
    for (int bit = 0; bit < FlagBits; ++bit) {
        m_flags[bit] = new QCheckBox(tr("Flag bit %1").arg(bit));
        m_flags[bit]->setObjectName(QString("flagBit%1").arg(bit));
        m_flags[bit]->setChecked((m_record.Flags >> bit) & 1);
        optionGrid->addWidget(m_flags[bit], Switches + bit, 0, 1, 3);
    }
    optionGrid->setRowStretch(Switches + FlagBits, 1);
    columns->addWidget(options);

    auto* values = new QGroupBox(tr("Values"));
    auto* valueGrid = new QGridLayout(values);
    for (int index = 0; index < Values; ++index) {
        const tagValueRow& row = ValueRows[index];
        auto* field = new CNumberField;
        field->setObjectName(row.name);
        field->SetRange(row.lowest, row.highest);
        const qint16 stored = m_record.*row.field;
        // The cast keeps the bits and drops the sign: a stored -1 becomes 65535 in an unsigned row
        // and stays -1 in the others.
        field->SetValue(row.isUnsigned ? static_cast<quint16>(stored) : stored);
        auto* label = new QLabel(tr(row.label));
        label->setBuddy(field);
        valueGrid->addWidget(label, index, 0);
        valueGrid->addWidget(field, index, 1);
        m_values[index] = field;
    }
    columns->addWidget(values);

    auto* buttons = CreateOkCancel(*this);
    layout->addWidget(buttons);
}

// Stops at the first fault, so the user sees one message at a time, and returns the row index that
// FocusValue needs. Equal limits are refused as well: 100 for both the lower and the upper one
// fails the test.
int CDlgLCControl::RefusedValue() const
{
    // The limits come first, as pairs: each lower limit must stay below its upper one.
    if (m_values[InputLow]->Value() >= m_values[InputHigh]->Value()) {
        m_prompts.Warn(tr("The input lower limit must be less than the input upper limit."));
        return InputLow;
    }
    if (m_values[OutputLow]->Value() >= m_values[OutputHigh]->Value()) {
        m_prompts.Warn(tr("The output lower limit must be less than the output upper limit."));
        return OutputLow;
    }
    // The ranges are checked in the order of the fields' numbers, not in the order shown.
    std::array<int, Values> checkOrder{};
    std::iota(checkOrder.begin(), checkOrder.end(), 0);
    // Sorts row indices, not the rows, so the result still fits m_values. The order comes out as
    // 2, 5, 8, 9, 4, 6, 7, 0, 3, 1: when the set value (5507) and the integral time (5484) are
    // both out of range, the integral time is reported first although it stands lower on screen.
    std::ranges::sort(checkOrder, {}, [](int index) { return ValueRows[index].number; });
    for (const int index : checkOrder) {
        const CNumberField& field = *m_values[index];
        // A field without a number is refused, not read as 0.
        const std::optional<qint64> value = ParseInt(field.text().trimmed());
        if (!value || !field.Accepts(*value)) {
            m_prompts.Warn(field.RangeMessage());
            return index;
        }
    }
    return -1;
}

void CDlgLCControl::FocusValue(int value)
{
    m_values[value]->setFocus();
    m_values[value]->selectAll();
}

// A refusal returns before the first write and without calling QDialog::accept, so the dialog
// stays open with the typed values and the record is unchanged.
void CDlgLCControl::accept()
{
    if (const int refused = RefusedValue(); refused >= 0) {
        FocusValue(refused);
        return;
    }
    for (int index = 0; index < Switches; ++index)
        m_record.Switches[index] = m_on[index]->isChecked();
    for (int bit = 0; bit < FlagBits; ++bit) {
        // Only the three shown bits are changed; higher ones pass through. With Flags at 10
        // (binary 1010), bit 0 ticked and bits 1 and 2 clear, the steps give 11, then 9, then 9:
        // bit 3 is still set.
        const quint16 mask = 1u << bit;
        m_record.Flags = m_flags[bit]->isChecked() ? (m_record.Flags | mask) : (m_record.Flags & ~mask);
    }
    // RefusedValue has already held each value to its row's bounds, so the cast cannot cut a
    // number off. For the unsigned rows it reverses the conversion made on loading.
    for (int index = 0; index < Values; ++index)
        m_record.*ValueRows[index].field = static_cast<qint16>(m_values[index]->Value());
    QDialog::accept();
}
