#include "comm/link/commands/ProgramCommands.h"

#include "platform/Archive.h"
#include "platform/CodePage936.h"
#include "platform/Files.h"

namespace plclink {
namespace {

int SingleCommandTimeout(PlcCommand command)
{
    using enum PlcCommand;
    constexpr std::array lengthy = {FinishDownload, ClearProgram, ClearDataBlock, Format, FactorySettings};
    return std::ranges::count(lengthy, command) ? TimeoutCode::Lengthy : TimeoutCode::Short;
}

} // namespace

CPLC_ExecuteSingle::CPLC_ExecuteSingle(const __PLC_ExecuteSingle_In_struct& input)
    : CQLCommandBase(input.command, TransferKind::Control, SingleCommandTimeout(input.command))
{}

std::optional<__EnumCommResult> CPLC_ExecuteSingle::Denial() const
{
    return GetCommandCode() == PlcCommand::Run ? std::optional(__EnumCommResult::Refused) : std::nullopt;
}

void CPLC_ReadState::ReadReply(CArchive& reply)
{
    if (Require(reply, reply.Remaining() == 2))
        m_output = ReadStateWord(reply);
}

void CPLC_VerifyPassword::WriteRequest(CArchive& request) const
{
    constexpr int emptyPasswordSize = 8;
    if (m_input.password.isEmpty())
        request.WriteZeros(emptyPasswordSize);
    else
        request.WriteBytes(ToCp936(m_input.password));
}

void CPLC_VerifyProgram::WriteRequest(CArchive& request) const
{
    request.Write<quint16>(m_input.checkValue, std::endian::big);
}

void CPLC_DownloadProgram::WriteRequest(CArchive& request) const
{
    const QByteArray bytes = ReadWholeFile(m_input.filePath, FileBound::ImagePart).value_or(QByteArray());
    Require(request, !bytes.isEmpty());
    request.WriteBytes(bytes);
}

void CPLC_UploadProgram::ReadReply(CArchive& reply)
{
    Require(reply, WriteFileSafely(m_input.filePath, reply.Bytes()));
}

} // namespace plclink
