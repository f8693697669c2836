#pragma once

#include "catalogue/Almanac.h"
#include "catalogue/records/PLCInfo.h"

#include <QCoreApplication>

struct tagInfoGroup
{
    QString title;
    /// Names and values.
    std::vector<std::pair<QString, QString>> items;
};

/// Puts what a PLC says about itself into words, with the description of the PLC's own series, which need not be the
/// project's. Whatever the description lacks is called unknown.
class CPLCInfoReport
{
    Q_DECLARE_TR_FUNCTIONS(CPLCInfoReport)

public:
    /// Each with the row's number, the module's name, its inputs, its outputs and its version.
    using ModuleRows = std::vector<QStringList>;

    explicit CPLCInfoReport(const tagPLCInfo& info);

    std::vector<tagInfoGroup> GetGroups() const;
    ModuleRows GetIOModules() const;
    ModuleRows GetSpecialModules() const;

private:
    using Decoder = std::optional<QStringList> (CPLCInfoReport::*)(quint16 word) const;

    void OpenMainModuleQueryer();
    tagInfoGroup MainModuleGroup() const;
    tagInfoGroup ErrorGroup() const;
    tagInfoGroup StateGroup() const;
    static tagInfoGroup PortGroup(int port, quint16 settings);
    QString ErrorText(quint16 code, const QString& none) const;

    ModuleRows ListModules(std::span<const quint16> words, Decoder decode) const;
    std::optional<QStringList> DecodeIOModule(quint16 word) const;
    std::optional<QStringList> DecodeSpecialModule(quint16 word) const;

    const tagPLCInfo m_info;
    QueryerPtr<CXMLHDSetQueryer> m_queryer;
    QString m_moduleName;
    QString m_serialHead;
    tagModulePro m_features;
};
