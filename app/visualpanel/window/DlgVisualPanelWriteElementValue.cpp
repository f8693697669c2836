/*
 * Runs the dialog that writes, forces or releases one PLC element. Build creates the widgets, Fill
 * then sets them from the force table or the monitored value, and accept decides what is sent.
 * Whether the element was forced at opening is read once in Fill and steers accept: a forced
 * element can only be released or left alone, any other goes through the value conversion and
 * Send.
 */
#include "app/visualpanel/window/DlgVisualPanelWriteElementValue.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/elements/ForceWriteChecker.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/framework/elements/SoftAddrConversion.h"
#include "app/services/Prompts.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/window/PanelWriteValue.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/monitor/ForceTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The name comes from the passed element but the type from the numeric's display format, and this
// type governs the force lookup, the conversion of the input and the request. The monitor and the
// shell state are kept as references and must outlive the dialog.
CDlgVisualPanelWriteElementValue::CDlgVisualPanelWriteElementValue(const CNumeric& numeric,
                                                                   const _PLCElementTag& element, IMonitor& monitor,
                                                                   const IShellState& state, QWidget* parent)
    : QDialog(parent), m_monitor(monitor), m_state(state), m_element{element.name, g_fDataTypeOfFormat(numeric.Format)}
{
    setObjectName("visualPanelWriteDialog");
    m_shownName = g_fSplitElementTag(numeric.WriteElementTag).name;
    Build(numeric);
    Fill();
}

void CDlgVisualPanelWriteElementValue::Build(const CNumeric& numeric)
{
    setWindowTitle(numeric.GetDefaultName());
    // A prompt text set on the numeric replaces the standard one entirely, so element and type are
    // then not shown unless that text names them.
    m_prompt = new QLabel(numeric.PromptText.isEmpty()
                              ? tr("New value of %1 (%2), in PLC units:")
                                    .arg(numeric.WriteElementTag, CPLCDataTypeHelper::NameFromType(m_element.type))
                              : numeric.PromptText);
    m_prompt->setObjectName("prompt");
    QFont font = m_prompt->font();
    font.setItalic(true);
    font.setPixelSize(20);
    m_prompt->setFont(font);
    m_prompt->setStyleSheet("color: #0000FF;");
    m_prompt->setWordWrap(true);
    m_value = new QLineEdit;
    m_value->setObjectName("value");
    m_force = new QCheckBox(tr("&Force the element to this value"));
    m_force->setObjectName("force");
    auto* buttons = CreateOkCancel(*this);
    buttons->setObjectName("buttons");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_value);
    layout->addWidget(m_force);
    layout->addWidget(buttons);
    // Wide enough for the usual prompt on one line; a long one of the user's own wraps.
    constexpr int WidestPrompt = 560;
    // The text is measured in the prompt's own font. An advance of 400 with margins of 22 gives
    // 400 + 22 + 8 = 430; a short prompt still gets 360 and a long one stops at 560.
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right();
    setMinimumWidth(
        std::clamp(QFontMetrics(font).horizontalAdvance(m_prompt->text()) + margins + 8, 360, WidestPrompt));
}

void CDlgVisualPanelWriteElementValue::Fill()
{
    QString forcedValue;
    const EnumForceQueryResult forced =
        m_monitor.GetForceTable().GetForcedResult(m_element.name, m_element.type, forcedValue);
    m_forced = forced != EnumForceQueryResult::NotForced;
    // A forced element shows its forced value read-only and in red; the checked box is the one
    // thing left to change.
    if (m_forced) {
        m_value->setText(forcedValue);
        m_value->setReadOnly(true);
        m_value->setStyleSheet("color: #FF0000;");
        m_force->setChecked(true);
    } else {
        // With no cached value, or an empty one, the field starts at zero in the notation of the
        // type: 0.0 for Real, 0 otherwise.
        const std::optional<QString> cached = m_monitor.GetMonitorValue(m_element);
        m_value->setText(cached && !cached->isEmpty() ? *cached : (m_element.type == DataType::Real ? "0.0" : "0"));
    }
    m_value->setFocus();
    // Puts the cursor behind the last character without selecting, so typing extends the value
    // instead of replacing it.
    m_value->end(false);
}

// A dialog that is shown hands its focus widget a tab's focus, which selects the whole text of a line edit.
void CDlgVisualPanelWriteElementValue::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (visible)
        m_value->end(false);
}

void CDlgVisualPanelWriteElementValue::accept()
{
    // Monitoring is asked for again on OK, because it may have ended since the dialog opened; the
    // dialog then closes as cancelled.
    if (!m_state.IsMonitoring())
        return QDialog::reject();
    const QString text = m_value->text().trimmed();
    // An empty field is let through only when a force is being released, since a release sends no
    // value.
    if (text.isEmpty() && !(m_forced && !m_force->isChecked())) {
        CMessagePrompts(this, CMessagePrompts::Title::Window).ShowError(tr("Enter the value to write."));
        return;
    }
    if (m_forced) {
        // Only clearing the box does something: it releases the force.
        if (!m_force->isChecked() && g_fCanForceOrWrite(m_element.name, true)) {
            CSoftAddrMap released;
            released.Add({.Name = m_element.name, .Type = m_element.type});
            __PLC_FreeForceElements_In_struct request;
            g_fSoftAddrMapToElemVector(released, request.elements);
            m_monitor.FreeForcedElements(request);
        }
        return QDialog::accept();
    }
    const std::optional<QString> value = g_fPanelWriteValue(text, m_element.type);
    if (!value) {
        CMessagePrompts(this, CMessagePrompts::Title::Window)
            .ShowError(tr("\"%1\" is no value of the type %2. Enter a number that fits %2.")
                           .arg(text, CPLCDataTypeHelper::NameFromType(m_element.type)));
        // Returning without calling the base accept keeps the dialog open with the input intact.
        return;
    }
    if (Send(*value))
        QDialog::accept();
}

bool CDlgVisualPanelWriteElementValue::Send(const QString& value)
{
    const bool force = m_force->isChecked();
    CSoftAddrMap accepted;
    CSoftAddrMap refused;
    if (force) {
        CForceWriteChecker(accepted, refused, m_monitor.GetForceTable())
            .AddElement(m_element.name, m_element.type, value);
    } else {
        CForceWriteChecker(accepted, refused).AddElement(m_element.name, m_element.type, value);
    }
    // Just one element was handed to the checker, so an empty accepted map means that this element
    // was turned down.
    if (accepted.IsEmpty()) {
        CMessagePrompts(this, CMessagePrompts::Title::Window)
            .ShowError(force ? tr("%1 cannot be forced.").arg(m_shownName)
                             : tr("%1 cannot be written.").arg(m_shownName));
        return false;
    }
    __PLC_WriteElements_In_struct request;
    g_fSoftAddrMapToWriteVectors(accepted, request.elements, request.values);
    if (force)
        m_monitor.ForceElements(request);
    else
        m_monitor.WriteElements(request);
    return true;
}
