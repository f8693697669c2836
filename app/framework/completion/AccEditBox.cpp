#include "app/framework/completion/AccEditBox.h"

#include <QKeyEvent>

CAccEditBox::CAccEditBox(InsQueryerSource instructions, KeyHook keyHook, QWidget* parent)
    : CLDAccEdit(std::move(instructions), parent), m_keyHook(std::move(keyHook))
{
    // Installed after the list's own filter, so it runs before it.
    installEventFilter(this);
}

bool CAccEditBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress && m_keyHook)
        return m_keyHook(*static_cast<QKeyEvent*>(event));
    return CLDAccEdit::eventFilter(watched, event);
}
