/*
 * Shows the global variable table as one tab per class of elements and routes commands, searches
 * and change events to the page of the current tab. Commands reach a page through CurrentPage,
 * which makes it on first use and rebuilds stale rows before handing it out. Changes from outside
 * just mark the pages stale, so the cost of a rebuild falls on a page when it is next needed. An
 * open cell editor is committed before the tab changes or a page command runs.
 */
#include "app/editors/text/tables/globals/GVTViewX.h"

#include "app/editors/text/tables/form/ElemClassTabs.h"
#include "app/editors/text/tables/globals/GVTViewXPageInfo.h"
#include "app/framework/grid/TableFunctions.h"
#include "app/services/commands/CommandRouter.h"
#include "catalogue/records/SeriesTraits.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/CRTFileData.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QStackedWidget>

namespace {

using Page = CGVTViewXPageInfo;

constexpr int MarginAboveTabs = 5;

} // namespace

CGVTViewX::CGVTViewX(CGVTDoc& document) : CEditorView(document), m_tabs(new CElemClassTabs), m_grids(new QStackedWidget)
{
    setObjectName("globalVariables");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, MarginAboveTabs, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_grids);
    connect(m_tabs, &QTabBar::currentChanged, this, &CGVTViewX::OnTabSelChange);

    AddClipboardCommands();
    AddPageCommands();
    AddFindCommands(*this, Services().tools);
    AddCommand(Command::GotoLine, [this] { GotoLine(); });
    AddCommand(Command::ContextHelp, [this] { Services().help.WinHelp(HelpContext::GlobalVariables); });
}

CGVTViewX::~CGVTViewX()
{
    // The tab bar is a child widget and is destroyed by the QWidget base, after m_pages is gone. A
    // currentChanged signal sent that late would reach OnTabSelChange with no members left to work
    // on.
    m_tabs->disconnect(this);
}

void CGVTViewX::AddClipboardCommands()
{
    const auto add = [this](Command command, const std::function<void(Page&)>& run) {
        AddCommand(command, [this, command, run] {
            // While a cell is being edited the command is first offered to its editor, so Copy
            // there takes the text marked in the cell and not the selected rows.
            if (!RunInCellEditor(GetCellEditor(), command))
                run(CurrentPage());
        });
    };
    add(Command::SelectAll, [](Page& page) { page.Grid().SelectAll(); });
    add(Command::Copy, &Page::CopyAsText);
    add(Command::Clear, &Page::ClearSelection);
    add(Command::Paste, [](Page& page) { page.PasteText(QGuiApplication::clipboard()->text()); });
    add(Command::Cut, [](Page& page) {
        // Clears after a successful copy only, so a clipboard that refuses the text costs the user
        // no data.
        if (page.CopyAsText())
            page.ClearSelection();
    });
}

void CGVTViewX::AddPageCommands()
{
    const auto add = [this](Command command, void (Page::*run)(), Rule enabled) {
        const auto endEditAndRun = [this, run] {
            // Typed text is stored first and becomes a step of its own, so Undo during an edit
            // takes back that text.
            CommitCellEdit();
            (CurrentPage().*run)();
        };
        AddCommand(command, endEditAndRun, std::move(enabled));
    };
    const Rule isOtherPage = [this] { return m_tabs->CurrentClass() == ElemClass::Other; };
    // Uses FindCurrentPage because merely asking whether the command is enabled must neither make
    // a page nor rebuild one.
    add(Command::Undo, &Page::Undo, [this] { return FindCurrentPage() && FindCurrentPage()->CanUndo(); });
    add(Command::Redo, &Page::Redo, [this] { return FindCurrentPage() && FindCurrentPage()->CanRedo(); });
    add(Command::AppendRow, &Page::AppendRow, isOtherPage);
    add(Command::DeleteRows, &Page::DeleteCurrentRow, isOtherPage);
}

void CGVTViewX::contextMenuEvent(QContextMenuEvent* event)
{
    using enum Command;
    setFocus();
    Services().commands.ShowMenu(*this, event->globalPos(),
                                 {Undo, Redo, Separator, Cut, Copy, Paste, Clear, SelectAll, Separator, AppendRow,
                                  DeleteRows, Separator, Find, Command::GotoLine});
}

void CGVTViewX::OnInitialUpdate()
{
    Refresh();
    m_slot.Connect();
}

void CGVTViewX::Refresh()
{
    // The order matters: the use counts must be combined before a page reads them, and the pages
    // must be stale before UpdateTabs, since a change of the current tab already shows a page.
    CombineCRTUsedMap();
    MarkPagesStale();
    UpdateTabs();
    ShowCurrentPage();
}

bool CGVTViewX::OnRHVEvent(const CRHVEvent& event)
{
    if (event.Is<CRHVEventGVTChanged>()) {
        // Done in an inactive view too; its pages then catch up in OnActivated, or when a visible
        // grid is painted.
        MarkPagesStale();
        if (Services().windows.IsActiveView(*this))
            ShowCurrentPage();
    }
    return true;
}

bool CGVTViewX::HasUTab() const
{
    const tagVariants withU = SeriesTraitsOf(Services().project.GetMainModuleName()).globalsUTab;
    const std::span<const tagModule> modules = Services().module.GetDataCenter().GetModules();
    // Without a main module, the variant is not known.
    return modules.empty() ? withU.Any() : withU.Has(HardwareVariantOf(modules.front().TypeNo));
}

void CGVTViewX::UpdateTabs()
{
    using enum ElemClass;
    std::vector classes = {X, Y, M, S, SM, T, C, D, Z, SD, U, Other};
    if (!HasUTab())
        std::erase(classes, U);
    m_tabs->SetClasses(std::move(classes));
}

void CGVTViewX::CombineCRTUsedMap()
{
    if (CCRTFileData* references = Services().module.GetDataCenter().GetCRTData())
        references->CombineUsedMap(Services().module.GetHDSetQueryer());
}

void CGVTViewX::MarkPagesStale()
{
    for (const auto& [list, page] : m_pages)
        page->MarkStale();
}

CGVTViewXPageInfo* CGVTViewX::FindCurrentPage() const
{
    const auto found = m_pages.find(m_tabs->CurrentClass());
    return found == m_pages.end() ? nullptr : found->second.get();
}

CGVTViewXPageInfo& CGVTViewX::CurrentPage()
{
    if (!FindCurrentPage()) {
        auto page = std::make_unique<Page>(GetDocument(), m_tabs->CurrentClass(), m_slot);
        // The stack becomes the grid's parent, but the page owns it. m_pages is destroyed before
        // QWidget deletes its children, so the grid is deleted once.
        m_grids->addWidget(&page->Grid());
        m_pages.emplace(m_tabs->CurrentClass(), std::move(page));
    }
    Page& page = *FindCurrentPage();
    page.RefreshRows();
    return page;
}

void CGVTViewX::ShowCurrentPage()
{
    QWidget* grid = &CurrentPage().Grid();
    m_grids->setCurrentWidget(grid);
    // Lets setFocus on the view hand the keyboard to the grid in sight.
    setFocusProxy(grid);
}

void CGVTViewX::OnTabSelChange()
{
    CommitCellEdit();
    ShowCurrentPage();
    setFocus();
}

QWidget* CGVTViewX::GetCellEditor() const
{
    return FindCurrentPage() ? FindCurrentPage()->Grid().GetActiveEditor() : nullptr;
}

void CGVTViewX::CommitCellEdit()
{
    // Goes through all pages because, when OnTabSelChange calls this, the current class is already
    // the new one while the open editor is on the page just left.
    for (const auto& [list, page] : m_pages)
        page->Grid().EndEdit();
}

void CGVTViewX::GotoLine()
{
    if (const std::optional<int> line = AskForLine(*this, Services().prompts, CurrentPage().Grid().GetRowCount()))
        CurrentPage().GotoRow(*line - 1);
}

void CGVTViewX::OnFindRequest(const tagFindRequest& request)
{
    QString address = request.findWhat.trimmed().toUpper();
    if (request.action != FindAction::FindNext || address.isEmpty())
        return;
    CElemAddressParser parser(Services().module.GetDataCenter());
    if (!parser.Parse(address)) {
        Services().prompts.Warn(
            tr("\"%1\" is no element of this PLC. This table is searched by address, such as X10 or D100.")
                .arg(address));
        return;
    }
    // The tab is selected first because CurrentPage goes by it. The address is passed on as Parse
    // left it, since the search compares it exactly with the row texts.
    m_tabs->SelectClass(parser.IsComposite() ? ElemClass::Other : parser.GetRegIndex());
    CurrentPage().FindRowByAddress(address);
}
