#pragma once

#include "app/framework/documents/EditorRegistry.h"

class CReplacePage;
class CSearchPage;
class QTabWidget;

/// Collects what to look for and remembers it. The searching is done by the view that gets the request.
class CFindReplaceDlg : public CFindSheet
{
    Q_OBJECT

public:
    explicit CFindReplaceDlg(CCommandRouter& commands, QWidget* parent = nullptr);
    ~CFindReplaceDlg() override;

    void LoadSettings();
    void ShowPage(FindPage page) override;
    void EnableReplace(bool enabled) override;

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddPage(CSearchPage* page, const QString& caption);
    void ActivateCurrentPage();
    void SendRequest(FindAction action, bool searchDown);
    void RestorePosition();
    void StorePosition() const;

    CCommandRouter& m_commands;
    QTabWidget* m_pages;
    CReplacePage* m_replacePage;
    /// Null until the sheet is first shown.
    CSearchPage* m_activePage = nullptr;
    tagFindRequest m_request;
};
