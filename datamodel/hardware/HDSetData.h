#pragma once

#include "datamodel/core/files/ProFileData.h"
#include "datamodel/hardware/HardwareConfig.h"

class CDataCenter;

/// The hardware configuration of a project: its modules, the settings of their ports, and its system settings.
///
/// Editors change the records in place, through getters that never give null. A pointer to a record lasts as long as
/// the configuration; one into a list only until that list changes or the configuration is loaded.
/// A load that fails changes nothing.
class CHDSetData : public CProFileData
{
public:
    /// Has no control loops until it is loaded.
    CHDSetData();
    /// The data centre, which may be null, supplies the descriptions of the modules.
    explicit CHDSetData(CDataCenter* dataCenter);

    /// As a project keeps it; while a project is being imported, reads that project's form instead.
    void Serialize(CArchive& archive) override;

    /// As the PLC gets it. Storing refuses a value that does not fit, and never sends another in its place.
    /// Without a data centre loading takes only the system settings, the passwords and the main module's ports; it
    /// then gives false although GetImageError is empty.
    bool SerializeHardware(CArchive& archive) override;
    /// Why the last SerializeHardware failed, for the user.
    QString GetImageError() const { return m_imageError; }

    const tagHardwareConfig& GetConfig() const { return m_config; }
    /// Takes back an earlier GetConfig, or one that was edited as a copy.
    void SetConfig(tagHardwareConfig config) { m_config = std::move(config); }

    /// The main module, then the others in slot order.
    std::vector<tagModule>* GetHDsetProAddr() { return &m_config.Modules; }
    const std::vector<tagModule>* GetHDsetProAddr() const { return &m_config.Modules; }
    /// Null while the list is empty.
    const tagModule* GetMainModule() const { return m_config.Modules.empty() ? nullptr : &m_config.Modules.front(); }
    int GetModuleCount() const { return static_cast<int>(m_config.Modules.size()); }

    /// Replaces all modules by this one and its built-in ones. Without a queryer it uses the data centre's.
    /// `reset` runs every Initial… but InitialProjectSet.
    void SetMainModule(tagModule main, const CXMLHDSetQueryer* queryer, bool reset);
    /// Gives it the next slot. The first module is the main one, and brings its built-in modules.
    void AddModule(tagModule module);
    /// Removes nothing: whoever takes a module out of the list also renumbers the rest.
    bool DeleteModule(int) { return true; }
    void DeletePointer() { m_config.Modules.clear(); }

    /// The first board, or null.
    const tagModule* GetCardModule() const;
    int GetCardNum() const;
    int GetIONum() const;
    /// As CountSpecialModules.
    int GetSpecNum() const;

    tagProjectSet* GetProjectSet() { return &m_config.ProjectSet; }
    const tagProjectSet* GetProjectSet() const { return &m_config.ProjectSet; }
    tagProjectPro* GetProjectPro() { return &m_config.ProjectPro; }
    QString GetProjSafePassWord() const { return m_config.ProjectSet.SafePw; }
    /// Only its first 16 bytes reach the PLC.
    void SetProjSafePassWord(const QString& password);

    // The main module. The editor calls its ports 0 and 1 "port 1" and "port 2".
    tagFreedomSet* GetFreedomSet0() { return &m_config.Port0.Freedom; }
    tagModbusSet* GetModbusSet0() { return &m_config.Port0.Modbus; }
    tagFreedomSet* GetFreedomSet1() { return &m_config.Port1.Freedom; }
    tagModbusSet* GetModbusSet1() { return &m_config.Port1.Modbus; }
    tagVODuruSet* GetVODuruSet1() { return &m_config.Port1Link; }
    tagCANbusSet* GetMainFreeCanSet() { return &m_config.MainFreeCan; }
    tagCANbusSet* GetMainVoduruCan() { return &m_config.MainLinkCan.Bus; }
    tagCanVODuru* GetMainVoduruFlex() { return &m_config.MainLinkCan.Link; }
    std::vector<tagLCControl>* GetLCControlList() { return &m_config.Loops; }

    // The CAN board.
    tagCANbusSet* GetCanbusSet() { return &m_config.CanBoard.Bus; }
    tagCanVODuru* GetCanVODuruSet() { return &m_config.CanBoard.Link; }

    // The CAN + RS232 board.
    tagCANbusSet* GetRSCanSet() { return &m_config.RsCanBoardCan.Bus; }
    tagCanVODuru* GetRSCanVODuruSet() { return &m_config.RsCanBoardCan.Link; }
    tagRS232* GetRS232() { return &m_config.RsCanBoardSerial.Protocol; }
    tagFreedomSet* GetRSFreedomSet() { return &m_config.RsCanBoardSerial.Settings.Freedom; }
    tagModbusSet* GetRSModbusSet() { return &m_config.RsCanBoardSerial.Settings.Modbus; }

    // The RS485 board, which is port 2. Its protocol is a PortProtocol.
    quint16 GetProtocolTypePort2() const { return m_config.ProjectPro.BoardProtocol; }
    void SetProtocolTypePort2(quint16 protocol) { m_config.ProjectPro.BoardProtocol = protocol; }
    tagFreedomSet* GetFreedomSet2() { return &m_config.Rs485Board.Freedom; }
    tagModbusSet* GetModbusSet2() { return &m_config.Rs485Board.Modbus; }
    tagVODuruSet* GetVODuruSet2() { return &m_config.Rs485BoardLink; }

    // The RS232 board.
    tagRS232* GetOnlyRS232() { return &m_config.Rs232Board.Protocol; }
    tagFreedomSet* GetRS232FreedomSet() { return &m_config.Rs232Board.Settings.Freedom; }
    tagModbusSet* GetRS232ModbusSet() { return &m_config.Rs232Board.Settings.Modbus; }

    // The pulse generator board and the Ethernet board.
    tagPG* GetPGSet() { return &m_config.PulseBoard; }
    tagETHSet* GetETHSet() { return &m_config.Ethernet; }
    tagETHModbusSet* GetETHModbusSet() { return &m_config.EthernetModbus; }
    tagETHVODuruSet* GetETHVODuruSet() { return &m_config.EthernetLink; }

    /// Whether the free protocol on serial port 0, 1 or 2 sends the high byte of a register too.
    bool GetSerialPortHighByteEffecFlg(int port) const;
    /// The same for the board's CAN port, which is port 0. Port 2 is the board's serial port.
    bool GetCANPortHighByteEffecFlg(int port) const;

    /// The series' own retentive ranges, times and texts. False, and nothing changes, when its description lacks one.
    bool InitialProjectSet(const CXMLHDSetQueryer* queryer);
    /// Keeps the RS485 board's protocol.
    void InitialProjectPro();

    // Each gives the record of the getter of its name the defaults. A link network keeps its stations.
    void InitialCanbusSet();
    void InitialCanVODuruSet();
    void InitialRSCanSet();
    void InitialRSCanVODuruSet();
    void InitialRS232() { *GetRS232() = {}; }
    void InitialRSFreedomSet() { *GetRSFreedomSet() = {}; }
    void InitialRSModbusSet() { *GetRSModbusSet() = {}; }
    void InitialOnlyRS232() { *GetOnlyRS232() = {}; }
    void InitialRS232FreedomSet() { *GetRS232FreedomSet() = {}; }
    void InitialRS232ModbusSet() { *GetRS232ModbusSet() = {}; }
    void InitialMainFreeCanSet();
    void InitialMainVoduruSet();

private:
    const CXMLHDSetQueryer* QueryerOr(const CXMLHDSetQueryer* given) const;
    void addPrivateModule(const CXMLHDSetQueryer* queryer);
    void ResetSettings();

    bool StoreImage(CArchive& archive);
    bool LoadImage(CArchive& archive);

    CDataCenter* m_dataCenter = nullptr;
    tagHardwareConfig m_config;
    QString m_imageError;
};
