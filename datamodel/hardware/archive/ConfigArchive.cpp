#include "datamodel/hardware/archive/ConfigArchive.h"

#include "datamodel/hardware/BindingCode.h"
#include "platform/Archive.h"

void CConfigArchive::Serialize(tagHardwareConfig& config)
{
    serializeProjectPro(config.ProjectPro);
    m_archive.TransferList(config.Modules, [this](tagModule& module) { serializeModule(module); });
    serializeProjectSet(config.ProjectSet);
    SerializeUsartFreedomSet(config.Port0.Freedom);
    SerializeUsartFreedomSet(config.Port1.Freedom);
    SerializeUsartModbusSet(config.Port0.Modbus);
    SerializeUsartModbusSet(config.Port1.Modbus);
    serializeCanbusSet(config.CanBoard.Bus);
    SerializeUsartVoDuruSet(config.Port1Link);
    serializeCanVODuruSet(config.CanBoard.Link);
    serializeCanVODuruSet(config.RsCanBoardCan.Link);
    serializeSerialPort(config.RsCanBoardSerial.Settings);
    serializeCanbusSet(config.RsCanBoardCan.Bus);
    serializeRS232(config.RsCanBoardSerial.Protocol);
    if (Since(u"2.8")) {
        serializeLCControlList(config.Loops);
        serializeETHData(config);
    }
    if (Since(u"2.0")) {
        serializeCanbusSet(config.MainFreeCan);
        serializeMainVoduruSet(config.MainLinkCan);
    }
    if (Since(u"2.5")) {
        serializeSerialPort(config.Rs485Board);
        SerializeUsartVoDuruSet(config.Rs485BoardLink);
    }
    if (Since(u"2.6"))
        serializePG(config.PulseBoard);
    if (Since(u"3.2")) {
        serializeRS232(config.Rs232Board.Protocol);
        serializeSerialPort(config.Rs232Board.Settings);
    }
    if (Since(u"3.3") && !Since(u"3.6"))
        skipOldModuleBlocks();
}

bool CConfigArchive::Since(QStringView version) const
{
    return m_archive.IsStoring() || QStringView(m_version) >= version;
}

template <typename... Fields>
void CConfigArchive::Flags(Fields&... flags)
{
    m_archive.TransferAs<quint32>(flags...);
}

void CConfigArchive::serializeProjectPro(tagProjectPro& properties)
{
    m_archive.Transfer(properties.FilterX0, properties.FilterX20, properties.FilterX40);
    if (Since(u"3.5"))
        m_archive.Transfer(properties.FilterX10);
    Flags(properties.RunInputOff);
    m_archive.Transfer(properties.RunInput);
    Flags(properties.OutputMode0, properties.OutputMode1, properties.OutputMode2);
    Flags(properties.Port1Proto0, properties.Port1Proto1, properties.Port1Proto2);
    Flags(properties.Port2Proto0, properties.Port2Proto1, properties.Port2Proto2, properties.Port2Proto3);
    if (Since(u"2.5"))
        m_archive.Transfer(properties.BoardProtocol);

    // A counted list in the file, of any length.
    std::vector<quint16> mask(properties.OutputMask.begin(), properties.OutputMask.end());
    m_archive.Transfer(mask);
    std::copy_n(mask.begin(), std::min(mask.size(), properties.OutputMask.size()), properties.OutputMask.begin());
}

void CConfigArchive::serializeProjectSet(tagProjectSet& settings)
{
    m_archive.Transfer(settings.Mbegin, settings.Mlongth, settings.Sbegin, settings.Slongth, settings.Dbegin,
                       settings.Dlongth, settings.Cbegin, settings.Clongth, settings.Tbegin, settings.Tlongth);
    if (Since(u"2.2"))
        m_archive.Transfer(settings.Mbegin2, settings.Mlongth2, settings.Sbegin2, settings.Slongth2, settings.Dbegin2,
                           settings.Dlongth2, settings.Cbegin2, settings.Clongth2, settings.Tbegin2, settings.Tlongth2);
    m_archive.Transfer(settings.WatchDog, settings.Scantime, settings.ExpertSet, settings.CommTime);
    m_archive.Transfer(settings.Author, settings.Company, settings.Version);
    m_archive.Transfer(settings.DownloadPw, settings.UploadPw, settings.monitPw);
    serializeBindingCode(settings.BindingCode);
    m_archive.Transfer(settings.SafePw);
    if (Since(u"3.7"))
        for (int index = 0; index < tagProjectSet::PulseOutputCount; ++index)
            serializePulseOutput(settings.PulseOutputs[index], index);
}

void CConfigArchive::serializeBindingCode(QString& code)
{
    if (Since(u"2.3"))
        m_archive.Transfer(code);
    else
        code = BindingCodeText(m_archive.Read<qint32>());
}

void CConfigArchive::serializePulseOutput(tagPulseOutput& entry, int index)
{
    m_archive.Transfer(entry.Mode, entry.Param1, entry.Param2, entry.Param3, entry.Param4, entry.Param5, entry.Param6);
    if (!Since(u"4.1"))
        return entry.ResetProfile(index);

    m_archive.Transfer(entry.StartInput, entry.Name, entry.DRegister);
    Flags(entry.TransferOff);
    for (tagPulseStep& step : entry.Steps)
        m_archive.Transfer(step.Kind, step.ValueA, step.ValueB);
}

void CConfigArchive::serializeModule(tagModule& module)
{
    m_archive.Transfer(module.TypeNo, module.AD, module.DA, module.Xnum, module.Ynum);
    m_archive.Transfer(module.TypeName, module.Fname, module.Remark, module.TypeID, module.IOFilter);
    Flags(module.IOOutMode0, module.IOOutMode1, module.IOOutMode2);
    m_archive.Transfer(module.IOOutMask, module.number);
    if (Since(u"2.6")) {
        m_archive.Transfer(module.SPECAD, module.SPECDA, module.SPECLC, module.SPECPT);
        if (Since(u"3.4"))
            m_archive.Transfer(module.SPECWT);
        m_archive.Transfer(module.SPECNAME, module.Remark1);
    }
    if (Since(u"4.2"))
        m_archive.Transfer(module.SpecTypeNo);

    serializeSpecModelist(module.modes);
    if (Since(u"5.1"))
        serializeSpecModelist(module.modes2);
    serializeSpecModelist(module.ChannelList);

    if (module.TypeNo == ModuleNo::HighSpeedCounter && Since(u"3.6"))
        serializeHCModule(module);
    if (module.TypeNo == ModuleNo::PulseOutput && Since(u"3.6"))
        serializePGModule(module);
    if (module.TypeNo == ModuleNo::Weighing && Since(u"4.0"))
        serialize2HWTModule(module);
}

void CConfigArchive::serializeSpecModelist(std::vector<tagMode>& modes)
{
    m_archive.TransferList(modes, [this](tagMode& mode) {
        m_archive.Transfer(mode.Id, mode.Name, mode.Max, mode.Out, mode.Sample, mode.Zero, mode.Selection, mode.Check);
        if (Since(u"3.1"))
            m_archive.Transfer(mode.AMax, mode.AZero);
        if (Since(u"3.5"))
            m_archive.Transfer(mode.ExtraValue);
    });
}

void CConfigArchive::serializeHCModule(tagModule& module)
{
    for (tagHCMoudle& channel : module.HC) {
        Flags(channel.Options[0], channel.LastModeOption, channel.Is32Bit);
        for (const int option : {8, 3, 1, 6, 4, 2, 7, 5})
            Flags(channel.Options[option]);
        m_archive.Transfer(channel.Presets, channel.ModeCode);
    }
}

void CConfigArchive::serializePGModule(tagModule& module)
{
    for (tagPGModule& channel : module.PG) {
        m_archive.Transfer(channel.MaxSpeed, channel.BaseSpeed, channel.JogSpeed, channel.HomingSpeed,
                           channel.CreepSpeed, channel.ZeroSignalCount, channel.HomePosition, channel.AccelTime,
                           channel.DecelTime, channel.Operation, channel.PulseForm);
        for (bool& option : channel.Options)
            Flags(option);
    }
}

void CConfigArchive::serialize2HWTModule(tagModule& module)
{
    for (tagWTModule& channel : std::span(module.WT).first(std::min<std::size_t>(module.AD, module.WT.size()))) {
        m_archive.Transfer(channel.Mode, channel.Sensitivity);
        Flags(channel.Check);
        m_archive.Transfer(channel.FullScale, channel.CalibrationWeight, channel.AverageCount);
    }
}

// These versions kept one set of counter and pulse channels that belonged to no module.
void CConfigArchive::skipOldModuleBlocks()
{
    tagModule scratch;
    serializeHCModule(scratch);
    serializePGModule(scratch);
}

void CConfigArchive::serializeLCControlList(std::vector<tagLCControl>& loops)
{
    m_archive.TransferList(loops, [this](tagLCControl& loop) {
        for (const int index : {3, 0, 4, 1, 2})
            Flags(loop.Switches[index]);
        m_archive.Transfer(loop.ControlPeriod, loop.Flags, loop.DerivativeTime, loop.InputHigh, loop.InputLow,
                           loop.IntegralTime, loop.OutputHigh, loop.OutputLow, loop.ProportionalBand, loop.SetPoint,
                           loop.Offset);
    });
}

void CConfigArchive::serializePG(tagPG& board)
{
    Flags(board.OutputOptionGate, board.OutputOption, board.TwoWayChoice, board.Option3, board.Option5, board.Option7,
          board.Option4);
    m_archive.Transfer(board.OutputNumber, board.CreepSpeed, board.AccelTime, board.InputIndex, board.MaxSpeed,
                       board.BaseSpeed, board.HomingSpeed, board.DecelTime);
}

void CConfigArchive::SerializeUsartFreedomSet(tagFreedomSet& port)
{
    Flags(port.Flag1, port.Flag3, port.Flag2, port.Flag4);
    m_archive.Transfer(port.Baud, port.Value1, port.Value3, port.DataBits, port.Value2, port.Value4, port.Parity,
                       port.StopBits, port.Mode);
}

void CConfigArchive::SerializeUsartModbusSet(tagModbusSet& port)
{
    m_archive.Transfer(port.Baud, port.DataBits, port.Mode, port.Parity, port.Station, port.StopBits, port.Option,
                       port.Limit1, port.Limit2);
}

void CConfigArchive::SerializeUsartVoDuruSet(tagVODuruSet& link)
{
    m_archive.Transfer(link.Baud, link.DataBits, link.Parity, link.OwnStation, link.StopBits, link.LinkValue);
    serializeVODuruStationList(link.Stations);
}

void CConfigArchive::serializeSerialPort(tagSerialPort& port)
{
    SerializeUsartFreedomSet(port.Freedom);
    SerializeUsartModbusSet(port.Modbus);
}

void CConfigArchive::serializeRS232(tagRS232& protocol)
{
    Flags(protocol.OwnProtocol, protocol.Freedom, protocol.Modbus);
}

void CConfigArchive::serializeCanbusSet(tagCANbusSet& bus)
{
    Flags(bus.FirstOption, bus.SecondOption);
    m_archive.Transfer(bus.BitRate);
    Flags(bus.NotUsed);
    m_archive.Transfer(bus.Prescaler);
    Flags(bus.ParameterMode, bus.LinkMode);
    m_archive.Transfer(bus.Parameter2, bus.Reserved, bus.HighByte, bus.TimeSegment1, bus.TimeSegment2, bus.Parameter1);
}

void CConfigArchive::serializeCanVODuruSet(tagCanVODuru& link)
{
    m_archive.Transfer(link.OwnStation, link.LinkValue);
    serializeVODuruStationList(link.Stations);
}

void CConfigArchive::serializeMainVoduruSet(tagCanPort& port)
{
    tagCANbusSet& bus = port.Bus;
    m_archive.Transfer(bus.BitRate, bus.TimeSegment1, bus.TimeSegment2, bus.Reserved, bus.Parameter1, bus.HighByte);
    serializeCanVODuruSet(port.Link);
}

void CConfigArchive::serializeETHData(tagHardwareConfig& config)
{
    Flags(config.Ethernet.OwnProtocol, config.Ethernet.Modbus, config.Ethernet.Link);

    tagETHModbusSet& modbus = config.EthernetModbus;
    m_archive.Transfer(modbus.Address, modbus.Mode, modbus.Station);
    m_archive.TransferList(
        modbus.Stations, [this](tagQLETHModbusSta& station) { m_archive.Transfer(station.Address, station.Station); });

    m_archive.Transfer(config.EthernetLink.LinkValue, config.EthernetLink.OwnStation);
    serializeETHVODuruStationList(config.EthernetLink.Stations);
}

// Before "3.9" stations had another shape, which cannot be turned into register ranges.
void CConfigArchive::serializeVODuruStationList(std::vector<tagVODuruStation>& stations)
{
    constexpr qsizetype oldStationSize = 6;
    if (!Since(u"3.9"))
        return skipList(oldStationSize);
    m_archive.TransferList(stations, [this](tagVODuruStation& station) {
        m_archive.Transfer(station.Station, station.Start1, station.End1, station.Start2, station.End2);
    });
}

void CConfigArchive::serializeETHVODuruStationList(std::vector<tagETHVODuruStation>& stations)
{
    constexpr qsizetype oldStationSize = 10;
    if (!Since(u"3.9"))
        return skipList(oldStationSize);
    m_archive.TransferList(stations, [this](tagETHVODuruStation& station) {
        m_archive.Transfer(station.Station, station.Address, station.Start1, station.End1, station.Start2,
                           station.End2);
    });
}

void CConfigArchive::skipList(qsizetype itemSize)
{
    m_archive.Skip(m_archive.ReadCount(itemSize) * itemSize);
}
