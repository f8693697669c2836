/*
 * Converts IPv4 addresses between dotted text and their four octets.
 */
#include "platform/io/Ipv4.h"

#include <charconv>

std::optional<Ipv4Address> ParseIpv4(std::string_view text)
{
    Ipv4Address address{};
    const char* next = text.data();
    const char* const end = next + text.size();
    for (std::size_t index = 0; index < address.size(); ++index) {
        if (index > 0 && (next == end || *next++ != '.'))
            return std::nullopt;
        // Reading into an 8-bit unsigned makes 256 an out-of-range error; blanks and signs fail
        // too.
        const auto [after, error] = std::from_chars(next, end, address[index]);
        if (error != std::errc())
            return std::nullopt;
        next = after;
    }
    return next == end ? std::optional(address) : std::nullopt;
}

std::string FormatIpv4(const Ipv4Address& address)
{
    std::string text;
    for (const std::uint8_t octet : address)
        text += (text.empty() ? "" : ".") + std::to_string(octet);
    return text;
}
