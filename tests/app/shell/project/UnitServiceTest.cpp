/*
 * Runs the unit commands of a project, such as adding, moving, renaming, protecting and deleting,
 * and checks what the units look like afterwards. The tests go through app->units, while Insert
 * goes to the project below it to hand in a number of its own. The expected lists read as id,
 * caption and number, and the id follows from the number: main programs count from 16, subroutines
 * from 32 and interrupts from 96.
 */
#include "compiler/BuildFiles.h"
#include "datamodel/core/units/CRTFileData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "tests/app/shell/project/ProjectRig.h"
#include "tests/support/ladder/LadderPicture.h"

namespace {

class Units : public CProjectTest
{
protected:
    std::optional<int> Insert(ProgType progType, const QString& caption, int pouId)
    {
        return app->Project().InsertFileProp({.ProgType = progType, .Caption = caption, .POUID = pouId});
    }

    const std::vector<CCRTRefItem>& CrossReferences()
    {
        return app->module.GetDataCenter().GetCRTData()->GetCRTRefArray();
    }
};

TEST_F(Units, NewProgramsAreWrittenInTheDefaultLanguage)
{
    ASSERT_TRUE(app->Create(PathOf("Chart.qlpj"), DefaultEditor::SFC));
    app->units.RenameUnit(Subroutine, "sbr0");
    // The project's default wins over the IL that is asked for: the main program becomes SFC, and
    // a subroutine under that default is LD.
    EXPECT_EQ(app->units.AddProgramUnit(ProgType::Subroutine, FileType::IL, true), 33);
    EXPECT_EQ(app->Programs(), QStringList({"16 MAIN0 0", "32 sbr0 0", "33 SBR1 1"}));
    EXPECT_EQ(app->session.GetFileProp(Main)->FileType, FileType::SFC);
    EXPECT_EQ(app->session.GetFileProp(33)->FileType, FileType::LD);
}

TEST_F(Units, AFullRangeTakesNoMore)
{
    // A new project already has one table, so seven more fill the eight: table 1 gets id 6 and
    // table 7 gets id 12.
    for (int table = 1; table < 8; ++table)
        EXPECT_EQ(app->units.AddProgramUnit(ProgType::None, FileType::ElementMonitor, false), 5 + table);
    dialogs.ExpectMessage("at most 8 monitor tables");
    EXPECT_FALSE(app->units.AddProgramUnit(ProgType::None, FileType::ElementMonitor, false));
    EXPECT_FALSE(app->Project().AddNewFile(FileType::ElementMonitor, ProgType::None));

    std::vector<int> tables;
    for (const tagFileProp& unit : app->session.GetProjectFileList()) {
        if (unit.FileType == FileType::ElementMonitor)
            tables.push_back(unit.id);
    }
    ASSERT_EQ(tables.size(), 8u);
    EXPECT_EQ(tables.back(), 12);

    const int limit = app->units.GetFreeMainProgramNo().limit;
    // Number 0 is taken by MAIN0, so limit - 1 additions use up the range, and a free number equal
    // to the limit then means that none is left.
    for (int number = 1; number < limit; ++number)
        ASSERT_TRUE(app->units.AddProgramUnit(ProgType::Main, FileType::LD, false));
    EXPECT_EQ(app->units.GetFreeMainProgramNo().number, limit);
    EXPECT_TRUE(app->units.CheckPOULimits());
    dialogs.ExpectMessage("main programs");
    EXPECT_FALSE(app->units.AddProgramUnit(ProgType::Main, FileType::LD, false));
}

TEST_F(Units, NoIdIsEverGivenTwice)
{
    // Subroutine numbers from 256 up share the places of those from 0, so 256 falls on SBR0. A
    // main program 16 would get id 16 + 16 = 32, the id of that subroutine. Interrupts with -1
    // have no number to derive an id from, so they count down from 9999.
    EXPECT_FALSE(Insert(ProgType::Subroutine, "Taken", 256));
    EXPECT_FALSE(Insert(ProgType::Main, "Outside", 16));
    EXPECT_EQ(Insert(ProgType::Interrupt, "A", -1), 9999);
    EXPECT_EQ(Insert(ProgType::Interrupt, "B", -1), 9998);

    ASSERT_TRUE(app->units.AddInterruptRoutines({.name = "Tick", .interruptNumber = 3}, 1));
    // The new number moves Tick from id 99 to 104, which frees 3 for Edge. Two routines from 3 on
    // then get 3 and 4.
    app->units.SetUnitProperties(99, {.name = "Tick", .interruptNumber = 8});
    ASSERT_TRUE(app->units.AddInterruptRoutines({.name = "Edge", .interruptNumber = 3}, 2));
    EXPECT_EQ(app->Programs().sliced(2, 3), QStringList({"99 Edge_3 3", "100 Edge_4 4", "104 Tick_8 8"}));
}

TEST_F(Units, DeletingAndMovingRenumberAndOpenDocumentsFollow)
{
    Insert(ProgType::Subroutine, "Pid", 257);
    Insert(ProgType::Subroutine, "Plain", 2);
    Insert(ProgType::Subroutine, "Pulse", 259);
    const CMDIDocument& plain = app->Document(34);
    const CMDIDocument& pulse = app->Document(35);

    // Both units behind the deleted one step down: Plain goes from id 34 to 33 and from number 2
    // to 1, Pulse from number 259 to 258 and so keeps its 256.
    app->units.DeleteUnit(33);
    EXPECT_EQ(app->Programs().sliced(2), QStringList({"33 Plain 1", "34 Pulse 258"}));
    EXPECT_EQ(app->units.MoveUnit(34, -1), 33);
    EXPECT_EQ(app->Programs().sliced(2), QStringList({"33 Pulse 257", "34 Plain 2"}));
    // The references were taken before the renumbering, so each document must follow its unit and
    // not the id it was opened with.
    EXPECT_EQ(plain.GetFileProp()->Caption, "Plain");
    EXPECT_EQ(pulse.GetFileProp()->Caption, "Pulse");

    EXPECT_FALSE(app->units.MoveUnit(34, 1));
    EXPECT_FALSE(app->units.MoveUnit(Subroutine, -1));
    EXPECT_FALSE(app->units.CanDeleteUnit(Main));
    EXPECT_FALSE(app->units.CanDeleteUnit(UnitId::Hardware));
}

TEST_F(Units, CallsAndCrossReferencesFollowARenameAndGoWithTheUnit)
{
    app->Document(Subroutine).Type("LD X1");
    ASSERT_TRUE(app->session.SaveAll());
    // Typed after the save, so the rename must also reach text that is still open and unsaved.
    app->Document(Main).Type("CALL SBR0");

    app->units.RenameUnit(Subroutine, "Motor");
    EXPECT_EQ(app->Document(Main).text, "CALL Motor");
    EXPECT_EQ(app->Document(Subroutine).GetTitle(), "Motor");
    EXPECT_EQ(app->units.FindProgramFileId("Motor"), Subroutine);
    EXPECT_EQ(CrossReferences().at(0).GetFileName(), "Motor");

    app->units.DeleteUnit(Subroutine);
    EXPECT_TRUE(CrossReferences().empty());
}

TEST_F(Units, ProtectingKeepsTypedTextAndOnlyThePasswordUnlocks)
{
    app->Document(Subroutine).Type("LD X1");
    app->units.SetUnitProperties(Subroutine, {.name = "SBR0", .author = "Li", .password = "pw"});
    EXPECT_EQ(app->GetOpenDocuments().size(), 1U);
    Reopen();
    EXPECT_EQ(app->session.GetFileProp(Subroutine)->Author, "Li");
    EXPECT_FALSE(app->units.UnlockUnit(Subroutine));
    EXPECT_TRUE(CrossReferences().at(0).IsCrypted());

    app->typedPassword = "pw";
    EXPECT_TRUE(app->units.UnlockUnit(Subroutine));
    EXPECT_FALSE(CrossReferences().at(0).IsCrypted());
    EXPECT_EQ(app->Document(Subroutine).text, "LD X1");
    EXPECT_FALSE(app->session.IsModified());
}

TEST_F(Units, ACompiledLadderComesBackWithItsProtectionAsItWas)
{
    ASSERT_TRUE(app->Create(PathOf("Ladder.qlpj"), DefaultEditor::LD));
    auto& ladder = dynamic_cast<CLDFileData&>(*app->session.GetFileProp(Main)->Data);
    ladder.SetPassword("pw");
    CLDFileData compiled;
    FillLadder(compiled, {"LD X0, OUT Y0"});
    ASSERT_TRUE(compiled.SaveFile(CompiledLadderPath("MAIN0")));

    app->Project().ReloadCompiledLadders();
    EXPECT_EQ(PictureOf(ladder), PictureOf(compiled));
    // The compiled file was saved without a password, so the reload must take over the ladder
    // alone.
    EXPECT_EQ(ladder.GetPassword(), "pw");
    EXPECT_FALSE(ladder.IsDataCrypted());

    tagFileProp twin = app->session.GetFileProp(Subroutine).value();
    // Two units now share the name of the compiled file, and the subroutine must not be given the
    // main program's ladder.
    twin.Caption = "MAIN0";
    app->Project().UpdateFileProp(twin);
    app->Project().ReloadCompiledLadders();
    EXPECT_NE(PictureOf(dynamic_cast<CLDFileData&>(*twin.Data)), PictureOf(compiled));
}

TEST_F(Units, TablesGoByTheirNamesAndNothingIsFoundWithoutAProject)
{
    app->units.RenameUnit(UnitId::GlobalVariables, "Anything");
    EXPECT_EQ(app->units.GetFileDisplayName(UnitId::GlobalVariables), "Global Variables");
    EXPECT_EQ(app->units.GetFileDisplayName(UnitId::ElementUseOfCrossReference), "Element Use");
    // Element Use has a name to show but no unit behind it.
    EXPECT_FALSE(app->units.GetFilePropExact(UnitId::ElementUseOfCrossReference));

    app->session.CloseProject();
    EXPECT_EQ(app->units.GetFileDisplayName(Main), "");
    EXPECT_FALSE(app->units.AddProgramUnit(ProgType::Main, FileType::LD, true));
    EXPECT_EQ(app->units.GetPOUCounts().subroutineLimit, 64);
}

} // namespace
