#pragma once

#include "app/shell/project/ProjectQuestions.h"

/// The project's questions as modal dialogs over the window that is active at the time.
class CProjectDialogs : public IProjectQuestions
{
public:
    std::optional<tagProjectProperties> AskProperties(ProjectMode mode, const tagProjectProperties& preset) override;
    std::optional<QString> ChooseRecovery(const QString& projectFile,
                                          const std::vector<tagRecoveryCopy>& copies) override;
    std::optional<QString> ChooseSaveAsPath(const QString& startFolder) override;
    bool AskPassword(const QString& itemName, const QString& password) override;
};
