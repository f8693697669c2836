/* Shows that both public headers serve a plain C program. */

#include "modbus/addrconv/QLMPAC.h"
#include "modbus/master/QLMC.h"

int ReadRegistersOneAndZeroInC(QLMC_Handle master, uint16_t values[2])
{
    const tagModbusStation station = {.unit = 1, .attempts = 1};
    tagModbusItem items[] = {{.address = 1}, {.address = 0}};
    const int result = QLMC_ReadRegisters(master, &station, items, 2);
    values[0] = items[0].value;
    values[1] = items[1].value;
    return result;
}
