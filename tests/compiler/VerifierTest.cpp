#include "compiler/DBParser.h"
#include "compiler/ILParser.h"
#include "compiler/MessageCodes.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/variables/LVTData.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"

namespace {

struct tagRefusal
{
    const char* line;
    const char* code;
};

class Verifier : public testing::Test, protected CTestProject
{
protected:
    static tagCompileResult Accepted(CVerifier& verifier, const QString& line, VerifyMode mode = VerifyMode::CheckOnly)
    {
        tagCompileResult result;
        EXPECT_TRUE(verifier.ExecuteVerify(line, result, mode))
            << qPrintable(line) << ' ' << qPrintable(result.Errors.at(0).Code);
        return result;
    }

    static void ExpectRefused(CVerifier& verifier, std::initializer_list<tagRefusal> refusals)
    {
        for (const auto& [line, code] : refusals) {
            tagCompileResult result;
            ASSERT_FALSE(verifier.ExecuteVerify(line, result)) << line;
            tagErrMsg message{result.Errors.at(0).Code};
            EXPECT_EQ(message.Code, code) << line;
            EXPECT_TRUE(CErrorCenter::GetMessage(message)) << code;
        }
    }

    CILParser il{dataCenter};
    CDBParser db{dataCenter};
};

TEST_F(Verifier, FillsTheResultOfALine)
{
    using enum ElemKind;
    constexpr PlacementClass ordinary = PlacementClass::Ordinary;
    const std::pair<const char*, tagCompileResult> cases[] = {
        {"ld x0", {LD, ordinary, "LD", {"X0"}, {"X0"}}},
        {"ORCI X01\r\n", {LD, ordinary, "OR", {"X1"}, {"X1"}}},
        {"MOV\t\t D0 d1//a\r\n", {Box, ordinary, "MOV", {"D0", "D1"}, {"D0", "D1"}, "//a"}},
        {"dor>= 16#ff d2", {Compare, ordinary, "DOR>=", {"16#FF", "D2"}, {"16#FF", "D2"}}},
        {"asc \"a //b\" d0", {Box, ordinary, "ASC", {"\"a //b\"", "D0"}, {"\"a //b\"", "D0"}}},
        {"call Fill x1 5", {Box, ordinary, "CALL", {"Fill", "X1", "5"}, {"Fill", "X1", "5"}}},
        {"STL S20", {STL, PlacementClass::MainOnly, "STL", {"S20"}, {"S20"}}},
        {"MPS", {None, ordinary, "MPS"}},
        {"  // note\n", {Comment, PlacementClass::Anywhere, "note", {}, {}, "// note"}},
        {" \t\r\n", {}}};
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Accepted(il, line), expected) << line;
}

TEST_F(Verifier, AcceptsEveryFormOfOperandUpToItsLimit)
{
    for (const char* line : {"LD SM0",
                             "LD X377",
                             "LD PX7",
                             "OUT D10.15",
                             "MOV -32768 D7999",
                             "MOV 65535 U7.199",
                             "MOV K4M4080 D0Z15",
                             "DMOV -2147483648 D7998",
                             "DMOV K8X0Z1 C248OP",
                             "RMOV 1.5E+3 D0",
                             "RMOV -2 V0",
                             "LD= D0 16#FFFF",
                             "MOV 2#101 U1.2Z3",
                             "MOV 10#9 Z0",
                             "PID D26 D27 D0 D28",
                             "TPID D44 U0.10 D0 D46",
                             "PLS 3000 2 Y0",
                             "ASC abcdefgh D7996",
                             "BMOV D0 D7990 10",
                             "MOV 100 SD14",
                             "EUCI"})
        Accepted(il, line);
}

TEST_F(Verifier, RefusesWithACodeOfTheCatalogue)
{
    using namespace MessageCode;
    ExpectRefused(il, {{"LOAD X0", UnknownInstruction},
                       {"LD0 D0 D1", UnknownInstruction},
                       {"MOV D0", OperandCount},
                       {"LD X0 X1", OperandCount},
                       {"CALL", OperandCount},
                       {"LD X8", NotOctal},
                       {"OUT Y8", NotOctal},
                       {"MOV U1 D0", Unreadable},
                       {"LD NOBODY", UndefinedSymbol},
                       {"OUT X0", WrongKind},
                       {"MOV D0 5", WrongKind},
                       {"LD D0.1Z1", NoIndex},
                       {"LD X400", OutOfRange},
                       {"LD M99999999999", OutOfRange},
                       {"LD D0.16", OutOfRange},
                       {"MOV D0Z16 D1", OutOfRange},
                       {"MOV K5M0 D0", OutOfRange},
                       {"MOV U8.0 D0", OutOfRange},
                       {"MOV C200 D0", OutOfRange},
                       {"DMOV C199 D0", OutOfRange},
                       {"MOV 65536 D0", OutOfRange},
                       {"ADD 32768 D0 D1", OutOfRange},
                       {"DMOV 99999999999999999999 D0", OutOfRange},
                       {"RMOV 1E39 D0", OutOfRange},
                       {"PLSY 1 1 Y2", OutOfRange},
                       {"MOV 99 SD14", OutOfRange},
                       {"DMOV 1 D7999", BlockPastEnd},
                       {"MOV K4M4081 D0", BlockPastEnd},
                       {"BMOVP D0 D7990 11", BlockPastEnd},
                       {"PLS 7990 2 Y0", BlockPastEnd},
                       {"OUT SM0", ReadOnly},
                       {"MOV 1.5 D0", NotAnInteger},
                       {"ASC abcdefghi D0", TextTooLong},
                       {"ASC \"open D0", Unreadable},
                       {"ASC \"a\nb\" D0", TextNotStorable},
                       {"CALL a/b", BadUnitName}});
    dataCenter.Reset();
    ExpectRefused(il, {{"LD X0", NoModel}});
}

TEST_F(Verifier, GivesOperandsAsAddressesAndAsSymbols)
{
    globals->Define("X0", "START");
    globals->Define("D5", "LEVEL");
    CLVTData locals;
    locals.Add(CLVTItem(ParamType::Temp, "Level", DataType::Int));
    locals.ReAssignAddress(0, dataCenter.GetHDQueryer());
    dataCenter.SetLVTData(&locals);

    for (const char* line : {"LD START", "ld start", "LD X0"}) {
        EXPECT_EQ(Accepted(il, line).Operands, QStringList{"X0"});
        EXPECT_EQ(Accepted(il, line).SymbolOperands, QStringList{"START"});
    }
    const tagCompileResult hidden = Accepted(il, "ADD LEVEL D5 #level");
    EXPECT_EQ(hidden.Operands, (QStringList{"V0", "D5", "V0"}));
    EXPECT_EQ(hidden.SymbolOperands, (QStringList{"#Level", "D5", "#Level"}));
    EXPECT_EQ(Accepted(il, "ASC START D0").Operands.front(), "START");
}

TEST_F(Verifier, RecordsUnnamedElementsOnlyWhenAsked)
{
    il.SetCurrentCompileFile("Main");
    Accepted(il, "DMOV D20 D30");
    Accepted(il, "DMOV K8X0 D10", VerifyMode::RecordPassiveElements);
    crossReferences->CombineUsedMap(nullptr);
    for (const char* used : {"D11", "X1", "X37"})
        EXPECT_NE(crossReferences->FindUse(used), nullptr) << used;
    for (const char* unused : {"D12", "D21", "X40"})
        EXPECT_EQ(crossReferences->FindUse(unused), nullptr) << unused;
}

TEST_F(Verifier, SplitsDataLinesIntoTokens)
{
    const tagCompileResult line = Accepted(db, "d0100 1,-2, 16#ff 4//speeds\r\n");
    EXPECT_EQ(line.SymbolOperands, (QStringList{"D100", "1", "-2", "16#FF", "4"}));
    EXPECT_EQ(line.Comment, "//speeds");
    EXPECT_EQ(Accepted(db, "dd20 100000, 1.5").SymbolOperands, (QStringList{"DD20", "100000", "1.5"}));
    EXPECT_EQ(Accepted(db, "  7, 8").SymbolOperands, (QStringList{"7", "8"}));
    EXPECT_TRUE(Accepted(db, "// only this").SymbolOperands.isEmpty());

    using namespace MessageCode;
    ExpectRefused(db, {{"M0 1", BadDataValue},
                       {"D0 65536", DataValueRange},
                       {"DD0 4294967296", DataValueRange},
                       {"D0 1.5", RealNeedsTwoWords},
                       {"D7999 1 2", DataAddressRange},
                       {"DD7999 1", DataAddressRange}});
}

} // namespace
