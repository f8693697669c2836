#include "datamodel/hardware/image/SerialPorts.h"

#include "catalogue/records/SeriesTraits.h"
#include "datamodel/hardware/FlagChoice.h"
#include "datamodel/hardware/image/HardwareImage.h"
#include "datamodel/hardware/image/SharedWords.h"

namespace {

constexpr int PortValueCount = 7;

template <typename Settings>
void DescribeLine(CPackedWord& word, Settings& line)
{
    word.Bits(line.Baud, 0, 3);
    word.Bit(line.StopBits, 3);
    word.Bits(line.Parity, 4, 2);
    word.Bit(line.DataBits, 6);
}

// The low bits of a rate that the PLC does not have, as an imported project may hold, would name another.
template <typename Settings>
void CheckBaud(CImageStream& image, const Settings& line, const QString& portName)
{
    constexpr int fastest = 7;
    if (line.Baud > fastest)
        image.Refuse(
            CImageStream::tr("%1 has a baud rate that the PLC does not offer. Choose one of the offered rates.")
                .arg(portName));
}

void CheckLine(CImageStream& image, PortProtocol protocol, const tagSerialPort& port, const tagVODuruSet* link,
               const QString& portName)
{
    if (protocol == PortProtocol::Freedom)
        CheckBaud(image, port.Freedom, portName);
    else if (protocol == PortProtocol::Modbus)
        CheckBaud(image, port.Modbus, portName);
    else if (protocol == PortProtocol::Link && link)
        CheckBaud(image, *link, portName);
}

void SerializeProtocolWord(CImageStream& image, PortProtocol& protocol, tagSerialPort& port, tagVODuruSet* link,
                           const QString& portName)
{
    if (image.IsStoring())
        CheckLine(image, protocol, port, link, portName);
    image.Packed([&](CPackedWord& word) {
        word.Bits(protocol, 14, 2);
        if (protocol == PortProtocol::Freedom) {
            DescribeLine(word, port.Freedom);
            word.Bit(port.Freedom.Flag1, 7);
            word.Bit(port.Freedom.Flag2, 8);
            word.Bit(port.Freedom.Flag3, 9);
            word.Bit(port.Freedom.Flag4, 10);
            word.Bit(port.Freedom.Mode, 12);
        } else if (protocol == PortProtocol::Modbus) {
            DescribeLine(word, port.Modbus);
            word.Bit(port.Modbus.Option, 11);
            word.Bit(port.Modbus.Mode, 13);
        } else if (protocol == PortProtocol::Link && link) {
            DescribeLine(word, *link);
        }
    });
}

// The values of both protocols travel, whichever is chosen.
void SerializePortValues(CImageStream& image, tagSerialPort& port)
{
    image.WordPlus(port.Modbus.Station, 1);
    image.Words(port.Modbus.Limit1, port.Modbus.Limit2);
    image.Words(port.Freedom.Value1, port.Freedom.Value2, port.Freedom.Value3, port.Freedom.Value4);
}

void SerializeAfterProtocolWord(CImageStream& image, PortProtocol protocol, tagSerialPort& port, tagVODuruSet& link)
{
    if (protocol == PortProtocol::Link)
        SerializeLinkNetwork(image, link, SerializeLinkStation);
    else
        SerializePortValues(image, port);
}

void ResetUnchosen(PortProtocol chosen, tagSerialPort& port)
{
    if (chosen != PortProtocol::Freedom)
        port.Freedom = {};
    if (chosen == PortProtocol::Own)
        port.Modbus = {};
    else if (chosen != PortProtocol::Modbus)
        port.Modbus = {.Parity = 1};
}

void SerializePort1(CImageStream& image, tagHardwareConfig& config)
{
    if (image.IsStoring() && !ModelHasSerialPort1(config.Modules.front().TypeName))
        return image.Constant(0, 1 + PortValueCount);

    tagProjectPro& flags = config.ProjectPro;
    const CFlagChoice choice(flags.Port2Proto0, flags.Port2Proto1, flags.Port2Proto2, flags.Port2Proto3);
    auto protocol = static_cast<PortProtocol>(choice.Chosen());
    tagVODuruSet& link = config.Port1Link;
    SerializeProtocolWord(image, protocol, config.Port1, &link, CImageStream::tr("Port 2"));
    if (image.IsLoading()) {
        choice.Choose(static_cast<int>(protocol));
        ResetUnchosen(protocol, config.Port1);
        if (protocol != PortProtocol::Link)
            link = tagVODuruSet{.Baud = 3, .OwnStation = 1, .Stations = link.Stations};
    }
    SerializeAfterProtocolWord(image, protocol, config.Port1, link);
}

} // namespace

void SerializePlainPort(CImageStream& image, tagSerialPort& port, bool& own, bool& freedom, bool& modbus,
                        const QString& portName)
{
    const CFlagChoice choice(own, freedom, modbus);
    auto protocol = static_cast<PortProtocol>(choice.Chosen());
    SerializeProtocolWord(image, protocol, port, nullptr, portName);
    if (image.IsLoading()) {
        // Not a protocol of this port: pass over its values.
        if (protocol == PortProtocol::Link)
            return image.Constant(0, PortValueCount);
        choice.Choose(static_cast<int>(protocol));
        ResetUnchosen(protocol, port);
    }
    SerializePortValues(image, port);
}

void SerializeLinkPort(CImageStream& image, PortProtocol& protocol, tagSerialPort& port, tagVODuruSet& link,
                       const QString& portName)
{
    SerializeProtocolWord(image, protocol, port, &link, portName);
    SerializeAfterProtocolWord(image, protocol, port, link);
}

void SerializeHardwareSixToSeven(CImageStream& image, tagHardwareConfig& config)
{
    tagProjectPro& flags = config.ProjectPro;
    image.Constant(6);
    SerializePlainPort(image, config.Port0, flags.Port1Proto0, flags.Port1Proto1, flags.Port1Proto2,
                       CImageStream::tr("Port 1"));
    image.Constant(7);
    SerializePort1(image, config);
}
