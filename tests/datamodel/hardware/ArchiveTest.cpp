/*
 * Checks that hardware settings survive their file format across versions, that damaged files
 * leave the settings alone, and that an old block of words can be imported. CHandWrittenFile is a
 * second, independent description of the format: it writes random values field by field and keeps
 * the same values as the expected configuration. A field that a version lacks is not written and
 * keeps its default, which is what loading has to give. Loading is then compared with that
 * configuration, and storing with the bytes themselves.
 */
#include "tests/datamodel/hardware/HardwareRig.h"

#include "datamodel/program/ladder/LDElement.h"
#include "tests/datamodel/support/TestProject.h"

#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <random>

namespace {

/// Writes a file of one version by hand, with random values, and notes what loading it must give. A record lists its
/// fields as declared, after their order in the file.
class CHandWrittenFile
{
public:
    // The calls follow the order of the file, since each one appends to it. The same seed and
    // version give the same file again, so a failure can be repeated.
    CHandWrittenFile(const QString& version, unsigned seed) : m_version(version), m_random(seed)
    {
        tagHardwareConfig& c = expected;
        Properties(c.ProjectPro);
        // The type numbers are fixed because Module writes extra records for some of them. The two
        // 0x8020 modules cover fewer and more channels than the four that a record can hold.
        c.Modules = {{.TypeNo = 0x8C44},
                     {.TypeNo = 0x5010},
                     {.TypeNo = 0x6001},
                     {.TypeNo = 0x8020, .AD = 2},
                     {.TypeNo = 0x8020, .AD = 7}};
        List(c.Modules, c.Modules.size(), [&](tagModule& module) { Module(module); });
        Settings(c.ProjectSet);
        Put(c.Port0.Freedom, c.Port1.Freedom, c.Port0.Modbus, c.Port1.Modbus, c.CanBoard.Bus, c.Port1Link,
            c.CanBoard.Link, c.RsCanBoardCan.Link, c.RsCanBoardSerial.Settings.Freedom,
            c.RsCanBoardSerial.Settings.Modbus, c.RsCanBoardCan.Bus, c.RsCanBoardSerial.Protocol);
        PutSince("2.8", c.Loops);
        // The file carries two loops, but a loaded configuration has nine: the two read and seven
        // defaults, or nine defaults before 2.8.
        c.Loops.resize(9);
        PutSince("2.8", c.Ethernet.OwnProtocol, c.Ethernet.Modbus, c.Ethernet.Link, c.EthernetModbus, c.EthernetLink);
        tagCANbusSet& bus = c.MainLinkCan.Bus;
        // Here only some fields of the bus record are stored, so it cannot go through the overload
        // for the whole record.
        PutSince("2.0", c.MainFreeCan, bus.BitRate, bus.TimeSegment1, bus.TimeSegment2, bus.Reserved, bus.Parameter1,
                 bus.HighByte, c.MainLinkCan.Link);
        PutSince("2.5", c.Rs485Board.Freedom, c.Rs485Board.Modbus, c.Rs485BoardLink);
        PutSince("2.6", c.PulseBoard);
        PutSince("3.2", c.Rs232Board.Protocol, c.Rs232Board.Settings.Freedom, c.Rs232Board.Settings.Modbus);
        // These versions end with 216 bytes that no setting comes from. The loader must still
        // consume them, as the test demands that the archive is at its end.
        if (version >= "3.3" && version < "3.6")
            m_file.WriteBytes(QByteArray(2 * 62 + 2 * 46, '\x7F'));
    }

    QByteArray Bytes() const { return UnitHeaderBytes(qPrintable(m_version)) + m_file.Bytes(); }

    tagHardwareConfig expected;

private:
    // The comma fold runs from left to right, so the order of the arguments is the order in the
    // file.
    template <typename... Fields>
    void Put(Fields&... fields)
    {
        (Field(fields), ...);
    }

    // Versions compare as text, which works while each part has one digit. "3.10" therefore ranks
    // between "3.1" and "3.2": it has the fields since 3.1 but not those since 3.2.
    template <typename... Fields>
    void PutSince(const char* version, Fields&... fields)
    {
        if (m_version >= version)
            Put(fields...);
    }

    // For records whose file order differs from the declaration. The numbers are positions in the
    // argument list, counted from 1: {4, 5, 7, ...} writes the fourth field first, then the fifth
    // and the seventh. Each field must appear once, or expected value and file would part.
    template <typename... Fields>
    void InOrder(std::initializer_list<int> order, Fields&... fields)
    {
        const std::function<void()> writers[] = {[&] { Field(fields); }...};
        for (const int number : order)
            writers[number - 1]();
    }

    // Writes a four-byte count and then the items. Resizing to the present size keeps items that
    // are already set, as the module list needs.
    template <typename Item, typename PutItem>
    void List(std::vector<Item>& items, std::size_t count, PutItem putItem)
    {
        items.resize(count);
        m_file.Write<quint32>(quint32(count));
        std::ranges::for_each(items, putItem);
    }

    // Before 3.9 there were two fixed-size records behind the count. They are filler here and the
    // expected list keeps its default, so the loader has to skip them: for a size of 6 that is 4 +
    // 12 bytes.
    template <typename Item>
    void Stations(std::vector<Item>& stations, int oldSize)
    {
        if (m_version >= "3.9")
            return Put(stations);
        m_file.WriteBytes(Hex("02 00 00 00") + QByteArray(2 * oldSize, '\x7F'));
    }

    // Draws a value, cuts it to the field's width and both keeps and writes it. The width in the
    // file thus follows the declared type, so changing a field's type changes the format expected
    // here.
    template <std::integral Number>
    void Field(Number& number)
    {
        m_file.Write<Number>(number = static_cast<Number>(m_random()));
    }

    template <typename Item, std::size_t Size>
    void Field(std::array<Item, Size>& items)
    {
        for (Item& item : items)
            Field(item);
    }

    template <typename Item>
    void Field(std::vector<Item>& items)
    {
        List(items, 2, [&](Item& item) { Field(item); });
    }

    // This overload is no template and so wins over the one for integral types, which would write
    // a flag in a single byte instead of four.
    void Field(bool& flag) { m_file.Write<quint32>(flag = m_random() % 2); }
    void Field(QString& text)
    {
        // The two prefixes have no character in common, so a loader that handles only Chinese or
        // only Western text fails on some seed.
        m_file.WriteText(text = (m_random() % 2 ? "温度" : "ü€ß") + QString::number(m_random()));
    }
    void Field(tagRS232& r) { Put(r.OwnProtocol, r.Freedom, r.Modbus); }
    void Field(tagPulseStep& r) { Put(r.Kind, r.ValueA, r.ValueB); }
    void Field(tagVODuruStation& r) { Put(r.Station, r.Start1, r.End1, r.Start2, r.End2); }
    void Field(tagETHVODuruStation& r) { Put(r.Station, r.Address, r.Start1, r.End1, r.Start2, r.End2); }
    void Field(tagQLETHModbusSta& r) { Put(r.Address, r.Station); }
    void Field(tagETHModbusSet& r) { Put(r.Address, r.Mode, r.Station, r.Stations); }
    void Field(tagWTModule& r)
    {
        Put(r.Mode, r.Sensitivity, r.Check, r.FullScale, r.CalibrationWeight, r.AverageCount);
    }

    void Field(tagFreedomSet& r)
    {
        // Names the fields by their declared position and writes them in file order, beginning
        // with the sixth. A field added to the struct stops this from compiling until it is given
        // its place.
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13] = r;
        Put(f6, f8, f7, f9, f1, f10, f12, f2, f11, f13, f3, f4, f5);
    }

    void Field(tagModbusSet& r)
    {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9] = r;
        Put(f1, f2, f5, f3, f6, f4, f7, f8, f9);
    }

    void Field(tagVODuruSet& r)
    {
        Put(r.Baud, r.DataBits, r.Parity, r.OwnStation, r.StopBits, r.LinkValue);
        Stations(r.Stations, 6);
    }

    void Field(tagCanVODuru& r)
    {
        Put(r.OwnStation, r.LinkValue);
        Stations(r.Stations, 6);
    }

    void Field(tagETHVODuruSet& r)
    {
        Put(r.LinkValue, r.OwnStation);
        Stations(r.Stations, 10);
    }

    void Field(tagCANbusSet& r)
    {
        // The file begins with FirstOption, SecondOption and BitRate, and only then comes NotUsed.
        InOrder({4, 5, 7, 1, 8, 2, 3, 13, 11, 6, 9, 10, 12}, r.NotUsed, r.ParameterMode, r.LinkMode, r.FirstOption,
                r.SecondOption, r.HighByte, r.BitRate, r.Prescaler, r.TimeSegment1, r.TimeSegment2, r.Reserved,
                r.Parameter1, r.Parameter2);
    }

    void Field(tagPG& r)
    {
        InOrder({10, 9, 14, 11, 13, 15, 12, 2, 3, 5, 1, 7, 8, 4, 6}, r.InputIndex, r.OutputNumber, r.CreepSpeed,
                r.HomingSpeed, r.AccelTime, r.DecelTime, r.MaxSpeed, r.BaseSpeed, r.OutputOption, r.OutputOptionGate,
                r.Option3, r.Option4, r.Option5, r.TwoWayChoice, r.Option7);
    }

    void Field(tagLCControl& r)
    {
        auto& s = r.Switches;
        InOrder({4, 1, 5, 2, 3, 9, 6, 12, 15, 16, 11, 13, 14, 10, 7, 8}, s[0], s[1], s[2], s[3], s[4], r.Flags,
                r.SetPoint, r.Offset, r.ControlPeriod, r.ProportionalBand, r.IntegralTime, r.DerivativeTime,
                r.OutputHigh, r.OutputLow, r.InputHigh, r.InputLow);
    }

    void Field(tagHCMoudle& r)
    {
        auto& p = r.Presets;
        auto& o = r.Options;
        InOrder({8, 3, 2, 16, 11, 9, 14, 12, 10, 15, 13, 4, 5, 6, 7, 1}, r.ModeCode, r.Is32Bit, r.LastModeOption, p[0],
                p[1], p[2], p[3], o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8]);
    }

    void Field(tagPGModule& r)
    {
        Put(r.MaxSpeed, r.BaseSpeed, r.JogSpeed, r.HomingSpeed, r.CreepSpeed, r.ZeroSignalCount, r.HomePosition,
            r.AccelTime, r.DecelTime, r.Operation, r.PulseForm, r.Options);
    }

    void Field(tagMode& r)
    {
        Put(r.Id, r.Name, r.Max, r.Out, r.Sample, r.Zero, r.Selection, r.Check);
        // Fields added later sit in the middle of the file, because each mode is one item of a
        // list and the next follows directly.
        PutSince("3.1", r.AMax, r.AZero);
        PutSince("3.5", r.ExtraValue);
    }

    void Module(tagModule& r)
    {
        // Written as they stand instead of at random, because the type and the channel count
        // decide which records follow.
        m_file.Transfer(r.TypeNo, r.AD);
        Put(r.DA, r.Xnum, r.Ynum, r.TypeName, r.Fname, r.Remark, r.TypeID, r.IOFilter, r.IOOutMode0, r.IOOutMode1,
            r.IOOutMode2, r.IOOutMask, r.number);
        PutSince("2.6", r.SPECAD, r.SPECDA, r.SPECLC, r.SPECPT);
        PutSince("3.4", r.SPECWT);
        PutSince("2.6", r.SPECNAME, r.Remark1);
        PutSince("4.2", r.SpecTypeNo);
        Put(r.modes);
        PutSince("5.1", r.modes2);
        Put(r.ChannelList);
        if (r.TypeNo == 0x5010)
            PutSince("3.6", r.HC);
        if (r.TypeNo == 0x6001)
            PutSince("3.6", r.PG);
        // One record per channel, but four at most: an AD of 2 gives two and an AD of 7 gives
        // four. The remaining ones keep their defaults.
        for (int channel = 0; r.TypeNo == 0x8020 && channel < std::min<int>(r.AD, 4); ++channel)
            PutSince("4.0", r.WT[channel]);
    }

    void Properties(tagProjectPro& r)
    {
        Put(r.FilterX0, r.FilterX20, r.FilterX40);
        PutSince("3.5", r.FilterX10);
        Put(r.RunInputOff, r.RunInput, r.OutputMode0, r.OutputMode1, r.OutputMode2, r.Port1Proto0, r.Port1Proto1,
            r.Port1Proto2, r.Port2Proto0, r.Port2Proto1, r.Port2Proto2, r.Port2Proto3);
        PutSince("2.5", r.BoardProtocol);
        // Version 3.0 alone stores six mask words. The last two are zero and must be read but not
        // kept, since the mask has four.
        const bool longMask = m_version == "3.0";
        m_file.Write<quint32>(longMask ? 6 : 4);
        Put(r.OutputMask);
        m_file.WriteZeros(longMask ? 4 : 0);
    }

    void Settings(tagProjectSet& r)
    {
        Put(r.Mbegin, r.Mlongth, r.Sbegin, r.Slongth, r.Dbegin, r.Dlongth, r.Cbegin, r.Clongth, r.Tbegin, r.Tlongth);
        PutSince("2.2", r.Mbegin2, r.Mlongth2, r.Sbegin2, r.Slongth2, r.Dbegin2, r.Dlongth2, r.Cbegin2, r.Clongth2,
                 r.Tbegin2, r.Tlongth2);
        Put(r.WatchDog, r.Scantime, r.ExpertSet, r.CommTime, r.Author, r.Company, r.Version, r.DownloadPw, r.UploadPw,
            r.monitPw);
        PutSince("2.3", r.BindingCode);
        // Older files hold the binding code as a number; loading turns it into text of nine
        // digits, padded with zeros.
        if (m_version < "2.3") {
            m_file.Write<quint32>(1234);
            r.BindingCode = "000001234";
        }
        Put(r.SafePw);
        // From 3.7 up to 4.0 a file has no output names, so the loader must supply them by
        // position, and only where the mode is not 0: entry 2 has mode 2 and gets "Y3", entry 3
        // has mode 0 and keeps its default. From 4.1 the stored name replaces this one.
        const char* const pairedNames[] = {"Y1", "", "Y3", "", "Y5", "", "Y7", ""};
        for (int index = 0; m_version >= "3.7" && index < 8; ++index) {
            tagPulseOutput& entry = r.PulseOutputs[index];
            m_file.Write<qint32>(entry.Mode = index % 3);
            if (entry.Mode != 0)
                entry.Name = pairedNames[index];
            Put(entry.Param1, entry.Param2, entry.Param3, entry.Param4, entry.Param5, entry.Param6);
            PutSince("4.1", entry.StartInput, entry.Name, entry.DRegister, entry.TransferOff, entry.Steps);
        }
    }

    QString m_version;
    // The standard fixes the sequence of this generator for a given seed, so a failing file is the
    // same on each platform.
    std::mt19937 m_random;
    CArchive m_file = CArchive::ForStoring();
};

TEST(HardwareArchive, LoadsEveryVersion)
{
    // The loop covers 1.9 to 5.4. "3.10" is added by hand, since a version with two digits behind
    // the point cannot come out of it.
    QStringList versions{"3.10"};
    for (int tenths = 19; tenths <= 54; ++tenths)
        versions << QString("%1.%2").arg(tenths / 10).arg(tenths % 10);

    unsigned seed = 0;
    for (const QString& version : versions) {
        const CHandWrittenFile file(version, ++seed);
        CHDSetData data(nullptr);
        CArchive archive = CArchive::ForLoading(file.Bytes());
        data.Serialize(archive);
        // Being exactly at the end proves that no byte was left over, which comparing the values
        // alone would not show.
        EXPECT_TRUE(archive.Ok() && archive.AtEnd()) << version;
        EXPECT_TRUE(data.GetConfig() == file.expected) << version;
    }
}

TEST(HardwareArchive, StoresTheNewestFormWhateverItLoaded)
{
    for (unsigned seed = 0; seed < 10; ++seed) {
        CHDSetData data(nullptr);
        ASSERT_TRUE(LoadBytes(data, CHandWrittenFile("2.2", seed).Bytes()));
        CHandWrittenFile file("5.4", seed);
        // Storing writes the loops that are there. The file has two, so the seven added for
        // loading are removed before the bytes are compared.
        file.expected.Loops.resize(2);
        // Replaces the whole configuration, so that only the version loaded before could still
        // influence the bytes.
        data.SetConfig(file.expected);
        EXPECT_TRUE(StoredBytes(data) == file.Bytes()) << seed;
    }
}

TEST(HardwareArchive, FlagsTakeFourBytesAndOtherFieldsTheirOwnWidth)
{
    CHardwareRig rig;
    rig.data.DeletePointer();
    const QByteArray body = StoredBytes(rig.data).mid(UnitHeaderBytes("5.4").size());
    // The settings take 68 bytes: 16-bit numbers, ten four-byte flags and a mask of four words
    // behind its count. The last four bytes are the module count, 0 after DeletePointer.
    EXPECT_EQ(body.left(72),
              Hex("0400 0400 0400 0400 01000000 0000 01000000 00000000 00000000 01000000 00000000 00000000"
                  "01000000 00000000 00000000 00000000 0000 04000000 0000 0000 0000 0000 00000000"));
    EXPECT_EQ(body.right(54), Hex("01000000 00000000 00000000"
                                  "00000000 00000000 00000000 01000000 03 0000 0000 00 0000 C800 00 00 00"
                                  "04 00 00 02 0000 00 0000 E803 0000"));
}

TEST(HardwareArchive, ADamagedFileChangesNothing)
{
    CHardwareRig rig(0x9443);
    const tagHardwareConfig before = rig.data.GetConfig();
    const QByteArray bytes = CHandWrittenFile("2.2", 1).Bytes();
    // Every length short of the full one must be refused, including an empty file and cuts that
    // fall between two fields.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        ASSERT_FALSE(LoadBytes(rig.data, bytes.left(length))) << length;

    // Version 2.2 lacks FilterX10 and BoardProtocol, two bytes each, so the count follows after 64
    // bytes instead of 68. The assertion guards this offset against changes to the layout.
    const qsizetype moduleCount = UnitHeaderBytes("2.2").size() + 64;
    ASSERT_EQ(bytes.mid(moduleCount, 4), Hex("05 00 00 00"));
    // The count becomes 0x7FFFFFFF, which no file of this size can back. The bytes are copied
    // first because replace() works in place.
    EXPECT_FALSE(LoadBytes(rig.data, QByteArray(bytes).replace(moduleCount, 4, Hex("FF FF FF 7F"))));
    // Compared once after all attempts, so not one of them may have left a trace.
    EXPECT_TRUE(rig.data.GetConfig() == before);
}

TEST(HardwareArchive, AReopenedProjectDownloadsAsItDidAndStaysProtected)
{
    CHardwareRig rig(0x7244);
    for (const quint16 typeNo : {0x0033, 0x1020, 0x2002, 0x5010, 0x6001, 0x9011, 5})
        rig.AddByNumber(typeNo);
    rig.AddById(505);
    // Moves one channel off its initial selection, so that the comparison also covers something
    // chosen by the user.
    rig.Module(4).ChannelList[2].Selection = 1;
    rig.data.SetProjSafePassWord("key");
    QTemporaryDir folder;
    ASSERT_TRUE(rig.data.SaveFile(folder.filePath("hardware")));

    CHardwareRig reopened(0x7244);
    ASSERT_TRUE(reopened.data.OpenFile(folder.filePath("hardware")));
    EXPECT_EQ(reopened.data.GetModuleCount(), rig.data.GetModuleCount());
    EXPECT_TRUE(StoredBytes(reopened.data) == StoredBytes(rig.data));
    EXPECT_EQ(reopened.Frame(), rig.Frame());
    // The password takes bytes 6 to 21 of the frame and is filled up with zeros to 16, so it must
    // have come back from the file as well.
    EXPECT_EQ(reopened.Frame().mid(6, 16), QByteArray("key").leftJustified(16, '\0'));
}

class ImportedHardware : public testing::Test
{
protected:
    // Builds a block of 16-bit words with the high byte first. Words not named in the map are
    // zero, so a test lists only those it is about, and a smaller count gives a block that is too
    // short.
    bool Import(const std::map<int, quint16>& words, int count = 62)
    {
        CArchive block = CArchive::ForStoring();
        for (int index = 0; index < count; ++index)
            block.Write<quint16>(words.contains(index) ? words.at(index) : 0, std::endian::big);
        return LoadBytes(data, UnitHeaderBytes("1.0") + block.Bytes());
    }

    // The flag is static and would carry over into other tests. Declared first, it is set before
    // the rig is built and restored after the rig is gone.
    QScopedValueRollback<int> importing{CLDElement::m_nCusGraphFlg, 1};
    CHardwareRig rig;
    CHDSetData& data = rig.data;
};

TEST_F(ImportedHardware, ReadsTheSystemSettings)
{
    std::map<int, quint16> words{{22, 5},      {23, 1},      {26, 0x00F0}, {32, 0x01F4}, {34, 20},
                                 {38, 0x0BFF}, {39, 0x0400}, {41, 0x1234}, {43, 0x18}};
    // Numbering the words 1 to 20 makes each one recognizable in the result.
    for (int index = 1; index <= 20; ++index)
        words[index] = quint16(index);
    ASSERT_TRUE(Import(words));

    const tagProjectSet& settings = *data.GetProjectSet();
    // The block holds the two ranges of each kind side by side, whereas the frame sends all first
    // ranges and then all second ones: 1, 2 is followed by 5, 6, and 3, 4 comes only after 17, 18.
    EXPECT_EQ(Slice(rig.Body(), 2, 20), (Words{1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 3, 4, 7, 8, 11, 12, 15, 16, 19, 20}));
    EXPECT_EQ((Words{settings.WatchDog, settings.Scantime, settings.ExpertSet}), (Words{500, 20, 0x1234}));
    // Fields that are not named here must be at their defaults.
    EXPECT_EQ(*data.GetProjectPro(), (tagProjectPro{.FilterX0 = 5,
                                                    .FilterX10 = 2,
                                                    .RunInputOff = false,
                                                    .RunInput = 3,
                                                    .OutputMode0 = false,
                                                    .OutputMode2 = true,
                                                    .OutputMask = {0x8000, 0, 0, 0x0F00}}));
    EXPECT_EQ(data.GetModuleCount(), 1);
}

TEST_F(ImportedHardware, APortEndsWithOneProtocol)
{
    ASSERT_TRUE(Import({{45, 0x356E}, {49, 1}, {50, 2}, {51, 3}, {52, 4}, {54, 0x4821}, {55, 7}, {56, 300}, {57, 2}}));
    // Words 49 to 52 arrive as the last four fields, 1 to 4. On the second port, words 56 and 57
    // become the closing 300 and 2.
    EXPECT_EQ(*data.GetFreedomSet0(), (tagFreedomSet{255, 1, 2, 1, 1, true, true, false, true, 1, 2, 3, 4}));
    EXPECT_EQ(*data.GetModbusSet1(), (tagModbusSet{4, 0, 2, 0, 0, 6, 1, 300, 2}));
    // Choosing a protocol must also switch off the port's default one; otherwise two would be
    // active on the same port.
    const tagProjectPro chosen{.FilterX0 = 0,
                               .FilterX10 = 0,
                               .OutputMode0 = false,
                               .OutputMode1 = true,
                               .Port1Proto0 = false,
                               .Port1Proto1 = true,
                               .Port2Proto0 = false,
                               .Port2Proto2 = true};
    EXPECT_EQ(*data.GetProjectPro(), chosen);

    const tagHardwareConfig before = data.GetConfig();
    // This block is accepted and still changes nothing: its words 49 and 55 are not taken over,
    // and the earlier port settings are not reset. The next one is a word short and is refused
    // before word 32 has any effect.
    EXPECT_TRUE(Import({{45, 0x6001}, {49, 9}, {54, 0x0001}, {55, 9}}));
    EXPECT_FALSE(Import({{32, 500}}, 61));
    EXPECT_TRUE(data.GetConfig() == before);
}

} // namespace
