#pragma once

class CCommandRouter;
class CWindowManager;

/// The commands of the Window menu, the context menus of the tabs, and the road of all commands to the active tab.
void RegisterWindowCommands(CCommandRouter& commands, CWindowManager& windows);
