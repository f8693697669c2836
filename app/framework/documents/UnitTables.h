#pragma once

// The project's tables that are derived from its program units. A unit is only read: whatever form it is shown in, the
// tables get its addresses.

#include <QString>

class CDataCenter;
class CILFileData;
class CLDFileData;
class CSFCFileData;
class IModuleContext;
struct tagFileProp;

/// Replaces the unit's record in the table of program units. Nothing for a unit that is no program.
void RegisterProgramUnit(const tagFileProp& unit, CDataCenter& dataCenter);

/// Replaces the unit's cross references and implicitly used elements. Nothing for a unit that is no program.
void RebuildCrossReferences(const tagFileProp& unit, IModuleContext& module);

void g_fBuildILCrossRef(CILFileData& unit, const QString& name, IModuleContext& module);
void g_fBuildLDCrossRef(CLDFileData& unit, const QString& name, IModuleContext& module);
void g_fBuildSFCCrossRef(CSFCFileData& unit, const QString& name, IModuleContext& module);
