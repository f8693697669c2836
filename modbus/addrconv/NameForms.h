/*
 * Describes a form of names as a flag and two plain functions, so that callers can switch forms
 * through one pointer.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qlmpac {

struct tagName
{
    std::string text;
    std::uint16_t size = 1;
};

struct tagAddress
{
    std::uint16_t address = 0;
    std::uint16_t size = 1;
};

/// One way of naming Modbus addresses.
struct tagNameForm
{
    // Where false, the functions ignore `isBit`, so the caller must turn bit requests away first.
    bool hasBits;
    std::optional<tagName> (*toName)(std::uint16_t address, bool isBit);
    std::optional<tagAddress> (*toAddress)(std::string_view name, bool isBit);
};

extern const tagNameForm ElementTableForm;
extern const tagNameForm LetterForm;
extern const tagNameForm BytePairForm;
extern const tagNameForm PlainForm;

} // namespace qlmpac
