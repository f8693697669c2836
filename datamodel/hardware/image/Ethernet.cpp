#include "datamodel/hardware/image/HardwareImage.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/hardware/image/SharedWords.h"

namespace {

constexpr quint16 SectionNumber = 11;

// The link form has no protocol word, so its length is all that tells it from the others.
constexpr quint16 OwnProtocolLength = 2;
constexpr quint16 ModbusLength = 3;
constexpr quint16 LeastLinkLength = 4;

quint16 DeclaredLength(const tagHardwareConfig& config)
{
    if (config.Ethernet.OwnProtocol)
        return OwnProtocolLength;
    if (config.Ethernet.Modbus)
        return ModbusLength;
    // Four for each station, although each takes five words.
    return config.Ethernet.Link ? static_cast<quint16>(LeastLinkLength * (config.EthernetLink.Stations.size() + 1)) : 0;
}

void SerializeStation(CImageStream& image, tagETHVODuruStation& station)
{
    image.Words(station.Station);
    SerializeLinkRange(image, station.Start1, station.End1);
    SerializeLinkRange(image, station.Start2, station.End2);
    for (const int octet : {0, 2}) {
        image.Packed([&](CPackedWord& word) {
            word.Bits(station.Address[octet], 8, 8);
            word.Bits(station.Address[octet + 1], 0, 8);
        });
    }
}

void SerializeHardwareETHVODuru(CImageStream& image, tagETHVODuruSet& link)
{
    SerializeLinkNetwork(image, link, SerializeStation);
}

PortProtocol SerializeOwnOrModbus(CImageStream& image, tagETHModbusSet& modbus, PortProtocol protocol)
{
    image.Packed([&](CPackedWord& word) {
        word.Ones(0x000F);
        word.Bit(modbus.Mode, 13);
        word.Bits(protocol, 14, 2);
    });
    if (protocol != PortProtocol::Modbus)
        return PortProtocol::Own;
    image.Words(modbus.Station);
    return protocol;
}

void SerializeBoard(CImageStream& image, tagHardwareConfig& config, tagModule& board)
{
    quint16 length = DeclaredLength(config);
    image.Words(length, board.number);

    PortProtocol protocol = PortProtocol::Link;
    if (length >= LeastLinkLength)
        SerializeHardwareETHVODuru(image, config.EthernetLink);
    else
        protocol = SerializeOwnOrModbus(image, config.EthernetModbus,
                                        length == ModbusLength ? PortProtocol::Modbus : PortProtocol::Own);
    if (image.IsLoading())
        config.Ethernet = {.OwnProtocol = protocol == PortProtocol::Own,
                           .Link = protocol == PortProtocol::Link,
                           .Modbus = protocol == PortProtocol::Modbus};
}

} // namespace

void SerializeHardwareEleven(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context)
{
    if (image.IsStoring()) {
        const auto board = std::ranges::find(config.Modules, ModuleId::EthernetBoard, &tagModule::TypeID);
        if (board == config.Modules.end())
            return;
        image.Constant(SectionNumber);
        return SerializeBoard(image, config, *board);
    }

    CArchive& archive = image.Archive();
    if (archive.Remaining() < qsizetype(sizeof(quint16)) || archive.Read<quint16>() != SectionNumber)
        return;
    if (tagModule* board = AppendLoadedModule(image, config, context.Queryer->GetModuleProByID(ModuleId::EthernetBoard),
                                              CImageStream::tr("an Ethernet board")))
        SerializeBoard(image, config, *board);
}
