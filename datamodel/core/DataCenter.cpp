/*
 * Holds the shared pointers and paths of the open project and derives its folder, name and modules
 * from them on each call. Everything but the program units sits in one struct, so that Reset can
 * clear it with a single assignment.
 */
#include "datamodel/core/DataCenter.h"

#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/units/POUFileData.h"
#include "datamodel/hardware/HDSetData.h"

CDataCenter::CDataCenter() : m_programUnits(std::make_unique<CPOUFileData>()) {}

// Defined here because the unique_ptr needs the complete CPOUFileData to delete it, and the header
// only declares that class.
CDataCenter::~CDataCenter() = default;

void CDataCenter::Reset()
{
    m_project = {};
    // The table itself is kept and only emptied, so pointers from GetPouData stay valid.
    m_programUnits->ReleaseAll();
}

void CDataCenter::SetQueryer(const CXMLHDSetQueryer* hardware, const CXMLInsQueryer* instructions)
{
    m_project.hardwareQueryer = hardware;
    m_project.instructionQueryer = instructions;
}

void CDataCenter::SetModuleConfigFile(const QString& file, const CXMLHDSetQueryer* hardware)
{
    m_project.moduleConfigFile = file;
    m_project.hardwareQueryer = hardware;
}

QString CDataCenter::GetProjectPath() const
{
    const qsizetype slash = m_project.file.lastIndexOf('/');
    // A bare file name lies in the current folder, so "a.prj" gives "." and GetUserCodePath can
    // still append a slash.
    if (slash < 0)
        return m_project.file.isEmpty() ? "" : ".";
    return m_project.file.first(slash);
}

QString CDataCenter::GetProjectName() const
{
    return g_fGetFileNameFromPath(m_project.file);
}

QString CDataCenter::GetUserCodePath() const
{
    return m_project.file.isEmpty() ? QString() : GetProjectPath() + '/' + GetProjectName() + ".ucd";
}

std::span<const tagModule> CDataCenter::GetModules() const
{
    if (!m_project.hardware)
        return {};
    // The span refers to the hardware configuration's own list, so it must not be kept while the
    // modules change.
    return *m_project.hardware->GetHDsetProAddr();
}

void CDataCenter::RenewSysBlock(const tagModule& mainModule)
{
    if (m_project.hardware)
        m_project.hardware->SetMainModule(mainModule, m_project.hardwareQueryer, true);
}
