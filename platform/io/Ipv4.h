#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The four octets in the order of the dotted text. All zero means any address.
using Ipv4Address = std::array<std::uint8_t, 4>;

struct tagIpv4Endpoint
{
    Ipv4Address address{};
    std::uint16_t port = 0;

    bool operator==(const tagIpv4Endpoint&) const = default;
};

/// Four decimal numbers up to 255 with points between them; nothing for any other text.
std::optional<Ipv4Address> ParseIpv4(std::string_view text);
std::string FormatIpv4(const Ipv4Address& address);
