#pragma once

// Running, checking and transferring the program.

#include "comm/link/commands/CommandBase.h"

namespace plclink {

class CPLC_Heartbeat final : public CQLCommandBase
{
public:
    CPLC_Heartbeat() : CQLCommandBase(PlcCommand::Heartbeat, TransferKind::Control) {}

private:
    bool ChangesPlc() const override { return false; }
};

class CPLC_ExecuteSingle final : public CQLCommandBase
{
public:
    explicit CPLC_ExecuteSingle(const __PLC_ExecuteSingle_In_struct& input);

private:
    std::optional<__EnumCommResult> Denial() const override;
};

class CPLC_ReadState final : public CFetchingCommand<__PLC_RunningState_struct>
{
public:
    CPLC_ReadState() : CFetchingCommand(PlcCommand::ReadState) {}

private:
    void ReadReply(CArchive& reply) override;
};

class CPLC_VerifyPassword final : public CSendingCommand<__PLC_VerifyPassword_In_struct>
{
public:
    explicit CPLC_VerifyPassword(const __PLC_VerifyPassword_In_struct& input) : CSendingCommand(input, input.command) {}

private:
    void WriteRequest(CArchive& request) const override;
    std::optional<__EnumCommResult> Denial() const override { return __EnumCommResult::PasswordRejected; }
    bool ChangesPlc() const override { return false; }
};

class CPLC_VerifyProgram final : public CSendingCommand<__PLC_VerifyProgram_In_struct>
{
public:
    explicit CPLC_VerifyProgram(const __PLC_VerifyProgram_In_struct& input)
        : CSendingCommand(input, PlcCommand::VerifyProgram)
    {}

private:
    void WriteRequest(CArchive& request) const override;
    std::optional<__EnumCommResult> Denial() const override { return __EnumCommResult::ProgramDiffers; }
    bool ChangesPlc() const override { return false; }
};

class CPLC_DownloadProgram final : public CSendingCommand<__PLC_DownloadProgram_In_struct>
{
public:
    explicit CPLC_DownloadProgram(const __PLC_DownloadProgram_In_struct& input)
        : CSendingCommand(input, input.command, TransferKind::Blocks, TimeoutCode::Download)
    {}

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_UploadProgram final : public CSendingCommand<__PLC_DownloadProgram_In_struct>
{
public:
    explicit CPLC_UploadProgram(const __PLC_DownloadProgram_In_struct& input)
        : CSendingCommand(input, input.command, TransferKind::Blocks, TimeoutCode::Long)
    {}

private:
    void ReadReply(CArchive& reply) override;
    bool ChangesPlc() const override { return false; }
};

} // namespace plclink
