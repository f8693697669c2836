#include "app/online/transfer/LanDiscovery.h"

#include "app/framework/controls/WaitCursor.h"
#include "catalogue/XMLHardwareCommon.h"
#include "comm/nethelp/NetHelp.h"
#include "platform/CodePage936.h"

namespace {

QString TextOf(const char (&field)[16])
{
    return FromCp936Field(QByteArrayView(field, sizeof field));
}

tagLanPlc PlcOf(const LanDeviceRecordA& record)
{
    return {.model = CXMLHardwareCommon::Instance().GetMainModuleName(record.mainModule).value_or(QString()),
            .serialNumber = TextOf(record.identifier),
            .network = {TextOf(record.ipAddress), record.port, TextOf(record.subnetMask), TextOf(record.gateway)},
            .localAddress = TextOf(record.localIpAddress),
            .localPort = record.localPort};
}

} // namespace

__CommConfigInfo_struct tagLanPlc::Config(quint32 timeoutMs) const
{
    return {.kind = CommKind::Udp,
            .timeoutMs = timeoutMs,
            .remoteAddress = network.ipAddress,
            .remotePort = network.port,
            .localAddress = localAddress,
            .localPort = localPort,
            .inLan = true};
}

std::vector<tagLanPlc> DiscoverPlcs(std::chrono::milliseconds wait)
{
    const CWaitCursor waiting;
    std::uint32_t size = 0;
    if (ZIRI_GetPLCInLANAddressesA(nullptr, &size, static_cast<std::uint32_t>(wait.count()), true) !=
        NetHelpResult::BufferTooSmall)
        return {};
    std::vector<LanDeviceRecordA> records(size / sizeof(LanDeviceRecordA) + 1);
    if (ZIRI_GetPLCInLANAddressesA(records.data(), &size, 0, false) != NetHelpResult::Success)
        return {};

    std::vector<tagLanPlc> plcs;
    for (const LanDeviceRecordA* record = records.data(); record; record = record->next)
        plcs.push_back(PlcOf(*record));
    return plcs;
}

std::vector<tagLanPlc> DiscoverKnownPlcs()
{
    std::vector<tagLanPlc> plcs = DiscoverPlcs(std::chrono::milliseconds(500));
    std::erase_if(plcs, [](const tagLanPlc& plc) { return plc.model.isEmpty(); });
    return plcs;
}
