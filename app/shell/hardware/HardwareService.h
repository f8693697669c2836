#pragma once

#include "app/framework/hardware/ModuleEditor.h"
#include "app/shell/project/ProjectQuestions.h"

class CModuleContext;
class CProjectSession;
class IProjectHost;
struct tagProjectSet;

/// Changes the open project's PLC: its series and model, its system settings and its modules.
class CHardwareService : public CModuleEditor
{
    Q_DECLARE_TR_FUNCTIONS(CHardwareService)

public:
    /// Uses none of them yet, so they may still be under construction.
    CHardwareService(const tagServices& services, CProjectSession& session, CModuleContext& module, IProjectHost& host,
                     IProjectQuestions& questions);

    /// Lets the user edit the project's properties, and applies them.
    bool OnProjectProperties();

    /// Another model of the series keeps the expansion modules. Another series closes every window, starts the
    /// hardware configuration anew and saves the project. After a failure, which has been shown, nothing has changed.
    bool ApplyProjectSettings(const tagProjectProperties& properties, const tagProjectSet& settings);

    /// Makes the hardware editor, if it is open, show the module list as it is now, with that slot selected.
    void ShowModule(int slot) const;

private:
    bool ChangeSeries(const tagProjectProperties& properties);
    void ResetRetentiveRangesIfUnfit(const tagProjectProperties& properties, tagProjectSet& settings) const;
    void RenewSystemVariables();

    const tagServices& m_services;
    CProjectSession& m_session;
    CModuleContext& m_module;
    IProjectHost& m_host;
    IProjectQuestions& m_questions;
};
