/*
 * Builds the form that the dialogs of chart elements extend: a comment row, then a button row that
 * gets a ladder button only when hasLadder is true. A click on that button runs accept() first, so
 * checks in a subclass's accept() still apply, and the wish for the ladder is recorded only if the
 * dialog really closed.
 */
#include "app/editors/ladder/sfc/SFCElementDialog.h"

#include "app/framework/dialogs/OkCancel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

CSFCElementDialog::CSFCElementDialog(const QString& comment, bool hasLadder, QWidget* parent)
    : QDialog(parent), m_form(new QFormLayout(this)), m_comment(new QLineEdit(comment))
{
    constexpr int shownCharacters = 48;
    m_comment->setObjectName("comment");
    m_comment->setMinimumWidth(fontMetrics().averageCharWidth() * shownCharacters);
    m_form->addRow(tr("Co&mment:"), m_comment);

    QDialogButtonBox* buttons = CreateOkCancel(*this);
    m_form->addRow(buttons);
    if (!hasLadder)
        return;

    // This role sets the button apart from OK and Cancel in every style.
    QPushButton* ladder = buttons->addButton(tr("Edit &Ladder"), QDialogButtonBox::ResetRole);
    ladder->setObjectName("editLadder");
    connect(ladder, &QPushButton::clicked, this, [this] {
        accept();
        // A refusal leaves the dialog open.
        m_wantsLadder = isHidden();
    });
}

QString CSFCElementDialog::GetComment() const
{
    return m_comment->text();
}
