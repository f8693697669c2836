/*
 * Runs the station table as a text grid whose row 0 holds the captions, so station row n sits in
 * grid row n + 1. The constructor connects the handlers that empty a refused register cell and
 * clear a selection. TableRows and ShowRows carry text between the cells and the rows without
 * checking it, which is left to CStationTable. SetLeading switches the grid between editable and
 * grey.
 */
#include "app/hardware/forms/StationGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int StationTwips = 900;
constexpr int RegisterTwips = 1500;
constexpr int ShownStations = 6;
constexpr int GreyLevel = 211;

} // namespace

CStationGrid::CStationGrid(int rows, const QStringList& stations, bool withAddress, QWidget* parent)
    : CVSFlexGrid(HeaderColumn::None, parent), m_rows(rows), m_withAddress(withAddress)
{
    SetRows(rows + 1);
    QStringList captions = {tr("Station"), tr("First range from"), tr("First range to"), tr("Second range from"),
                            tr("Second range to")};
    if (withAddress)
        captions << tr("IP address");
    SetHeaders(captions);
    // 900 / 15 makes the station column 60 pixels wide, and 1500 / 15 makes a register column 100.
    SetColWidth(0, StationTwips / TwipsPerPixel);
    for (int column = 1; column <= 4; ++column)
        SetColWidth(column, RegisterTwips / TwipsPerPixel);
    ColumnStyle(0).choices = stations;
    if (withAddress)
        ColumnStyle(AddressColumn()).inputMask = CStationTable::AddressMask;
    // The horizontal scroll bar is switched off below, so the minimum width has to hold the frame,
    // the vertical scroll bar and the columns together.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < columnCount(); ++column)
        width += columnWidth(column);
    setMinimumWidth(width);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumHeight(horizontalHeader()->sizeHint().height() + ShownStations * verticalHeader()->defaultSectionSize() +
                     2 * frameWidth());

    connect(this, &CVSFlexGrid::gridAfterEdit, this, [this](int row, int column) {
        // Columns 1 to 4 are the registers. The cell is emptied before the signal goes out, so a
        // receiver that opens a message finds the refused text already gone.
        if (column >= 1 && column <= 4 && !CStationTable::IsRegisterText(GetText(row, column))) {
            SetText(row, column, {});
            emit registerRefused();
        }
    });
    connect(this, &CVSFlexGrid::gridKeyDown, this, [this](int key, Qt::KeyboardModifiers, bool& handled) {
        // With a cell editor open, Delete belongs to the text being typed, so the key is left
        // unhandled.
        if (key != Qt::Key_Delete || !IsEditable() || GetEditor())
            return;
        const tagRange range = GetSelection();
        // A selection may begin in row 0; starting at 1 keeps the captions.
        for (int row = std::max(range.firstRow, 1); row <= range.lastRow; ++row) {
            for (int column = range.firstColumn; column <= range.lastColumn; ++column)
                SetText(row, column, {});
        }
        handled = true;
    });
}

void CStationGrid::SetLeading(bool leading)
{
    SetEditable(leading);
    const QColor grey = leading ? QColor() : QColor(GreyLevel, GreyLevel, GreyLevel);
    for (int row = 1; row <= m_rows; ++row) {
        for (int column = 0; column < GetCols(); ++column)
            SetCellBackColor(row, column, grey);
    }
}

std::vector<tagStationRow> CStationGrid::TableRows() const
{
    std::vector<tagStationRow> rows(m_rows);
    for (int row = 0; row < m_rows; ++row) {
        rows[row].station = GetText(row + 1, 0);
        for (int column = 0; column < 4; ++column)
            rows[row].registers[column] = GetText(row + 1, column + 1);
        if (m_withAddress)
            rows[row].address = GetText(row + 1, AddressColumn());
    }
    return rows;
}

void CStationGrid::ShowRows(const std::vector<tagStationRow>& rows)
{
    // Rows beyond m_rows are skipped; NewLeftOutStationsNote is what tells the user about them.
    for (int row = 0; row < std::min<int>(rows.size(), m_rows); ++row) {
        SetText(row + 1, 0, rows[row].station);
        for (int column = 0; column < 4; ++column)
            SetText(row + 1, column + 1, rows[row].registers[column]);
        if (m_withAddress)
            SetText(row + 1, AddressColumn(), rows[row].address);
    }
}

QLabel* NewLeftOutStationsNote(std::size_t listed, int rows)
{
    if (listed <= static_cast<std::size_t>(rows))
        return nullptr;
    // The label has no parent yet, so the caller has to place it in a layout or own it.
    auto* note = new QLabel(QCoreApplication::translate("CStationGrid",
                                                        "The project lists %1 stations, but the table holds %2. The "
                                                        "stations after the first %2 are left out when you press OK.")
                                .arg(listed)
                                .arg(rows));
    note->setObjectName("droppedStations");
    note->setWordWrap(true);
    note->setStyleSheet("color: #a00000");
    return note;
}
