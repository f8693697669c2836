#pragma once

#include "app/editors/text/wizards/WizardPage.h"

class QCheckBox;
class QLineEdit;

/// The name of the subroutine, and whether its registers get comments.
class CDlgSubroutinePage : public CWizardPage
{
    Q_OBJECT

public:
    CDlgSubroutinePage();
    void Initialize(const QString& name, bool first);
    QString Name() const;
    bool WritesComments() const;

private:
    QLineEdit* m_name;
    QCheckBox* m_comments;
};
