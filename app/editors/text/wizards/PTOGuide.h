/*
 * Gathers a pulse train over three wizard pages, keeps the profile and the segment count between
 * them, and yields the generated unit at the end.
 */
#pragma once

#include "app/editors/text/wizards/PulseProfile.h"
#include "app/editors/text/wizards/WizardFrame.h"

class CDlgPTOPage1;
class CDlgPTOPageTwo;
class CDlgPTOPage3;

/// Writes a subroutine that sends a train of pulse segments on a pulse output.
class CDlgPTOGuide : public CWizardFrame
{
    Q_OBJECT

public:
    CDlgPTOGuide(const tagServices& services, QWidget* parent = nullptr);

protected:
    void InitializePage(int index, bool first) override;
    bool LeavePage(int index) override;
    std::optional<CGeneratedUnit> Finish() override;
    QString SubroutineName() const override;
    QString CancelQuestion() const override;

private:
    tagPulseProfile m_profile;
    // Stays 0 until the segments page is left; the table's size depends on it.
    int m_segmentCount = 0;
    CDlgPTOPage1* m_page1;
    CDlgPTOPageTwo* m_page2;
    CDlgPTOPage3* m_page3;
};
