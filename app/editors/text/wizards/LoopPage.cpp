#include "app/editors/text/wizards/LoopPage.h"

#include "app/framework/controls/MultiBaseSpin.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

tagActionButtons AddActionChoice(CWizardPage& page, const QString& reverse, const QString& direct)
{
    const tagActionButtons buttons{new QRadioButton(reverse), new QRadioButton(direct)};
    buttons.reverse->setObjectName("reverseAction");
    buttons.direct->setObjectName("directAction");
    auto* group = new QButtonGroup(&page);
    group->addButton(buttons.reverse);
    group->addButton(buttons.direct);
    page.AddWidget(buttons.reverse);
    page.AddWidget(buttons.direct);
    return buttons;
}

void ShowRegisters(std::span<CNumberRow* const> rows, int first)
{
    for (int index = 0; index < std::ssize(rows); ++index)
        rows[index]->target->setText(Register(first + index));
}

tagOptionalValue OptionalValue(const CNumberRow& row)
{
    return {row.Used(), row.Value()};
}

void NumberAsOutputs(CNumberRow& row, const tagAddressLimit& outputs)
{
    constexpr int Octal = 8;
    constexpr int Decimal = 10;
    row.spin->SetBase(outputs.NumberSystem == Octal ? Octal : Decimal);
    row.SetRange(outputs.First, outputs.Last);
}

void ShowLimits(std::span<const LimitRows> rows, std::span<const tagLimitPair> limits, bool first, int firstRegister)
{
    for (int index = 0; index < std::ssize(rows); ++index) {
        const auto [upper, lower] = rows[index];
        if (first) {
            upper->SetValue(limits[index].first);
            lower->SetValue(limits[index].second);
        }
        upper->target->setText(PairTargets(firstRegister + 2 * index, firstRegister + 1 + 2 * index));
    }
}

void ReadLimits(std::span<const LimitRows> rows, std::span<tagLimitPair> limits)
{
    for (int index = 0; index < std::ssize(rows); ++index) {
        const auto [upper, lower] = rows[index];
        limits[index] = {upper->Used(), upper->Value(), lower->Value()};
    }
}
