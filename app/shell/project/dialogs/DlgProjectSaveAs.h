#pragma once

#include <QFileDialog>

/// Chooses the new path of a project. It settles the extension and the replacing of a file, and touches no file itself.
class CDlgProjectSaveAs : public QFileDialog
{
    Q_OBJECT

public:
    explicit CDlgProjectSaveAs(const QString& startFolder, QWidget* parent = nullptr);

    /// With the project extension.
    QString GetPathName() const;

    void done(int result) override;

private:
    bool ConfirmPath();
};
