#pragma once

#include "app/hardware/forms/ModuleForm.h"

#include <QDialog>

class CVSFlexGrid;
class QComboBox;
struct tagETHModbusSet;
struct tagETHSet;

/// The Ethernet module: the PLC's own protocol or Modbus, with the Modbus role and station number. The PLC link and
/// the table of Modbus stations are kept, but their choices are not offered.
class CQLHDSetViewETH : public CModuleForm
{
    Q_OBJECT

public:
    CQLHDSetViewETH(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::EthernetForm; }

private:
    QString Title() const override;
    void Build() override;
    void Fill() override;
    void RestoreDefaults() override;

    tagETHSet& Protocol() const;
    tagETHModbusSet& Modbus() const;
};

/// Modbus over Ethernet: the role, the PLC's station number and, for a master, the stations that it asks, each with
/// its IPv4 address. The record changes only when the table has been accepted.
class CDlgETHModbusSet : public QDialog
{
    Q_OBJECT

public:
    static constexpr int StationRows = 30;
    static constexpr int LastStation = 31;

    explicit CDlgETHModbusSet(tagETHModbusSet& record, QWidget* parent = nullptr);

    void accept() override;
    CVSFlexGrid& Grid() const { return *m_grid; }

private:
    void FollowMode();
    /// The stations that a row may name: all but the PLC's own.
    void FollowOwnStation();

    tagETHModbusSet& m_record;
    QComboBox* m_mode;
    QComboBox* m_ownStation;
    CVSFlexGrid* m_grid;
};
