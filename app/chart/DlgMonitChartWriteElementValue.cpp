/*
 * Sends one value for a curve's element through IMonitor, either as a write or as a force. The
 * constructor builds the value field that fits the data type; accept then takes the value through
 * a chain of checks: monitoring still on, text present, value valid for the type, element accepted
 * by CForceWriteChecker. Only after the last one is the request built and handed over. A refused
 * value leaves the dialog open to be corrected.
 */
#include "app/chart/DlgMonitChartWriteElementValue.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/elements/ForceWriteChecker.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/framework/elements/SoftAddrConversion.h"
#include "app/framework/elements/ValueCheck.h"
#include "app/services/Online.h"
#include "app/services/Prompts.h"
#include "datamodel/core/chart/OscilloAxisY.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

QLineEdit* ShownField(const QString& text, const char* name)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    field->setReadOnly(true);
    return field;
}

} // namespace

CDlgMonitChartWriteElementValue::CDlgMonitChartWriteElementValue(const COscilloAxisY& curve, QString plcAddress,
                                                                 bool force, IMonitor& monitor,
                                                                 const IShellState& state,
                                                                 std::optional<tagValueRange> specialRange,
                                                                 QWidget* parent)
    : QDialog(parent), m_curve(curve), m_address(std::move(plcAddress)), m_force(force), m_specialRange(specialRange),
      m_monitor(monitor), m_shell(state)
{
    setWindowTitle(force ? tr("Force Element") : tr("Write Element"));
    auto* fields = new QFormLayout;
    fields->addRow(tr("Curve:"), ShownField(curve.name, "titleField"));
    fields->addRow(tr("Element:"), ShownField(curve.elementName, "elementField"));
    fields->addRow(tr("Data type:"), ShownField(DataTypeName(curve.dataType), "typeField"));
    // A BOOL gets a list and the other types a text field; accept picks the one to read by whether
    // m_state is set.
    if (curve.dataType == DataType::Bool) {
        m_state = new QComboBox;
        m_state->setObjectName("stateList");
        m_state->addItems({"ON", "OFF"});
        fields->addRow(tr("&Value:"), m_state);
    } else {
        m_value = new QLineEdit("0");
        m_value->setObjectName("valueField");
        m_value->setMinimumWidth(m_value->fontMetrics().averageCharWidth() * 24);
        fields->addRow(tr("&Value:"), m_value);
        // For information only: accept does not use the decimals.
        if (curve.dataType == DataType::Real)
            fields->addRow(tr("Decimals:"), ShownField(QString::number(curve.decimals), "decimalsField"));
    }
    LayOutWithOkCancel(*this, {fields});
}

void CDlgMonitChartWriteElementValue::accept()
{
    // Monitoring may have ended while the dialog was open.
    if (!m_shell.IsMonitoring()) {
        CMessagePrompts(this).Warn(tr("Monitoring has stopped, so nothing was sent. Start it again first."));
        // Closes the dialog, while the later refusals return and leave it open with the user's
        // entry.
        return QDialog::reject();
    }
    const QString text = m_state ? m_state->currentText() : m_value->text().trimmed();
    if (text.isEmpty())
        return CMessagePrompts(this).ShowError(tr("Enter the value to send."));
    const tagCheckedValue checked = CheckValueToSend(text, m_curve.dataType, m_specialRange);
    // An empty problem text is the sign of success; checked.value is used only then.
    if (!checked.problem.isEmpty())
        return CMessagePrompts(this).ShowError(checked.problem + u' ' + tr("Nothing was sent."));
    CSoftAddrMap accepted;
    CSoftAddrMap refused;
    // A force is checked against the monitor's force table, a write without one. Of the two maps,
    // only accepted is read afterwards.
    if (m_force)
        CForceWriteChecker(accepted, refused, m_monitor.GetForceTable())
            .AddElement(m_address, m_curve.dataType, checked.value);
    else
        CForceWriteChecker(accepted, refused).AddElement(m_address, m_curve.dataType, checked.value);
    // One element was offered, so an empty map means that it was turned down. The message gives
    // the curve's element name, while the request goes by m_address.
    if (accepted.IsEmpty()) {
        return CMessagePrompts(this).ShowError(
            (m_force ? tr("%1 cannot be forced now: it may overlap an element that is forced already. Nothing was "
                          "sent.")
                     : tr("%1 cannot be written. Nothing was sent."))
                .arg(m_curve.elementName));
    }
    __PLC_WriteElements_In_struct request;
    g_fSoftAddrMapToWriteVectors(accepted, request.elements, request.values);
    if (m_force)
        m_monitor.ForceElements(request);
    else
        m_monitor.WriteElements(request);
    // Closing with OK means that the request was handed over; no answer from the PLC is looked at
    // here.
    QDialog::accept();
}
