#pragma once

// The PLC's clock, identity and ports.

#include "comm/link/commands/CommandBase.h"

namespace plclink {

class CPLC_ReadClock final : public CFetchingCommand<__PLC_ReadClock_Out_struct>
{
public:
    CPLC_ReadClock() : CFetchingCommand(PlcCommand::ReadClock) {}

private:
    void ReadReply(CArchive& reply) override;
};

class CPLC_WriteClock final : public CSendingCommand<__PLC_ReadClock_Out_struct>
{
public:
    explicit CPLC_WriteClock(const __PLC_ReadClock_Out_struct& input) : CSendingCommand(input, PlcCommand::WriteClock)
    {}

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_ReadInfo final : public CFetchingCommand<__PLC_ReadInfo_Out_struct>
{
public:
    CPLC_ReadInfo() : CFetchingCommand(PlcCommand::ReadInfo, TransferKind::SingleFrame, TimeoutCode::Info) {}

private:
    void ReadReply(CArchive& reply) override;
};

class CPLC_ReadSerialSetting final : public CFetchingCommand<__SerialPort_Setting_struct>
{
public:
    CPLC_ReadSerialSetting() : CFetchingCommand(PlcCommand::ReadSerialSetting) {}

private:
    void ReadReply(CArchive& reply) override;
};

class CPLC_WriteSerialSetting final : public CSendingCommand<__SerialPort_Setting_struct>
{
public:
    explicit CPLC_WriteSerialSetting(const __SerialPort_Setting_struct& input)
        : CSendingCommand(input, PlcCommand::WriteSerialSetting)
    {}

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_ReadNetworkInfo final : public CFetchingCommand<__PLC_NetworkInfo_struct>
{
public:
    CPLC_ReadNetworkInfo() : CFetchingCommand(PlcCommand::ReadNetworkInfo) {}

private:
    void ReadReply(CArchive& reply) override;
};

class CPLC_WriteNetworkInfoByNetwork final : public CSendingCommand<__PLC_NetworkInfo_struct>
{
public:
    explicit CPLC_WriteNetworkInfoByNetwork(const __PLC_NetworkInfo_struct& input)
        : CSendingCommand(input, PlcCommand::WriteNetworkInfoByNetwork)
    {}

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_WriteNetworkInfoBySerialPort final : public CSendingCommand<__PLC_NetworkInfo_struct>
{
public:
    explicit CPLC_WriteNetworkInfoBySerialPort(const __PLC_NetworkInfo_struct& input)
        : CSendingCommand(input, PlcCommand::WriteNetworkInfoBySerialPort)
    {}

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_WritePLCMachineNumber final : public CSendingCommand<__PLC_WritePLCMachineNumber_In_struct>
{
public:
    explicit CPLC_WritePLCMachineNumber(const __PLC_WritePLCMachineNumber_In_struct& input);

private:
    void WriteRequest(CArchive& request) const override;
};

} // namespace plclink
