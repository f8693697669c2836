#include "comm/link/protocol/Communicators.h"

#include "platform/io/ComPorts.h"
#include "platform/io/SerialChannel.h"
#include "platform/io/SocketChannels.h"

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace plclink {
namespace {

/// A wait is cut into slices so that a cancel is noticed promptly.
constexpr milliseconds ReadSlice = 16ms;
/// The answers to a dozen repeated frames. Another device that talks without pause must not keep the link waiting for
/// ever.
constexpr std::size_t MostLateBytes = 4096;

int GapCharacters(quint32 baudRate)
{
    static const std::map<quint32, int> byRate = {{1200, 12},  {2400, 12},  {4800, 12}, {9600, 14},
                                                  {19200, 18}, {38400, 26}, {57600, 34}};
    constexpr int atOtherRates = 62;
    const auto found = byRate.find(baudRate);
    return found == byRate.end() ? atOtherRates : found->second;
}

} // namespace

bool CQLCommunicatorBase::Open()
{
    if (IsOpen())
        return false;
    m_channel = OpenChannel();
    m_pacer = {};
    // Another line, or the same at other settings, may bring another PLC. Late answers that are still on their way
    // from before are still waited out.
    m_lateness.reset();
    m_lateAnswer.reset();
    m_toldLateAnswer = false;
    return IsOpen();
}

bool CQLCommunicatorBase::SetConfig(const __CommConfigInfo_struct& config)
{
    if (IsOpen())
        return false;
    m_config = config;
    return true;
}

int CQLCommunicatorBase::Read(std::span<std::uint8_t> buffer, milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    if (!IsOpen())
        return NotOpen;
    if (buffer.empty())
        return NoBuffer;

    const Clock::time_point deadline = Clock::now() + timeout;
    for (milliseconds left = timeout; left > 0ms; left = std::chrono::ceil<milliseconds>(deadline - Clock::now())) {
        // The answer to a request that went out may be here already, and then it counts.
        const bool cancelled = IsCancelled();
        const tagReadResult result = m_channel->Read(buffer, cancelled ? 0ms : std::min(left, ReadSlice));
        if (result.status == ReadStatus::Failed)
            return NotOpen;
        if (result.status == ReadStatus::Data && !IsFromPlc(result))
            continue;
        if (result.status == ReadStatus::Data && (result.size > 0 || !cancelled)) {
            if (result.size > 0)
                NoteArrival();
            return static_cast<int>(result.size);
        }
        if (cancelled)
            return Cancelled;
    }
    return NothingArrived;
}

CQLCommunicatorBase::Sent CQLCommunicatorBase::Send(std::span<const std::uint8_t> bytes, bool heedCancel)
{
    if (!IsOpen() || !HasDestination() || bytes.empty())
        return Sent::Failed;
    if (heedCancel && IsCancelled())
        return Sent::HeldBack;
    m_pacer.AwaitTurn();
    // The gap may be long on a slow line, and the user may have cancelled meanwhile.
    if (heedCancel && IsCancelled())
        return Sent::HeldBack;
    const bool written = m_channel->Write(bytes);
    m_pacer.StartGap(GetGap());
    m_lastTraffic = std::chrono::steady_clock::now();
    return written ? Sent::All : Sent::Failed;
}

void CQLCommunicatorBase::NoteAnswer(milliseconds lateness, milliseconds took, milliseconds waited)
{
    m_lateness = std::max(m_lateness.value_or(0ms), lateness);
    if (took > waited && !std::exchange(m_toldLateAnswer, true))
        m_lateAnswer = tagLateAnswer{took, waited};
}

void CQLCommunicatorBase::ExpectLateAnswers(milliseconds margin, milliseconds unknownLateness, milliseconds workTime)
{
    const tagLateAnswers expected{{}, margin, unknownLateness, workTime, std::exchange(m_unheardExchange, false)};
    const auto end = std::chrono::steady_clock::now() + Quiet(expected) + workTime;
    if (end <= m_lateAnswers.end) {
        m_lateAnswers.followsUnheardExchange = m_lateAnswers.followsUnheardExchange || expected.followsUnheardExchange;
        return;
    }
    m_lateAnswers = expected;
    m_lateAnswers.end = end;
}

// What the link learnt from an answer that may have been an earlier exchange's is too short.
milliseconds CQLCommunicatorBase::Quiet(const tagLateAnswers& expected) const
{
    const milliseconds learnt = m_lateness.value_or(expected.unknownLateness);
    return expected.margin + (expected.followsUnheardExchange ? std::max(learnt, expected.unknownLateness) : learnt);
}

void CQLCommunicatorBase::NoteArrival()
{
    m_lastTraffic = std::chrono::steady_clock::now();
}

bool CQLCommunicatorBase::Purge()
{
    if (!IsOpen())
        return true;
    // What arrives during the gap still belongs to the last exchange.
    m_pacer.AwaitTurn();
    if (!DiscardLateAnswers())
        return false;
    m_channel->Purge();
    return true;
}

// A busy PLC answers the frames it heard one after another, each as late as the last, so each late answer may have
// another behind it: the wait lasts until the line has been quiet for longer than the PLC takes to answer. Each byte
// that comes teaches how late the PLC is, counted from the last frame that went out or came in before it. A deadline
// alone would let an answer that comes right after it through.
bool CQLCommunicatorBase::DiscardLateAnswers()
{
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t scratchSize = 512;
    std::array<std::uint8_t, scratchSize> scratch;
    std::size_t discarded = 0;
    for (Clock::time_point now = Clock::now(); now < m_lateAnswers.end; now = Clock::now()) {
        if (IsCancelled())
            return false;
        const milliseconds left = std::chrono::ceil<milliseconds>(m_lateAnswers.end - now);
        const tagReadResult result = m_channel->Read(scratch, std::min(left, ReadSlice));
        if (result.status == ReadStatus::Failed)
            break;
        discarded += result.size;
        if (result.size == 0 || discarded > MostLateBytes)
            continue;
        const Clock::time_point arrival = Clock::now();
        const milliseconds took = std::chrono::ceil<milliseconds>(arrival - m_lastTraffic);
        m_lastTraffic = arrival;
        // Only the first answer may have waited for the PLC's work.
        NoteAnswer(std::max(took - std::exchange(m_lateAnswers.workTime, 0ms), 0ms), took, m_lateAnswers.margin);
        m_lateAnswers.end = std::max(m_lateAnswers.end, arrival + Quiet(m_lateAnswers));
    }
    m_lateAnswers = {};
    return true;
}

milliseconds CCommunicatorSerialPort::GetTimeout(int timeoutCode) const
{
    const auto onTheLine = std::chrono::floor<milliseconds>(TimeOfCharacters(timeoutCode));
    return std::max({milliseconds(GetConfig().timeoutMs), 20ms, onTheLine}) + 100ms;
}

CQLCommunicatorBase::Gap CCommunicatorSerialPort::GetGap() const
{
    return std::max(TimeOfCharacters(GapCharacters(GetConfig().baudRate)), Gap(1));
}

CQLCommunicatorBase::Gap CCommunicatorSerialPort::TimeOfCharacters(int count) const
{
    constexpr double bitsPerCharacter = 11;
    return Gap(count * bitsPerCharacter * 1000 / std::max(GetConfig().baudRate, 1u));
}

std::unique_ptr<IChannel> CCommunicatorSerialPort::OpenChannel()
{
    const __CommConfigInfo_struct& config = GetConfig();
    if (config.kind != CommKind::Serial)
        return nullptr;

    tagSerialLine line{config.baudRate, config.dataBits, static_cast<SerialParity>(config.parity), std::nullopt};
    if (config.stopBits == 1)
        line.stopBits = SerialStopBits::One;
    else if (config.stopBits == 2)
        line.stopBits = SerialStopBits::Two;
    return OpenSerialChannel(ComPortDevice(config.comPort), line);
}

milliseconds CCommunicatorUDP::GetTimeout(int) const
{
    return std::max(milliseconds(GetConfig().timeoutMs), GetConfig().inLan ? 500ms : 1000ms);
}

std::unique_ptr<IChannel> CCommunicatorUDP::OpenChannel()
{
    const __CommConfigInfo_struct& config = GetConfig();
    if (config.kind != CommKind::Udp)
        return nullptr;

    m_plcAddress = ParseIpv4(config.remoteAddress.trimmed().toStdString());
    return OpenUdpChannel({{}, config.localPort}, {m_plcAddress.value_or(Ipv4Address{}), config.remotePort});
}

} // namespace plclink
