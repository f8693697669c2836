#include "datamodel/hardware/image/HardwareImage.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/hardware/FlagChoice.h"
#include "datamodel/hardware/image/SerialPorts.h"
#include "datamodel/hardware/image/SharedWords.h"

namespace {

constexpr std::size_t WordsPerStation = 3;

// On most models the CAN board lacks 500 kbit/s, so its custom rate stands one place before the PLC's number for it.
// On those that have it, 500 kbit/s takes that place and is sent as the custom rate too.
constexpr quint8 CustomRateOfCanBoard = 6;
constexpr quint8 CustomRateOfPlc = 7;

void SerializeCanPort(CImageStream& image, tagCanPort& port, quint8& bitRate)
{
    constexpr int linkMode = 2;
    tagCANbusSet& bus = port.Bus;
    const CFlagChoice modes(bus.NotUsed, bus.ParameterMode, bus.LinkMode);
    const CFlagChoice options(bus.FirstOption, bus.SecondOption);
    int mode = modes.Chosen();
    int option = options.Chosen();
    image.Packed([&](CPackedWord& word) {
        word.Bits(bitRate, 0, 3);
        word.Bit(bus.HighByte, 12);
        word.Bit(option, 13);
        word.Bits(mode, 14, 2);
    });
    image.Packed([&](CPackedWord& word) {
        word.Bits(bus.TimeSegment1, 0, 4);
        word.Bits(bus.TimeSegment2, 4, 3);
        word.Bits(bus.Prescaler, 8, 8);
    });
    if (image.IsLoading()) {
        modes.Choose(mode);
        options.Choose(option);
        bus.Parameter1 = tagCANbusSet().Parameter1;
        bus.Parameter2 = tagCANbusSet().Parameter2;
    }
    if (mode == linkMode)
        SerializeLinkNetwork(image, port.Link, SerializeLinkStation);
    else
        image.Words(bus.Parameter1, bus.Parameter2);
}

void SerializeRS232Port(CImageStream& image, tagRS232Port& port, const QString& portName)
{
    SerializePlainPort(image, port.Settings, port.Protocol.OwnProtocol, port.Protocol.Freedom, port.Protocol.Modbus,
                       portName);
}

void SerializeHardwareCanbus(CImageStream& image, tagHardwareConfig& config)
{
    quint8& chosen = config.CanBoard.Bus.BitRate;
    quint8 sent = chosen == CustomRateOfCanBoard ? CustomRateOfPlc : chosen;
    SerializeCanPort(image, config.CanBoard, sent);
    if (image.IsLoading())
        chosen = sent == CustomRateOfPlc ? CustomRateOfCanBoard : sent;
}

void SerializeHardwareRSCan(CImageStream& image, tagHardwareConfig& config)
{
    SerializeRS232Port(image, config.RsCanBoardSerial, CImageStream::tr("The RS232 port of the CAN and RS232 board"));
    SerializeCanPort(image, config.RsCanBoardCan, config.RsCanBoardCan.Bus.BitRate);
}

PortProtocol Rs485Protocol(const tagHardwareConfig& config)
{
    return static_cast<PortProtocol>(config.ProjectPro.BoardProtocol & 3);
}

void SerializeHardwareRS485BD(CImageStream& image, tagHardwareConfig& config)
{
    PortProtocol protocol = Rs485Protocol(config);
    SerializeLinkPort(image, protocol, config.Rs485Board, config.Rs485BoardLink, CImageStream::tr("The RS485 board"));
    if (image.IsLoading())
        config.ProjectPro.BoardProtocol = static_cast<quint16>(protocol);
}

void SerializeHardwarePGBD(CImageStream& image, tagHardwareConfig& config)
{
    tagPG& board = config.PulseBoard;
    image.Packed([&](CPackedWord& word) {
        word.Bit(board.OutputOptionGate, 0);
        word.Bit(board.OutputOption, 1);
        word.Bit(board.TwoWayChoice, tagPG::TwoWayChoiceBit);
        word.Bit(board.Option5, tagPG::Option5Bit);
        word.Bit(board.Option4, tagPG::Option4Bit);
        word.Bit(board.Option3, tagPG::Option3Bit);
        word.Bit(board.Option7, tagPG::Option7Bit);
    });
    image.DoubleWords(board.MaxSpeed);
    image.Words(board.BaseSpeed, board.DecelTime, board.AccelTime);
    image.DoubleWords(board.HomingSpeed);
    image.Words(board.CreepSpeed, board.OutputNumber, board.InputIndex);
}

void SerializeHardwareRS232(CImageStream& image, tagHardwareConfig& config)
{
    SerializeRS232Port(image, config.Rs232Board, CImageStream::tr("The RS232 board"));
}

struct tagBoardForm
{
    quint16 TypeID;
    /// The PLC's number for the board.
    int Kind;
    /// What follows the board's slot.
    void (*Serialize)(CImageStream&, tagHardwareConfig&);
};

constexpr tagBoardForm BoardForms[] = {
    {ModuleId::Rs485Board, 1, SerializeHardwareRS485BD}, {ModuleId::CanBoard, 2, SerializeHardwareCanbus},
    {ModuleId::Rs232Board, 4, SerializeHardwareRS232},   {ModuleId::RsCanBoard, 5, SerializeHardwareRSCan},
    {ModuleId::PulseBoard, 6, SerializeHardwarePGBD},
};

// Not the count of the words that follow: CAN stations count outside link mode too, and an RS485 link two too many.
std::size_t DeclaredLength(quint16 typeId, const tagHardwareConfig& config)
{
    constexpr std::size_t serialBoard = 9;
    switch (typeId) {
    case ModuleId::CanBoard:
        return 5 + WordsPerStation * config.CanBoard.Link.Stations.size();
    case ModuleId::RsCanBoard:
        return 13 + WordsPerStation * config.RsCanBoardCan.Link.Stations.size();
    case ModuleId::Rs485Board:
        return Rs485Protocol(config) == PortProtocol::Link
                   ? WordsPerStation * (config.Rs485BoardLink.Stations.size() + 2)
                   : serialBoard;
    case ModuleId::PulseBoard:
        return 12;
    default:
        return serialBoard;
    }
}

void SerializeKindWord(CImageStream& image, int& kind, std::size_t length)
{
    image.Packed([&](CPackedWord& word) {
        word.Number(length, 0, 8, CImageStream::tr("The number of setting words of the board and its link stations"));
        word.Bits(kind, 8, 4);
    });
}

// The image has room for one board: the first.
void StoreBoard(CImageStream& image, tagHardwareConfig& config)
{
    for (tagModule& module : config.Modules) {
        const auto* form = std::ranges::find(BoardForms, module.TypeID, &tagBoardForm::TypeID);
        if (form == std::end(BoardForms))
            continue;
        int kind = form->Kind;
        SerializeKindWord(image, kind, DeclaredLength(module.TypeID, config));
        image.Words(module.number);
        return form->Serialize(image, config);
    }
    image.Constant(0);
}

void LoadBoard(CImageStream& image, tagHardwareConfig& config, const CXMLHDSetQueryer& queryer)
{
    int kind = 0;
    SerializeKindWord(image, kind, 0);
    const auto* form = std::ranges::find(BoardForms, kind, &tagBoardForm::Kind);
    if (form == std::end(BoardForms))
        return;
    if (tagModule* module = AppendLoadedModule(image, config, queryer.GetModuleProByID(form->TypeID),
                                               CImageStream::tr("a board of kind %1").arg(kind))) {
        image.Words(module->number);
        form->Serialize(image, config);
    }
}

} // namespace

void SerializeHardwareTen(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context)
{
    image.Constant(10);
    if (image.IsStoring())
        StoreBoard(image, config);
    else
        LoadBoard(image, config, *context.Queryer);
}
