#pragma once

#include <QByteArray>
#include <QString>

#include <netinet/in.h>

namespace sim {

/// Where the PC reaches the PLC. The constructors throw std::system_error.
class CPort
{
public:
    CPort(const CPort&) = delete;
    CPort& operator=(const CPort&) = delete;
    virtual ~CPort();

    int Descriptor() const { return m_descriptor; }
    /// What is waiting; never blocks.
    virtual QByteArray Receive() = 0;
    virtual void Send(const QByteArray& bytes) = 0;

protected:
    explicit CPort(int descriptor);

private:
    int m_descriptor;
};

/// Answers whoever sent last.
class CUdpPort final : public CPort
{
public:
    /// Whether other sockets may bind the same port, as every PLC of a network hears the same broadcast.
    enum class Sharing { Alone, Shared };

    /// Port 0 is any free one.
    CUdpPort(quint32 address, quint16 port, Sharing sharing = Sharing::Alone);

    quint16 Number() const;
    QByteArray Receive() override;
    void Send(const QByteArray& bytes) override;

private:
    sockaddr_in m_sender{};
};

/// A pseudo-terminal, left in its default cooked mode.
class CTerminalPort final : public CPort
{
public:
    CTerminalPort();
    ~CTerminalPort() override;

    const QString& Device() const { return m_device; }
    /// Whether the PC's speed and stop bits are those of the serial word. Parity and data bits cannot be seen here.
    bool Matches(quint16 serialWord) const;
    QByteArray Receive() override;
    void Send(const QByteArray& bytes) override;

private:
    QString m_device;
    /// Held open, or the terminal would hang up whenever the PC closes it.
    int m_deviceDescriptor;
};

} // namespace sim
