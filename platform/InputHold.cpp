#include "platform/InputHold.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>
#include <QWindow>

// The only way to offer a key to the shortcuts. Qt exports it for the inline functions of Qt Test.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text, bool autoRepeat,
                                               ushort count);
QT_END_NAMESPACE

namespace {

void WatchApplication(QObject& filter)
{
    if (qApp && qApp->thread() == filter.thread())
        qApp->installEventFilter(&filter);
}

bool IsUserInput(const QObject& receiver, const QEvent& event)
{
    // Leaving a widget is no input event, so entering it must not come late.
    constexpr std::array crossings = {QEvent::Enter, QEvent::HoverEnter, QEvent::HoverLeave};
    if (std::ranges::count(crossings, event.type()))
        return false;
    if (event.type() != QEvent::Close)
        return event.isInputEvent() || event.type() == QEvent::InputMethod;
    // Dialogs and pop-ups end themselves with the same event, which must not wait.
    const auto* window = qobject_cast<const QWindow*>(&receiver);
    return window && window->type() == Qt::Window;
}

bool OfferToShortcuts(QObject& receiver, const QKeyEvent& key)
{
    return qt_sendShortcutOverrideEvent(&receiver, key.timestamp(), key.key(), key.modifiers(), key.text(),
                                        key.isAutoRepeat(), key.count());
}

void Replay(QObject& receiver, QEvent& event)
{
    if (event.type() == QEvent::Close)
        static_cast<QWindow&>(receiver).close();
    else if (event.type() != QEvent::KeyPress || !OfferToShortcuts(receiver, static_cast<QKeyEvent&>(event)))
        QCoreApplication::sendEvent(&receiver, &event);
}

} // namespace

CCancelKey::CCancelKey(QKeyCombination key) : m_key(key)
{
    WatchApplication(*this);
}

bool CCancelKey::Notice(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (key.key() != m_key.key() || (key.modifiers() & m_key.keyboardModifiers()) != m_key.keyboardModifiers())
            return false;
        // One press may count more than once, as an override, a key event and its repeats: only the order matters.
        m_down = true;
        ++m_presses;
        return true;
    }
    case QEvent::KeyRelease:
        if (!static_cast<const QKeyEvent&>(event).isAutoRepeat())
            m_down = false;
        return false;
    case QEvent::FocusOut:
        // The release may go to another program.
        m_down = false;
        return false;
    default:
        return false;
    }
}

bool CCancelKey::eventFilter(QObject*, QEvent* event)
{
    Notice(*event);
    return false;
}

CInputHold::CInputHold(CCancelKey& cancelKey) : m_cancelKey(&cancelKey), m_loopLevel(thread()->loopLevel())
{
    WatchApplication(*this);
}

CInputHold::~CInputHold()
{
    for (const auto& [receiver, event] : m_held) {
        if (receiver)
            QMetaObject::invokeMethod(
                receiver, [target = receiver.data(), held = event] { Replay(*target, *held); }, Qt::QueuedConnection);
    }
}

void CInputHold::Run(QEventLoop& loop)
{
    ++m_loopLevel;
    loop.exec();
    --m_loopLevel;
}

void CInputHold::Pump()
{
    QCoreApplication::processEvents();
}

bool CInputHold::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsUserInput(*watched, *event) || thread()->loopLevel() > m_loopLevel)
        return false;

    const bool cancels = m_cancelKey && m_cancelKey->Notice(*event);
    if (!cancels && event->type() != QEvent::ShortcutOverride)
        m_held.push_back({watched, std::shared_ptr<QEvent>(event->clone())});
    // An accepted override keeps the shortcuts from firing; an ignored close keeps the window.
    event->setAccepted(event->type() != QEvent::Close);
    return true;
}
