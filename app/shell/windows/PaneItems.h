#pragma once

#include "app/framework/documents/EditorRegistry.h"
#include "app/framework/panes/QLDockablePane.h"

/// The open items that are panes rather than documents: monitor tables, charts and panels.
class CPaneItems : public QObject
{
    Q_OBJECT

public:
    /// The place of the last pane comes from the settings, so that a new one goes there after a new start too.
    CPaneItems(QMainWindow& frame, const CEditorRegistry& registry);

    static bool IsPaneType(FileType type);

    /// Shows the item's pane; a new one goes where the user last had one, at first docked below the editors, as a tab
    /// beside an item pane already docked there. False when the type has no pane.
    bool OpenPaneItem(const tagFileProp& item);
    CQLDockablePane* FindPaneItem(int id) const;
    /// In the order of opening.
    std::vector<CQLDockablePane*> All() const;

    /// The panes store their data in the project first. A pane that is no item stays.
    void ClosePaneItem(const CQLDockablePane* pane);
    void CloseAllPaneItems();

signals:
    /// Before the pane is first shown.
    void paneCreated(CQLDockablePane& pane);

private:
    struct tagPlace
    {
        bool floating = false;
        Qt::DockWidgetArea area = Qt::BottomDockWidgetArea;
        QRect geometry;
    };

    void Place(CQLDockablePane& pane);
    /// The last opened item pane other than that one docked in the area, if any.
    CQLDockablePane* DockedItemAt(Qt::DockWidgetArea area, const CQLDockablePane& placed) const;
    void FitDocked(CQLDockablePane& pane);
    void RememberPlace(CQLDockablePane& pane);
    static std::optional<tagPlace> StoredPlace();
    static void StorePlace(const tagPlace& place);
    std::vector<std::pair<QDockWidget*, QSize>> OtherDocks() const;
    void KeepSizes(const std::vector<std::pair<QDockWidget*, QSize>>& neighbours);

    QMainWindow& m_frame;
    const CEditorRegistry& m_registry;
    std::vector<std::unique_ptr<CQLDockablePane>> m_panes;
    std::optional<tagPlace> m_lastPlace;
};
