#pragma once

class CMainFrame;
class CProjectSession;
class CUnitService;
struct tagServices;

/// Import and export of programs and of global variables.
void RegisterExchangeCommands(const tagServices& services, CMainFrame& frame, CProjectSession& session,
                              CUnitService& units);
