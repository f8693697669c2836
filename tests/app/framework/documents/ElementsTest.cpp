/*
 * Checks how device addresses and their values are read, classified and gathered into lists to
 * force or write. An address is parsed against the limits of a test project's data centre, which
 * also decides the reserved names and the data types each address allows. Value text is brought
 * into the form that the link takes, with an empty result meaning refusal. The last tests feed
 * names, types and values to a checker that sorts them into an accepted and a refused map, then
 * turn the accepted map into parallel write vectors.
 */
#include "app/framework/elements/ElemAddressParser.h"
#include "app/framework/elements/ForceWriteChecker.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/framework/elements/SoftAddrConversion.h"

#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"

using enum DataType;

namespace {

// Lists the names in the map's own iteration order, so comparisons with a QStringList pin the
// order as well as the contents.
QStringList Names(const CSoftAddrMap& map)
{
    QStringList names;
    for (const auto& [key, element] : map)
        names << element.Name;
    return names;
}

} // namespace

TEST(AddressParser, ValidAddressesBecomeCanonical)
{
    const CTestProject project;
    CElemAddressParser parser(project.dataCenter);
    const std::tuple<QString, QString, int, bool> cases[] = {
        {"d0100", "D100", 100, false},    {"X010", "X10", 8, false},        {"k4y0", "K4Y0", 0, true},
        {"D100.05", "D100.5", 100, true}, {"K8M0z01", "K8M0Z1", 0, true},   {"U1.199", "U1.199", 1, false},
        {"u0.2Z3", "U0.2Z3", 0, true},    {"c248op", "C248OP", 248, false},
    };
    // Each case is bound by value because Parse rewrites its argument in place. X010 shows the
    // octal numbering: its digits 10 give the number 8, which is also why x8 is refused in the
    // next test.
    for (auto [text, canonical, number, composite] : cases) {
        EXPECT_TRUE(parser.Parse(text)) << text;
        EXPECT_EQ(text, canonical);
        EXPECT_EQ(parser.GetNumber(), number) << text;
        EXPECT_EQ(parser.IsComposite(), composite) << text;
    }
}

TEST(AddressParser, RefusesWhatTheModelDoesNotHave)
{
    const CTestProject project;
    CElemAddressParser parser(project.dataCenter);
    // The last M still exists, but K1 starting there asks for further bits past the limit, so the
    // group as a whole is refused.
    const QString lastM = QString::number(project.dataCenter.GetHDQueryer()->GetAddressLimitByName(u"M").Last);
    for (const QString& address :
         QStringList{"", "x8", "K0M0", "K9M0", "K1M" + lastM, "D100.16", "D100.5Z1", "D0Z99", "D32768", "D4294967296",
                     "LM0", "V0", "U1", "U99.0", "U0.200", "PX0", "C244OP", "12", "START"}) {
        QString text = address;
        EXPECT_FALSE(parser.Parse(text)) << address;
        // A refused text must come back untouched, while the key is reset, so nothing of an
        // earlier parse remains in the reused parser.
        EXPECT_EQ(text, address);
        EXPECT_EQ(parser.GetKey(), CElemAddressParser::NoKey);
    }
}

TEST(ReservedNames, InstructionsTypesAndAddresses)
{
    const CTestProject project;
    // Being reserved is wider than being a valid address: LM0 is refused by the parser above, yet
    // it may not serve as a name.
    for (const QString name : {"mov", "int", "d0", "K4M0", "PX1", "LM0"})
        EXPECT_TRUE(IsReservedName(name, project.dataCenter.GetInsQueryer())) << name;
    for (const QString name : {"START", "D", ""})
        EXPECT_FALSE(IsReservedName(name, project.dataCenter.GetInsQueryer())) << name;
}

TEST(DataTypeHelper, EachAddressAllowsItsTypes)
{
    const CTestProject project;
    const CPLCDataTypeHelper helper(project.dataCenter);
    const QString lastD = QString("D%1").arg(project.dataCenter.GetHDQueryer()->GetAddressLimitByName(u"D").Last);
    const QString lastSD = QString("SD%1").arg(project.dataCenter.GetHDQueryer()->GetAddressLimitByName(u"SD").Last);
    // The numbers are sums of one bit per type. C250 gives 57 = 1 + 8 + 16 + 32, and its four
    // names are checked below. D0 gives 62, but the last D gives 6: the bits 8, 16 and 32 go,
    // since no second word follows it.
    const std::pair<QString, int> cases[] = {{"C150", 7}, {"C250", 57}, {"T0", 7},     {"K4M0", 6}, {"K5M0", 56},
                                             {"X7", 1},   {"U0.1", 30}, {"D100.3", 1}, {"D0", 62},  {lastD, 6},
                                             {"SD0", 30}, {lastSD, 6},  {"X8", 0}};
    for (const auto& [address, types] : cases)
        EXPECT_EQ(helper.GetAllowedTypes(address).toInt(), types) << address;
    EXPECT_EQ(helper.GetAllowedTypeNames("C250"), "BOOL|DWORD|DINT|REAL");
    EXPECT_EQ(helper.GetAllowedTypeNames("nonsense"), "WORD");
}

TEST(ValueText, BecomesWhatTheLinkTakesOrNothing)
{
    // With a Real type, 16# text is the bit pattern of the float, so 16#3F800000 gives 1. A DInt
    // reads 16#FFFFFFFF as two's complement, -1, whereas an Int keeps 16#FFFF as 65535.
    const std::tuple<QString, DataType, QString> cases[] = {
        {"16#FFFF", Int, "65535"},
        {"16#ffffffff", DWord, "4294967295"},
        {"16#FFFFFFFF", DInt, "-1"},
        {"2#101", Word, "5"},
        {"8#17", Word, "15"},
        {"16#3F800000", Real, "1"},
        {"1.5e3", Real, "1500"},
        {"1.#INF00", Real, "1.#INF00"},
        {"16#FF800000", Real, "-1.#INF00"},
        {"-3.4028235e38", Real, "-3.402823e+38"},
        {"1,5", Real, ""},
        {"l00", Real, ""},
        {"", Real, ""},
        {"1e39", Real, ""},
        {"1.5", Word, "1.5"},
        {"16#1", Bool, ""},
        {"16#13F800000", Real, ""},
        {"16#", Word, ""},
        {"16#1G", Word, ""},
        {"2#12", Word, ""},
        {"8#-1", Word, ""},
    };
    for (const auto& [text, type, expected] : cases)
        EXPECT_EQ(g_fNormalizeValueText(text, type), expected) << text;
    // An odd count of digits gets a leading zero, 0A 01 02, and the bytes then come out last
    // first.
    EXPECT_EQ(g_fHexTextToBytes("A0102"), Hex("02 01 0A"));
}

TEST(ForceWriteChecker, ForcesMustNotOverlap)
{
    CForceTable forced;
    // A DInt at D10 occupies D10 and D11, so a Word at D11 collides with it, while D10 with the
    // same type is accepted again. D101 collides with the DWord accepted just before it.
    forced.AddSoftAddrToMap({"D10", "1", DInt});
    CSoftAddrMap accepted;
    CSoftAddrMap refused;
    CForceWriteChecker checker(accepted, refused, forced);
    for (const auto& [name, type] :
         {std::pair{"D100", DWord}, {"D101", Word}, {"D11", Word}, {"D10", DInt}, {"K4M0", Word}})
        checker.AddElement(name, type, "7");
    EXPECT_EQ(Names(accepted), QStringList({"D100", "D10"}));
    EXPECT_EQ(Names(refused), QStringList({"D101", "D11", "K4M0"}));
}

TEST(ForceWriteChecker, WritesNeedAValueAndAGlobalElement)
{
    CSoftAddrMap accepted;
    CSoftAddrMap refused;
    // Without the table of forces the checker judges writes, and K4M0, refused as a force above,
    // is accepted.
    CForceWriteChecker checker(accepted, refused);
    checker.AddElement("K4M0", Word, "7");
    checker.AddElement("M0", Bool, "ON");
    checker.AddElement("D0", Word, "");
    checker.AddElement("V0", Word, "7");
    EXPECT_EQ(Names(refused), QStringList({"D0", "V0"}));

    __PLC_Element_struct bit{"M0", __EnumPLCDataType::Bit};
    __PLC_Element_struct group{"K4M0", __EnumPLCDataType::Word};
    PlcElements elements;
    QStringList values;
    g_fSoftAddrMapToWriteVectors(accepted, elements, values);
    // M0 comes first although K4M0 was added first. Both vectors must keep the same order, since a
    // value belongs to the element at its index.
    EXPECT_EQ(elements, PlcElements({bit, group}));
    EXPECT_EQ(values, QStringList({"ON", "7"}));
}
