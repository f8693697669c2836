// The parts of a download image come without their frames, whose checksums a fuzzer would never get right.

#include "compiler/BuildFiles.h"
#include "datamodel/core/files/Codecs.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/units/POUFileData.h"
#include "platform/Files.h"
#include "tests/fuzz/targets/FuzzProject.h"
#include "tests/fuzz/targets/Targets.h"

#include <QDir>
#include <QtEndian>

namespace {

using enum EnumHardFileType;

constexpr quint16 HardwareVersion = 0x0300;

QByteArray Framed(EnumHardFileType type, const QByteArray& body, quint16 version)
{
    CFileStruct frame;
    frame.SetVersion(version);
    return frame.MakeFrame(type, body).value_or(QByteArray());
}

/// The series, the high byte of the version, and the body of the hardware part.
class CHardwareTarget : public IFuzzTarget
{
public:
    CHardwareTarget()
    {
        for (const tagModuleLib& series : g_SupportedModuleQuery())
            m_series.push_back(g_CreateModuleQueryer(series.Path));
    }

private:
    std::vector<QByteArray> Seeds() override
    {
        std::vector<QByteArray> seeds;
        for (size_t series = 0; series < m_series.size(); ++series) {
            const CXMLHDSetQueryer& catalogue = *m_series[series].Hardware;
            m_dataCenter.SetQueryer(&catalogue, m_series[series].Instructions.get());
            const QByteArray head = AsByte(series) + AsByte(HardwareVersion >> 8);
            const std::vector<tagModule> models = catalogue.GetMainModule();
            for (const tagModule& model : models)
                seeds.push_back(head + BodyOf({model}));
            for (const auto& modules :
                 {catalogue.GetIOModule(), catalogue.GetSpecialModule(), catalogue.GetCardModule()}) {
                for (const tagModule& module : modules) {
                    if (module.Kind() != ModuleKind::BuiltIn)
                        seeds.push_back(head + BodyOf({models.back(), module}));
                }
            }
        }
        return seeds;
    }

    QByteArray BodyOf(const std::vector<tagModule>& modules)
    {
        CHDSetData hardware(&m_dataCenter);
        hardware.SetMainModule(modules.front(), nullptr, true);
        hardware.InitialProjectSet(m_dataCenter.GetHDQueryer());
        for (const tagModule& module : std::span(modules).subspan(1))
            hardware.AddModule(module);
        QByteArray part;
        EXPECT_TRUE(hardware.SaveHardwareFile(part)) << hardware.GetImageError();
        return CFileStruct().ReadBody(part).value_or(QByteArray());
    }

    bool Feed(const QByteArray& bytes) override
    {
        CFuzzInput input(bytes);
        const tagModuleQueryers& series = input.OneOf(m_series);
        m_dataCenter.SetQueryer(series.Hardware.get(), series.Instructions.get());
        const auto version = quint16(input.Byte() << 8);
        const QByteArray part = Framed(Hardware, input.Rest(), version);

        // A download reads the passwords in this way.
        CHDSetData(nullptr).LoadHardwareImage(part);

        CHDSetData hardware(&m_dataCenter);
        const tagHardwareConfig before = hardware.GetConfig();
        if (!hardware.LoadHardwareImage(part)) {
            EXPECT_TRUE(hardware.GetConfig() == before) << "A refused image has changed the configuration.";
            return false;
        }
        CHDSetData reopened(&m_dataCenter);
        ExpectSurvivesSaving(hardware, reopened);
        ExpectSurvivesDownload(hardware);
        return true;
    }

    void ExpectSurvivesDownload(CHDSetData& hardware)
    {
        QByteArray sent;
        if (!hardware.SaveHardwareFile(sent)) {
            EXPECT_FALSE(hardware.GetImageError().isEmpty());
            return;
        }
        CHDSetData uploaded(&m_dataCenter);
        QByteArray sentAgain;
        ASSERT_TRUE(uploaded.LoadHardwareImage(sent) && uploaded.SaveHardwareFile(sentAgain))
            << uploaded.GetImageError();
        EXPECT_EQ(sentAgain, sent);
    }

    std::vector<tagModuleQueryers> m_series;
    CDataCenter m_dataCenter;
};

/// A block with the body of each part. The unit information lacks the checksum of the program with which it begins.
class CUploadTarget : public IFuzzTarget
{
    static constexpr std::array Parts = {Program, UnitInfo, GlobalVariables, DataBlock, Hardware};
    using Checksum = quint32_le;

    std::vector<QByteArray> Seeds() override
    {
        m_project.Reset();
        m_project.AddSamples();
        std::vector<QByteArray> seeds{CompiledProject()};
        for (const QString& list : SampleLists()) {
            m_project.Reset();
            m_project.AddList("Main", list);
            seeds.push_back(CompiledProject());
        }
        return seeds;
    }

    QByteArray CompiledProject()
    {
        EXPECT_EQ(m_project.CompileProject(), QStringList());
        tagUserCode code;
        EXPECT_TRUE(CUCodeCrypt::UCodeDecrypt(m_project.dataCenter.GetUserCodePath(), code));
        std::map<EnumHardFileType, QByteArray> bodies;
        for (CFileStruct frame; const auto body = frame.ReadBody(code.image); code.image.remove(0, frame.GetFileLen()))
            bodies[frame.GetFileType()] = *body;
        bodies[UnitInfo].remove(0, sizeof(Checksum));

        QByteArray seed;
        for (const EnumHardFileType type : Parts)
            seed += AsBlock(bodies[type]);
        return seed;
    }

    bool Feed(const QByteArray& input) override
    {
        m_project.Reset();
        for (QDir folder : {QDir(m_project.folder.path()), QDir(PrivateWorkFolder())}) {
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
                folder.remove(name);
        }
        const QDir folder(PrivateWorkFolder());

        WriteParts(CFuzzInput(input));
        if (!m_project.Compile(EnumCompilerType::Rebuild, {}).isEmpty())
            return false;
        for (const QFileInfo& file : folder.entryInfoList({"*.IL"}, QDir::Files | QDir::Hidden))
            OpenAndConvert(file);
        return true;
    }

    void WriteParts(CFuzzInput input)
    {
        Checksum checksum(0);
        for (const EnumHardFileType type : Parts) {
            QByteArray body = input.Block();
            if (type == Program)
                checksum = GetHashCrc32(0xFFFFFFFF, body);
            if (body.isEmpty())
                continue;
            if (type == UnitInfo)
                body.prepend(reinterpret_cast<const char*>(&checksum), sizeof checksum);
            const QByteArray part = Framed(type, body, type == Hardware ? HardwareVersion : tagFileHead().version);
            EXPECT_TRUE(WriteFileSafely(UploadedPartPath(m_project.folder.path(), type), part));
        }
    }

    void OpenAndConvert(const QFileInfo& file)
    {
        const tagFileProp unit = m_project.AddList(file.completeBaseName(), {}, ProgType::Subroutine);
        ASSERT_TRUE(unit.Data->OpenFile(file.filePath()));
        m_project.Use(unit);
        m_project.ConvertErrors(unit, FileType::LD);
    }

    CFuzzProject m_project;
};

} // namespace

std::unique_ptr<IFuzzTarget> CreateHardwareTarget()
{
    return std::make_unique<CHardwareTarget>();
}

std::unique_ptr<IFuzzTarget> CreateUploadTarget()
{
    return std::make_unique<CUploadTarget>();
}
