#pragma once

#include "modbus/master/QLCommunicatorBase.h"
#include "modbus/master/QLProtocolBase.h"

namespace qlmc {

/// What a handle stands for: a protocol paired with a transport. Each is null until its type is set.
class CModbusMasterInterface
{
public:
    QLMC_Result SetCommunicatorType(int type);
    int GetCommunicatorType() const { return m_communicator ? int{m_communicator->GetType()} : 0; }
    CQLCommunicatorBase* Communicator() const { return m_communicator.get(); }

    QLMC_Result SetProtocolType(int type);
    int GetProtocolType() const { return m_protocol ? int{m_protocol->GetType()} : 0; }
    CQLProtocolBase* Protocol() const { return m_protocol.get(); }

    QLMC_Result Execute(CQLCommandBase& command);

private:
    std::unique_ptr<CQLProtocolBase> m_protocol;
    std::unique_ptr<CQLCommunicatorBase> m_communicator;
};

} // namespace qlmc
