#pragma once

#include "app/framework/documents/EditorRegistry.h"
#include "app/services/commands/CommandRouter.h"
#include "datamodel/core/GDIItems.h"
#include "datamodel/core/monitor/ForceTable.h"
#include "tests/datamodel/support/TestProject.h"

class CVerifier;

/// A shell for testing one feature: a real project, catalogue, verifiers and command router, and plain records of
/// everything else that the feature asks for. Prompts are real message boxes, for a CDialogScript to answer.
class CFakeServices : public CTestProject,
                      public IShellState,
                      public IModuleContext,
                      public IProject,
                      public IUnits,
                      public IWindows,
                      public IWorkspace,
                      public IMonitor,
                      public IPlcLink,
                      public IEditorEnvironment,
                      public IToolWindows,
                      public IHelp
{
public:
    /// `user` takes the place of the message boxes.
    explicit CFakeServices(quint16 mainModuleNo = DefaultModel, IPrompts* user = nullptr);
    ~CFakeServices() override;

    /// Opens the unit with the registry's factory as the shell would, in a window of its own that has the shortcuts.
    CMDIDocument& Open(const tagFileProp& unit);
    /// Null once the document is closed.
    QWidget* WindowOf(const CMDIDocument& document) const;
    int WindowCount() const { return static_cast<int>(m_windows.size()); }

    CMessagePrompts prompts;
    CCommandRouter commands;
    CEditorRegistry registry;
    const tagServices services;

    // What the feature finds.
    bool monitoring = false;
    /// A minimised frame shows no pane, as the window manager says.
    bool frameMinimized = false;
    bool onlineEdit = false;
    bool actionPending = false;
    bool connects = true;
    int subroutineLimit = 64;
    bool overwrite = true;
    /// False: no instruction verifier could be had.
    bool verifiers = true;
    std::map<std::pair<QString, DataType>, QString> values;
    CForceTable forceTable;
    __CommConfigInfo_struct commConfig;
    std::optional<QString> uploadPassword;
    QString projectPassword;
    /// What stands for the main frame; with none, dialogs have no parent.
    QWidget* dialogParent = nullptr;
    /// Runs while a synchronous PLC call waits, as events do.
    std::function<void()> whileWaiting;

    // What it did.
    bool projectModified = false;
    std::map<const void*, std::vector<_PLCElementTag>> watched;
    /// Every other request, as in "WinHelp 121", "GotoPosition MAIN 3,0 -1,-1" or "WriteElements X8=ON".
    QStringList calls;
    /// The last write as the link takes it, with the elements' types.
    __PLC_WriteElements_In_struct lastWrite;

    bool IsMonitoring() const override { return monitoring; }
    bool IsInOutOnline() const override { return onlineEdit; }
    bool IsActionPending() const override { return actionPending; }

    CDataCenter& GetDataCenter() override { return dataCenter; }
    const CXMLHDSetQueryer* GetHDSetQueryer() const override { return dataCenter.GetHDQueryer(); }
    const CXMLInsQueryer* GetInsQueryer() const override { return dataCenter.GetInsQueryer(); }
    CILParser* GetILParser() override;
    CDBParser* GetDBParser() override;

    bool HasOpenProject() const override { return true; }
    std::optional<tagFileProp> GetFileProp(int id) const override;
    std::span<const tagFileProp> GetProjectFileList() const override { return files; }
    bool IsFileNameUsed(const QString& caption) const override;
    QString GetProjectFilePath() const override { return PathOf("Plant.qlpj"); }
    QString GetMainModuleName() const override { return m_series; }
    QString GetProjectPassword() const override { return projectPassword; }
    void SetProjectPassword(const QString& password) override { projectPassword = password; }
    void SetModifiedFlag(bool modified) override { projectModified = modified; }
    bool Save() override;

    tagPOUCounts GetPOUCounts() const override;
    std::optional<int> InsertUnit(const tagFileProp& unit) override;

    CMDIDocument* OpenFileById(int id) override;
    bool GotoPosition(const QString& caption, const tagUnitPosition& position) override;
    CMDIDocument& OpenWindow(tagEditor editor) override;
    void ActivateWindow(const CMDIDocument& document) override;
    void CloseWindow(const CMDIDocument& document) override;
    bool IsActiveView(const CEditorView& view) const override { return &view.GetDocument() == m_active; }
    bool IsPaneShowing(const CQLDockablePane& pane) const override;
    bool ShowModuleView(int moduleIndex) override;
    void InvalidateAllLDDocs() override;
    void RelayoutAllLDDocs() override;

    void RefreshProjectTree() override { calls << "RefreshProjectTree"; }
    void RefreshHardwareTree() override { calls << "RefreshHardwareTree"; }
    void UpdateWorkspaceTab(bool) override {}

    void SetMonitorElements(const void* owner, const std::vector<_PLCElementTag>& elements) override;
    std::optional<QString> GetMonitorValue(const _PLCElementTag& element) const override;
    bool HasMonitorValue(const _PLCElementTag& element) const override { return GetMonitorValue(element).has_value(); }
    const CForceTable& GetForceTable() const override { return forceTable; }
    void FreeAllForcedElements() override { calls << "FreeAllForcedElements"; }
    void WriteElements(const __PLC_WriteElements_In_struct& request) override;
    void ForceElements(const __PLC_WriteElements_In_struct& request) override;
    void FreeForcedElements(const __PLC_FreeForceElements_In_struct& request) override;

    bool ConnectPLC() override { return connects; }
    __CommConfigInfo_struct GetCommConfig() const override { return commConfig; }
    void SetCommConfig(const __CommConfigInfo_struct& config) override { commConfig = config; }
    void SaveCommConfig() override { calls << "SaveCommConfig"; }
    bool VerifyPLCPassword() override;
    std::optional<QString> GetUploadPassword() const override { return uploadPassword; }
    void RememberUploadPassword(const QString& password) override { uploadPassword = password; }
    /// These go to the link library, which a test may point at a simulated PLC.
    __EnumCommResult WriteElementEdge(const __PLC_WriteElementEdge_In_struct& request) override;
    __EnumCommResult ReadWatchElements(const std::vector<__PLC_Element_struct>& elements,
                                       __PLC_ReadWatchElements_Out_struct& reply) override;
    void ReportCommResult(__EnumCommResult result, const QString& operation, const QStringList& details) override;

    CGDIItems& GetGDIItems() override { return m_gdiItems; }
    bool GetOverwriteMode() const override { return overwrite; }
    void SetOverwriteMode(bool on) override { overwrite = on; }

    void ShowFindReplaceDlg(FindPage page) override;
    void FindInProject(const QString& text) override { calls << "FindInProject " + text; }
    void ShowDebugMonitorDlg(DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements) override;
    void ShowObjectStyleBar(bool show) override;
    QWidget* DialogParent() override { return dialogParent; }

    void WinHelp(HelpContext context) override;
    void ShowInstructionHelp(const QString& instruction) override { calls << "ShowInstructionHelp " + instruction; }
    void ShowHelpKeyword(const QString& keyword) override { calls << "ShowHelpKeyword " + keyword; }

private:
    struct tagWindow
    {
        std::unique_ptr<QWidget> widget;
        tagEditor editor;
        std::unique_ptr<CLocalVariableView> locals;
    };

    tagWindow& CreateWindow(tagEditor editor, bool withLocals);
    CMDIDocument& Show(tagWindow& window);

    QString m_series;
    CGDIItems m_gdiItems;
    std::unique_ptr<CVerifier> m_ilParser;
    std::unique_ptr<CVerifier> m_dbParser;
    std::map<const CMDIDocument*, tagWindow> m_windows;
    CMDIDocument* m_active = nullptr;
    size_t m_addedCommands = 0;
};
