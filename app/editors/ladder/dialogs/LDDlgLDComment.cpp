/*
 * Builds a form with one line edit above the OK and Cancel buttons, and lets OK close it only once
 * the edit holds some text.
 */
#include "app/editors/ladder/dialogs/LDDlgLDComment.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

CLDDlgLDComment::CLDDlgLDComment(QWidget* parent) : QDialog(parent), m_comment(new QLineEdit)
{
    // Counted in characters; the edit is made wide enough for about half of them, 64 of average
    // width.
    constexpr int longestComment = 128;
    setWindowTitle(tr("Comment Line"));
    m_comment->setObjectName("comment");
    m_comment->setMaxLength(longestComment);
    m_comment->setMinimumWidth(fontMetrics().averageCharWidth() * longestComment / 2);

    auto* buttons = CreateOkCancel(*this);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Co&mment:"), m_comment);
    form->addRow(buttons);
}

QString CLDDlgLDComment::GetComment() const
{
    return m_comment->text();
}

void CLDDlgLDComment::SetComment(const QString& comment)
{
    m_comment->setText(comment);
    // With the old text selected, the first key typed replaces it.
    m_comment->selectAll();
}

void CLDDlgLDComment::accept()
{
    // Returning without QDialog::accept() leaves the dialog open.
    if (!GetComment().isEmpty())
        return QDialog::accept();
    CMessagePrompts(this).Warn(tr("Type the text of the comment."));
    m_comment->setFocus();
}
