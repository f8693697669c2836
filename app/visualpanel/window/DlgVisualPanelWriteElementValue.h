#pragma once

#include "app/services/Online.h"

#include <QDialog>

class CNumeric;
class QCheckBox;
class QLabel;
class QLineEdit;

/// Writes, forces or releases the element of a numeric object, in raw PLC units. A value that is no number of the
/// element's type, or does not fit it, keeps the user in the dialog; nothing refused reaches the PLC.
class CDlgVisualPanelWriteElementValue : public QDialog
{
    Q_OBJECT

public:
    /// Writes `element`, which the numeric's write tag names. Monitoring may stop while the dialog is open: then it
    /// sends nothing.
    CDlgVisualPanelWriteElementValue(const CNumeric& numeric, const _PLCElementTag& element, IMonitor& monitor,
                                     const IShellState& state, QWidget* parent = nullptr);

    /// The element by the name that the PLC link uses, in the type of the numeric's format.
    const _PLCElementTag& Element() const { return m_element; }
    bool IsForcedAtOpening() const { return m_forced; }

    void accept() override;
    void setVisible(bool visible) override;

private:
    void Build(const CNumeric& numeric);
    void Fill();
    /// False, having told the user, when the element may not be written or forced.
    bool Send(const QString& value);

    IMonitor& m_monitor;
    const IShellState& m_state;
    _PLCElementTag m_element;
    /// The element as the numeric names it, X and Y in octal, for what the user reads.
    QString m_shownName;
    bool m_forced = false;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_value = nullptr;
    QCheckBox* m_force = nullptr;
};
