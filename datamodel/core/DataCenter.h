#pragma once

#include <QString>

#include <memory>
#include <span>

class CCRTFileData;
class CDBFileData;
class CGVTFileData;
class CHDSetData;
class CLVTData;
class CPOUFileData;
class CVisualPanelResourceManager;
class CXMLHDSetQueryer;
class CXMLInsQueryer;
struct tagModule;

/// Where everybody finds the open project's shared data. It owns the table of program units and only points to the
/// rest: each getter gives null until its object is set, and whoever deletes one unsets it first.
class CDataCenter
{
public:
    CDataCenter();
    ~CDataCenter();
    Q_DISABLE_COPY_MOVE(CDataCenter)

    /// Forgets the project: every pointer, the paths and the program units.
    void Reset();

    CGVTFileData* GetGVTData() const { return m_project.globals; }
    void SetGVTData(CGVTFileData* globals) { m_project.globals = globals; }
    CDBFileData* GetDBData() const { return m_project.dataBlock; }
    void SetDBData(CDBFileData* dataBlock) { m_project.dataBlock = dataBlock; }
    CCRTFileData* GetCRTData() const { return m_project.crossReferences; }
    void SetCRTData(CCRTFileData* crossReferences) { m_project.crossReferences = crossReferences; }
    CHDSetData* GetHDSetDataPtr() const { return m_project.hardware; }
    void SetHDSetData(CHDSetData* hardware) { m_project.hardware = hardware; }
    CVisualPanelResourceManager* GetVisualPanelResourceManager() const { return m_project.panelImages; }
    void SetVisualPanelResourceManager(CVisualPanelResourceManager* images) { m_project.panelImages = images; }
    CPOUFileData* GetPouData() const { return m_programUnits.get(); }

    /// The local variables of the unit that is being edited.
    CLVTData* GetLVTData() const { return m_project.locals; }
    void SetLVTData(CLVTData* locals) { m_project.locals = locals; }
    /// Those of the unit that is being compiled or converted.
    CLVTData* GetLVTDataForCompile() const { return m_project.localsForCompile; }
    void SetLVTDataForCompile(CLVTData* locals) { m_project.localsForCompile = locals; }

    const CXMLHDSetQueryer* GetHDQueryer() const { return m_project.hardwareQueryer; }
    const CXMLInsQueryer* GetInsQueryer() const { return m_project.instructionQueryer; }
    void SetQueryer(const CXMLHDSetQueryer* hardware, const CXMLInsQueryer* instructions);
    QString GetModuleConfigFile() const { return m_project.moduleConfigFile; }
    void SetModuleConfigFile(const QString& file, const CXMLHDSetQueryer* hardware);

    /// Takes the path of the project file; an empty one means no project.
    void SetProjectPath(const QString& projectFile) { m_project.file = projectFile; }
    /// The project's folder, without a slash at its end.
    QString GetProjectPath() const;
    QString GetProjectName() const;
    /// "<folder>/<name>.ucd"; empty without a project.
    QString GetUserCodePath() const;

    /// The configured modules, the main module first; none without a hardware configuration.
    std::span<const tagModule> GetModules() const;
    /// Replaces all modules by a new main module with its built-in ones, and resets the settings that depend on it.
    void RenewSysBlock(const tagModule& mainModule);

    void SetIsInOutOnline(bool online) { m_project.onlineEditRequested = online; }
    bool IsInOutOnlineRequested() const { return m_project.onlineEditRequested; }
    /// Whatever was set: closing a project relies on this to offer leaving online edit.
    bool IsInOutOnline() const { return true; }

private:
    struct tagProject
    {
        QString file;
        QString moduleConfigFile;
        const CXMLHDSetQueryer* hardwareQueryer = nullptr;
        const CXMLInsQueryer* instructionQueryer = nullptr;
        CGVTFileData* globals = nullptr;
        CDBFileData* dataBlock = nullptr;
        CCRTFileData* crossReferences = nullptr;
        CHDSetData* hardware = nullptr;
        CVisualPanelResourceManager* panelImages = nullptr;
        CLVTData* locals = nullptr;
        CLVTData* localsForCompile = nullptr;
        bool onlineEditRequested = false;
    };

    tagProject m_project;
    std::unique_ptr<CPOUFileData> m_programUnits;
};
