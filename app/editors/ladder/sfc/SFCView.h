#pragma once

#include "app/editors/ladder/sfc/SFCDoc.h"
#include "app/editors/ladder/sfc/SFCSelection.h"
#include "app/framework/views/ScrollViewEx.h"

/// The window of a chart: its painting, its mouse and its keys. Every edit is an operation of the document.
/// It watches no elements itself: live values show in the ladders of the steps and transitions.
class CSFCView : public CScrollViewEx, public CEditorView
{
    Q_OBJECT

public:
    explicit CSFCView(CSFCDoc& document);

    CSFCDoc& Document() const { return m_document; }
    const tagServices& Services() const { return m_document.Services(); }
    const CSFCSelection& Selection() const { return m_selection; }
    tagElemPosition GetCursorPos() const { return m_selection.GetCursor(); }

    /// Moves the cursor there and shows it. A cell outside the chart is ignored.
    void SelectPosition(tagElemPosition cell);
    void SelectByKey(int key) { SelectPosition(CSFCElementBase::GetCoordByKey(key)); }
    void SelectContextCell() { SelectPosition(m_selection.GetContextCell()); }
    void SelectElements(CSFCElemList elements);
    void SelectAll();

    /// Closes the chart's other ladders first.
    void EditLadderOf(const SFCElementPtr& element);
    void InsertByTreeName(const QString& text);
    void SetMonitorMode(bool monitoring);
    /// What shows, and one cell around it, in chart coordinates.
    tagRect GetPaintedArea() const;

    ViewKind GetViewKind() const override { return ViewKind::SFC; }
    void OnInitialUpdate() override { FollowMonitoring(); }
    void Refresh() override;
    void OnActivated() override;
    void OnFindRequest(const tagFindRequest& request) override;
    void GotoPosition(const tagUnitPosition& position) override;
    QString GetPositionText() const override;

protected:
    void OnDraw(QPainter& painter) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FollowMonitoring();
    /// The nearest cell to a point of the window.
    tagElemPosition HitTest(QPoint clientPoint) const;
    void ScrollCellIntoView(tagElemPosition cell);
    void DragTo(tagElemPosition cell);
    std::optional<tagElemPosition> TargetOf(const QKeyEvent& key) const;

    CSFCDoc& m_document;
    CSFCSelection m_selection{m_document};
    bool m_monitoring = false;
    bool m_dragging = false;
};
