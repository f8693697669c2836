/*
 * Sorts the project's cross references into one list for each element class and shows the list of
 * the selected class. SplitRefsByType() fills the lists when the references are read, and
 * FillGrid() then works from these copies. Each grid row carries its index in the selected list,
 * which is how a double click finds its use after the rows have been sorted.
 */
#include "app/editors/text/tables/references/CrossRefTblView.h"

#include "app/framework/SettingDefaults.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/core/variables/LVTData.h"

namespace {

constexpr std::array ColumnWidths = {53, 100, 120, 100};

/// By the letters that the name holds, so that D100Z1 is listed under D and under Z.
bool IsListedUnder(const QString& element, ElemClass elemClass)
{
    // The test looks for letters anywhere in the name, so the name of a longer class also holds
    // that of a shorter one. The cases below rule those out: SM0 holds M and S but is listed under
    // SM alone.
    const auto holds = [&element](ElemClass named) { return element.contains(ElemClassName(named)); };
    switch (elemClass) {
    case ElemClass::M:
        return holds(elemClass) && !holds(ElemClass::LM) && !holds(ElemClass::SM);
    case ElemClass::S:
        return holds(elemClass) && !holds(ElemClass::SM) && !holds(ElemClass::SD);
    case ElemClass::D:
        return holds(elemClass) && !holds(ElemClass::SD);
    default:
        return holds(elemClass);
    }
}

} // namespace

CCrossRefTblView::CCrossRefTblView(CCrossRefTblDoc& document)
    : CRefTblView(document, HelpContext::CrossReference, &tagSeriesTraits::crossReferenceUTab)
{
    setObjectName("crossReferences");
    Grid().SetHeaders({tr("No."), tr("Element"), tr("Program"), tr("Used as"), tr("Position")});
    for (int column = 0; const int width : ColumnWidths)
        Grid().SetColWidth(column++, width);
}

void CCrossRefTblView::SplitRefsByType()
{
    // Emptied first, so that a project without cross references does not keep showing the former
    // ones.
    m_uses = {};
    if (!GetCRTData())
        return;
    for (const CCRTRefItem& use : GetCRTData()->GetCRTRefArray()) {
        // Its rows would spell a protected program out.
        if (use.IsCrypted())
            continue;
        const QString element = use.GetElemName().toUpper();
        for (int index = 0; index < ElemClassCount; ++index) {
            if (IsListedUnder(element, ElemClass(index)))
                m_uses[index].push_back(use);
        }
    }
}

void CCrossRefTblView::FillGrid()
{
    CVSFlexGrid& grid = Grid();
    const bool symbols = IsShowingSymbols();
    ReplaceRows(static_cast<int>(SelectedUses().size()), [&](int row) {
        const CCRTRefItem& use = SelectedUses()[row - 1];
        grid.SetText(row, ElementColumn, symbols ? SymbolOf(use.GetElemName()) : use.GetElemName());
        grid.SetText(row, ProgramColumn, use.GetFileName());
        grid.SetText(row, ContextColumn, use.GetConText());
        grid.SetText(row, PositionColumn, PositionText(use));
        // Sorting moves the rows, so the row number cannot serve as an index later.
        grid.SetRowData(row, row - 1);
    });
    SortRows(ElementColumn, SortSetting::Custom);
    // The numbers in the first column follow the sorted order, so they are written after the sort.
    RefreshPage();
}

QString CCrossRefTblView::SymbolOf(const QString& element) const
{
    const CDataCenter& dataCenter = GetDocument().Services().module.GetDataCenter();
    QString symbol = element;
    // Local names go before global ones. When neither table knows the address, the address itself
    // is shown.
    const bool isLocal = dataCenter.GetLVTData() && dataCenter.GetLVTData()->FindNameByAddress(element, symbol);
    if (!isLocal && dataCenter.GetGVTData())
        dataCenter.GetGVTData()->FindNameByAddress(element, symbol);
    return symbol;
}

QString CCrossRefTblView::PositionText(const CCRTRefItem& use)
{
    const auto cell = [](int row, int column) { return tr("Row %1, column %2").arg(row + 1).arg(column + 1); };
    // A negative chart row means a use outside a chart, and a negative ladder row one in the chart
    // itself. Positions count from 0 and are shown from 1: row 0, column 2 reads as row 1, column
    // 3.
    if (use.GetSFCRow() < 0)
        return cell(use.GetRow(), use.GetCol());
    if (use.GetRow() < 0)
        return cell(use.GetSFCRow(), use.GetSFCCol());
    return tr("%1 at chart row %2, column %3; ladder row %4, column %5")
        .arg(use.GetSFCName().isEmpty() ? tr("Element") : use.GetSFCName(), QString::number(use.GetSFCRow() + 1),
             QString::number(use.GetSFCCol() + 1), QString::number(use.GetRow() + 1),
             QString::number(use.GetCol() + 1));
}

SortSetting CCrossRefTblView::GetSortSetting(int column) const
{
    return column == ElementColumn ? SortSetting::Custom : CRefTblView::GetSortSetting(column);
}

void CCrossRefTblView::RefreshPage()
{
    // Numbers every row by its place in the grid, so they run from 1 downwards in whatever order
    // the rows are.
    Grid().WriteManyCells([this] {
        for (int row = 1; row < Grid().GetRows(); ++row)
            Grid().SetText(row, NumberColumn, QString::number(row));
    });
    CRefTblView::RefreshPage();
}

void CCrossRefTblView::OnGridDblClick(int row, int)
{
    const CCRTRefItem& use = SelectedUses().at(Grid().GetRowData(row).toInt());
    tagUnitPosition position{{use.GetRow(), use.GetCol()}, {}};
    // Without a chart row, chartCell stays empty and the position is the ladder cell alone.
    if (use.GetSFCRow() >= 0)
        position.chartCell = {use.GetSFCRow(), use.GetSFCCol()};

    const tagServices& services = GetDocument().Services();
    // The caption is left empty when the project has no file of that name.
    const QString caption = services.project.IsFileNameUsed(use.GetFileName()) ? use.GetFileName() : QString();
    services.windows.GotoPosition(caption, position);
}
