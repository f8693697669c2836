// Target: without a gap, ours takes at most 1.1 times the larger of libmodbus's time and the 1 ms between requests.

#include "tests/modbus/support/Slaves.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int RegisterCount = 32;

void ReadRegistersWithQlmc(benchmark::State& state)
{
    // Declared before the master, so it is destroyed after it: the slave still runs when the
    // connection is torn down.
    const CLibModbusSlave slave(Wire::Tcp);
    QLMC_Handle master = QLMC_CreateInterface();
    QLMC_SetProtocolType(master, QLMC_MODBUS_TCP);
    slave.End().Connect(master);
    const tagModbusStation station{.unit = 1, .attempts = 1};
    // The items name registers 0 to 31 with a value of 0, the same block that the libmodbus
    // benchmark reads from address 0, so that the two times can be compared.
    tagModbusItem items[RegisterCount];
    for (std::uint16_t index = 0; index < RegisterCount; ++index)
        items[index] = {index, 0};

    for (auto _ : state) {
        if (QLMC_ReadRegisters(master, &station, items, RegisterCount) != QLMC_OK)
            state.SkipWithError("The read failed.");
    }
    QLMC_DestroyInterface(master);
}
BENCHMARK(ReadRegistersWithQlmc)->UseRealTime()->Unit(benchmark::kMillisecond);

void ReadRegistersWithLibModbus(benchmark::State& state)
{
    const CLibModbusSlave slave(Wire::Tcp);
    // This only creates the context; modbus_connect opens the socket.
    modbus_t* master = modbus_new_tcp("127.0.0.1", slave.End().Port());
    modbus_set_slave(master, 1);
    modbus_connect(master);
    std::uint16_t values[RegisterCount];

    for (auto _ : state) {
        // libmodbus returns the number of registers read, or -1 on failure, so any result but 32
        // counts as an error.
        if (modbus_read_registers(master, 0, RegisterCount, values) != RegisterCount)
            state.SkipWithError("The read failed.");
    }
    // Closing needs the context, so it comes before the free.
    modbus_close(master);
    modbus_free(master);
}
BENCHMARK(ReadRegistersWithLibModbus)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
