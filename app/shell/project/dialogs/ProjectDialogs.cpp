/*
 * Runs each dialog modally and turns its outcome into a return value. The dialogs live on the
 * stack, so their answers are copied out before they are destroyed. No answer means that the user
 * cancelled, and nothing is remembered between calls.
 */
#include "app/shell/project/dialogs/ProjectDialogs.h"

#include "app/shell/project/dialogs/DlgChooseBackupFile.h"
#include "app/shell/project/dialogs/DlgCrpyt.h"
#include "app/shell/project/dialogs/DlgProjectSaveAs.h"
#include "app/shell/project/dialogs/ProjectProperty.h"

#include <QApplication>

std::optional<tagProjectProperties> CProjectDialogs::AskProperties(ProjectMode mode, const tagProjectProperties& preset)
{
    CProjectProperty dialog(mode, preset, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.GetProperties()) : std::nullopt;
}

std::optional<QString> CProjectDialogs::ChooseRecovery(const QString& projectFile,
                                                       const std::vector<tagRecoveryCopy>& copies)
{
    CDlgChooseBackupFile dialog(QApplication::activeWindow());
    dialog.SetFiles(projectFile, copies);
    // A cancelled dialog gives nullopt, while choosing the project file gives an empty string.
    // Callers must test the optional itself and not whether the text is empty.
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.GetChoice()) : std::nullopt;
}

std::optional<QString> CProjectDialogs::ChooseSaveAsPath(const QString& startFolder)
{
    CDlgProjectSaveAs dialog(startFolder, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.GetPathName()) : std::nullopt;
}

bool CProjectDialogs::AskPassword(const QString& itemName, const QString& password)
{
    // The dialog compares the password itself, so acceptance already means that it matched.
    return CDlgCrpyt(itemName, password, QApplication::activeWindow()).exec() == QDialog::Accepted;
}
