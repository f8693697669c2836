#pragma once

class CDataCenter;
class CDiagnostics;

/// Makes a project of the parts that an upload has left in its folder. Unless all of them can be read and every unit's
/// file can be written, the data centre stays as it was.
void RebuildFromUpload(CDataCenter& dataCenter, CDiagnostics& log);
