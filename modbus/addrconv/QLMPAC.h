#ifndef QLMPAC_H
#define QLMPAC_H

/* Converts between the names of a PLC's elements, such as X17, D200 or U3.15, and their Modbus addresses.
 * Every conversion fails until a module identifier is set. All functions may be called from any thread. */

#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The upper half of a module identifier selects the form of the names. */
enum QLMPAC_ModuleID {
    /* The address in decimal. Every identifier outside 0x10000 to 0x5FFFF stands for this one. */
    QLMPAC_PLAIN_NAMES = 0,
    /* X17, M100, D200, U3.15. X and Y are numbered in octal. */
    QLMPAC_ELEMENT_NAMES = 0x10000,
    /* A.5: a letter for the high byte, then the low byte. Words only. */
    QLMPAC_LETTER_NAMES = 0x20000,
    /* 1.2: the high byte, then the low byte. Words only. So are 0x40000 and 0x50000. */
    QLMPAC_BYTE_PAIR_NAMES = 0x30000
};

/* Returns the identifier that was current before. */
uint32_t QLMPAC_SetModuleID(uint32_t moduleId);
uint32_t QLMPAC_GetModuleID(void);

/* The conversions return non-zero for success, and leave their outputs alone when they fail.
 * `isBit` tells coils (non-zero) from registers. `size`, which may be null, receives the number of addresses that the
 * element occupies. `capacity` counts characters, the terminating zero included; a name is never cut short. */
int QLMPAC_ConvertAddressToElementNameA(uint16_t address, char* name, int capacity, int isBit, uint16_t* size);
int QLMPAC_ConvertAddressToElementNameW(uint16_t address, wchar_t* name, int capacity, int isBit, uint16_t* size);
int QLMPAC_ConvertElementNameToAddressA(const char* name, int isBit, uint16_t* address, uint16_t* size);
int QLMPAC_ConvertElementNameToAddressW(const wchar_t* name, int isBit, uint16_t* address, uint16_t* size);

#ifdef __cplusplus
}
#endif

#endif
