#include "catalogue/Almanac.h"
#include "platform/CodePage936.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

#include <filesystem>

using namespace testing;

namespace {

/// A copy of the shipped descriptions that a test may damage.
class DescriptionFiles : public Test
{
protected:
    DescriptionFiles()
    {
        std::filesystem::copy(g_ModulesFolder().toStdString(), m_folder.path().toStdString(),
                              std::filesystem::copy_options::recursive);
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(WriteFileSafely(m_folder.filePath(name), bytes));
        return m_folder.filePath(name);
    }

    tagModuleQueryers LoadWithChange(const QString& name, const char* from, const char* to)
    {
        const QByteArray whole = ReadWholeFile(m_folder.filePath(name), FileBound::Project).value();
        EXPECT_TRUE(whole.contains(from)) << from;
        Write(name, QByteArray(whole).replace(from, to));
        tagModuleQueryers queryers = g_CreateModuleQueryer(m_folder.filePath("RI2D.xml"));
        Write(name, whole);
        return queryers;
    }

    QTemporaryDir m_folder;
};

const QString OldProject = R"(<project><ProjectDesc>灌装机</ProjectDesc><DefaultEditor> 1 </DefaultEditor>
    <file id="32"><FileType>1</FileType><ProgType>1</ProgType><Author/><Caption>Fill</Caption><CreateTime/>
    <FileName>Fill.LD</FileName><LastModifyTime/><FileDesc>d</FileDesc><POUID>-1</POUID></file></project>)";

} // namespace

TEST_F(DescriptionFiles, ADamagedSeriesGivesNoQueryers)
{
    const std::tuple<const char*, const char*, const char*> damages[] = {
        {"RI2D.xml", "</SERIES>", ""},
        {"RI2D.xml", "0x8C44", "0x18C44"},
        {"RI2D.xml", "MainModules", "Other"},
        {"RI2D.xml", "INSTRUCTION_DESC", "Other"},
        {"RI2D.xml", "Boards.xml", "Missing.xml"},
        {"RI2D.xml", "Boards.xml", "../Common/Boards.xml"},
        {"Common/Boards.xml", "<CardModules>", R"(<include file="Boards.xml"/><CardModules>)"},
        {"Common/Hardware.xml", R"(EndAddr="7999")", R"(EndAddr="many")"},
        {"Common/InputModules.xml", R"(modes="Counter")", ""},
        {"Common/Instructions.xml", "KnSM", "KnQ"},
        {"Common/Instructions.xml", "<MOV/>", "<MOVE/>"},
        {"Common/Instructions.xml", R"(<instruct type="3"/>)", R"(<instruct type="99"/>)"},
        {"Common/InstructionsData.xml", R"(is="SUB")", R"(is="ADD")"}};
    for (const auto& [name, from, to] : damages) {
        const tagModuleQueryers queryers = LoadWithChange(name, from, to);
        EXPECT_FALSE(queryers.Hardware || queryers.Instructions) << from << " -> " << to;
    }
}

TEST_F(DescriptionFiles, AMissingItemFailsOnlyItsQuery)
{
    EXPECT_FALSE(LoadWithChange("RI2D.xml", "BatterySupport", "Other").Hardware->GetModulePro(0x8C44));
    EXPECT_EQ(LoadWithChange("RI2D.xml", "ProgLimit", "Other").Hardware->GetProgLimit(0x8C44), tagProgLimit());
    tagProjectSet settings;
    EXPECT_FALSE(LoadWithChange("Common/Hardware.xml", "monitPw", "Other").Hardware->GetSystemProperties(settings));
    EXPECT_EQ(settings, tagProjectSet());
}

TEST_F(DescriptionFiles, BrokenFilesAreSkippedAndMissingFoldersAreEmpty)
{
    Write("VA1R.xml", "<SERIES");
    Write("Notes.xml", "<notes/>");
    Write("Messages/Placement.xml", R"(<messages page="7"><message code="EV112">x</message></messages>)");
    EXPECT_EQ(g_SupportedModuleQuery(m_folder.path()).size(), g_SupportedModuleQuery().size() - 1);
    EXPECT_TRUE(g_FindModuleLib("va1r-can", m_folder.path()));
    EXPECT_THAT(g_CreateErrMsgQueryer(m_folder.path())->GetAllCodes(),
                AllOf(Contains("W2001"), Not(Contains("EV112"))));

    const QString nowhere = m_folder.filePath("nowhere");
    EXPECT_THAT(g_SupportedModuleQuery(nowhere), IsEmpty());
    EXPECT_FALSE(g_CreateErrMsgQueryer(nowhere) || g_CreateCusReplaceQueryer(nowhere) ||
                 g_CreateProjectQueryer(nowhere));
    EXPECT_FALSE(g_CreateModuleQueryer(nowhere));
}

TEST_F(DescriptionFiles, APathFromAnotherMachineFindsItsSeries)
{
    const tagModuleQueryers queryers = g_CreateModuleQueryer(R"(C:\PLC\Modules\ri2d-can.dll)");
    ASSERT_TRUE(queryers);
    EXPECT_TRUE(queryers.Hardware->GetMainModuleProByNO(0x7044));
}

TEST_F(DescriptionFiles, AnOldProjectIsReadInEitherEncoding)
{
    for (const QByteArray& bytes : {OldProject.toUtf8(), ToCp936(OldProject),
                                    ToCp936(R"(<?xml version="1.0" encoding="GB2312"?>)" + OldProject)}) {
        const QueryerPtr<CCusProjectQueryer> project = g_CreateProjectQueryer(Write("old.txt", bytes));
        ASSERT_TRUE(project);
        EXPECT_EQ(project->GetNodeTextByName("//project/ProjectDesc"), "灌装机");
        EXPECT_EQ(project->GetNodeNumberByName("//project/DefaultEditor"), 1U);
        EXPECT_FALSE(project->GetNodeNumberByName("//project/ProjectDesc"));
        EXPECT_FALSE(project->GetNodeTextByName("//project/["));
        EXPECT_THAT(
            project->GetFileList("//project/file").value(),
            ElementsAre(tagFileProp{{}, 32, FileType::LD, ProgType::Subroutine, "Fill", "", "d", -1, "Fill.LD"}));
    }
    const QString incomplete = Write("old.txt", OldProject.toUtf8().replace("<CreateTime/>", ""));
    EXPECT_FALSE(g_CreateProjectQueryer(incomplete)->GetFileList("//project/file"));
}
