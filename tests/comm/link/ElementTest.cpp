/*
 * Checks two conversions of the link: element names to packed addressing tags and back, and value
 * texts to bytes and back by data type. Each table row gives the input, the expected bytes and,
 * where it differs, the text that comes back. The refusals matter as much as the accepted cases,
 * since a tag that is slightly off would point at another element of the PLC.
 */
#include "comm/link/commands/ValueList.h"
#include "platform/Archive.h"
#include "tests/comm/link/LinkTest.h"

namespace {

TEST(ElementTag, FollowsTheNameBothWays)
{
    const struct
    {
        const char* name;
        Type type;
        const char* bytes;
        // Initialised after name in the same row, so a row gives it only when the name reads back
        // differently, as D0100 does with D100.
        const char* canonical = name;
    } cases[] = {
        {"D100", Type::Word, "19 00 64 00"},      {"D0100", Type::Int, "19 00 64 80", "D100"},
        {"D32767", Type::Real, "39 00 FF 7F"},    {"M8", Type::Bit, "06 00 08 00"},
        {"SM12", Type::Bit, "05 00 0C 00"},       {"PY1", Type::Bit, "0F 00 01 00"},
        {"Z3", Type::DWord, "2B 00 03 00"},       {"D10.3", Type::Bit, "09 30 0A 00"},
        {"D10.15Z2", Type::Bit, "89 F2 0A 00"},   {"K4M100", Type::Word, "56 40 64 00"},
        {"K8LM1Z15", Type::DWord, "E8 8F 01 00"}, {"D200Z3", Type::DInt, "A9 03 C8 80"},
        {"C5OP", Type::Bit, "03 10 05 00"},       {"T5op", Type::Bit, "04 10 05 00", "T5"},
        {"U1.2", Type::Word, "1D 10 02 00"},      {"U1.200Z3", Type::Word, "9D 13 C8 00"},
        {"XY12", Type::Bit, "00 00 0C 00", "12"}, {"K4Z3", Type::Word, "5B 40 03 00"},
        {"K4OP", Type::Bit, "00 10 04 00", "4"},
    };
    for (const auto& [name, type, bytes, canonical] : cases) {
        SCOPED_TRACE(name);
        std::uint32_t tag = 0;
        EXPECT_EQ(PLCSoftElementToAddressingTagA(name, type, tag), 1);
        // The tag is compared low byte first: 0x00640019 for D100 as a word appears as 19 00 64
        // 00.
        EXPECT_EQ(sim::Little(tag, 4), Hex(bytes));
        EXPECT_EQ(AddressingTagToElement(tag).name, canonical);
        EXPECT_EQ(AddressingTagToElement(tag).dataType, type);
    }
}

TEST(ElementTag, IsRefusedRatherThanPointingElsewhere)
{
    // A refusal must leave the caller's tag alone, so this 7 is checked again after the last of
    // them.
    std::uint32_t tag = 7;
    // Several names sit just past a limit: the table above accepts D32767, bit 15 and Z15, while
    // D32768, D1.16 and D0Z16 fail here. D4294967297 is 2^32 + 1 and would become D1 if the number
    // wrapped at 32 bits.
    for (const char* name : {"", "d100", "D", "D1\n", " D1", "ABC1", "M1.2", "K4D1.2", "K4C1OP", "C1OPZ1", "D32768",
                             "D4294967297", "D1.16", "U16.1", "U1.32768", "K16M0", "D0Z16"})
        EXPECT_EQ(PLCSoftElementToAddressingTagA(name, Type::Word, tag), 0) << name;
    EXPECT_EQ(PLCSoftElementToAddressingTagA("D1", Type(3), tag), 0);
    // The PLC would take the whole word for a bit, or bit 0 for the word.
    for (const auto& [name, type] : {std::pair{"D100.15", Type::Word},
                                     {"D100.0", Type::Int},
                                     {"D1.2Z3", Type::DInt},
                                     {"D2.1", Type::Real},
                                     {"D100", Type::Bit},
                                     {"D1Z2", Type::Bit}})
        EXPECT_EQ(PLCSoftElementToAddressingTagA(name, type, tag), 0) << name;
    EXPECT_EQ(PLCSoftElementToAddressingTagA(nullptr, Type::Word, tag), 0);
    // The digits amount to 0, which is in range, so it is the length of 128 characters that gets
    // this refused.
    EXPECT_EQ(PLCSoftElementToAddressingTagW((u"D" + std::u16string(127, u'0')).c_str(), Type::Word, tag), 0);
    EXPECT_EQ(tag, 7u);

    EXPECT_EQ(PLCSoftElementToAddressingTagW(u"D100", Type::Word, tag), 1);
    EXPECT_EQ(tag, 0x00640019u);
}

TEST(ValueList, CarriesValuesByDataType)
{
    const struct
    {
        Type type;
        const char* text;
        /// Null where the value is refused.
        const char* bytes;
        // Given where the text comes back in another form, as 65535 does as -1 for an Int. A real
        // comes back with at most four decimals: 123.456789 as 123.4568, and 1e-9 as 0.
        const char* readBack = text;
    } cases[] = {
        {Type::Bit, "ON", "01"},
        {Type::Bit, "on", "00", "OFF"},
        {Type::Bit, "ON ", "00", "OFF"},
        {Type::Int, "-1", "FF FF"},
        {Type::Int, "-32768", "00 80"},
        {Type::Int, "65535", "FF FF", "-1"},
        {Type::Int, "-32769", nullptr},
        {Type::Word, "-2", "FE FF", "65534"},
        {Type::Word, "65535", "FF FF"},
        {Type::Word, "+7", "07 00", "7"},
        {Type::Word, " 12abc", "0C 00", "12"},
        {Type::Word, "abc", "00 00", "0"},
        {Type::Word, "65536", nullptr},
        {Type::Word, "99999999999999999999", nullptr},
        {Type::DWord, "4294967294", "FE FF FF FF"},
        {Type::DWord, "-1", "FF FF FF FF", "4294967295"},
        {Type::DWord, "4294967296", nullptr},
        {Type::DInt, "-2147483648", "00 00 00 80"},
        {Type::DInt, "305419896", "78 56 34 12"},
        {Type::DInt, "-2147483649", nullptr},
        {Type::Real, "1.5", "00 00 C0 3F"},
        {Type::Real, "-2.5", "00 00 20 C0"},
        {Type::Real, "0.1", "CD CC CC 3D"},
        {Type::Real, "1e2", "00 00 C8 42", "100"},
        {Type::Real, "1234567", "38 B4 96 49"},
        {Type::Real, "-12345678", "4E 61 3C CB"},
        {Type::Real, "123.456789", "E0 E9 F6 42", "123.4568"},
        {Type::Real, "1e-9", "5F 70 89 30", "0"},
        {Type::Real, "-1e-9", "5F 70 89 B0", "0"},
        {Type::Real, "3.4028234e38", "FF FF 7F 7F", "340282346638528859811704183484516925440"},
        {Type::Real, "1e39", nullptr},
        {Type::Real, "-1e400", nullptr},
        {Type::Real, "1.#INF00", "00 00 80 7F"},
        {Type::Real, "-1.#INF00", "00 00 80 FF"},
        {Type::Real, "1.#QNAN0", "00 00 C0 7F"},
    };
    for (const auto& [type, text, bytes, readBack] : cases) {
        SCOPED_TRACE(text);
        CArchive request = CArchive::ForStoring();
        // A bit needs an element of its own kind, since the name conversion refuses a plain D
        // element as Type::Bit.
        std::vector<__PLC_Element_struct> elements{{type == Type::Bit ? "M0" : "D0", type}};
        plclink::WriteValueList(request, elements, {text});
        ASSERT_EQ(request.Ok(), bytes != nullptr);
        if (!bytes)
            continue;
        // The five bytes in front of the value are skipped and not checked.
        EXPECT_EQ(request.Bytes().mid(5), Hex(bytes));

        // The request's own bytes serve as the reply, so writing and reading must agree on the
        // layout.
        CArchive reply = CArchive::ForLoading(request.Bytes());
        QStringList values;
        plclink::ReadValueList(reply, elements, values);
        EXPECT_EQ(values, QStringList{readBack});
    }
}

} // namespace
