#pragma once

#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/forms/StationTable.h"

class QLabel;

/// The station table of a link dialog: one row for each station, the station chosen from a list, four register cells
/// that take digits only, and (Ethernet) an address cell. It is editable, with the default look, only while the PLC
/// is station 0; otherwise it is grey and read-only. Delete empties the selected cells.
class CStationGrid : public CVSFlexGrid
{
    Q_OBJECT

public:
    /// `stations` are the entries of the station list, the empty one first.
    CStationGrid(int rows, const QStringList& stations, bool withAddress, QWidget* parent = nullptr);

    int StationRows() const { return m_rows; }
    void SetLeading(bool leading);

    /// Every station row, in grid order.
    std::vector<tagStationRow> TableRows() const;
    /// Fills the first rows; the others stay as they are.
    void ShowRows(const std::vector<tagStationRow>& rows);

signals:
    /// A register cell held more than digits and has been emptied; the owner says so.
    void registerRefused();

private:
    int AddressColumn() const { return 5; }

    int m_rows;
    bool m_withAddress;
};

/// Above a station table that cannot hold every station of the record, which may come from a file: how many are left
/// out when the user confirms. Null when all of them fit.
QLabel* NewLeftOutStationsNote(std::size_t listed, int rows);
