#pragma once

#include <QString>

#include <vector>

/// A wired or wireless adapter with its first IPv4 address. The addresses are dotted texts.
struct tagNetworkAdapter
{
    QString name;
    QString description;
    QString ipAddress;
    QString subnetMask;
    /// "0.0.0.0" without one.
    QString gateway = QStringLiteral("0.0.0.0");
    /// Hardware, unlike a bridge or a tunnel.
    bool physical = true;
    bool operational = true;
};

/// In the system's order; adapters without an IPv4 address are left out.
std::vector<tagNetworkAdapter> ListNetworkAdapters();

/// The adapter's first gateway in a text of the form of /proc/net/route.
QString GatewayInRouteTable(const QByteArray& table, const QString& adapter);
