#include "datamodel/hardware/archive/ImportedConfig.h"

#include "datamodel/hardware/FlagChoice.h"
#include "datamodel/hardware/HardwareConfig.h"
#include "platform/Archive.h"

namespace {

// Where things stand in the block; the words between mean nothing to us.
enum Word {
    RetentiveRanges = 1,
    OutputMode = 22,
    OutputMask = 23,
    WatchDog = 32,
    ScanTime = 34,
    FilterX0 = 38,
    FilterX10 = 39,
    ExpertSet = 41,
    RunInput = 43,
    Port0 = 45,
    Port1 = 54,
    WordCount = 62
};

using Block = std::array<quint16, WordCount>;
/// The port word, three Modbus values and four of the free protocol.
using PortWords = std::span<const quint16, 8>;

constexpr quint8 Bits(quint16 word, int shift, int width)
{
    return static_cast<quint8>(word >> shift & ((1 << width) - 1));
}

void ReadSettings(const Block& words, tagProjectSet& s)
{
    int next = RetentiveRanges;
    for (quint16* field : {&s.Mbegin,   &s.Mlongth,  &s.Mbegin2, &s.Mlongth2, &s.Sbegin,   &s.Slongth, &s.Sbegin2,
                           &s.Slongth2, &s.Cbegin,   &s.Clongth, &s.Cbegin2,  &s.Clongth2, &s.Tbegin,  &s.Tlongth,
                           &s.Tbegin2,  &s.Tlongth2, &s.Dbegin,  &s.Dlongth,  &s.Dbegin2,  &s.Dlongth2})
        *field = words[next++];
    s.WatchDog = words[WatchDog];
    s.Scantime = words[ScanTime];
    s.ExpertSet = words[ExpertSet];
}

void ReadInputsAndOutputs(const Block& words, tagProjectPro& properties)
{
    CFlagChoice(properties.OutputMode1, properties.OutputMode0, properties.OutputMode2)
        .Choose(std::min<int>(words[OutputMode], 2));
    for (std::size_t i = 0; i < properties.OutputMask.size(); ++i)
        properties.OutputMask[i] = changeWordBit(words[OutputMask + i]);

    properties.FilterX0 = Bits(words[FilterX0], 9, 7);
    properties.FilterX10 = Bits(words[FilterX10], 9, 7);
    if (words[RunInput] != 0) {
        properties.RunInputOff = false;
        properties.RunInput = static_cast<quint16>(std::countr_zero(words[RunInput]));
    }
}

template <typename Settings>
void ReadLine(quint16 word, Settings& port)
{
    // The block counts rates downwards from 38400; its two lowest have no index here, and wrap.
    port.Baud = static_cast<quint8>(5 - Bits(word, 0, 3));
    port.StopBits = Bits(word, 3, 1);
    port.Parity = Bits(word, 4, 2);
    port.DataBits = Bits(word, 6, 1);
    port.Mode = Bits(word, 12, 1);
}

void ReadFreedom(PortWords words, tagFreedomSet& port)
{
    ReadLine(words[0], port);
    port.Flag1 = Bits(words[0], 5, 3) != 0;
    port.Flag2 = Bits(words[0], 8, 1);
    port.Flag3 = Bits(words[0], 9, 1);
    port.Flag4 = Bits(words[0], 10, 1);
    port.Value1 = words[4];
    port.Value2 = words[5];
    port.Value3 = words[6];
    port.Value4 = words[7];
}

void ReadModbus(PortWords words, tagModbusSet& port)
{
    ReadLine(words[0], port);
    port.Option = Bits(words[0], 11, 1);
    port.Station = static_cast<quint16>(words[1] - 1);
    port.Limit1 = words[2];
    port.Limit2 = words[3];
}

template <int Count>
void ReadPort(PortWords words, tagSerialPort& port, CFlagChoice<Count> flags)
{
    const int protocol = Bits(words[0], 13, 3);
    if (PortProtocol(protocol) == PortProtocol::Freedom)
        ReadFreedom(words, port.Freedom);
    else if (PortProtocol(protocol) == PortProtocol::Modbus)
        ReadModbus(words, port.Modbus);
    else
        return;
    flags.Choose(protocol);
}

} // namespace

void SerializeCusSysconfig(CArchive& archive, tagHardwareConfig& config)
{
    if (archive.IsStoring())
        return;
    Block words;
    for (quint16& word : words)
        word = ReverseHeightLowByte(archive.Read<quint16>());

    tagProjectPro& properties = config.ProjectPro;
    ReadSettings(words, config.ProjectSet);
    ReadInputsAndOutputs(words, properties);
    ReadPort(std::span(words).subspan<Port0, 8>(), config.Port0,
             CFlagChoice(properties.Port1Proto0, properties.Port1Proto1, properties.Port1Proto2));
    ReadPort(
        std::span(words).subspan<Port1, 8>(), config.Port1,
        CFlagChoice(properties.Port2Proto0, properties.Port2Proto1, properties.Port2Proto2, properties.Port2Proto3));
}
