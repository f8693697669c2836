#pragma once

#include <QPointer>
#include <QVersionNumber>
#include <QWidget>

/// The start picture. It goes by itself after a moment, or at the first key or click, which it swallows.
class CSplashWnd : public QWidget
{
    Q_OBJECT

public:
    static void EnableSplash(bool enabled) { s_enabled = enabled; }
    /// Does nothing while disabled, or while the picture is already shown.
    static void ShowSplash(QWidget* parent);
    static void HideSplash();

    /// The major, build and revision numbers.
    static QString VersionText(const QVersionNumber& version);

private:
    explicit CSplashWnd(QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    static inline bool s_enabled = false;
    static inline QPointer<CSplashWnd> s_shown;
};
