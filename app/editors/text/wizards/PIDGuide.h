#pragma once

#include "app/editors/text/wizards/PIDSettings.h"
#include "app/editors/text/wizards/WizardFrame.h"

class CDlgPIDPage1;
class CDlgPIDPage2;
class CDlgPIDPage3;
class CDlgPIDPage4;
class CDlgSubroutinePage;

/// Writes a subroutine that runs a PID loop on every call.
class CDlgPIDGuide : public CWizardFrame
{
    Q_OBJECT

public:
    CDlgPIDGuide(const tagServices& services, QWidget* parent = nullptr);

    /// What the pages hold now.
    tagPIDSettings Settings() const;

protected:
    void InitializePage(int index, bool first) override;
    bool LeavePage(int index) override;
    std::optional<CGeneratedUnit> Finish() override;
    QString SubroutineName() const override;
    QString CancelQuestion() const override;

private:
    tagPIDSettings m_settings;
    CDlgPIDPage1* m_page1;
    CDlgPIDPage2* m_page2;
    CDlgPIDPage3* m_page3;
    CDlgPIDPage4* m_page4;
    CDlgSubroutinePage* m_page5;
};
