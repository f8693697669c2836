#pragma once

#include "app/shell/project/ProjectCenter.h"
#include "app/shell/project/ProjectQuestions.h"

class CModuleContext;
class IPrompts;

/// Brings one project into being, while no other is open: a new one, one from its file, or one from the old form.
/// Each way gives a project that is locked, has its file and its series and is ready to show; or null, after telling
/// the user why.
class CProjectLoader
{
    Q_DECLARE_TR_FUNCTIONS(CProjectLoader)

public:
    using Project = std::unique_ptr<CProjectCenter>;

    CProjectLoader(CModuleContext& module, IProjectQuestions& questions, IPrompts& prompts);

    Project Create(const tagProjectProperties& properties, bool withPrograms);
    /// Offers the auto-saved copy or what a stopped save left, if there is one, and asks for the password. Nothing is
    /// renamed before the user has chosen, and no file is touched that the program cannot tell for its own.
    Project Load(const QString& projectFile);
    /// Writes the project file beside the description, in place of one that is there.
    Project ImportOldProject(const QString& descriptionFile);

    /// Whether null came because the user did not want to go on.
    bool WasCancelled() const { return m_cancelled; }
    /// Whether null came because another instance has the project.
    bool WasInUse() const { return m_inUse; }
    /// What stopped saves left of the project that is no project, and can go once the project is saved whole.
    const QStringList& PartialLeftovers() const { return m_partialLeftovers; }

    /// Nothing, and a message, while another instance has the project.
    static std::optional<CProjectLock> Lock(const QString& projectFile, IPrompts& prompts);

private:
    Project Begin(const QString& projectFile);
    bool CheckReadable(const QString& path);
    bool LoadSeries(const QString& name, const QString& configFile, const QString& consequence);
    void Furnish(CProjectCenter& project, const tagProjectProperties& properties, bool withPrograms);
    Project WriteFirstTime(Project project);
    std::vector<tagRecoveryCopy> FindCopies(const QString& projectFile);
    bool Recover(const QString& projectFile);
    bool TakeCopy(const QString& projectFile, const std::vector<tagRecoveryCopy>& copies, QString* reason);
    bool SetAside(const QString& path, QString* reason);
    bool Move(const QString& from, const QString& to, QString* reason);
    void UndoRecovery();
    /// From the project file, or from the copy that is named.
    bool Read(CProjectCenter& project, const QString& from);
    void InitializeSystemElements(bool onlyEmptyLists);
    bool Fail(const QString& message);

    CModuleContext& m_module;
    IProjectQuestions& m_questions;
    IPrompts& m_prompts;
    bool m_cancelled = false;
    bool m_inUse = false;
    /// The copy that Recover took, if any.
    QString m_copy;
    /// The copy to read in place of the project file, which stays as it is.
    QString m_readFrom;
    QStringList m_partialLeftovers;
    /// What Recover chose and the renames that it made, for as long as the project is not open.
    std::optional<RecoveryChoice> m_recovered;
    std::vector<std::pair<QString, QString>> m_moves;
};
