#pragma once

#include "app/shell/settings/ProjectSetPage.h"

#include <QDialog>

class QButtonGroup;
class QStackedWidget;

/// Edits the PLC's system settings in a working copy, which the caller applies after OK. Only the project password is
/// stored at once.
class CProjectSetSheet : public QDialog
{
    Q_OBJECT

public:
    static constexpr int PageCount = 5;

    CProjectSetSheet(tagProjectSetEdit& work, const tagServices& services, CProjectSession& session, int startPage,
                     QWidget* parent = nullptr);

    static QString PageCaption(int page);
    static QIcon PageIcon(int page);

    int GetActivePage() const;
    /// The active page may refuse to be left, and the other to be shown.
    void SetActivePage(int page);

    void accept() override;

private:
    QWidget* CreatePageBar();
    CProjectSetPage& Page(int page) const;
    void ShowActivePage();
    void ShowHelp() const;

    tagSheetContext m_context;
    QButtonGroup* m_pageButtons;
    QStackedWidget* m_pages;
};
