#pragma once

#include "app/online/transfer/LanDiscovery.h"

#include <QDialog>

class CVSFlexGrid;
class QLabel;

/// Lists the PLCs on the local networks and writes new network settings to the ticked ones. Writing leaves the dialog
/// open and the link closed, so that no later command reaches a PLC that it was not meant for.
class CDlgETHIPSetNet : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgETHIPSetNet(QWidget* parent = nullptr);

    void accept() override;

private:
    void SetUpGrid();
    void Discover();
    void ShowNetwork(int row, const __PLC_NetworkInfo_struct& network);
    /// False when the rows after it must not be written either.
    bool WriteRow(int row);

    CVSFlexGrid* m_grid;
    QLabel* m_status;
    /// One for each row, with the settings at which it is reached now.
    std::vector<tagLanPlc> m_plcs;
};
