/*
 * Builds a password line edit without a parent; a layout or the caller has to take it over.
 */
#include "app/framework/passwords/PasswordFields.h"

#include <QLineEdit>

QLineEdit* CreatePasswordEdit(const QString& objectName, int maxLength)
{
    constexpr int FieldWidth = 220;
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(maxLength);
    edit->setMinimumWidth(FieldWidth);
    return edit;
}
