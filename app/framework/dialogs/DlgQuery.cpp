#include "app/framework/dialogs/DlgQuery.h"

#include "app/framework/dialogs/OkCancel.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

CDlgQuery::CDlgQuery(const QString& caption, const QString& question, QWidget* parent) : QDialog(parent)
{
    constexpr int TextWidth = 360;
    setWindowTitle(caption);
    auto* text = new QLabel(question);
    text->setObjectName("question");
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMinimumWidth(TextWidth);

    QDialogButtonBox* buttons = CreateOkCancel(*this);
    QPushButton* third = buttons->addButton(tr("OK to &All"), QDialogButtonBox::ActionRole);
    third->setObjectName("thirdChoice");
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(third, &QPushButton::clicked, this, &CDlgQuery::OnThirdChoice);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(text);
    column->addSpacing(fontMetrics().height() / 2);
    column->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

void CDlgQuery::accept()
{
    m_answer = Answer::Ok;
    QDialog::accept();
}

void CDlgQuery::reject()
{
    m_answer = Answer::Cancel;
    QDialog::reject();
}

void CDlgQuery::OnThirdChoice()
{
    m_answer = Answer::ThirdChoice;
    QDialog::accept();
}
