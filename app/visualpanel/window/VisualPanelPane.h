#pragma once

#include "app/framework/panes/QLDockablePane.h"
#include "app/services/commands/CommandTarget.h"
#include "app/visualpanel/window/VisualPanel.h"
#include "datamodel/core/Events.h"

#include <map>

class CProFileData;
class CVisualPanelData;
class QComboBox;
class QMenu;
class QToolBar;
struct tagServices;

/// Shows one visual panel of the project under its tool bar. The panel runs while the frame monitors and the pane is
/// open; it is designed otherwise. The pane stores the panel's text in the project whenever the project asks, and
/// before it goes.
class CVisualPanelPane : public CQLDockablePane, public IPanelLink
{
    Q_OBJECT

public:
    /// With data that is no visual panel the pane loads and stores nothing.
    CVisualPanelPane(int fileId, const std::shared_ptr<CProFileData>& data, const tagServices& services);
    ~CVisualPanelPane() override;

    CVisualPanel& Panel() const { return *m_panel; }
    QToolBar& ToolBar() const { return *m_toolBar; }
    /// The pane's own command by its number, for its tool bar, its menu and its keys.
    QAction* Action(int id) const;

    void SetMonitorMode(bool monitoring) override;
    bool OnRHVEvent(const CRHVEvent& event);
    /// Puts the panel's text into the project's data.
    void StoreXml();

    // IPanelLink
    std::optional<QString> GetValue(const _PLCElementTag& element) const override;
    bool HasValue(const _PLCElementTag& element) const override;
    bool IsMonitoring() const override;
    void Write(const _PLCElementTag& element, const QString& value) override;
    QString AddressOf(const QString& name) const override;
    DataTypes GetAllowedTypes(const QString& element) const override;
    void OpenWriteDialog(CNumeric& numeric, const _PLCElementTag& element, QWidget* parent) override;
    tagSheetServices GetSheetServices() override;

protected:
    void RebuildWatchList() override;

private:
    // VisualPanelPaneCommands.cpp
    void CreateActions();
    /// The pane's own action, with the text and icon of the panel's command of that number.
    QAction* AddAction(int id, std::function<void()> run, std::function<bool()> enabled = {},
                       std::function<bool()> checked = {}, const QKeySequence& shortcut = {});
    void CreateToolBar();
    void AddFrameCommands();
    void UpdateActions();
    /// A right click on the panel: the object there is selected first, then the menu is shown.
    void ShowContextMenu(QPoint globalPosition);
    /// The panel's menu, for a point anywhere in the pane, its tool bar too; it lists the objects at a panel point.
    void ShowPaneMenu(QPoint globalPosition);
    void StepZoom(bool larger);
    void ApplyZoom(int perMille);
    void EditPanelProperties();
    void ManageImages();

    void OnDataChanged(bool modified);
    void TellOfBrokenPictures(const QStringList& fullNames);
    void OnShowingChanged(bool showing);
    void LoadPanel();

    struct tagAction
    {
        QAction* action;
        std::function<bool()> enabled;
        std::function<bool()> checked;
    };

    const tagServices& m_services;
    const std::shared_ptr<CVisualPanelData> m_data;
    QWidget* m_content = nullptr;
    QToolBar* m_toolBar = nullptr;
    QComboBox* m_zoomList = nullptr;
    CVisualPanel* m_panel = nullptr;
    std::map<int, tagAction> m_actions;
    bool m_monitoring = false;
    bool m_stored = false;
    CRHVEventSlotT<CVisualPanelPane> m_eventSlot{this};
};
