/*
 * Swaps the queryers of a PLC series as one unit and keeps the data centre and both parsers in
 * step with them. Loading and releasing both go through Install. A parser is built on first
 * request and dropped at each swap, so its pointer must not be kept across one.
 */
#include "app/shell/project/ModuleContext.h"

#include "compiler/DBParser.h"
#include "compiler/ILParser.h"

CModuleContext::CModuleContext() = default;

CModuleContext::~CModuleContext() = default;

bool CModuleContext::CreateQueryers(const QString& moduleConfigFile)
{
    tagModuleQueryers queryers = g_CreateModuleQueryer(moduleConfigFile);
    QStringList ilCommands = queryers ? queryers.Instructions->GetAllILCommand() : QStringList();
    if (ilCommands.isEmpty())
        return false;
    Install(std::move(queryers), moduleConfigFile, std::move(ilCommands));
    return true;
}

void CModuleContext::ReleaseQueryers()
{
    Install({}, {}, {});
}

void CModuleContext::Install(tagModuleQueryers queryers, const QString& moduleConfigFile, QStringList ilCommands)
{
    // The parsers work on a data centre that still points to the old queryers, so they go before
    // the assignment below destroys those.
    ReleaseVerifiers();
    m_queryers = std::move(queryers);
    m_ilCommands = std::move(ilCommands);
    // Read after the move, so the data centre gets the new pointers, or null after a release.
    m_dataCenter.SetQueryer(GetHDSetQueryer(), GetInsQueryer());
    m_dataCenter.SetModuleConfigFile(moduleConfigFile, GetHDSetQueryer());
}

void CModuleContext::ReleaseVerifiers()
{
    m_ilParser.reset();
    m_dbParser.reset();
}

CILParser* CModuleContext::GetILParser()
{
    if (m_queryers && !m_ilParser)
        m_ilParser = std::make_unique<CILParser>(m_dataCenter);
    return m_ilParser.get();
}

CDBParser* CModuleContext::GetDBParser()
{
    if (m_queryers && !m_dbParser)
        m_dbParser = std::make_unique<CDBParser>(m_dataCenter);
    return m_dbParser.get();
}
