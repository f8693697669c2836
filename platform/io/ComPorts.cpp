/*
 * Translates port numbers into device paths and lists the ports that exist. ComPortDevice asks the
 * environment first and the Families table second; AvailableComPorts collects candidate numbers
 * from both and keeps those whose device passes IsPresent. Nothing is cached, so each call sees
 * the current devices.
 */
#include "platform/io/ComPorts.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

namespace {

constexpr std::string_view VariablePrefix = "RER_COM";

struct tagPortFamily
{
    std::uint32_t first;
    std::uint32_t last;
    const char* stem;
};

constexpr std::array<tagPortFamily, 3> Families = {{
    {1, 32, "/dev/ttyS"},
    {101, 200, "/dev/ttyUSB"},
    {201, 300, "/dev/ttyACM"},
}};

// The set drops duplicates and sorts: a variable for a number that a family already covers adds no
// second entry, and the ports come out in ascending order.
std::set<std::uint32_t> KnownNumbers()
{
    std::set<std::uint32_t> numbers;
    for (const tagPortFamily& family : Families) {
        for (std::uint32_t number = family.first; number <= family.last; ++number)
            numbers.insert(number);
    }
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        std::uint32_t number = 0;
        // from_chars stops at the first character that is no digit, so "RER_COM9=/dev/pts/4"
        // yields 9. A name without digits after the prefix is an error and is skipped.
        if (variable.starts_with(VariablePrefix) &&
            std::from_chars(*entry + VariablePrefix.size(), *entry + variable.size(), number).ec == std::errc())
            numbers.insert(number);
    }
    return numbers;
}

/// The kernel makes nodes for built-in ports whether or not there is a chip behind them, and gives those the type 0.
bool IsPresent(const std::filesystem::path& device)
{
    std::error_code error;
    if (!std::filesystem::exists(device, error))
        return false;
    std::string type;
    std::ifstream("/sys/class/tty" / device.filename() / "type") >> type;
    // A device without a type file leaves the string empty and counts as present.
    return type != "0";
}

} // namespace

std::string ComPortDevice(std::uint32_t number)
{
    if (const char* device = std::getenv((std::string(VariablePrefix) + std::to_string(number)).c_str()))
        return device;
    for (const tagPortFamily& family : Families) {
        // Both ends belong to the range, and the first number is device 0: 105 gives /dev/ttyUSB4.
        if (number >= family.first && number <= family.last)
            return family.stem + std::to_string(number - family.first);
    }
    return {};
}

std::vector<tagComPort> AvailableComPorts()
{
    std::vector<tagComPort> ports;
    for (const std::uint32_t number : KnownNumbers()) {
        if (std::string device = ComPortDevice(number); IsPresent(device))
            ports.push_back({number, std::move(device)});
    }
    return ports;
}
