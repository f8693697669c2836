/*
 * Adapts Qt's file dialog so that it can only be accepted with a valid project name and, if the
 * file exists, the user's consent to replace it. Both checks use the path with its extension, the
 * same one that the caller reads afterwards.
 */
#include "app/shell/project/dialogs/DlgProjectSaveAs.h"

#include "app/services/Prompts.h"
#include "app/shell/project/dialogs/ProjectProperty.h"
#include "app/shell/project/file/ProjectPaths.h"
#include "platform/Files.h"

CDlgProjectSaveAs::CDlgProjectSaveAs(const QString& startFolder, QWidget* parent)
    : QFileDialog(parent, tr("Save Project As"), startFolder, tr("Projects (*.qlpj);;All files (*)"))
{
    setAcceptMode(AcceptSave);
    // The question is about the name with its extension, and only Qt's own dialog can stay open after a No.
    setOptions(DontConfirmOverwrite | DontUseNativeDialog);
}

QString CDlgProjectSaveAs::GetPathName() const
{
    QString path = selectedFiles().value(0);
    // "plant" gets the extension, and a name that has it already stays as it is.
    return HasExtension(path, ProjectExtension) ? path : path.append(ProjectExtension);
}

void CDlgProjectSaveAs::done(int result)
{
    // Cancelling skips the checks. If they fail, the base is not called and the dialog stays open
    // for another name.
    if (result != Accepted || ConfirmPath())
        QFileDialog::done(result);
}

bool CDlgProjectSaveAs::ConfirmPath()
{
    const QFileInfo file(GetPathName());
    CMessagePrompts prompts(this);
    if (!IsValidProjectName(file.fileName())) {
        prompts.Warn(CProjectProperty::InvalidNameMessage());
        return false;
    }
    return !file.exists() || prompts.AskYesNo(tr("The project %1 already exists. Replace it?").arg(file.filePath()));
}
