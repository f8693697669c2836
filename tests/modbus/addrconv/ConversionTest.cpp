/*
 * Checks the conversion between PLC element names and 16-bit Modbus addresses in both directions.
 * The module identifier is state shared by the whole library and selects the form of the names, so
 * each test sets it before it converts anything. Names go through AddressOf, which compares the
 * narrow and the wide function on the way, and addresses go through NameAt. Where both directions
 * are checked, a name has to lead back to the first address of its element.
 */
#include "modbus/addrconv/QLMPAC.h"

#include "tests/support/TestSupport.h"

namespace {

// Lies outside the range of a 16-bit address, so a failure cannot be mistaken for a result.
constexpr int Fails = -1;
constexpr bool Bit = true;
constexpr bool Word = false;

int AddressOf(const QString& name, bool isBit)
{
    std::uint16_t narrow = 0;
    std::uint16_t wide = 0;
    // The narrow and the wide variant have to agree on success and on the address. Both outputs
    // start at 0, so they also match when neither call finds anything.
    const int found = QLMPAC_ConvertElementNameToAddressA(name.toUtf8(), isBit, &narrow, nullptr);
    EXPECT_EQ(QLMPAC_ConvertElementNameToAddressW(name.toStdWString().c_str(), isBit, &wide, nullptr), found);
    EXPECT_EQ(narrow, wide);
    return found ? narrow : Fails;
}

QString NameAt(int address, bool isBit, std::uint16_t* size = nullptr)
{
    // The result of the call is not looked at: the buffer starts empty, so an address without a
    // name shows as an empty string.
    char name[16] = "";
    QLMPAC_ConvertAddressToElementNameA(address, name, sizeof name, isBit, size);
    return name;
}

} // namespace

TEST(AddressConversion, TheModuleIdentifierSelectsTheForm)
{
    QLMPAC_SetModuleID(0x10000);
    // Setting returns the identifier that was in force before. 0x2FFFF gives the same form as
    // 0x20000 below, so the low 16 bits do not matter for it.
    EXPECT_EQ(QLMPAC_SetModuleID(0x2FFFF), 0x10000U);
    EXPECT_EQ(NameAt(0x1705, Word), "A.5");
    EXPECT_EQ(NameAt(0x1705, Bit), "");
    EXPECT_EQ(NameAt(0x0300, Word), "");
    EXPECT_EQ(QLMPAC_SetModuleID(0x50000), 0x2FFFFU);
    EXPECT_EQ(NameAt(0x0102, Word), "1.2");
    // An identifier of no known form is stored as 0, and then a name is just the decimal address.
    QLMPAC_SetModuleID(0x70000);
    EXPECT_EQ(QLMPAC_GetModuleID(), 0U);
    EXPECT_EQ(NameAt(65535, Bit), "65535");
}

TEST(AddressConversion, NamesOfEveryForm)
{
    // X counts in octal, so X20 is 16 and X8 is no name. C200 and above take two words each: C201
    // is 34560 + 2 * 1 = 34562. U3.15 is 40000 + 3 * 200 + 15 = 40615. D4294967296 is 2 to the
    // 32nd and would become D0 if the number wrapped. The letter in ń0 is U+0144, whose low byte
    // is the code of D, so cutting it to a byte would also give D0. With identifier 0, text that
    // is no number gives 0, and -1 becomes 65535 in 16 bits.
    const std::tuple<std::uint32_t, QString, bool, int> cases[] = {
        {0x10000, "X20", Bit, 16},
        {0x10000, "SM5", Bit, 1029},
        {0x10000, "c201", Word, 34562},
        {0x10000, "U3.15", Word, 40615},
        {0x10000, "X8", Bit, Fails},
        {0x10000, "X1000", Bit, Fails},
        {0x10000, "D65536", Word, Fails},
        {0x10000, "123", Word, Fails},
        {0x10000, "X", Bit, Fails},
        {0x10000, "5X", Bit, Fails},
        {0x10000, "D0", Bit, Fails},
        {0x10000, "D4294967296", Word, Fails},
        {0x10000, "ń0", Word, Fails},
        {0x20000, "a.261", Word, 0x1705},
        {0x20000, "A.", Word, Fails},
        {0x20000, "A.5", Bit, Fails},
        {0x30000, "300.1", Word, 0x2C01},
        {0x30000, "1.2x", Word, Fails},
        {0, "abc", Bit, 0},
        {0, " -1x", Word, 65535},
    };
    for (const auto& [moduleId, name, isBit, address] : cases) {
        QLMPAC_SetModuleID(moduleId);
        EXPECT_EQ(AddressOf(name, isBit), address) << name;
    }
}

TEST(AddressConversion, EveryElementLeadsBackToItsFirstAddress)
{
    QLMPAC_SetModuleID(QLMPAC_ELEMENT_NAMES);
    // The words are 34248 from D0 to C199 without a gap, two for each of the 312 counters C200 to
    // C511, and 8 times 200 for U.
    for (const auto& [isBit, expectedCount] : {std::pair{Bit, 8192}, {Word, 34248 + 2 * 312 + 1600}}) {
        int count = 0;
        for (int address = 0; address <= UINT16_MAX; ++address) {
            std::uint16_t size = 0;
            if (const QString name = NameAt(address, isBit, &size); !name.isEmpty()) {
                // Both words of a 32-bit counter carry its name, and the name leads to the first:
                // 34561 - 34561 % 2 = 34560. This works because these counters begin at an even
                // address. For size 1 the remainder is 0.
                ASSERT_EQ(AddressOf(name, isBit), address - address % size) << name;
                ++count;
            }
        }
        EXPECT_EQ(count, expectedCount);
    }
    EXPECT_EQ(NameAt(35183, Word), "C511");
}

TEST(AddressConversion, ANameIsNeverCutShort)
{
    QLMPAC_SetModuleID(QLMPAC_ELEMENT_NAMES);
    // D32767 has six characters, so seven places are just enough with the terminator, and six have
    // to be refused rather than filled with a shortened name.
    wchar_t name[7] = L"";
    EXPECT_FALSE(QLMPAC_ConvertAddressToElementNameW(32767, name, 6, Word, nullptr));
    EXPECT_TRUE(QLMPAC_ConvertAddressToElementNameW(32767, name, 7, Word, nullptr));
    EXPECT_STREQ(name, L"D32767");
}

TEST(AddressConversion, EachRangeBeginsAndEndsWhereThePlcHasIt)
{
    // Holds both ends of each range and the addresses next to the gaps. Where there is no element,
    // the name is empty and the size is 0.
    const std::tuple<bool, int, QString, int> cases[] = {
        {Bit, 0, "X0", 1},        {Bit, 7, "X7", 1},          {Bit, 8, "X10", 1},       {Bit, 511, "X777", 1},
        {Bit, 512, "Y0", 1},      {Bit, 1023, "Y777", 1},     {Bit, 1024, "SM0", 1},    {Bit, 1535, "SM511", 1},
        {Bit, 1536, "T0", 1},     {Bit, 2047, "T511", 1},     {Bit, 2048, "C0", 1},     {Bit, 2559, "C511", 1},
        {Bit, 2560, "S0", 1},     {Bit, 4095, "S1535", 1},    {Bit, 4096, "M0", 1},     {Bit, 8191, "M4095", 1},
        {Bit, 8192, "", 0},       {Bit, 65535, "", 0},        {Word, 0, "D0", 1},       {Word, 32767, "D32767", 1},
        {Word, 32768, "SD0", 1},  {Word, 33279, "SD511", 1},  {Word, 33280, "Z0", 1},   {Word, 33535, "Z255", 1},
        {Word, 33536, "T0", 1},   {Word, 34047, "T511", 1},   {Word, 34048, "C0", 1},   {Word, 34247, "C199", 1},
        {Word, 34248, "", 0},     {Word, 34559, "", 0},       {Word, 34560, "C200", 2}, {Word, 34561, "C200", 2},
        {Word, 35182, "C511", 2}, {Word, 35183, "C511", 2},   {Word, 35184, "", 0},     {Word, 39999, "", 0},
        {Word, 40000, "U0.0", 1}, {Word, 40199, "U0.199", 1}, {Word, 40200, "U1.0", 1}, {Word, 41399, "U6.199", 1},
        {Word, 41400, "U7.0", 1}, {Word, 41599, "U7.199", 1}, {Word, 41600, "", 0},     {Word, 65535, "", 0},
    };
    QLMPAC_SetModuleID(QLMPAC_ELEMENT_NAMES);
    for (const auto& [isBit, address, name, size] : cases) {
        std::uint16_t units = 0;
        EXPECT_EQ(NameAt(address, isBit, &units), name) << address;
        EXPECT_EQ(units, size) << address;
        // Besides skipping the way back, this keeps the size of 0 out of the remainder below.
        if (!name.isEmpty()) {
            EXPECT_EQ(AddressOf(name, isBit), address - address % size) << name;
        }
    }
    // The first number past each range. X1000 is octal for 512, which is the address of Y0, so
    // without the check it would silently name another element.
    for (const char* beyond : {"X1000", "Y1000", "SM512", "T512", "C512", "S1536", "M4096"})
        EXPECT_EQ(AddressOf(beyond, Bit), Fails) << beyond;
    // X and Y exist as bits and have no word address at all.
    for (const char* beyond : {"D32768", "SD512", "Z256", "T512", "C512", "U0.200", "U8.0", "X0", "Y0"})
        EXPECT_EQ(AddressOf(beyond, Word), Fails) << beyond;
}
