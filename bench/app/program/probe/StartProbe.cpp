// Preloaded into the real program, this prints a line as soon as its main window is painted and it waits for input.

#include <QAbstractEventDispatcher>
#include <QMainWindow>
#include <QThread>

#include <cstdio>

namespace {

class CStartProbe : public QObject
{
public:
    CStartProbe() { QCoreApplication::instance()->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    [this] { Report(); });
        }
        return false;
    }

    void Report()
    {
        if (thread()->loopLevel() != 1 || QApplication::activeModalWidget())
            return;
        // Some dispatchers announce a wait although events are pending.
        disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
        QCoreApplication::processEvents();
        std::puts("usable");
        std::fflush(stdout);
        deleteLater();
    }
};

void InstallProbe()
{
    new CStartProbe;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
