#pragma once

#include "app/editors/text/wizards/TPIDSettings.h"
#include "app/editors/text/wizards/WizardFrame.h"

class CDlgTPIDPage1;
class CDlgTPIDPage2;
class CDlgTPIDPage3;
class CDlgTPIDPage4;
class CDlgSubroutinePage;

/// Writes a subroutine that runs a self-tuning temperature loop on every call.
class CDlgTPIDGuide : public CWizardFrame
{
    Q_OBJECT

public:
    CDlgTPIDGuide(const tagServices& services, QWidget* parent = nullptr);

    /// What the pages hold now.
    tagTPIDSettings Settings() const;

protected:
    void InitializePage(int index, bool first) override;
    bool LeavePage(int index) override;
    std::optional<CGeneratedUnit> Finish() override;
    QString SubroutineName() const override;
    QString CancelQuestion() const override;

private:
    tagTPIDSettings m_settings;
    CDlgTPIDPage1* m_page1;
    CDlgTPIDPage2* m_page2;
    CDlgTPIDPage3* m_page3;
    CDlgTPIDPage4* m_page4;
    CDlgSubroutinePage* m_page5;
};
