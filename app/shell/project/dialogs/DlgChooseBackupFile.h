#pragma once

#include "app/shell/project/ProjectQuestions.h"

#include <QDialog>

class CChooseBackupFileButton;
class QLabel;
class QVBoxLayout;

/// Lets the user choose between a project file and every copy that may hold changes it lacks: the auto-saved copy,
/// those of stopped saves, and one that was kept in the program's own folder. Each shows its kind and its times.
class CDlgChooseBackupFile : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgChooseBackupFile(QWidget* parent = nullptr);

    /// The copies come newest first. Without a project file, only the copies are offered.
    void SetFiles(const QString& projectFile, const std::vector<tagRecoveryCopy>& copies);
    /// The copy chosen; empty for the project file.
    QString GetChoice() const { return m_choice; }

private:
    QWidget* CreateChoices();
    CChooseBackupFileButton* CreateButton(const QString& objectName, const QString& path);

    QVBoxLayout* m_buttons;
    /// Says what the copies are.
    QLabel* m_explanation;
    QString m_choice;
};
