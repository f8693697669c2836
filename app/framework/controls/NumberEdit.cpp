#include "app/framework/controls/NumberEdit.h"

#include "app/framework/controls/TypedCharacter.h"
#include "app/services/Prompts.h"
#include "platform/Numbers.h"

CNumberEdit::CNumberEdit(QWidget* parent)
    : CNumberEdit(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), parent)
{}

CNumberEdit::CNumberEdit(int minimum, int maximum, QWidget* parent)
    : QLineEdit(parent), m_minimum(minimum), m_maximum(maximum)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CNumberEdit::keyPressEvent(QKeyEvent* event)
{
    const std::optional<QChar> typed = TypedCharacter(*event);
    if (typed == u'-') {
        // A sign that is selected is about to be replaced.
        if (m_minimum < 0 && text().count(u'-') == selectedText().count(u'-'))
            QLineEdit::keyPressEvent(event);
    } else if (!typed || IsDigits(event->text())) {
        QLineEdit::keyPressEvent(event);
    } else {
        CMessagePrompts(this).Warn(
            tr("\"%1\" cannot be typed here. Enter a whole number, using digits only.").arg(*typed));
    }
}

void CNumberEdit::KeepMinusInFront()
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
        if (edited.indexOf(u'-', 1) < 0)
            return;
        setText(edited.left(1) + edited.mid(1).remove(u'-'));
        setCursorPosition(static_cast<int>(text().size()));
    });
}
