#include "app/framework/dialogs/OkCancel.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>

QDialogButtonBox* LayOutWithOkCancel(QDialog& dialog, std::initializer_list<DialogPart> parts)
{
    QDialogButtonBox* buttons = CreateOkCancel(dialog);
    auto* column = new QVBoxLayout(&dialog);
    column->setSizeConstraint(QLayout::SetFixedSize);
    for (const DialogPart& part : parts) {
        if (auto* const* layout = std::get_if<QLayout*>(&part))
            column->addLayout(*layout);
        else
            column->addWidget(std::get<QWidget*>(part));
    }
    column->addWidget(buttons);
    return buttons;
}

QDialogButtonBox* CreateOkCancel(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
