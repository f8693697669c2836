/*
 * Pins down the hardware image word by word and checks that loading reverses storing. A typical
 * test edits a rig, compares a slice of its body with literal words, then passes the rig to
 * Uploaded, which loads the frame into a second rig and stores it again. Later tests feed in
 * shortened, foreign or randomly damaged images and settings that don't fit, and expect a refusal
 * with its reason. The body is a run of numbered sections, so the offsets below hold just while
 * the earlier sections keep their default lengths.
 */
#include "tests/datamodel/hardware/HardwareRig.h"

#include "tests/datamodel/support/TestProject.h"

#include <random>

namespace {

// Where the sections begin on a model without pulse outputs or link network.
constexpr std::size_t Section2 = 22;
// Offsets count 16-bit words from the start of the body and point at the word holding the
// section's number. Section 2 takes 6 words, so this one starts at 22 + 6 = 28.
constexpr std::size_t Section3 = 28;
constexpr std::size_t Section4 = 33;
constexpr std::size_t Section5 = 38;
constexpr std::size_t Section6 = 55;
constexpr std::size_t Section7 = 64;
constexpr std::size_t Section8 = 73;

// The seven words after a port's mode word. The first is the Modbus station plus one, so station 0
// is sent as 1.
const Words DefaultPortValues{1, 1000, 0, 0, 0, 0, 200};
const std::vector<tagVODuruStation> TwoStations{{1, 10, 19, 20, 119}, {2, 255, 255, 0, 254}};
// Each station takes three words: its number, then two ranges with the offset in the high byte and
// the length in the low byte. The range 10 to 19 becomes 0x0A0A, and 20 to 119 becomes 0x1464,
// offset 20 and length 100.
const Words TwoStationWords{1, 0x0A0A, 0x1464, 2, 0xFF01, 0x00FF};

/// The image holds one special module, in slot 1, with this code and body; and it loads.
void ExpectRecord(CHardwareRig& rig, quint16 code, const Words& body)
{
    // The second word holds the number of modules in its top four bits and the words that follow
    // in the rest. Code and slot account for the 2, so a body of 13 words gives 0x100F. The
    // closing 9 proves that the record ends where its length says.
    EXPECT_EQ(Slice(rig.Body(), Section8, body.size() + 5),
              (Words{8, quint16(0x1002 + body.size()), code, 1} + body + Words{9}));
    Uploaded(rig);
}

TEST(HardwareImage, ADefaultProject)
{
    CHardwareRig rig;
    const QByteArray frame = rig.Frame();
    // A header of 24 bytes, 79 body words and 4 closing bytes make 24 + 158 + 4 = 186. The header
    // repeats this size as 00 BA, high byte first, whereas the body words that follow have the low
    // byte first.
    EXPECT_EQ(frame.size(), 186);
    EXPECT_EQ(frame.left(28), Hex("AA AA 01 00 00 03") + QByteArray(16, '\0') + Hex("00 BA 01 00 44 8C"));
    EXPECT_TRUE(CFileStruct::IsIntact(frame));

    const Words body = rig.Body();
    EXPECT_EQ(Slice(body, Section2, 6), (Words{2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Slice(body, Section4, 5), (Words{4, 0x0707, 7, 7, 0}));
    EXPECT_EQ(Slice(body, Section6),
              (Words{6, 0} + DefaultPortValues + Words{7, 0} + DefaultPortValues + Words{8, 0, 9, 0, 10, 0}));
}

TEST(HardwareImage, SystemSettingsAndPasswords)
{
    CHardwareRig rig;
    tagProjectSet& s = *rig.data.GetProjectSet();
    // Numbering the fields from 1 to 24 in this order lets each expected word below name its
    // field: 21 is the watchdog, 24 the expert setting.
    quint16 next = 0;
    for (quint16* field :
         {&s.Mbegin,  &s.Mlongth,  &s.Sbegin,  &s.Slongth,  &s.Cbegin,   &s.Clongth,  &s.Tbegin,   &s.Tlongth,
          &s.Dbegin,  &s.Dlongth,  &s.Mbegin2, &s.Mlongth2, &s.Sbegin2,  &s.Slongth2, &s.Cbegin2,  &s.Clongth2,
          &s.Tbegin2, &s.Tlongth2, &s.Dbegin2, &s.Dlongth2, &s.WatchDog, &s.Scantime, &s.CommTime, &s.ExpertSet})
        *field = ++next;
    s.UploadPw = "12345678";
    s.DownloadPw = "中";
    s.monitPw = "abc";
    s.BindingCode = "000070000";
    rig.data.SetProjSafePassWord("0123456789abcdefXYZ");
    *rig.data.GetProjectPro() = {.FilterX0 = 0,
                                 .FilterX20 = 5,
                                 .FilterX40 = 6,
                                 .FilterX10 = 3,
                                 .RunInputOff = false,
                                 .RunInput = 1041,
                                 .OutputMode0 = false,
                                 .OutputMode2 = true,
                                 .OutputMask = {1, 2, 3, 4}};

    const Words body = rig.Body();
    EXPECT_EQ(Slice(body, 2, 20), (Words{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // Filter indexes are sent plus 3, with X0 in the low byte and X10 in the high byte: 0 and 3
    // give 0x0603. The run input is sent plus one, 1041 as 1042.
    EXPECT_EQ(Slice(body, Section2, 16), (Words{2, 2, 1, 2, 3, 4, 3, 21, 22, 10, 23, 4, 0x0603, 8, 9, 1042}));
    // Each password fills four words, low byte first and padded with zeros, so "12" is 0x3231. The
    // binding code is sent as a number in two words, low word first: 70000 is 0x11170, hence
    // 0x1170 and 1.
    EXPECT_EQ(Slice(body, Section5, 17),
              (Words{5, 24, 0x0328, 0x3231, 0x3433, 0x3635, 0x3837, 0xD0D6, 0, 0, 0, 0x6261, 0x0063, 0, 0, 0x1170, 1}));

    // A download reads its passwords like this, without a project.
    CHDSetData alone(nullptr);
    // Without a project the load returns false and leaves the error text empty, yet the passwords
    // are filled in. The result alone therefore doesn't tell a failure from this use.
    EXPECT_FALSE(alone.LoadHardwareImage(rig.Frame()));
    EXPECT_EQ(alone.GetImageError(), "");
    EXPECT_EQ(alone.GetModuleCount(), 0);
    EXPECT_EQ(alone.GetProjectSet()->DownloadPw, "中");
    EXPECT_EQ(alone.GetProjectSet()->UploadPw, "12345678");
    EXPECT_EQ(alone.GetProjectSet()->monitPw, "abc");
    EXPECT_EQ(alone.GetProjectSet()->BindingCode, "000070000");
    EXPECT_EQ(alone.GetProjSafePassWord(), "0123456789abcdef");
    EXPECT_EQ(Uploaded(rig).ProjectPro, *rig.data.GetProjectPro());

    s.BindingCode.clear();
    // An empty code is sent as the number 0 and comes back as "0", not as an empty text.
    EXPECT_EQ(Uploaded(rig).ProjectSet.BindingCode, "0");

    // Bytes below the PLC's origin come back as they went.
    Words lowFilters = rig.Body();
    // The bytes 1 and 2 lie below the offset of 3, so subtracting it goes under zero. Storing must
    // add it back and give the same bytes.
    lowFilters[Section4 + 1] = 0x0201;
    ASSERT_TRUE(rig.Load(lowFilters));
    EXPECT_EQ(rig.Body(), lowFilters);
}

TEST(HardwareImage, PulseOutputsAreWrittenShortAndReadInBothForms)
{
    CHardwareRig rig(0xC044);
    // 32-bit values have the low word first: 0x0D40 and 3 make 0x30D40, which is 200000.
    const Words entry{0, 0x0D40, 3, 5000, 200, 200, 30000, 0, 5000};
    const Words body = rig.Body();
    for (std::size_t index = 0; index < 8; ++index)
        EXPECT_EQ(Slice(body, Section3 + 9 * index, 9), entry);

    const Words paired = Words{1} + Slice(entry, 1);
    Words longForm = Slice(body, 0, Section3) + Words{3} + Slice(entry, 1) + Words{0, 0x2001, 10, 0, 0};
    // The second output carries two steps. In the first, 0x6303 means step 99 with the value 3,
    // then come 0x20001 and -1. In the other, 0x6401 names step 100, which must leave no trace in
    // the result.
    longForm = longForm + paired + Words{8, 0x3064, 4000, 2, 2, 0x6303, 1, 2, 0xFFFF, 0xFFFF, 0x6401, 9, 9, 9, 9};
    for (int index = 2; index < 8; ++index)
        longForm = longForm + paired + Words{0, 0x4001, 0, 0, 0};
    ASSERT_TRUE(rig.Load(longForm + Slice(body, Section3 + 72), 0x0400));

    // A reference into the record, so it shows the outcome of each later load too.
    const auto& outputs = rig.data.GetProjectSet()->PulseOutputs;
    EXPECT_EQ(outputs[0], (tagPulseOutput{.DRegister = "D10", .TransferOff = false}));
    tagPulseOutput second{.Mode = 1, .StartInput = 8, .Name = "M100", .DRegister = "D4000"};
    second.Steps[99] = {3, 0x20001, -1};
    EXPECT_EQ(outputs[1], second);
    EXPECT_EQ(outputs[3].Name, "");

    // The long form was loaded as version 0x0400, but storing goes back to 0x0300 and the short
    // form. That form has no names or registers, so the next load gives output 2 its defaults, Y3
    // and D3000.
    EXPECT_EQ(rig.Frame().mid(4, 2), Hex("00 03"));
    ASSERT_TRUE(rig.Load(rig.Body()));
    EXPECT_EQ(outputs[2], (tagPulseOutput{.Mode = 1, .Name = "Y3", .DRegister = "D3000"}));
}

TEST(HardwareImage, SerialPorts)
{
    CHardwareRig rig;
    CHDSetData& data = rig.data;
    *data.GetProjectPro() = {.Port1Proto0 = false, .Port1Proto2 = true, .Port2Proto0 = false, .Port2Proto1 = true};
    EXPECT_EQ(Slice(rig.Body(), Section6, 18),
              (Words{6, 0x8024} + DefaultPortValues + Words{7, 0x4403} + DefaultPortValues));

    *data.GetModbusSet0() = {7, 1, 3, 0, 1, 30, 1, 500, 3};
    *data.GetFreedomSet1() = {2, 0, 0, 1, 1, true, false, true, false, 11, 12, 13, 14};
    EXPECT_EQ(Slice(rig.Body(), Section6, 18),
              (Words{6, 0xA877, 31, 500, 3, 0, 0, 0, 200, 7, 0x528A, 1, 1000, 0, 11, 12, 13, 14}));
    // The image carries just the protocol in use on a port, so the other protocols of port 1 come
    // back with the values a load gives them, not with those of the source.
    const tagHardwareConfig loaded = Uploaded(rig);
    EXPECT_EQ(loaded.Port1, (tagSerialPort{*data.GetFreedomSet1(), {.Parity = 1}}));
    EXPECT_EQ(loaded.Port1Link, (tagVODuruSet{.Baud = 3, .OwnStation = 1}));
}

TEST(HardwareImage, ALinkNetworkReplacesItsStationsAndResetsTheOtherProtocols)
{
    CHardwareRig rig;
    *rig.data.GetProjectPro() = {.Port2Proto0 = false, .Port2Proto3 = true};
    rig.data.GetVODuruSet1()->Stations = TwoStations;
    const Words body = rig.Body();
    // The high byte of 0x0210 counts the stations, here 2, and their six words follow the word 10.
    EXPECT_EQ(Slice(body, Section7, 11), (Words{7, 0xC024, 0x0210, 10} + TwoStationWords + Words{8}));

    // Spoils settings of protocols that the image doesn't carry, to show that the load resets them
    // instead of leaving them.
    rig.data.GetFreedomSet1()->Value1 = rig.data.GetModbusSet1()->Limit1 = 5;
    rig.data.GetFreedomSet0()->Baud = rig.data.GetModbusSet0()->Baud = 0;
    ASSERT_TRUE(rig.Load(body));
    EXPECT_EQ(rig.data.GetVODuruSet1()->Stations, TwoStations);
    EXPECT_EQ(rig.data.GetConfig().Port0, tagSerialPort());
    EXPECT_EQ(rig.data.GetConfig().Port1, (tagSerialPort{{}, {.Parity = 1}}));

    Words linkOnPort0 = body;
    // Marks port 0 as a link network, which the load accepts but doesn't keep: storing gives the
    // original words again.
    linkOnPort0[Section6 + 1] = 0xC000;
    ASSERT_TRUE(rig.Load(linkOnPort0));
    EXPECT_EQ(rig.Body(), body);
}

TEST(HardwareImage, AModelWithOnePortSendsZerosForTheOther)
{
    CHardwareRig rig(0xB004);
    rig.data.GetProjectPro()->Port2Proto2 = true;
    EXPECT_EQ(Slice(rig.Body(), Section7, 10), (Words{7, 0, 0, 0, 0, 0, 0, 0, 0, 8}));
    // Loading subtracts one from the station, so the 0 sent for the missing port wraps round to
    // 65535.
    EXPECT_EQ(Uploaded(rig).Port1.Modbus.Station, 65535);
}

TEST(HardwareImage, ChannelModules)
{
    CHardwareRig plain;
    plain.AddByNumber(0x1020);
    // A channel that was never set up has the mode 0xF, and four of them fill the word with
    // 0xFFFF.
    EXPECT_EQ(Slice(plain.Body(), Section8, 5), (Words{8, 0x100F, 0x1020, 1, 0xFFFF}));

    // A mode word has four bits for each channel, the first channel lowest, so the modes 1 to 4
    // give 0x4321. Output channels are followed by one word of check bits and then their values:
    // channels 1 and 3 are checked, hence 0b1010. The mixed module 0x9011 sends its two inputs
    // complete before its two outputs.
    const std::pair<quint16, Words> cases[] = {
        {0x1020, Words{0x4321} + Scales({0, 1, 2, 3})},
        {0x3030, Words{0x4321, 0x8765} + Scales({0, 1, 2, 3, 4, 5, 6, 7})},
        {0x2001, {0x4321, 0x01, 0x02, 0x11, 0x12, 0x21, 0x22, 0x31, 0x32, 0b1010, 0x03, 0x13, 0x23, 0x33}},
        {0x9011, Words{0x21} + Scales({0, 1}) + Words{0x43, 0x21, 0x22, 0x31, 0x32, 0b10, 0x23, 0x33}},
        {5, {}},
    };
    for (const auto& [typeNo, body] : cases) {
        SCOPED_TRACE(typeNo);
        CHardwareRig rig;
        NumberChannels(rig.AddByNumber(typeNo));
        ExpectRecord(rig, typeNo, body);
    }

    NumberChannels(plain.Module(1));
    // The code decides the layout, not the module's origin: two mode words but four scales. The
    // second mode word needs channels 4 to 7, which the list of this module also holds.
    plain.Module(1).TypeNo = 0x2003;
    EXPECT_EQ(Slice(plain.Body(), Section8 + 4, 15), (Words{0x4321, 0x8765} + Scales({0, 1, 2, 3}) + Words{9}));
}

TEST(HardwareImage, BuiltInAnalogChannels)
{
    // The outputs are channels 4 and 5 with the modes 5 and 6, and unused places filled with F
    // give 0xFF65. Channel 5 alone is checked, as the second of the two, hence 0b10.
    const Words outputs{0xFF65, 0x41, 0x42, 0x51, 0x52, 0b10, 0x43, 0x53};
    // Which channels serve as inputs depends on the model, and the order matters. 0xA104 sends 6
    // and 7 before 0 and 1, so its mode word starts with 7 and 8 and reads 0xFF87, while 0xA204
    // sends 0 and 1 first and gives 0x8721.
    const std::tuple<quint16, quint16, Words> cases[] = {
        {0xA104, 0x0021, Words{0xFF87} + Scales({6, 7, 0, 1}) + outputs},
        {0xA204, 0x0111, Words{0x8721} + Scales({0, 1, 6, 7}) + outputs},
        {0xA404, 0x0402, Words{0x4321} + Scales({0, 1, 2, 3}) + outputs},
        {0x9443, 0x9001, Words{0x8721} + Scales({0, 1, 6, 7}) + outputs},
        {0xA704, 0, Words{0xFFF9} + Scales({8}) + Words(9, 0) + Words{5000, 0, 0, 0}},
    };
    for (const auto& [model, code, body] : cases) {
        SCOPED_TRACE(model);
        CHardwareRig rig(model);
        NumberChannels(rig.Module(1));
        ExpectRecord(rig, code, body);
    }

    CHardwareRig three(0xA404);
    NumberChannels(three.Module(1));
    three.Module(1).SPECAD = 3;
    // With three inputs the modes come from channels 0, 1, 6 and 7, but the scales still come from
    // 0 to 3.
    EXPECT_EQ(Slice(three.Body(), Section8 + 4, 13), (Words{0x8721} + Scales({0, 1, 2, 3})));
}

/// Loop n has switch n % 5 alone, the flags n and the values 0xn0 to 0xn9.
void NumberLoops(CHardwareRig& rig)
{
    NumberChannels(rig.Module(1));
    // The lambda copies n, so the values must be set before the last line advances it.
    for (quint16 n = 0; tagLCControl & loop : *rig.data.GetLCControlList()) {
        const auto v = [n](int i) { return qint16(n * 16 + i); };
        loop = {{}, n, v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9)};
        loop.Switches[n++ % 5] = true;
    }
}

Words LoopValues(int firstLoop, int endLoop, int firstValue, int endValue)
{
    Words words;
    for (int n = firstLoop; n < endLoop; ++n)
        for (int i = firstValue; i < endValue; ++i)
            words.push_back(quint16(n * 16 + i));
    return words;
}

TEST(HardwareImage, BuiltInLoopControllers)
{
    const Words firstHalf = Words{0x4321} + Scales({0, 1, 2, 3});
    CHardwareRig four(0xA504);
    NumberLoops(four);
    // Each of the seven words has four bits for each loop. They hold the channel checks, switch 0,
    // switch 1, the flags, then switches 3, 4 and 2. Loop 2 has switch 2 alone, so its bit stands
    // in the last word as 0x0100, and the flags 0 to 3 read 0x3210. The first eight values of all
    // four loops come before the last two of each.
    ExpectRecord(four, 0x4000,
                 firstHalf + Words{0x1010, 0x0001, 0x0010, 0x3210, 0x1000, 0, 0x0100} + LoopValues(0, 4, 0, 8) +
                     LoopValues(0, 4, 8, 10));
    // The model sends four loops, but the list keeps its nine entries after a load.
    EXPECT_EQ(Uploaded(four).Loops.size(), 9u);

    for (const auto& [model, code] : {std::pair(0xA604, 0x6000), std::pair(0x7244, 2)}) {
        CHardwareRig six(model);
        NumberLoops(six);
        // With more than four loops each setting takes two words, the second for the loops from 4
        // on. Loop 5 has switch 0 again, as 5 % 5 is 0, which gives 0x0001 and 0x10.
        ExpectRecord(six, code,
                     firstHalf + Words{0x65} + Scales({4, 5}) +
                         Words{0x1010, 0x10, 0x0001, 0x10, 0x0010, 0, 0x3210, 0x54, 0x1000, 0, 0, 0x01, 0x0100, 0} +
                         LoopValues(0, 6, 0, 8) + LoopValues(0, 6, 8, 10));
    }

    CHardwareRig nine(0x9644);
    NumberLoops(nine);
    // Loops 0 to 7 go in pairs of words as above. Loop 8 then follows as a block of its own, with
    // its mode 9, scale, seven setting words and ten values in one run.
    ExpectRecord(
        nine, 0x9000,
        firstHalf + Words{0x8765} + Scales({4, 5, 6, 7}) +
            Words{0x1010, 0x1010, 0x0001, 0x0010, 0x0010, 0x0100, 0x3210, 0x7654, 0x1000, 0, 0, 1, 0x0100, 0x1000} +
            LoopValues(0, 8, 0, 8) + LoopValues(0, 8, 8, 10) + Words{9} + Scales({8}) + Words{0, 0, 0, 8, 1, 0, 0} +
            LoopValues(8, 9, 0, 10));
    EXPECT_EQ(Uploaded(nine).Loops, *nine.data.GetLCControlList());
}

TEST(HardwareImage, CounterModule)
{
    CHardwareRig rig;
    const tagHCMoudle channel{
        5, true, true, {0x10002, -2, 100, 200}, {true, true, false, false, false, false, false, false, true}};
    rig.AddByNumber(0x5010).HC = {channel, channel};
    const Words start{5, 1, 2, 1, 0x0103, 0xFFFE, 0xFFFF};
    // The second counter sends its last two presets in the opposite order, 200 before 100. The
    // nine options are bits, and numbers 0, 1 and 8 give 0x0103.
    ExpectRecord(rig, 0x5010, start + Words{100, 0, 200, 0} + start + Words{200, 0, 100, 0});
}

TEST(HardwareImage, ACounterComesBackWithTheWidthItsModeCodeSends)
{
    struct tagCase
    {
        qint16 modeCode;
        qint32 preset;
        bool is32Bit;
    };
    // Code 0 is also what a counter that was never set up holds: 32 bits only where a preset needs them.
    for (const auto& [modeCode, preset, is32Bit] : {tagCase{5, 100, false}, tagCase{4, 100, true}, tagCase{1, 0, false},
                                                    tagCase{0, 0xFFFF, false}, tagCase{0, 70000, true}}) {
        SCOPED_TRACE(modeCode);
        CHardwareRig rig;
        tagHCMoudle channel;
        channel.ModeCode = modeCode;
        channel.Is32Bit = is32Bit;
        channel.Presets[0] = preset;
        rig.AddByNumber(0x5010).HC = {channel, tagHCMoudle{}};
        EXPECT_EQ(Uploaded(rig).Modules[1].HC, rig.Module(1).HC);
    }
}

TEST(HardwareImage, PulseModule)
{
    CHardwareRig rig;
    tagModule& module = rig.AddByNumber(0x6001);
    module.PG[0] = {0x10001, 2, 3, 4, 5, 6, -7, 8, 9, 7, 2, {true, false, true, false}};
    module.PG[1].Options = {false, false, true, true};
    // Fields of 32 bits take two words and the others one, so 0x10001 is sent as 1, 1 and the 2
    // after it as a single word. The 9 goes before the 8, against the order in the record.
    ExpectRecord(rig, 0x6001,
                 Words{1, 1, 2, 3, 0, 4, 0, 5, 6, 0xFFF9, 0xFFFF, 9, 8, 0x40, 0x2500} +
                     Words{0x0D40, 3, 5000, 10000, 0, 30000, 0, 5000, 1, 0, 0, 200, 200, 0, 0xA000});
    for (quint16 choice = 0; choice <= 7; ++choice) {
        module.PG[1].Operation = choice;
        EXPECT_EQ(Uploaded(rig).Modules[1].PG, module.PG);
    }
}

TEST(HardwareImage, WeighingHasOneRecordBuiltInOrNot)
{
    // The five words of a channel that isn't set up. Its mode of F goes into the shared mode word,
    // so 0xFF0F shows channel 1 as the one in use, with mode 0.
    const Words unused{2, 0, 10000, 5000, 8};
    CHardwareRig expansion;
    expansion.AddByNumber(0x8020).WT[1] = {0, 3, true, 4, 5, 6};
    ExpectRecord(expansion, 0x8020, Words{0xFF0F} + unused + Words{3, 1, 4, 5, 6} + unused + unused);

    CHardwareRig builtIn(0x9244);
    ExpectRecord(builtIn, 0x8020, Words{0xF} + unused);
}

TEST(HardwareImage, IOModules)
{
    CHardwareRig rig;
    rig.AddByNumber(0x033).IOFilter = 6;
    tagModule& outputs = rig.AddByNumber(0x004);
    outputs.IOOutMode2 = true;
    outputs.IOOutMask = 0x8001;
    rig.AddByNumber(0x030).IOOutMode0 = false;
    // Five words for each of the three modules: code, slot, filter plus 3, output mode and mask,
    // so the length is 15 and the head 0x300F.
    EXPECT_EQ(Slice(rig.Body(), Section8 + 2),
              (Words{9, 0x300F, 0x033, 1, 9, 1, 0, 0x004, 2, 0, 2, 0x8001, 0x030, 3, 7, 1, 0, 10, 0}));
    // The output module sends 0 for its filter. It comes back as the default index 4, not as 0 -
    // 3.
    EXPECT_EQ(Uploaded(rig).Modules[2].IOFilter, 4);
}

// One board with its settings and the words they must give. The same id may occur in several
// cases, as the protocol in use changes the layout.
struct tagBoardCase
{
    quint16 TypeID;
    std::function<void(CHDSetData&)> Edit;
    /// What follows the number of section 10.
    Words Expected;
};

TEST(HardwareImage, Boards)
{
    const auto ethernet = [](tagETHSet protocol) {
        return [protocol](CHDSetData& d) {
            *d.GetETHSet() = protocol;
            *d.GetETHModbusSet() = {.Mode = 1, .Station = 31};
            *d.GetETHVODuruSet() = {0, 20, {{1, {192, 168, 1, 9}, 10, 19, 20, 20}}};
        };
    };
    const tagBoardCase cases[] = {
        {501, [](CHDSetData&) {}, {0x0205, 1, 4, 0x1047, 200, 200}},
        {501,
         [](CHDSetData& d) { *d.GetCanbusSet() = {false, true, false, false, true, 1, 6, 0x3FE, 15, 1, 0, 7, 8}; },
         {0x0205, 1, 0x7007, 0xFE1F, 7, 8}},
        {502,
         [](CHDSetData& d) {
             *d.GetRS232() = {false, true, false};
             *d.GetRSCanSet() = {.NotUsed = false, .LinkMode = true, .BitRate = 6};
             *d.GetRSCanVODuruSet() = {0, 20, TwoStations};
         },
         Words{0x0513, 1, 0x4403} + DefaultPortValues + Words{0x8006, 0x1047, 0x0200, 20} + TwoStationWords},
        {503, [](CHDSetData& d) { d.SetProtocolTypePort2(2); }, Words{0x0109, 1, 0x8024} + DefaultPortValues},
        {503,
         [](CHDSetData& d) {
             d.SetProtocolTypePort2(3);
             d.GetVODuruSet2()->Stations = TwoStations;
         },
         Words{0x010C, 1, 0xC024, 0x0210, 10} + TwoStationWords},
        {504,
         [](CHDSetData& d) {
             *d.GetPGSet() = {1, 2, 3, 0x10004, 5, 6, 0x20007, 8, true, false, true, false, true, false, true};
         },
         {0x060C, 1, 0x80A2, 7, 2, 8, 6, 5, 4, 1, 3, 2, 1}},
        {504, [](CHDSetData& d) { *d.GetPGSet() = {0, 0, 0, 0, 0, 0, 0, 0, false, true, true, true}; },
         Words{0x060C, 1, 0x00C1} + Words(10, 0)},
        {506,
         [](CHDSetData& d) {
             *d.GetOnlyRS232() = {false, false, true};
         },
         Words{0x0409, 1, 0x8024} + DefaultPortValues},
        {505, ethernet({true, false, false}), {0, 11, 2, 1, 0x200F}},
        {505, ethernet({false, false, true}), {0, 11, 3, 1, 0xA00F, 31}},
        {505, ethernet({false, true, false}), {0, 11, 8, 1, 0x0100, 20, 1, 0x0A0A, 0x1401, 0xC0A8, 0x0109}},
    };
    for (const tagBoardCase& board : cases) {
        // Traces the index in the table, because an id wouldn't tell its cases apart.
        SCOPED_TRACE(&board - cases);
        CHardwareRig rig;
        rig.AddById(board.TypeID);
        board.Edit(rig.data);
        EXPECT_EQ(Slice(rig.Body(), Section8 + 5), board.Expected);
        const tagHardwareConfig loaded = Uploaded(rig);
        EXPECT_EQ(loaded.CanBoard.Bus.BitRate, rig.data.GetCanbusSet()->BitRate);
        EXPECT_EQ(loaded.Ethernet, *rig.data.GetETHSet());
    }
}

TEST(HardwareImage, OnlyTheFirstBoardIsSentAndItsLengthCountsIdleStations)
{
    CHardwareRig rig;
    for (const quint16 id : {505, 501, 503, 505})
        rig.AddById(id);
    rig.data.GetCanVODuruSet()->Stations = TwoStations;
    // Section 10 takes 501 from slot 2, and section 11 takes the first 505 from slot 1. The two
    // stations aren't sent, since the bus doesn't use them, but their six words count: 5 + 6 = 11,
    // hence 0x020B.
    EXPECT_EQ(Slice(rig.Body(), Section8 + 4), (Words{10, 0x020B, 2, 4, 0x1047, 200, 200, 11, 2, 1, 0x000F}));
}

TEST(HardwareImage, EveryModelWithEveryModuleSurvivesAnUpload)
{
    for (const tagModuleLib& series : g_SupportedModuleQuery()) {
        for (const tagModule& model : g_CreateModuleQueryer(series.Path).Hardware->GetMainModule()) {
            SCOPED_TRACE(model.TypeName.toStdString());
            CHardwareRig rig(model.TypeNo);
            const std::vector<tagModule> builtIn = *rig.data.GetHDsetProAddr();
            const bool hasBoard = rig.data.GetCardNum() > 0;
            // Serves for each module of this model without being reset, so a load must also clear
            // what the previous one left behind.
            CHardwareRig other(model.TypeNo);
            const auto expectSameAfterUpload = [&] {
                EXPECT_TRUE(other.data.LoadHardwareImage(rig.Frame()));
                EXPECT_EQ(other.Frame(), rig.Frame());
                EXPECT_EQ(other.data.GetModuleCount(), rig.data.GetModuleCount());
                EXPECT_EQ(other.Module(other.data.GetModuleCount() - 1).TypeName,
                          rig.data.GetHDsetProAddr()->back().TypeName);
            };
            expectSameAfterUpload();

            const CXMLHDSetQueryer& catalogue = rig.Catalogue();
            for (const auto& list :
                 {catalogue.GetIOModule(), catalogue.GetSpecialModule(), catalogue.GetCardModule()}) {
                for (const tagModule& module : list) {
                    // A second board wouldn't be sent, and the module counts would then differ.
                    // 505 is exempt because it has a section of its own.
                    const bool secondBoard = hasBoard && module.Kind() == ModuleKind::Card && module.TypeID != 505;
                    if (module.Kind() == ModuleKind::BuiltIn || secondBoard)
                        continue;
                    SCOPED_TRACE(module.TypeName.toStdString());
                    *rig.data.GetHDsetProAddr() = builtIn;
                    rig.data.AddModule(module);
                    NumberChannels(rig.data.GetHDsetProAddr()->back());
                    expectSameAfterUpload();
                }
            }
        }
    }
}

TEST(HardwareImage, LoadedModulesStandInSlotOrderEvenWithGaps)
{
    CHardwareRig rig;
    rig.AddByNumber(0x1020).number = 9;
    rig.AddByNumber(0x033).number = 0;
    rig.AddByNumber(0x004).number = 4;
    rig.AddById(501).number = 2;
    ASSERT_TRUE(rig.Load(rig.Body()));
    Words numbers;
    for (const tagModule& module : *rig.data.GetHDsetProAddr())
        numbers = numbers + Words{module.number, module.TypeNo};
    // The sections group modules by kind, so the loader has to sort them by slot. The module
    // renumbered to 0 is missing, as that slot belongs to the main module.
    EXPECT_EQ(numbers, (Words{0, 0x8C44, 2, rig.Catalogue().GetModuleProByID(501)->TypeNo, 4, 0x004, 9, 0x1020}));

    CHardwareRig stepper(0x9443);
    // Removes the built-in modules before storing. The load still ends with three, because the
    // main module brings them again.
    stepper.data.GetHDsetProAddr()->resize(1);
    ASSERT_TRUE(stepper.Load(stepper.Body()));
    EXPECT_EQ(stepper.data.GetModuleCount(), 3);
}

TEST(HardwareImage, AChecksumThatReadsAsElevenIsNoSection)
{
    CHardwareRig rig;
    QByteArray frame = rig.Frame();
    // The word right after the body now reads 11, the number of the Ethernet section. The image
    // has no such section, so the loader must stop at the end of the body instead of reading on.
    frame.replace(frame.size() - 4, 2, Hex("0B 00"));
    EXPECT_TRUE(rig.data.LoadHardwareImage(frame));
    EXPECT_EQ(rig.data.GetModuleCount(), 1);
}

TEST(HardwareImage, AShortOrForeignImageChangesNothing)
{
    CHardwareRig source;
    for (const quint16 typeNo : {0x1020, 0x033})
        source.AddByNumber(typeNo);
    // A board of section 10 ends this image, so every shorter piece is incomplete. With a 505 as
    // well, the piece without section 11 would be a whole image.
    source.AddById(502);
    source.data.GetProjectSet()->WatchDog = 999;
    const Words body = source.Body();

    CHardwareRig rig(0x8033);
    const tagHardwareConfig before = rig.data.GetConfig();
    for (std::size_t length = 0; length < body.size(); ++length)
        ASSERT_FALSE(rig.Load(Slice(body, 0, length))) << length;
    // These words hold the codes of the main module, the special module and the I/O module.
    // Section 8 is 17 words long here, so the third lies at 17 + 2 = 19 from its start.
    for (const std::size_t number : {std::size_t(1), Section8 + 2, Section8 + 19}) {
        Words foreign = body;
        foreign[number] = 0x0EEE;
        EXPECT_FALSE(rig.Load(foreign));
        EXPECT_TRUE(rig.data.GetImageError().contains("16#0EEE")) << rig.data.GetImageError();
    }
    EXPECT_TRUE(rig.data.GetConfig() == before);
}

TEST(HardwareImage, DamageThatStillLoadsGivesAnImageOrAReason)
{
    CHardwareRig source(0x9644);
    for (const quint16 typeNo : {0x1020, 0x5010, 0x6001, 0x9011, 0x033})
        source.AddByNumber(typeNo);
    source.AddById(502);
    source.AddById(505);
    const Words body = source.Body();
    const QByteArray archive = StoredBytes(source.data);

    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(1);
    CHardwareRig rig(0x9644);
    for (int round = 0; round < 1000; ++round) {
        Words image = body;
        image[random() % image.size()] ^= quint16(1 << random() % 16);
        // The check sits inside Frame, which expects a stored image or an error text, never both
        // or neither.
        if (rig.Load(image))
            rig.Frame();

        QByteArray file = archive;
        file[random() % file.size()] = char(random());
        if (LoadBytes(rig.data, file))
            rig.Frame();
    }
}

TEST(HardwareImage, WhatDoesNotFitIsRefusedWithItsReason)
{
    // The returned function runs after this call has ended, so it must hold its own copy of the
    // network.
    const auto link = [](tagVODuruSet network) {
        return [network](CHardwareRig& rig) {
            rig.data.GetProjectPro()->Port2Proto3 = true;
            *rig.data.GetVODuruSet1() = network;
        };
    };
    const auto sixteen = [](quint16 typeNo) {
        return [typeNo](CHardwareRig& rig) {
            // The count includes the main module, so the loop stops at 17, with 16 others. Their
            // number has four bits in the image, and 16 is the first that doesn't fit.
            while (rig.data.GetModuleCount() <= 16)
                rig.AddByNumber(typeNo);
        };
    };
    // Each edit passes a limit of the image. A filter of 253 plus 3 is 256, too much for a byte,
    // and 84 stations of three words plus 5 make 257. Five Chinese characters need ten bytes,
    // where a password has eight.
    const std::pair<std::function<void(CHardwareRig&)>, const char*> cases[] = {
        {[](CHardwareRig& rig) { rig.data.DeletePointer(); }, "no main module"},
        {[](CHardwareRig& rig) { rig.data.GetProjectSet()->UploadPw = "123456789"; }, "upload password is longer"},
        {[](CHardwareRig& rig) { rig.data.GetProjectSet()->monitPw = "一二三四五"; }, "monitoring password is longer"},
        {[](CHardwareRig& rig) { rig.data.GetProjectSet()->DownloadPw = "ß"; }, "download password holds"},
        {[](CHardwareRig& rig) { rig.data.GetProjectPro()->FilterX10 = 253; }, "X10-X17 has the index 253"},
        {[](CHardwareRig& rig) { rig.data.GetProjectPro()->FilterX0 = 65532; }, "X0-X7 has the index 65532"},
        {sixteen(0x1020), "special modules is 16"},
        {sixteen(0x033), "I/O modules is 16"},
        {link({.OwnStation = 256}), "own station"},
        {link({.Stations = std::vector<tagVODuruStation>(256)}), "stations in a link network is 256"},
        {link({.Stations = {{1, 256, 260, 0, 0}}}), "offset"},
        {link({.Stations = {{1, 0, 0, 0, 255}}}), "length"},
        {[](CHardwareRig& rig) { rig.AddById(501), rig.data.GetCanVODuruSet()->Stations.resize(84); }, "is 257"},
        {[](CHardwareRig& rig) { rig.AddByNumber(0x8020).AD = 5; }, "5 weighing channels"},
        {[](CHardwareRig& rig) { rig.AddByNumber(0x1020).ChannelList.resize(7); }, "incomplete"},
        {[](CHardwareRig& rig) { rig.AddByNumber(0x1020).ChannelList[2].Selection = -1; },
         "channel 3 of RI2D-4AD is -1"},
        {[](CHardwareRig& rig) { rig.AddByNumber(0x6001).PG[0].Operation = 8; }, "operation 8"},
        // An imported project may have a rate that the PLC lacks.
        {[](CHardwareRig& rig) {
             *rig.data.GetProjectPro() = {.Port1Proto0 = false, .Port1Proto1 = true};
             // Settings count ports from 0 and messages from 1, so this is the record of port 1.
             rig.data.GetFreedomSet0()->Baud = 255;
         },
         "Port 1 has a baud rate"},
        {[](CHardwareRig& rig) {
             rig.AddById(503);
             // Selects the link network, whose rate is then set below. Under another protocol that
             // rate wouldn't be sent.
             rig.data.SetProtocolTypePort2(3);
             rig.data.GetVODuruSet2()->Baud = 8;
         },
         "RS485 board has a baud rate"},
    };
    for (const auto& [edit, reason] : cases) {
        CHardwareRig rig;
        edit(rig);
        // Frame has to run before the error is read, since storing is what sets it.
        EXPECT_EQ(rig.Frame(), QByteArray()) << reason;
        EXPECT_THAT(rig.data.GetImageError().toStdString(), testing::HasSubstr(reason));
    }

    // A protocol that the port does not use sends nothing of its line.
    CHardwareRig idle;
    idle.data.GetModbusSet1()->Baud = 254;
    EXPECT_NE(idle.Frame(), QByteArray());
}

} // namespace
