#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QEventLoop;

/// Watches all of the program's windows for the key that cancels a long wait. Create it on the user-interface thread;
/// any thread may ask it.
///
/// Presses are counted, so that a press ends everything that was asked for before it, and nothing asked for after it:
/// note `Presses()` when a piece of work is asked for, and ask `IsPressedSince` with that count while it runs.
class CCancelKey : public QObject
{
public:
    using PressCount = std::uint64_t;

    explicit CCancelKey(QKeyCombination key);

    PressCount Presses() const { return m_presses; }
    /// Whether the key is down, or has been pressed since there were `presses`.
    bool IsPressedSince(PressCount presses) const { return m_down || m_presses > presses; }
    /// Whether the key is down, or has been since this watch began.
    bool IsPressed() const { return IsPressedSince(0); }

    /// True when the event is a press of the key.
    bool Notice(const QEvent& event);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QKeyCombination m_key;
    std::atomic<bool> m_down = false;
    std::atomic<PressCount> m_presses = 0;
};

/// Keeps keys, clicks and a main window's close button from the program while it waits inside an operation, and
/// replays them afterwards. Timers and painting go on, and a dialog that opens during the wait can be used.
/// The cancel key is noticed and not replayed.
class CInputHold : public QObject
{
public:
    explicit CInputHold(CCancelKey& cancelKey);
    ~CInputHold() override;

    /// Runs the loop until it is quit.
    void Run(QEventLoop& loop);
    /// Handles the events that are due, for a caller that does its own waiting.
    void Pump();

private:
    struct tagHeldEvent
    {
        QPointer<QObject> receiver;
        std::shared_ptr<QEvent> event;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<CCancelKey> m_cancelKey;
    /// Event loops deeper than this belong to dialogs.
    int m_loopLevel;
    std::vector<tagHeldEvent> m_held;
};
