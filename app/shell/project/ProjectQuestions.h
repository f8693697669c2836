#pragma once

#include "app/shell/project/file/ProjectContent.h"
#include "catalogue/records/Module.h"

#include <optional>
#include <vector>

enum class ProjectMode {
    New = 0,
    /// The properties of the open project.
    Existing = 1,
    /// A new project for the connected PLC, which an upload fills.
    ForPlc = 2,
};

/// What a project is made of.
struct tagProjectProperties
{
    /// The series. A preset needs only its name.
    tagModuleLib library;
    /// A preset needs only its TypeName.
    tagModule mainModule;
    DefaultEditor defaultEditor = DefaultEditor::LD;
    QString description;
    /// The project file.
    QString path;
};

enum class RecoveryChoice { ProjectFile = 0, Backup = 1 };

/// A file that may hold changes which the project file lacks.
struct tagRecoveryCopy
{
    enum class Kind {
        /// "^" and the project's name, beside it.
        AutoSaved,
        /// What a stopped save left under its temporary name.
        InterruptedSave,
        /// The copy that could not be written beside the project, in the program's own data folder.
        KeptElsewhere,
    };

    QString path;
    Kind kind;
};

/// The project's own dialogs. Each gives nothing, or false, when the user cancels.
class IProjectQuestions
{
public:
    virtual ~IProjectQuestions() = default;

    virtual std::optional<tagProjectProperties> AskProperties(ProjectMode mode, const tagProjectProperties& preset) = 0;
    /// The copy to open, or an empty path for the project file. The copies come newest first.
    virtual std::optional<QString> ChooseRecovery(const QString& projectFile,
                                                  const std::vector<tagRecoveryCopy>& copies) = 0;
    /// The path ends in the project extension, and the user has agreed to replace a file that has it.
    virtual std::optional<QString> ChooseSaveAsPath(const QString& startFolder) = 0;
    /// True once the user has typed the password.
    virtual bool AskPassword(const QString& itemName, const QString& password) = 0;
};
