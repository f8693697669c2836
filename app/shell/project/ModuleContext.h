#pragma once

#include "app/services/Project.h"
#include "catalogue/Almanac.h"
#include "datamodel/core/DataCenter.h"

/// Owns the data centre and all that depends on the PLC series. The data centre always points to the current queryers.
class CModuleContext : public IModuleContext
{
public:
    CModuleContext();
    ~CModuleContext() override;

    /// Changes to the series that the file describes. After a failure the old one is still in force.
    bool CreateQueryers(const QString& moduleConfigFile);
    void ReleaseQueryers();
    void ReleaseVerifiers();

    CDataCenter& GetDataCenter() override { return m_dataCenter; }
    const CXMLHDSetQueryer* GetHDSetQueryer() const override { return m_queryers.Hardware.get(); }
    const CXMLInsQueryer* GetInsQueryer() const override { return m_queryers.Instructions.get(); }
    CILParser* GetILParser() override;
    CDBParser* GetDBParser() override;

    /// Every keyword of the series' instruction list.
    const QStringList& GetILCommandList() const { return m_ilCommands; }

private:
    void Install(tagModuleQueryers queryers, const QString& moduleConfigFile, QStringList ilCommands);

    tagModuleQueryers m_queryers;
    QStringList m_ilCommands;
    CDataCenter m_dataCenter;
    std::unique_ptr<CILParser> m_ilParser;
    std::unique_ptr<CDBParser> m_dbParser;
};
