/*
 * Opens project items as dockable panes in the main window, at most one for each item id, and owns
 * them in m_panes. A new pane comes from the registry's factory and goes where the last closed one
 * was, as a tab, a docked pane or a floating window. Closing reverses this: the place is
 * remembered and written to the configuration, the pane is destroyed, and the other docks get
 * their sizes back. The place is read back once, in the constructor.
 */
#include "app/shell/windows/PaneItems.h"

#include "app/shell/windows/ItemIcons.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/Events.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

const QString PlaceKey = QStringLiteral("ItemPanePlace");

void AskPanesToStore()
{
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventFloatPaneSaveData());
}

} // namespace

CPaneItems::CPaneItems(QMainWindow& frame, const CEditorRegistry& registry)
    : m_frame(frame), m_registry(registry), m_lastPlace(StoredPlace())
{}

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
    // A type without a factory and a factory that returns nothing end alike: the result is false
    // and the list is unchanged.
    std::unique_ptr<CQLDockablePane> made = factory != m_registry.panes.end() ? factory->second(item) : nullptr;
    if (!made)
        return false;

    // Listed before paneCreated is emitted, so a receiver can already find the pane by its id.
    CQLDockablePane& pane = *m_panes.emplace_back(std::move(made));
    pane.SetFileID(item.id);
    pane.setObjectName(QString("itemPane%1").arg(item.id));
    pane.setWindowTitle(item.Caption);
    pane.setWindowIcon(ItemIcon(item));
    Place(pane);
    emit paneCreated(pane);
    pane.ShowPane();
    // Sizing comes after showing, because Place hid the pane and the layout gives a hidden dock no
    // room.
    FitDocked(pane);
    return true;
}

void CPaneItems::Place(CQLDockablePane& pane)
{
    pane.hide();
    const tagPlace place = m_lastPlace.value_or(tagPlace{});
    if (CQLDockablePane* neighbour = place.floating ? nullptr : DockedItemAt(place.area, pane)) {
        // A tab beside the item panes already there: stacked, each would be squeezed to its tool bar.
        m_frame.tabifyDockWidget(neighbour, &pane);
        return;
    }
    // Stacked with the other panes of its side, so that each keeps its whole width.
    const bool acrossTheFrame = place.area == Qt::BottomDockWidgetArea || place.area == Qt::TopDockWidgetArea;
    // A floating pane is docked first as well, which makes it part of the frame and gives it a
    // side. Its geometry is set only after it floats, since the layout decides that of a docked
    // pane.
    m_frame.addDockWidget(place.area, &pane, acrossTheFrame ? Qt::Vertical : Qt::Horizontal);
    if (!place.floating)
        return;
    pane.setFloating(true);
    pane.setGeometry(place.geometry);
}

CQLDockablePane* CPaneItems::DockedItemAt(Qt::DockWidgetArea area, const CQLDockablePane& placed) const
{
    // Searches from the newest pane back, so a new tab joins the one opened last on that side.
    // Hidden and floating panes are passed over, as are those with another parent, which are not
    // in the frame's own layout.
    for (auto item = m_panes.rbegin(); item != m_panes.rend(); ++item) {
        CQLDockablePane& pane = **item;
        if (&pane != &placed && !pane.isHidden() && !pane.isFloating() && pane.parentWidget() == &m_frame &&
            m_frame.dockWidgetArea(&pane) == area)
            return &pane;
    }
    return nullptr;
}

void CPaneItems::FitDocked(CQLDockablePane& pane)
{
    // A tab takes the size of its group.
    if (pane.isFloating() || pane.parentWidget() != &m_frame || !m_frame.tabifiedDockWidgets(&pane).isEmpty())
        return;
    const bool acrossTheFrame = m_frame.dockWidgetArea(&pane) == Qt::BottomDockWidgetArea ||
                                m_frame.dockWidgetArea(&pane) == Qt::TopDockWidgetArea;
    // Without a usable remembered size the pane gets 30 percent of the frame: in a frame of 1200
    // by 800, a width of 360 at the left or right, or a height of 240 at the top or bottom.
    const QSize size =
        m_lastPlace && m_lastPlace->geometry.isValid() ? m_lastPlace->geometry.size() : m_frame.size() * 30 / 100;
    m_frame.resizeDocks({&pane}, {acrossTheFrame ? size.height() : size.width()},
                        acrossTheFrame ? Qt::Vertical : Qt::Horizontal);
}

void CPaneItems::RememberPlace(CQLDockablePane& pane)
{
    if (pane.isFloating()) {
        m_lastPlace = tagPlace{.floating = true, .geometry = pane.geometry()};
    } else if (pane.parentWidget() == &m_frame && pane.isVisible()) {
        m_lastPlace = tagPlace{.area = m_frame.dockWidgetArea(&pane), .geometry = pane.geometry()};
    } else {
        // A docked pane that is not visible says nothing useful about its place, so the last known
        // one stays.
        return;
    }
    StorePlace(*m_lastPlace);
}

// "floating area left top width height"; a place that no longer fits the screens is forgotten.
std::optional<CPaneItems::tagPlace> CPaneItems::StoredPlace()
{
    // For example, "0 2 0 60 300 500" is a pane docked on the right, 300 wide and 500 high. A
    // missing entry does not split into six fields and so counts as no place.
    const QStringList fields = CConfigPersist::ReadText(PlaceKey).split(' ');
    std::array<int, 6> numbers{};
    if (fields.size() != std::ssize(numbers))
        return std::nullopt;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        bool valid = false;
        numbers[index] = fields[static_cast<qsizetype>(index)].toInt(&valid);
        if (!valid)
            return std::nullopt;
    }
    const auto area = static_cast<Qt::DockWidgetArea>(numbers[1]);
    const tagPlace place{
        .floating = numbers[0] != 0, .area = area, .geometry = QRect(numbers[2], numbers[3], numbers[4], numbers[5])};
    const bool docks = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ||
                       area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
    // The area was cast from an unchecked number, so anything but one of the four sides is turned
    // down here. Only a floating place needs a screen under its centre, since just the size of a
    // docked one is used again.
    if (!docks || place.geometry.width() <= 0 || place.geometry.height() <= 0 ||
        (place.floating && !QGuiApplication::screenAt(place.geometry.center())))
        return std::nullopt;
    return place;
}

void CPaneItems::StorePlace(const tagPlace& place)
{
    const QRect& box = place.geometry;
    // The order of the fields must match what StoredPlace reads.
    CConfigPersist::WriteValue(PlaceKey, QString("%1 %2 %3 %4 %5 %6")
                                             .arg(place.floating ? 1 : 0)
                                             .arg(int(place.area))
                                             .arg(box.x())
                                             .arg(box.y())
                                             .arg(box.width())
                                             .arg(box.height()));
}

// The space of docked panes that go is the editors', not that of the other panes.
std::vector<std::pair<QDockWidget*, QSize>> CPaneItems::OtherDocks() const
{
    std::vector<std::pair<QDockWidget*, QSize>> docks;
    for (QDockWidget* dock : m_frame.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        // Panes in m_panes are left out, so this has to run while the closing ones are still
        // listed.
        const bool isItem = std::ranges::find(m_panes, dock, &std::unique_ptr<CQLDockablePane>::get) != m_panes.end();
        if (!isItem && dock->isVisible() && !dock->isFloating())
            docks.emplace_back(dock, dock->size());
    }
    return docks;
}

void CPaneItems::KeepSizes(const std::vector<std::pair<QDockWidget*, QSize>>& neighbours)
{
    QList<QDockWidget*> docks;
    QList<int> heights;
    QList<int> widths;
    for (const auto& [dock, size] : neighbours) {
        docks << dock;
        heights << size.height();
        widths << size.width();
    }
    if (docks.isEmpty())
        return;
    // The three lists run in parallel, one entry for each dock. Both directions are set, because a
    // pane that goes can free height or width depending on its side.
    m_frame.resizeDocks(docks, heights, Qt::Vertical);
    m_frame.resizeDocks(docks, widths, Qt::Horizontal);
}

CQLDockablePane* CPaneItems::FindPaneItem(int id) const
{
    const auto found = std::ranges::find(m_panes, id, &CQLDockablePane::GetFileID);
    return found == m_panes.end() ? nullptr : found->get();
}

std::vector<CQLDockablePane*> CPaneItems::All() const
{
    std::vector<CQLDockablePane*> panes;
    // The pointers stay owned by m_panes and are good only until their pane is closed.
    for (const auto& pane : m_panes)
        panes.push_back(pane.get());
    return panes;
}

void CPaneItems::ClosePaneItem(const CQLDockablePane* pane)
{
    // The pointer is only compared until it is found in the list, so an unknown or null one does
    // nothing.
    const auto found = std::ranges::find(m_panes, pane, &std::unique_ptr<CQLDockablePane>::get);
    if (found == m_panes.end())
        return;
    // The order matters: the panes are asked to store while they still exist, the place is read
    // while the pane is still shown, and the neighbours are measured before the layout closes the
    // gap.
    AskPanesToStore();
    RememberPlace(**found);
    const std::vector<std::pair<QDockWidget*, QSize>> neighbours = OtherDocks();
    // Off the list before it dies, since its going activates other windows.
    std::unique_ptr<CQLDockablePane> closing = std::move(*found);
    m_panes.erase(found);
    closing.reset();
    KeepSizes(neighbours);
}

void CPaneItems::CloseAllPaneItems()
{
    if (m_panes.empty())
        return;
    AskPanesToStore();
    // Each call overwrites the last place, so the latest pane in the list with a usable place
    // decides where the next one opens.
    for (const auto& pane : m_panes)
        RememberPlace(*pane);
    const std::vector<std::pair<QDockWidget*, QSize>> neighbours = OtherDocks();
    // The member is emptied first and the panes die afterwards, so code that runs during their
    // destruction finds no half-closed pane in the list.
    std::exchange(m_panes, {}).clear();
    KeepSizes(neighbours);
}
