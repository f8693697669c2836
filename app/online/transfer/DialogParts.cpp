#include "app/online/transfer/DialogParts.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

QCheckBox* AddCheckBox(QLayout& layout, const QString& objectName, const QString& text)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(objectName);
    layout.addWidget(box);
    return box;
}

tagDialogButtons CreateButtons(QDialog& dialog, const QString& actionText, Dismiss dismiss)
{
    auto* box = new QDialogButtonBox;
    const tagDialogButtons buttons{
        box, box->addButton(actionText, QDialogButtonBox::AcceptRole),
        box->addButton(dismiss == Dismiss::Cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Close)};
    buttons.action->setObjectName("action");
    buttons.dismiss->setObjectName("dismiss");
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
