/*
 * Checks the subroutines that the PID, TPID and pulse wizards write, from the exact text to
 * compilation. Settings go to the page checks, which name the field they refuse, and to
 * BuildILText(), whose unit carries the text and the register comments. Some tests fix exact lines
 * and bits; others walk the pages' own tables, so that what a page shows has to match what is
 * written and checked. The last ones push fields to extreme values and hold the wizards to one
 * rule: settings that the pages take must compile.
 */
#include "app/editors/text/wizards/PIDGuide.h"
#include "app/editors/text/wizards/PulseProfile.h"
#include "app/editors/text/wizards/TPIDGuide.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "compiler/ILParser.h"
#include "platform/CodePage936.h"

#include "tests/compiler/support/CompilerRig.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>

using testing::HasSubstr;

namespace {

/// The lines of a text, each with its line break.
QStringList Lines(const QString& text)
{
    // A last piece without a line break is still returned, so "a\nb" gives "a\n" and "b", and an
    // empty text gives no lines. The breaks stay in the strings because the tests tell "\r\n" from
    // "\n".
    QStringList lines;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = text.indexOf(u'\n', start);
        lines << text.mid(start, end < 0 ? -1 : end + 1 - start);
        start = end < 0 ? text.size() : end + 1;
    }
    return lines;
}

std::optional<QString> CommentOf(const CGeneratedUnit& unit, const QString& address)
{
    // If two comments had the same address, the later one would win. No comment at all gives no
    // value, which differs from an empty comment.
    std::optional<QString> found;
    for (const tagRegisterComment& comment : unit.Comments()) {
        if (comment.address == address)
            found = comment.comment;
    }
    return found;
}

// A passed check gives an empty string, so a test can compare with "" to expect acceptance.
QString MessageOf(const WizardCheck& check)
{
    return check ? check->message : QString();
}

/// The errors of the generated text compiled as a subroutine of a project of the default model.
QStringList CompileErrors(const CGeneratedUnit& unit)
{
    // A new rig for each call, so that a subroutine compiled earlier cannot add errors to this
    // one.
    CCompilerRig rig;
    return rig.CompileUnit(rig.AddList("WIZARD_SUB", unit.Text(), ProgType::Subroutine));
}

/// A number typed into a page: the field that the page names for it, or nothing when the page takes it.
template <typename Settings>
struct tagBound
{
    const char* what;
    // Gets the number of the model's last D register, so that a bound can be written relative to
    // it, such as last - 25.
    std::function<void(Settings&, int last)> type;
    QString refusedBy;
};

/// Each bound through page 1: the field that refuses it, and when none does, a unit that compiles.
template <typename Settings, typename Validate>
void DriveThroughPage1(const std::vector<tagBound<Settings>>& bounds, int last, Validate validate)
{
    // Each bound changes default settings in one place, so a refusal can be put down to that
    // number. An empty refusedBy means that the page has to take it, and then the text must
    // compile too.
    for (const tagBound<Settings>& bound : bounds) {
        Settings settings;
        bound.type(settings, last);
        const WizardCheck check = validate(settings);
        EXPECT_EQ(check ? check->field : QString(), bound.refusedBy) << bound.what;
        if (!check) {
            EXPECT_EQ(CompileErrors(BuildILText(settings)), QStringList()) << bound.what;
        }
    }
}

// The two ends of int. Adding an area's length to Huge would overflow, so a check has to compare
// in a way that avoids the sum.
constexpr int Huge = std::numeric_limits<int>::max();
constexpr int Lowest = std::numeric_limits<int>::min();

} // namespace

TEST(PIDWizardText, DefaultsMoveTheParametersAndCallPIDOnTheDefaultOperands)
{
    // The remarks line up at character 33, counting a tab as one: "MOV", two tabs and " 0 D26"
    // make 11, plus 22 blanks. Lines with a shorter register carry one blank more.
    const QString pad(22, u' ');
    EXPECT_EQ(BuildILText(tagPIDSettings()).Text(), "// PID loop, written by the PID wizard\r\n"
                                                    "LD\t\t SM0 \r\n"
                                                    "MOV\t\t 0 D26" +
                                                        pad +
                                                        "// D26 Set value\r\n"
                                                        "MOV\t\t 1 D0" +
                                                        pad +
                                                        " // D0 Sampling time (ms)\r\n"
                                                        "MOV\t\t 0 D1" +
                                                        pad +
                                                        " // D1 Control word\r\n"
                                                        "MOV\t\t 0 D2" +
                                                        pad +
                                                        " // D2 Input filter (%)\r\n"
                                                        "MOV\t\t 1 D3" +
                                                        pad +
                                                        " // D3 Proportional gain (%)\r\n"
                                                        "MOV\t\t 0 D4" +
                                                        pad +
                                                        " // D4 Integral time (x100 ms)\r\n"
                                                        "MOV\t\t 0 D5" +
                                                        pad +
                                                        " // D5 Derivative gain (%)\r\n"
                                                        "MOV\t\t 0 D6" +
                                                        pad +
                                                        " // D6 Derivative time (x10 ms)\r\n"
                                                        "\r\nLD\t\t SM0\r\n"
                                                        "PID\t\t D26 D27 D0 D28" +
                                                        QString(13, u' ') + "// PID control\r\n");
    EXPECT_TRUE(BuildILText(tagPIDSettings()).Comments().empty()) << "comments only when asked";
}

TEST(PIDWizardText, EachOptionSetsItsBitAndMovesItsRegisters)
{
    // By default the control word is 0 and none of D7 to D17 is moved, so each case shows what a
    // single option adds. Reverse action is the default, which is why clearing it is what sets bit
    // 0.
    struct tagCase
    {
        const char* option;
        std::function<void(tagPIDSettings&)> choose;
        quint16 word;
        QStringList registers;
    } cases[] = {
        {"direct action", [](tagPIDSettings& s) { s.reverseAction = false; }, 0x0001, {}},
        {"dead band",
         [](tagPIDSettings& s) {
             s.deadBand = {true, 5};
         },
         0x0002,
         {"D7"}},
        {"PV alarms",
         [](tagPIDSettings& s) {
             s.limits[0] = {true, 9, 8};
         },
         0x0010,
         {"D8", "D9"}},
        {"output alarms",
         [](tagPIDSettings& s) {
             s.limits[1] = {true, 9, 8};
         },
         0x0020,
         {"D10", "D11"}},
        {"output limits",
         [](tagPIDSettings& s) {
             s.limits[2] = {true, 9, -8};
         },
         0x0040,
         {"D12", "D13"}},
        {"integral limits",
         [](tagPIDSettings& s) {
             s.limits[3] = {true, 9, 8};
         },
         0x0080,
         {"D14", "D15"}},
        {"output period",
         [](tagPIDSettings& s) {
             s.outputPeriod = {true, 100};
         },
         0x0100,
         {"D16"}},
        {"output Y",
         [](tagPIDSettings& s) {
             s.outputY = {true, 17};
         },
         0x0200,
         {"D17"}},
    };
    const QStringList optional = {"D7", "D8", "D9", "D10", "D11", "D12", "D13", "D14", "D15", "D16", "D17"};
    for (const tagCase& c : cases) {
        tagPIDSettings settings;
        c.choose(settings);
        EXPECT_EQ(BuildControlWord(settings), c.word) << c.option;
        const QString text = BuildILText(settings).Text();
        EXPECT_THAT(text.toStdString(), HasSubstr(QString("MOV\t\t %1 D1 ").arg(c.word).toStdString())) << c.option;
        // The blanks on both sides keep the match to whole registers; a bare "D1" would also be
        // found in "D10".
        for (const QString& reg : optional)
            EXPECT_EQ(text.contains(" " + reg + " "), c.registers.contains(reg)) << c.option << " " << reg;
    }
    tagPIDSettings all;
    all.reverseAction = false;
    // The eight options together give 0x0001 + 0x0002 + 0x00F0 + 0x0300 = 0x03F3, which the text
    // carries as decimal 1011.
    all.deadBand.used = all.outputPeriod.used = all.outputY.used = true;
    for (tagLimitPair& pair : all.limits)
        pair.used = true;
    EXPECT_EQ(BuildControlWord(all), 0x03F3) << "bits 2, 3 and 10 to 15 are never set";
    EXPECT_THAT(BuildILText(all).Text().toStdString(), HasSubstr("MOV\t\t 1011 D1 "));
}

TEST(PIDWizardText, EveryOptionMovesItsRegistersInOrderBeforeTheCall)
{
    tagPIDSettings all;
    all.deadBand = {true, 5};
    all.outputPeriod = {true, 100};
    all.outputY = {true, 17};
    for (tagLimitPair& pair : all.limits)
        pair = {true, 9, 8};
    const QStringList lines = Lines(BuildILText(all).Text());
    ASSERT_EQ(lines.size(), 24);
    const auto move = [](const QString& value, const QString& reg, const QString& meaning) {
        const QString head = QString("MOV\t\t %1 %2").arg(value, reg);
        return head + QString(33 - head.size(), u' ') + "// " + reg + " " + meaning + "\r\n";
    };
    EXPECT_EQ(lines.mid(10, 11), (QStringList{
                                     move("5", "D7", "Dead band"),
                                     move("9", "D8", "PV alarm: high"),
                                     move("8", "D9", "PV alarm: low"),
                                     move("9", "D10", "Output alarm: high"),
                                     move("8", "D11", "Output alarm: low"),
                                     move("9", "D12", "Output: upper limit"),
                                     move("8", "D13", "Output: lower limit"),
                                     move("9", "D14", "Integral: upper limit"),
                                     move("8", "D15", "Integral: lower limit"),
                                     move("100", "D16", "Output period (ms)"),
                                     move("17", "D17", "Output Y number"),
                                 }));
    EXPECT_EQ(lines.mid(21), (QStringList{"\r\n", "LD\t\t SM0\r\n",
                                          "PID\t\t D26 D27 D0 D28" + QString(13, u' ') + "// PID control\r\n"}));
}

TEST(PIDWizardText, CommentsNameEveryRegisterAfterTheSubroutine)
{
    tagPIDSettings settings;
    settings.writeComments = true;
    const CGeneratedUnit unit = BuildILText(settings);
    EXPECT_EQ(CommentOf(unit, "D26"), "PID_SUB Set value");
    EXPECT_EQ(CommentOf(unit, "D27"), "PID_SUB Process value");
    EXPECT_EQ(CommentOf(unit, "D1"), "PID_SUB Control word");
    EXPECT_EQ(CommentOf(unit, "D1.0"), "PID: direct action") << "a bit's comment has no prefix";
    EXPECT_EQ(CommentOf(unit, "D28"), "PID_SUB Output value");
    EXPECT_EQ(CommentOf(unit, "D34"), "PID_SUB Alarm flags");
    EXPECT_EQ(CommentOf(unit, "D34.7"), "PID: integral at lower");
    EXPECT_FALSE(CommentOf(unit, "D7")) << "no comment for a register that the subroutine leaves alone";
    // The eight moved registers, the eight option bits of D1, the process value, D28 to D34 and
    // the eight flag bits of D34. The option bits are described even while the options are off.
    EXPECT_EQ(unit.Comments().size(), 8u + 8u + 1u + 7u + 8u);

    // The name is cut to 19 bytes before the comment's own text is added, so of these 20 letters
    // the T is lost.
    settings.name = "ABCDEFGHIJKLMNOPQRST";
    EXPECT_EQ(CommentOf(BuildILText(settings), "D26"), "ABCDEFGHIJKLMNOPQRS Set value");
    settings.name = "温度控制回路第一号子程序";
    // Nine characters take 18 bytes and a tenth would need 20, so the cut stops one byte short of
    // the limit. The name holds no blank, so the first section is the whole prefix.
    const QString prefix = CommentOf(BuildILText(settings), "D26")->section(' ', 0, 0);
    EXPECT_EQ(prefix, "温度控制回路第一号") << "19 bytes, no character split";
    EXPECT_EQ(Cp936Length(prefix), 18);
}

TEST(PIDWizardChecks, RefuseRegistersThatDoNotFitOrOverlap)
{
    // The block takes 26 registers, so D7974 is the highest start: 7974 + 25 = 7999. The output
    // area takes seven, D28 to D34 by default.
    const int last = 7999;
    const auto check = [last](auto change) {
        tagPIDSettings settings;
        change(settings);
        return MessageOf(ValidatePage1(settings, last));
    };
    EXPECT_EQ(check([](tagPIDSettings& s) { s.block = 200; }), "");
    EXPECT_EQ(check([](tagPIDSettings& s) { s.block = 7974, s.setValueRegister = 100, s.processValueRegister = 101; }),
              "");
    EXPECT_THAT(check([](tagPIDSettings& s) { s.block = 7975; }).toStdString(), HasSubstr("at most D7974"));
    EXPECT_THAT(check([](tagPIDSettings& s) { s.block = -1; }).toStdString(), HasSubstr("at most D7974"));
    // From D10 the block reaches D35 and covers the whole output area. In the next case the output
    // from D20 reaches D26 and runs into the block D0 to D25.
    EXPECT_THAT(check([](tagPIDSettings& s) { s.block = 10; }).toStdString(),
                HasSubstr("D10 to D35 and the output D28 to D34"));
    EXPECT_THAT(check([](tagPIDSettings& s) { s.output = 20; }).toStdString(), HasSubstr("D20 to D26"));
    EXPECT_THAT(check([](tagPIDSettings& s) { s.processValueRegister = 26; }).toStdString(),
                HasSubstr("registers of their own"));
    EXPECT_THAT(check([](tagPIDSettings& s) { s.setValueRegister = 8000; }).toStdString(), HasSubstr("D7999"));
    EXPECT_THAT(check([](tagPIDSettings& s) { s.setValue = 32768; }).toStdString(), HasSubstr("-32768"));
    EXPECT_THAT(check([](tagPIDSettings& s) { s.samplingTime = 0; }).toStdString(), HasSubstr("sampling"));

    tagPIDSettings settings;
    settings.block = 7975;
    EXPECT_EQ(ValidatePage1(settings, last)->field, "block");
}

TEST(PIDWizardChecks, ASecondLimitMustLieBelowTheFirstWhereThePairIsUsed)
{
    tagPIDSettings settings;
    // Equal limits are refused as well: the second has to be strictly lower, so 99 below 100 is
    // the first value that passes.
    settings.limits[2] = {true, 100, 100};
    EXPECT_EQ(ValidatePage4(settings)->field, "limit2Second");
    settings.limits[2].second = 99;
    EXPECT_FALSE(ValidatePage4(settings));
    settings.limits[0] = {false, 40000, 0};
    EXPECT_EQ(ValidatePage4(settings)->field, "limit0First") << "ranges hold for unused pairs too";
    settings.limits[0] = {false, 5, 5};
    EXPECT_FALSE(ValidatePage4(settings)) << "the order only for used pairs";

    settings.proportionalGain = 0;
    EXPECT_EQ(ValidatePage2(settings)->field, "proportionalGain");
}

TEST(TPIDWizardText, DefaultsMoveThreeTuningValuesAndCallTPIDOnTheDefaultOperands)
{
    const tagTPIDSettings defaults;
    EXPECT_EQ(BuildControlWord(defaults), 0);
    const QStringList lines = Lines(BuildILText(defaults).Text());
    // A title, LD, the set value, D0 to D4, a blank line, LD and the call. The three tuning values
    // in D2 to D4 are moved by default.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[2].startsWith("MOV\t\t 0 D44 "));
    EXPECT_TRUE(lines[3].startsWith("MOV\t\t 1 D0 "));
    EXPECT_TRUE(lines[4].startsWith("MOV\t\t 0 D1 "));
    EXPECT_TRUE(lines[5].startsWith("MOV\t\t 30 D2 "));
    EXPECT_TRUE(lines[6].startsWith("MOV\t\t 240 D3 "));
    EXPECT_TRUE(lines[7].startsWith("MOV\t\t 60 D4 "));
    EXPECT_EQ(lines[8], "\r\n");
    EXPECT_TRUE(lines[10].startsWith("TPID\t\t D44 U0.10 D0 D46 "));

    tagTPIDSettings untuned;
    // The tuning bits work the other way round from the PID options: a value that is given leaves
    // its bit clear, and leaving out the integral time sets bit 13 and drops the move into D3.
    untuned.integralTime.used = false;
    EXPECT_EQ(BuildControlWord(untuned), 1 << 13);
    EXPECT_FALSE(BuildILText(untuned).Text().contains(" D3 "));
    untuned.offset = {true, -5};
    untuned.outputY = {true, 3};
    untuned.writeComments = true;
    const CGeneratedUnit unit = BuildILText(untuned);
    EXPECT_TRUE(unit.Text().contains("MOV\t\t -5 D10 "));
    EXPECT_TRUE(unit.Text().contains("MOV\t\t 3 D11 "));
    EXPECT_EQ(CommentOf(unit, "D1.13"), "TPID: tune I time");
    // The output area starts at D46 and takes seven registers, so its flags lie in D52.
    EXPECT_EQ(CommentOf(unit, "D52.8"), "TPID: output at limit");
    EXPECT_EQ(CommentOf(unit, "D46"), "TPID_SUB Output value (%)");
}

TEST(TPIDWizardChecks, RefuseModulesWordsBlocksAndSamplingOutsideTheirRanges)
{
    const tagAddressLimit words{.First = 0, .Last = 199, .NumberSystem = 10};
    const auto check = [&](auto change) {
        tagTPIDSettings settings;
        change(settings);
        return ValidatePage1(settings, 7999, words);
    };
    EXPECT_FALSE(check([](tagTPIDSettings&) {}));
    // The TPID block takes 44 registers: 7956 + 43 = 7999, and one higher no longer fits.
    EXPECT_FALSE(check([](tagTPIDSettings& s) { s.block = 7956; }));
    EXPECT_THAT(MessageOf(check([](tagTPIDSettings& s) { s.block = 7957; })).toStdString(), HasSubstr("D7956"));
    EXPECT_EQ(check([](tagTPIDSettings& s) { s.module = 8; })->field, "module");
    EXPECT_EQ(check([](tagTPIDSettings& s) { s.word = 200; })->field, "word");
    EXPECT_EQ(check([](tagTPIDSettings& s) { s.word = -1; })->field, "word");
    EXPECT_EQ(check([](tagTPIDSettings& s) { s.samplingTime = 101; })->field, "samplingTime");
    // D40 to D46 runs into the block D0 to D43.
    EXPECT_THAT(MessageOf(check([](tagTPIDSettings& s) { s.output = 40; })).toStdString(), HasSubstr("D40 to D46"));

    tagTPIDSettings settings;
    settings.limits[1] = {true, 10, 10};
    EXPECT_EQ(ValidatePage4(settings)->field, "limit1Second");
    settings.proportionalBand = {false, 0};
    EXPECT_EQ(ValidatePage2(settings)->field, "proportionalBand") << "values are checked whatever the boxes";
}

TEST(PulseWizard, TheModelsFamilyGivesTheHighestFrequency)
{
    EXPECT_EQ(HighestPulseFrequency(0x7123), 200000);
    EXPECT_EQ(HighestPulseFrequency(0xC000), 200000);
    EXPECT_EQ(HighestPulseFrequency(0x8C44), 100000);
    // The maximum has to lie above the start frequency; equal values would leave no range to ramp
    // over.
    EXPECT_EQ(CheckPulseProfile({.maxFrequency = 5000, .startFrequency = 5000})->field, "maxFrequency");
    EXPECT_FALSE(CheckPulseProfile({.maxFrequency = 5001, .startFrequency = 5000}));
}

TEST(PulseWizard, ASegmentNeedsThePulsesOfTheRampIntoIt)
{
    // A ramp needs its mean frequency times its duration in seconds. The duration is the ramp time
    // scaled by the share of the range from start to maximum that the step covers. The first
    // segment ramps from the start frequency with firstRampTime, later ones from the segment
    // before with rampTime.
    const tagPulseProfile p{.maxFrequency = 100000, .startFrequency = 5000, .firstRampTime = 1000, .rampTime = 500};
    // (2o + 1) / 2000 / (m - o) * l
    EXPECT_EQ(MinimumSegmentPulses(p, {}, 5001, 0), quint32(std::ceil(10001.0 / 2000 / 95000 * 1000)));
    // The step covers the full range, so the ramp lasts the whole 1000 ms at a mean of 52500
    // pulses per second.
    EXPECT_EQ(MinimumSegmentPulses(p, {}, 100000, 0), 52500u);
    const std::vector<tagPulse> one = {{20000, 5000}};
    // Slowing from 20000 to 10000 means 15000 pulses per second on average for 500 * 10000 / 95000
    // = 52.6 ms, or 789.5 pulses, rounded up to 790.
    EXPECT_EQ(MinimumSegmentPulses(p, one, 10000, 0), quint32(std::ceil(30000.0 / 2000 * 10000 / 95000 * 500)));

    EXPECT_EQ(CheckSegment(p, one, 20000, 100, 0)->field, "frequency") << "the same frequency as the one before";
    EXPECT_EQ(CheckSegment(p, one, 4999, 100, 0)->field, "frequency");
    EXPECT_EQ(CheckSegment(p, one, 100001, 100, 0)->field, "frequency");
    EXPECT_THAT(MessageOf(CheckSegment(p, one, 10000, 10, 0)).toStdString(), HasSubstr("790"));
    EXPECT_FALSE(CheckSegment(p, one, 10000, 790, 0));
    EXPECT_EQ(CheckSegment(p, one, 10000, 1000000, 0)->field, "pulses");

    // The fault is reported at index 2, the later of the two equal segments, counted from 0.
    const std::optional<tagSegmentFault> same = CheckSegments(p, {{6000, 900}, {7000, 900}, {7000, 900}});
    ASSERT_TRUE(same);
    EXPECT_EQ(same->segmentToShow, 2);
    // A single segment is also the last one and has to ramp down again: 52500 pulses to speed up
    // in 1000 ms and 26250 to slow down in 500 ms make 78750.
    const std::optional<tagSegmentFault> short1 = CheckSegments(p, {{100000, 10}});
    ASSERT_TRUE(short1);
    EXPECT_THAT(short1->fault.message.toStdString(), HasSubstr("78750"));
    // With no segments there is no row to point at, hence -1.
    const std::optional<tagSegmentFault> none = CheckSegments(p, {});
    ASSERT_TRUE(none) << "PLS needs a segment";
    EXPECT_EQ(none->segmentToShow, -1);
    EXPECT_THAT(none->fault.message.toStdString(), HasSubstr("at least one segment"));
}

TEST(PulseWizard, TheTableOfThreeSegmentsEndsAtD3016)
{
    const std::vector<tagPulse> segments = {{6000, 1000}, {9000, 2000}, {7000, 3000}};
    // Each segment takes two double words, four registers, so three segments fill D3000 to D3011.
    // The maximum frequency follows as a double word in D3012, and three single words end the
    // table at D3016.
    tagPulseTable table{.output = "Y1", .writeComments = true};
    const CGeneratedUnit unit = BuildILText({}, segments, table);
    const QStringList lines = Lines(unit.Text());
    ASSERT_EQ(lines.size(), 16);
    // The first two lines end in "\r\n" and the rest in "\n"; the comparisons hold the text to
    // exactly that.
    EXPECT_EQ(lines[0], "// Pulse train, written by the pulse-output wizard\r\n");
    EXPECT_EQ(lines[1], "\r\n");
    EXPECT_EQ(lines[2], "LD\t\t SM0\n");
    EXPECT_EQ(lines[3], "DMOV\t\t 6000 D3000 \n") << "the frequency's line keeps its blank";
    EXPECT_EQ(lines[4], "DMOV\t\t 1000 D3002\n");
    EXPECT_EQ(lines[9], "DMOV\t\t 100000 D3012\n");
    EXPECT_EQ(lines[10], "MOV\t\t 5000 D3014\n");
    EXPECT_EQ(lines[12], "MOV\t\t 1000 D3016\n");
    EXPECT_EQ(lines[13], "\n");
    EXPECT_EQ(lines[15], "PLS\t\t 3000 3 Y1\n");
    EXPECT_EQ(CommentOf(unit, "D3000"), u"PLS_SUB\uFF0Csegment 1 frequency");
    // "PLS_SUB" takes seven bytes, so the next two are the full-width comma in code page 936.
    EXPECT_EQ(ToCp936(*CommentOf(unit, "D3000")).mid(7, 2), Hex("A3 AC"));
    EXPECT_EQ(CommentOf(unit, "D3016"), u"PLS_SUB\uFF0Cramp time");

    // Three segments need 17 registers, so D7983 is the last start that fits below D7999.
    EXPECT_FALSE(CheckPulseTable(7999 - 16, 3, 7999));
    EXPECT_THAT(MessageOf(CheckPulseTable(7999 - 15, 3, 7999)).toStdString(), HasSubstr("D7983"));
    EXPECT_TRUE(CheckPulseTable(-1, 3, 7999));
}

namespace {

void GiveValue(int& field, int value)
{
    field = value;
}

// Also switches the value on, because a value that is off is not moved. With the two overloads one
// call serves both kinds of field in a page's row.
void GiveValue(tagOptionalValue& field, int value)
{
    field = {true, value};
}

/// Gives every number that its page shows a register for a value of its own, and expects the subroutine to move each
/// into that register; with every box checked, it moves nothing else into the block past the sampling time and the
/// control word, which no page shows a register for.
template <typename Settings>
void EachNumberGoesToTheRegisterThatItsPageShows(const LoopPages<Settings>& pages)
{
    Settings settings;
    // Anything but 0, so that an offset written without the block's start shows up: offset 7 must
    // become D107, not D7.
    settings.block = 100;
    std::vector<std::pair<int, int>> moves;
    // Counts up so that each field has a number of its own, and two fields that swapped registers
    // would be noticed.
    int value = 1000;
    for (const tagLoopPageTable<Settings>& page : pages) {
        for (const tagLoopRow<Settings>& row : page.rows) {
            // A row without a register has no move to expect, but its box is still checked, so
            // that a register it might move into the block shows up in the last loop.
            if (row.offset) {
                std::visit([&](auto field) { GiveValue(settings.*field, value); }, row.field);
                moves.emplace_back(value++, settings.block + *row.offset);
            } else if (const auto* optional = std::get_if<tagOptionalValue Settings::*>(&row.field)) {
                (settings.**optional).used = true;
            }
        }
        for (int index = 0; index < std::ssize(page.pairs); ++index) {
            // The first value is the lower one here, which a page check would refuse. That does
            // not matter, as the settings go straight to BuildILText() and the values just have to
            // differ.
            settings.limits.at(index) = {true, value, value + 1};
            moves.emplace_back(value++, settings.block + page.pairs[index].offset);
            moves.emplace_back(value++, settings.block + page.pairs[index].offset + 1);
        }
    }
    // Pages without any registers would make the loops below pass without testing anything.
    ASSERT_FALSE(moves.empty());
    const QString text = BuildILText(settings).Text();
    for (const auto& [moved, target] : moves)
        EXPECT_THAT(text.toStdString(), HasSubstr(QString("MOV\t\t %1 D%2 ").arg(moved).arg(target).toStdString()));
    const auto shown = [&moves](int target) { return std::ranges::count(moves, target, &std::pair<int, int>::second); };
    // Skips the sampling time and the control word at offsets 0 and 1. From there to the block's
    // end each move in the text must match exactly one register shown on a page; a hidden move
    // gives 0 and a register shown twice gives 2. Moves outside the block, such as the set
    // value's, are passed over.
    const int firstShown = settings.block + 2;
    for (const QRegularExpressionMatch& move : QRegularExpression(R"(MOV\t\t -?\d+ D(\d+) )").globalMatch(text)) {
        const int target = move.captured(1).toInt();
        if (target >= firstShown && target < settings.block + Settings::BlockSize) {
            EXPECT_EQ(shown(target), 1) << "D" << target;
        }
    }
}

/// Whether the page's check takes `value` in the number `field`, or else the field that it names.
struct tagRangeCase
{
    int value;
    bool taken;
};

void ExpectTheCheck(const WizardCheck& check, const tagRangeCase& tried, const QString& field)
{
    if (tried.taken)
        EXPECT_FALSE(check) << field.toStdString() << " " << tried.value << ": " << MessageOf(check).toStdString();
    else
        EXPECT_EQ(check ? check->field : QString(), field) << tried.value;
}

// A range from 0 to 100 gives 0 and 100 as taken, and -1 and 101 as refused.
std::array<tagRangeCase, 4> EndsAndBeyond(int lower, int upper)
{
    return {{{lower, true}, {upper, true}, {lower - 1, false}, {upper + 1, false}}};
}

/// Each number that its page checks against a range of its own takes that range on the page: the check passes its
/// ends and refuses, naming its field, the values just beyond them. Registers and words follow the model instead, and
/// the output Y is checked by the instruction that drives it.
template <typename Settings>
void EachRangeIsTheOneThatItsPageChecks(const LoopPages<Settings>& pages)
{
    const tagLoopLimits limits{.registers = {.First = 0, .Last = 7999, .NumberSystem = 10},
                               .words = {.First = 0, .Last = 199, .NumberSystem = 10},
                               .outputs = {.First = 0, .Last = 377, .NumberSystem = 8}};
    const auto check = [&limits](const Settings& settings, int page) {
        // Without a parser, page checks cannot try the output Y in an instruction, which is one
        // reason why its row is skipped below.
        return CheckLoopPage(settings, page, limits, nullptr);
    };
    for (int page = 0; page < std::ssize(pages); ++page) {
        for (const tagLoopRow<Settings>& row : pages.at(page).rows) {
            if (row.steps == LoopSteps::Registers || row.steps == LoopSteps::Words ||
                row.field == decltype(row.field){&Settings::outputY})
                continue;
            for (const tagRangeCase& tried : EndsAndBeyond(row.number.lower, row.number.upper)) {
                // Default settings for each value, so that a refusal cannot come from the value
                // tried before.
                Settings settings;
                std::visit([&](auto field) { GiveValue(settings.*field, tried.value); }, row.field);
                ExpectTheCheck(check(settings, page), tried, row.number.objectName);
            }
        }
        for (int index = 0; index < std::ssize(pages.at(page).pairs); ++index) {
            for (const bool second : {false, true}) {
                for (const tagRangeCase& tried : EndsAndBeyond(pages.at(page).pairs.at(index).lower, HighestWord)) {
                    // The pair's box stays unchecked, so the rule that the second limit lies below
                    // the first does not apply and each limit is judged by its range alone.
                    Settings settings;
                    (second ? settings.limits.at(index).second : settings.limits.at(index).first) = tried.value;
                    ExpectTheCheck(check(settings, page), tried,
                                   QString("limit%1%2").arg(index).arg(second ? "Second" : "First"));
                }
            }
        }
    }
}

} // namespace

// Both wizards go through the same template, so a row added to a page is covered without a change
// here.
TEST(LoopPages, EachNumberGoesToTheRegisterThatItsPageShows)
{
    EachNumberGoesToTheRegisterThatItsPageShows(CDlgPIDGuide::Pages());
    EachNumberGoesToTheRegisterThatItsPageShows(CDlgTPIDGuide::Pages());
}

TEST(LoopPages, EachRangeIsTheOneThatItsPageChecks)
{
    EachRangeIsTheOneThatItsPageChecks(CDlgPIDGuide::Pages());
    EachRangeIsTheOneThatItsPageChecks(CDlgTPIDGuide::Pages());
}

TEST(WizardComments, AWordGoesToItsRowAndABitToItsRowOrTheFirstEmptyOne)
{
    CTestProject project;
    CGVTFileData& table = *project.globals;
    // A row for D26 already exists, so just its comment may change: the table must not grow, and
    // the user's name SETPOINT has to stay.
    table.Add(std::make_unique<CGVTItem>("D26", "SETPOINT", "old"), ElemClass::D);
    const int words = table.GetSize(ElemClass::D);
    SetGVTComment(table, "D26", "PID_SUB Set value");
    EXPECT_EQ(table.GetSize(ElemClass::D), words);
    EXPECT_EQ(table.FindGVTItemByAddress("D26")->GetComment(), "PID_SUB Set value");
    EXPECT_EQ(table.FindGVTItemByAddress("D26")->GetName(), "SETPOINT");

    SetGVTComment(table, "D27", "PID_SUB Process value");
    EXPECT_EQ(table.GetSize(ElemClass::D), words + 1);

    table.InitializeOtherElem();
    const int others = table.GetSize(ElemClass::Other);
    // Row 0 is still empty and comes first, so finding D1.4 in row 2 shows that the search for the
    // address goes before the search for an empty row.
    table.GetAt(ElemClass::Other, 2)->SetAddress("D1.4");
    SetGVTComment(table, "D1.4", "PID: output alarms on");
    EXPECT_EQ(table.GetAt(ElemClass::Other, 2)->GetComment(), "PID: output alarms on") << "the exact address first";
    EXPECT_EQ(table.GetAt(ElemClass::Other, 0)->GetComment(), "");
    // D1.5 has no row yet and takes the empty row 0, address included, so the table of other
    // elements keeps its size. A word without a row gets a new one instead.
    SetGVTComment(table, "D1.5", "PID: output limits on");
    EXPECT_EQ(table.GetAt(ElemClass::Other, 0)->GetAddress(), "D1.5") << "then the first empty row";
    EXPECT_EQ(table.GetSize(ElemClass::Other), others);
}

TEST(WizardOutput, EveryGeneratedLineVerifiesAndAWrongOutputDoesNot)
{
    CTestProject project;
    CILParser verifier(project.dataCenter);
    tagPIDSettings pid;
    pid.reverseAction = false;
    pid.deadBand.used = pid.outputPeriod.used = pid.outputY.used = true;
    for (tagLimitPair& pair : pid.limits)
        pair = {true, 100, -100};
    pid.limits[0] = pid.limits[1] = {true, 100, 10};
    tagTPIDSettings tpid;
    tpid.deadBand.used = tpid.offset.used = tpid.outputY.used = true;
    tpid.limits = {{{true, 1000, -1000}, {true, 50, 20}}};
    const std::vector<tagPulse> segments = {{6000, 1000}, {100000, 200000}, {7000, 3000}};
    for (const QString& text :
         {BuildILText(pid).Text(), BuildILText(tpid).Text(), BuildILText({}, segments, {.output = "Y0"}).Text()}) {
        // Blank lines and lines that hold just a remark go through the parser too, so they have to
        // verify like any instruction.
        for (const QString& line : Lines(text)) {
            tagCompileResult result;
            EXPECT_TRUE(verifier.ExecuteVerify(line, result))
                << line << (result.Errors.empty() ? QString() : result.Errors.front().Code);
        }
    }
    // MOV takes a 16-bit word read either way, as unsigned up to 65535 or as signed down to
    // -32768. A larger number needs DMOV, and 256 is tried as a count of segments.
    for (const char* line : {"MOV 65535 D1", "MOV -32768 D26", "DMOV 200000 D3000", "PLS 3000 256 Y1"}) {
        tagCompileResult result;
        EXPECT_TRUE(verifier.ExecuteVerify(line, result)) << line;
    }
    EXPECT_FALSE(CheckOutputY(7, &verifier));
    // The check returns a message, or nothing when the output is fine. There is no Y8, because the
    // numbers go from Y7 to Y10.
    EXPECT_TRUE(CheckOutputY(8, &verifier)) << "Y is octal";
    EXPECT_FALSE(CheckOutputY(8, &verifier)->isEmpty());
}

TEST(WizardBounds, WhatAPagePassesCompilesAndEveryAreaPastTheLastRegisterIsRefusedOnItsPage)
{
    const int last = CCompilerRig().queryers.Hardware->GetAddressLimitByName(u"D").Last;
    // The default operands lie in the first registers, so a model with fewer would make the cases
    // below fail for another reason.
    ASSERT_GT(last, 100);

    using PID = tagBound<tagPIDSettings>;
    // Each area is tried at the last start that fits and one higher. The block has 26 registers
    // and so may start at last - 25, and the output has seven and may start at last - 6.
    const std::vector<PID> pid = {
        {"block last valid", [](auto& s, int l) { s.block = l - 25; }, ""},
        {"block one past", [](auto& s, int l) { s.block = l - 24; }, "block"},
        {"block huge", [](auto& s, int) { s.block = Huge; }, "block"},
        {"block negative", [](auto& s, int) { s.block = -100; }, "block"},
        {"output last valid", [](auto& s, int l) { s.output = l - 6; }, ""},
        {"output one past", [](auto& s, int l) { s.output = l - 5; }, "output"},
        {"output 99999", [](auto& s, int) { s.output = 99999; }, "output"},
        {"output huge", [](auto& s, int) { s.output = Huge; }, "output"},
        {"output negative", [](auto& s, int) { s.output = -100; }, "output"},
        {"set value's register last", [](auto& s, int l) { s.setValueRegister = l; }, ""},
        {"set value's register past", [](auto& s, int l) { s.setValueRegister = l + 1; }, "setValueRegister"},
        {"set value's register lowest", [](auto& s, int) { s.setValueRegister = Lowest; }, "setValueRegister"},
        {"process value's register last", [](auto& s, int l) { s.processValueRegister = l; }, ""},
        {"process value's register huge", [](auto& s, int) { s.processValueRegister = Huge; }, "processValueRegister"},
    };
    DriveThroughPage1(pid, last, [last](const tagPIDSettings& s) { return ValidatePage1(s, last); });

    using TPID = tagBound<tagTPIDSettings>;
    const tagAddressLimit words = CCompilerRig().queryers.Hardware->GetAddressLimitByName(u"U");
    // The same for the TPID areas: 44 registers for the block, so last - 43, and seven for the
    // output. The word follows the model's U limit, and the modules go from 0 to 7.
    const std::vector<TPID> tpid = {
        {"block last valid", [](auto& s, int l) { s.block = l - 43; }, ""},
        {"block one past", [](auto& s, int l) { s.block = l - 42; }, "block"},
        {"block huge", [](auto& s, int) { s.block = Huge; }, "block"},
        {"output last valid", [](auto& s, int l) { s.output = l - 6; }, ""},
        {"output 7995 of 7999", [](auto& s, int l) { s.output = l - 4; }, "output"},
        {"output 99999", [](auto& s, int) { s.output = 99999; }, "output"},
        {"output huge", [](auto& s, int) { s.output = Huge; }, "output"},
        {"output negative", [](auto& s, int) { s.output = -100; }, "output"},
        {"set value's register last", [](auto& s, int l) { s.setValueRegister = l; }, ""},
        {"set value's register negative", [](auto& s, int) { s.setValueRegister = -1; }, "setValueRegister"},
        {"word last", [&words](auto& s, int) { s.word = words.Last; }, ""},
        {"word past", [&words](auto& s, int) { s.word = words.Last + 1; }, "word"},
        {"module last", [](auto& s, int) { s.module = 7; }, ""},
    };
    DriveThroughPage1(tpid, last, [last, &words](const tagTPIDSettings& s) { return ValidatePage1(s, last, words); });

    const std::vector<tagPulse> segments = {{6000, 1000}, {9000, 2000}};
    // The table fits when it starts at last - table + 1 at the latest. One higher is refused, and
    // so is Huge, where adding the size would overflow.
    const int table = PulseTableSize(2);
    for (const auto& [start, refused] : std::vector<std::pair<int, bool>>{
             {last - table + 1, false}, {last - table + 2, true}, {Huge, true}, {-100, true}, {0, false}}) {
        EXPECT_EQ(bool(CheckPulseTable(start, 2, last)), refused) << start;
        if (!refused) {
            EXPECT_EQ(CompileErrors(BuildILText({}, segments, {.start = start, .output = "Y0"})), QStringList())
                << start;
        }
    }
}

namespace {

/// Every number that a user can type or paste into a field, at the edges of what the registers hold.
constexpr int Extremes[] = {Lowest, -2147483647, -65536, -32769, -32768, -1, 0, 1, 32767, 32768, 65535, 65536, Huge};

// The pages have all been checked by the time this runs; the order in the list just decides which
// fault is returned. No fault gives no value.
WizardCheck FirstFault(std::initializer_list<WizardCheck> pages)
{
    const auto fault = std::ranges::find_if(pages, [](const WizardCheck& check) { return check.has_value(); });
    return fault == pages.end() ? std::nullopt : *fault;
}

/// With every option on, so that each field reaches the text.
template <typename Settings>
Settings AllUsed()
{
    // The limits are 100 and 10 because the pages want the second below the first; a pair that
    // failed already would hide the field under test.
    Settings s;
    s.deadBand.used = s.outputPeriod.used = s.outputY.used = true;
    for (tagLimitPair& pair : s.limits)
        pair = {true, 100, 10};
    return s;
}

// The TPID settings have an offset where the PID settings have an output period, so the general
// version does not fit them.
template <>
tagTPIDSettings AllUsed()
{
    tagTPIDSettings s;
    s.deadBand.used = s.offset.used = s.outputY.used = true;
    for (tagLimitPair& pair : s.limits)
        pair = {true, 100, 10};
    return s;
}

/// Each field at each extreme: a value that every page takes must give a subroutine that compiles.
template <typename Settings>
void EveryValueThatPassesCompiles(const std::vector<std::pair<const char*, int Settings::*>>& plain,
                                  const std::vector<std::pair<const char*, std::function<int&(Settings&)>>>& nested,
                                  const std::function<WizardCheck(const Settings&)>& pages)
{
    // Turns the plain members into the same kind of accessor as the nested ones, so that one loop
    // serves both. The accessor has to return a reference, or the value would be written to a
    // copy.
    std::vector<std::pair<const char*, std::function<int&(Settings&)>>> fields = nested;
    for (const auto& [name, member] : plain)
        fields.emplace_back(name, [member](Settings& s) -> int& { return s.*member; });
    for (const auto& [name, field] : fields) {
        for (const int value : Extremes) {
            Settings settings = AllUsed<Settings>();
            field(settings) = value;
            // A refusal is no failure here, since the rule is just that accepted settings compile.
            // Whether the ranges themselves are right is tested with the pages' tables.
            if (!pages(settings)) {
                EXPECT_EQ(CompileErrors(BuildILText(settings)), QStringList()) << name << " = " << value;
            }
        }
    }
}

} // namespace

TEST(WizardBounds, NoValueThatThePagesTakeGivesASubroutineThatDoesNotCompile)
{
    // Has to outlive the parser below, which is built on its data center.
    CCompilerRig rig;
    CILParser verifier(rig.dataCenter);
    const int last = rig.queryers.Hardware->GetAddressLimitByName(u"D").Last;
    const tagAddressLimit words = rig.queryers.Hardware->GetAddressLimitByName(u"U");

    using P = tagPIDSettings;
    // The first list holds plain int members. The second reaches numbers inside an optional value
    // or a limit pair, for which a pointer to a member of the settings is not enough.
    EveryValueThatPassesCompiles<P>({{"output", &P::output},
                                     {"setValueRegister", &P::setValueRegister},
                                     {"setValue", &P::setValue},
                                     {"processValueRegister", &P::processValueRegister},
                                     {"block", &P::block},
                                     {"samplingTime", &P::samplingTime},
                                     {"inputFilter", &P::inputFilter},
                                     {"proportionalGain", &P::proportionalGain},
                                     {"integralTime", &P::integralTime},
                                     {"derivativeGain", &P::derivativeGain},
                                     {"derivativeTime", &P::derivativeTime}},
                                    {{"deadBand", [](P& s) -> int& { return s.deadBand.value; }},
                                     {"outputPeriod", [](P& s) -> int& { return s.outputPeriod.value; }},
                                     {"outputY", [](P& s) -> int& { return s.outputY.value; }},
                                     {"limit0First", [](P& s) -> int& { return s.limits[0].first; }},
                                     {"limit0Second", [](P& s) -> int& { return s.limits[0].second; }},
                                     {"limit1First", [](P& s) -> int& { return s.limits[1].first; }},
                                     {"limit1Second", [](P& s) -> int& { return s.limits[1].second; }},
                                     {"limit2First", [](P& s) -> int& { return s.limits[2].first; }},
                                     {"limit2Second", [](P& s) -> int& { return s.limits[2].second; }},
                                     {"limit3First", [](P& s) -> int& { return s.limits[3].first; }},
                                     {"limit3Second", [](P& s) -> int& { return s.limits[3].second; }}},
                                    [&](const P& s) {
                                        // Page 3 gets the parser because the output Y is checked
                                        // by trying the instruction that drives it.
                                        return FirstFault({ValidatePage1(s, last), ValidatePage2(s),
                                                           ValidatePage3(s, &verifier), ValidatePage4(s)});
                                    });

    using T = tagTPIDSettings;
    EveryValueThatPassesCompiles<T>({{"output", &T::output},
                                     {"setValueRegister", &T::setValueRegister},
                                     {"setValue", &T::setValue},
                                     {"module", &T::module},
                                     {"word", &T::word},
                                     {"block", &T::block},
                                     {"samplingTime", &T::samplingTime}},
                                    {{"proportionalBand", [](T& s) -> int& { return s.proportionalBand.value; }},
                                     {"integralTime", [](T& s) -> int& { return s.integralTime.value; }},
                                     {"derivativeTime", [](T& s) -> int& { return s.derivativeTime.value; }},
                                     {"deadBand", [](T& s) -> int& { return s.deadBand.value; }},
                                     {"offset", [](T& s) -> int& { return s.offset.value; }},
                                     {"outputY", [](T& s) -> int& { return s.outputY.value; }},
                                     {"limit0First", [](T& s) -> int& { return s.limits[0].first; }},
                                     {"limit0Second", [](T& s) -> int& { return s.limits[0].second; }},
                                     {"limit1First", [](T& s) -> int& { return s.limits[1].first; }},
                                     {"limit1Second", [](T& s) -> int& { return s.limits[1].second; }}},
                                    [&](const T& s) {
                                        return FirstFault({ValidatePage1(s, last, words), ValidatePage2(s),
                                                           ValidatePage3(s, &verifier), ValidatePage4(s)});
                                    });
}

TEST(WizardBounds, EveryPulseTrainThatThePagesTakeCompiles)
{
    const struct
    {
        const char* what;
        tagPulseProfile profile;
        std::vector<tagPulse> segments;
    } trains[] = {
        {"none", {}, {}},
        {"one at the start frequency", {.maxFrequency = 200000, .startFrequency = 65535}, {{65535, 1}}},
        {"the highest frequency and most pulses", {.maxFrequency = 200000}, {{200000, 999999}}},
        {"the shortest ramps",
         {.maxFrequency = 10, .startFrequency = 1, .firstRampTime = 2, .rampTime = 2},
         {{10, 1}, {1, 1}}},
        {"256 segments", {}, std::vector<tagPulse>(256, {100000, 999999})},
    };
    for (const auto& [what, profile, given] : trains) {
        std::vector<tagPulse> segments = given;
        // Neighbours differ, as the page makes them.
        for (size_t i = 1; i < segments.size(); i += 2)
            segments[i].frequency = 6000;
        // A train that the checks refuse is passed over, as the test is about accepted ones. The
        // empty train ends here, since PLS needs at least one segment.
        if (CheckPulseProfile(profile) || CheckSegments(profile, segments))
            continue;
        // Tries both ends of the registers: the table at D0, and the table whose last register is
        // D7999. With 17 registers for three segments the second start would be 7999 - 17 + 1 =
        // 7983.
        for (const int start : {0, 7999 - PulseTableSize(int(segments.size())) + 1}) {
            if (CheckPulseTable(start, int(segments.size()), 7999))
                continue;
            EXPECT_EQ(CompileErrors(BuildILText(profile, segments, {.start = start, .output = "Y1"})), QStringList())
                << what << " at D" << start;
        }
    }
}
