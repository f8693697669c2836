#include "compiler/Rebuild.h"

#include "compiler/BuildFiles.h"
#include "compiler/MessageCodes.h"
#include "compiler/image/PartNames.h"
#include "compiler/image/ProgramParts.h"
#include "compiler/image/TableParts.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/files/Codecs.h"
#include "datamodel/core/units/DBFileData.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/units/POUFileData.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Files.h"

namespace {

class CRebuild
{
public:
    CRebuild(CDataCenter& dataCenter, CDiagnostics& log)
        : m_dataCenter(dataCenter), m_folder(dataCenter.GetProjectPath()), m_log(log)
    {}

    void Run()
    {
        ReadUnits();
        const auto globals = Decode(EnumHardFileType::GlobalVariables, DecodeGlobals);
        const auto dataBlock = Decode(EnumHardFileType::DataBlock, DecodeDataBlock);
        const QByteArray hardware = ReadFrame(EnumHardFileType::Hardware);
        if (m_log.HasErrors())
            return;
        if (!WriteUnits() || !LoadHardware(hardware)) {
            DeleteUnits();
            return;
        }

        RecordUnits();
        if (globals && m_dataCenter.GetGVTData()) {
            for (const tagGlobalVariable& variable : *globals)
                m_dataCenter.GetGVTData()->Define(variable.Address, variable.Name, variable.Comment);
        }
        if (dataBlock && m_dataCenter.GetDBData())
            m_dataCenter.GetDBData()->SetText(*dataBlock);
    }

private:
    /// Empty for a part that was not asked for, that the PLC never got, or that is reported as damaged.
    QByteArray ReadFrame(EnumHardFileType type)
    {
        const QString path = UploadedPartPath(m_folder, type);
        const std::optional<QByteArray> bytes =
            g_fFileExists(path) ? ReadWholeFile(path, FileBound::ImagePart) : QByteArray();
        if (bytes && (bytes->isEmpty() || (CFileStruct::IsIntact(*bytes) && CFileStruct().ReadFileHead(*bytes, type))))
            return *bytes;
        ReportDamaged(type);
        return {};
    }

    std::optional<QByteArray> ReadBody(EnumHardFileType type)
    {
        CFileStruct frame;
        std::optional<QByteArray> body = frame.ReadBody(ReadFrame(type));
        if (!body || frame.GetFileVersion() == tagFileHead().version)
            return body;
        ReportDamaged(type);
        return std::nullopt;
    }

    template <typename Content>
    std::optional<Content> Decode(EnumHardFileType type, std::optional<Content> (*decode)(const QByteArray&))
    {
        const std::optional<QByteArray> body = ReadBody(type);
        std::optional<Content> content = body ? decode(*body) : std::nullopt;
        if (body && !content)
            ReportDamaged(type);
        return content;
    }

    void ReadUnits()
    {
        const std::optional<QByteArray> program = ReadBody(EnumHardFileType::Program);
        const std::optional<QByteArray> unitInfo = ReadBody(EnumHardFileType::UnitInfo);
        if (m_log.HasErrors() || (!program && !unitInfo))
            return;
        auto decoded = DecodeUnits(program.value_or(QByteArray()), unitInfo.value_or(QByteArray()));
        if (auto* const units = std::get_if<std::vector<tagDecodedUnit>>(&decoded))
            m_units = std::move(*units);
        else if (std::get<DecodeFailure>(decoded) == DecodeFailure::OtherKey)
            m_log.Report({MessageCode::PasswordUnreadable});
        else
            ReportDamaged(EnumHardFileType::Program);
    }

    bool WriteUnits()
    {
        for (const tagDecodedUnit& unit : m_units) {
            CILFileData file;
            file.SetText(ILText(unit.Lines));
            file.SetPassword(unit.Password);
            *file.GetLVTData() = unit.Locals;
            file.GetLVTData()->SetProgType(unit.Type);
            if (QString error; !file.SaveFile(PathOf(unit), &error)) {
                m_log.Report({MessageCode::CannotWrite, error});
                return false;
            }
        }
        return true;
    }

    void DeleteUnits() const
    {
        for (const tagDecodedUnit& unit : m_units)
            g_fSafeDelFile(PathOf(unit));
    }

    bool LoadHardware(const QByteArray& frame)
    {
        CHDSetData* const hardware = m_dataCenter.GetHDSetDataPtr();
        if (frame.isEmpty() || (hardware && hardware->LoadHardwareImage(frame)))
            return true;
        m_log.Report({MessageCode::HardwareNotLoaded, hardware ? hardware->GetImageError() : QString()});
        return false;
    }

    void RecordUnits() const
    {
        CPOUFileData& table = *m_dataCenter.GetPouData();
        table.ReleaseAll();
        for (const tagDecodedUnit& unit : m_units) {
            CBase64Coder password;
            password.Encode(unit.Password);
            table.AddPOU(unit.Number, unit.Type, unit.Name, &unit.Locals, password.EncodedMessage());
        }
    }

    QString PathOf(const tagDecodedUnit& unit) const { return UnitFilePath(unit.Name, FileType::IL); }
    void ReportDamaged(EnumHardFileType type) { m_log.Report({MessageCode::PartDamaged, PartName(type)}); }

    CDataCenter& m_dataCenter;
    const QString m_folder;
    CDiagnostics& m_log;
    std::vector<tagDecodedUnit> m_units;
};

} // namespace

void RebuildFromUpload(CDataCenter& dataCenter, CDiagnostics& log)
{
    CRebuild(dataCenter, log).Run();
}
