#pragma once

class CEditorEnvironment;
class CMainFrame;
class CProjectSession;
struct tagServices;

/// The commands that change the user's settings: the switches in the menus, and the options and set-up dialogs.
void RegisterSettingCommands(const tagServices& services, CMainFrame& frame, CProjectSession& session,
                             CEditorEnvironment& environment);
