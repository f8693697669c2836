#include "app/framework/completion/AccEditBox.h"

#include <QKeyEvent>

CAccEditBox::CAccEditBox(InsQueryerSource instructions, KeyHook keyHook, QWidget* parent)
    : CLDAccEdit(std::move(instructions), parent), m_keyHook(std::move(keyHook))
{}

bool CAccEditBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_keyHook && m_keyHook(*static_cast<QKeyEvent*>(event)))
        return true;
    return CLDAccEdit::event(event);
}
