#pragma once

#include "app/shell/project/UnitService.h"
#include "app/shell/workspace/ProjectTree.h"

class CHardwareService;
class CMainFrame;
struct CEditorRegistry;
struct tagServices;

/// What the user does in the project tree. Those commands that need no selected item are the frame's, so that the
/// menu bar has them too.
class CWorkspaceCommands : public QObject
{
    Q_OBJECT

public:
    CWorkspaceCommands(const tagServices& services, const CEditorRegistry& registry, CMainFrame& frame,
                       CProjectSession& session, CUnitService& units, CHardwareService& hardware);

private:
    void RegisterProjectCommands();
    void RegisterItemCommands();

    CProjectTree& Tree() const;
    std::optional<tagFileProp> SelectedUnit() const;
    std::optional<int> SelectedModule() const;
    bool IsRootSelected() const;
    bool IsOffline() const;

    void OnNodeActivated();
    void OnSelectionChanged();

    void AddUnit(ProgType progType, FileType fileType);
    void AddInterruptRoutines();
    void OpenUnit(int id);
    void ShowProperties();
    void OnCaptionEdited(int id, const QString& typed);
    QString CaptionFault(const QString& caption) const;
    bool CanDeleteUnit() const;
    void DeleteUnit();
    bool CanMove(int step) const;
    void Move(int step);
    bool CanFind() const;

    void AddModule(quint16 typeId);
    bool CanRemoveModule() const;
    void RemoveModule();
    void ShowSettings(int page);
    QString ProtectionPassword() const;
    void EnterProtectionPassword();
    void SetProtectionPassword();

    const tagServices& m_services;
    const CEditorRegistry& m_registry;
    CMainFrame& m_frame;
    CProjectSession& m_session;
    CUnitService& m_units;
    CHardwareService& m_hardware;
    /// The protection password has been entered since the tree was built.
    bool m_unlocked = false;
};
