#pragma once

#include "catalogue/records/Instruction.h"

#include <QDialog>

#include <optional>

class COscilloAxisY;
class IMonitor;
class IShellState;
class QComboBox;
class QLineEdit;

/// Writes or forces one value to the element of a chart's curve. OK sends it and closes; a value that the element's
/// type or its special register's range cannot hold, checked as the write and force dialog checks it, or an element
/// that may not be changed, keeps the user on the dialog and sends nothing. Once monitoring has ended, OK sends nothing
/// and says so.
class CDlgMonitChartWriteElementValue : public QDialog
{
    Q_OBJECT

public:
    /// `plcAddress` is the element as the PLC names it, with X and Y in decimal; `specialRange` that of a special
    /// register.
    CDlgMonitChartWriteElementValue(const COscilloAxisY& curve, QString plcAddress, bool force, IMonitor& monitor,
                                    const IShellState& state, std::optional<tagValueRange> specialRange = {},
                                    QWidget* parent = nullptr);

    void accept() override;

private:
    const COscilloAxisY& m_curve;
    const QString m_address;
    const bool m_force;
    const std::optional<tagValueRange> m_specialRange;
    IMonitor& m_monitor;
    const IShellState& m_shell;
    QLineEdit* m_value = nullptr;
    QComboBox* m_state = nullptr;
};
