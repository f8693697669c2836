#pragma once

#include <QWidget>

#include <functional>

class CXMLInsQueryer;

/// Gives the instructions of the open project's main module, which may change; null while there is none.
using InsQueryerSource = std::function<const CXMLInsQueryer*()>;

/// A window above all others that never takes the keyboard from the editor it serves.
class CCompletionPopup : public QWidget
{
    Q_OBJECT

protected:
    static constexpr QRgb FrameColor = qRgb(118, 118, 118);

    explicit CCompletionPopup(QWidget& parent);

    /// Of the monitor that holds the point.
    QRect ScreenAt(QPoint point) const;
    void ShowAt(const QRect& place);
    void DrawFrame(QPainter& painter) const;
};
