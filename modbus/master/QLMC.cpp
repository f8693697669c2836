#include "modbus/master/QLMC.h"

#include "modbus/master/ModbusMasterInterface.h"

#include <map>
#include <mutex>

using namespace qlmc;

static_assert(sizeof(tagModbusItem) == 4 && sizeof(tagModbusStation) == 12);
static_assert(sizeof(tagModbusCOMConfig) == 16 && sizeof(tagModbusETHConfig) == 16);

namespace {

struct tagInstance
{
    std::mutex lock;
    CModbusMasterInterface master;
};

/// A handle is a number that is never given out twice, not an address, so a stale one cannot reach another slave.
class CHandles
{
public:
    QLMC_Handle Create()
    {
        const std::lock_guard guard(m_lock);
        const auto handle = reinterpret_cast<QLMC_Handle>(++m_last);
        m_live.emplace(handle, std::make_shared<tagInstance>());
        return handle;
    }

    std::shared_ptr<tagInstance> Find(QLMC_Handle handle)
    {
        const std::lock_guard guard(m_lock);
        const auto found = m_live.find(handle);
        return found == m_live.end() ? nullptr : found->second;
    }

    std::shared_ptr<tagInstance> Take(QLMC_Handle handle)
    {
        const std::lock_guard guard(m_lock);
        const auto node = m_live.extract(handle);
        return node ? node.mapped() : nullptr;
    }

private:
    std::mutex m_lock;
    std::map<QLMC_Handle, std::shared_ptr<tagInstance>> m_live;
    std::uintptr_t m_last = 0xC4F15D2A;
};

CHandles& Handles()
{
    static CHandles handles;
    return handles;
}

thread_local float lastElapsedMs = 0;

/// What a function returns when its call cannot be made.
struct tagRefusals
{
    int badHandle;
    int noMemory;
};
constexpr tagRefusals AsResultCode{QLMC_BAD_ARGUMENT, QLMC_NO_MEMORY};
constexpr tagRefusals AsTruth{0, 0};
constexpr tagRefusals AsOpenOrClose{QLMC_BAD_ARGUMENT, 0};

template <typename Call>
int Locked(QLMC_Handle handle, Call call, tagRefusals refusals = AsResultCode)
{
    const std::shared_ptr<tagInstance> instance = Handles().Find(handle);
    if (!instance)
        return refusals.badHandle;
    try {
        const std::lock_guard guard(instance->lock);
        return call(instance->master);
    } catch (const std::bad_alloc&) {
        return refusals.noMemory;
    }
}

int GetType(QLMC_Handle handle, int* type, int (CModbusMasterInterface::*get)() const)
{
    if (!type)
        return QLMC_BAD_ARGUMENT;
    return Locked(handle, [&](CModbusMasterInterface& master) {
        *type = (master.*get)();
        return QLMC_OK;
    });
}

/// Sets the configuration from a constant record, or gets it into a writable one.
template <typename Config>
int ExchangeConfig(QLMC_Handle handle, Config* config, int size)
{
    if (!config)
        return QLMC_BAD_ARGUMENT;
    return Locked(handle, [&](CModbusMasterInterface& master) {
        auto* transport = dynamic_cast<CConfiguredCommunicator<std::remove_const_t<Config>>*>(master.Communicator());
        if (!transport)
            return QLMC_WRONG_TRANSPORT;
        if (size != sizeof(Config))
            return QLMC_FAILED;
        if constexpr (std::is_const_v<Config>)
            return transport->SetConfig(*config) ? QLMC_OK : QLMC_FAILED;
        else
            *config = transport->GetConfig();
        return QLMC_OK;
    });
}

template <typename Command, typename Item>
int DataCall(QLMC_Handle handle, const tagModbusStation* station, Item* items, int count)
{
    if (!station || !items || count < 1 || station->attempts == 0)
        return QLMC_BAD_ARGUMENT;
    return Locked(handle, [&](CModbusMasterInterface& master) {
        Command command(*station, std::span(items, count));
        const QLMC_Result result = master.Execute(command);
        lastElapsedMs = command.elapsedMs.value_or(lastElapsedMs);
        return result;
    });
}

} // namespace

QLMC_Handle QLMC_CreateInterface()
{
    try {
        return Handles().Create();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int QLMC_DestroyInterface(QLMC_Handle handle)
{
    return Handles().Take(handle) ? QLMC_OK : QLMC_BAD_ARGUMENT;
}

int QLMC_IsValidHandle(QLMC_Handle handle)
{
    return Handles().Find(handle) != nullptr;
}

int QLMC_SetCommunicatorType(QLMC_Handle handle, int type)
{
    return Locked(handle, [type](auto& master) { return master.SetCommunicatorType(type); });
}

int QLMC_GetCommunicatorType(QLMC_Handle handle, int* type)
{
    return GetType(handle, type, &CModbusMasterInterface::GetCommunicatorType);
}

int QLMC_SetProtocolType(QLMC_Handle handle, int type)
{
    return Locked(handle, [type](auto& master) { return master.SetProtocolType(type); });
}

int QLMC_GetProtocolType(QLMC_Handle handle, int* type)
{
    return GetType(handle, type, &CModbusMasterInterface::GetProtocolType);
}

int QLMC_EnableExternalProtocol(QLMC_Handle handle, int enable)
{
    const auto call = [enable](auto& master) {
        return master.Protocol() && master.Protocol()->EnableExternalProtocol(enable);
    };
    return Locked(handle, call, AsTruth);
}

int QLMC_IsExternalProtocolEnabled(QLMC_Handle handle)
{
    const auto call = [](auto& master) {
        return master.Protocol() ? master.Protocol()->IsExternalProtocolEnabled() : 0;
    };
    return Locked(handle, call, AsTruth);
}

int QLMC_SetCOMConfig(QLMC_Handle handle, const tagModbusCOMConfig* config, int size)
{
    return ExchangeConfig(handle, config, size);
}

int QLMC_GetCOMConfig(QLMC_Handle handle, tagModbusCOMConfig* config, int size)
{
    return ExchangeConfig(handle, config, size);
}

int QLMC_SetEthernetConfig(QLMC_Handle handle, const tagModbusETHConfig* config, int size)
{
    return ExchangeConfig(handle, config, size);
}

int QLMC_GetEthernetConfig(QLMC_Handle handle, tagModbusETHConfig* config, int size)
{
    return ExchangeConfig(handle, config, size);
}

int QLMC_Open(QLMC_Handle handle)
{
    const auto call = [](auto& master) { return master.Communicator() && master.Communicator()->Open(); };
    return Locked(handle, call, AsOpenOrClose);
}

int QLMC_Close(QLMC_Handle handle)
{
    const auto call = [](auto& master) {
        if (master.Communicator())
            master.Communicator()->Close();
        return master.Communicator() != nullptr;
    };
    return Locked(handle, call, AsOpenOrClose);
}

int QLMC_IsOpened(QLMC_Handle handle)
{
    const auto call = [](auto& master) { return master.Communicator() && master.Communicator()->IsOpen(); };
    return Locked(handle, call, AsTruth);
}

int QLMC_ReadCoils(QLMC_Handle handle, const tagModbusStation* station, tagModbusItem* items, int count)
{
    return DataCall<CModbusReadCoils>(handle, station, items, count);
}

int QLMC_ReadRegisters(QLMC_Handle handle, const tagModbusStation* station, tagModbusItem* items, int count)
{
    return DataCall<CModbusReadRegisters>(handle, station, items, count);
}

int QLMC_WriteCoils(QLMC_Handle handle, const tagModbusStation* station, const tagModbusItem* items, int count)
{
    return DataCall<CModbusWriteCoils>(handle, station, items, count);
}

int QLMC_WriteRegisters(QLMC_Handle handle, const tagModbusStation* station, const tagModbusItem* items, int count)
{
    return DataCall<CModbusWriteRegisters>(handle, station, items, count);
}

float QLMC_GetLastElapsedTime()
{
    return lastElapsedMs;
}
