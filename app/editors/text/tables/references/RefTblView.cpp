/*
 * Gives the cross reference tables their class tabs, with a sort direction kept for each class.
 * Refresh() sets the tabs, has the derived view read its references and then shows the selected
 * class through FillGrid(); changing the tab repeats just the last step.
 */
#include "app/editors/text/tables/references/RefTblView.h"

#include "app/editors/text/tables/form/ElemClassTabs.h"
#include "platform/Color.h"

namespace {

constexpr tagColor ReadOnlyColor{0xD3D3D3};
constexpr int MarginAboveTabs = 5;

} // namespace

CRefTblView::CRefTblView(CRefTblDoc& document, HelpContext help, bool tagSeriesTraits::*hasUTab)
    : CGridEditorView(document), m_references(document), m_tabs(new CElemClassTabs), m_hasUTab(hasUTab)
{
    m_ascending.fill(true);
    setContentsMargins(0, MarginAboveTabs, 0, 0);
    AddAboveGrid(m_tabs);
    connect(m_tabs, &QTabBar::currentChanged, this, &CRefTblView::ShowSelectedClass);
    AddCommand(Command::ContextHelp, [&document, help] { document.Services().help.WinHelp(help); });

    // The cells are light grey in every look.
    Grid().setStyleSheet("QTableView { color: black; gridline-color: darkgray; }");
}

void CRefTblView::Refresh()
{
    std::vector<ElemClass> classes;
    for (int index = 0; index < ElemClassCount; ++index)
        classes.push_back(ElemClass(index));
    // The member pointer names the series trait that decides whether this table has a U tab.
    if (!(SeriesTraitsOf(GetDocument().Services().project.GetMainModuleName()).*m_hasUTab))
        std::erase(classes, ElemClass::U);
    m_tabs->SetClasses(std::move(classes));

    ReadReferences();
    // Called directly, because the tab bar gives no signal when the selected tab stays the same.
    ShowSelectedClass();
}

ElemClass CRefTblView::SelectedClass() const
{
    return m_tabs->CurrentClass();
}

void CRefTblView::ShowSelectedClass()
{
    const int page = static_cast<int>(SelectedClass());
    SetCurrentPage(page);
    // Restored before the grid is filled: RefreshPage() writes the current direction back for the
    // selected class, and would otherwise store that of the class shown before.
    SetSortAscending(m_ascending.at(page));
    FillGrid();
}

SortSetting CRefTblView::GetSortSetting(int) const
{
    // Gives the opposite of the current direction, so sorting again turns the order round.
    return IsSortAscending() ? SortSetting::TextDescending : SortSetting::TextAscending;
}

void CRefTblView::RefreshPage()
{
    m_ascending.at(static_cast<size_t>(SelectedClass())) = IsSortAscending();
}

void CRefTblView::ReplaceRows(int count, const std::function<void(int row)>& fillRow)
{
    CVSFlexGrid& grid = Grid();
    // Cutting down to the header first drops the old rows with their texts, which fillRow need not
    // overwrite cell by cell.
    grid.SetRows(1);
    grid.SetRows(count + 1);
    grid.WriteManyCells([&] {
        for (int row = 1; row <= count; ++row) {
            for (int column = 1; column < grid.GetCols(); ++column)
                grid.SetCellBackColor(row, column, ReadOnlyColor.ToQColor());
            fillRow(row);
        }
    });
}
