#pragma once

#include "app/shell/project/ProjectQuestions.h"

#include <QDialog>

class CChooseBackupFileButton;
class QLabel;

/// Lets the user choose between a project file and the auto-saved copy, or the copy of a stopped save, beside it.
class CDlgChooseBackupFile : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgChooseBackupFile(QWidget* parent = nullptr);

    void SetFiles(const QString& projectFile, const QString& backupFile);
    RecoveryChoice GetChoice() const { return m_choice; }

private:
    QWidget* CreateChoices();
    CChooseBackupFileButton* CreateButton(const QString& objectName, RecoveryChoice choice);

    CChooseBackupFileButton* m_projectButton;
    CChooseBackupFileButton* m_backupButton;
    /// Says what the second file is.
    QLabel* m_explanation;
    RecoveryChoice m_choice = RecoveryChoice::ProjectFile;
};
