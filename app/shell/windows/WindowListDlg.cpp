/*
 * Shows the tabs of the MDI area in a list, with buttons to activate one or close several. Row n
 * of the list stands for entry n of m_tabs, and Fill rebuilds both together. The entries are
 * guarded pointers, so a tab deleted while the dialog is open reads as null.
 */
#include "app/shell/windows/WindowListDlg.h"

#include "app/shell/windows/WindowManager.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

CWindowListDlg::CWindowListDlg(CWindowManager& windows, QWidget* parent)
    : QDialog(parent), m_windows(windows), m_list(new QListWidget)
{
    setWindowTitle(tr("Windows"));
    m_list->setObjectName("windows");
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* buttons = new QDialogButtonBox(Qt::Vertical);
    QPushButton* activate = buttons->addButton(tr("&Activate"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(tr("&Close Windows"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("&Done"), QDialogButtonBox::RejectRole);
    activate->setDefault(true);
    activate->setObjectName("activate");
    close->setObjectName("closeWindows");
    connect(activate, &QPushButton::clicked, this, &CWindowListDlg::ActivateSelected);
    connect(m_list, &QListWidget::doubleClicked, this, &CWindowListDlg::ActivateSelected);
    connect(close, &QPushButton::clicked, this, &CWindowListDlg::CloseSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto enableButtons = [=, this] {
        activate->setEnabled(m_list->selectedItems().size() == 1);
        close->setEnabled(!m_list->selectedItems().isEmpty());
    };
    connect(m_list, &QListWidget::itemSelectionChanged, this, enableButtons);

    auto* row = new QHBoxLayout(this);
    row->addWidget(m_list, 1);
    row->addWidget(buttons);
    resize(420, 280);
    Fill();
    // With no tab to select no selection signal comes, so the buttons get their first state here.
    enableButtons();
}

void CWindowListDlg::Fill()
{
    m_list->clearSelection();
    m_list->clear();
    m_tabs.clear();
    for (QMdiSubWindow* tab : m_windows.Area().subWindowList()) {
        auto* item = new QListWidgetItem(tab->windowIcon(), tab->windowTitle(), m_list);
        m_tabs.emplace_back(tab);
        // This selects the row too, so that Activate is enabled for the active tab at once.
        if (tab == m_windows.GetActiveTab())
            m_list->setCurrentItem(item);
    }
}

void CWindowListDlg::ActivateSelected()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // Closes the dialog before the tab gets the keyboard. The items stay valid, since accept only
    // hides the dialog.
    accept();
    if (QMdiSubWindow* tab = selected.isEmpty() ? nullptr : m_tabs[m_list->row(selected.first())].data())
        m_windows.ActivateTab(*tab);
}

void CWindowListDlg::CloseSelected()
{
    // The list is refilled only after the loop, so the rows keep matching m_tabs while tabs go. A
    // tab whose document is not saved stays open and is listed again by Fill.
    for (const QListWidgetItem* item : m_list->selectedItems()) {
        if (QMdiSubWindow* tab = m_tabs[m_list->row(item)])
            m_windows.CloseTab(*tab);
    }
    Fill();
}
