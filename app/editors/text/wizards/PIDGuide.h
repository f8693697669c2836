#pragma once

#include "app/editors/text/wizards/LoopGuide.h"

inline WizardCheck ValidatePage1(const tagPIDSettings& settings, const tagLoopLimits& limits)
{
    return ValidatePage1(settings, limits.registers.Last);
}

/// Writes a subroutine that runs a PID loop on every call.
class CDlgPIDGuide : public CLoopGuide<tagPIDSettings>
{
    Q_OBJECT

public:
    explicit CDlgPIDGuide(const tagServices& services, QWidget* parent = nullptr);

    /// The rows of its pages, with the registers of the block that they go to.
    static LoopPages<tagPIDSettings> Pages();

protected:
    QString CancelQuestion() const override;

private:
    static tagLoopPageTable<tagPIDSettings> OperandsPage(const QString& ownUnits);
    static tagLoopPageTable<tagPIDSettings> ActionPage();
    static tagLoopPageTable<tagPIDSettings> OutputsPage(const QString& ownUnits);
    static tagLoopPageTable<tagPIDSettings> AlarmsPage();
};
