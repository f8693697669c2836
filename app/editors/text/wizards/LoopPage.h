#pragma once

#include "app/editors/text/wizards/WizardPage.h"
#include "catalogue/XMLHDSetQueryer.h"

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
