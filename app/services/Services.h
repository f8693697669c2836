#pragma once

#include "app/services/Help.h"
#include "app/services/Online.h"
#include "app/services/Project.h"
#include "app/services/Prompts.h"
#include "app/services/Windows.h"

class CCommandRouter;

/// Everything that the shell offers to editors, panes and dialogs. It outlives them all.
/// A class that needs only one or two of these takes just those.
struct tagServices
{
    IShellState& state;
    IModuleContext& module;
    IProject& project;
    IWindows& windows;
    IWorkspace& workspace;
    IMonitor& monitor;
    IPlcLink& link;
    IEditorEnvironment& environment;
    IToolWindows& tools;
    IHelp& help;
    IPrompts& prompts;
    CCommandRouter& commands;
    IUnits& units;
};
