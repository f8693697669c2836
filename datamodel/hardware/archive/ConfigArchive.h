#pragma once

#include "datamodel/hardware/HardwareConfig.h"

class CArchive;

/// The hardware configuration as a project keeps it. Stores the newest form and loads every older one.
///
/// The order of the fields is the file format, and is seldom that of their declaration.
class CConfigArchive
{
public:
    /// `version` is that of the file's header; it matters only when loading.
    CConfigArchive(CArchive& archive, QString version) : m_archive(archive), m_version(std::move(version)) {}

    /// Loading leaves alone what an older form does not hold.
    void Serialize(tagHardwareConfig& config);

private:
    /// Whether the archive holds what that version introduced. Versions compare as text: "3.10" is older than "3.2".
    bool Since(QStringView version) const;

    template <typename... Fields>
    void Flags(Fields&... flags);

    void serializeProjectPro(tagProjectPro& properties);
    void serializeProjectSet(tagProjectSet& settings);
    void serializeBindingCode(QString& code);
    void serializePulseOutput(tagPulseOutput& entry, int index);

    void serializeModule(tagModule& module);
    void serializeSpecModelist(std::vector<tagMode>& modes);
    void serializeHCModule(tagModule& module);
    void serializePGModule(tagModule& module);
    void serialize2HWTModule(tagModule& module);
    void serializeLCControlList(std::vector<tagLCControl>& loops);
    void serializePG(tagPG& board);
    void skipOldModuleBlocks();

    void SerializeUsartFreedomSet(tagFreedomSet& port);
    void SerializeUsartModbusSet(tagModbusSet& port);
    void SerializeUsartVoDuruSet(tagVODuruSet& link);
    void serializeSerialPort(tagSerialPort& port);
    void serializeRS232(tagRS232& protocol);
    void serializeCanbusSet(tagCANbusSet& bus);
    void serializeCanVODuruSet(tagCanVODuru& link);
    void serializeMainVoduruSet(tagCanPort& port);
    void serializeETHData(tagHardwareConfig& config);
    void serializeVODuruStationList(std::vector<tagVODuruStation>& stations);
    void serializeETHVODuruStationList(std::vector<tagETHVODuruStation>& stations);
    void skipList(qsizetype itemSize);

    CArchive& m_archive;
    QString m_version;
};
