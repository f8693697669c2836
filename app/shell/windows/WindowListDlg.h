#pragma once

#include <QDialog>
#include <QPointer>

class CWindowManager;
class QListWidget;
class QMdiSubWindow;

/// Lists the open tabs, to activate one or to close several.
class CWindowListDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CWindowListDlg(CWindowManager& windows, QWidget* parent = nullptr);

private:
    void Fill();
    void ActivateSelected();
    void CloseSelected();

    CWindowManager& m_windows;
    QListWidget* m_list;
    std::vector<QPointer<QMdiSubWindow>> m_tabs;
};
