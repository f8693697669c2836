/*
 * Joins the settings of a loop wizard to the rows and buttons of its pages. The Add functions
 * build the controls and return handles to them, Show and ShowNumber put settings into these, and
 * Read and ReadNumber fetch them back. CLoopPage calls them from its table, and picks the overload
 * for plain or optional numbers by the type of the settings' field.
 */
#include "app/editors/text/wizards/LoopPage.h"

#include "app/framework/controls/MultiBaseSpin.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

// Checking one button is enough, since the exclusive group unchecks the other.
void tagActionButtons::Show(bool reverseAction) const
{
    (reverseAction ? reverse : direct)->setChecked(true);
}

bool tagActionButtons::Reverse() const
{
    // Direct action is simply the absence of reverse, so this button alone carries the answer.
    return reverse->isChecked();
}

tagActionButtons AddActionChoice(CWizardPage& page, const QString& reverse, const QString& direct)
{
    const tagActionButtons buttons{new QRadioButton(reverse), new QRadioButton(direct)};
    buttons.reverse->setObjectName("reverseAction");
    buttons.direct->setObjectName("directAction");
    // The group makes these two buttons exclude each other; as a child of the page it is deleted
    // with it.
    auto* group = new QButtonGroup(&page);
    group->addButton(buttons.reverse);
    group->addButton(buttons.direct);
    page.AddWidget(buttons.reverse);
    page.AddWidget(buttons.direct);
    return buttons;
}

void tagLimitRows::Show(const tagLimitPair& limits) const
{
    upper->SetValue(limits.first);
    lower->SetValue(limits.second);
}

tagLimitPair tagLimitRows::Read() const
{
    // The one box of the pair sits in the upper row, so that row alone tells whether both limits
    // are used.
    return {upper->Used(), upper->Value(), lower->Value()};
}

tagLimitRows AddLimitPair(CWizardPage& page, int index, const tagLoopPair& pair)
{
    // The index makes the field names unique on the page: pair 2 has limit2First and limit2Second.
    const QString name = QString("limit%1").arg(index);
    const auto [upper, lower] = page.AddPair(name, pair.label, {name + "First", pair.first, pair.unit, pair.lower},
                                             {name + "Second", pair.second, pair.unit, pair.lower});
    if (pair.lowestStep) {
        // Both rows get the same range; that the second limit lies below the first is not enforced
        // here.
        for (CNumberRow* row : {upper, lower})
            row->SetRange(*pair.lowestStep, HighestWord);
    }
    return {upper, lower};
}

void FitSteps(CNumberRow& row, LoopSteps steps, const tagLoopLimits& limits)
{
    constexpr int Octal = 8;
    constexpr int Decimal = 10;
    switch (steps) {
    case LoopSteps::OwnRange:
        break;
    case LoopSteps::Registers:
        row.SetRange(limits.registers.First, limits.registers.Last);
        break;
    case LoopSteps::Words:
        row.SetRange(limits.words.First, limits.words.Last);
        break;
    case LoopSteps::Outputs:
        // Only the number system 8 counts in octal, where 10 follows 7; any other value counts in
        // decimal.
        row.spin->SetBase(limits.outputs.NumberSystem == Octal ? Octal : Decimal);
        row.SetRange(limits.outputs.First, limits.outputs.Last);
        break;
    }
}

void ShowNumber(CNumberRow& row, int value)
{
    row.SetValue(value);
}

void ShowNumber(CNumberRow& row, const tagOptionalValue& value)
{
    // The number is shown even when it is unused, so it is there as soon as the user checks the
    // box.
    row.SetValue(value.value);
    row.SetUsed(value.used);
}

void ReadNumber(const CNumberRow& row, int& value)
{
    value = row.Value();
}

void ReadNumber(const CNumberRow& row, tagOptionalValue& value)
{
    // The number is kept even with the box unchecked, so switching a value off does not lose it.
    value = {row.Used(), row.Value()};
}
