#pragma once

// Reading, writing, forcing and watching elements.

#include "comm/link/commands/CommandBase.h"

namespace plclink {

class CPLC_ReadElements final : public CFetchingCommand<__PLC_ReadElements_Out_struct>
{
public:
    explicit CPLC_ReadElements(const __PLC_ReadElements_In_struct& input)
        : CFetchingCommand(PlcCommand::ReadElements, TransferKind::SingleFrame, TimeoutCode::Long), m_input(input)
    {}

private:
    void WriteRequest(CArchive& request) const override;
    void ReadReply(CArchive& reply) override;

    const __PLC_ReadElements_In_struct m_input;
};

class CPLC_WriteElements final : public CSendingCommand<__PLC_WriteElements_In_struct>
{
public:
    explicit CPLC_WriteElements(const __PLC_WriteElements_In_struct& input);

    CommOutput GetOutput() const override { return m_input; }

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_ForceElements final : public CSendingCommand<__PLC_WriteElements_In_struct>
{
public:
    explicit CPLC_ForceElements(const __PLC_WriteElements_In_struct& input)
        : CSendingCommand(input, PlcCommand::ForceElements)
    {}

    CommOutput GetOutput() const override { return m_input; }

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_FreeForceElements final : public CSendingCommand<__PLC_FreeForceElements_In_struct>
{
public:
    explicit CPLC_FreeForceElements(const __PLC_FreeForceElements_In_struct& input)
        : CSendingCommand(input, PlcCommand::FreeForceElements)
    {}

    CommOutput GetOutput() const override { return m_input; }

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_ReadForceElements final : public CFetchingCommand<__PLC_ReadForceElements_Out_struct>
{
public:
    CPLC_ReadForceElements() : CFetchingCommand(PlcCommand::ReadForceElements, TransferKind::Blocks, TimeoutCode::Long)
    {}

private:
    void ReadReply(CArchive& reply) override;
};

class CPLC_WriteWatchElements final : public CSendingCommand<__PLC_WriteWatchElements_In_struct>
{
public:
    explicit CPLC_WriteWatchElements(const __PLC_WriteWatchElements_In_struct& input)
        : CSendingCommand(input, PlcCommand::WriteWatchElements, TransferKind::Blocks)
    {}

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_WriteWatchElements2 final : public CSendingCommand<__PLC_WriteWatchElements2_In_struct>
{
public:
    explicit CPLC_WriteWatchElements2(const __PLC_WriteWatchElements2_In_struct& input)
        : CSendingCommand(input, PlcCommand::WriteWatchElements, TransferKind::Blocks)
    {}

private:
    void WriteRequest(CArchive& request) const override;
};

class CPLC_ReadWatchElements final : public CFetchingCommand<__PLC_ReadWatchElements_Out_struct>
{
public:
    CPLC_ReadWatchElements() : CFetchingCommand(PlcCommand::ReadWatchElements, TransferKind::Blocks, TimeoutCode::Long)
    {}

private:
    void ReadReply(CArchive& reply) override;
};

class CPLC_WriteElementEdge final : public CSendingCommand<__PLC_WriteElementEdge_In_struct>
{
public:
    explicit CPLC_WriteElementEdge(const __PLC_WriteElementEdge_In_struct& input)
        : CSendingCommand(input, PlcCommand::WriteElementEdge)
    {}

private:
    void WriteRequest(CArchive& request) const override;
};

} // namespace plclink
