/*
 * Implements the C interface on top of the name forms. Setting a module identifier picks a form by
 * its upper half and publishes a pointer to it, which each conversion then loads once and calls.
 * The narrow and wide variants share the same helpers, and outputs are written after the
 * conversion has succeeded.
 */
#include "modbus/addrconv/QLMPAC.h"

#include "modbus/addrconv/NameForms.h"

#include <algorithm>
#include <atomic>
#include <mutex>

using namespace qlmpac;

namespace {

constexpr std::size_t LongestNarrowName = 127;

// Held while setting, so that two callers cannot leave the form of one beside the identifier of
// the other. Readers do without it.
std::mutex moduleLock;
std::atomic<std::uint32_t> currentModuleId = 0;
// Null until the first identifier is set. It points to constants of static lifetime, so a reader
// may go on using a form that has just been replaced.
std::atomic<const tagNameForm*> currentForm = nullptr;

const tagNameForm& FormOf(std::uint32_t moduleId)
{
    constexpr const tagNameForm* byUpperHalf[] = {&PlainForm,    &ElementTableForm, &LetterForm,
                                                  &BytePairForm, &BytePairForm,     &BytePairForm};
    // 0x2ABCD gives 2, the letter form; the lower half plays no part.
    const std::uint32_t upperHalf = moduleId >> 16;
    return upperHalf < std::size(byUpperHalf) ? *byUpperHalf[upperHalf] : PlainForm;
}

const tagNameForm* CurrentFormFor(bool isBit)
{
    // Loaded once, so that another thread cannot change the form between the test and its use.
    const tagNameForm* form = currentForm;
    return form && (form->hasBits || !isBit) ? form : nullptr;
}

template <typename Char>
bool AddressToName(std::uint16_t address, Char* buffer, int capacity, bool isBit, std::uint16_t* size)
{
    const tagNameForm* form = CurrentFormFor(isBit);
    const std::optional<tagName> name = form && buffer ? form->toName(address, isBit) : std::nullopt;
    // Equality fails too, because the terminating zero needs a place: "X17" takes a capacity of 4.
    // The signed comparison also refuses zero and negative capacities.
    if (!name || std::ssize(name->text) >= capacity)
        return false;
    *std::ranges::copy(name->text, buffer).out = 0;
    if (size)
        *size = name->size;
    return true;
}

bool NameToAddress(std::string_view name, bool isBit, std::uint16_t* address, std::uint16_t* size)
{
    const tagNameForm* form = CurrentFormFor(isBit);
    const std::optional<tagAddress> found = form && address ? form->toAddress(name, isBit) : std::nullopt;
    if (!found)
        return false;
    *address = found->address;
    if (size)
        *size = found->size;
    return true;
}

/// Names are ASCII, so any other character may become one that is in none.
std::string Narrow(std::wstring_view text)
{
    std::string narrow;
    for (const wchar_t character : text)
        narrow += character > 0 && character <= L'~' ? static_cast<char>(character) : '?';
    return narrow;
}

} // namespace

uint32_t QLMPAC_SetModuleID(uint32_t moduleId)
{
    const tagNameForm& form = FormOf(moduleId);
    const std::lock_guard guard(moduleLock);
    currentForm = &form;
    // Identifiers that fall back to plain names are stored as 0, so after setting 0x70000 the
    // getter returns 0.
    return currentModuleId.exchange(&form == &PlainForm ? 0 : moduleId);
}

uint32_t QLMPAC_GetModuleID()
{
    return currentModuleId;
}

int QLMPAC_ConvertAddressToElementNameA(uint16_t address, char* name, int capacity, int isBit, uint16_t* size)
{
    return AddressToName(address, name, capacity, isBit, size);
}

int QLMPAC_ConvertAddressToElementNameW(uint16_t address, wchar_t* name, int capacity, int isBit, uint16_t* size)
{
    return AddressToName(address, name, capacity, isBit, size);
}

int QLMPAC_ConvertElementNameToAddressA(const char* name, int isBit, uint16_t* address, uint16_t* size)
{
    // The null test must come first, since a string_view cannot be made from a null pointer.
    return name && std::string_view(name).size() <= LongestNarrowName && NameToAddress(name, isBit, address, size);
}

int QLMPAC_ConvertElementNameToAddressW(const wchar_t* name, int isBit, uint16_t* address, uint16_t* size)
{
    // Narrow allocates as much as the caller's text demands, and an exception must not cross the C
    // interface.
    try {
        return name && NameToAddress(Narrow(name), isBit, address, size);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
