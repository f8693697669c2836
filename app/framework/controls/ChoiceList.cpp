#include "app/framework/controls/ChoiceList.h"

#include "app/framework/controls/TypedCharacter.h"
#include "app/framework/elements/ValueCheck.h"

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
    // A list of a bit's two states takes 1 and 0 for them, as a bit is written elsewhere.
    if (index < 0 && count() == 2 && findText(BitOn) >= 0 && findText(BitOff) >= 0 &&
        (m_typed == u"1" || m_typed == u"0"))
        index = findText(m_typed == u"1" ? BitOn : BitOff);
    m_namesNothing = index < 0 && !m_typed.isEmpty();
    if (index >= 0)
        setCurrentIndex(index);
}
