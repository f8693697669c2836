#pragma once

#include "app/chart/OscilloViewModel.h"
#include "app/framework/render/Cairo.h"
#include "app/services/commands/CommandTarget.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class CCommandRouter;
class IPrompts;

/// The window of a monitor chart's plot. Its view model holds what the user does with the chart; the window hands it
/// the input, shows its menus and draws its scene.
///
/// The window keeps no samples: it reads and changes the chart data that it is given. Every change that the user
/// makes is announced through dataChanged, after the current event; the owner repaints on it, and for a change that
/// should be saved marks the project modified. Repaint requests merge, so any number within one timer period cost
/// one frame.
class COscilloChart : public QWidget, public CCommandTarget, public IOscilloViewHost
{
    Q_OBJECT

public:
    using CairoFactory = std::function<std::unique_ptr<CCairo>(QWidget& window, RendererKind kind)>;

    /// The context menus are the router's, which must know the chart's commands; they reach the chart as it takes the
    /// focus for them. Without a factory the renderer comes from the framework, of the kind that the settings choose.
    COscilloChart(IPrompts& prompts, CCommandRouter& commands, QWidget* parent = nullptr,
                  CairoFactory createCairo = {});
    ~COscilloChart() override;

    /// No repaint.
    void SetChartData(CMonitChartData* data);
    COscilloViewModel& Model() { return m_model; }
    const COscilloViewModel& Model() const { return m_model; }

    /// A full repaint stays due until a frame consumes it.
    void RequestRepaint(bool full) override;
    /// Posts dataChanged.
    void NotifyDataChanged(bool modified) override;
    /// The read-out that resting the pointer brings, at once.
    void ReadOutNow();
    /// Shows the plot's or the time strip's menu, as a right click there does.
    void ShowContextMenu(QPoint point, QPoint globalPosition);

signals:
    /// The time window, the ranges, the notes or the samples changed. Queued.
    void dataChanged(bool modified);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool EditDescription(tagTimeDescription& note) override;

    CCommandRouter& m_commands;
    COscilloViewModel m_model;
    std::unique_ptr<CCairo> m_cairo;
    QTimer m_repaintTimer;
    QTimer m_readOutTimer;
    bool m_fullUpdate = true;
};
