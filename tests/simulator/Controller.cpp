#include "tests/simulator/Controller.h"

#include "tests/simulator/Wire.h"

#include <QDateTime>

namespace sim {
namespace {

using Reply = std::optional<QByteArray>;
using Request = const QByteArray&;

Reply DoneIf(bool accepted)
{
    return accepted ? Reply(QByteArray()) : std::nullopt;
}

/// A count, then tags with or without values. Nothing unless that is exactly what the bytes hold.
std::optional<std::vector<CMemory::tagForce>> ParseList(Request bytes, bool withValues)
{
    std::vector<CMemory::tagForce> entries;
    qsizetype offset = 1;
    for (quint32 left = LittleAt(bytes, 0, 1); left > 0; --left) {
        const Tag tag = LittleAt(bytes, offset, 4);
        const int size = withValues ? ValueSize(tag) : 0;
        entries.push_back({tag, LittleAt(bytes, offset + 4, size)});
        offset += 4 + size;
    }
    return offset == bytes.size() ? std::optional(entries) : std::nullopt;
}

Reply ForEachEntry(Request bytes, bool withValues, const std::function<void(Tag, quint32)>& action)
{
    const auto entries = ParseList(bytes, withValues);
    for (const auto& [tag, value] : entries.value_or(std::vector<CMemory::tagForce>()))
        action(tag, value);
    return DoneIf(entries.has_value());
}

QByteArray Entry(Tag tag, quint32 value)
{
    return Little(tag, 4) + Little(value, ValueSize(tag));
}

Reply WriteElements(tagPlcState& plc, Request request)
{
    return ForEachEntry(request, true, [&](Tag tag, quint32 value) { plc.memory.Write(tag, value); });
}

Reply ForceElements(tagPlcState& plc, Request request)
{
    return ForEachEntry(request, true, [&](Tag tag, quint32 value) { plc.memory.Force(tag, value); });
}

Reply ReleaseElements(tagPlcState& plc, Request request)
{
    return ForEachEntry(request, false, [&](Tag tag, quint32) { plc.memory.Release(tag); });
}

Reply ReadForces(tagPlcState& plc, Request)
{
    QByteArray reply = Little(plc.memory.Forces().size(), 1);
    for (const auto& [tag, value] : plc.memory.Forces())
        reply += Entry(tag, value);
    return reply;
}

Reply ReadWords(tagPlcState& plc, Request request)
{
    const int count = LittleAt(request, 0, 1);
    if (request.size() != 5 || count > 125)
        return std::nullopt;
    QByteArray reply = request;
    for (int word = 0; word < count; ++word)
        reply += Big(plc.memory.ReadWordAfter(LittleAt(request, 1, 4), word), 2);
    return reply;
}

Reply ReadState(tagPlcState& plc, Request)
{
    return Little(plc.stateValue * 2 + plc.running, 2);
}

Reply WriteWatchList(tagPlcState& plc, Request request)
{
    plc.watchList.clear();
    return ForEachEntry(request.mid(2), false, [&](Tag tag, quint32) { plc.watchList.push_back(tag); });
}

Reply ReadWatchList(tagPlcState& plc, Request request)
{
    QByteArray reply = *ReadState(plc, request) + Little(plc.watchList.size(), 1);
    for (const Tag tag : plc.watchList)
        reply += Entry(tag, plc.memory.Read(tag));
    return reply;
}

Reply ReadClock(tagPlcState& plc, Request)
{
    const QDateTime now = QDateTime::currentDateTime();
    const std::array<int, 7> computer = {now.date().year(),         now.date().month(),  now.date().day(),
                                         now.time().hour(),         now.time().minute(), now.time().second(),
                                         now.date().dayOfWeek() % 7};
    QByteArray reply;
    for (std::size_t field = 0; field < computer.size(); ++field)
        reply += Little(plc.clock ? (*plc.clock)[field] : computer[field], 2);
    return reply;
}

Reply WriteClock(tagPlcState& plc, Request request)
{
    if (request.size() != 14)
        return std::nullopt;
    plc.clock.emplace();
    for (int field = 0; field < 7; ++field)
        (*plc.clock)[field] = BigAt(request, field * 2, 2);
    return QByteArray();
}

quint32 SerialDigits(const tagPlcState& plc)
{
    return plc.serialNumber.mid(4).toUInt();
}

Reply ReadInfo(tagPlcState& plc, Request)
{
    enum Word { MainModule = 0, RunState = 9, SerialLow = 22, SerialHigh = 23 };
    std::array words = plc.infoWords;
    words[MainModule] = plc.mainModule;
    words[RunState] = plc.running;
    words[SerialLow] = SerialDigits(plc) & 0xFFFF;
    words[SerialHigh] = SerialDigits(plc) >> 16;
    QByteArray reply;
    for (const quint16 word : words)
        reply += Big(word, 2);
    return reply.left(plc.infoSize);
}

Reply WriteSerialWord(tagPlcState& plc, Request request)
{
    if (request.size() == 2)
        plc.serialWord = BigAt(request, 0, 2);
    return DoneIf(request.size() == 2);
}

QByteArray Addresses(const tagNetwork& network)
{
    return Little(network.address, 4) + Little(network.mask, 4) + Little(network.gateway, 4);
}

Reply WriteNetwork(tagPlcState& plc, Request request)
{
    if (request.size() != 14)
        return std::nullopt;
    plc.network = {LittleAt(request, 0, 4), LittleAt(request, 4, 4), LittleAt(request, 8, 4),
                   static_cast<quint16>(LittleAt(request, 12, 2))};
    return QByteArray();
}

Reply WriteMachineNumber(tagPlcState& plc, Request request)
{
    if (request.size() != 10)
        return std::nullopt;
    const quint32 digits = LittleAt(request, 0, 4) & 0x7FFFFFFF;
    plc.serialNumber = Big(LittleAt(request, 4, 4), 4) + QByteArray::number(digits).rightJustified(9, '0');
    return QByteArray();
}

Reply WriteScrambledMachineNumber(tagPlcState& plc, Request request)
{
    if (request.size() != 14)
        return std::nullopt;
    QByteArray clear = request;
    const quint8 sum = request[0] + request[1];
    const quint8 difference = request[0] - request[1];
    quint8 running = request[0];
    for (int offset = 2; offset < clear.size(); ++offset) {
        running *= 5;
        const quint8 byte = clear[offset] - running;
        clear[offset] = static_cast<char>(offset % 2 ? (byte ^ sum) + difference : (byte ^ difference) - sum);
    }
    return WriteMachineNumber(plc,
                              clear.mid(5, 2) + clear.mid(2, 2) + clear.mid(10, 2) + clear.mid(7, 2) + clear.mid(12));
}

QByteArray UpToZero(const QByteArray& field)
{
    return field.constData();
}

/// The sections before the passwords have fixed sizes, but two families add their pulse outputs.
void TakePasswords(tagPlcState& plc, const QByteArray& block)
{
    constexpr int headSize = 24;
    const quint32 family = LittleAt(block, headSize + 2, 2) & 0xF000;
    const int pulseWords = family == 0x6000 || family == 0xC000 ? 72 : 0;
    const int section = headSize + 2 * (22 + 6 + pulseWords + 5 + 5);
    if (LittleAt(block, section, 2) != 5)
        return;
    plc.uploadPassword = UpToZero(block.mid(section + 6, 8));
    plc.downloadPassword = UpToZero(block.mid(section + 14, 8));
    plc.monitorPassword = UpToZero(block.mid(section + 22, 8));
}

template <Part Which>
Reply Store(tagPlcState& plc, Request request)
{
    plc.parts[Which] = request;
    if (Which == Part::SystemBlock)
        TakePasswords(plc, request);
    return QByteArray();
}

template <Part Which>
Reply Load(tagPlcState& plc, Request)
{
    return plc.parts.contains(Which) ? plc.parts[Which] : QByteArray();
}

template <Part... Which>
Reply Erase(tagPlcState& plc, Request)
{
    (plc.parts.erase(Which), ...);
    return QByteArray();
}

template <QByteArray tagPlcState::*Password>
Reply CheckPassword(tagPlcState& plc, Request request)
{
    return DoneIf(!request.isEmpty() && ((plc.*Password).isEmpty() || plc.*Password == UpToZero(request)));
}

Reply CheckProgram(tagPlcState& plc, Request request)
{
    constexpr int tailSize = 4;
    const QByteArray code = *Load<Part::UserCode>(plc, request);
    return DoneIf(code.size() > tailSize && request == Big(ImageCrc(code.chopped(tailSize)), 2));
}

template <bool tagPlcState::*Flag, bool Value>
Reply Set(tagPlcState& plc, Request)
{
    plc.*Flag = Value;
    return QByteArray();
}

template <void (CMemory::*Action)()>
Reply OnMemory(tagPlcState& plc, Request)
{
    (plc.memory.*Action)();
    return QByteArray();
}

Reply Accept(tagPlcState&, Request)
{
    return QByteArray();
}

Reply ClearErrors(tagPlcState& plc, Request)
{
    plc.infoWords[3] = plc.infoWords[4] = 0;
    return QByteArray();
}

Reply Restart(tagPlcState& plc, Request)
{
    plc.watchList.clear();
    plc.memory.ReleaseAll();
    plc.onlineEdit = false;
    return QByteArray();
}

Reply Format(tagPlcState& plc, Request request)
{
    plc.parts.clear();
    plc.memory = {};
    plc.uploadPassword = plc.downloadPassword = plc.monitorPassword = {};
    plc.running = false;
    return Restart(plc, request);
}

Reply RestoreFactorySettings(tagPlcState& plc, Request request)
{
    plc.serialWord = tagPlcState::FactorySerialWord;
    return Erase<Part::SystemBlock>(plc, request);
}

struct tagCommand
{
    Transfer transfer;
    Reply (*execute)(tagPlcState&, Request);
};

using enum Transfer;

const std::map<int, tagCommand> Commands = {
    {1, {SingleFrame, ReadClock}},
    {2, {SingleFrame, WriteClock}},
    {3, {Control, Set<&tagPlcState::running, true>}},
    {4, {Control, Set<&tagPlcState::running, false>}},
    {5, {SingleFrame, ForceElements}},
    {6, {SingleFrame, ReleaseElements}},
    {7, {Blocks, WriteElements}},
    {8, {SingleFrame, WriteElements}},
    {9, {Control, OnMemory<&CMemory::ReleaseAll>}},
    {10, {Blocks, Store<Part::UserCode>}},
    {11, {Blocks, Store<Part::SystemBlock>}},
    {12, {Blocks, Store<Part::DataBlock>}},
    {13, {Blocks, Store<Part::GlobalVariables>}},
    {14, {Blocks, Store<Part::UnitInfo>}},
    {16, {SingleFrame, ReadInfo}},
    {17, {SingleFrame, ReadState}},
    {18, {Control, Accept}},
    {19, {Control, Erase<Part::UserCode, Part::UnitInfo, Part::GlobalVariables>}},
    {21, {Control, Erase<Part::DataBlock>}},
    {22, {Blocks, WriteWatchList}},
    {23, {SingleFrame, CheckProgram}},
    {24, {Control, Restart}},
    {25, {Control, ClearErrors}},
    {26, {Blocks, Load<Part::UserCode>}},
    {27, {Blocks, Load<Part::SystemBlock>}},
    {28, {Blocks, Load<Part::DataBlock>}},
    {29, {Blocks, Load<Part::GlobalVariables>}},
    {30, {Blocks, Load<Part::UnitInfo>}},
    {31, {Blocks, ReadWatchList}},
    {32, {Control, OnMemory<&CMemory::Clear>}},
    {34, {SingleFrame, CheckPassword<&tagPlcState::uploadPassword>}},
    {36, {SingleFrame, CheckPassword<&tagPlcState::downloadPassword>}},
    {38, {SingleFrame, CheckPassword<&tagPlcState::monitorPassword>}},
    {39, {Control, Set<&tagPlcState::onlineEdit, true>}},
    {40, {Control, Set<&tagPlcState::onlineEdit, false>}},
    {41, {Control, Format}},
    {42, {Control, RestoreFactorySettings}},
    {43, {SingleFrame, ReadWords}},
    {44, {Blocks, ReadForces}},
    {46, {SingleFrame, WriteSerialWord}},
    {47, {SingleFrame, [](tagPlcState& plc, Request) -> Reply { return Little(plc.serialWord, 2); }}},
    {48, {SingleFrame, WriteMachineNumber}},
    {50, {SingleFrame, [](tagPlcState&, Request request) { return DoneIf(request.size() == 5); }}},
    {51, {SingleFrame, WriteScrambledMachineNumber}},
    {65, {SingleFrame, [](tagPlcState& plc, Request request) { return WriteNetwork(plc, request.mid(6)); }}},
    {68, {SingleFrame, WriteNetwork}},
    {70,
     {SingleFrame,
      [](tagPlcState& plc, Request) -> Reply { return Addresses(plc.network) + Big(plc.network.port, 2); }}},
    {83, {Control, Accept}},
};

QByteArray SerialOnWire(const tagPlcState& plc)
{
    return plc.serialNumber.left(4) + Big(SerialDigits(plc), 2) + Big(SerialDigits(plc) >> 16, 2);
}

} // namespace

quint32 BaudRate(quint16 serialWord)
{
    constexpr std::array<quint32, 8> rates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    return rates[serialWord & 7];
}

int BitsPerCharacter(quint16 serialWord)
{
    const bool twoStopBits = serialWord & 0x08;
    const bool parity = (serialWord >> 4 & 3) >= 2;
    const bool sevenDataBits = serialWord & 0x40;
    return 1 + (sevenDataBits ? 7 : 8) + (parity ? 1 : 0) + (twoStopBits ? 2 : 1);
}

Transfer TransferOf(int code)
{
    return Commands.contains(code) ? Commands.at(code).transfer : Transfer::Control;
}

std::optional<QByteArray> Execute(tagPlcState& plc, int code, const QByteArray& request)
{
    return Commands.contains(code) ? Commands.at(code).execute(plc, request) : std::nullopt;
}

QByteArray DiscoveryPayload(const tagPlcState& plc)
{
    return Big(plc.mainModule, 2) + SerialOnWire(plc) + Addresses(plc.network) + Little(plc.network.port, 2);
}

QByteArray LookupPayload(const tagPlcState& plc, const QByteArray& request)
{
    const QByteArray own = SerialOnWire(plc);
    const bool known = request.left(4).toUpper() == own.left(4).toUpper() && request.mid(4, 4) == own.mid(4);
    return known && plc.knownToLookup ? Big(plc.network.address, 4) + Big(plc.network.port, 2) : QByteArray();
}

} // namespace sim
