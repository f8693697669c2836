#pragma once

// Finding PLCs that are reached over Ethernet. Call these functions on the user-interface thread: while they wait,
// timers and painting go on, input is held back, and Escape cancels.
//
// The list functions fill the caller's buffer with records, each pointing to the next. Ask with `*size` 0 and `refresh`
// set, which gives `BufferTooSmall` and the bytes needed; then again with such a buffer and `refresh` clear.
// Texts are zero-terminated: code page 936 in the A forms, UTF-16 in the W forms.

#include <cstdint>

enum class NetHelpResult : std::uint32_t {
    Success = 0,
    AdaptersUnreadable = 50,
    InvalidParameter = 87,
    BufferTooSmall = 111,
    /// Nothing was found, or a socket failed.
    NoData = 232,
    /// There is no adapter to search on.
    NoNetwork = 1222,
    Cancelled = 1223,
};

template <typename Char>
struct LocalAdapterRecord
{
    LocalAdapterRecord* next;
    Char name[260];
    Char description[132];
    Char ipAddress[16];
    Char subnetMask[16];
    Char gateway[16];
};

template <typename Char>
struct LanDeviceRecord
{
    LanDeviceRecord* next;
    /// The serial number: four characters and nine digits.
    Char identifier[16];
    Char ipAddress[16];
    Char subnetMask[16];
    Char gateway[16];
    std::uint16_t port;
    std::uint16_t mainModule;
    /// Of the adapter on which the PLC answered.
    Char localIpAddress[16];
    Char localSubnetMask[16];
    Char localGateway[16];
    std::uint16_t localPort;
    std::uint16_t reserved;
};

template <typename Char>
struct ProductAddressRecord
{
    Char productIpAddress[16];
    Char localIpAddress[16];
    std::uint16_t productPort;
    std::uint16_t localPort;
};

using LocalAdapterRecordA = LocalAdapterRecord<char>;
using LocalAdapterRecordW = LocalAdapterRecord<char16_t>;
using LanDeviceRecordA = LanDeviceRecord<char>;
using LanDeviceRecordW = LanDeviceRecord<char16_t>;
using ProductAddressRecordA = ProductAddressRecord<char>;
using ProductAddressRecordW = ProductAddressRecord<char16_t>;

/// The physical adapters that are up and have an address.
NetHelpResult ZIRI_GetLocalEthernetAddressesA(LocalAdapterRecordA* buffer, std::uint32_t* size, bool refresh);
NetHelpResult ZIRI_GetLocalEthernetAddressesW(LocalAdapterRecordW* buffer, std::uint32_t* size, bool refresh);

/// Broadcasts on each adapter and listens until it has been quiet for `waitMs`. A PLC is listed once per adapter.
NetHelpResult ZIRI_GetPLCInLANAddressesA(LanDeviceRecordA* buffer, std::uint32_t* size, std::uint32_t waitMs,
                                         bool refresh);
NetHelpResult ZIRI_GetPLCInLANAddressesW(LanDeviceRecordW* buffer, std::uint32_t* size, std::uint32_t waitMs,
                                         bool refresh);

/// Asks the lookup server where the PLC with that serial number is, for up to 15 s. False at once, without any
/// traffic, for a malformed serial number or when no server is set.
bool ZIRI_GetProductEthernetAddressFromServerA(const char* serial, ProductAddressRecordA* result);
bool ZIRI_GetProductEthernetAddressFromServerW(const char16_t* serial, ProductAddressRecordW* result);
