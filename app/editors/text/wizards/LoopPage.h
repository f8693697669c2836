#pragma once

#include "app/editors/text/wizards/PIDSettings.h"
#include "app/editors/text/wizards/WizardPage.h"
#include "catalogue/XMLHDSetQueryer.h"

#include <span>

class QRadioButton;

/// What the model allows the operands of a loop.
struct tagLoopLimits
{
    tagAddressLimit registers;
    /// The word numbers of a U element.
    tagAddressLimit words;
    /// The Y outputs, in their own number system.
    tagAddressLimit outputs;
};

/// A page of a loop wizard, on the settings that all its pages share.
template <typename Settings>
class CLoopPage : public CWizardPage
{
public:
    /// Sets the defaults at the first showing; refreshes the registers that depend on earlier pages at each.
    virtual void Initialize(const Settings& settings, bool first, const tagLoopLimits& limits) = 0;
    virtual void Read(Settings& settings) const = 0;
};

// What the pages of the loop wizards have in common.

/// The values that a data register holds.
inline constexpr int LowestWord = -32768;
inline constexpr int HighestWord = 32767;

/// The two exclusive choices of the loop's action, reverse for heating and direct for cooling.
struct tagActionButtons
{
    QRadioButton* reverse;
    QRadioButton* direct;
};
tagActionButtons AddActionChoice(CWizardPage& page, const QString& reverse, const QString& direct);

/// Shows beside each row the register it goes to, one after the other from `first`.
void ShowRegisters(std::span<CNumberRow* const> rows, int first);

/// The value of an optional row, used when its box is checked.
tagOptionalValue OptionalValue(const CNumberRow& row);

/// The row takes the Y outputs' number system and range.
void NumberAsOutputs(CNumberRow& row, const tagAddressLimit& outputs);

/// Pairs of limits whose registers lie two by two from `first`: the values at the first showing, the registers at each.
using LimitRows = std::pair<CNumberRow*, CNumberRow*>;
void ShowLimits(std::span<const LimitRows> rows, std::span<const tagLimitPair> limits, bool first, int firstRegister);
void ReadLimits(std::span<const LimitRows> rows, std::span<tagLimitPair> limits);
