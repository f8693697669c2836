/*
 * Proposes an id in a single text field and checks it when OK is pressed. A refused id brings a
 * message and leaves the dialog open with the cursor back in the field. The image is only read
 * here; the accepted id is kept as the result for the caller to apply.
 */
#include "app/visualpanel/images/ImageStateIdDialog.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"
#include "platform/Numbers.h"

#include <QFormLayout>
#include <QLineEdit>

CDlgImageStateID::CDlgImageStateID(const CVisualPanelImageInfo& image, int stateId, QWidget* parent)
    : QDialog(parent), m_image(image), m_given(stateId), m_result(stateId), m_id(new QLineEdit)
{
    setWindowTitle(stateId == NewState ? tr("New State") : tr("State ID"));
    int proposed = stateId;
    if (stateId == NewState) {
        proposed = 0;
        // Stops at the lowest id without a state: with states 0, 1 and 3 the field starts at 2.
        while (image.GetState(proposed))
            ++proposed;
    }
    m_id->setObjectName("stateId");
    m_id->setText(QString::number(proposed));
    m_id->setFocus();
    m_id->setCursorPosition(m_id->text().size());

    auto* form = new QFormLayout;
    form->addRow(tr("State &ID (0 to %1):").arg(LargestStateID), m_id);
    LayOutWithOkCancel(*this, {form});
}

void CDlgImageStateID::accept()
{
    const QString text = m_id->text().trimmed();
    const qint32 id = LeadingInt(text);
    if (text.isEmpty() || id < 0 || id > LargestStateID)
        return Refuse(tr("Please enter a state ID from 0 to %1.").arg(LargestStateID));
    // The given id passes although the image has it, so OK without a change is accepted. For a new
    // state the given id is -1, which the range check has already refused, so no existing id slips
    // through.
    if (id != m_given && m_image.GetState(id))
        return Refuse(tr("The image already has a state %1. Please enter another ID.").arg(id));
    m_result = id;
    QDialog::accept();
}

void CDlgImageStateID::Refuse(const QString& message)
{
    CMessagePrompts(this, CMessagePrompts::Title::Window).Inform(message);
    m_id->setFocus();
    m_id->setCursorPosition(m_id->text().size());
}
