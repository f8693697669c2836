#pragma once

#include "app/hardware/forms/StationGrid.h"
#include "datamodel/hardware/BoardSettings.h"

#include <QDialog>

class CNumberField;
class QComboBox;

/// The PLC link over CAN or Ethernet: the own station, the link value and, for station 0, the table of the other
/// stations. The record changes only when the table and the link value have been accepted.
class CLinkStationDialog : public QDialog
{
    Q_OBJECT

public:
    CStationGrid& Grid() const { return *m_grid; }

protected:
    CLinkStationDialog(LinkTableKind kind, int windowLow, int stationRows, QWidget* parent);

    /// Shows the record: its own station (`none` for a PLC outside the link), link value and rows.
    void Show(quint16 ownStation, quint16 none, quint16 linkValue, const std::vector<tagStationRow>& rows);
    /// The own station chosen, `none` for the empty entry.
    quint16 OwnStation(quint16 none) const;
    bool Leads() const;
    quint16 LinkValue() const;
    /// Checks the table of a leading station and the link value, and says what is wrong. False keeps the dialog open.
    bool CheckInput();
    void RestoreDefaults(quint16 linkValue);

    const CStationTable m_table;
    /// What the Default button puts into the link value.
    quint16 m_defaultLinkValue = 10;

private:
    void FollowOwnStation();
    bool HasAddress() const { return m_kind == LinkTableKind::Ethernet; }

    LinkTableKind m_kind;
    QComboBox* m_ownStation;
    CNumberField* m_linkValue;
    CStationGrid* m_grid;
};

/// The PLC link over a CAN port.
class CDlgCanVODuruSet : public CLinkStationDialog
{
    Q_OBJECT

public:
    static constexpr int StationRows = 16;

    CDlgCanVODuruSet(tagCanVODuru& record, const QString& mainModuleName, QWidget* parent = nullptr);

    void accept() override;

private:
    tagCanVODuru& m_record;
};

/// The PLC link over the Ethernet module. Every station has an IPv4 address as well.
class CDlgETHVODuruSet : public CLinkStationDialog
{
    Q_OBJECT

public:
    static constexpr int StationRows = 8;

    explicit CDlgETHVODuruSet(tagETHVODuruSet& record, QWidget* parent = nullptr);

    void accept() override;

private:
    tagETHVODuruSet& m_record;
};
