/*
 * Shows a painted start picture and removes it when the time is up, a key or mouse button is
 * pressed, or a dialog appears. The one instance is held in s_shown and filters the events of the
 * whole application. Every way out leads through HideSplash, which does nothing when no picture is
 * left.
 */
#include "app/shell/frame/SplashWnd.h"

#include "platform/Program.h"

#include <QScreen>
#include <QTimer>

namespace {

constexpr std::chrono::milliseconds ShowTime{1500};
constexpr QSize PictureSize{540, 300};
// The corners are the top right ones of their texts, which grow to the left from x = 510 and so
// keep 30 pixels from the edge.
constexpr QPoint NameCorner{510, 124};
constexpr QPoint VersionCorner{510, 185};
constexpr QPoint PurposeCorner{510, 268};
constexpr QColor VersionOutline{36, 119, 118};
constexpr QColor VersionColor{216, 197, 220};

void UseFont(QPainter& painter, int pixels, QFont::Weight weight)
{
    QFont font("Verdana");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    painter.setFont(font);
}

void DrawLeftOf(QPainter& painter, QPoint topRight, QColor color, const QString& text)
{
    painter.setPen(color);
    painter.drawText(QRect(0, topRight.y(), topRight.x(), PictureSize.height()), Qt::AlignRight | Qt::AlignTop, text);
}

} // namespace

CSplashWnd::CSplashWnd(QWidget* parent) : QWidget(parent, Qt::SplashScreen)
{
    setObjectName("splash");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(PictureSize);
    // Needs the fixed size set above. On a screen of 1920 by 1080 at the origin, (959, 539) less
    // (269, 149) puts the corner at (690, 390).
    move(screen()->geometry().center() - rect().center());
    qApp->installEventFilter(this);
    // With the picture as context, the timer ends with it and cannot hide a later one.
    QTimer::singleShot(ShowTime, this, &CSplashWnd::HideSplash);
}

void CSplashWnd::ShowSplash(QWidget* parent)
{
    if (!s_enabled || s_shown)
        return;
    s_shown = new CSplashWnd(parent);
    s_shown->show();
}

void CSplashWnd::HideSplash()
{
    // The pointer is cleared first, so a repeated call finds nothing to do. Deletion is deferred
    // because the call may come from the picture's own event filter.
    if (CSplashWnd* splash = std::exchange(s_shown, nullptr)) {
        qApp->removeEventFilter(splash);
        splash->hide();
        splash->deleteLater();
    }
}

QString CSplashWnd::VersionText(const QVersionNumber& version)
{
    return QString("V%1.%2.%3").arg(version.segmentAt(0)).arg(version.segmentAt(2)).arg(version.segmentAt(3));
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Makes a shortcut arrive as the key press that follows.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        HideSplash();
        return true;
    case QEvent::Show:
        // A question asked during the start must not lie under the picture.
        if (qobject_cast<QDialog*>(watched))
            HideSplash();
        return false;
    default:
        return false;
    }
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QIcon(":/shell/frame/splash.svg").paint(&painter, rect());
    UseFont(painter, 46, QFont::Bold);
    DrawLeftOf(painter, NameCorner, Qt::white, ProductName);
    UseFont(painter, 15, QFont::Normal);
    DrawLeftOf(painter, PurposeCorner, Qt::white, tr("Programming for QL series PLCs"));

    const QString version = VersionText(ProgramVersion());
    UseFont(painter, 24, QFont::Bold);
    // Draws the text at nine offsets of up to one pixel, which leaves an outline around the final
    // text drawn over them.
    for (const int x : {-1, 0, 1}) {
        for (const int y : {-1, 0, 1})
            DrawLeftOf(painter, VersionCorner + QPoint(x, y), VersionOutline, version);
    }
    DrawLeftOf(painter, VersionCorner, VersionColor, version);
}
