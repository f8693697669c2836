/*
 * Keeps the hardware configuration of a project and moves it between its stored forms: the project
 * archive, the archive of an imported project and the image for the PLC. Reading an import or an
 * image works on a copy that replaces m_config only on success. The password lives both in the
 * configuration and in the file head, and is carried across when an image is stored or loaded. The
 * rest edits the module list, whose first entry is the main module, and puts records back to their
 * defaults.
 */
#include "datamodel/hardware/HDSetData.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/ModuleLimits.h"
#include "datamodel/hardware/archive/ConfigArchive.h"
#include "datamodel/hardware/archive/ImportedConfig.h"
#include "datamodel/hardware/image/HardwareImage.h"
#include "datamodel/program/ladder/LDElement.h"

namespace {

void ResetBus(tagCANbusSet& bus)
{
    // Every field but Reserved gets its default: a BitRate of 2 goes back to 4, while a Reserved
    // of 7 stays 7.
    bus = tagCANbusSet{.Reserved = bus.Reserved};
}

void ResetLink(tagCanVODuru& link)
{
    link = tagCanVODuru{.Stations = link.Stations};
}

/// The CAN + RS232 board answers for a port wherever it stands; the board `other` only when its flag is set.
bool BoardHighByte(const std::vector<tagModule>& modules, bool rsCanFlag, quint16 other, bool otherFlag)
{
    // List order matters. The CAN + RS232 board ends the search even when its flag is false,
    // whereas `other` with a false flag is passed over and a later board can still answer.
    for (const tagModule& module : modules) {
        if (module.TypeID == ModuleId::RsCanBoard)
            return rsCanFlag;
        if (module.TypeID == other && otherFlag)
            return true;
    }
    return false;
}

} // namespace

CHDSetData::CHDSetData() : CProFileData(EnumHardFileType::Hardware)
{
    GetFileStruct().SetVersion(HardwareImageVersion);
}

CHDSetData::CHDSetData(CDataCenter* dataCenter) : CHDSetData()
{
    m_dataCenter = dataCenter;
    // Only this constructor pads the loops; the default one leaves the list empty.
    m_config.PadLoops();
}

void CHDSetData::Serialize(CArchive& archive)
{
    CProFileData::Serialize(archive);
    if (CLDElement::m_nCusGraphFlg) {
        // A copy, so that an import that breaks off halfway leaves the present configuration
        // alone.
        tagHardwareConfig imported = m_config;
        SerializeCusSysconfig(archive, imported);
        if (archive.Ok())
            m_config = std::move(imported);
        return;
    }
    CConfigArchive form(archive, GetCurrentVersion());
    if (TransferWhole(archive, m_config, [&](tagHardwareConfig& config) { form.Serialize(config); }))
        m_config.PadLoops();
}

bool CHDSetData::SerializeHardware(CArchive& archive)
{
    return archive.IsStoring() ? StoreImage(archive) : LoadImage(archive);
}

bool CHDSetData::StoreImage(CArchive& archive)
{
    // The head may still be that of an uploaded image, or know nothing of a password that came with the project.
    GetFileStruct().SetVersion(HardwareImageVersion);
    // The head's name field carries the password in an image; LoadImage takes it from there again.
    GetFileStruct().SetName(GetProjSafePassWord());

    CImageStream image(archive);
    SerializeHardwareImage(image, m_config, {});
    m_imageError = image.Error();
    return image.Ok();
}

bool CHDSetData::LoadImage(CArchive& archive)
{
    const tagImageContext context{QueryerOr(nullptr), GetFileStruct().GetFileVersion()};
    CImageStream image(archive);
    // A data centre without a description is an error, but no data centre at all is allowed and
    // gives the partial load.
    if (m_dataCenter && !context.Queryer)
        image.Refuse(CImageStream::tr("The description of the PLC series is not loaded."));

    // Starts from the present configuration, so whatever the image does not set keeps its value.
    tagHardwareConfig loaded = m_config;
    SerializeHardwareImage(image, loaded, context);
    m_imageError = image.Error();
    if (!image.Ok())
        return false;

    loaded.ProjectSet.SafePw = GetFileStruct().GetName();
    m_config = std::move(loaded);
    // Without a data centre the result is false even though m_config has just been replaced.
    return m_dataCenter != nullptr;
}

void CHDSetData::SetMainModule(tagModule main, const CXMLHDSetQueryer* queryer, bool reset)
{
    main.number = 0;
    // The old list is gone from here on, and with it every pointer into it. `main` is taken by
    // value, so a caller may pass a module from that very list.
    m_config.Modules = {std::move(main)};
    addPrivateModule(queryer);
    if (reset)
        ResetSettings();
}

void CHDSetData::AddModule(tagModule module)
{
    // Counted before the module is added, so the number equals its index: with three modules in
    // the list the new one gets 3.
    module.number = static_cast<quint16>(GetModuleCount());
    m_config.Modules.push_back(std::move(module));
    if (GetModuleCount() == 1)
        addPrivateModule(nullptr);
}

const CXMLHDSetQueryer* CHDSetData::QueryerOr(const CXMLHDSetQueryer* given) const
{
    // A given queryer wins over the data centre's. The result can still be null, and then
    // addPrivateModule adds nothing.
    return given || !m_dataCenter ? given : m_dataCenter->GetHDQueryer();
}

void CHDSetData::addPrivateModule(const CXMLHDSetQueryer* queryer)
{
    if (const CXMLHDSetQueryer* catalogue = QueryerOr(queryer))
        m_config.addPrivateModule(*catalogue);
}

const tagModule* CHDSetData::GetCardModule() const
{
    const auto board = std::ranges::find(m_config.Modules, ModuleKind::Card, &tagModule::Kind);
    return board == m_config.Modules.end() ? nullptr : &*board;
}

int CHDSetData::GetCardNum() const
{
    return CountBoards(m_config.Modules);
}

int CHDSetData::GetIONum() const
{
    return CountIOModules(m_config.Modules);
}

int CHDSetData::GetSpecNum() const
{
    return CountSpecialModules(m_config.Modules);
}

void CHDSetData::SetProjSafePassWord(const QString& password)
{
    // Both places are set, as the project form and the image head each hold the password.
    m_config.ProjectSet.SafePw = password;
    GetFileStruct().SetName(password);
}

bool CHDSetData::GetSerialPortHighByteEffecFlg(int port) const
{
    switch (port) {
    case 0:
        return m_config.Port0.Freedom.Mode == 1;
    case 1:
        return m_config.Port1.Freedom.Mode == 1;
    case 2:
        // The settings of both boards exist even when neither is fitted, so the module list
        // decides which one counts; with neither board the answer is false.
        return BoardHighByte(m_config.Modules, m_config.RsCanBoardSerial.Settings.Freedom.Mode == 1,
                             ModuleId::Rs485Board, m_config.Rs485Board.Freedom.Mode == 1);
    default:
        return false;
    }
}

bool CHDSetData::GetCANPortHighByteEffecFlg(int port) const
{
    if (port == 0)
        return BoardHighByte(m_config.Modules, m_config.RsCanBoardCan.Bus.HighByte == 1, ModuleId::CanBoard,
                             m_config.CanBoard.Bus.HighByte == 1);
    return port == 2 && GetSerialPortHighByteEffecFlg(port);
}

// Leaves alone the modules, the system settings, serial ports 0 and 1, the RS485 board, the
// control loops, and the pulse generator and Ethernet boards.
void CHDSetData::ResetSettings()
{
    InitialProjectPro();
    InitialCanbusSet();
    InitialCanVODuruSet();
    InitialRSCanVODuruSet();
    InitialRSFreedomSet();
    InitialRS232FreedomSet();
    InitialRSModbusSet();
    InitialRS232ModbusSet();
    InitialRSCanSet();
    InitialRS232();
    InitialOnlyRS232();
    InitialMainFreeCanSet();
    InitialMainVoduruSet();
}

bool CHDSetData::InitialProjectSet(const CXMLHDSetQueryer* queryer)
{
    const CXMLHDSetQueryer* catalogue = QueryerOr(queryer);
    return catalogue && catalogue->GetSystemProperties(m_config.ProjectSet);
}

void CHDSetData::InitialProjectPro()
{
    // The protocol is read while the new record is being built, before the assignment overwrites
    // it.
    m_config.ProjectPro = tagProjectPro{.BoardProtocol = GetProtocolTypePort2()};
}

void CHDSetData::InitialCanbusSet()
{
    ResetBus(*GetCanbusSet());
}

void CHDSetData::InitialCanVODuruSet()
{
    ResetLink(*GetCanVODuruSet());
}

void CHDSetData::InitialRSCanSet()
{
    ResetBus(*GetRSCanSet());
}

void CHDSetData::InitialRSCanVODuruSet()
{
    ResetLink(*GetRSCanVODuruSet());
}

void CHDSetData::InitialMainFreeCanSet()
{
    ResetBus(*GetMainFreeCanSet());
}

void CHDSetData::InitialMainVoduruSet()
{
    ResetBus(*GetMainVoduruCan());
    ResetLink(*GetMainVoduruFlex());
}
