/*
 * Pins down the byte format of CArchive and its handling of damaged input. Literal bytes are
 * compared in both directions, so storing and loading cannot drift together unnoticed. The sample
 * record uses one Serialize function for both, with the archive deciding whether its fields are
 * read or written. Its bytes also serve the test that cuts the stream short.
 */
#include "platform/Archive.h"

#include "tests/support/TestSupport.h"

namespace {

QByteArray Stored(const QString& text)
{
    CArchive archive = CArchive::ForStoring();
    archive.WriteText(text);
    return archive.Bytes();
}

struct tagSample
{
    qint16 number = 0;
    bool enabled = false;
    float gain = 0;
    std::vector<QString> names;
    QByteArray picture;

    void Serialize(CArchive& archive)
    {
        archive.Transfer(number);
        // The flag takes four bytes in the stream, not one.
        archive.TransferAs<qint32>(enabled);
        archive.Transfer(gain, names, picture);
    }
    bool operator==(const tagSample&) const = default;
};

// In order: -2, the flag, 1.0f, two names ("A" and an empty one), and a picture of one byte.
// Numbers and counts are little-endian.
const QByteArray SampleBytes = Hex("FEFF 01000000 0000803F 02000000 0141 00 01000000 7F");

} // namespace

TEST(Archive, TextsMatchLiteralBytes)
{
    // One byte holds lengths up to 254. FF announces a 16-bit length, up to 65533, because FFFE
    // there marks UTF-16 text and FFFF a 32-bit length. Text that fits the Chinese code page
    // counts bytes, so two characters give 04; UTF-16 counts units, hence 07.
    const std::pair<QString, QByteArray> cases[] = {
        {"", Hex("00")},
        {QString(254, u'a'), Hex("FE") + QByteArray(254, 'a')},
        {QString(255, u'a'), Hex("FF FF00") + QByteArray(255, 'a')},
        {QString(65533, u'a'), Hex("FF FDFF") + QByteArray(65533, 'a')},
        {QString(65534, u'a'), Hex("FF FFFF FEFF0000") + QByteArray(65534, 'a')},
        {"启动", Hex("04 C6F4 B6AF")},
        {"Größe ✓", Hex("FF FEFF 07 4700 7200 F600 DF00 6500 2000 1327")},
        {QString(255, u'ß'), Hex("FF FEFF FF FF00") + Hex("DF00").repeated(255)},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Stored(text), bytes);
        CArchive archive = CArchive::ForLoading(bytes);
        EXPECT_EQ(archive.ReadText(), text);
        EXPECT_TRUE(archive.Ok() && archive.AtEnd());
    }
}

TEST(Archive, OneFunctionStoresAndLoadsARecord)
{
    tagSample sample{-2, true, 1.0f, {"A", ""}, Hex("7F")};
    CArchive storing = CArchive::ForStoring();
    sample.Serialize(storing);
    EXPECT_EQ(storing.Bytes(), SampleBytes);

    // The stale name must be replaced by the loaded ones, not kept in front of them.
    tagSample loaded{.names = {"stale"}};
    CArchive loading = CArchive::ForLoading(SampleBytes);
    loaded.Serialize(loading);
    EXPECT_TRUE(loading.Ok());
    EXPECT_EQ(loaded, sample);
}

TEST(Archive, BigEndianOnRequest)
{
    CArchive archive = CArchive::ForStoring();
    archive.Write<quint16>(0x01F4, std::endian::big);
    EXPECT_EQ(archive.Bytes(), Hex("01 F4"));
    EXPECT_EQ(CArchive::ForLoading(Hex("01 F4")).Read<quint16>(std::endian::big), 500);
}

TEST(Archive, EveryCutStreamFails)
{
    // Runs from the empty stream up to one byte short of the whole.
    for (qsizetype length = 0; length < SampleBytes.size(); ++length) {
        CArchive archive = CArchive::ForLoading(SampleBytes.first(length));
        tagSample().Serialize(archive);
        EXPECT_FALSE(archive.Ok()) << length;
    }
}

TEST(Archive, ImpossibleLengthsFailAndLaterReadsGiveNothing)
{
    // The first two claim gigabytes, and the second would overflow 32 signed bits when doubled for
    // UTF-16. The third needs 4 bytes and has 3.
    for (const char* bytes : {"FF FFFF FFFFFFFF 41", "FF FEFF FF FFFF FFFFFF7F 4100", "FF FEFF 02 4100 41"}) {
        CArchive archive = CArchive::ForLoading(Hex(bytes));
        EXPECT_EQ(archive.ReadText(), "");
        EXPECT_EQ(archive.Read<quint8>(), 0);
        EXPECT_FALSE(archive.Ok()) << bytes;
    }
    // Two elements of at least 2 bytes need 4, but only 3 follow the count.
    CArchive archive = CArchive::ForLoading(Hex("02000000 01 02 03"));
    EXPECT_EQ(archive.ReadCount(2), 0);
    EXPECT_FALSE(archive.Ok());
}
