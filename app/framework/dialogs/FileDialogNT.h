#pragma once

#include <QFileDialog>

/// A file dialog that proposes a file on the desktop that does not exist yet.
class CFileDialogNT : public QFileDialog
{
    Q_OBJECT

public:
    /// The extension comes without its dot, the filter in Qt's form. A blank name proposes nothing.
    CFileDialogNT(AcceptMode mode, const QString& extension, const QString& proposedName, const QString& filter,
                  QWidget* parent = nullptr);

    /// After exec() has returned Accepted.
    QString GetPathName() const { return selectedFiles().value(0); }
};

/// "name.extension" in the folder or, when that exists, the first free one of "name (1).extension" and so on.
QString UnusedFilePath(const QString& folder, const QString& name, const QString& extension);
