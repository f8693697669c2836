#pragma once

#include "app/framework/link/OnlineDialogs.h"
#include "app/shell/plc/PlcWindows.h"

class CDataCenter;
class COperationState;
class CProjectSession;
class CUnitService;
class IModuleContext;
class IProjectHost;
class IPrompts;

/// The rest of the shell, as the collaborators of this folder see it.
struct tagPlcContext
{
    COperationState& state;
    IModuleContext& module;
    CProjectSession& session;
    CUnitService& units;
    IProjectHost& host;
    IPlcWindows& windows;
    const tagOnlineDialogs& dialogs;
    IPrompts& prompts;

    CDataCenter& DataCenter() const;

    /// Runs one of `dialogs`. One that no feature has supplied counts as cancelled.
    template <typename Result, typename... Parameters>
    Result Run(const std::function<Result(Parameters...)>& dialog, const auto&... arguments) const
    {
        if (dialog)
            return dialog(arguments..., windows.GetDialogParent());
        ReportMissingDialog();
        return Result();
    }

    void ReportMissingDialog() const;
};
