#pragma once

#include "app/services/Help.h"
#include "app/services/Windows.h"
#include "app/services/commands/CommandTarget.h"
#include "catalogue/records/FileProp.h"
#include "compiler/CompileEvents.h"

class CLVTData;
class QWidget;

enum class ViewKind {
    IL = 0,
    LD = 1,
    SFC = 2,
    GlobalVariables = 3,
    DataBlock = 4,
    ElementMonitor = 5,
    CrossReference = 6,
    ElementUse = 8,
    Other = 9,
    Hardware = 10,
    MonitorChart = 11,
    VisualPanel = 12,
};

enum class FindAction { FindNext = 0, Replace = 1, ReplaceAll = 3 };

struct tagFindRequest
{
    FindAction action = FindAction::FindNext;
    QString findWhat;
    QString replaceWith;
    bool matchCase = false;
    bool wholeWord = false;
    bool searchDown = true;
    /// Start from the cursor rather than go on after the last hit.
    bool newSearch = true;
};

/// All that the shell and a document know of a view. Derive from it and from a widget class.
/// A view belongs to one document for its whole life, and is destroyed before it.
class CEditorView : public CCommandTarget
{
public:
    explicit CEditorView(CMDIDocument& document);
    ~CEditorView() override;

    CMDIDocument& GetDocument() const { return m_document; }
    QWidget& Widget();

    virtual ViewKind GetViewKind() const = 0;

    /// Runs once, when the document has its id and data and the view its window, before it is first shown.
    virtual void OnInitialUpdate() {}
    /// The document's content changed from outside the view.
    virtual void Refresh() {}
    /// The view's window became the active one, or stopped being it.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnCompileFinished(CompileScope /*scope*/, bool /*failed*/) {}

    /// Ends an edit that is open in a cell, keeping what was typed.
    virtual void CommitCellEdit() {}
    virtual void OnFindRequest(const tagFindRequest& /*request*/) {}
    virtual void GotoPosition(const tagUnitPosition& /*position*/) {}

    /// For the status bar, which asks after every key and click.
    virtual QString GetPositionText() const { return {}; }

    /// Leaves the document's views at once, for a view whose window deletes it later. An override also lets go of
    /// what it edits; the document may be gone before the view.
    virtual void Detach();
    bool IsDetached() const { return m_detached; }

private:
    CMDIDocument& m_document;
    bool m_detached = false;
};

/// The table of local variables above a program's editor.
class CLocalVariableView : public CEditorView
{
public:
    using CEditorView::CEditorView;

    ViewKind GetViewKind() const override { return ViewKind::Other; }

    virtual void SetLVTData(CLVTData* variables) = 0;
    virtual void SetProgType(ProgType type) = 0;
    /// While locked the table refuses every edit.
    virtual void SetMonitorState(bool locked) = 0;
};
