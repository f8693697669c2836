#include "comm/nethelp/NetHelp.h"

#include "comm/nethelp/Discovery.h"
#include "comm/nethelp/Listener.h"
#include "comm/nethelp/Lookup.h"
#include "platform/CodePage936.h"

#include <mutex>

using namespace nethelp;

namespace {

/// Handed out as a copy, so that no lock is held while events are handled.
template <typename Value>
class CGuarded
{
public:
    Value Get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    void Set(Value value)
    {
        const std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }

private:
    mutable std::mutex m_mutex;
    Value m_value;
};

CGuarded<tagNetHelpOptions> Options;
CGuarded<std::vector<tagNetworkAdapter>> AdapterCache;
CGuarded<std::vector<tagLanDevice>> DeviceCache;

template <std::size_t Size>
void CopyText(const QString& text, char (&field)[Size])
{
    *std::ranges::copy(ToCp936Field(text, Size - 1), field).out = 0;
}

template <std::size_t Size>
void CopyText(const QString& text, char16_t (&field)[Size])
{
    std::ranges::fill(field, 0);
    std::ranges::copy(text.left(Size - 1).toStdU16String(), field);
}

template <typename Char>
void Fill(LocalAdapterRecord<Char>& record, const tagNetworkAdapter& adapter)
{
    CopyText(adapter.name, record.name);
    CopyText(adapter.description, record.description);
    CopyText(adapter.ipAddress, record.ipAddress);
    CopyText(adapter.subnetMask, record.subnetMask);
    CopyText(adapter.gateway, record.gateway);
}

template <typename Char>
void Fill(LanDeviceRecord<Char>& record, const tagLanDevice& device)
{
    CopyText(device.identifier, record.identifier);
    CopyText(device.ipAddress, record.ipAddress);
    CopyText(device.subnetMask, record.subnetMask);
    CopyText(device.gateway, record.gateway);
    record.port = device.port;
    record.mainModule = device.mainModule;
    CopyText(device.adapter.ipAddress, record.localIpAddress);
    CopyText(device.adapter.subnetMask, record.localSubnetMask);
    CopyText(device.adapter.gateway, record.localGateway);
    record.localPort = device.localPort;
    record.reserved = 0;
}

NetHelpResult RefreshAdapters()
{
    AdapterCache.Set({});
    const auto listAdapters = Options.Get().listAdapters;
    std::optional<std::vector<tagNetworkAdapter>> adapters = listAdapters ? listAdapters() : ListNetworkAdapters();
    if (!adapters)
        return NetHelpResult::AdaptersUnreadable;
    std::erase_if(*adapters, [](const tagNetworkAdapter& adapter) {
        return !adapter.physical || !adapter.operational || adapter.ipAddress == "0.0.0.0";
    });
    AdapterCache.Set(std::move(*adapters));
    return NetHelpResult::Success;
}

NetHelpResult RefreshDevices(std::uint32_t waitMs)
{
    DeviceCache.Set({});
    RefreshAdapters();
    const std::vector<tagNetworkAdapter> adapters = AdapterCache.Get();
    if (adapters.empty())
        return NetHelpResult::NoNetwork;

    std::vector<tagLanDevice> devices;
    const NetHelpResult result = DiscoverDevices(adapters, std::chrono::milliseconds(waitMs), Options.Get(), devices);
    DeviceCache.Set(std::move(devices));
    return result;
}

template <typename Record>
NetHelpResult List(const auto& cache, Record* buffer, std::uint32_t* size, bool refresh, auto refreshCache)
{
    if (!size || (*size != 0 && !buffer))
        return NetHelpResult::InvalidParameter;
    if (const NetHelpResult result = refresh ? refreshCache() : NetHelpResult::Success;
        result != NetHelpResult::Success)
        return result;

    const auto items = cache.Get();
    if (items.empty())
        return NetHelpResult::NoData;
    if (const auto needed = static_cast<std::uint32_t>(items.size() * sizeof(Record)); *size < needed) {
        *size = needed;
        return NetHelpResult::BufferTooSmall;
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        Fill(buffer[index], items[index]);
        buffer[index].next = index + 1 < items.size() ? &buffer[index + 1] : nullptr;
    }
    return NetHelpResult::Success;
}

template <typename Char>
bool LookUp(const QString& serial, ProductAddressRecord<Char>* record)
{
    const std::optional<tagProductAddress> found = record ? LookUpProduct(serial, Options.Get()) : std::nullopt;
    if (!found)
        return false;
    CopyText(AddressText(found->product.address), record->productIpAddress);
    CopyText(AddressText(found->local.address), record->localIpAddress);
    record->productPort = found->product.port;
    record->localPort = found->local.port;
    return true;
}

} // namespace

void SetNetHelpOptions(tagNetHelpOptions options)
{
    Options.Set(std::move(options));
}

NetHelpResult ZIRI_GetLocalEthernetAddressesA(LocalAdapterRecordA* buffer, std::uint32_t* size, bool refresh)
{
    return List(AdapterCache, buffer, size, refresh, RefreshAdapters);
}

NetHelpResult ZIRI_GetLocalEthernetAddressesW(LocalAdapterRecordW* buffer, std::uint32_t* size, bool refresh)
{
    return List(AdapterCache, buffer, size, refresh, RefreshAdapters);
}

NetHelpResult ZIRI_GetPLCInLANAddressesA(LanDeviceRecordA* buffer, std::uint32_t* size, std::uint32_t waitMs,
                                         bool refresh)
{
    return List(DeviceCache, buffer, size, refresh, [waitMs] { return RefreshDevices(waitMs); });
}

NetHelpResult ZIRI_GetPLCInLANAddressesW(LanDeviceRecordW* buffer, std::uint32_t* size, std::uint32_t waitMs,
                                         bool refresh)
{
    return List(DeviceCache, buffer, size, refresh, [waitMs] { return RefreshDevices(waitMs); });
}

bool ZIRI_GetProductEthernetAddressFromServerA(const char* serial, ProductAddressRecordA* result)
{
    return serial && LookUp(FromCp936(serial), result);
}

bool ZIRI_GetProductEthernetAddressFromServerW(const char16_t* serial, ProductAddressRecordW* result)
{
    return serial && LookUp(QString::fromUtf16(serial), result);
}
