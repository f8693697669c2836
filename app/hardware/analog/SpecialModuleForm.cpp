/*
 * Lays out one table for each kind of built-in channel that the main module has, and ties the
 * cells to the channels' records. A position from 0 to 8 stands for a channel throughout: Rows
 * gives its group and its part of the module's modes, Groups its captions and names. Offered,
 * ModeAt and ModeOf translate between an entry of a position's short mode list and the module's
 * full list of modes. A new mode goes through SelectMode, and a changed output scale through
 * ScaleChanged, which brings the output's entry in m_outputs up to date.
 */
#include "app/hardware/analog/SpecialModuleForm.h"

#include "app/hardware/forms/NumberField.h"
#include "catalogue/records/ModuleTraits.h"
#include "datamodel/hardware/HDSetData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace AnalogChannel;
using Group = CQLHDSetViewSpec::Group;

namespace {

// What a channel position offers. The last mode is not counted here, since Offered adds it to
// every position's list.
struct tagPositionRow
{
    Group group;
    /// The position's part of the modes: from `first`, `count` entries.
    int first;
    int count;
};

// Indexed by position, so the order is fixed: the outputs must stay at FirstOutput and the one
// after it, and each group's rows must lie where Groups says that they begin.
constexpr tagPositionRow Rows[CQLHDSetViewSpec::Positions] = {
    {Group::AD, 0, 3},  // ad1
    {Group::AD, 0, 3},  // ad2
    {Group::AD, 0, 1},  // ad3
    {Group::AD, 0, 1},  // ad4
    {Group::DA, 3, 3},  // da1
    {Group::DA, 3, 3},  // da2
    {Group::PT, 6, 4},  // pt1
    {Group::PT, 6, 4},  // pt2
    {Group::WT, 10, 1}, // wt1
};

// How a group is shown, and which positions belong to it.
struct tagGroupRow
{
    Group group;
    const char* name;
    const char* text;
    /// What the names of its positions' fields begin with.
    const char* unit;
    // The group's first index into Rows; a position minus this number is the channel's place in
    // its group, counted from 0.
    int firstPosition;
    int positions;
};

// Indexed by the value of Group, so the rows must keep the order of that enumeration.
constexpr tagGroupRow Groups[] = {
    {Group::AD, "analogInputs", "AD", "ad", 0, 4},
    {Group::DA, "analogOutputs", "DA", "da", 4, 2},
    {Group::PT, "temperatureInputs", "PT", "pt", 6, 2},
    {Group::WT, "weighingInputs", "WT", "wt", 8, 1},
};

/// A field of a position, named by its group and its place in it, as in `da1Output`: the temperature inputs' names
/// count from 1 even where their captions count on from the analog inputs.
QString FieldName(int position, const char* field)
{
    const tagGroupRow& group = Groups[static_cast<int>(Rows[position].group)];
    // Position 5 lies in the group that begins at 4, so its place is 1 and its output field is
    // named da2Output.
    return RepeatedName(group.unit, position - group.firstPosition, field);
}

// The order must match the headers that AddGroupOf lists. The analog inputs and the temperature
// inputs have no LastColumn.
enum Column { LabelColumn, ModeColumn, ZeroColumn, LowerColumn, MaxColumn, UpperColumn, ExtraColumn, LastColumn };

// Five digits are enough for any 16-bit number.
constexpr int TypedDigits = 5;

} // namespace

CQLHDSetViewSpec::CQLHDSetViewSpec(CMDIDocument& hardware, int moduleIndex) : CAnalogForm(hardware, moduleIndex)
{
    SetRefusalsKeepTheUser(false);
}

// Gives an empty record when there is no main module, so that the callers can read the channel
// counts without a test for null.
const tagModule& CQLHDSetViewSpec::Main() const
{
    static const tagModule none;
    const tagModule* main = Hardware().GetMainModule();
    return main ? *main : none;
}

// The result maps an entry of the position's list to an index into Modes(). With 12 modes, da1
// gets 3, 4, 5 and 11, so its entry 1 is mode 4 and its entry 3 is the last mode.
std::vector<int> CQLHDSetViewSpec::Offered(int position) const
{
    const tagPositionRow& row = Rows[position];
    const int count = static_cast<int>(Modes().size());
    std::vector<int> offered;
    // A catalogue with fewer modes offers what it has, and never an entry that it lacks.
    for (int index = row.first; index < row.first + row.count && index < count - 1; ++index)
        offered.push_back(index);
    // The loop above stops short of the last mode, so it is added once here and never twice.
    // Without any modes the list stays empty.
    if (count > 0)
        offered.push_back(count - 1);
    return offered;
}

const tagMode* CQLHDSetViewSpec::ModeAt(int position, int entry) const
{
    const std::vector<int> offered = Offered(position);
    if (entry < 0 || entry >= static_cast<int>(offered.size()))
        return nullptr;
    // The last entry leaves the channel unused and has no scale of its own, so the group's first
    // mode answers for it: with 12 modes, entry 3 of da1 gives mode 3 and not mode 11.
    const int index = entry == static_cast<int>(offered.size()) - 1 ? Rows[position].first : offered[entry];
    // The group's first mode may be missing from a short catalogue even though the last entry is
    // offered: with 2 modes, da1 offers only mode 1, and its first mode would be 3.
    return index < static_cast<int>(Modes().size()) ? &Modes()[index] : nullptr;
}

const tagMode* CQLHDSetViewSpec::ModeOf(int position, const tagMode& setting) const
{
    return ModeAt(position, ListPosition(setting, static_cast<int>(Offered(position).size())));
}

void CQLHDSetViewSpec::OnInitialUpdate()
{
    // The output ranges come from the stored records and must be known before the base class
    // builds and fills the form below.
    for (int output = 0; output < Outputs; ++output) {
        if (const tagMode* setting = Channel(FirstOutput + output))
            m_outputs[output].range = ScaledOutputRange(*setting, setting->Selection == 0);
    }
    CAnalogForm::OnInitialUpdate();
}

void CQLHDSetViewSpec::Build()
{
    const tagModule& main = Main();
    // The caps keep a group within its own positions, as 4, 2, 2 and 1 make up the 9 rows of Rows.
    // The counts stand in the order of Group, which indexes them.
    const int counts[] = {std::min<int>(main.SPECAD, 4), std::min<int>(main.SPECDA, 2), std::min<int>(main.SPECPT, 2),
                          std::min<int>(main.SPECWT, 1)};
    for (const tagGroupRow& group : Groups) {
        const int count = counts[static_cast<int>(group.group)];
        if (count > 0)
            AddGroupOf(group.group, count);
    }
    if (std::ranges::all_of(counts, [](int count) { return count == 0; }))
        AddLabel(Body(), "noChannels", tr("The main module has no built-in analog channels."));
    AddDefaultAndHelp();
}

void CQLHDSetViewSpec::AddGroupOf(Group group, int count)
{
    const tagGroupRow& row = Groups[static_cast<int>(group)];
    const tagModule& main = Main();
    QString title;
    QStringList headers = {tr("Channel"),     tr("Mode"),          tr("Zero value"),
                           tr("Analog zero"), tr("Maximum value"), tr("Analog maximum")};
    // Only the headers from ExtraColumn on differ between the groups.
    switch (group) {
    case Group::AD:
        title = tr("Analog inputs: %1").arg(main.SPECAD);
        headers << tr("Averaging\n(samples)");
        break;
    case Group::DA:
        title = tr("Analog outputs: %1").arg(main.SPECDA);
        headers << tr("Output") << tr("Output value");
        break;
    case Group::PT:
        title = tr("Temperature inputs: %1").arg(main.SPECPT);
        headers << tr("Averaging\n(samples)");
        break;
    case Group::WT:
        title = tr("Weighing inputs: %1").arg(main.SPECWT);
        headers << tr("Averaging\n(samples)") << tr("Calibration weight");
        break;
    }
    QGridLayout& table = AddTable(AddGroup(title, row.name), headers);
    for (int index = 0; index < count; ++index) {
        // The row in the table is one more than the place in the group, because row 0 belongs to
        // the headers.
        const int position = row.firstPosition + index;
        if (!Channel(position))
            continue;
        if (group == Group::DA)
            AddOutput(table, index + 1, position);
        else
            AddInput(table, index + 1, position);
    }
}

void CQLHDSetViewSpec::AddModeList(QGridLayout& table, int row, int position)
{
    QStringList names;
    for (const int index : Offered(position))
        names << Modes()[index].Name;
    // The names follow the order of Offered, so the entry that the user picks can go to SelectMode
    // as it is.
    AddModeList(table, row, ModeColumn, FieldName(position, "Mode"), position, names,
                [this, position](int entry) { SelectMode(position, entry); });
}

void CQLHDSetViewSpec::SelectMode(int position, int entry)
{
    tagMode* setting = Channel(position);
    const tagMode* mode = ModeAt(position, entry);
    if (!setting || !mode)
        return;
    const int count = static_cast<int>(Offered(position).size());
    // The setting takes the new mode first, because ScaleChanged reads the Selection that it then
    // holds.
    if (Rows[position].group == Group::DA) {
        SelectOutputMode(*setting, *mode, entry, count);
        ScaleChanged(position - FirstOutput);
    } else {
        SelectInputMode(*setting, *mode, entry, count);
    }
    // A new mode also changes other values of the channel, and only a full Fill shows those again.
    Fill();
}

tagRange CQLHDSetViewSpec::AcceptedRange(int position, bool maximum) const
{
    const tagMode* setting = Channel(position);
    const tagModule* module = Module();
    // Only the temperature inputs are held to a range about their mode; the other groups take the
    // wide range.
    if (!setting || !module || Rows[position].group != Group::PT)
        return Wide;
    if (module->Traits().widePtInputs)
        return Wide;
    // A mode that the position's list lacks, as a file may bring, is checked against nothing but the record.
    const tagMode* mode = ModeOf(position, *setting);
    if (!mode)
        return Word;
    return AroundMode(*mode, maximum);
}

void CQLHDSetViewSpec::AddInput(QGridLayout& table, int row, int position)
{
    const Group kind = Rows[position].group;
    const tagGroupRow& group = Groups[static_cast<int>(kind)];
    // The temperature inputs count on from the analog inputs when the module has those.
    const int number =
        position - group.firstPosition + 1 + (kind == Group::PT && Module() && Module()->SPECAD != 0 ? 2 : 0);
    AddChannelLabel(table, row, FieldName(position, "Label"), QString("%1%2").arg(group.text).arg(number));
    AddModeList(table, row, position);
    AddCalibrations(table, row, position, group.text, number);
    // The texts take their mode through ModeOf each time, so they follow the mode that the channel
    // has at that moment.
    AddRangeTexts(table, row, {LowerColumn, UpperColumn},
                  {FieldName(position, "AnalogZero"), FieldName(position, "AnalogMaximum")}, position,
                  [this, position](const tagMode& stored) { return ModeOf(position, stored); });
    AddAveragingAndWeight(table, row, position);
}

void CQLHDSetViewSpec::AddCalibrations(QGridLayout& table, int row, int position, const QString& groupText, int number)
{
    for (const bool maximum : {false, true}) {
        tagCalibration calibration;
        calibration.channel = position;
        calibration.maximum = maximum;
        // The range is worked out at each check, since it moves with the mode that the user
        // chooses.
        calibration.range = [this, position, maximum] { return AcceptedRange(position, maximum); };
        // The caption is copied into the function, which outlives this call and the caller's
        // string.
        calibration.refused = [this, text = groupText, number, maximum](const tagRange& range) {
            return tr("Module %1, %2 channel %3, %4: enter a value from %5 to %6.")
                .arg(GetModuleIndex())
                .arg(text)
                .arg(number)
                .arg(maximum ? "CH-D1" : "CH-D0")
                .arg(range.lowest)
                .arg(range.highest);
        };
        // After a change of mode, a temperature input goes back to its mode's value and the others to 0.
        calibration.described = [this, position, maximum](const tagMode&) {
            // A range about a mode has the mode's value in its middle: 3000 to 5000 gives 4000.
            // The wide range and the word range are not laid about a mode, so they give 0.
            const tagRange range = AcceptedRange(position, maximum);
            return Rows[position].group == Group::PT && range != Wide && range != Word
                       ? (range.lowest + range.highest) / 2
                       : 0;
        };
        calibration.length = TypedDigits;
        calibration.signCounts = false;
        AddCalibration(table, row, maximum ? MaxColumn : ZeroColumn, FieldName(position, maximum ? "Maximum" : "Zero"),
                       std::move(calibration));
    }
}

void CQLHDSetViewSpec::AddAveragingAndWeight(QGridLayout& table, int row, int position)
{
    // The record is looked up at each use and not held as a pointer, so a channel that is gone
    // gives null and the functions below do nothing.
    const auto setting = [this, position] { return Channel(position); };
    const auto used = [setting] { return setting() && setting()->Selection != tagMode::Unused; };
    // The position in the averaging list is itself what Sample stores; without a record, -1
    // selects nothing.
    QComboBox& sample = AddList(
        table, row, ExtraColumn, FieldName(position, "Averaging"), AveragingEntries(),
        [setting] { return setting() ? setting()->Sample : -1; },
        [setting](int entry) {
            if (tagMode* stored = setting())
                stored->Sample = static_cast<qint16>(entry);
        });
    EnableWhen(sample, used);

    if (Rows[position].group == Group::WT) {
        // Serves both the checked number and the typing, so the two store the weight in the same
        // way.
        const auto store = [setting](int value) {
            if (tagMode* stored = setting())
                stored->ExtraValue = static_cast<qint16>(value);
        };
        CNumberField& extra = AddNumber(
            table, row, LastColumn, FieldName(position, "CalibrationWeight"), Word.lowest, Word.highest,
            [setting] { return setting() ? setting()->ExtraValue : 0; }, store);
        StoreWhileTyping(extra, TypedDigits, false, store);
        EnableWhen(extra, used);
    }
}

void CQLHDSetViewSpec::AddOutput(QGridLayout& table, int row, int position)
{
    // The place in m_outputs, which counts the outputs from 0: position 5 is output 1 and is
    // captioned DA2.
    const int output = position - FirstOutput;
    AddChannelLabel(table, row, FieldName(position, "Label"), QString("DA%1").arg(output + 1));
    AddModeList(table, row, position);

    AddOutputCells(
        table, row, ZeroColumn, position,
        {FieldName(position, "Zero"), FieldName(position, "Maximum"), FieldName(position, "AnalogZero"),
         FieldName(position, "AnalogMaximum"), FieldName(position, "Output"), FieldName(position, "OutputValue")},
        m_outputs[output],
        [output](const tagRange& range) {
            return tr("Output %1: the output value must lie from %2 to %3.")
                .arg(output + 1)
                .arg(range.lowest)
                .arg(range.highest);
        },
        [this, output] { ScaleChanged(output); },
        [this, position](const tagMode& setting) { return ModeOf(position, setting); });
}

// Brings the output's range and values in line with its scale after a change of mode, zero or
// maximum, and after the defaults.
void CQLHDSetViewSpec::ScaleChanged(int output)
{
    tagMode* setting = Channel(FirstOutput + output);
    if (!setting)
        return;
    // An unused output has no mode here and so counts as not bipolar. Selection is an entry of the
    // position's list, which is why it goes through ModeAt.
    const tagMode* mode =
        setting->Selection == tagMode::Unused ? nullptr : ModeAt(FirstOutput + output, setting->Selection);
    FollowScale(*setting, mode && IsBipolar(mode->Name), m_outputs[output]);
}

// Leaves every channel but the weighing input unused, with the scale of its group's first mode.
// The button that calls this fills the form and marks the project afterwards.
void CQLHDSetViewSpec::RestoreDefaults()
{
    for (int position = 0; position < Positions; ++position) {
        tagMode* setting = Channel(position);
        const tagPositionRow& row = Rows[position];
        // The weighing input keeps its settings, and a group whose first mode the catalogue lacks
        // has no defaults to copy.
        if (!setting || row.group == Group::WT || row.first >= static_cast<int>(Modes().size()))
            continue;
        const tagMode& first = Modes()[row.first];
        // Must come before ScaleChanged, which reads Selection and so treats the output as unused.
        setting->Selection = tagMode::Unused;
        setting->Zero = first.Zero;
        setting->Max = first.Max;
        if (row.group == Group::DA) {
            setting->Check = first.Check;
            setting->Out = first.Out;
            ScaleChanged(position - FirstOutput);
        } else {
            setting->Sample = first.Sample;
        }
    }
}
