#pragma once

#include "comm/link/CommEvents.h"
#include "comm/link/protocol/Transaction.h"

class CArchive;

namespace plclink {

/// What one PLC_ function sends, and what it makes of the answer. Holds its own copy of the input.
class CQLCommandBase
{
public:
    virtual ~CQLCommandBase() = default;

    PlcCommand GetCommandCode() const { return m_code; }
    TransferKind GetTransferKind() const { return m_kind; }
    int GetTimeoutCode() const { return m_timeoutCode; }

    /// False when the input cannot be sent.
    bool BuildRequest(QByteArray& request) const;
    /// False when the reply is not one of this command; the output keeps what was read by then.
    bool ParseReply(const QByteArray& reply);
    virtual CommOutput GetOutput() const { return {}; }

    __EnumCommResult GetResult() const { return m_result; }
    void SetResult(EngineResult result);

protected:
    CQLCommandBase(PlcCommand code, TransferKind kind, int timeoutCode = TimeoutCode::Short)
        : m_code(code), m_kind(kind), m_timeoutCode(timeoutCode)
    {}

private:
    /// Both fail the archive to reject.
    virtual void WriteRequest(CArchive&) const {}
    virtual void ReadReply(CArchive&) {}
    /// For a command that asks the PLC a question: the result that stands for "no".
    virtual std::optional<__EnumCommResult> Denial() const { return std::nullopt; }
    /// Whether it may change the PLC or what the PLC does, so that an unconfirmed request must be reported as such.
    virtual bool ChangesPlc() const { return true; }

    PlcCommand m_code;
    TransferKind m_kind;
    int m_timeoutCode;
    __EnumCommResult m_result = __EnumCommResult::Failed;
};

/// A command that sends a record.
template <typename Input>
class CSendingCommand : public CQLCommandBase
{
protected:
    CSendingCommand(const Input& input, PlcCommand code, TransferKind kind = TransferKind::SingleFrame,
                    int timeoutCode = TimeoutCode::Short)
        : CQLCommandBase(code, kind, timeoutCode), m_input(input)
    {}

    const Input m_input;
};

/// A command that fetches a record.
template <typename Output>
class CFetchingCommand : public CQLCommandBase
{
public:
    CommOutput GetOutput() const override { return m_output; }

protected:
    explicit CFetchingCommand(PlcCommand code, TransferKind kind = TransferKind::SingleFrame,
                              int timeoutCode = TimeoutCode::Short)
        : CQLCommandBase(code, kind, timeoutCode)
    {}

    Output m_output;

private:
    bool ChangesPlc() const override { return false; }
};

/// Fails the archive, and says so, unless the condition holds.
bool Require(CArchive& archive, bool condition);

/// The word that begins the replies about the run state.
__PLC_RunningState_struct ReadStateWord(CArchive& reply);

} // namespace plclink
