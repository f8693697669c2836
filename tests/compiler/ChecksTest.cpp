/*
 * Compiles small, mostly faulty projects and compares the complete list of errors, so a missing,
 * extra or misplaced one fails the test too. Units are written as one-line text through the rig,
 * which gathers them in `files`. `CompileUnit` then looks at one unit, while `CompileProject`
 * takes them together, as calls and unique names need. Places in a list are line numbers counted
 * from 0. The last test varies the hardware and keeps the program fixed.
 */
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/ErrorCenter.h"
#include "tests/compiler/support/CompilerRig.h"

namespace {

using namespace MessageCode;

class Checks : public testing::Test, protected CCompilerRig
{
protected:
    // Declaration order matters, because a CALL passes its values in that order. Addresses are
    // assigned once the table is complete. `unit.Data` is a pointer, so the unit in the project
    // changes although the parameter is const.
    void Declare(const tagFileProp& unit, std::initializer_list<CLVTItem> variables)
    {
        for (const CLVTItem& variable : variables)
            unit.Data->GetLVTData()->Add(variable);
        unit.Data->GetLVTData()->ReAssignAddress(0, dataCenter.GetHDQueryer());
    }
};

TEST_F(Checks, ReportEveryFaultOfAListAtItsLine)
{
    const std::pair<QString, QStringList> cases[] = {
        {"OUT Y0; AND X0", {Error(NoCondition, "0"), Error(NoOutput, "1")}},
        {"LD X0; LD X1; OUT Y0", {Error(BlockNotJoined, "1")}},
        {"LD X0; OUT Y0; LD X1; ORB; OUT Y1", {Error(BlockMissing, "3")}},
        {"LD X0; MPS; OUT Y0; LD X1; MPP; OUT Y1",
         {Error(PopMissing, "1"), Error(NoOutput, "3"), Error(PushMissing, "4")}},
        {"LD X0" + QString("; MPS").repeated(9) + "; OUT Y0" + QString("; MPP; OUT Y0").repeated(9),
         {Error(BranchesTooDeep, "9")}},
        {"LBL 1; OUT Y0; LBL 16#1; LD X0; CJ 2",
         {Error(NoCondition, "1"), Error(DuplicateLabel, "2"), Error(UndefinedLabel, "4")}},
        {"NEXT; LD X0; FOR 3", {Error(ForMissing, "0"), Error(NextMissing, "2")}},
        // Into a loop or a step, but out of one, within one and across a whole one.
        {"LD X0; CJ 1; LD X0; FOR 3; LBL 1; LD X1; INC D0; NEXT", {Error(JumpIntoBody, "1")}},
        {"LD X0; FOR 3; LD X1; CJ 1; LBL 2; LD X1; CJ 2; NEXT; LBL 1; LD X0; CJ 3; LD X0; FOR 2; NEXT; LBL 3", {}},
        {"LD X0; CJ 1; STL S0; LBL 1; LD X1; OUT Y0; STL S20; LD X2; CJ 1; RET",
         {Error(JumpIntoBody, "1"), Error(JumpIntoBody, "8")}},
        {"LD X0; CJ 2; STL S0; STL S1; LD X1; CJ 1; LBL 1; LD X2; CJ 2; RET; LBL 2", {}},
        {"LD X0" + QString("; FOR 2").repeated(9) + QString("; NEXT").repeated(9), {Error(LoopsTooDeep, "9")}},
        {"RET; STL S0; OUT Y0; STL S0; OUT Y1",
         {Error(ReturnWithoutStep, "0"), Error(ReturnMissing, "3"), Error(DuplicateStep, "3")}},
        {"LD NOBODY; CJ; IRET", {Error(UndefinedSymbol, "0"), Error(OperandCount, "1"), Error("EV114", "2")}},
        {"LD X0 //a\rOUT Y0\n\n// end", {}}};
    // An empty error list means that the text must compile, as the last one does with a lone \r as
    // line end, a blank line and remarks.
    for (const auto& [list, errors] : cases)
        EXPECT_EQ(CompileUnit(AddList("Main", list)), errors) << list;
}

TEST_F(Checks, MessagesNameUnitPlaceAndCauseButNothingOfALockedUnit)
{
    // Rows and columns in the message count from 1, so the second element of the first rung is row
    // 1, column 2. The page holds the error and a closing summary, hence two messages.
    const tagFileProp unit = AddLadder("Mixer", {"LD X0, OUT M5000"});
    CompileUnit(unit);
    const std::vector<tagErrMsg> messages = CErrorCenter::GetMessages(MessagePage::Compile);
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].UnitName, "Mixer");
    EXPECT_EQ(messages[0].Text, "Mixer, row 1, column 2: error EV009: "
                                "Operand 1 is out of range: \"M5000\" (allowed: M0 to M4095).");
    EXPECT_EQ(messages[1].Text, "The compile failed. Errors: 1.");

    // `front()` is the message of this second run only because a compile starts the page afresh.
    unit.Data->SetDataCrypted(true);
    CompileUnit(unit);
    EXPECT_FALSE(CErrorCenter::GetMessages(MessagePage::Compile).front().Text.contains("M5000"));
}

TEST_F(Checks, CallsAreHeldAgainstTheParameters)
{
    // `Spare` is a Temp between the parameters and takes no value, so a call passes three: Go, Raw
    // and Out.
    Declare(AddList("Scale", "LD #Go; DMOV #Raw #Out", ProgType::Subroutine),
            {CLVTItem(ParamType::In, "Go"), CLVTItem(ParamType::Temp, "Spare"),
             CLVTItem(ParamType::In, "Raw", DataType::DInt), CLVTItem(ParamType::Out, "Out", DataType::DInt)});
    const tagFileProp main = AddList("Main", "LD X0; CALL scale X1 70000 D0; CALL Scale X1 5; CALL Scale D0 1.5 7; "
                                             "CALL Scale M0 D0 D7999; CALL Nobody; CALL Main");
    const QStringList errors = {Error(ActualCount, "2"),        Error(WrongKind, "3"),
                                Error(NotAnInteger, "3"),       Error(WrongKind, "3"),
                                Error(BlockPastEnd, "4"),       Error(UndefinedSubroutine, "5"),
                                Error(UndefinedSubroutine, "6")};
    EXPECT_EQ(CompileProject(), errors);

    // Main now stands first and again at its old place, yet each error must still come once.
    std::vector<tagFileProp> mainFirst = files;
    mainFirst.insert(mainFirst.begin(), main);
    EXPECT_EQ(Compile(EnumCompilerType::ProgramUnit, mainFirst), errors);
    EXPECT_EQ(CompileUnit(main), QStringList()) << "nothing is known of the other units";
}

TEST_F(Checks, CallsNeitherLoopNorNestTooDeep)
{
    AddList("Main", "LD X0; CALL Sub1; CALL Ping");
    for (int level = 1; level <= 6; ++level)
        AddList("Sub" + QString::number(level), "LD X0; CALL Sub" + QString::number(level + 1), ProgType::Subroutine);
    AddList("Sub7", "", ProgType::Subroutine);
    AddList("Ping", "LD X0; CALL Pong", ProgType::Subroutine);
    AddList("Pong", "LD X0; OUT Y0; CALL Ping", ProgType::Subroutine);
    EXPECT_EQ(CompileProject(), (QStringList{Error(CallsTooDeep, "1"), Error(Recursion, "2")}));
}

TEST_F(Checks, NamesAndStepsAreUniqueInTheProject)
{
    // Names that differ only in case clash: START with start, Main with MAIN, and A with a. That
    // gives two DuplicateSymbol errors, one for the globals and one for the locals. Step S0
    // clashes across the two units.
    globals->Define("X0", "START");
    globals->Define("X1", "start");
    Declare(AddList("Main", "STL S0; OUT Y0; RET"), {CLVTItem(ParamType::Temp, "A"), CLVTItem(ParamType::Temp, "a")});
    AddList("MAIN", "STL S0; OUT Y1; RET");
    AddLadder("../Out", {});
    EXPECT_EQ(CompileProject(),
              (QStringList{DuplicateSymbol, DuplicateUnit, Error(DuplicateStep, "0"), BadCaption, DuplicateSymbol}));
}

TEST_F(Checks, TheDataBlockContinuesLinesAndGivesEachRegisterOneValue)
{
    dataBlock->SetText("1\nD10 1, 2\n70000\nDD20 5\n70000\nD23 0\nD7999 1\n2");
    EXPECT_EQ(Compile(EnumCompilerType::DataBlock, {files[1]}),
              (QStringList{Error(DataWithoutAddress, "0"), Error(DataValueRange, "2"), Error(DataTwice, "5"),
                           Error(DataAddressRange, "7")}));
}

TEST_F(Checks, ARunWithoutWhatItNeedsStillEnds)
{
    // No unit at all, and then a program unit where the data block is due, both count as nothing
    // loaded.
    EXPECT_EQ(Compile(EnumCompilerType::ProgramUnit, {}), QStringList{NotLoaded});
    EXPECT_EQ(Compile(EnumCompilerType::DataBlock, {AddList("Main", "")}), QStringList{NotLoaded});
    dataCenter.Reset();
    EXPECT_EQ(CompileProject(), QStringList{NoModel});
}

// A project file from elsewhere may hold any modules; the PLC gets none that the hardware editor would refuse.
TEST_F(Checks, TheHardwareHoldsNoModuleThatTheEditorWouldRefuse)
{
    // Catalogue ids.
    constexpr quint16 CanBoard = 501, Rs485Board = 503, Ethernet = 505, Inputs = 203, Analog = 302;
    // The third case fills both limits at once, eight I/O and eight special modules beside two
    // boards, which shows that the two kinds are counted apart.
    const struct
    {
        std::vector<std::pair<quint16, int>> Modules;
        QString Refusal;
    } cases[] = {
        {{}, {}},
        {{{Rs485Board, 1}}, {}},
        {{{Rs485Board, 1}, {Ethernet, 1}, {Inputs, 8}, {Analog, 8}}, {}},
        {{{CanBoard, 6}}, "This PLC model has no free place for the board RI2D-CAN-BD."},
        {{{Ethernet, 1}, {Rs485Board, 306}}, "This PLC model has no free place for the board RI2D-RS485-BD."},
        {{{Ethernet, 2}}, "This PLC model has no free place for the board RI2D-ETH-BD."},
        {{{Inputs, 9}}, "This PLC model takes at most 8 I/O modules."},
        {{{Inputs, 32}}, "This PLC model takes at most 8 I/O modules."},
        {{{Analog, 9}}, "This PLC model takes at most 8 special modules."},
        {{{Analog, 35}}, "This PLC model takes at most 8 special modules."},
    };
    AddList("Main", "LD X0; OUT Y0");
    // A copy of the modules present at the start. Each case begins from it, or modules would pile
    // up from case to case.
    const std::vector<tagModule> mainAlone = *hardware->GetHDsetProAddr();
    for (const auto& [modules, refusal] : cases) {
        SCOPED_TRACE(refusal.toStdString());
        *hardware->GetHDsetProAddr() = mainAlone;
        for (const auto& [typeId, count] : modules) {
            for (int added = 0; added < count; ++added)
                hardware->AddModule(dataCenter.GetHDQueryer()->GetModuleProByID(typeId).value());
        }
        EXPECT_EQ(CompileProject(), refusal.isEmpty() ? QStringList() : QStringList{HardwareNotStored});
        EXPECT_EQ(QFile::exists(dataCenter.GetUserCodePath()), refusal.isEmpty());
        // Removed so that the next check of `exists` speaks of its own compile and not of an
        // earlier accepted one.
        QFile::remove(dataCenter.GetUserCodePath());
        // Every text contains an empty string, so the check below asks `refusal.isEmpty()` first
        // and searches the messages only for a refused case.
        const auto says = [&](const tagErrMsg& message) { return message.Text.contains(refusal); };
        EXPECT_TRUE(refusal.isEmpty() || std::ranges::any_of(CErrorCenter::GetMessages(MessagePage::Compile), says));
    }
}

} // namespace
