#pragma once

#include "app/services/commands/CommandTarget.h"

#include <QDockWidget>
#include <QPointer>

class CPaneContentHost;
class QMainWindow;

/// The base of every dockable window. A derived pane gives its content to setWidget once.
///
/// While the pane is a document tab or auto-hidden, its content lives in another window and the dock itself is hidden.
/// So a pane asks IsPaneShowing and Content, never isVisible and widget.
class CQLDockablePane : public QDockWidget, public CCommandTarget
{
    Q_OBJECT

public:
    static constexpr int NoFileID = -1;
    static constexpr QSize MinimumFloatingSize{180, 160};

    explicit CQLDockablePane(const QString& title, QWidget* parent = nullptr);
    ~CQLDockablePane() override;

    /// The pane to which the widget belongs, wherever its content is shown; null for any other widget.
    static CQLDockablePane* Of(QWidget* widget);

    /// The project item that the pane shows.
    int GetFileID() const { return m_fileId; }
    void SetFileID(int fileId) { m_fileId = fileId; }

    /// A pane that shows live values adapts its display and requests a rebuild.
    virtual void SetMonitorMode(bool monitoring);

    /// Any number of requests cause one RebuildWatchList, after the current event. Showing and hiding request one.
    virtual void RequestWatchListRebuild();

    /// False when closed, behind another tab or slid away. A minimised pane still counts as showing.
    bool IsPaneShowing() const { return m_host ? m_hostShowing : m_dockShowing; }

    /// Brings the pane to the front, wherever it is, and gives it the keyboard.
    void ShowPane();
    /// Shows the pane unless it is showing; else hides it, wherever it is.
    void Toggle();

    QWidget* Content() const;

    bool IsAutoHidden() const;
    /// Only a pane that is docked in a main window can hide at its edge.
    void SetAutoHide(bool autoHide);

    bool IsTabbedDocument() const;
    /// Offers "Tabbed Document" in the caption's menu, which raises tabbedDocumentRequested.
    void SetTabbedDocumentAllowed(bool allowed) { m_tabbedDocumentAllowed = allowed; }
    bool IsTabbedDocumentAllowed() const { return m_tabbedDocumentAllowed; }

    /// The caption buttons of a floating pane.
    void Minimize();
    void ToggleMaximized();
    void ToggleAlwaysOnTop();
    bool CoversWorkArea() const;
    bool IsAlwaysOnTop() const { return isFloating() && windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    QMainWindow* MainWindow() const;

    void setVisible(bool visible) override;

signals:
    /// Raised after the current event, so the hide and show of a move between dock and window cancel out.
    void showingChanged(bool showing);
    void tabbedDocumentRequested();

protected:
    /// A pane that shows live values registers the elements that it now shows.
    virtual void RebuildWatchList();
    virtual void OnAfterFloat();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class CPaneContentHost;

    void LendContent(CPaneContentHost& host);
    void TakeContentBack();
    void SetHostShowing(bool showing);

    void OnDockVisibilityChanged(bool visible);
    void OnShowingMayHaveChanged();
    void OnTopLevelChanged(bool floating);
    void FitFloatingTabGroup();
    void ChangeWindowFlags(Qt::WindowFlags flags);

    int m_fileId = NoFileID;
    bool m_rebuildPending = false;
    bool m_dockShowing = false;
    bool m_hostShowing = false;
    bool m_announcedShowing = false;
    bool m_minimizing = false;
    bool m_tabbedDocumentAllowed = false;
    QSize m_dockedMinimumSize{0, 0};
    QRect m_restoredGeometry;
    CPaneContentHost* m_host = nullptr;
    QPointer<QWidget> m_lentContent;
};

/// The work area of the monitor that holds the window, or the window's own rectangle when none does.
QRect g_fGetWindowWorkArea(const QWidget& window);
