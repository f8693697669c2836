#pragma once

#include "app/shell/project/file/ProjectContent.h"
#include "catalogue/records/Module.h"

#include <optional>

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

/// The project's own dialogs. Each gives nothing, or false, when the user cancels.
class IProjectQuestions
{
public:
    virtual ~IProjectQuestions() = default;

    virtual std::optional<tagProjectProperties> AskProperties(ProjectMode mode, const tagProjectProperties& preset) = 0;
    virtual std::optional<RecoveryChoice> ChooseRecovery(const QString& projectFile, const QString& backupFile) = 0;
    /// The path ends in the project extension, and the user has agreed to replace a file that has it.
    virtual std::optional<QString> ChooseSaveAsPath(const QString& startFolder) = 0;
    /// True once the user has typed the password.
    virtual bool AskPassword(const QString& itemName, const QString& password) = 0;
};
