#include "app/online/transfer/address/NetworkEntry.h"

#include "app/services/Prompts.h"
#include "platform/Numbers.h"
#include "platform/io/Ipv4.h"

namespace {

QString WithoutBlanks(QString text)
{
    return text.remove(u' ');
}

} // namespace

std::optional<__PLC_NetworkInfo_struct> tagNetworkEntry::Validate(IPrompts& prompts) const
{
    const QString digits = WithoutBlanks(port);
    const qint64 number = ParseInt(digits).value_or(-1);
    if (!std::in_range<quint16>(number)) {
        prompts.Warn(digits.isEmpty() ? tr("Enter the UDP port.")
                                      : tr("%1 is not a UDP port. Enter a number from 0 to 65535.").arg(digits));
        return std::nullopt;
    }

    __PLC_NetworkInfo_struct info{ipAddress, static_cast<quint16>(number), subnetMask, gateway};
    const std::pair<QString&, QString> addresses[] = {
        {info.ipAddress, tr("IP address")}, {info.subnetMask, tr("Subnet mask")}, {info.gateway, tr("Gateway")}};
    for (const auto& [text, field] : addresses) {
        const std::optional<Ipv4Address> address = ParseIpv4(WithoutBlanks(text).toStdString());
        if (!address) {
            prompts.Warn(tr("%1: \"%2\" is not valid. Enter four numbers from 0 to 255 with points between them.")
                             .arg(field, text));
            return std::nullopt;
        }
        text = QString::fromStdString(FormatIpv4(*address));
    }
    return info;
}
