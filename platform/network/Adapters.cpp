/*
 * Combines what Qt reports about wired and wireless adapters with two facts from the system: the
 * gateway in the kernel's route table and whether a device stands behind the adapter. The table is
 * read once and then searched by name for each adapter.
 */
#include "platform/network/Adapters.h"

#include "platform/Files.h"

#include <QFileInfo>
#include <QNetworkInterface>
#include <QtEndian>

std::vector<tagNetworkAdapter> ListNetworkAdapters()
{
    const QByteArray routes = ReadWholeFile("/proc/net/route", FileBound::Document).value_or(QByteArray());
    std::vector<tagNetworkAdapter> adapters;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (adapter.type() != QNetworkInterface::Ethernet && adapter.type() != QNetworkInterface::Wifi)
            continue;
        const QList<QNetworkAddressEntry> entries = adapter.addressEntries();
        const auto first = std::ranges::find(entries, QAbstractSocket::IPv4Protocol,
                                             [](const QNetworkAddressEntry& entry) { return entry.ip().protocol(); });
        if (first == entries.end())
            continue;
        adapters.push_back({
            .name = adapter.name(),
            .description = adapter.humanReadableName(),
            .ipAddress = first->ip().toString(),
            .subnetMask = first->netmask().toString(),
            .gateway = GatewayInRouteTable(routes, adapter.name()),
            .physical = QFileInfo::exists("/sys/class/net/" + adapter.name() + "/device"),
            .operational = adapter.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning),
        });
    }
    return adapters;
}

QString GatewayInRouteTable(const QByteArray& table, const QString& adapter)
{
    enum Column { Adapter, Destination, Gateway, Count };
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        // Passes over the blank last line, which has a single empty column, and the rows of other
        // adapters.
        if (columns.size() < Count || columns[Adapter] != adapter.toUtf8())
            continue;
        // The kernel prints the four bytes as one number in the machine's own order.
        if (const quint32 gateway = columns[Gateway].toUInt(nullptr, 16))
            return QHostAddress(qFromBigEndian(gateway)).toString();
    }
    return QStringLiteral("0.0.0.0");
}
