#pragma once

// Building blocks of this folder's dialogs.

#include <QString>

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QLayout;
class QPushButton;

QCheckBox* AddCheckBox(QLayout& layout, const QString& objectName, const QString& text);

/// The default button, which calls the dialog's `accept`, and one that calls `reject`.
struct tagDialogButtons
{
    QDialogButtonBox* box;
    QPushButton* action;
    QPushButton* dismiss;
};

enum class Dismiss { Cancel, Close };

tagDialogButtons CreateButtons(QDialog& dialog, const QString& actionText, Dismiss dismiss);
