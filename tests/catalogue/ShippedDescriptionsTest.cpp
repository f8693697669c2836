// What the rest of the suite relies on, checked for every series that is shipped.

#include "catalogue/Almanac.h"
#include "catalogue/XMLHardwareCommon.h"
#include "platform/Language.h"
#include "platform/Program.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace testing;

namespace {

// The codes that the program knows the series by.
const std::pair<const char*, int> Series[] = {
    {"DA2R", SeriesCode::DA2R}, {"DA2R-CAN", SeriesCode::DA2RCan}, {"QL1A", SeriesCode::QL1A},
    {"RI2D", SeriesCode::RI2D}, {"RI2D-CAN", SeriesCode::RI2DCan}, {"VA0D", SeriesCode::VA0D},
    {"VA1R", SeriesCode::VA1R}, {"VA1R-CAN", SeriesCode::VA1RCan}, {"VI1Z", SeriesCode::VI1Z}};

// Runs each TEST_P once for every pair in Series: the name creates the queryers, the code is what
// the model numbers are checked against.
class ShippedSeries : public TestWithParam<std::pair<const char*, int>>
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so the accessors below can
    // dereference the queryers without checking them.
    void SetUp() override { ASSERT_TRUE(m_queryers); }

    const CXMLHDSetQueryer& Hardware() const { return *m_queryers.Hardware; }
    const CXMLInsQueryer& Instructions() const { return *m_queryers.Instructions; }
    int Last(QStringView name) const { return Hardware().GetAddressLimitByName(name).Last; }

    // Gives the number of special modules that a model's built-in function should count as, for
    // comparison with InterSpecModule.
    int BuiltInBlocks(const tagModule& model) const
    {
        for (const tagModule& module : Hardware().GetSpecialModule()) {
            // The first entry that fits decides, whether by the model's own SPECNAME or as the
            // general VA1R-SPEC, so the order of the catalogue matters.
            if (module.TypeName == model.SPECNAME || module.TypeName == "VA1R-SPEC")
                return module.TypeID == ModuleId::BuiltInAnalog ? (model.AD > 0) + (model.DA > 0) : 1;
        }
        // No entry fitted; a negative count makes the comparison in the test fail instead of
        // passing for "no module".
        return -1;
    }

private:
    tagModuleQueryers m_queryers = g_CreateModuleQueryer(GetParam().first);
};

// GoogleTest allows only letters, digits and underscores in these names, so DA2R-CAN becomes
// DA2RCAN.
INSTANTIATE_TEST_SUITE_P(All, ShippedSeries, ValuesIn(Series),
                         [](const auto& info) { return QString(info.param.first).remove('-').toStdString(); });

} // namespace

TEST(ShippedDescriptions, ListsEverySeriesBeforeItsCanTwin)
{
    const std::vector<tagModuleLib> all = g_SupportedModuleQuery();
    ASSERT_EQ(all.size(), std::size(Series));
    for (size_t index = 0; index < all.size(); ++index) {
        EXPECT_EQ(all[index].Name, Series[index].first);
        EXPECT_EQ(all[index].TypeCode, Series[index].second);
    }
}

TEST(ShippedDescriptions, EveryTextHasChineseWithTheSamePlaceholders)
{
    const QRegularExpression placeholder("%[sd1]");
    const auto placeholders = [&](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
            found << match.captured();
        // Word order differs between the languages, so the placeholders are compared sorted.
        // Duplicates stay in the list, so their number has to agree as well.
        found.sort();
        return found;
    };
    for (QDirIterator files(g_ModulesFolder(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        // The translation is kept from the latest start tag until its text arrives in a later
        // step. A start tag without the attribute clears it, so text cannot borrow the translation
        // of an earlier element.
        for (QString chinese; !reader.atEnd(); reader.readNext()) {
            if (reader.isStartElement())
                chinese = reader.attributes().value("zh").toString();
            // Line breaks and indentation between elements arrive as characters too and need no
            // translation.
            if (!reader.isCharacters() || reader.isWhitespace())
                continue;
            const QString english = reader.text().toString();
            EXPECT_FALSE(chinese.isEmpty()) << file.fileName() << ": " << english;
            EXPECT_EQ(placeholders(chinese), placeholders(english)) << file.fileName() << ": " << english;
        }
        // A malformed file also ends the loop, so without this check the rest of it would go
        // unread unnoticed.
        EXPECT_FALSE(reader.hasError()) << file.fileName() << ": " << reader.errorString();
    }
}

TEST_P(ShippedSeries, EveryModelIsFoundByItsOwnNumberAndId)
{
    const std::vector<tagModule> models = Hardware().GetMainModule();
    for (const tagModule& model : models) {
        SCOPED_TRACE(model.TypeName);
        EXPECT_EQ(SeriesCodeOf(model.TypeNo), GetParam().second);
        EXPECT_EQ(Hardware().GetModuleProByID(model.TypeID), model);
        EXPECT_EQ(CXMLHardwareCommon::Instance().GetMainModuleName(model.TypeNo), model.TypeName);
        // Exactly 1 means that the model matches itself and no other, so two models may not differ
        // merely in bits that their series ignores.
        EXPECT_EQ(std::ranges::count_if(models, std::bind_front(g_IsSameMainModule, model.TypeNo), &tagModule::TypeNo),
                  1);
        // Models are picked by the beginning of their name, and an "S" in it takes the second port away.
        EXPECT_EQ(std::ranges::find_if(models, [&](auto& other) { return other.TypeName.startsWith(model.TypeName); })
                      ->TypeID,
                  model.TypeID);
        EXPECT_EQ(model.TypeName.contains('S'), model.TypeNo == 0x8033);
        EXPECT_LE(model.Ynum, 64);

        const tagModule found = Hardware().GetMainModuleProByNO(model.TypeNo).value();
        EXPECT_EQ(found.TypeID, model.TypeID);
        // MatchesRegex has to match the whole text: a C and three more characters, as in CV1T.
        EXPECT_THAT(found.SerialHead.toStdString(), MatchesRegex("C..."));
        EXPECT_LE(Hardware().GetModulePro(model.TypeNo).value().IOModSupport, 10);

        const tagProgLimit limits = Hardware().GetProgLimit(model.TypeNo);
        EXPECT_EQ(limits.MaxSpecModule, 8);
        EXPECT_EQ(limits.InterSpecModule, model.SPECNAME.isEmpty() ? 0 : BuiltInBlocks(model));
        // A model that names a built-in function needs a non-zero second hex digit: 0xA414 &
        // 0x0F00 is 0x0400.
        EXPECT_TRUE(model.SPECNAME.isEmpty() || (model.TypeNo & 0x0F00));
    }
}

TEST_P(ShippedSeries, ModulesAreFoundAndHaveWhatTheirFormsNeed)
{
    for (const tagModule& module : Hardware().GetIOModule()) {
        // A digit of 0 means no points at all, not 1 << 0 = 1. For 0x133 both digits are 3, which
        // gives 8 inputs and 8 outputs.
        const auto points = [](int power) { return power ? 1 << power : 0; };
        EXPECT_EQ(Hardware().GetModuleProByNO(module.TypeNo), module);
        EXPECT_EQ(module.Xnum, points(module.TypeNo >> 4 & 0xF)) << module.TypeName;
        EXPECT_EQ(module.Ynum, points(module.TypeNo & 0xF)) << module.TypeName;
    }
    for (const tagModule& module : Hardware().GetSpecialModule()) {
        SCOPED_TRACE(module.TypeName);
        EXPECT_FALSE(module.Fname.isEmpty() || module.Remark.isEmpty());
        EXPECT_EQ(Hardware().GetModuleProByNO(module.TypeNo).value().TypeID, module.TypeID);
        // Motion has no channels, and the check of each channel below holds trivially for its
        // empty list.
        EXPECT_EQ(module.ChannelList.size(), module.TypeNo == ModuleNo::Motion ? 0U : 9U);
        EXPECT_THAT(module.ChannelList, Each(AllOf(Field(&tagMode::Selection, 15), Field(&tagMode::ExtraValue, 5000))));
        // From 0x1000 on, the top hex digit has to be a known extended type; smaller numbers have
        // none to look up.
        EXPECT_TRUE(module.TypeNo < 0x1000 || Hardware().GetExSpecModType(module.TypeNo >> 12));
        if (module.TypeID > 400 && !module.modes.empty()) {
            for (const tagMode& mode : module.modes)
                EXPECT_EQ(mode.Name.contains('-'), mode.Id == 0);
        }
    }
    EXPECT_EQ(Hardware().GetModuleProByNO(0).value().modes.size(), 12U);
    EXPECT_GE(Hardware().GetModuleProByNO(1).value().modes.size(), 9U);

    const std::vector<tagModule> boards = Hardware().GetCardModule();
    // Has to come before front() and back(), which need a list that is not empty.
    ASSERT_EQ(boards.size(), 6U);
    EXPECT_EQ(boards.front().TypeID, ModuleId::CanBoard);
    EXPECT_EQ(boards.back().TypeID, ModuleId::Rs232Board);
    // The CAN board comes first, and its number serves as a mask. The Ethernet board is the only
    // one that may share no bit with it.
    for (const tagModule& board : boards)
        EXPECT_EQ((board.TypeNo & boards.front().TypeNo) == 0, board.TypeID == ModuleId::EthernetBoard);
}

TEST_P(ShippedSeries, ElementRangesLieBetweenWhatIsNeededAndWhatCanBeAddressed)
{
    const std::tuple<QStringView, int, int> ranges[] = {
        {u"X", 7, 511},    {u"Y", 15, 511},   {u"M", 999, 4095}, {u"LM", 63, 63},     {u"S", 1000, 1535},
        {u"SM", 434, 511}, {u"T", 209, 511},  {u"C", 255, 511},  {u"D", 7755, 32767}, {u"V", 63, 63},
        {u"Z", 15, 15},    {u"SD", 106, 511}, {u"U", 199, 199},  {u"C16", 199, 199},  {u"C32", 255, 511},
        {u"PX", 7, 511},   {u"PY", 7, 511}};
    // The lower bound is what the suite needs and the upper one what can be addressed, so a series
    // may differ within them but not beyond.
    for (const auto& [name, least, most] : ranges)
        EXPECT_THAT(Last(name), AllOf(Ge(least), Le(most))) << name.toString();
    for (int index = 0; index < ElemClassCount; ++index) {
        const QString name = ElemClassName(ElemClass(index));
        // The description and the program each state the radix of a class, and the two have to
        // agree.
        EXPECT_EQ(Hardware().GetAddressLimitByName(name).NumberSystem, NumberSystemOf(ElemClass(index))) << name;
        EXPECT_TRUE(Instructions().GetElemType(name)) << name;
    }
}

TEST_P(ShippedSeries, DefaultSettingsPassTheSettingsPages)
{
    tagProjectSet set;
    ASSERT_TRUE(Hardware().GetSystemProperties(set));
    EXPECT_THAT(set.WatchDog, AllOf(Ge(100), Le(1000)));
    EXPECT_EQ(set.TimerPrecisions.size(), 3);
    // Last is the final valid address, so a range may end at Last + 1: with a last D of 7999,
    // begin and length may add up to 8000.
    EXPECT_LE(set.Mbegin + set.Mlongth, Last(u"M") + 1);
    EXPECT_LE(set.Sbegin + set.Slongth, Last(u"S") + 1);
    EXPECT_LE(set.Dbegin + set.Dlongth, Last(u"D") + 1);
    // The first block of counters has to end before the second begins.
    EXPECT_LE(set.Cbegin + set.Clongth, set.Cbegin2);
    EXPECT_LE(set.Cbegin2 + set.Clongth2, Last(u"C") + 1);

    const int counters = set.Clongth + set.Clongth2;
    const int timers = set.Tlongth + set.Tlongth2;
    const int bits = set.Mlongth + set.Mlongth2 + set.Slongth + set.Slongth2 + counters + timers;
    // Counters count twice, once as bits and again with 4 bytes each; timers and D registers take
    // 2 bytes each. With 100 counters and 200 D registers alone, that is 100 / 8 = 12, plus 2,
    // plus 400, plus 400, or 814 bytes. 2000 is the smallest retentive limit that the series
    // traits give.
    EXPECT_LE(bits / 8 + 2 + 2 * (timers + set.Dlongth + set.Dlongth2) + 4 * counters, 2000);
}

TEST_P(ShippedSeries, EveryInstructionIsListedAndFullyDescribed)
{
    const QStringList keywords = Instructions().GetAllILCommand();
    EXPECT_THAT(Instructions().GetInsByFuncType(InstructionList::Tree, tagFuncType::All),
                UnorderedElementsAreArray(keywords));
    for (const QString& keyword : keywords) {
        SCOPED_TRACE(keyword);
        const tagInstruction* instruction = Instructions().FindInstruction(keyword);
        const LDAccInsDetail* detail = Instructions().LookupInstruction(keyword);
        ASSERT_TRUE(instruction && detail);
        // Writing the signs as digits and back has to restore the keyword: ROR>= becomes ROR20 and
        // then ROR>= again. Digits that belong to a keyword must not turn into signs.
        EXPECT_EQ(DigitsToSigns(SignsToDigits(keyword)), keyword);
        EXPECT_EQ(DataTypeFromName(keyword), DataType::None);
        EXPECT_TRUE(detail->Description.endsWith('.'));
        // The syntax starts with the keyword itself, hence one part more than operands: "DADD S1
        // S2 D" has four parts for three operands.
        EXPECT_EQ(detail->Syntax.split(' ').size(), std::ssize(instruction->Operands) + 1);
        EXPECT_EQ(detail->OperandTexts.size(), std::ssize(instruction->Operands));
        for (const tagOperand& operand : instruction->Operands) {
            EXPECT_TRUE(operand.Kinds && operand.Types && !operand.Description.isEmpty());
            // An instruction cannot write to a constant or an input, so an operand that it writes
            // may accept neither.
            EXPECT_FALSE(operand.Written &&
                         operand.Kinds.testAnyFlags(OperandKind::Constant | OperandKind::X | OperandKind::KnX));
            // A limit on a class that the operand does not accept could never apply, so the class
            // has to be among its kinds.
            if (operand.ElementLimit) {
                EXPECT_TRUE(
                    operand.Kinds.testFlag(OperandKindFromName(ElemClassName(operand.ElementLimit->Class)).value()));
            }
        }
    }
}

TEST(ShippedDescriptions, AModuleListShowsTheCataloguesRemarkInTheProgramsLanguageAndTheUsersAsWritten)
{
    // Installs the language before creating the queryers, because a queryer keeps the language it
    // was created in. They are returned with the model so that they can be asked after the
    // language has changed again.
    const auto modelIn = [](Language language) {
        InstallTranslations(ProductName, language);
        tagModuleQueryers queryers = g_CreateModuleQueryer("RI2D");
        tagModule model = queryers.Hardware->GetMainModule().front();
        return std::pair(std::move(queryers), model);
    };
    const auto [chinese, inChinese] = modelIn(Language::Chinese);
    // English comes second so that the process is left in English for the tests that follow.
    const auto [english, inEnglish] = modelIn(Language::English);
    // If both remarks were equal, the comparisons below would hold without any translation taking
    // place.
    ASSERT_NE(inChinese.Remark, inEnglish.Remark);

    EXPECT_EQ(chinese.Hardware->ShownRemark(inEnglish), inChinese.Remark) << "a sample written in English";
    EXPECT_EQ(english.Hardware->ShownRemark(inChinese), inEnglish.Remark);
    EXPECT_EQ(english.Hardware->ShownRemark(inEnglish), inEnglish.Remark);
    // A remark that the catalogue has in neither language is the user's own text and is shown
    // unchanged.
    tagModule own = inEnglish;
    own.Remark = "Press 3, left";
    EXPECT_EQ(chinese.Hardware->ShownRemark(own), "Press 3, left");
    own = inEnglish;
    // The text is still a catalogue remark, but the type name no longer belongs to its model, so
    // it is not translated.
    own.TypeName += "X";
    EXPECT_EQ(chinese.Hardware->ShownRemark(own), inEnglish.Remark) << "another model's remark is not taken";
}
