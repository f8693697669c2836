#pragma once

#include "modbus/master/QLMC.h"

#include <modbus.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

enum class Wire { Serial = QLMC_SERIAL_PORT, Tcp = QLMC_ETHERNET_TCP, Udp = QLMC_ETHERNET_UDP };

/// The slave's end of a pseudo-terminal or of a loopback socket.
class CSlaveEnd
{
public:
    static constexpr std::uint32_t ComPort = 9;

    explicit CSlaveEnd(Wire wire);
    ~CSlaveEnd();

    std::uint16_t Port() const { return m_port; }

    /// Configures the master for this end, without a gap, and opens it.
    bool Connect(QLMC_Handle master) const;

    /// The descriptor with a request to read, or -1 when none comes soon.
    int AwaitRequest();
    void HangUp();

private:
    Wire m_wire;
    int m_listener = -1;
    int m_descriptor = -1;
    std::uint16_t m_port = 0;
};

/// An independent slave: libmodbus as unit 1, RTU on a serial line and Modbus TCP on a socket.
class CLibModbusSlave
{
public:
    static constexpr int Size = 2100;

    explicit CLibModbusSlave(Wire wire);

    const CSlaveEnd& End() const { return m_end; }

    /// Runs `access` on the coils and registers while no request is being served.
    void WithMemory(const std::function<void(modbus_mapping_t&)>& access);

private:
    void Serve(const std::stop_token& stop);

    CSlaveEnd m_end;
    std::unique_ptr<modbus_t, decltype(&modbus_free)> m_context;
    std::unique_ptr<modbus_mapping_t, decltype(&modbus_mapping_free)> m_memory;
    std::mutex m_lock;
    std::jthread m_thread;
};

/// Answers the requests with the given bytes, in order, and records them. An empty answer is silence.
class CScriptedSlave
{
public:
    static inline const std::string HangUp = "hang up";
    /// Within an answer: the rest follows a little later.
    static inline const std::string Pause = "<pause>";
    static constexpr std::chrono::milliseconds PauseTime{100};

    CScriptedSlave(Wire wire, std::vector<std::string> answers);

    const CSlaveEnd& End() const { return m_end; }
    std::vector<std::string> Requests();

private:
    void Serve(const std::stop_token& stop);

    Wire m_wire;
    CSlaveEnd m_end;
    std::vector<std::string> m_answers;
    std::vector<std::string> m_requests;
    std::mutex m_lock;
    std::jthread m_thread;
};
