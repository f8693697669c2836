#pragma once

#include "app/editors/text/wizards/LoopGuide.h"
#include "app/editors/text/wizards/TPIDSettings.h"

inline WizardCheck ValidatePage1(const tagTPIDSettings& settings, const tagLoopLimits& limits)
{
    return ValidatePage1(settings, limits.registers.Last, limits.words);
}

/// Writes a subroutine that runs a self-tuning temperature loop on every call.
class CDlgTPIDGuide : public CLoopGuide<tagTPIDSettings>
{
    Q_OBJECT

public:
    explicit CDlgTPIDGuide(const tagServices& services, QWidget* parent = nullptr);

    /// The rows of its pages, with the registers of the block that they go to.
    static LoopPages<tagTPIDSettings> Pages();

protected:
    QString CancelQuestion() const override;

private:
    static tagLoopPageTable<tagTPIDSettings> OperandsPage(const QString& tenths);
    static tagLoopPageTable<tagTPIDSettings> TuningPage(const QString& tenths);
    static tagLoopPageTable<tagTPIDSettings> HeaterPage(const QString& tenths);
    static tagLoopPageTable<tagTPIDSettings> LimitsPage(const QString& tenths);
};
