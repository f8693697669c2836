#include "comm/link/commands/ElementCommands.h"

#include "comm/link/commands/ValueList.h"
#include "platform/Archive.h"

namespace plclink {
namespace {

constexpr int TagSize = 4;
/// With the count and the tag before them, the words fill the longest frame there is.
constexpr int MostWordsPerRead = (0xFF - 1 - TagSize) / 2;

void WriteWatchHeader(CArchive& request, const auto& input)
{
    request.Write<quint8>(input.firstHeader);
    request.Write<quint8>(static_cast<quint8>(input.secondHeader));
}

} // namespace

void CPLC_ReadElements::WriteRequest(CArchive& request) const
{
    Require(request, m_input.count <= MostWordsPerRead);
    WriteCount(request, m_input.count);
    WriteTag(request, m_input.element);
}

void CPLC_ReadElements::ReadReply(CArchive& reply)
{
    const int count = reply.Read<quint8>();
    reply.Skip(TagSize);
    if (!Require(reply, count == m_input.count && reply.Remaining() >= 2 * std::max(count, 1)))
        return;

    m_output.element = m_input.element;
    m_output.count = count;
    for (int word = 0; word < count; ++word)
        m_output.values.push_back(QString::number(reply.Read<quint16>(std::endian::big)));
}

CPLC_WriteElements::CPLC_WriteElements(const __PLC_WriteElements_In_struct& input)
    : CSendingCommand(input, input.elements.size() > 1 ? PlcCommand::WriteSeveralElements : PlcCommand::WriteOneElement,
                      input.elements.size() > 1 ? TransferKind::Blocks : TransferKind::SingleFrame)
{}

void CPLC_WriteElements::WriteRequest(CArchive& request) const
{
    WriteValueList(request, m_input.elements, m_input.values);
}

void CPLC_ForceElements::WriteRequest(CArchive& request) const
{
    WriteValueList(request, m_input.elements, m_input.values);
}

void CPLC_FreeForceElements::WriteRequest(CArchive& request) const
{
    WriteTagList(request, m_input.elements);
}

void CPLC_ReadForceElements::ReadReply(CArchive& reply)
{
    ReadValueList(reply, m_output.elements, m_output.values);
}

void CPLC_WriteWatchElements::WriteRequest(CArchive& request) const
{
    WriteWatchHeader(request, m_input);
    WriteTagList(request, m_input.elements);
}

void CPLC_WriteWatchElements2::WriteRequest(CArchive& request) const
{
    WriteWatchHeader(request, m_input);
    WriteCount(request, std::ssize(m_input.tags));
    for (const std::uint32_t tag : m_input.tags)
        request.Write<quint32>(tag);
}

void CPLC_ReadWatchElements::ReadReply(CArchive& reply)
{
    const __PLC_RunningState_struct state = ReadStateWord(reply);
    m_output.running = state.running;
    m_output.stateValue = state.stateValue;
    ReadValueList(reply, m_output.elements, m_output.values);
}

void CPLC_WriteElementEdge::WriteRequest(CArchive& request) const
{
    request.Write<quint8>(static_cast<quint8>(m_input.edge));
    WriteTag(request, m_input.element);
}

} // namespace plclink
