#include "app/online/monitor/registers/RegisterFile.h"
#include "app/shell/project/file/ProjectCodec.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/monitor/ElemMonitData.h"
#include "platform/Files.h"
#include "tests/fuzz/targets/FuzzProject.h"
#include "tests/fuzz/targets/Targets.h"

namespace {

constexpr std::array Languages = {FileType::IL, FileType::LD, FileType::SFC};

/// A project file beneath its cipher.
class CProjectTarget : public IFuzzTarget
{
    std::vector<QByteArray> Seeds() override
    {
        m_project.Reset();
        const QByteArray bare = EncodeProject({.units = m_project.files}).value();

        m_project.AddSamples();
        m_project.Use(m_project.files.back());
        tagProjectContent content{{.description = "A plant", .mainModuleName = "RI2D"}, m_project.files};
        const auto table = std::make_shared<CElemMonitData>();
        table->GetElemMonitArray().AddElem("D100", DataType::Int);
        content.units.push_back({table, 200, FileType::ElementMonitor});
        for (const FileType type : {FileType::MonitorChart, FileType::VisualPanel, FileType::PanelImages})
            content.units.push_back({CreateFileData(type, m_project.dataCenter), content.units.back().id + 1, type});
        return {bare, EncodeProject(content).value()};
    }

    bool Feed(const QByteArray& input) override
    {
        m_project.Reset();
        const std::optional<tagProjectContent> content = DecodeProject(input, m_project.dataCenter);
        if (!content)
            return false;
        m_project.Adopt(content->units);
        m_project.globals->InitializeUElem();

        const std::optional<QByteArray> saved = EncodeProject(*content);
        EXPECT_TRUE(saved && DecodeProject(*saved, m_project.dataCenter)) << "It opens, but not after saving.";
        for (const tagFileProp& unit : content->units)
            m_project.Use(unit);
        m_project.CompileProject();
        return true;
    }

    CFuzzProject m_project;
};

/// The files that hold one program.
class CProgramFileTarget : public IFuzzTarget
{
protected:
    std::vector<tagFileProp> SamplePrograms()
    {
        m_project.Reset();
        m_project.AddSamples();
        std::vector<tagFileProp> programs;
        std::ranges::copy_if(m_project.files, std::back_inserter(programs), IsProgramFile, &tagFileProp::FileType);
        return programs;
    }

    bool Open(FileType language, ProgType type, bool library)
    {
        m_project.Reset();
        const std::shared_ptr<CProFileData> data = CreateFileData(language, m_project.dataCenter);
        const QByteArray before = StoredBytes(*data);
        data->SetLibProperty(library);
        if (!data->OpenFile(m_path)) {
            EXPECT_EQ(StoredBytes(*data), before) << "A refused file has changed the unit.";
            return false;
        }
        ExpectSurvivesSaving(*data, *CreateFileData(language, m_project.dataCenter));

        const tagFileProp unit = m_project.AddProgram(data, language, "Imported", type);
        m_project.Use(unit);
        m_project.CompileUnit(unit);
        m_project.ConvertErrors(unit, language == FileType::IL ? FileType::LD : FileType::IL);
        return true;
    }

    CFuzzProject m_project;
    const QString m_path = m_project.PathOf("input");
};

/// The language, then an .IL, .LD or .SFC file.
class CUnitTarget : public CProgramFileTarget
{
    std::vector<QByteArray> Seeds() override
    {
        std::vector<QByteArray> seeds;
        for (const tagFileProp& unit : SamplePrograms())
            seeds.push_back(AsByte(size_t(unit.FileType)) + StoredBytes(*unit.Data));
        return seeds;
    }

    bool Feed(const QByteArray& bytes) override
    {
        CFuzzInput input(bytes);
        const FileType language = input.OneOf(Languages);
        EXPECT_TRUE(WriteFileSafely(m_path, input.Rest()));
        return Open(language, ProgType::Main, false);
    }
};

/// A .VUR file beneath its cipher.
class CLibraryTarget : public CProgramFileTarget
{
    std::vector<QByteArray> Seeds() override
    {
        std::vector<QByteArray> seeds;
        for (const tagFileProp& unit : SamplePrograms()) {
            CArchive head = CArchive::ForStoring();
            tagLibraryHead{"For reuse", unit.ProgType, unit.FileType, unit.POUID}.Serialize(head);
            seeds.push_back(head.Bytes() + StoredBytes(*unit.Data));
        }
        return seeds;
    }

    bool Feed(const QByteArray& input) override
    {
        if (!CCrypter::EncryptProg(input, m_path, {}, CCrypter::HeadLength, true))
            return false;
        const std::optional<tagLibraryHead> head = tagLibraryHead::ReadFrom(m_path);
        return head && IsProgramFile(head->fileType) && head->progType <= ProgType::Interrupt &&
               Open(head->fileType, head->progType, true);
    }
};

class CRegisterFileTarget : public IFuzzTarget
{
    std::vector<QByteArray> Seeds() override
    {
        return {StoreRegisterFile({}), StoreRegisterFile({{"D0", 1, "Dec", "速度"}, {"D7999", 65535, "Hex"}})};
    }

    bool Feed(const QByteArray& input) override
    {
        const std::optional<RegisterRows> rows = LoadRegisterFile(input);
        if (!rows)
            return false;
        const RegisterRows again = LoadRegisterFile(StoreRegisterFile(*rows)).value_or(RegisterRows());
        EXPECT_TRUE(std::ranges::equal(again, *rows, {}, &tagRegisterRow::value, &tagRegisterRow::value));
        return true;
    }
};

} // namespace

std::unique_ptr<IFuzzTarget> CreateProjectTarget()
{
    return std::make_unique<CProjectTarget>();
}

std::unique_ptr<IFuzzTarget> CreateUnitTarget()
{
    return std::make_unique<CUnitTarget>();
}

std::unique_ptr<IFuzzTarget> CreateLibraryTarget()
{
    return std::make_unique<CLibraryTarget>();
}

std::unique_ptr<IFuzzTarget> CreateRegisterFileTarget()
{
    return std::make_unique<CRegisterFileTarget>();
}
