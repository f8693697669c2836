#pragma once

#include "app/services/Project.h"

#include <QCoreApplication>

#include <optional>
#include <vector>

class CProjectCenter;
class CProjectSession;
class IModuleContext;
class IProjectHost;
class IProjectQuestions;
class IPrompts;

struct tagFreeMainProgram
{
    /// The limit when every number is taken.
    int number = 0;
    int limit = 0;
};

/// What the user can say about a program.
struct tagUnitProperties
{
    /// An interrupt routine's caption is this, "_" and its number.
    QString name;
    QString author;
    QString description;
    /// Empty for a program that is not protected.
    QString password;
    /// The source of an interrupt routine; -1 for none.
    int interruptNumber = -1;
};

/// Finds, adds, removes, moves, renames and protects the units of the open project, and keeps their windows, their
/// callers, the cross references and the project tree in step. Without a project it finds and changes nothing.
class CUnitService : public IUnits
{
    Q_DECLARE_TR_FUNCTIONS(CUnitService)

public:
    /// Uses none of them yet, so they may still be under construction.
    CUnitService(CProjectSession& session, IModuleContext& module, IProjectHost& host, IProjectQuestions& questions,
                 IPrompts& prompts);

    std::optional<tagFileProp> GetFilePropExact(int id) const;
    /// The tables go by their names in the current language, whatever their captions.
    QString GetFileDisplayName(int id) const;
    std::optional<int> FindFileIdByCaption(const QString& caption) const;
    /// Among the programs and the data block.
    std::optional<int> FindProgramFileId(const QString& caption) const;

    int CountElementMonitorTables() const { return Count(FileType::ElementMonitor); }
    int CountMonitorCharts() const { return Count(FileType::MonitorChart); }
    int CountVisualPanels() const { return Count(FileType::VisualPanel); }
    tagPOUCounts GetPOUCounts() const override;
    tagFreeMainProgram GetFreeMainProgramNo() const;
    /// Whether the model can hold the project's programs; if not, the user has been told.
    bool CheckPOULimits() const;
    /// Whether there is room for more units of the kind; if not, the user has been told the limit.
    bool CheckRoomFor(ProgType progType, FileType fileType = FileType::LD, int count = 1) const;

    /// A program is written in the project's default language, whatever the file type. Checks the room first.
    std::optional<int> AddProgramUnit(ProgType progType, FileType fileType, bool open);
    /// Adds and opens one ladder for each number from the properties' on. Checks the room first.
    bool AddInterruptRoutines(const tagUnitProperties& properties, int count);
    /// Adds a program that has its data, name and number already. Nothing when no id is free for it.
    std::optional<int> InsertUnit(const tagFileProp& unit) override;
    /// Gives a unit other data, as an import or a conversion does, and rebinds its window if that is open.
    void ReplaceUnit(const tagFileProp& unit);

    /// Closes the unit's window and removes it, leaving a gap in the numbers.
    void RemoveUnit(int id);
    /// All but the project's own tables and the first main program.
    bool CanDeleteUnit(int id) const;
    /// Removes it without asking, and closes the gap.
    void DeleteUnit(int id);

    /// `step` is -1 for up and 1 for down.
    bool CanMoveUnit(int id, int step) const;
    /// Gives the unit's new id.
    std::optional<int> MoveUnit(int id, int step);

    /// The calls of a program follow it. The caller has checked the name.
    void RenameUnit(int id, const QString& caption);
    /// Renames, describes and protects a program, then saves the project. A password locks it and closes its window.
    void SetUnitProperties(int id, const tagUnitProperties& properties);
    /// Asks for the password of a locked unit, and opens it once that is given. True when it is not locked afterwards.
    bool UnlockUnit(int id);

private:
    int Count(FileType type) const;
    int Count(ProgType type) const;
    int Limit(ProgType type) const;
    CProjectCenter& Project() const;
    void RenameCalls(const QString& oldName, const QString& newName);
    void MarkCrossReferences(const tagFileProp& unit);
    void AfterChange();

    CProjectSession& m_session;
    IModuleContext& m_module;
    IProjectHost& m_host;
    IProjectQuestions& m_questions;
    IPrompts& m_prompts;
};
