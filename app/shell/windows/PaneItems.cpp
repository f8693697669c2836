#include "app/shell/windows/PaneItems.h"

#include "app/shell/windows/ItemIcons.h"
#include "datamodel/core/Events.h"

#include <QMainWindow>
#include <QScreen>

namespace {

void AskPanesToStore()
{
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventFloatPaneSaveData());
}

} // namespace

bool CPaneItems::IsPaneType(FileType type)
{
    return type == FileType::ElementMonitor || type == FileType::MonitorChart || type == FileType::VisualPanel;
}

bool CPaneItems::OpenPaneItem(const tagFileProp& item)
{
    if (CQLDockablePane* open = FindPaneItem(item.id)) {
        open->ShowPane();
        return true;
    }
    const auto factory = m_registry.panes.find(item.FileType);
    std::unique_ptr<CQLDockablePane> made = factory != m_registry.panes.end() ? factory->second(item) : nullptr;
    if (!made)
        return false;

    CQLDockablePane& pane = *m_panes.emplace_back(std::move(made));
    pane.SetFileID(item.id);
    pane.setObjectName(QString("itemPane%1").arg(item.id));
    pane.setWindowTitle(item.Caption);
    pane.setWindowIcon(ItemIcon(item));
    Float(pane);
    emit paneCreated(pane);
    pane.ShowPane();
    return true;
}

void CPaneItems::Float(CQLDockablePane& pane)
{
    const QRect screen = m_frame.screen()->geometry();
    pane.hide();
    m_frame.addDockWidget(Qt::BottomDockWidgetArea, &pane);
    pane.setFloating(true);
    pane.setGeometry(screen.x() + screen.width() * 25 / 100, screen.y() + screen.height() * 35 / 100,
                     screen.width() * 50 / 100, screen.height() * 30 / 100);
}

CQLDockablePane* CPaneItems::FindPaneItem(int id) const
{
    const auto found = std::ranges::find(m_panes, id, &CQLDockablePane::GetFileID);
    return found == m_panes.end() ? nullptr : found->get();
}

std::vector<CQLDockablePane*> CPaneItems::All() const
{
    std::vector<CQLDockablePane*> panes;
    for (const auto& pane : m_panes)
        panes.push_back(pane.get());
    return panes;
}

void CPaneItems::ClosePaneItem(const CQLDockablePane* pane)
{
    const auto found = std::ranges::find(m_panes, pane, &std::unique_ptr<CQLDockablePane>::get);
    if (found == m_panes.end())
        return;
    AskPanesToStore();
    // Off the list before it dies, since its going activates other windows.
    const std::unique_ptr<CQLDockablePane> closing = std::move(*found);
    m_panes.erase(found);
}

void CPaneItems::CloseAllPaneItems()
{
    if (m_panes.empty())
        return;
    AskPanesToStore();
    std::exchange(m_panes, {}).clear();
}
