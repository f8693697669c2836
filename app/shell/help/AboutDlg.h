#pragma once

#include <QDialog>

/// The program's name and version, and a report of the computer's services for support.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
