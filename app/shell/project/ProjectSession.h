#pragma once

#include "app/services/Project.h"
#include "app/shell/project/ProjectCenter.h"
#include "app/shell/project/ProjectQuestions.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>

class CCommandTarget;
class CModuleContext;
class COperationState;
class IProjectHost;
class IPrompts;

/// The life of the one open project: new, open, import, save, auto-save, recovery and close.
///
/// Unsaved work goes only when the user says so. The backup, "^" and the project's name, goes beside the project, or
/// to the program's data folder where it cannot be written there; either is deleted only by a save that leaves nothing
/// out, or by a regular close. What stopped saves left that is no project goes once the project is saved whole. Every
/// operation shows its own failures, and gives false when it failed or was cancelled.
class CProjectSession : public QObject, public IProject
{
    Q_OBJECT

public:
    /// Uses none of them yet, so they may still be under construction.
    CProjectSession(COperationState& state, CModuleContext& module, IProjectHost& host, IProjectQuestions& questions,
                    IPrompts& prompts);
    ~CProjectSession() override;

    /// New, open, close, save and save as.
    void RegisterCommands(CCommandTarget& frame);

    /// Offers to save the open project first. For a PLC the link stays open and the project has no programs.
    bool NewProject(ProjectMode mode = ProjectMode::New, const QString& series = {},
                    DefaultEditor editor = DefaultEditor::LD);
    /// Takes a project, its backup or a project of the old XML form. Refuses while an operation is pending, and
    /// during online edit.
    bool OpenProject(const QString& path);
    bool OnOpenProject();
    /// Offers to open the project whose changes were last kept in the program's data folder, since nothing beside the
    /// project may lead the user to them.
    void OfferKeptChanges();
    /// Takes an entry of CRecentFiles, and drops it from there when it cannot be opened. One that another instance
    /// has open stays.
    bool OnRecentFile(const QString& path);
    bool CanOpenRecentFile() const;

    /// False when the caller must leave the project open.
    bool QuerySaveProject();
    /// Does not ask.
    void CloseProject(bool keepLink = false, bool clearMessages = true);

    /// Stores the documents and writes the project file.
    bool SaveAll();
    /// Stores the documents and writes the backup alone; the project stays modified.
    bool AutoSave();
    /// Writes what AutoSave would, for an end of the program that the system asks for: with the cell that is being
    /// edited, and without a question or a message, since nobody may be there to answer. Also while a question of the
    /// session itself is up, whose caller must then give up.
    void SaveForTermination();
    bool SaveProjectAs();
    /// Writes the project file as the units stand, without the text that is still only in an editor.
    bool SaveProjectFile();
    bool SaveAllDocuments();
    /// Copies the text of every modified instruction list and data block from its editor into its unit.
    void SyncTextDocuments();
    /// Call at the start, and after the auto-save settings have changed.
    void RestartAutoSaveTimer();
    /// Zero when auto-save is off.
    static std::chrono::minutes AutoSaveInterval();

    /// Null without a project.
    CProjectCenter* GetProjectCenter() const { return m_project.get(); }
    bool IsModified() const;
    /// What a dialog on the open project starts from.
    tagProjectProperties GetProperties() const;

    /// What GetProjectFilePath gives while no project is open.
    void SetDefaultPath(const QString& path) { m_defaultPath = path; }
    /// Forgotten when the project closes.
    QString GetEnteredProtectionPassword() const { return m_enteredProtectionPassword; }
    void SetEnteredProtectionPassword(const QString& password) { m_enteredProtectionPassword = password; }

    bool HasOpenProject() const override { return m_project != nullptr; }
    std::optional<tagFileProp> GetFileProp(int id) const override;
    std::span<const tagFileProp> GetProjectFileList() const override;
    bool IsFileNameUsed(const QString& caption) const override;
    QString GetProjectFilePath() const override;
    QString GetMainModuleName() const override;
    QString GetProjectPassword() const override;
    void SetProjectPassword(const QString& password) override;
    void SetModifiedFlag(bool modified) override;
    bool Save() override { return SaveProjectFile(); }

signals:
    /// A project was opened, closed or moved to another file: the caption follows.
    void projectChanged();

private:
    enum class Outcome { Opened, Declined, Failed };

    Outcome Open(const QString& path);
    bool IsOpen(const QString& projectFile) const;
    bool RefuseWhilePending();
    bool RefuseDuringOnlineEdit();
    bool MayOverwrite(const QString& projectFile);
    bool Adopt(std::unique_ptr<CProjectCenter> project);
    void ShowProject();
    void TellIfUnwritable();
    void OnAutoSaveTimer();
    /// Empty on success; otherwise why the backup was not written, and where the changes went instead.
    std::optional<QString> WriteBackup();
    void KeepCopyElsewhere(QString* reason);
    /// The auto-saved copy and the one kept in the data folder.
    static void RemoveBackups(const QString& projectFile);
    void RemovePartialLeftovers();
    bool StoreDocumentsFor(const QString& path);
    bool ReportSaveFailure(const QString& path, const QString& reason);

    COperationState& m_state;
    CModuleContext& m_module;
    IProjectHost& m_host;
    IProjectQuestions& m_questions;
    IPrompts& m_prompts;

    std::unique_ptr<CProjectCenter> m_project;
    QString m_defaultPath;
    QString m_enteredProtectionPassword;
    /// What stopped saves left of the open project that is no project.
    QStringList m_partialLeftovers;
    QTimer m_autoSaveTimer;
    /// Brings an auto-save that had to wait, soon after the wait is over.
    QTimer m_autoSaveRetryTimer;
    /// Timers and drops go on while a dialog waits: they must not start a second operation inside the first.
    bool m_busy = false;
};
