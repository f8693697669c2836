#include "comm/nethelp/Lookup.h"

#include "comm/link/protocol/Frame.h"
#include "comm/nethelp/Listener.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/Program.h"

#include <QRegularExpression>
#include <QSettings>

using namespace plclink;

namespace nethelp {
namespace {

constexpr FrameType LookupRequest{0x54};
constexpr int LocalPortCount = 200;
constexpr qsizetype PrefixLength = 4;
constexpr qsizetype AddressPayloadSize = 6;

/// A c, three letters or digits, the year, the month, a digit 1 to 5 and four more.
bool IsSerialNumber(const QString& text)
{
    static const QRegularExpression pattern(R"(\A[cC][a-zA-Z0-9]{3}[0-9]{2}(?:0[1-9]|1[012])[1-5][0-9]{4}\z)");
    return pattern.match(text).hasMatch();
}

std::unique_ptr<ISocketChannel> ConnectToServer(const tagNetHelpOptions& options)
{
    const QString text = options.lookupServer.isEmpty()
                             ? QSettings(CompanyName, ProductName).value("LookupServer").toString()
                             : options.lookupServer;
    const std::optional<Ipv4Address> server = ParseIpv4(text.trimmed().toStdString());
    std::unique_ptr<ISocketChannel> socket;
    for (int tried = 0; server && !socket && tried < LocalPortCount; ++tried) {
        const auto port = static_cast<quint16>(options.firstLocalPort + tried);
        socket = OpenUdpChannel({{}, port}, {*server, options.lookupPort}, UdpPeer::Connected);
    }
    return socket;
}

QByteArray BuildRequest(const QString& serial, tagIpv4Endpoint local)
{
    const quint32 number = LeadingUInt(serial.sliced(PrefixLength));
    CArchive payload = CArchive::ForStoring();
    payload.WriteBytes(serial.first(PrefixLength).toLatin1());
    payload.Write<quint16>(number & 0xFFFF, std::endian::big);
    payload.Write<quint16>(number >> 16, std::endian::big);
    payload.Transfer(local.address, local.port);
    return tagFrame{LookupRequest, tagFrame::Unnumbered, payload.Bytes()}.Encode();
}

/// The server's acknowledge and its answer share one datagram. The payload is empty for an unknown product.
std::optional<QByteArray> AnswerIn(const QByteArray& datagram)
{
    const QByteArray acknowledge = tagFrame{FrameType::Acknowledge}.Encode();
    const std::optional<tagFrame> answer = tagFrame::Decode(datagram.mid(acknowledge.size()));
    if (!answer || datagram != acknowledge + tagFrame{LookupRequest, tagFrame::Unnumbered, answer->payload}.Encode())
        return std::nullopt;
    const qsizetype size = answer->payload.size();
    return size == 0 || size == AddressPayloadSize ? std::optional(answer->payload) : std::nullopt;
}

std::optional<tagIpv4Endpoint> AwaitAnswer(IChannel& socket, const tagNetHelpOptions& options)
{
    CListener listener(options);
    const auto deadline = CListener::Clock::now() + options.lookupTime;
    for (QByteArray datagram; listener.Await(socket, deadline, datagram) == CListener::Outcome::Datagram;) {
        if (const std::optional<QByteArray> payload = AnswerIn(datagram)) {
            CArchive answer = CArchive::ForLoading(*payload);
            tagIpv4Endpoint product;
            answer.Transfer(product.address);
            product.port = answer.Read<quint16>(std::endian::big);
            return answer.Ok() ? std::optional(product) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<tagProductAddress> LookUpProduct(const QString& serial, const tagNetHelpOptions& options)
{
    const std::unique_ptr<ISocketChannel> socket = IsSerialNumber(serial) ? ConnectToServer(options) : nullptr;
    const std::optional<tagIpv4Endpoint> local = socket ? socket->LocalEndpoint() : std::nullopt;
    if (!local || !socket->Write(AsOctets(BuildRequest(serial, *local))))
        return std::nullopt;
    const std::optional<tagIpv4Endpoint> product = AwaitAnswer(*socket, options);
    return product ? std::optional(tagProductAddress{*product, *local}) : std::nullopt;
}

} // namespace nethelp
