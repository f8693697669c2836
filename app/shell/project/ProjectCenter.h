#pragma once

#include "app/shell/project/UnitNumbers.h"
#include "app/shell/project/file/ProjectContent.h"
#include "app/shell/project/file/ProjectLock.h"

#include <QObject>

#include <map>
#include <span>

class IModuleContext;

/// The open project: its head, its units and its file.
///
/// The units are sorted by id and no id occurs twice. The data centre points to this project's tables for as long as
/// it lives. A write leaves the old file or the new one, whole, and only one that succeeds clears the modified flag.
class CProjectCenter : public QObject
{
    Q_OBJECT

public:
    enum class OpenResult { Opened, Unreadable, Damaged, TooNew };
    static constexpr int NoFreeNumber = -1;

    CProjectCenter(IModuleContext& module, const QString& path, CProjectLock lock);
    ~CProjectCenter() override;

    // The file. `error` tells the user why.
    /// After a failure the project is as it was. Reads `from` in place of the project file when it is given.
    OpenResult Open(QString* error = nullptr, const QString& from = {});
    /// Writes nothing when the file is up to date.
    [[nodiscard]] bool Save(QString* error = nullptr);
    /// Writes a copy. The project keeps its path and its modified flag.
    [[nodiscard]] bool SaveTo(const QString& path, QString* error = nullptr);
    /// Moves the project to another file once that is written.
    [[nodiscard]] bool SaveAs(const QString& path, CProjectLock lock, QString* error = nullptr);
    QString GetProjectPath() const { return m_path; }

    /// Knows nothing of the open documents: CProjectSession::IsModified does.
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // The head.
    DefaultEditor GetDefaultEditor() const { return m_content.head.defaultEditor; }
    QString GetMainModuleName() const { return m_content.head.mainModuleName; }
    QString GetModuleConfigFile() const { return m_content.head.moduleConfigFile; }
    QString GetDescription() const { return m_content.head.description; }
    QString GetCreationTime() const { return m_content.head.creationTime; }
    QString GetLastSaveTime() const { return m_content.head.lastSaveTime; }
    QString GetProjectPassword() const { return m_content.head.password; }
    /// Does not set the modified flag.
    void SetProjectPassword(const QString& password)
    {
        m_content.head.password = password;
        m_content.head.passwordGiven = true;
    }
    /// Takes the series' version from the current queryer.
    void SetModule(const QString& name, const QString& description, const QString& configFile, DefaultEditor editor);

    // The units.
    std::span<const tagFileProp> GetFileList() const { return m_content.units; }
    std::optional<tagFileProp> FindFileProp(int id) const;
    /// Also knows UnitId::ElementUseOfCrossReference.
    std::optional<tagFileProp> GetFileProp(int id) const;
    /// Without regard to case.
    bool IsFileNameUsed(const QString& name) const;

    /// The tables, one monitor table, chart and panel, and on request a main program and a subroutine.
    void CreateDefaultFiles(bool withPrograms);
    /// A numbered, named unit with empty data; the caller names an interrupt routine. Nothing when no id is free.
    std::optional<int> AddNewFile(FileType fileType, ProgType progType);
    /// Gives the unit the id that its kind and POUID call for. Nothing, and no change, when that id cannot be had.
    std::optional<int> InsertFileProp(tagFileProp unit);
    /// Replaces the entry that has the unit's id. Documents that show the old data are for the caller to rebind.
    void UpdateFileProp(const tagFileProp& unit, bool setModified = true);
    /// Also removes the unit's cross references.
    void RemoveFile(int id);
    void RenumberAfterRemove(const tagFileProp& removed);
    /// Gives an interrupt routine the id that belongs to the source that it has now.
    void RenumberInterrupt(int id);
    /// Whether the neighbour above (-1) or below (1) is a main program or subroutine like the unit itself.
    bool CanMoveFile(int id, int step) const;
    /// Each exchanges the unit with that neighbour, and gives its new id.
    std::optional<int> MoveFileDown(int id) { return MoveFile(id, 1); }
    std::optional<int> MoveFileUp(int id) { return MoveFile(id, -1); }

    /// Fills the data centre's table of program units anew.
    void RegisterProgramUnits();

    /// Takes over the ladders as a compile left them in the project's folder, with their networks.
    void ReloadCompiledLadders();

    // The lowest free number of each kind, or NoFreeNumber.
    int GetFreeMainNo() const { return FreeNumber(UnitIds::MainPrograms); }
    int GetFreeSubroutineNo() const { return FreeNumber(UnitIds::Subroutines); }
    int GetFreeInterruptNo() const { return FreeNumber(UnitIds::Interrupts); }
    int GetFreeUnnumberedInterruptNo() const;
    int GetFreeElemMonitorNo() const { return FreeNumber(UnitIds::MonitorTables); }
    int GetFreeChartNo() const { return FreeNumber(UnitIds::MonitorCharts); }
    int GetFreePanelNo() const { return FreeNumber(UnitIds::VisualPanels); }

    /// The name of a table that a project has once, in the current language; empty for other types.
    static QString FixedCaption(FileType type);
    /// The language in which a new program is written.
    FileType GetNewProgramFileType(ProgType progType) const;

signals:
    /// Old id to new id.
    void unitsRenumbered(const std::map<int, int>& newIds);

private:
    std::vector<tagFileProp>::iterator Find(int id);
    int FreeNumber(tagIdRange range) const;
    std::optional<int> IdFor(const tagFileProp& unit) const;
    std::optional<int> InterruptId(int source) const;
    std::optional<int> Insert(tagFileProp unit);
    QString FreeCaption(const QString& pattern) const;
    void NumberAndName(tagFileProp& unit) const;
    void EnsurePanelImages();
    std::optional<int> MoveFile(int id, int step);
    void PublishTables();

    IModuleContext& m_module;
    QString m_path;
    CProjectLock m_lock;
    tagProjectContent m_content;
    bool m_modified = false;
};
