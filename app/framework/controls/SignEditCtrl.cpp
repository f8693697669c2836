#include "app/framework/controls/SignEditCtrl.h"

#include "app/framework/controls/TypedCharacter.h"
#include "platform/Numbers.h"

CSignEditCtrl::CSignEditCtrl(QWidget* parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CSignEditCtrl::keyPressEvent(QKeyEvent* event)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const std::optional<QChar> typed = TypedCharacter(*event);
    if (event->key() == Qt::Key_Backspace) {
        // Always the one character before the selection, never the selection itself.
        if (start > 0) {
            setSelection(start - 1, 1);
            del();
        }
    } else if (!typed || IsDigits(event->text()) || (typed == u'-' && start == 0)) {
        QLineEdit::keyPressEvent(event);
    }
}
