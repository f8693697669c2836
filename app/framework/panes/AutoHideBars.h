#pragma once

#include <QObject>

#include <map>

class CQLDockablePane;
class QMainWindow;
class QToolBar;

/// The slim strips at the edges of a main window, with a button for each auto-hidden pane. The button slides the pane
/// out over the documents, until the user turns to something else.
class CAutoHideBars : public QObject
{
    Q_OBJECT

public:
    /// Made on first use; the window owns it.
    static CAutoHideBars& Of(QMainWindow& window);

    /// Use CQLDockablePane::SetAutoHide.
    void Add(CQLDockablePane& pane);

private:
    explicit CAutoHideBars(QMainWindow& window);
    QToolBar& StripAt(Qt::DockWidgetArea edge);

    QMainWindow& m_window;
    std::map<Qt::DockWidgetArea, QToolBar*> m_strips;
};
