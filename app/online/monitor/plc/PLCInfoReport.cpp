#include "app/online/monitor/plc/PLCInfoReport.h"

#include "app/framework/link/SerialSearch.h"
#include "platform/Numbers.h"
#include "platform/io/BaudRates.h"

namespace {

constexpr quint16 FaultyModule = 0xFFFF;

constexpr const char* BoardNames[] = {"RI2D-RS485-BD", "RI2D-CAN-BD",       "RI2D-3AM-BD",
                                      "RI2D-RS232-BD", "RI2D-CAN-RS232-BD", "RI2D-1PG-BD"};

constexpr int Bits(quint16 word, int first, int count)
{
    return word >> first & ((1 << count) - 1);
}

/// Modules tell their counts as powers of two.
QString CountText(int exponent)
{
    return QString::number(exponent == 0 ? 0 : 1 << exponent);
}

QString ModuleVersionText(int version)
{
    return u'A' + FormatDigits(version, 10, 2);
}

/// 1234 is "1.23.4".
QString FirmwareText(int version)
{
    return FormatFixed((version - version % 10) / 1000.0, 2) + u'.' + QString::number(version % 10);
}

QString Milliseconds(quint16 time)
{
    return QString::number(time) + "ms";
}

QString BoardName(quint16 code)
{
    return code >= 1 && code <= std::size(BoardNames) ? BoardNames[code - 1] : CPLCInfoReport::tr("No board");
}

} // namespace

CPLCInfoReport::CPLCInfoReport(const tagPLCInfo& info) : m_info(info), m_moduleName(tr("Unknown main module"))
{
    OpenMainModuleQueryer();
    const std::optional<tagModule> module = m_queryer ? m_queryer->GetMainModuleProByNO(info.TypeNo) : std::nullopt;
    if (module) {
        m_serialHead = module->SerialHead;
        m_features = m_queryer->GetModulePro(module->TypeNo).value_or(tagModulePro());
    }
}

void CPLCInfoReport::OpenMainModuleQueryer()
{
    if (const std::optional<tagModuleLib> series = g_FindModuleLib(m_info.TypeNo)) {
        m_queryer = g_CreateModuleQueryer(series->Path).Hardware;
        m_moduleName = series->Name;
    }
}

std::vector<tagInfoGroup> CPLCInfoReport::GetGroups() const
{
    const auto number = [](int count) { return QString::number(count); };
    std::vector<tagInfoGroup> groups{
        MainModuleGroup(),
        {tr("Scan time"),
         {{tr("Current scan time"), Milliseconds(m_info.CurrentScanTime)},
          {tr("Longest scan time"), Milliseconds(m_info.MaxScanTime)},
          {tr("Shortest scan time"), Milliseconds(m_info.MinScanTime)}}},
        ErrorGroup(),
        {tr("Program capacity"), {{tr("Program capacity"), tr("%1K steps").arg(m_info.ProgramCapacity)}}},
    };
    if (m_features.DispBatteryInfo)
        groups.push_back({tr("Battery"), {{tr("Voltage"), FormatFixed(m_info.BatteryVoltage / 10.0, 1) + u'V'}}});
    groups.push_back(StateGroup());
    groups.push_back({tr("Digital points"),
                      {{tr("Main module inputs"), number(m_info.MainInputs)},
                       {tr("Main module outputs"), number(m_info.MainOutputs)},
                       {tr("Expansion inputs"), number(m_info.ExpansionInputs)},
                       {tr("Expansion outputs"), number(m_info.ExpansionOutputs)}}});
    groups.push_back(
        {tr("Analog channels"),
         {{tr("Analog inputs"), number(m_info.AnalogInputs)}, {tr("Analog outputs"), number(m_info.AnalogOutputs)}}});
    groups.push_back({tr("Expansion board"), {{tr("Board type"), BoardName(m_info.BoardCode)}}});
    if (m_features.DispPort1Info)
        groups.push_back(PortGroup(1, m_info.Port1Settings));
    return groups;
}

tagInfoGroup CPLCInfoReport::MainModuleGroup() const
{
    const quint32 serial = quint32{m_info.SerialHigh} << 16 | m_info.SerialLow;
    return {tr("Main module"),
            {{tr("Series"), m_moduleName},
             {tr("Version"), FirmwareText(m_info.FirmwareVersion)},
             {tr("Serial number"), m_serialHead + QString::number(serial)}}};
}

tagInfoGroup CPLCInfoReport::ErrorGroup() const
{
    return {tr("Errors"),
            {{tr("System error code"), QString::number(m_info.SystemError)},
             {tr("System error"), ErrorText(m_info.SystemError, tr("No system error"))},
             {tr("Run error code"), QString::number(m_info.RunError)},
             {tr("Run error"), ErrorText(m_info.RunError, tr("No run error"))}}};
}

QString CPLCInfoReport::ErrorText(quint16 code, const QString& none) const
{
    if (code == 0)
        return none;
    const std::optional<tagRunError> error = m_queryer ? m_queryer->GetRunErrInfo(code) : std::nullopt;
    return error ? error->Description : tr("Unknown error");
}

tagInfoGroup CPLCInfoReport::StateGroup() const
{
    const QString unknown = tr("Unknown state");
    tagInfoGroup group{
        tr("State"),
        {{tr("Run state"), m_queryer ? m_queryer->GetRunStateInfo(m_info.RunState).value_or(unknown) : unknown}}};
    if (m_features.DispBatteryInfo)
        group.items.emplace_back(tr("Battery state"), m_queryer->GetBatteryInfo(m_info.BatteryState).value_or(unknown));
    return group;
}

tagInfoGroup CPLCInfoReport::PortGroup(int port, quint16 settings)
{
    const QString protocols[] = {tr("No protocol"), tr("Free protocol"), "MODBUS", "VODuru"};
    const QString parities[] = {
        ParityName(CommParity::None), {}, ParityName(CommParity::Even), ParityName(CommParity::Odd)};
    return {tr("Port %1").arg(port),
            {{tr("Protocol"), protocols[Bits(settings, 14, 2)]},
             {tr("Baud rate"), QString::number(BaudRates[Bits(settings, 0, 3)])},
             {tr("Data bits"), Bits(settings, 6, 1) ? "7" : "8"},
             {tr("Parity"), parities[Bits(settings, 4, 2)]},
             {tr("Stop bits"), Bits(settings, 3, 1) ? "2" : "1"}}};
}

CPLCInfoReport::ModuleRows CPLCInfoReport::GetIOModules() const
{
    return ListModules(m_info.IOModules, &CPLCInfoReport::DecodeIOModule);
}

CPLCInfoReport::ModuleRows CPLCInfoReport::GetSpecialModules() const
{
    return ListModules(m_info.SpecialModules, &CPLCInfoReport::DecodeSpecialModule);
}

CPLCInfoReport::ModuleRows CPLCInfoReport::ListModules(std::span<const quint16> words, Decoder decode) const
{
    ModuleRows rows;
    for (const quint16 word : words) {
        if (word == 0)
            continue;
        const bool faulty = word == FaultyModule;
        const std::optional<QStringList> known = m_queryer && !faulty ? (this->*decode)(word) : std::nullopt;
        const QStringList unknown{faulty ? tr("Module fault") : tr("Unknown module"), "*", "*", "*"};
        rows.push_back(QStringList{QString::number(rows.size())} + known.value_or(unknown));
    }
    return rows;
}

std::optional<QStringList> CPLCInfoReport::DecodeIOModule(quint16 word) const
{
    const std::optional<tagModule> module = m_queryer->GetModuleProByNO(static_cast<quint16>(Bits(word, 0, 12)));
    if (!module)
        return std::nullopt;
    return QStringList{module->TypeName, CountText(Bits(word, 4, 4)), CountText(Bits(word, 0, 4)),
                       ModuleVersionText(Bits(word, 12, 4))};
}

std::optional<QStringList> CPLCInfoReport::DecodeSpecialModule(quint16 word) const
{
    const std::optional<QString> type = m_queryer->GetExSpecModType(Bits(word, 12, 4));
    if (!type)
        return std::nullopt;
    return QStringList{*type, CountText(Bits(word, 10, 2)), CountText(Bits(word, 8, 2)),
                       ModuleVersionText(Bits(word, 0, 8))};
}
