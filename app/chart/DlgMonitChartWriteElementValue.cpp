#include "app/chart/DlgMonitChartWriteElementValue.h"

#include "app/framework/elements/ForceWriteChecker.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/framework/elements/SoftAddrConversion.h"
#include "app/services/Online.h"
#include "app/services/Prompts.h"
#include "datamodel/core/chart/OscilloAxisY.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* ShownField(const QString& text, const char* name)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    field->setReadOnly(true);
    return field;
}

int WidthOf(DataType type)
{
    return Is32Bit(type) ? 32 : 16;
}

} // namespace

CDlgMonitChartWriteElementValue::CDlgMonitChartWriteElementValue(const COscilloAxisY& curve, QString plcAddress,
                                                                 bool force, IMonitor& monitor,
                                                                 const IShellState& state, QWidget* parent)
    : QDialog(parent), m_curve(curve), m_address(std::move(plcAddress)), m_force(force), m_monitor(monitor),
      m_shell(state)
{
    setWindowTitle(force ? tr("Force Element") : tr("Write Element"));
    auto* fields = new QFormLayout;
    fields->addRow(tr("Curve:"), ShownField(curve.name, "titleField"));
    fields->addRow(tr("Element:"), ShownField(curve.elementName, "elementField"));
    fields->addRow(tr("Data type:"), ShownField(DataTypeName(curve.dataType), "typeField"));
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
        if (curve.dataType == DataType::Real)
            fields->addRow(tr("Decimals:"), ShownField(QString::number(curve.decimals), "decimalsField"));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<QString> CDlgMonitChartWriteElementValue::ValueToSend(const QString& text, DataType type)
{
    if (type == DataType::Bool)
        return text == u"ON" || text == u"OFF" ? std::optional(text) : std::nullopt;
    const QString normal = g_fNormalizeValueText(text, type);
    bool number = false;
    if (type == DataType::Real) {
        const double value = normal.toDouble(&number);
        return number && std::isfinite(float(value)) ? std::optional(normal) : std::nullopt;
    }
    // Either reading of the bits fits: -32768 and 65535 are both a WORD's.
    const qint64 value = normal.toLongLong(&number);
    const qint64 span = qint64{1} << WidthOf(type);
    return number && value >= -span / 2 && value < span ? std::optional(QString::number(value)) : std::nullopt;
}

void CDlgMonitChartWriteElementValue::accept()
{
    // Monitoring may have ended while the dialog was open.
    if (!m_shell.IsMonitoring()) {
        CMessagePrompts(this).Warn(tr("Monitoring has stopped, so nothing was sent. Start it again first."));
        return QDialog::reject();
    }
    const QString text = m_state ? m_state->currentText() : m_value->text().trimmed();
    if (text.isEmpty())
        return CMessagePrompts(this).ShowError(tr("Enter the value to send."));
    const std::optional<QString> value = ValueToSend(text, m_curve.dataType);
    CSoftAddrMap accepted;
    CSoftAddrMap refused;
    if (value) {
        if (m_force)
            CForceWriteChecker(accepted, refused, m_monitor.GetForceTable())
                .AddElement(m_address, m_curve.dataType, *value);
        else
            CForceWriteChecker(accepted, refused).AddElement(m_address, m_curve.dataType, *value);
    }
    if (accepted.IsEmpty())
        return CMessagePrompts(this).ShowError(tr("%1 cannot take \"%2\" as %3. Nothing was sent.")
                                                   .arg(m_curve.elementName, text, DataTypeName(m_curve.dataType)));
    __PLC_WriteElements_In_struct request;
    g_fSoftAddrMapToWriteVectors(accepted, request.elements, request.values);
    if (m_force)
        m_monitor.ForceElements(request);
    else
        m_monitor.WriteElements(request);
    QDialog::accept();
}
