#pragma once

#include "comm/nethelp/NetHelpOptions.h"
#include "platform/io/Ipv4.h"

namespace nethelp {

struct tagProductAddress
{
    tagIpv4Endpoint product;
    /// The link must use this port too: it is the one that the server has told the PLC about.
    tagIpv4Endpoint local;
};

std::optional<tagProductAddress> LookUpProduct(const QString& serial, const tagNetHelpOptions& options);

} // namespace nethelp
