#pragma once

#include "tests/simulator/Controller.h"
#include "tests/simulator/Exchange.h"
#include "tests/simulator/Faults.h"
#include "tests/simulator/Ports.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

/// A PLC for tests, on a UDP port of the loopback and on a pseudo-terminal, served by a thread of its own. It stores
/// programs but runs none. The same UDP port answers discovery and stands in for the lookup server. Asked to, it also
/// answers the broadcasts of discovery on a port of every address, as a PLC on the network does.
///
///     CSimulatedPlc plc;
///     plc.State()->memory.SetWord("D0", -1);
///     ...
///     EXPECT_THAT(plc.CommandCodes(), ElementsAre(4, 36, 10));
///
/// tests/simulator/link/ connects the product's link to it.
class CSimulatedPlc
{
public:
    struct tagCommand
    {
        int code;
        QByteArray request;
    };

    /// The PLC waits while one of these exists, so use it within one statement.
    class CLockedState
    {
    public:
        CLockedState(std::recursive_mutex& mutex, sim::tagPlcState& state) : m_lock(mutex), m_state(state) {}
        sim::tagPlcState* operator->() const { return &m_state; }

    private:
        std::unique_lock<std::recursive_mutex> m_lock;
        sim::tagPlcState& m_state;
    };

    /// Port 0 is any free one. `host` ends its address, so that two can share a port. Several PLCs can share a
    /// discovery port. Throws std::system_error when a port cannot be opened.
    explicit CSimulatedPlc(quint16 udpPort = 0, quint8 host = 1, std::optional<quint16> discoveryPort = std::nullopt);
    ~CSimulatedPlc();

    static QString Address() { return QStringLiteral("127.0.0.1"); }
    quint16 UdpPort() const { return m_udp.Number(); }
    const QString& SerialDevice() const { return m_terminal.Device(); }
    std::optional<quint16> DiscoveryPort() const;

    CLockedState State() { return {m_mutex, m_state}; }

    /// The commands whose requests arrived whole, refused ones too; a repeated request counts once.
    std::vector<tagCommand> Commands() const;
    std::vector<int> CommandCodes() const;
    /// The requests of the commands with that code.
    QByteArrayList Requests(int code) const;
    /// Every frame from the PC, before any mishap.
    std::vector<sim::tagFrame> ReceivedFrames() const;
    void ClearRecords();
    /// For a long run, whose memory must stay flat.
    void StopRecording();

    void AddFault(const sim::tagFault& fault);
    void AddRandomFaults(unsigned seed, double share, std::chrono::milliseconds longestDelay,
                         std::vector<sim::Mishap> mishaps = {sim::Mishap::Drop, sim::Mishap::Corrupt,
                                                             sim::Mishap::Repeat, sim::Mishap::Delay});
    /// As if the cable were pulled.
    void GoSilent() { AddFault({.times = sim::Always}); }
    /// Every frame to the computer leaves so much later, and the PLC hears nothing meanwhile.
    void AnswerLate(std::chrono::milliseconds delay)
    {
        AddFault(
            {.direction = sim::Direction::FromPlc, .mishap = sim::Mishap::Delay, .times = sim::Always, .delay = delay});
    }
    /// The pseudo-terminal hands over what the PLC sends a few characters at a time, no faster than its line speed
    /// carries them, as a real line does. Otherwise each frame arrives whole.
    void SendAtLinePace(bool paced = true);
    /// Acknowledges the command from now on and then refuses it.
    void RefuseCommand(int code);
    /// Answers the command with these bytes from now on, instead of carrying it out.
    void ReplyWith(int code, const QByteArray& reply);
    /// Undoes all of the above and forgets an unfinished exchange.
    void ClearFaults();

private:
    using Lock = std::unique_lock<std::recursive_mutex>;

    struct tagConnection
    {
        sim::CPort& port;
        sim::CExchange exchange;
        QByteArray received;
    };

    void Serve();
    void Receive(tagConnection& connection, Lock& lock);
    void Answer(tagConnection& connection, const sim::tagFrame& frame, Lock& lock);
    void Send(sim::CPort& port, const sim::tagFrame& frame, Lock& lock, const QByteArray& prefix = {});
    void Transmit(sim::CPort& port, const QByteArray& bytes, Lock& lock);
    int Passages(const sim::tagFault& fault, Lock& lock);
    std::optional<QByteArray> Execute(int code, const QByteArray& request);

    mutable std::recursive_mutex m_mutex;
    sim::tagPlcState m_state;
    sim::CFaults m_faults;
    std::map<int, std::optional<QByteArray>> m_fixedReplies;
    bool m_recording = true;
    bool m_linePace = false;
    std::vector<tagCommand> m_commands;
    std::vector<sim::tagFrame> m_frames;

    sim::CUdpPort m_udp;
    sim::CTerminalPort m_terminal;
    std::optional<sim::CUdpPort> m_discovery;
    std::vector<tagConnection> m_connections;

    bool m_stopping = false;
    std::condition_variable_any m_stopped;
    std::thread m_thread;
};
