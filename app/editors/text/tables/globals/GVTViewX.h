#pragma once

#include "app/editors/text/tables/form/TableDoc.h"
#include "datamodel/core/Events.h"

#include <QWidget>

#include <map>

class CElemClassTabs;
class CGVTViewXPageInfo;
class QStackedWidget;

using CGVTDoc = CTableDoc;

/// The editor of the global variable table: a tab and a page for each class of elements. A page is made when it is
/// first shown, and is rebuilt when it is next shown after the table was changed from outside.
class CGVTViewX : public QWidget, public CEditorView
{
    Q_OBJECT

public:
    explicit CGVTViewX(CGVTDoc& document);
    ~CGVTViewX() override;

    ViewKind GetViewKind() const override { return ViewKind::GlobalVariables; }
    void OnInitialUpdate() override;
    /// Follows the model, the table and the use counts.
    void Refresh() override;
    void OnCompileFinished(CompileScope, bool) override { Refresh(); }
    void OnActivated() override { ShowCurrentPage(); }
    void CommitCellEdit() override;
    void OnFindRequest(const tagFindRequest& request) override;

    bool OnRHVEvent(const CRHVEvent& event);

    /// With its rows up to date.
    CGVTViewXPageInfo& CurrentPage();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void AddClipboardCommands();
    void AddPageCommands();
    const tagServices& Services() const { return GetDocument().Services(); }
    /// Null until it has been shown.
    CGVTViewXPageInfo* FindCurrentPage() const;
    QWidget* GetCellEditor() const;

    bool HasUTab() const;
    void UpdateTabs();
    void CombineCRTUsedMap();
    void MarkPagesStale();
    void ShowCurrentPage();
    void OnTabSelChange();
    void GotoLine();

    CRHVEventSlotT<CGVTViewX> m_slot{this};
    CElemClassTabs* m_tabs;
    QStackedWidget* m_grids;
    std::map<ElemClass, std::unique_ptr<CGVTViewXPageInfo>> m_pages;
};
