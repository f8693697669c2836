#include "app/framework/controls/ChoiceList.h"

#include "app/framework/controls/TypedCharacter.h"

#include <QAbstractItemView>

void CChoiceList::TypeText(const QString& text)
{
    m_typed = text;
    ChooseTyped();
}

void CChoiceList::ForgetTyping()
{
    m_typed.clear();
    m_namesNothing = false;
}

void CChoiceList::keyPressEvent(QKeyEvent* event)
{
    if (view()->isVisible()) {
        QComboBox::keyPressEvent(event);
    } else if (const std::optional<QChar> typed = TypedCharacter(*event)) {
        m_typed += *typed;
        ChooseTyped();
    } else if (event->key() == Qt::Key_Backspace && !m_typed.isEmpty()) {
        m_typed.chop(1);
        ChooseTyped();
    } else {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter && event->key() != Qt::Key_Escape)
            ForgetTyping();
        QComboBox::keyPressEvent(event);
    }
}

void CChoiceList::ChooseTyped()
{
    int index = findText(m_typed, Qt::MatchFixedString);
    if (index < 0)
        index = findText(m_typed, Qt::MatchStartsWith);
    m_namesNothing = index < 0 && !m_typed.isEmpty();
    if (index >= 0)
        setCurrentIndex(index);
}
