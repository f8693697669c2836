#pragma once

// The way into the catalogue. What is missing or malformed gives an empty result, and a line in the log that says why.

#include "catalogue/CusProjectQueryer.h"
#include "catalogue/CusReplaceQueryer.h"
#include "catalogue/XMLErrMsgQueryer.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/XMLInsQueryer.h"

/// "Modules" beside the running program.
QString g_ModulesFolder();

/// The series that the folder describes, sorted by name, so that "RI2D" comes before "RI2D-CAN".
std::vector<tagModuleLib> g_SupportedModuleQuery(const QString& folder = g_ModulesFolder());

/// The series of that name, in either case.
std::optional<tagModuleLib> g_FindModuleLib(const QString& name, const QString& folder = g_ModulesFolder());

/// The series that a main module's number belongs to.
std::optional<tagModuleLib> g_FindModuleLib(quint16 typeNo, const QString& folder = g_ModulesFolder());

/// Both queryers of a series, or neither.
struct tagModuleQueryers
{
    QueryerPtr<CXMLHDSetQueryer> Hardware;
    QueryerPtr<CXMLInsQueryer> Instructions;

    explicit operator bool() const { return Hardware && Instructions; }
};

/// Projects travel between machines, so a path that names no description here is tried by its stem in the modules
/// folder: "RI2D" and "C:\PLC\Modules\RI2D.dll" both find the series RI2D.
tagModuleQueryers g_CreateModuleQueryer(const QString& path);

/// Over the description of a project of the old XML form.
QueryerPtr<CCusProjectQueryer> g_CreateProjectQueryer(const QString& path);

QueryerPtr<CCusReplaceQueryer> g_CreateCusReplaceQueryer(const QString& folder = g_ModulesFolder());

QueryerPtr<CXMLErrMsgQueryer> g_CreateErrMsgQueryer(const QString& folder = g_ModulesFolder());
