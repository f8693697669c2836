#pragma once

#include "modbus/master/Bytes.h"
#include "modbus/master/QLCommandBase.h"

namespace qlmc {

/// Turns a command into one request and takes its reply. "Data" is what follows the function code.
class CModbusPduCodec
{
public:
    /// Non-zero allows the vendor's function codes. The value is kept as the caller gave it.
    int externalProtocol = 0;

    /// Sorts and merges the items and chooses the function code that can carry them all.
    QLMC_Result Plan(CQLCommandBase& command) const;

    static Bytes Build(const CQLCommandBase& command);

    /// Only a guide for the serial time-out.
    static std::size_t GetExpectedReplyLength(const CQLCommandBase& command);

    /// The length of the data of a reply to the command that begins with `firstDataByte`.
    static std::size_t ReplyDataLength(const CQLCommandBase& command, std::uint8_t firstDataByte);

    /// Whether the data answers the command. Only then does a read hand its values to the caller.
    static bool Check(CQLCommandBase& command, ByteView data);
};

} // namespace qlmc
