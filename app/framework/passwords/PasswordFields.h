#pragma once

#include <QString>

class QLineEdit;

/// A masked edit field.
QLineEdit* CreatePasswordEdit(const QString& objectName, int maxLength);
