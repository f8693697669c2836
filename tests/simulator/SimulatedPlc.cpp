/*
 * Runs the PLC on one thread: Serve waits on the ports, Receive cuts frames from what arrived,
 * Answer finds the replies, and Send and Transmit put them on the port. Faults are looked up once
 * for an accepted frame on its way in and once for a frame on its way out. One mutex guards state,
 * faults and records; the thread holds it while it works and gives it up while it polls, delays or
 * paces its output. The lock is passed down instead of taken again, because a wait releases only
 * one level of the recursive mutex.
 */
#include "tests/simulator/SimulatedPlc.h"

#include <poll.h>

using namespace sim;

namespace {

constexpr int Discovery = 0x40;
constexpr int Lookup = 0x54;

} // namespace

// The connections refer to the port members, and each has its own copy of the exchange. The thread
// starts last, when the list is complete; Serve walks the list without the lock, so it must not
// change afterwards.
CSimulatedPlc::CSimulatedPlc(quint16 udpPort, quint8 host, std::optional<quint16> discoveryPort)
    : m_udp(INADDR_LOOPBACK - 1 + host, udpPort)
{
    m_state.network.address = INADDR_LOOPBACK - 1 + host;
    // Read after the bind, so a request for port 0 ends up here as the real number.
    m_state.network.port = UdpPort();
    const CExchange exchange(std::bind_front(&CSimulatedPlc::Execute, this));
    m_connections.push_back({m_udp, exchange});
    m_connections.push_back({m_terminal, exchange});
    if (discoveryPort) {
        m_discovery.emplace(INADDR_ANY, *discoveryPort, CUdpPort::Sharing::Shared);
        m_connections.push_back({*m_discovery, exchange});
    }
    m_thread = std::thread(&CSimulatedPlc::Serve, this);
}

CSimulatedPlc::~CSimulatedPlc()
{
    {
        const Lock lock(m_mutex);
        m_stopping = true;
    }
    // Ends a delay or a paced transmission at once; a poll lasts 20 ms at most before Serve checks
    // m_stopping.
    m_stopped.notify_one();
    m_thread.join();
}

std::optional<quint16> CSimulatedPlc::DiscoveryPort() const
{
    return m_discovery ? std::optional(m_discovery->Number()) : std::nullopt;
}

// The copy is made under the lock, so CommandCodes and Requests can walk it while the thread goes
// on recording.
std::vector<CSimulatedPlc::tagCommand> CSimulatedPlc::Commands() const
{
    const Lock lock(m_mutex);
    return m_commands;
}

std::vector<int> CSimulatedPlc::CommandCodes() const
{
    std::vector<int> codes;
    for (const tagCommand& command : Commands())
        codes.push_back(command.code);
    return codes;
}

QByteArrayList CSimulatedPlc::Requests(int code) const
{
    QByteArrayList requests;
    for (const tagCommand& command : Commands()) {
        if (command.code == code)
            requests.push_back(command.request);
    }
    return requests;
}

std::vector<tagFrame> CSimulatedPlc::ReceivedFrames() const
{
    const Lock lock(m_mutex);
    return m_frames;
}

void CSimulatedPlc::ClearRecords()
{
    const Lock lock(m_mutex);
    m_commands.clear();
    m_frames.clear();
}

void CSimulatedPlc::StopRecording()
{
    const Lock lock(m_mutex);
    m_recording = false;
}

void CSimulatedPlc::AddFault(const tagFault& fault)
{
    const Lock lock(m_mutex);
    m_faults.Add(fault);
}

void CSimulatedPlc::AddRandomFaults(unsigned seed, double share, std::chrono::milliseconds longestDelay,
                                    std::vector<sim::Mishap> mishaps)
{
    const Lock lock(m_mutex);
    m_faults.Randomise(seed, share, longestDelay, std::move(mishaps));
}

void CSimulatedPlc::RefuseCommand(int code)
{
    const Lock lock(m_mutex);
    // An entry without a value means refusal; no entry at all means normal execution.
    m_fixedReplies[code] = std::nullopt;
}

void CSimulatedPlc::ReplyWith(int code, const QByteArray& reply)
{
    const Lock lock(m_mutex);
    m_fixedReplies[code] = reply;
}

void CSimulatedPlc::SendAtLinePace(bool paced)
{
    const Lock lock(m_mutex);
    m_linePace = paced;
}

void CSimulatedPlc::ClearFaults()
{
    const Lock lock(m_mutex);
    // Drops listed and random faults together, as the random share falls back to 0.
    m_faults = {};
    m_fixedReplies.clear();
    for (tagConnection& connection : m_connections)
        connection.exchange.Forget();
}

void CSimulatedPlc::Serve()
{
    constexpr int stopCheckMs = 20;
    for (;;) {
        std::vector<pollfd> ports;
        for (const tagConnection& connection : m_connections)
            ports.push_back({connection.port.Descriptor(), POLLIN, 0});
        ::poll(ports.data(), ports.size(), stopCheckMs);
        Lock lock(m_mutex);
        if (m_stopping)
            return;
        for (tagConnection& connection : m_connections)
            Receive(connection, lock);
    }
}

void CSimulatedPlc::Receive(tagConnection& connection, Lock& lock)
{
    // A frame may arrive in pieces; an unfinished one stays here for the next round.
    connection.received += connection.port.Receive();
    while (const std::optional<tagFrame> frame = TakeFrame(connection.received)) {
        // A new serial word thus takes effect right after the reply to the command that set it.
        if (&connection.port == &m_terminal && !m_terminal.Matches(m_state.serialWord))
            continue;
        // A PLC hears every broadcast of the network, but answers only discovery among them.
        if (m_discovery && &connection.port == &*m_discovery && frame->type != Discovery)
            continue;
        if (m_recording)
            m_frames.push_back(*frame);

        // Comes after the checks above, so frames passed over there do not use up a fault's skip
        // or times.
        const tagFault fault = m_faults.For(Direction::ToPlc, *frame);
        if (fault.mishap == Mishap::Refuse) {
            connection.exchange.Forget();
            // A damaged frame would fail its checksum and never be taken, so it is simply not
            // answered.
            Send(connection.port, {Refuse, frame->sequence}, lock);
        } else if (fault.mishap != Mishap::Corrupt) {
            for (int left = Passages(fault, lock); left > 0; --left)
                Answer(connection, *frame, lock);
        }
    }
}

void CSimulatedPlc::Answer(tagConnection& connection, const tagFrame& frame, Lock& lock)
{
    if (frame.type == Discovery) {
        Send(connection.port, {Discovery, NoSequence, DiscoveryPayload(m_state)}, lock);
    } else if (frame.type == Lookup) {
        // The acknowledge travels in front, within the same transmission. The mishap found for the
        // reply drops or repeats both, but corrupts only the reply.
        Send(connection.port, {Lookup, NoSequence, LookupPayload(m_state, frame.payload)}, lock, tagFrame{Ack}.Bytes());
    } else {
        for (const tagFrame& answer : connection.exchange.Answer(frame))
            Send(connection.port, answer, lock);
    }
}

void CSimulatedPlc::Send(CPort& port, const tagFrame& frame, Lock& lock, const QByteArray& prefix)
{
    const tagFault fault = m_faults.For(Direction::FromPlc, frame);
    QByteArray bytes = frame.Bytes();
    // Done after the checksum is formed, so the two disagree. An acknowledge without payload has 7
    // bytes: its middle is byte 3, the sequence, and an `at` of 9 wraps to 2.
    if (fault.mishap == Mishap::Corrupt)
        bytes[fault.at.value_or(bytes.size() / 2) % bytes.size()] ^= fault.flip;
    for (int left = Passages(fault, lock); left > 0; --left)
        Transmit(port, prefix + bytes, lock);
}

void CSimulatedPlc::Transmit(CPort& port, const QByteArray& bytes, Lock& lock)
{
    if (&port != &m_terminal || !m_linePace) {
        port.Send(bytes);
        return;
    }
    using Clock = std::chrono::steady_clock;
    const std::chrono::duration<double> character(double(BitsPerCharacter(m_state.serialWord)) /
                                                  BaudRate(m_state.serialWord));
    // A reader is woken about once a millisecond, and finds what the line has carried by then.
    constexpr std::chrono::milliseconds wakeUp(1);
    const Clock::time_point start = Clock::now();
    for (qsizetype sent = 0; sent < bytes.size() && !m_stopping;) {
        const auto carried = static_cast<qsizetype>((Clock::now() - start) / character);
        // With 10 bits at 115200 baud a character takes 87 µs: one goes out at once, and after 1
        // ms the line has carried 11, so 10 follow. The lower bound of 1 keeps the loop moving
        // when no further character is due yet.
        const qsizetype piece = std::clamp<qsizetype>(carried - sent, 1, bytes.size() - sent);
        port.Send(bytes.mid(sent, piece));
        sent += piece;
        const auto due = start + std::chrono::duration_cast<Clock::duration>(character * double(sent));
        m_stopped.wait_until(lock, std::max(due, Clock::now() + wakeUp), [this] { return m_stopping; });
    }
}

/// How often the frame gets through; returns after its delay.
int CSimulatedPlc::Passages(const tagFault& fault, Lock& lock)
{
    if (fault.mishap == Mishap::Delay)
        m_stopped.wait_for(lock, fault.delay, [this] { return m_stopping; });
    if (fault.mishap == Mishap::Repeat)
        return 2;
    // A corrupted frame must count as 1, since Send still transmits the damaged bytes.
    return fault.mishap == Mishap::Drop ? 0 : 1;
}

std::optional<QByteArray> CSimulatedPlc::Execute(int code, const QByteArray& request)
{
    if (m_recording)
        m_commands.push_back({code, request});
    // A fixed reply leaves m_state untouched. The qualifier is needed because the member Execute
    // hides the function of the same name.
    return m_fixedReplies.contains(code) ? m_fixedReplies[code] : sim::Execute(m_state, code, request);
}
