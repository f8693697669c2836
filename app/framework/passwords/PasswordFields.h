#pragma once

#include <QString>

class QDialog;
class QLayout;
class QLineEdit;

/// A masked edit field.
QLineEdit* CreatePasswordEdit(const QString& objectName, int maxLength);

/// Gives the dialog a fixed size, the fields, and OK and Cancel below them.
void LayOutWithOkCancel(QDialog& dialog, QLayout* fields);
