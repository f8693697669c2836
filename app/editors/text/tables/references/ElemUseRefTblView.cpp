/*
 * Lays the use counts of one element class out as a matrix of addresses. CUseMatrix turns a row
 * into its label and an address into its cell, and both have to follow the same arithmetic for a
 * count to stand beside the right label. The used map is combined when the references are read,
 * before FillGrid() asks for its entries.
 */
#include "app/editors/text/tables/references/ElemUseRefTblView.h"

#include "app/framework/grid/TableFunctions.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/units/CRTFileData.h"
#include "platform/Numbers.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>

namespace {

constexpr int DigitCount = 10;
constexpr int ColumnWidth = 67;
constexpr int UBlockCount = 8;
constexpr int LegendMargin = 4;

/// Where the elements of one class lie in the grid. Only U has more than one block of rows.
class CUseMatrix
{
public:
    CUseMatrix(ElemClass elemClass, tagAddressLimit limit)
        : m_class(elemClass), m_rowsPerBlock(limit ? limit.Last / Base() + 1 : 0)
    {}

    int Base() const { return NumberSystemOf(m_class); }
    int RowCount() const { return m_rowsPerBlock * (m_class == ElemClass::U ? UBlockCount : 1); }

    QString Label(int row) const
    {
        // Rows count from 1 and start again with each block: at 52 rows a block, row 54 has the
        // index 53, which is block 1 and second row, so U1.10.
        const int first = (row - 1) % m_rowsPerBlock * Base();
        return m_class == ElemClass::U ? QString("U%1.%2").arg((row - 1) / m_rowsPerBlock).arg(first)
                                       : ElemAddress(m_class, first);
    }

    /// Row and column; nothing for an address that the model does not have.
    std::optional<std::pair<int, int>> CellOf(const QString& address) const
    {
        CElemAddressAnalyse analyser;
        analyser.Analyse(address, Base());
        const bool isU = m_class == ElemClass::U;
        // For U the register number picks the block and the part after the point is counted; other
        // classes have the one block and count the register number.
        const int block = isU ? analyser.GetRegOffset() : 0;
        const int number = isU ? LeadingInt(analyser.GetBitText()) : analyser.GetRegOffset();
        // The row test also keeps a number that is too high from running into the next block's
        // rows: at 52 rows a block, U0.600 would need row 61.
        if (!analyser.IsAddress() || block >= UBlockCount || number / Base() >= m_rowsPerBlock)
            return std::nullopt;
        // The reverse of Label(): U1.15 gives row 52 + 1 + 1 = 54, labelled U1.10, and column 6,
        // since column 0 holds the labels and digit 0 is in column 1.
        return std::pair(block * m_rowsPerBlock + number / Base() + 1, number % Base() + 1);
    }

private:
    ElemClass m_class;
    int m_rowsPerBlock;
};

} // namespace

CElemUseRefTblView::CElemUseRefTblView(CElemUseRefTblDoc& document)
    : CRefTblView(document, HelpContext::ElementUse, &tagSeriesTraits::elementUseUTab)
{
    setObjectName("elementUse");
    CVSFlexGrid& grid = Grid();
    QStringList captions = {tr("Element")};
    for (int digit = 0; digit < DigitCount; ++digit)
        captions << QString::number(digit);
    grid.SetHeaders(captions);
    grid.horizontalHeader()->setStretchLastSection(false);
    for (int column = 0; column <= DigitCount; ++column) {
        grid.SetColWidth(column, ColumnWidth);
        grid.ColumnStyle(column).alignment = Qt::AlignCenter;
    }

    auto* legend = new QLabel(tr("2/1 means: named twice as an operand, and taken up once without being named, as the "
                                 "second word of a 32-bit value is."));
    legend->setObjectName("legend");
    legend->setWordWrap(true);
    legend->setMargin(LegendMargin);
    layout()->addWidget(legend);
}

void CElemUseRefTblView::RebuildUsedMap()
{
    if (GetCRTData())
        GetCRTData()->CombineUsedMap(GetDocument().Services().module.GetHDSetQueryer());
}

void CElemUseRefTblView::FillGrid()
{
    const CXMLHDSetQueryer* hardware = GetDocument().Services().module.GetHDSetQueryer();
    if (!GetCRTData() || !hardware)
        return;
    CVSFlexGrid& grid = Grid();
    const CUseMatrix matrix(SelectedClass(), hardware->GetAddressLimitByName(ElemClassName(SelectedClass())));
    ReplaceRows(matrix.RowCount(), [&](int row) { grid.SetText(row, 0, matrix.Label(row)); });
    // Classes counted in eights have no last digit 8 or 9, so those two columns are hidden. They
    // are shown again for a class counted in tens.
    for (int digit = 0; digit < DigitCount; ++digit)
        grid.SetColHidden(digit + 1, digit >= matrix.Base());
    for (const tagElemUse& use : GetCRTData()->GetUsedList(SelectedClass())) {
        // Addresses outside the matrix are passed over; cells without an entry stay empty, as
        // ReplaceRows() starts from new rows.
        if (const auto cell = matrix.CellOf(use.address))
            grid.SetText(cell->first, cell->second, UseCountText(use));
    }
}
