/*
 * Shows a random code and closes as accepted only when the typed text equals it. The code is drawn
 * once for each dialog, so a second try is held against the same one.
 */
#include "app/framework/passwords/DlgVerify.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"
#include "platform/Numbers.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>

CDlgVerify::CDlgVerify(QWidget* parent)
    : QDialog(parent), m_code(FormatDigits(QRandomGenerator::global()->bounded(10'000), 10, 4)), m_typed(new QLineEdit)
{
    setWindowTitle(tr("Confirm"));
    m_typed->setObjectName("typedCode");

    auto* code = new QLabel(m_code);
    code->setObjectName("code");
    QFont font = code->font();
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    code->setFont(font);

    auto* form = new QFormLayout;
    form->addRow(new QLabel(tr("This cannot be undone. To go on, type the code shown here.")));
    form->addRow(tr("Code:"), code);
    form->addRow(tr("&Type the code:"), m_typed);
    LayOutWithOkCancel(*this, {form});
}

void CDlgVerify::accept()
{
    // Text is compared, not a number: for 0042, typing 42 is refused.
    if (m_typed->text() == m_code) {
        QDialog::accept();
        return;
    }
    // The base accept() is not called on this path, so the dialog stays open.
    CMessagePrompts(this).Warn(tr("The typed code is not the one shown. Type it again, or cancel."));
    m_typed->setFocus();
    m_typed->selectAll();
}
