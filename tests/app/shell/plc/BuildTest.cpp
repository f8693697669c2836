#include "compiler/BuildFiles.h"
#include "datamodel/core/variables/LVTData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "platform/Files.h"
#include "tests/app/shell/plc/PlcTest.h"

namespace {

using testing::ElementsAre;

class Build : public CPlcTest
{
protected:
    tagFileProp Unit() { return app.Session().GetFileProp(Main).value(); }
    CLDFileData& Ladder() { return dynamic_cast<CLDFileData&>(*Unit().Data); }
};

TEST_F(Build, AllSixConversionsKeepTheUnit)
{
    const tagFileProp before = Unit();
    before.Data->SetPassword("secret");
    before.Data->GetLVTData()->Add(CLVTItem(ParamType::Temp, "Count", DataType::Int));
    before.Data->GetLVTData()->ReAssignAddress(0, app.Services().module.GetHDSetQueryer());
    const std::pair<Command, FileType> steps[] = {
        {Command::ConvertToLD, FileType::LD},   {Command::ConvertToIL, FileType::IL},
        {Command::ConvertToSFC, FileType::SFC}, {Command::ConvertToLD, FileType::LD},
        {Command::ConvertToSFC, FileType::SFC}, {Command::ConvertToIL, FileType::IL}};
    for (const auto& [command, language] : steps) {
        Do(command);
        EXPECT_EQ(Unit().FileType, language);
        EXPECT_EQ(Query(command), (tagCommandState{.enabled = false, .checked = true}));
        EXPECT_FALSE(app.Session().IsModified());
    }
    EXPECT_EQ(TextOf(Main), "LD X0, OUT Y0");
    EXPECT_EQ(Unit().Caption, before.Caption);
    EXPECT_EQ(Unit().Data->GetPassword(), "secret");
    EXPECT_FALSE(Unit().Data->IsDataCrypted());
    EXPECT_TRUE(Unit().Data->GetLVTData()->FindItemByName("Count"));
    EXPECT_THAT(Files(), ElementsAre("Plant.qlpj"));
}

TEST_F(Build, AConversionAndACompileLeaveTheUsersFilesAlone)
{
    const QStringList theirs = {"MAIN0.IL", "MAIN0.LD", "Other.ql_", "Other~0.ql_", "Plant.QL_", "Unrelated.ql_"};
    for (const QString& name : theirs)
        ASSERT_TRUE(WriteFileSafely(folder.filePath(name), "the user's"));
    ASSERT_EQ(Unit().Caption, "MAIN0");
    // What an earlier build left of this project's own.
    for (const char* name : {"Plant.ql_", "Plant~0.ql_", "Plant~4.ql_", "MAIN0.ql_"})
        ASSERT_TRUE(WriteFileSafely(folder.filePath(name), "stale"));

    Do(Command::ConvertToLD);
    EXPECT_EQ(Unit().FileType, FileType::LD);
    Do(Command::ConvertToIL);
    EXPECT_EQ(TextOf(Main), "LD X0, OUT Y0");
    Do(Command::CompileProject);
    EXPECT_THAT(Files(), testing::UnorderedElementsAreArray(QStringList(theirs) << "MAIN0.ql_"
                                                                                << "Plant.qlpj"
                                                                                << "Plant.ucd"));
    for (const QString& name : theirs)
        EXPECT_EQ(ReadWholeFile(folder.filePath(name), FileBound::Unit), "the user's") << name;
    EXPECT_THAT(QDir(PrivateWorkFolder()).entryList(QDir::Files), testing::IsEmpty());
}

TEST_F(Build, FailedOrCancelledConversionChangesNothing)
{
    SetText(Main, "LD X0\nNONSENSE\n");
    const tagFileProp broken = Unit();
    Do(Command::ConvertToLD);
    EXPECT_EQ(Unit(), broken);

    SetText(Main, QString("// A comment\n") + MainText);
    Do(Command::ConvertToLD);
    const tagFileProp ladder = Unit();
    dialogs.ExpectMessage("comments", QMessageBox::Cancel);
    Do(Command::ConvertToIL);
    EXPECT_EQ(Unit(), ladder);
}

TEST_F(Build, CommandsFollowTheActiveWindow)
{
    app.Windows().OpenFileById(UnitIds::Subroutines.first);
    EXPECT_TRUE(Query(Command::ConvertToLD).enabled);
    EXPECT_FALSE(Query(Command::ConvertToSFC).enabled);
    EXPECT_TRUE(Query(Command::CompileUnit).enabled);

    app.Windows().OpenFileById(UnitId::GlobalVariables);
    for (const Command command : {Command::ConvertToLD, Command::CompileUnit, Command::DownloadAndRun})
        EXPECT_FALSE(Query(command).enabled);

    app.Services().commands.Execute(Command::CompileProject);
    for (const Command command : {Command::CompileProject, Command::Download, Command::Upload, Command::Monitor})
        EXPECT_FALSE(Query(command).enabled);
    EXPECT_FALSE(app.Frame().close());
}

TEST_F(Build, CompileTellsTheLaddersAndRefreshesTheTables)
{
    Do(Command::ConvertToLD);
    editorCalls.clear();
    Do(Command::CompileUnit);
    EXPECT_THAT(Files(), ElementsAre("Plant.qlpj"));

    app.Windows().OpenFileById(UnitId::GlobalVariables);
    SetText(UnitIds::Subroutines.first, "NONSENSE");
    Do(Command::CompileProject);
    EXPECT_THAT(editorCalls, testing::UnorderedElementsAre("compiled", "errors", "refresh"));
    EXPECT_EQ(CErrorCenter::GetMessages(MessagePage::Compile).front().Text, "Compiling Plant...");
}

TEST_F(Build, LadderThatACrashLeftBehindDoesNotReplaceTheUsers)
{
    Do(Command::ConvertToLD);
    ASSERT_TRUE(CLDFileData().SaveFile(CompiledLadderPath(Unit().Caption)));
    app.Windows().OpenFileById(UnitIds::Subroutines.first);
    Do(Command::CompileUnit);
    EXPECT_TRUE(Ladder().GetElemByCoor({0, 0}));
}

} // namespace
