#include "comm/link/commands/ElementCommands.h"
#include "comm/link/commands/ProgramCommands.h"
#include "comm/link/commands/SettingCommands.h"
#include "comm/link/protocol/Communicators.h"
#include "tests/fuzz/targets/ScriptedChannel.h"
#include "tests/fuzz/targets/Targets.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace {

using namespace plclink;
using enum FrameType;

constexpr quint32 Attempts = 3;
constexpr qsizetype LongestPayload = 0xFF;

/// How a block of the input reaches the line. A frame is its type, its number and its payload.
enum Delivery : quint8 { AsItIs, AsFrame };

class CScriptedPlc : public CQLCommunicatorBase
{
public:
    explicit CScriptedPlc(CFuzzInput input) : CQLCommunicatorBase([] { return false; }), m_input(std::move(input)) {}

    std::chrono::milliseconds GetTimeout(int) const override { return std::chrono::minutes(1); }
    Gap GetGap() const override { return {}; }

private:
    std::unique_ptr<IChannel> OpenChannel() override
    {
        std::deque<QByteArray> pieces;
        while (!m_input.AtEnd()) {
            const bool isFrame = m_input.Byte() % 2 == AsFrame;
            CFuzzInput block(m_input.Block());
            pieces.push_back(
                isFrame ? tagFrame{FrameType(block.Byte()), block.Byte(), block.Rest().left(LongestPayload)}.Encode()
                        : block.Rest());
        }
        return std::make_unique<CScriptedChannel>(std::move(pieces));
    }

    CFuzzInput m_input;
};

QByteArray Frame(FrameType type, quint8 sequence, const QByteArray& payload = {})
{
    return AsByte(AsFrame) + AsBlock(AsByte(size_t(type)) + AsByte(sequence) + payload);
}

QByteArray Tag(QStringView name, __EnumPLCDataType type)
{
    const quint32_le tag(ElementToAddressingTag(name, type).value());
    return QByteArray(reinterpret_cast<const char*>(&tag), sizeof tag);
}

/// The command, then all that the PLC sends.
class CLinkTarget : public IFuzzTarget
{
    struct tagExchange
    {
        std::function<std::unique_ptr<CQLCommandBase>()> command;
        QByteArray reply;
    };

    template <typename Command, typename... Input>
    static tagExchange Exchange(const QByteArray& reply, const Input&... input)
    {
        return {[input...] { return std::make_unique<Command>(input...); }, reply};
    }

    std::vector<tagExchange> Exchanges() const
    {
        using enum __EnumPLCDataType;
        const QByteArray values = Hex("03") + Tag(u"D10Z1", Int) + Hex("FF FE") + Tag(u"D2", Real) +
                                  Hex("3F C0 00 00") + Tag(u"K8M0", DInt) + Hex("00 01 00 02");
        return {
            Exchange<CPLC_Heartbeat>({}),
            Exchange<CPLC_ReadState>(Hex("00 01")),
            Exchange<CPLC_ReadClock>(Hex("EA 07 0C 00 1A 00 0D 00 2A 00 05 00 06 00")),
            Exchange<CPLC_ReadInfo>(QByteArray(sizeof(__PLC_ReadInfo_Out_struct), '\1')),
            Exchange<CPLC_ReadSerialSetting>(Hex("24 00")),
            Exchange<CPLC_ReadNetworkInfo>(Hex("C0 A8 01 0A FF FF FF 00 C0 A8 01 01 01 F6")),
            Exchange<CPLC_ReadElements>(Hex("02") + Tag(u"D0", Word) + Hex("00 01 00 02"),
                                        __PLC_ReadElements_In_struct{{"D0", Word}, 2}),
            Exchange<CPLC_ReadForceElements>(values),
            Exchange<CPLC_ReadWatchElements>(Hex("00 01") + values),
            Exchange<CPLC_UploadProgram>(
                "a program", __PLC_DownloadProgram_In_struct{PlcCommand::UploadUserCode, m_folder.filePath("part")}),
            Exchange<CPLC_WriteElements>({}, __PLC_WriteElements_In_struct{{{"D0", Int}, {"M1", Bit}}, {"-1", "ON"}}),
        };
    }

    std::vector<QByteArray> Seeds() override
    {
        std::vector<QByteArray> seeds;
        for (const tagExchange& exchange : m_exchanges)
            seeds.push_back(AsByte(seeds.size()) + Answer(*exchange.command(), exchange.reply));
        return seeds;
    }

    static QByteArray Answer(const CQLCommandBase& command, const QByteArray& reply)
    {
        constexpr quint8 unnumbered = tagFrame::Unnumbered;
        const auto data = FrameType(command.GetCommandCode());
        if (command.GetTransferKind() != TransferKind::Blocks)
            return Frame(Acknowledge, unnumbered) + Frame(reply.isEmpty() ? Done : data, unnumbered, reply);
        if (reply.isEmpty())
            return Frame(Acknowledge, 0) + Frame(Acknowledge, 1) + Frame(Acknowledge, 2) + Frame(Done, 1);
        return Frame(Acknowledge, 0) + Frame(data, 1, reply.left(4)) + Frame(data, 2, reply.mid(4)) +
               Frame(EndOfData, 3);
    }

    bool Feed(const QByteArray& bytes) override
    {
        CFuzzInput input(bytes);
        const std::unique_ptr<CQLCommandBase> command = input.OneOf(m_exchanges).command();
        tagRequest request{command->GetCommandCode(), command->GetTransferKind(), command->GetTimeoutCode(), Attempts};
        CScriptedPlc plc(input);
        EXPECT_TRUE(command->BuildRequest(request.bytes) && plc.Open());

        QByteArray reply;
        if (CTransaction(plc, request).Run(reply) != EngineResult::Done || !command->ParseReply(reply))
            return false;
        const CommOutput output = command->GetOutput();
        if (const auto* watched = std::get_if<__PLC_ReadWatchElements_Out_struct>(&output)) {
            EXPECT_EQ(std::ssize(watched->elements), watched->values.size());
        }
        return true;
    }

    QTemporaryDir m_folder;
    const std::vector<tagExchange> m_exchanges = Exchanges();
};

} // namespace

std::unique_ptr<IFuzzTarget> CreateLinkTarget()
{
    return std::make_unique<CLinkTarget>();
}
