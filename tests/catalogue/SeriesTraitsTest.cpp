// What each series has, for every main module that is shipped and for names that no series has, as the wizards, the
// variable tables, the catalogue in the tree, the module commands, the retentive ranges and the station tables ask it.

#include "catalogue/records/SeriesTraits.h"
#include "catalogue/Almanac.h"
#include "tests/support/TestSupport.h"

#include <limits>
#include <map>

using namespace testing;

namespace {

// Stands for a series that does not limit its retentive bytes, so that one int field can hold both
// cases.
constexpr int NoLimit = std::numeric_limits<int>::max();

// Gathers the answers in one value, so that a single comparison covers them all. The rows below
// fill it by position: moving a field without moving the values in every row would still compile,
// as neighbouring fields share a type.
struct tagAnswers
{
    bool temperaturePid;
    bool globalsUTab;
    bool elementUseUTab;
    bool crossReferenceUTab;
    bool specialModulesAndBoards;
    bool rs232Board;
    bool firstModuleRemovable;
    int retentiveBytes;
    int serialLink1;
    int serialLink2;
    int canLink;

    bool operator==(const tagAnswers&) const = default;
};

// GoogleTest finds this function by its name and the argument's namespace. The seven flags are
// printed as digits without gaps in the order of the fields, so VA0D appears as {0010111, 2000,
// 3000, 3500, 7500}.
void PrintTo(const tagAnswers& answers, std::ostream* out)
{
    *out << "{" << answers.temperaturePid << answers.globalsUTab << answers.elementUseUTab << answers.crossReferenceUTab
         << answers.specialModulesAndBoards << answers.rs232Board << answers.firstModuleRemovable << ", "
         << answers.retentiveBytes << ", " << answers.serialLink1 << ", " << answers.serialLink2 << ", "
         << answers.canLink << "}";
}

/// The answers for a project of that series whose main module has that number.
tagAnswers AnswersFor(QStringView series, quint16 typeNo)
{
    const tagSeriesTraits& traits = SeriesTraitsOf(series);
    // Flags that differ between models of one series are kept as sets of variants, and the number
    // selects the variant. The name alone therefore does not settle them.
    const int variant = HardwareVariantOf(typeNo);
    // Two traits are stored as exceptions (withoutRs232Board, builtInFirstModule) and are negated
    // here. The retentive limit has two sources: the named series says whether there is one, the
    // main module's number says how large it is.
    return {traits.temperatureControl,
            traits.globalsUTab.Has(variant),
            traits.elementUseUTab,
            traits.crossReferenceUTab,
            traits.takesSpecialModulesAndBoards,
            !traits.withoutRs232Board.Has(variant),
            !traits.builtInFirstModule.Has(variant),
            traits.limitsRetentiveBytes ? SeriesTraitsOfMainModule(typeNo).retentiveBytes : NoLimit,
            traits.serialLinkLow,
            traits.serialLinkLow + 500,
            traits.canLinkLow};
}

// Also the expected row of QL1A-1410M, whose answers here do not differ from those of an unknown
// series.
constexpr tagAnswers Unknown{true, false, true, true, true, true, true, 2000, 7000, 7500, 7500};
constexpr tagAnswers DA2R{true, true, true, true, true, true, true, 60000, 7000, 7500, 7500};
constexpr tagAnswers RI2D{true, true, true, true, true, true, true, NoLimit, 7000, 7500, 7500};
constexpr tagAnswers VA0D{false, false, true, false, true, true, true, 2000, 3000, 3500, 7500};
constexpr tagAnswers VA1RWithoutFunction{true, true, false, true, true, true, true, 2000, 3000, 3500, 7500};
// Differs from the row above only in firstModuleRemovable: a built-in function occupies the first
// module, so it cannot be taken away.
constexpr tagAnswers VA1RWithFunction{true, true, false, true, true, true, false, 2000, 3000, 3500, 7500};
// canLink equals serialLink2 here, 3000 + 500 = 3500, while the plain VA1R rows keep 7500 for it.
constexpr tagAnswers VA1RCan{false, true, true, true, false, true, false, 2000, 3000, 3500, 3500};
constexpr tagAnswers VI1ZWithoutRs232{false, true, false, false, true, false, true, 2000, 3000, 3500, 3500};
// Like the row above without an RS232 board, but globalsUTab is off as well. VI1Z-0808M-CAN and
// VI1Z-1412M-CAN therefore need different rows although both names end in CAN.
constexpr tagAnswers VI1ZWithCan{false, false, false, false, true, false, true, 2000, 3000, 3500, 3500};
constexpr tagAnswers VI1Z{false, true, false, false, true, true, true, 2000, 3000, 3500, 3500};

// Needs exactly one row for each shipped main module, under its full TypeName.
const std::pair<const char*, tagAnswers> ShippedModels[] = {
    {"DA2R-1616M", DA2R},
    {"DA2R-CAN-1616M", DA2R},
    {"QL1A-1410M", Unknown},
    {"RI2D-4024M", RI2D},
    {"RI2D-0806MS", RI2D},
    {"RI2D-CAN-1616M", RI2D},
    {"RI2D-CAN-1616M-6LC", RI2D},
    {"VA0D-1410M", VA0D},
    {"VA1R-1410M", VA1RWithoutFunction},
    {"VA1R-1410M-2PT1DA", VA1RWithFunction},
    {"VA1R-1410M-1AD1PT1DA", VA1RWithFunction},
    {"VA1R-1410M-2AD1DA", VA1RWithFunction},
    {"VA1R-1410M-4AD2DA", VA1RWithFunction},
    {"VA1R-1410M-4LC", VA1RWithFunction},
    {"VA1R-1410M-6LC", VA1RWithFunction},
    {"VA1R-1410M-1WT", VA1RWithFunction},
    {"VA1R-CAN-1410M", VA1RCan},
    {"VI1Z-0808M-CAN", VI1ZWithCan},
    {"VI1Z-1412M-CAN", VI1ZWithoutRs232},
    {"VI1Z-1608M-2AD", VI1Z},
    {"VI1Z-1616M-1WT", VI1Z},
    {"VI1Z-1616M-9LC", VI1Z},
};

} // namespace

TEST(SeriesTraits, EveryShippedMainModuleHasItsSeriesAnswers)
{
    int seen = 0;
    for (const tagModuleLib& series : g_SupportedModuleQuery()) {
        const tagModuleQueryers queryers = g_CreateModuleQueryer(series.Name);
        // Stops here if the series cannot be loaded, since the queryers are dereferenced next.
        ASSERT_TRUE(queryers) << series.Name;
        for (const tagModule& model : queryers.Hardware->GetMainModule()) {
            SCOPED_TRACE(model.TypeName);
            const auto* row = std::ranges::find(ShippedModels, model.TypeName, [](auto& row) { return row.first; });
            // Catches a shipped model without a row, and keeps the end pointer from being
            // dereferenced below.
            ASSERT_NE(row, std::end(ShippedModels));
            EXPECT_EQ(AnswersFor(series.Name, model.TypeNo), row->second);
            // Some ask by the main module's number: the same row.
            EXPECT_EQ(&SeriesTraitsOfMainModule(model.TypeNo), &SeriesTraitsOf(series.Name));
            EXPECT_EQ(ModelHasSerialPort1(model.TypeName), series.Name != "QL1A");
            ++seen;
        }
    }
    // Catches the opposite case, a row whose model is no longer shipped; the loop alone would
    // never notice it.
    EXPECT_EQ(seen, std::ssize(ShippedModels));
}

TEST(SeriesTraits, EveryShippedSeriesHasWhatItsMainModulesAreAskedFor)
{
    // What the hardware forms, the image of the configuration, the element parser and the pulse wizard ask by the
    // main module's number: CAN at 500K, pulse outputs, their highest rate, OP counters, port 2's protocols, the
    // number of a built-in function, a built-in CAN board.
    using tagByNumber = std::tuple<bool, bool, int, bool, bool, bool, bool>;
    // The values are independent of each other: RI2D-CAN has no pulse outputs in the second place
    // and still 200000 as its highest rate in the third.
    const std::pair<const char*, tagByNumber> series[] = {
        {"DA2R", {false, true, 200000, true, true, false, false}},
        {"DA2R-CAN", {false, true, 100000, false, true, false, true}},
        {"QL1A", {false, false, 100000, false, true, false, false}},
        {"RI2D", {false, false, 100000, false, true, false, false}},
        {"RI2D-CAN", {false, false, 200000, true, true, false, true}},
        {"VA0D", {false, false, 100000, false, false, false, false}},
        {"VA1R", {false, false, 100000, false, true, true, false}},
        {"VA1R-CAN", {true, false, 100000, false, true, true, true}},
        {"VI1Z", {true, false, 100000, false, true, true, false}},
    };
    for (const auto& [name, expected] : series) {
        // The reference outlives the temporary QString because it refers to a lasting row, not to
        // anything held by the name; the comparison of addresses in the test above relies on the
        // same.
        const tagSeriesTraits& traits = SeriesTraitsOf(QString(name));
        EXPECT_EQ(tagByNumber(traits.canRate500K, traits.pulseOutputs, traits.highestPulseHz, traits.moreOPCounters,
                              traits.port2Protocols, traits.builtInFunctionNumberedByMainModule,
                              traits.builtInCanBoard),
                  expected)
            << name;
    }
}

TEST(SeriesTraits, TheMainModulesWithABuiltInBoardAreThoseOfTheirSeriesOrOfTheirOwn)
{
    // The board may come from the series, as for DA2R-CAN, or from the single model: VI1Z has no
    // built-in CAN board as a series, yet two of its models do, and a third has RS232.
    const std::map<QString, BuiltInBoard> withBoards = {
        {"DA2R-CAN-1616M", BuiltInBoard::Can},     {"RI2D-CAN-1616M", BuiltInBoard::Can},
        {"RI2D-CAN-1616M-6LC", BuiltInBoard::Can}, {"VA1R-CAN-1410M", BuiltInBoard::Can},
        {"VI1Z-0808M-CAN", BuiltInBoard::Can},     {"VI1Z-1412M-CAN", BuiltInBoard::Can},
        {"VI1Z-1608M-2AD", BuiltInBoard::Rs232},
    };
    std::map<QString, BuiltInBoard> found;
    for (const tagModuleLib& series : g_SupportedModuleQuery()) {
        for (const tagModule& model : g_CreateModuleQueryer(series.Name).Hardware->GetMainModule()) {
            // Only models with a board are collected, so comparing the maps finds a missing board,
            // a surplus one and one of the wrong kind.
            if (const BuiltInBoard board = BuiltInBoardOf(model.TypeNo); board != BuiltInBoard::None)
                found[model.TypeName] = board;
        }
    }
    EXPECT_EQ(found, withBoards);
    EXPECT_EQ(BuiltInBoardOf(0x0000), BuiltInBoard::None);
}

TEST(SeriesTraits, ANumberOfNoSeriesHasTheTraitsOfAnUnknownSeries)
{
    // The first hex digits 0 to 5 and D belong to no series. Comparing addresses shows that the
    // shared Unknown row itself is returned and not an equal one.
    for (const quint16 typeNo : {0x0000, 0x1044, 0x2000, 0x3000, 0x4000, 0x5FFF, 0xD044})
        EXPECT_EQ(&SeriesTraitsOfMainModule(typeNo), &SeriesTraitRows::Unknown) << typeNo;
    EXPECT_EQ(SeriesTraitRows::Unknown, tagSeriesTraits());
}

TEST(SeriesTraits, ANameIsTakenExactlyAsWritten)
{
    // Case, a trailing space, a surplus letter, a missing one or a full model name each make the
    // name unknown, even beside a main module's number. The retentive size still comes from that
    // number, and it is 2000 for each number used here, the same as in Unknown.
    const std::tuple<const char*, quint16, tagAnswers> cases[] = {
        {"", 0, Unknown},           {"va1r", 0xA104, Unknown},
        {"VA1R ", 0xA104, Unknown}, {"VA1R-CANX", 0xF004, Unknown},
        {"VI1", 0x9443, Unknown},   {"QL1A-1410M", 0xB004, Unknown},
    };
    for (const auto& [series, typeNo, answers] : cases)
        EXPECT_EQ(AnswersFor(QString(series), typeNo), answers) << series;
}

TEST(SeriesTraits, AModelWithTheNameOfASeriesWithoutPort1HasNone)
{
    // The series name counts wherever it stands in the model name, as in XQL1A, but only in
    // capitals. Any other name, even an empty one, is taken to have the port.
    const std::pair<const char*, bool> models[] = {
        {"QL1A-1410M", false}, {"XQL1A", false},     {"QL1A", false}, {"ql1a-1410M", true},
        {"QL1-1410M", true},   {"VA1R-1410M", true}, {"", true},
    };
    for (const auto& [model, hasPort] : models)
        EXPECT_EQ(ModelHasSerialPort1(QString(model)), hasPort) << model;
}

TEST(SeriesTraits, TheRetentiveLimitIsTheProjectsSeriesAndItsSizeTheMainModules)
{
    // A damaged project may name one series and hold a main module of another.
    EXPECT_EQ(AnswersFor(u"RI2D", 0xC044).retentiveBytes, NoLimit);
    // VA1R has a limit, and the number 0xC044 supplies its size, 60000 instead of VA1R's own 2000.
    // In the line above the same number has no effect, because RI2D sets no limit at all.
    EXPECT_EQ(AnswersFor(u"VA1R", 0xC044).retentiveBytes, 60000);
    EXPECT_EQ(AnswersFor(u"VA1R", 0x6044).retentiveBytes, 60000);
    EXPECT_EQ(AnswersFor(u"DA2R", 0x8C44).retentiveBytes, 2000);
    EXPECT_EQ(AnswersFor(u"", 0x0000).retentiveBytes, 2000);
}

TEST(SeriesTraits, EveryRowIsASeriesThatIsShipped)
{
    const std::vector<tagModuleLib> shipped = g_SupportedModuleQuery();
    // Has to stop the test on a mismatch, since the loop uses one index for both lists. The order
    // of the rows counts too, as they are compared by position.
    ASSERT_EQ(shipped.size(), std::size(SeriesTraitRows::Rows));
    for (size_t index = 0; index < shipped.size(); ++index) {
        EXPECT_EQ(SeriesTraitRows::Rows[index].name, shipped[index].Name);
        EXPECT_EQ(SeriesTraitRows::Rows[index].code, shipped[index].TypeCode);
    }
}
