/*
 * Checks the tables of a project: global and local variables, instruction lists, program units and
 * cross references. Most tests fill a table, change it through its own methods and then compare a
 * whole column or list, so a row that moved or vanished shows up as well. CTestProject supplies
 * the hardware model and module list where a table depends on them; the other tests build their
 * tables alone.
 */
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/units/POUFileData.h"
#include "platform/CodePage936.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"

namespace {

using testing::ElementsAre;

// Returns an empty string for an unknown name, which the tests use to show that a name is gone.
QString AddressOf(const CGVTFileData& globals, const QString& name)
{
    QString address;
    globals.FindAddressByName(name, address);
    return address;
}

// Takes a pointer to a getter and joins its result for each row with commas. An empty cell stays
// visible: ",Done,," means four rows.
template <typename Field>
QString Column(const CLVTData& locals, Field field)
{
    QStringList cells;
    for (const CLVTItem& item : locals.GetItems())
        cells << std::invoke(field, item);
    return cells.join(',');
}

TEST(GlobalVariables, AreFoundInAnyCaseWhileTheyAreEdited)
{
    CGVTFileData globals;
    CGVTItem* const item = globals.Define("D10.3", "Start");
    EXPECT_EQ(globals.GetAt(ElemClass::Other, 0), item);
    EXPECT_EQ(AddressOf(globals, "sTART"), "D10.3");

    // The item is edited through the pointer from Define, and the table's lookups must follow: the
    // old name and address disappear at once, and "k4m0" is found in its canonical form.
    item->SetName("Stop");
    item->SetAddress("k4m0");
    EXPECT_EQ(AddressOf(globals, "Start"), "");
    EXPECT_EQ(AddressOf(globals, "Stop"), "K4M0");
    EXPECT_FALSE(globals.ExistsAddress("D10.3"));

    globals.Define("X0", "STOP");
    // Two rows now share a name without regard to case. A row whose address is marked wrong is
    // passed over by the address lookup, yet GetAllGVTItemByName still returns both.
    item->SetIsRightAddress(false);
    EXPECT_EQ(globals.GetAllGVTItemByName("stop").size(), 2U);
    EXPECT_EQ(AddressOf(globals, "Stop"), "X0");

    // Remove hands the row over to the caller, so renaming it afterwards must not bring it back
    // into the table.
    const auto removed = globals.Remove(item, ElemClass::Other);
    removed->SetName("Gone");
    EXPECT_TRUE(globals.GetAllGVTItemByName("Gone").empty());
    EXPECT_FALSE(globals.ExistsAddress("K4M0"));
    EXPECT_EQ(CGVTItem::GetAddressHashCode(12, 3, 199, 1, 2, 0), 0x3800078E2U);
}

TEST(GlobalVariables, SystemRowsComeFromTheModelAndKeepTheirNames)
{
    CTestProject plant;
    // The user's row exists before the system rows are built. Initializing must reuse that very
    // object and keep its name, adding only the access and comment from the model.
    CGVTItem* const alwaysOn = plant.globals->Define("SM0", "On");
    plant.globals->InitializeSMElem();
    EXPECT_EQ(plant.globals->GetAt(ElemClass::SM, 0), alwaysOn);
    EXPECT_EQ(AddressOf(*plant.globals, "on"), "SM0");
    EXPECT_EQ(alwaysOn->GetRW(), "R");
    EXPECT_NE(alwaysOn->GetComment(), "");
    // Rows count from 0, so the size is one more than the last number.
    EXPECT_EQ(plant.globals->GetSize(ElemClass::SD), plant.queryers.Hardware->GetAddressLimitByName(u"SD").Last + 1);
}

TEST(GlobalVariables, ModuleWordsMoveWithTheirModule)
{
    CTestProject plant;
    CGVTFileData& globals = *plant.globals;
    std::vector<tagModule>& modules = *plant.hardware->GetHDsetProAddr();
    // Puts each new module right behind the first entry and numbers it 1, which gives it block U0.
    // AddUElem then pushes the words of the modules behind it one block up. The vector may
    // reallocate, so modules[1] is looked up anew each time.
    const auto insertSpecialModule = [&](quint16 typeNo) {
        modules.insert(modules.begin() + 1, plant.queryers.Hardware->GetModuleProByNO(typeNo).value());
        modules[1].number = 1;
        globals.AddUElem(modules[1]);
    };
    const auto named = [&] { return AddressOf(globals, "Level") + ' ' + AddressOf(globals, "Table"); };

    insertSpecialModule(0x1020);
    globals.Define("U0.10", "Level");
    globals.Define("U0.20Z1", "Table");
    insertSpecialModule(0x5010);
    EXPECT_EQ(globals.GetSize(ElemClass::U), 2 * WordsPerUBlock);
    // The indexed address U0.20Z1 moves with its block just as the plain word does.
    EXPECT_EQ(named(), "U1.10 U1.20Z1");
    for (const tagSystemElement& word : plant.queryers.Hardware->GetModuleWords(modules[2]))
        EXPECT_EQ(globals.IsUElementReadOnly(QString("u1.0%1").arg(word.Number)), word.ReadOnly);

    globals.AfterTransUUpdate(0, 1);
    EXPECT_EQ(named(), "U0.10 U0.20Z1");
    // The second exchange puts the named words back into U1. Removing the module in U0 then closes
    // the gap, so they end at U0 again.
    globals.AfterTransUUpdate(0, 1);
    globals.RemoveUElem(modules[1]);
    EXPECT_EQ(globals.GetSize(ElemClass::U), WordsPerUBlock);
    EXPECT_EQ(named(), "U0.10 U0.20Z1");

    plant.dataCenter.RenewSysBlock(modules.front());
    // Without its module, "Level" is no longer a U row but is kept under Other. Once a module
    // offers word 10 again, the name returns to it.
    globals.InitializeUElem();
    EXPECT_EQ(modules.size(), 1U);
    EXPECT_EQ(globals.GetSize(ElemClass::U), 0);
    EXPECT_EQ(globals.GetSize(ElemClass::Other), 2);
    insertSpecialModule(0x1020);
    EXPECT_EQ(globals.GetAt(ElemClass::U, 10)->GetName(), "Level");

    // Removing the words of a module that is present deletes their names too, unlike the rebuild
    // above; only the separating blank is left.
    globals.RemoveUElem(modules[1]);
    EXPECT_EQ(named(), " ");
}

TEST(LocalVariables, AlwaysHaveARowOfEveryClassThatTheUnitAllows)
{
    CLVTData locals;
    EXPECT_FALSE(locals.CanDelLine(1));
    // From one row each of IN, OUT, IN_OUT and TEMP this adds an OUT below row 1, an IN at row 0
    // and, as 99 lies past the end, a TEMP at the end.
    locals.AddNextElemAt(1);
    locals.AddElemAt(0);
    locals.AddElemAt(99);
    EXPECT_EQ(Column(locals, &CLVTItem::GetParamTypeStr), "IN,IN,OUT,OUT,IN_OUT,TEMP,TEMP");
    EXPECT_TRUE(locals.CanDelLine(1));

    locals.RemoveAll();
    locals.Add(CLVTItem(ParamType::Out, "Done"));
    // The missing classes are filled in around "Done", each at its place. Changing to Main then
    // turns all four rows into TEMP instead of dropping them.
    locals.SetProgType(ProgType::Subroutine);
    EXPECT_EQ(Column(locals, &CLVTItem::GetValueName), ",Done,,");
    locals.SetProgType(ProgType::Main);
    EXPECT_EQ(Column(locals, &CLVTItem::GetParamTypeStr), "TEMP,TEMP,TEMP,TEMP");
}

TEST(LocalVariables, GetAddressesWithinTheModel)
{
    const CTestProject plant;
    CLVTData locals;
    locals.RemoveAll();
    for (const DataType type : {DataType::Bool, DataType::Real, DataType::Int, DataType::Word, DataType::Bool})
        locals.Add(CLVTItem(ParamType::Temp, "电机" + DataTypeName(type), type));
    locals.GetAt(2).SetCheckResult(LVTCheck::ReservedName);
    locals.AddElemAt(0);
    locals.ReAssignAddress(0, plant.dataCenter.GetHDQueryer());
    // The unnamed row and the one with a reserved name get nothing. Bool counts in LM, the others
    // in V; Real takes V0 and V1, so Word follows at V2.
    EXPECT_EQ(Column(locals, &CLVTItem::GetAddress), ",LM0,V0,,V2,LM1");
    EXPECT_EQ(locals.FindItemByName("电机word"), locals.FindItemByAddress("v2"));
    locals.GetAt(4).SetValueName("Speed");
    EXPECT_EQ(locals.FindItemByName("SPEED"), &locals.GetItems()[4]);

    const QStringList lines = locals.GetPrintStrArray();
    ASSERT_EQ(lines.size(), 6);
    // Widths are compared in bytes of code page 936, where 电机 takes four although QString counts
    // two characters.
    EXPECT_EQ(Cp936Length(lines[1]), lines[0].size());

    for (int count = 0; count < 31; ++count)
        locals.Add(CLVTItem(ParamType::Temp, QString("Long%1").arg(count), DataType::DInt));
    // Numbering goes on behind V2: row 6 gets V3, and each DInt takes two words. The 30th gets
    // V61; the 31st would need V63 and V64, which the model lacks, and stays empty.
    locals.ReAssignAddress(6, plant.dataCenter.GetHDQueryer());
    EXPECT_TRUE(Column(locals, &CLVTItem::GetAddress).endsWith("V59,V61,"));
}

TEST(InstructionList, SwitchesToSymbolsAndBackWithoutChangingItsMeaning)
{
    CGVTFileData globals;
    globals.Define("X0", "Start");
    globals.Define("X1", "Run");
    globals.Define("X2", "Two words");
    // These names must not replace their addresses: one has a blank, one is in conflict, "5" would
    // read as a number, and the global "Run" is hidden by the local one.
    globals.Define("X3", "Twice")->SetIsConflictName(true);
    globals.Define("D0", "5");
    globals.Define("D1", "Pump");

    CILFileData unit;
    unit.GetLVTData()->Add(CLVTItem(ParamType::Temp, "Run"));
    unit.GetLVTData()->ReAssignAddress(0, nullptr);
    // The comment and the blanks stay as typed. The first operands of CALL and ASC are a
    // subroutine name and a text, so they are not converted even though "Pump" and "Start" are
    // also variables.
    const QString addresses = "LD\t X0 // X0\r\nAND LM0\nAND X1\nAND X2\nAND X3\nMOV 5 D0\nCALL Pump D1\nASC Start D1";
    unit.SetText(addresses);

    EXPECT_FALSE(unit.SetAddressWay(AddressWay::Addresses, &globals, true));
    EXPECT_TRUE(unit.SetAddressWay(AddressWay::Symbols, &globals));
    EXPECT_EQ(unit.GetText(),
              "LD\t Start // X0\r\nAND #Run\nAND X1\nAND X2\nAND X3\nMOV 5 D0\nCALL Pump Pump\nASC Start Pump");
    EXPECT_TRUE(unit.SetAddressWay(AddressWay::Addresses, &globals));
    EXPECT_EQ(unit.GetText(), addresses);
}

TEST(InstructionList, RenamesOnlyTheCallsOfThatSubroutine)
{
    CILFileData unit;
    unit.SetText("call sbr1 SBR1\r\nCALL SBR10\r\n// CALL SBR1\r\nCALL\tSBR1\r\n");
    // Such names would split into several words, open a comment or leave CALL without its operand.
    for (const char* uncallable : {"Fill tank", "Fill\ttank", "Fill//", ""})
        EXPECT_FALSE(unit.ReplaceSubName("SBR1", uncallable)) << uncallable;
    // Only the first operand of CALL is renamed, in any case and as a whole word; SBR10, the
    // second operand and the comment stay.
    EXPECT_TRUE(unit.ReplaceSubName("SBR1", "Fill"));
    EXPECT_EQ(unit.GetText(), "call Fill SBR1\r\nCALL SBR10\r\n// CALL SBR1\r\nCALL\tFill\r\n");
}

TEST(ProgramUnits, ASaveReplacesTheUnitsRecord)
{
    CPOUFileData units;
    CLVTData locals;
    units.AddPOU(0, ProgType::Subroutine, "Fill", &locals, "old");
    locals.GetAt(1).SetValueName("Done");
    locals.GetAt(3).SetValueName("Scratch");
    // The name differs only in case, so this replaces the first record. Of the locals just the
    // named parameter is kept, without blank rows or the TEMP "Scratch". A unit without locals
    // gets no record.
    units.AddPOU(0, ProgType::Subroutine, "FILL", &locals, "new");
    units.AddPOU(1, ProgType::Subroutine, "Drain", nullptr, "");

    ASSERT_EQ(units.GetPOUList().size(), 1U);
    EXPECT_EQ(units.FindPOU("fill")->password, "new");
    EXPECT_THAT(units.FindPOU("fill")->parameters, ElementsAre(CLVTItem(ParamType::Out, "Done")));
}

void AddUse(CCRTFileData& references, const QString& file, const QString& element)
{
    CCRTRefItem row;
    row.SetFileName(file);
    row.SetElemName(element);
    references.Add(row);
}

TEST(CrossReferences, CountEveryElementOfAnOperand)
{
    CCRTFileData references;
    for (const char* element : {"D100Z1", "D100.3", "D20", "K1X6", "U3.12", "Start"})
        AddUse(references, "Main", element);
    // Element 6 with a group size of 1 covers four inputs. X counts in octal, so 6 to 9 are X6,
    // X7, X10 and X11.
    references.AddPassiveElem("Main", "X", 6, 1, 1);
    references.AddPassiveElem("Main", "U3", 13, 1);
    references.CombineUsedMap(nullptr);

    using Use = tagElemUse;
    // D100Z1 and D100.3 both count for D100, and the index counts as a use of Z1. Order is by
    // number, so D20 precedes D100.
    EXPECT_THAT(references.GetUsedList(ElemClass::D), ElementsAre(Use{"D20", 1, 0}, Use{"D100", 2, 0}));
    EXPECT_THAT(references.GetUsedList(ElemClass::X),
                ElementsAre(Use{"X6", 1, 1}, Use{"X7", 0, 1}, Use{"X10", 0, 1}, Use{"X11", 0, 1}));
    EXPECT_THAT(references.GetUsedList(ElemClass::U), ElementsAre(Use{"U3.12", 1, 0}, Use{"U3.13", 0, 1}));
    EXPECT_EQ(references.FindUse("z1")->directCount, 1);
}

TEST(CrossReferences, FollowTheirUnit)
{
    CCRTFileData references;
    AddUse(references, "Sbr1", "M1");
    AddUse(references, "Sbr10", "M2");
    references.AddPassiveElem("Sbr1", "S", 20, 1);
    // The lock belongs to the unit, not just to its rows: it follows the rename and outlives the
    // deletion, so the row for M3 added later is encrypted too. Sbr10 merely begins alike and is
    // left alone.
    references.CryptChange("SBR1", true);
    references.ChangeFileName("SBR1", "Fill");
    references.DelFromCRT("Fill");
    references.DelPassiveElem("Fill");
    AddUse(references, "Fill", "M3");
    references.CombineUsedMap(nullptr);

    ASSERT_EQ(references.GetCRTRefArray().size(), 2U);
    EXPECT_FALSE(references.GetCRTRefArray()[0].IsCrypted());
    EXPECT_TRUE(references.GetCRTRefArray()[1].IsCrypted());
    EXPECT_FALSE(references.FindUse("M1") || references.FindUse("S20"));
}

} // namespace
