#pragma once

#include <initializer_list>
#include <variant>

class QDialog;
class QDialogButtonBox;
class QLayout;
class QWidget;

/// What a dialog's column holds above OK and Cancel: a layout of fields or a widget.
using DialogPart = std::variant<QLayout*, QWidget*>;

/// Gives the dialog a fixed size, its parts in a column, and OK and Cancel below them, which accept and reject it.
QDialogButtonBox* LayOutWithOkCancel(QDialog& dialog, std::initializer_list<DialogPart> parts);

/// OK and Cancel, which accept and reject the dialog, for a dialog that places them in a layout of its own, such as
/// one that may be resized.
QDialogButtonBox* CreateOkCancel(QDialog& dialog);
