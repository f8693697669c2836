#pragma once

#include <QDialog>

/// OK stores the auto-save settings; the caller restarts the timer.
class CConfigAutoSaveIntervalDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CConfigAutoSaveIntervalDlg(QWidget* parent = nullptr);
};
