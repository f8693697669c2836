#pragma once

#include "comm/link/CommRecords.h"

#include <QEvent>

#include <variant>

// What the window of an asynchronous command receives in QObject::customEvent, in order and on the user-interface
// thread. A window that is gone by then receives nothing.

/// A request of several blocks has come one frame further.
class CCommProgressEvent : public QEvent
{
public:
    static constexpr Type EventType = static_cast<Type>(0x9DD);

    CCommProgressEvent(int totalFrames, int sentFrames) : QEvent(EventType), m_total(totalFrames), m_sent(sentFrames) {}

    /// Null for any other event.
    static const CCommProgressEvent* From(const QEvent* event)
    {
        return event->type() == EventType ? static_cast<const CCommProgressEvent*>(event) : nullptr;
    }

    /// The blocks and the closing frame.
    int TotalFrames() const { return m_total; }
    /// 0 before the first block.
    int SentFrames() const { return m_sent; }

private:
    int m_total;
    int m_sent;
};

using CommOutput =
    std::variant<std::monostate, __PLC_ReadClock_Out_struct, __PLC_ReadInfo_Out_struct, __PLC_RunningState_struct,
                 __SerialPort_Setting_struct, __PLC_NetworkInfo_struct, __PLC_ReadElements_Out_struct,
                 __PLC_WriteElements_In_struct, __PLC_FreeForceElements_In_struct, __PLC_ReadForceElements_Out_struct,
                 __PLC_ReadWatchElements_Out_struct>;

/// The command has ended, well or badly. The event owns the output record.
class CCommFinishedEvent : public QEvent
{
public:
    static constexpr Type EventType = static_cast<Type>(0x9DE);

    CCommFinishedEvent(PlcCommand command, __EnumCommResult result, CommOutput output = {})
        : QEvent(EventType), m_command(command), m_result(result), m_output(std::move(output))
    {}

    /// Null for any other event.
    static const CCommFinishedEvent* From(const QEvent* event)
    {
        return event->type() == EventType ? static_cast<const CCommFinishedEvent*>(event) : nullptr;
    }

    PlcCommand Command() const { return m_command; }
    __EnumCommResult Result() const { return m_result; }
    /// Both in one number: the command in the high word, the result in the low one.
    quint32 WParam() const { return static_cast<quint32>(m_command) << 16 | static_cast<quint32>(m_result); }

    /// Null unless the command's output is such a record.
    template <typename Record>
    const Record* Output() const
    {
        return std::get_if<Record>(&m_output);
    }

private:
    PlcCommand m_command;
    __EnumCommResult m_result;
    CommOutput m_output;
};
