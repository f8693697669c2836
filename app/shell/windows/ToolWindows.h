#pragma once

#include "app/framework/documents/EditorRegistry.h"

#include <QPointer>

class CCommandRouter;
class CWindowManager;

/// Opens the dialogs that the features have registered: find and replace, the project search, and write and force.
class CToolWindows : public QObject, public IToolWindows
{
    Q_OBJECT

public:
    CToolWindows(QWidget& frame, const tagServices& services, const CEditorRegistry& registry, CWindowManager& windows);
    ~CToolWindows() override;

    void RegisterCommands(CCommandRouter& commands);

    void ShowFindReplaceDlg(FindPage page) override;
    void FindInProject(const QString& initialText) override;
    void ShowDebugMonitorDlg(DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements) override;
    void ShowObjectStyleBar(bool show) override;
    QWidget* DialogParent() override { return &m_frame; }

    /// Locks or frees the active document's local variables, and replacing, as monitoring and online edit demand.
    void ApplyInOutStateToActiveDoc();
    /// The find sheet and the object style bar; the bar's place is kept for the next time.
    void DestroyToolWindows();

private:
    bool CreateFindSheet();
    bool CreateObjectStyleBar();
    void FollowActiveDocument();
    void ReportUnavailable(const QString& function);

    QWidget& m_frame;
    const tagServices& m_services;
    const CEditorRegistry& m_registry;
    CWindowManager& m_windows;
    QPointer<CFindSheet> m_findSheet;
    QPointer<QWidget> m_objectStyleBar;
};
