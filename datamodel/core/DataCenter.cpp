#include "datamodel/core/DataCenter.h"

#include "catalogue/records/Module.h"
#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/units/POUFileData.h"

CDataCenter::CDataCenter() : m_programUnits(std::make_unique<CPOUFileData>()) {}

CDataCenter::~CDataCenter() = default;

void CDataCenter::Reset()
{
    m_project = {};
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
    return {};
}
