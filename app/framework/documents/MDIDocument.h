#pragma once

#include "app/framework/documents/EditorView.h"
#include "app/framework/undo/CommandHistory.h"
#include "app/services/Services.h"
#include "compiler/Placement.h"

#include <QObject>

class CMonitElemBuff;

/// The base of every editor's document. It has no file: it edits one unit of the open project in place, and saving it
/// brings the project's tables up to date with that unit.
///
/// The shell creates document and views, then calls SetPOUID, SetTitle and SetFileData, and shows the window.
class CMDIDocument : public QObject, public CCommandTarget
{
    Q_OBJECT

public:
    static constexpr std::size_t HistoryDepth = 1000;
    /// GetPOUIndex of a document that is no program unit.
    static constexpr int NoPOUIndex = 16;

    explicit CMDIDocument(const tagServices& services);

    const tagServices& Services() const { return m_services; }

    int GetPOUID() const { return m_unitId; }
    void SetPOUID(int unitId);
    /// The unit's entry in the project, if it has one.
    std::optional<tagFileProp> GetFileProp() const { return m_services.project.GetFileProp(m_unitId); }
    ProgType GetProgType() const;
    int GetPOUIndex() const;
    /// Anything but ProgramUnit marks the ladder of a chart's element.
    virtual EditContext GetEditContext() const { return EditContext::ProgramUnit; }

    const QString& GetTitle() const { return m_title; }
    void SetTitle(const QString& title);

    /// Null until SetFileData.
    CProFileData* GetFileData() const { return m_fileData.get(); }
    /// Shares the data with the project. Comes again when the project replaces the unit's data. An override calls
    /// this one, then loads its views and applies the symbol setting.
    virtual void SetFileData(std::shared_ptr<CProFileData> data);
    /// Copies what only the editor holds so far into the file data.
    virtual void UpdateFileData() {}
    virtual CLVTData* GetLVTData();
    virtual void SetPassword(const QString& password);
    /// Whether the unit is locked by its password, and may be neither shown nor edited.
    virtual bool IsCrypted() const { return false; }
    /// What an editor shows in place of such a unit.
    static QString LockedNotice();

    virtual bool IsModified() const { return m_modified || m_history.IsModified(); }
    /// Setting it marks the project too; clearing it does not.
    virtual void SetModifiedFlag(bool modified = true);
    bool CanSave() const { return !m_services.state.IsActionPending() && IsModified(); }
    /// Stores the document in the project, which is then modified, and rebuilds the unit's cross references.
    virtual bool DoFileSave();
    /// Records the unit's number, parameters and password in the table of program units.
    void RegisterPOU();
    /// The window is about to close; the views still exist.
    virtual void OnCloseDocument() {}

    CCommandHistory& GetHistory() { return m_history; }
    virtual bool CanUndo() const { return m_history.CanUndo(); }
    virtual bool CanRedo() const { return m_history.CanRedo(); }
    bool IsLockedByMonitor() const { return m_services.state.IsLockedByMonitor(); }
    /// Says in the status bar why a change typed into the unit was refused, when monitoring is the reason.
    void ReportMonitorLock() const;

    /// Whether a verified instruction may stand here. If not, `error` says why, and so does a box when asked for.
    bool CheckInstructionPlacement(const tagCompileResult& result, bool showBox, EditContext context,
                                   QString& error) const;

    // What the shell and the dialogs ask of any editor. Most concern only some kinds.
    virtual void Relayout() {}
    virtual void SetUpdateFlag() {}
    virtual void InsertTreeInstruction(const QString& /*text*/) {}
    virtual bool InsertInstruction(const tagCompileResult& /*result*/) { return false; }
    virtual bool ModifyInstruction(const tagCompileResult& /*result*/) { return false; }
    virtual void SetAddressingWay(bool /*symbols*/) {}
    virtual void SetMonitorMode(bool /*monitoring*/) {}
    virtual bool CollectMonitorElements(CMonitElemBuff& /*buffer*/) { return false; }
    virtual bool UpdateMonitorValues(const CMonitElemBuff& /*buffer*/) { return true; }
    virtual void RepaintMonitor() {}

    const std::vector<CEditorView*>& GetViews() const { return m_views; }
    /// The first view that is not the local variable table. Both are null when there is none.
    CEditorView* GetMainView() const;
    CLocalVariableView* GetLVTView() const;
    void UpdateAllViews(const CEditorView* except = nullptr);
    void UpdateLVTView();
    void SetLVTMonitorState(bool locked);

signals:
    void titleChanged(const QString& title);

private:
    friend class CEditorView;

    const tagServices& m_services;
    int m_unitId = UnitId::None;
    QString m_title;
    std::shared_ptr<CProFileData> m_fileData;
    bool m_modified = false;
    CCommandHistory m_history{HistoryDepth};
    std::vector<CEditorView*> m_views;
};

/// A document and its view, as a feature makes them.
struct tagEditor
{
    std::unique_ptr<CMDIDocument> document;
    /// Declared second so that it is destroyed first.
    std::unique_ptr<CEditorView> view;
};
