/*
 * Checks the functions that take apart, convert and lay out the texts of a program: addresses,
 * instruction lines, numbers and names. Nearly all tests are tables of input and expected output,
 * run through one function in a loop. Several results are fed back in, to show that a conversion
 * can be undone or that formatting twice changes nothing.
 */
#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/units/ILLine.h"
#include "tests/support/TestSupport.h"

namespace {

using Cases = std::initializer_list<std::pair<QString, QString>>;

TEST(Analyser, SplitsAddresses)
{
    using enum OperandForm;
    const struct
    {
        QString text;
        OperandForm form;
        ElemClass elemClass;
        // Holds the four parts as typed, joined by '|', so "d0100" keeps its zeros here while the
        // canonical text drops them.
        QString groupNumberBitIndex;
        QString canonical;
    } cases[] = {
        {"d0100", Register, ElemClass::D, "|0100||", "D100"},
        {"X8", Register, ElemClass::X, "|8||", "X8"},
        {"sd0", Register, ElemClass::SD, "|0||", "SD0"},
        {"Z3", Register, ElemClass::Z, "|3||", "Z3"},
        {"c248op", Register, ElemClass::C, "|248||", "C248OP"},
        {"K4LM0", BitGroup, ElemClass::LM, "4|0||", "K4LM0"},
        {"D0z01", Indexed, ElemClass::D, "|0||01", "D0Z1"},
        {"k8x10Z2", IndexedBitGroup, ElemClass::X, "8|10||2", "K8X10Z2"},
        {"D10.03", RegisterBit, ElemClass::D, "|10|03|", "D10.3"},
        {"U0.5", RegisterBit, ElemClass::U, "|0|5|", "U0.5"},
        {"U1.2Z3", IndexedRegisterBit, ElemClass::U, "|1|2|3", "U1.2Z3"},
        {"py7", Peripheral, ElemClass::Y, "|7||", "PY7"},
    };
    // One analyser serves all rows, so a part left over from the row before would show: D0z01
    // follows K4LM0 and must have no group.
    CElemAddressAnalyse analyser;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(analyser.Analyse(each.text), each.form);
        EXPECT_EQ(analyser.GetRegIndex(), each.elemClass);
        const QStringList parts = {analyser.GetGroupText(), analyser.GetNumberText(), analyser.GetBitText(),
                                   analyser.GetIndexText()};
        EXPECT_EQ(parts.join('|'), each.groupNumberBitIndex);
        EXPECT_EQ(analyser.Compose(), each.canonical);
    }
}

TEST(Analyser, TellsWhatIsNoAddress)
{
    using enum OperandForm;
    const std::pair<OperandForm, QStringList> cases[] = {
        {Empty, {"", " "}},
        {Integer, {"-12", "2#101", "8#17", "10#9", "16#ff"}},
        {Real, {"1.5", "-1.5E+3"}},
        {Text, {"\"a //b\"", "\"\""}},
        {Name, {"D", "Start", "#In1", "电机", "K4", "K4D0", "D0Z", "D1X", "C244OP", "D248OP", "OTHER1", "INF"}},
        {Invalid, {"2#12", "3#1", "D1.", "M0.3", "D-1", "D 1", "\"open", "#", "1A", "PX0.1"}},
    };
    CElemAddressAnalyse analyser;
    for (const auto& [form, texts] : cases) {
        for (const QString& text : texts) {
            EXPECT_EQ(analyser.Analyse(text), form) << text;
            EXPECT_FALSE(analyser.IsAddress()) << text;
        }
    }
    // With the last argument set, C244OP counts as a register, although it is only a name
    // otherwise.
    EXPECT_EQ(analyser.Analyse(u"C244OP", 0, true), Register);
    EXPECT_EQ(analyser.Analyse(u"X8", 8), Invalid);
    // Outer blanks do not count towards the longest allowed operand; one character more is
    // refused, whether it looks like a name or a number.
    EXPECT_EQ(analyser.Analyse(" " + QString(LongestOperand, 'D') + " "), Name);
    EXPECT_EQ(analyser.Analyse(QString(LongestOperand + 1, 'D')), Invalid);
    EXPECT_EQ(analyser.Analyse("D1" + QString(LongestOperand, '0')), Invalid);
    // In base 8, X17 lies at 1 * 8 + 7 = 15.
    analyser.Analyse(u"X17", 8);
    EXPECT_EQ(analyser.GetRegOffset(), 15);
}

TEST(Addresses, OnlyInputsAndOutputsChangeTheirBase)
{
    // Only the element number of X and Y changes: in K4X20Z10 the octal 20 becomes 16, while the
    // group 4 and the index 10 stay. Text that is no address passes unchanged.
    for (const auto& [octal, decimal] :
         Cases{{"Y12", "Y10"}, {"K4X20Z10", "K4X16Z10"}, {"PX10", "PX8"}, {"D12", "D12"}, {"Xray", "Xray"}}) {
        QString text = octal;
        g_fConvertAddrBaseFromAddr(text, 8, 10);
        EXPECT_EQ(text, decimal);
        g_fConvertAddrBaseFromAddr(text, 10, 8);
        EXPECT_EQ(text, octal);
    }
    EXPECT_EQ(g_fDecimalAddress("x017"), "X15");
    // 8 is no octal digit, so the text is returned as it came.
    EXPECT_EQ(g_fDecimalAddress("X18"), "X18");
}

TEST(Addresses, LocalsAndGroupsAreNotForced)
{
    // The flags are write, then force. A group of M bits can be written but not forced; locals,
    // system bits in a group and constants allow neither.
    const std::tuple<QString, bool, bool> cases[] = {
        {"D0", true, true},    {"X9", true, true},   {"K4M0", true, false}, {"K4SM0", false, false},
        {"LM0", false, false}, {"V1", false, false}, {"12", false, false}};
    for (const auto& [operand, write, force] : cases) {
        EXPECT_EQ(g_fCanForceOrWrite(operand, false), write) << operand;
        EXPECT_EQ(g_fCanForceOrWrite(operand, true), force) << operand;
    }
}

TEST(ILLine, IsLaidOutInColumns)
{
    const auto blanks = [](int count) { return QString(count, ' '); };
    // Names of up to seven letters get two tabs, longer ones a single tab. Everything between the
    // name and a comment is padded to 30 characters: two tabs, a blank and X0 make 5, so 25 blanks
    // follow. The long CALL already has 33 and gets just one blank.
    for (const auto& [typed, formatted] : Cases{
             {"", ""},
             {"//  as  it is", "//  as  it is"},
             {" \tMOV  D0\tD1 ", "MOV\t\t D0 D1"},
             {"FOLLOWA C235", "FOLLOWA\t\t C235"},
             {"ENCODERS C235", "ENCODERS\t C235"},
             {"LD X0\r\n", "LD\t\t X0\r\n"},
             {"INV", "INV"},
             {"INV//a", "INV" + blanks(30) + "//a"},
             {"LD X0 // a  b", "LD\t\t X0" + blanks(25) + "// a  b"},
             {"CALL A_very_long_subroutine_name D0//a", "CALL\t\t A_very_long_subroutine_name D0 //a"},
             {"ASC  \"a  //b\"  D0", "ASC\t\t \"a  //b\" D0"},
         }) {
        QString line = typed;
        g_fFormatILLine(line);
        EXPECT_EQ(line, formatted);
        // Formatting its own result must change nothing, or a line would grow each time it is
        // formatted.
        g_fFormatILLine(line);
        EXPECT_EQ(line, formatted);
    }
}

TEST(InstructionLines, SplitIntoWordsAndAComment)
{
    // Blanks and "//" inside closed quotes do not split, even when the quote starts within a word.
    // An unclosed quote is an ordinary character, and a single slash opens no comment.
    for (const auto& [line, pieces] : Cases{
             {"", "|"},
             {"  MOV\tD0  D1\r\n", "MOV,D0,D1|"},
             {"ASC \"a //b\" D0//c", "ASC,\"a //b\",D0|//c"},
             {"LD \"open D0 /x", "LD,\"open,D0,/x|"},
             {"LD a\"b c\"d e", "LD,a\"b c\"d,e|"},
             {"// all", "|// all"},
             {"LD X0/ /Y //", "LD,X0/,/Y|//"},
         }) {
        const auto [words, comment] = SplitILLine(line);
        QStringList texts;
        for (const QStringView word : words)
            texts << word.toString();
        EXPECT_EQ(texts.join(',') + '|' + comment.toString(), pieces) << line;
    }
}

TEST(Numbers, AreWrittenWithoutNoise)
{
    // Digits are grouped by four from the right: 1 0001 1111 gives 11F. A digit other than 0 or 1
    // yields an empty text.
    EXPECT_EQ(g_fBinToHex("100011111"), "11F");
    EXPECT_EQ(g_fBinToHex("102"), "");
    for (const auto& [text, decimal] :
         Cases{{"2#101", "5"}, {"8#17", "15"}, {"16#FFFFFFFF", "4294967295"}, {"8#9", "8#9"}, {"D1", "D1"}})
        EXPECT_EQ(g_fConvertToDEC(text), decimal);

    EXPECT_EQ(g_fTransFloatToString(0.1F), "0.1");
    EXPECT_EQ(g_fTransFloatToString(1500), "1500");
    EXPECT_EQ(g_fTransFloatToString(-std::numeric_limits<float>::infinity()), "-1.#INF00");

    // Trailing zeros go only behind the decimal point, so 100 keeps its own. A result rounded to
    // zero loses its minus sign.
    EXPECT_EQ(FormatLooksBestNumber(15, 100), "100");
    EXPECT_EQ(FormatLooksBestNumber(0, 100), "100");
    EXPECT_EQ(FormatLooksBestNumber(2, 1.256), "1.26");
    EXPECT_EQ(FormatLooksBestNumber(0, -0.4), "0");
    EXPECT_EQ(FormatLooksBestNumber(0, 2.5), "2") << "as \"%0.*f\" rounds";
    // 0.125 is exact in binary and thus a true tie, which goes to the even digit.
    EXPECT_EQ(FormatLooksBestNumber(2, 0.125), "0.12");
    EXPECT_EQ(FormatLooksBestNumber(0, std::numeric_limits<double>::max()), "#Nav");
}

TEST(Texts, AreSearchedAndChecked)
{
    // Position 1 lies inside SD1. As a whole word only the last "d1" at position 8 fits, and
    // matching case rules that out as well.
    EXPECT_EQ(g_fFindText(u"SD1 D10 d1", u"D1", false, false), 1);
    EXPECT_EQ(g_fFindText(u"SD1 D10 d1", u"D1", false, true), 8);
    EXPECT_EQ(g_fFindText(u"SD1 D10 d1", u"D1", true, true), -1);
    // Only an LF without a CR before it is changed; an existing pair and a lone CR stay.
    EXPECT_EQ(StringLFtoCRLF("a\nb\r\nc\r"), "a\r\nb\r\nc\r");
    EXPECT_TRUE(g_fIsValidSBRName("泵_1"));
    for (const QChar refused : QString(R"("*,./:<>?\|)"))
        EXPECT_FALSE(g_fIsValidSBRName(QString("a") + refused));
}

} // namespace
