/*
 * Turns 16-bit Modbus addresses into names of PLC elements and back, in four forms that the
 * constants at the end offer as pairs of functions. The element form searches a table of address
 * ranges, the letter and byte-pair forms split the address at its high byte, and the plain form is
 * the decimal number. The functions share no changing state and give nullopt for what they cannot
 * convert.
 */
#include "modbus/addrconv/NameForms.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <span>

namespace qlmpac {

namespace {

// A run of addresses under one prefix. The number in a name counts elements, not addresses, and
// the two part ways where an element takes more than one unit.
struct tagElementRange
{
    std::string_view prefix;
    unsigned firstAddress;
    unsigned lastAddress;
    int radix = 10;
    unsigned firstNumber = 0;
    std::uint16_t units = 1;

    // The division rounds down, so both addresses of a two-unit element give its number: 34562 and
    // 34563 are both C201.
    unsigned NumberAt(unsigned address) const { return (address - firstAddress) / units + firstNumber; }
};

constexpr tagElementRange BitElements[] = {
    {"X", 0, 511, 8},  {"Y", 512, 1023, 8}, {"SM", 1024, 1535}, {"T", 1536, 2047},
    {"C", 2048, 2559}, {"S", 2560, 4095},   {"M", 4096, 8191},
};

// C needs two rows: C0 to C199 hold one address each, C200 to C511 two. The addresses between the
// rows, 34248 to 34559, have no name.
constexpr tagElementRange WordElements[] = {
    {"D", 0, 32767},       {"SD", 32768, 33279},
    {"Z", 33280, 33535},   {"T", 33536, 34047},
    {"C", 34048, 34247},   {.prefix = "C", .firstAddress = 34560, .lastAddress = 35183, .firstNumber = 200, .units = 2},
    {"U0.", 40000, 40199}, {"U1.", 40200, 40399},
    {"U2.", 40400, 40599}, {"U3.", 40600, 40799},
    {"U4.", 40800, 40999}, {"U5.", 41000, 41199},
    {"U6.", 41200, 41399}, {"U7.", 41400, 41599},
};

struct tagLetter
{
    char letter;
    unsigned highByte;
};

// Searched by either column, so a letter or high byte that stood here twice would be found in its
// first row alone.
constexpr tagLetter Letters[] = {
    {'0', 0},  {'1', 4},  {'2', 5},  {'3', 7},  {'4', 9},  {'5', 10}, {'6', 12}, {'7', 20}, {'8', 21}, {'9', 22},
    {'A', 23}, {'B', 30}, {'C', 34}, {'D', 50}, {'U', 52}, {'N', 57}, {'H', 58}, {'G', 59}, {'E', 60}, {'F', 90},
};

// Not toupper, which follows the caller's locale.
char AsciiUpper(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

std::optional<unsigned> ParseWhole(std::string_view digits, int radix = 10)
{
    unsigned number = 0;
    // from_chars skips no blanks and takes no sign here. Empty or overflowing digits give an
    // error, and the test of the end refuses leftovers, such as the 8 of "18" in octal.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, radix);
    return error == std::errc() && end == digits.end() ? std::optional(number) : std::nullopt;
}

std::string Format(unsigned number, int radix = 10)
{
    char digits[16];
    return {digits, std::to_chars(digits, std::end(digits), number, radix).ptr};
}

std::span<const tagElementRange> Elements(bool isBit)
{
    return isBit ? std::span<const tagElementRange>(BitElements) : WordElements;
}

std::optional<tagName> ElementName(std::uint16_t address, bool isBit)
{
    for (const tagElementRange& range : Elements(isBit)) {
        if (address >= range.firstAddress && address <= range.lastAddress)
            return tagName{std::string(range.prefix) + Format(range.NumberAt(address), range.radix), range.units};
    }
    return std::nullopt;
}

std::optional<tagAddress> ElementAddress(std::string_view name, bool isBit)
{
    // Runs up to the last character that is no digit: "U3." for "U3.15". For digits alone, npos +
    // 1 wraps to 0 and leaves an empty prefix, which matches no row.
    const std::string_view prefix = name.substr(0, name.find_last_not_of("0123456789") + 1);
    for (const tagElementRange& range : Elements(isBit)) {
        if (!std::ranges::equal(prefix, range.prefix, {}, AsciiUpper))
            continue;
        const std::optional<unsigned> number = ParseWhole(name.substr(prefix.size()), range.radix);
        // A number outside this row does not end the search, as a later row may share the prefix.
        // C250 fails the row that ends at 199, and the next one gives (250 - 200) * 2 + 34560 =
        // 34660.
        if (number && *number >= range.firstNumber && *number <= range.NumberAt(range.lastAddress)) {
            const unsigned address = (*number - range.firstNumber) * range.units + range.firstAddress;
            return tagAddress{static_cast<std::uint16_t>(address), range.units};
        }
    }
    return std::nullopt;
}

tagName WithLowByte(const std::string& high, std::uint16_t address)
{
    return {high + '.' + Format(address & 0xFF)};
}

/// Both bytes count modulo 256.
std::optional<tagAddress> JoinBytes(std::optional<unsigned> high, std::string_view lowDigits)
{
    // "1.300" gives 1 * 256 + 44 = 300, as 300 modulo 256 is 44.
    const std::optional<unsigned> low = ParseWhole(lowDigits);
    if (!high || !low)
        return std::nullopt;
    return tagAddress{static_cast<std::uint16_t>(*high << 8 | (*low & 0xFF))};
}

std::optional<tagName> LetterName(std::uint16_t address, bool)
{
    const auto row = std::ranges::find(Letters, address >> 8, &tagLetter::highByte);
    if (row == std::end(Letters))
        return std::nullopt;
    return WithLowByte({row->letter}, address);
}

std::optional<tagAddress> LetterAddress(std::string_view name, bool)
{
    // Just one character may stand before the point. This also keeps front() and substr(2) within
    // the name.
    if (name.find('.') != 1)
        return std::nullopt;
    const auto row = std::ranges::find(Letters, AsciiUpper(name.front()), &tagLetter::letter);
    return row == std::end(Letters) ? std::nullopt : JoinBytes(row->highByte, name.substr(2));
}

std::optional<tagName> BytePairName(std::uint16_t address, bool)
{
    return WithLowByte(Format(address >> 8), address);
}

std::optional<tagAddress> BytePairAddress(std::string_view name, bool)
{
    // Splits at the first point. A second one ends up among the low digits, which ParseWhole then
    // refuses.
    const std::size_t point = name.find('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    return JoinBytes(ParseWhole(name.substr(0, point)), name.substr(point + 1));
}

std::optional<tagName> PlainName(std::uint16_t address, bool)
{
    return tagName{Format(address)};
}

std::optional<tagAddress> PlainAddress(std::string_view name, bool)
{
    // The copy supplies the terminating zero that strtol needs and a string_view does not promise.
    return tagAddress{static_cast<std::uint16_t>(std::strtol(std::string(name).c_str(), nullptr, 10))};
}

} // namespace

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be local to its source file.
const tagNameForm ElementTableForm{true, ElementName, ElementAddress};
const tagNameForm LetterForm{false, LetterName, LetterAddress};
const tagNameForm BytePairForm{false, BytePairName, BytePairAddress};
const tagNameForm PlainForm{true, PlainName, PlainAddress};

} // namespace qlmpac
