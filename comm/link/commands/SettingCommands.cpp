#include "comm/link/commands/SettingCommands.h"

#include "platform/Archive.h"
#include "platform/CodePage936.h"
#include "platform/Numbers.h"
#include "platform/io/BaudRates.h"
#include "platform/io/Ipv4.h"

#include <QRandomGenerator>

// The PLC sends the clock, the serial word and its port number in one byte order and expects them in the other.

namespace plclink {
namespace {

constexpr std::endian Big = std::endian::big;

auto ClockFields(auto& clock)
{
    return std::array{&clock.year, &clock.month, &clock.day, &clock.hour, &clock.minute, &clock.second, &clock.weekday};
}

constexpr std::size_t InfoWords = sizeof(__PLC_ReadInfo_Out_struct) / 2;

/// For each word of the record, the word of the reply that it takes.
constexpr std::array<quint8, InfoWords> InfoSources = {0,  1,  22, 23, 2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25, 24,
                                                       26, 37, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

/// The block comes in three sizes; a size between two of them counts as the smaller.
std::size_t InfoWordsIn(qsizetype bytes)
{
    for (const qsizetype size : {76, 74, 50}) {
        if (bytes >= size)
            return size / 2;
    }
    return 0;
}

enum SerialWord : quint16 {
    BaudRateMask = 0x07,
    TwoStopBits = 0x08,
    ParityMask = 0x30,
    EvenParity = 0x20,
    OddParity = 0x30,
    SevenDataBits = 0x40,
};

/// The first octet travels last.
QString ReadAddress(CArchive& reply)
{
    Ipv4Address address;
    reply.Transfer(address);
    std::ranges::reverse(address);
    return QString::fromStdString(FormatIpv4(address));
}

void WriteAddress(CArchive& request, const QString& text)
{
    Ipv4Address address = ParseIpv4(text.trimmed().toStdString()).value_or(Ipv4Address{0xFF, 0xFF, 0xFF, 0xFF});
    std::ranges::reverse(address);
    request.Transfer(address);
}

void WriteNetworkInfo(CArchive& request, const __PLC_NetworkInfo_struct& info)
{
    for (const QString& address : {info.ipAddress, info.subnetMask, info.gateway})
        WriteAddress(request, address);
    request.Write<quint16>(info.port);
}

quint8 RandomByte()
{
    return static_cast<quint8>(QRandomGenerator::global()->generate());
}

/// Two key bytes, then the bytes under a chained transform that the PLC undoes with the same factor.
void WriteScrambled(CArchive& request, const QByteArray& plain)
{
    constexpr quint8 factor = 5;
    const quint8 firstKey = RandomByte();
    quint8 secondKey = 0;
    while (secondKey == 0 || secondKey == firstKey)
        secondKey = RandomByte();
    request.Write<quint8>(firstKey);
    request.Write<quint8>(secondKey);

    const quint8 sum = firstKey + secondKey;
    const quint8 difference = firstKey - secondKey;
    quint8 running = firstKey;
    for (qsizetype offset = 0; offset < plain.size(); ++offset) {
        const auto byte = static_cast<quint8>(plain[offset]);
        running *= factor;
        request.Write<quint8>((offset % 2 ? (byte - difference) ^ sum : (byte + sum) ^ difference) + running);
    }
}

} // namespace

void CPLC_ReadClock::ReadReply(CArchive& reply)
{
    if (!Require(reply, reply.Remaining() == 14))
        return;
    for (quint16* field : ClockFields(m_output))
        *field = reply.Read<quint16>();
    const __PLC_ReadClock_Out_struct& clock = m_output;
    Require(reply, clock.year >= 1900 && clock.year <= 3000 && clock.month <= 12 && clock.day <= 31 &&
                       clock.hour <= 24 && clock.minute <= 60 && clock.second <= 60 && clock.weekday <= 7);
}

void CPLC_WriteClock::WriteRequest(CArchive& request) const
{
    for (const quint16* field : ClockFields(m_input))
        request.Write<quint16>(*field, Big);
}

void CPLC_ReadInfo::ReadReply(CArchive& reply)
{
    const std::size_t count = InfoWordsIn(reply.Remaining());
    Require(reply, count > 0);
    std::array<quint16, InfoWords> sent{};
    for (quint16& word : std::span(sent).first(count))
        word = reply.Read<quint16>(Big);

    std::array<quint16, InfoWords> record;
    std::ranges::transform(InfoSources, record.begin(), [&sent](quint8 source) { return sent[source]; });
    m_output = std::bit_cast<__PLC_ReadInfo_Out_struct>(record);
}

void CPLC_ReadSerialSetting::ReadReply(CArchive& reply)
{
    if (!Require(reply, reply.Remaining() == 2))
        return;
    const auto word = reply.Read<quint16>();
    m_output.baudRate = BaudRates[word & BaudRateMask];
    m_output.dataBits = word & SevenDataBits ? 7 : 8;
    m_output.stopBits = word & TwoStopBits ? 2 : 1;
    if ((word & ParityMask) == EvenParity)
        m_output.parity = CommParity::Even;
    else if ((word & ParityMask) == OddParity)
        m_output.parity = CommParity::Odd;
}

void CPLC_WriteSerialSetting::WriteRequest(CArchive& request) const
{
    // A rate that is not listed becomes the last one.
    auto word =
        static_cast<quint16>(std::find(BaudRates.begin(), BaudRates.end() - 1, m_input.baudRate) - BaudRates.begin());
    if (m_input.stopBits == 2)
        word |= TwoStopBits;
    if (m_input.parity == CommParity::Even)
        word |= EvenParity;
    else if (m_input.parity == CommParity::Odd)
        word |= OddParity;
    if (m_input.dataBits == 7)
        word |= SevenDataBits;
    request.Write<quint16>(word, Big);
}

void CPLC_ReadNetworkInfo::ReadReply(CArchive& reply)
{
    if (!Require(reply, reply.Remaining() == 14))
        return;
    for (QString* address : {&m_output.ipAddress, &m_output.subnetMask, &m_output.gateway})
        *address = ReadAddress(reply);
    m_output.port = reply.Read<quint16>(Big);
}

void CPLC_WriteNetworkInfoByNetwork::WriteRequest(CArchive& request) const
{
    request.WriteZeros(6);
    WriteNetworkInfo(request, m_input);
}

void CPLC_WriteNetworkInfoBySerialPort::WriteRequest(CArchive& request) const
{
    WriteNetworkInfo(request, m_input);
}

CPLC_WritePLCMachineNumber::CPLC_WritePLCMachineNumber(const __PLC_WritePLCMachineNumber_In_struct& input)
    : CSendingCommand(input, input.mode == MachineNumberMode::Scrambled ? PlcCommand::WriteScrambledMachineNumber
                                                                        : PlcCommand::WriteMachineNumber)
{}

void CPLC_WritePLCMachineNumber::WriteRequest(CArchive& request) const
{
    const QByteArray text = ToCp936(m_input.machineNumber);
    const bool plain = m_input.mode == MachineNumberMode::Plain;
    if (!Require(request, text.size() == 13 && (plain || m_input.mode == MachineNumberMode::Scrambled)))
        return;

    const quint32 seriesBit = text[1] == '5' || text[1] == '6' ? 1u << 31 : 0;
    const quint32 number = LeadingUInt(QString::fromLatin1(text.sliced(4))) | seriesBit;
    const auto product = static_cast<quint16>(LeadingInt(m_input.productNumber));
    if (plain) {
        request.Write<quint32>(number);
        request.WriteBytes(std::array{text[3], text[2], text[1], text[0]});
        request.Write<quint16>(product);
        return;
    }

    CArchive mixed = CArchive::ForStoring();
    mixed.Write<quint16>(number >> 16);
    mixed.Write<quint8>(RandomByte());
    mixed.Write<quint16>(number & 0xFFFF);
    mixed.WriteBytes(std::array{text[1], text[0], static_cast<char>(RandomByte()), text[3], text[2]});
    mixed.Write<quint16>(product);
    WriteScrambled(request, mixed.Bytes());
}

} // namespace plclink
