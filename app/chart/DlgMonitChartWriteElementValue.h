#pragma once

#include "catalogue/records/DataType.h"

#include <QDialog>

#include <optional>

class COscilloAxisY;
class IMonitor;
class IShellState;
class QComboBox;
class QLineEdit;

/// Writes or forces one value to the element of a chart's curve. OK sends it and closes; a value that the element's
/// type cannot hold, or an element that may not be changed, keeps the user on the dialog and sends nothing. Once
/// monitoring has ended, OK sends nothing and says so.
class CDlgMonitChartWriteElementValue : public QDialog
{
    Q_OBJECT

public:
    /// `plcAddress` is the element as the PLC names it, with X and Y in decimal.
    CDlgMonitChartWriteElementValue(const COscilloAxisY& curve, QString plcAddress, bool force, IMonitor& monitor,
                                    const IShellState& state, QWidget* parent = nullptr);

    /// The decimal text that the link takes; nothing when the type cannot hold the value.
    static std::optional<QString> ValueToSend(const QString& text, DataType type);

    void accept() override;

private:
    const COscilloAxisY& m_curve;
    const QString m_address;
    const bool m_force;
    IMonitor& m_monitor;
    const IShellState& m_shell;
    QLineEdit* m_value = nullptr;
    QComboBox* m_state = nullptr;
};
