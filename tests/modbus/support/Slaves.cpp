/*
 * Plays the slave's side of a Modbus connection inside the test process, over a pseudo-terminal or
 * a loopback socket. CSlaveEnd owns the descriptors and points a master at them. CLibModbusSlave
 * and CScriptedSlave each run a Serve loop on their own thread: it gets a descriptor from
 * AwaitRequest, reads a request and answers from the register memory or from the script. The waits
 * are short, so that the loop soon notices a stop request. A mutex guards what the test shares
 * with the thread, the memory or the recorded requests.
 */
#include "tests/modbus/support/Slaves.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <utility>

namespace {

bool BecomesReadable(int descriptor)
{
    constexpr int patienceMs = 10;
    pollfd wanted{descriptor, POLLIN, 0};
    // A hang-up ends poll at once instead of after 10 ms, so without the extra millisecond the
    // serving loop would spin.
    if (poll(&wanted, 1, patienceMs) == 1 && !(wanted.revents & POLLIN))
        poll(nullptr, 0, 1); // A terminal that nobody has open is hung up.
    return wanted.revents & POLLIN;
}

} // namespace

CSlaveEnd::CSlaveEnd(Wire wire) : m_wire(wire)
{
    if (wire == Wire::Serial) {
        m_descriptor = posix_openpt(O_RDWR | O_NOCTTY);
        unlockpt(m_descriptor);
        // Publishes the terminal's path under the number that Connect configures. A later serial
        // end overwrites the entry of an earlier one.
        setenv(("RER_COM" + std::to_string(ComPort)).c_str(), ptsname(m_descriptor), true);
        return;
    }
    const int bound = socket(AF_INET, wire == Wire::Tcp ? SOCK_STREAM : SOCK_DGRAM, 0);
    // The port stays 0, so the system picks a free one, which getsockname then reads back for
    // Connect.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(bound, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    (wire == Wire::Tcp ? m_listener : m_descriptor) = bound;
    if (wire == Wire::Tcp)
        listen(m_listener, 1);
}

CSlaveEnd::~CSlaveEnd()
{
    close(m_descriptor);
    close(m_listener);
}

bool CSlaveEnd::Connect(QLMC_Handle master) const
{
    const tagModbusCOMConfig line{.port = ComPort, .baudRate = 19200, .dataBits = 8};
    // The address is passed in network byte order but the port in host order, as the constructor
    // has already converted it.
    const tagModbusETHConfig network{.remoteAddress = htonl(INADDR_LOOPBACK), .remotePort = m_port};
    QLMC_SetCommunicatorType(master, static_cast<int>(m_wire));
    const int configured = m_wire == Wire::Serial ? QLMC_SetCOMConfig(master, &line, sizeof line)
                                                  : QLMC_SetEthernetConfig(master, &network, sizeof network);
    return configured == QLMC_OK && QLMC_Open(master) == 1;
}

int CSlaveEnd::AwaitRequest()
{
    // TCP connections are accepted only here. The master can open before that, because the system
    // completes the connection in the listen queue. Without a listener the descriptor is -1, which
    // poll skips, so the wait just runs out.
    if (m_descriptor < 0 && BecomesReadable(m_listener))
        m_descriptor = accept(m_listener, nullptr, nullptr);
    return m_descriptor >= 0 && BecomesReadable(m_descriptor) ? m_descriptor : -1;
}

void CSlaveEnd::HangUp()
{
    // With -1 in place, the next AwaitRequest accepts a new TCP connection, and the destructor
    // cannot close a number that has since been given to another file.
    close(std::exchange(m_descriptor, -1));
}

// The thread is the last member: it starts when the lock and memory exist, and is joined before
// they go. The contexts never connect by themselves, as Serve hands them a descriptor, so their
// device name and port do not matter. The memory has coils and holding registers 0 to 2099, but no
// inputs.
CLibModbusSlave::CLibModbusSlave(Wire wire)
    : m_end(wire),
      m_context(wire == Wire::Serial ? modbus_new_rtu("unused", 19200, 'N', 8, 1) : modbus_new_tcp(nullptr, 0),
                modbus_free),
      m_memory(modbus_mapping_new(Size, 0, Size, 0), modbus_mapping_free),
      m_thread([this](std::stop_token stop) { Serve(stop); })
{}

// Serve takes the same lock to reply, so `access` must neither wait for an answer from this slave
// nor call WithMemory again.
void CLibModbusSlave::WithMemory(const std::function<void(modbus_mapping_t&)>& access)
{
    const std::lock_guard guard(m_lock);
    access(*m_memory);
}

void CLibModbusSlave::Serve(const std::stop_token& stop)
{
    modbus_set_slave(m_context.get(), 1);
    while (!stop.stop_requested()) {
        const int descriptor = m_end.AwaitRequest();
        if (descriptor < 0)
            continue;
        modbus_set_socket(m_context.get(), descriptor);
        std::uint8_t request[MODBUS_MAX_ADU_LENGTH];
        // A size of 0 is a request for another unit and gets no reply. libmodbus reports a
        // connection closed by the master as ECONNRESET; hanging up makes room for the next one.
        if (const int size = modbus_receive(m_context.get(), request); size > 0)
            WithMemory([&](modbus_mapping_t& memory) { modbus_reply(m_context.get(), request, size, &memory); });
        else if (errno == ECONNRESET)
            m_end.HangUp();
    }
}

CScriptedSlave::CScriptedSlave(Wire wire, std::vector<std::string> answers)
    : m_wire(wire), m_end(wire), m_answers(std::move(answers)), m_thread([this](std::stop_token stop) { Serve(stop); })
{}

std::vector<std::string> CScriptedSlave::Requests()
{
    const std::lock_guard guard(m_lock);
    return m_requests;
}

void CScriptedSlave::Serve(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        const int descriptor = m_end.AwaitRequest();
        if (descriptor < 0)
            continue;
        char request[MODBUS_MAX_ADU_LENGTH];
        sockaddr sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t size = m_wire == Wire::Udp
                                 ? recvfrom(descriptor, request, sizeof request, 0, &sender, &senderSize)
                                 : read(descriptor, request, sizeof request);
        if (size <= 0)
            return;

        std::string answer;
        {
            // The number of requests so far selects the answer, and requests beyond the script get
            // silence. Recording comes before sending, so a master that has its reply finds the
            // request in Requests(). The lock ends before the pause.
            const std::lock_guard guard(m_lock);
            answer = m_requests.size() < m_answers.size() ? m_answers[m_requests.size()] : "";
            m_requests.emplace_back(request, size);
        }
        if (answer == HangUp) {
            m_end.HangUp();
            continue;
        }
        const auto send = [&](std::string_view bytes) {
            // Sending an empty datagram would still deliver one, so silence over UDP must skip the
            // call.
            if (m_wire == Wire::Udp)
                return bytes.empty() || sendto(descriptor, bytes.data(), bytes.size(), 0, &sender, senderSize) >= 0;
            return write(descriptor, bytes.data(), bytes.size()) >= 0;
        };
        // "ab<pause>cd" sends "ab", waits 100 ms and sends "cd". Without a mark, substr takes the
        // whole answer; a mark at the start delays all of it.
        const std::size_t pause = answer.find(Pause);
        if (!send(std::string_view(answer).substr(0, pause)))
            return;
        if (pause != std::string::npos) {
            std::this_thread::sleep_for(PauseTime);
            if (!send(std::string_view(answer).substr(pause + Pause.size())))
                return;
        }
    }
}
