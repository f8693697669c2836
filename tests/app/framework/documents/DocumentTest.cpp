/*
 * Checks what saving a document passes on: the modified mark, the unit's record and the
 * cross-references of instruction lists, ladders and charts. Edit places a unit in the fake
 * project and ties the document to it; SavedReferences then saves and renders the references as
 * text to compare. Two further tests cover the default settings and the rules on where an
 * instruction may stand.
 */
#include "app/framework/SettingDefaults.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/units/POUFileData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "datamodel/program/sfc/SFCFileData.h"

#include "tests/app/support/FakeServices.h"
#include "tests/support/TestSupport.h"

namespace {

class Document : public testing::Test
{
protected:
    // A test can keep its own shared pointer to the data and inspect it after saving.
    void Edit(std::shared_ptr<CProFileData> data, FileType type, ProgType progType = ProgType::Main)
    {
        // The returned record supplies the id and the data, so the unit must be added before the
        // document is pointed at it.
        const tagFileProp unit = m_shell.AddProgram(std::move(data), type, "UNIT", progType);
        m_document.SetPOUID(unit.id);
        m_document.SetFileData(unit.Data);
    }

    /// Saves twice, which must not double them.
    QStringList SavedReferences()
    {
        m_document.DoFileSave();
        m_document.DoFileSave();
        QStringList rows;
        for (const CCRTRefItem& row : m_shell.crossReferences->GetCRTRefArray()) {
            // A row reads as instruction, element, then row and column, for example "OUT Y0 1,4"
            // for column 4 of the second line.
            rows << QString("%1 %2 %3,%4").arg(row.GetConText(), row.GetElemName()).arg(row.GetRow()).arg(row.GetCol());
            // A chart row below zero means the reference does not come from a chart, and the
            // suffix is left out.
            if (row.GetSFCRow() >= 0)
                rows.back() += QString(" in %1@%2").arg(row.GetSFCName()).arg(row.GetSFCRow());
        }
        return rows;
    }

    static void Put(CLDFileData& ladder, ElemKind kind, int column, const QString& text)
    {
        // Elements go into row 0, so only the column varies in the expected references.
        ladder.SetElement(std::make_shared<CLDElement>(kind, tagElemPosition{0, column}, text));
    }

    CFakeServices m_shell;
    // Declared after m_shell, because it is constructed with that object's services.
    CMDIDocument m_document{m_shell.services};
};

} // namespace

TEST_F(Document, AFreshProfileHasTheDefaults)
{
    // The keys as other versions of the suite store them.
    const std::pair<const char*, quint32> numbers[] = {
        {"application_look", 10511},
        {"comm_config/mode", 1},
        {"current_connection_type", 0},
        {"comm_config/user_timeout", 0},
        {"comm_config/serialport/port", 1},
        {"comm_config/serialport/baudrate", 19200},
        {"comm_config/serialport/parity", 0},
        {"comm_config/serialport/data_bits", 8},
        {"comm_config/serialport/stop_bits", 1},
        {"comm_config/UDP/remote_port", 22000},
        {"comm_config/UDP/is_in_LAN", 1},
        {"nILLineNumber", 0},
        {"nElemCommentLine", 2},
        {"bShowSymbol", 0},
        {"clrLDFocusRect", 0x808000},
        {"clrMainBackground", 0xFFFFFF},
        {"clrLDText", 0},
        {"clrLDCommText", 0x008000},
        {"clrLDCommBK", 0xC0DCC0},
        {"clrLDWatchElem", 0xFF8000},
        {"LDAlignCol", 0},
        {"LDFORMATFlag", 1},
        {"bFormatDelLine", 1},
        {"SFCSolid", 0xFEF0DC},
        {"SFCSolidShadow", 0x808080},
        {"SFCSolidBlank", 0xFFFFFF},
        {"SFCSolidWatch", 0xFF8000},
        {"SFCLineFocus", 0x010A19},
        {"SFCLineBlank", 0xFFFFFF},
        {"SFCLine", 0x808000},
        {"bSFCRetJumpDlg", 1},
        {"bNoCompileMonit", 0},
        {"DefaultLanguage", 0},
        {"FindDlgPos_X", 0xFFFF},
        {"FindDlgPos_Y", 0xFFFF},
        {"enable_acc_tooltip", 1},
        {"Enable3DAcceleration", 1},
    };
    for (const auto& [key, value] : numbers) {
        // Starts as the complement of the expected value, so a read that leaves the variable
        // untouched cannot pass.
        quint32 read = ~value;
        EXPECT_TRUE(CConfigPersist::ReadValue(key, read)) << key;
        EXPECT_EQ(read, value) << key;
    }
    // Taken from the system's colours at start.
    for (const char* key : {"SFCSolidFocus", "SFCFocusText", "SFCText"}) {
        // These colours differ between systems, so only their presence is checked.
        quint32 read = 0;
        EXPECT_TRUE(CConfigPersist::ReadValue(key, read)) << key;
    }
    QString address;
    EXPECT_TRUE(CConfigPersist::ReadValue("comm_config/UDP/remote_IP", address));
    // The address is not fixed either; it only has to have four parts separated by dots.
    EXPECT_EQ(address.split(u'.').size(), 4) << address.toStdString();
    EXPECT_TRUE(CConfigPersist::ReadFlag(Setting::IsInLAN));
}

TEST_F(Document, SavingHandsTheChangeToTheProjectAndRenewsTheUnitsRecord)
{
    Edit(std::make_shared<CILFileData>(), FileType::IL);
    m_document.SetModifiedFlag();
    // While an action is pending the save command is refused, and it reports that by returning
    // false.
    m_shell.actionPending = true;
    EXPECT_FALSE(m_document.ExecuteCommand(Command::SaveDocument));
    // The project's mark is cleared as well, so that finding it set afterwards proves this save
    // set it.
    m_shell.actionPending = m_shell.projectModified = false;
    EXPECT_TRUE(m_document.ExecuteCommand(Command::SaveDocument));
    EXPECT_FALSE(m_document.IsModified());
    EXPECT_TRUE(m_shell.projectModified);

    m_document.SetPassword("abc");
    m_document.DoFileSave();
    // The record takes over the password on saving, in Base64 form: "abc" becomes "YWJj".
    EXPECT_EQ(m_shell.dataCenter.GetPouData()->FindPOU("UNIT")->password, "YWJj");
}

TEST_F(Document, AnInstructionListIsReferencedByAddressAndLeftAsItIs)
{
    m_shell.globals->Define("X0", "START");
    // Covers a symbol, text behind and after comment marks, a leading space, a tab as separator, a
    // constant, a lower-case address with leading zeros and one address used twice.
    const QString text = "LD START\r\nOUT Y0 // Y1\r\n//D5\n LD X1\nLD\tX2\nMOV 12 d007\nMOV D0 D0";
    const auto program = std::make_shared<CILFileData>();
    program->SetText(text);
    Edit(program, FileType::IL);
    // START resolves to X0 and d007 to D7, at the column where the operand begins. The commented
    // Y1 and D5, the constant 12 and the lines with the leading space and the tab give no entry,
    // while D0 appears once per operand.
    EXPECT_EQ(SavedReferences(), QStringList({"LD X0 0,3", "OUT Y0 1,4", "MOV D7 5,7", "MOV D0 6,4", "MOV D0 6,7"}));
    // Addresses are normalised in the references only; the program text keeps its spelling and
    // line ends.
    EXPECT_EQ(program->GetText(), text);
}

TEST_F(Document, ALadderReferencesItsElementsButNotConstantsOrUnitNames)
{
    m_shell.globals->Define("M5", "LAMP");
    const auto ladder = std::make_shared<CLDFileData>();
    Put(*ladder, ElemKind::LDI, 0, "LM1");
    Put(*ladder, ElemKind::Compare, 1, "LD> K4M0 5");
    Put(*ladder, ElemKind::Box, 4, "CALL DELAY");
    Put(*ladder, ElemKind::Out, 9, "LAMP");
    Edit(ladder, FileType::LD);
    // The constant 5 and the unit name DELAY are absent, and LAMP is listed under its address M5.
    EXPECT_EQ(SavedReferences(), QStringList({"-|/|- LM1 0,0", "LD> K4M0 0,1", "-( )- M5 0,9"}));
}

TEST_F(Document, AChartReferencesStepsTargetsAndInnerLadders)
{
    const auto chart = std::make_shared<CSFCFileData>();
    const SFCElementPtr step = CSFCElementBase::CreateElem(SFCKind::Step, {2, 0}, "S20");
    // The step owns a ladder of its own, whose elements are referenced along with the step.
    Put(*step->GetLDData(), ElemKind::Out, 0, "Y3");
    chart->GetSFCElemMap().SetAt(step);
    chart->GetSFCElemMap().SetAt(CSFCElementBase::CreateElem(SFCKind::Jump, {4, 0}, "S0"));
    Edit(chart, FileType::SFC);
    // Steps and jumps have no place in a ladder, hence -1,-1, and carry only their chart row. The
    // inner Y3 has its ladder position and also names its step, S20 in row 2.
    EXPECT_EQ(SavedReferences(), QStringList({" S20 -1,-1 in @2", "-( )- Y3 0,0 in S20@2", " S0 -1,-1 in @4"}));
    m_shell.crossReferences->CombineUsedMap(nullptr);
    // The jump alone counts as a passive use of S0; the chart has no such step.
    EXPECT_EQ(m_shell.crossReferences->FindUse("S0")->passiveCount, 1);
}

TEST_F(Document, PlacementDependsOnUnitAndContext)
{
    using enum PlacementClass;
    using enum EditContext;
    // Each case gives the class, the instruction name, the unit, the context and the expected
    // code, where an empty code means allowed. The name matters as well as the class: in a ladder
    // block STL is refused with EV112, while END of the same class is accepted.
    const std::tuple<PlacementClass, const char*, ProgType, EditContext, QString> cases[] = {
        {MainOnly, "STL", ProgType::Main, ProgramUnit, ""},
        {MainOnly, "STL", ProgType::Main, LadderBlock, "EV112"},
        {MainOnly, "END", ProgType::None, LadderBlock, ""},
        {MainOnly, "END", ProgType::None, StepAction, "EV112"},
        {SubroutineOnly, "", ProgType::Main, ProgramUnit, "EV113"},
        {InterruptOnly, "", ProgType::Subroutine, ProgramUnit, "EV114"},
        {Ordinary, "", ProgType::None, Transition, "EV117"},
        {TransitionOnly, "", ProgType::None, Transition, ""},
        {TransitionOnly, "", ProgType::Main, ProgramUnit, "EV119"},
        {NotInInterrupt, "", ProgType::Interrupt, ProgramUnit, "EV118"},
        {Never, "", ProgType::Main, ProgramUnit, "EC001"},
        {Anywhere, "", ProgType::None, Transition, ""},
    };
    for (const auto& [placement, name, unit, context, code] : cases)
        EXPECT_EQ(PlacementError({ElemKind::Box, placement, name}, unit, context), code) << static_cast<int>(placement);

    QString error;
    // An ordinary OUT is not allowed in a transition. The document's check returns false and fills
    // in the message.
    EXPECT_FALSE(m_document.CheckInstructionPlacement({ElemKind::Out, Ordinary, "OUT", {"Y0"}, {"Y0"}}, false,
                                                      Transition, error));
    // The message must quote the instruction with its operand, so that the user can find it.
    EXPECT_THAT(error.toStdString(), testing::HasSubstr("OUT Y0"));
}
