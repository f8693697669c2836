#pragma once

#include "app/framework/grid/EventListener.h"
#include "app/framework/grid/FlexGrid.h"
#include "app/framework/panes/QLDockablePane.h"
#include "app/online/monitor/table/MonitTableRequests.h"
#include "datamodel/core/Events.h"

/// Shows and edits one monitor table of the project. Only the rows in sight are watched in the PLC.
class CMonitTablePane : public CQLDockablePane, public ns_flexgrid::CEventListener
{
    Q_OBJECT

public:
    enum Column { Number, Element, Type, Mode, Value, NewValue, Comment };

    /// With data that is no monitor table the pane stays empty.
    CMonitTablePane(int fileId, const std::shared_ptr<CProFileData>& data, const tagServices& services);
    ~CMonitTablePane() override;

    ns_flexgrid::CFlexGrid& Grid() const { return *m_grid; }
    QString GetCellText(int row, int column) const;

    void SetMonitorMode(bool monitoring) override;
    bool OnRHVEvent(const CRHVEvent& event);

    bool GetCellInfo(int row, int column, tagCellInfo& info) override;
    void SetCellText(int row, int column, const QString& text) override;
    bool GetDropDownItems(int row, int column, QStringList& items) override;
    bool CanEditCell(int row, int column, ns_flexgrid::EditorKind& kind) override;
    void OnHeaderClick(int) override {}
    void OnVisibleRangeChanged() override { RequestWatchListRebuild(); }
    void OnAppendRow() override { InsertRow(RowCount()); }

protected:
    void RebuildWatchList() override;

private:
    struct tagImages
    {
        int error;
        int on;
        int off;
        std::map<EnumForceQueryResult, int> locks;
    };

    // MonitTablePane.cpp: the cells and the watch list.
    void CreateGrid();
    int RowCount() const { return m_table ? m_table->GetElemMonitArray().GetSize() : 0; }
    /// Null when there is no such row.
    CElemMonitItem* RowAt(int row) const;
    _PLCElementTag PlcElementOf(const CElemMonitItem& row) const;
    QString ValueText(const CElemMonitItem& row) const;
    QString CommentText(const CElemMonitItem& row) const;
    void ColorCell(ns_flexgrid::tagCell cell, tagCellInfo& info) const;
    void AddImages(const CElemMonitItem& row, int column, tagCellInfo& info) const;
    void OnTableEdited(bool elementsChanged);
    void Repaint();

    // MonitTableCommands.cpp
    void AddTableCommand(Command command, std::function<void()> run, Rule enabled = {}, Rule checked = {});
    void AddEditCommands();
    void AddDisplayModeCommand(Command command, DisplayMode mode);
    void AddOnlineCommands();
    void ShowContextMenu(QPoint position);
    /// Ordered; without rows when an end lies outside the table.
    ns_flexgrid::tagCellRange Selection() const;
    CMonitTableRequests::Rows RowsBetween(int first, int last) const;
    void Copy() const;
    void Paste();
    void Clear();
    void FillDown();
    void FillAddresses();
    void InsertRow(int row);
    void DeleteRows();

    const tagServices& m_services;
    const std::shared_ptr<CElemMonitData> m_table;
    const CMonitRowRules m_rules;
    const CMonitTableRequests m_requests;
    const tagColor m_monitoringColor;
    ns_flexgrid::CFlexGrid* m_grid = nullptr;
    tagImages m_images{};
    bool m_monitoring = false;
    CRHVEventSlotT<CMonitTablePane> m_eventSlot{this};
};
