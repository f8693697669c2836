#pragma once

#include "app/hardware/forms/StationGrid.h"
#include "datamodel/hardware/BoardSettings.h"

#include <QDialog>

class CNumberField;
class QCheckBox;
class QComboBox;
class QFormLayout;

/// How the forms name a port's protocols, and the buttons that open their settings.
class CPortTexts
{
    Q_DECLARE_TR_FUNCTIONS(CPortTexts)

public:
    static QString Protocol(PortProtocol protocol);
    /// Empty for the PLC's own protocol, which has no settings.
    static QString SettingsButton(PortProtocol protocol);
};

/// The four codes with which every serial record begins, in lists: the parity list shows none, even and odd for the
/// codes 0, 2 and 3. A code that the list lacks selects nothing.
class CSerialFields
{
public:
    void AddTo(QFormLayout& form, bool withSevenBits = true);
    void Show(quint8 baud, quint8 dataBits, quint8 parity, quint8 stopBits);
    quint8 Baud() const;
    quint8 DataBits() const;
    quint8 Parity() const;
    quint8 StopBits() const;

    /// What Show was given, for a list that shows no selection.
    std::array<quint8, 4> shown{};
    QComboBox* baud = nullptr;
    QComboBox* dataBits = nullptr;
    QComboBox* parity = nullptr;
    QComboBox* stopBits = nullptr;
};

/// The free protocol of a serial port. Writes the record only on OK.
class CFreedomSet : public QDialog
{
    Q_OBJECT

public:
    CFreedomSet(tagFreedomSet& record, QWidget* parent = nullptr);

    void accept() override;

private:
    void Show(const tagFreedomSet& settings);
    void FollowChecks();

    tagFreedomSet& m_record;
    CSerialFields m_serial;
    QComboBox* m_mode;
    std::array<QCheckBox*, 4> m_checks{};
    std::array<CNumberField*, 4> m_values{};
};

/// Modbus on a serial port. The role, slave or master, is chosen only where the port can be master.
class CModbusSet : public QDialog
{
    Q_OBJECT

public:
    CModbusSet(tagModbusSet& record, QWidget* parent = nullptr);

    void SetRoleOpen(bool open);
    void accept() override;

private:
    void Show(const tagModbusSet& settings);
    void FollowRole();

    tagModbusSet& m_record;
    CSerialFields m_serial;
    QComboBox* m_mode;
    QComboBox* m_station;
    QComboBox* m_option;
    CNumberField* m_limit1;
    CNumberField* m_limit2;
};

/// The PLC link over a serial port: serial codes, own station, link value and, for station 0, the table of the
/// other stations with the registers that each shares.
class CVODuruSet : public QDialog
{
    Q_OBJECT

public:
    static constexpr int StationRows = 16;

    CVODuruSet(tagVODuruSet& record, int windowLow, QWidget* parent = nullptr);

    void accept() override;
    CStationGrid& Grid() const { return *m_grid; }

private:
    void FollowOwnStation();
    void RestoreDefaults();

    tagVODuruSet& m_record;
    CStationTable m_table;
    CSerialFields m_serial;
    QComboBox* m_ownStation;
    CNumberField* m_linkValue;
    CStationGrid* m_grid;
};
