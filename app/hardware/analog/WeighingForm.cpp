/*
 * Shows the module's weighing channels as rows of one table, where the rows beyond the module's
 * own channels are greyed placeholders. The controls hold no state: each reads and writes through
 * Record, which finds the channel's record anew at every use. Choosing another mode or switching
 * the full scale resets values that other cells show, so those two setters fill the whole form
 * again. The numbers are stored as they are typed, and the base class judges them when the field
 * is left.
 */
#include "app/hardware/analog/WeighingForm.h"

#include "app/hardware/forms/NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

// The order must match the headers that Build gives to the table.
enum Column { LabelColumn, ModeColumn, SensitivityColumn, CheckColumn, FullScaleColumn, WeightColumn, AverageColumn };

/// The two entries of a mode list and the modes they store.
constexpr quint16 ModeValues[] = {0, tagMode::Unused};
/// The averaging list stores the count itself.
constexpr quint16 AverageCounts[] = {2, 4, 8, 16, 32, 64, 128, 256};
/// The values are 16 bits without a sign.
constexpr int Highest = 65535;

// Turns a stored value into its place in a list: 32 is entry 4 of AverageCounts. A value that the
// list lacks, such as 100, gives -1, and the list then shows no choice.
template <std::size_t Size>
int PositionOf(const quint16 (&values)[Size], quint16 value)
{
    const auto found = std::ranges::find(values, value);
    return found == std::end(values) ? -1 : static_cast<int>(found - std::begin(values));
}

} // namespace

// Null when the form has no module. The channel must lie from 0 to Channels - 1, as it is not
// checked here.
tagWTModule* CQLHDSetViewWT::Record(int channel) const
{
    tagModule* module = Module();
    return module ? &module->WT[channel] : nullptr;
}

void CQLHDSetViewWT::Build()
{
    const tagModule* module = Module();
    // A module that reports 8 inputs still gets 4 rows in use, and without a module all 4 rows are
    // placeholders.
    const int inUse = module ? std::min<int>(module->AD, Channels) : 0;
    QGridLayout& table = AddTable(AddGroup(tr("Weighing channels"), "channels"),
                                  {tr("Channel"), tr("Mode"), tr("Sensitivity"), tr("Full scale"),
                                   tr("Full-scale value"), tr("Calibration weight"), tr("Averaging\n(samples)")});
    for (int channel = 0; channel < Channels; ++channel) {
        if (channel < inUse) {
            AddChannel(table, channel);
            continue;
        }
        // A channel that the module lacks keeps only its empty mode list.
        auto* label = new QLabel(tr("CH%1").arg(channel + 1));
        label->setObjectName(RepeatedName("ch", channel, "Label"));
        label->setEnabled(false);
        table.addWidget(label, channel + 1, LabelColumn);
        auto* empty = new QComboBox;
        empty->setObjectName(RepeatedName("ch", channel, "Mode"));
        empty->setEnabled(false);
        table.addWidget(empty, channel + 1, ModeColumn);
    }
    AddDefaultAndModelHelp(tr("Gives every channel in use its default settings"));
}

void CQLHDSetViewWT::AddChannel(QGridLayout& table, int channel)
{
    const auto name = [channel](const char* field) { return RepeatedName("ch", channel, field); };
    // Row 0 belongs to the headers.
    const int row = channel + 1;
    AddChannelLabel(table, row, name("Label"), tr("CH%1").arg(channel + 1));
    const auto record = [this, channel] { return Record(channel); };
    const auto used = [record] { return record() && record()->Mode != tagMode::Unused; };

    // Choosing the present mode again must change nothing, because the setter loads the defaults
    // and would wipe the channel's settings.
    AddList(
        table, row, ModeColumn, name("Mode"), {tr("In use"), tr("Not used")},
        [record] { return record() ? PositionOf(ModeValues, record()->Mode) : -1; },
        [this, record](int position) {
            if (tagWTModule* stored = record()) {
                // Another mode starts from the defaults.
                stored->LoadDefault();
                // Comes after the defaults, so that the chosen mode stands whatever they hold.
                stored->Mode = ModeValues[position];
            }
            // The defaults have replaced the numbers in the other cells, which the base class does
            // not show again after a mere change.
            Fill();
        },
        Rechoosing::ChangesNothing);

    EnableWhen(AddValue(table, channel, "Sensitivity", SensitivityColumn, &tagWTModule::Sensitivity,
                        tr("Channel %1: the sensitivity must lie from %2 to %3.")),
               used);
    QCheckBox& check = AddCheck(
        table, row, CheckColumn, name("FullScale"), tr("Set"), [record] { return record() ? record()->Check : false; },
        [this, record](int on) {
            if (tagWTModule* stored = record()) {
                stored->Check = on != 0;
                // Switching the full scale either way puts its value back to that of a fresh
                // record, so a value typed earlier does not come back.
                stored->FullScale = tagWTModule{}.FullScale;
            }
            Fill();
        });
    EnableWhen(check, used);
    // The value can be edited only while its box is checked. The test for use comes first, as it
    // also makes sure that there is a record to read.
    EnableWhen(AddValue(table, channel, "FullScaleValue", FullScaleColumn, &tagWTModule::FullScale,
                        tr("Channel %1: the full-scale value must lie from %2 to %3.")),
               [used, record] { return used() && record()->Check; });
    EnableWhen(AddValue(table, channel, "CalibrationWeight", WeightColumn, &tagWTModule::CalibrationWeight,
                        tr("Channel %1: the calibration weight must lie from %2 to %3.")),
               used);

    EnableWhen(AddAveraging(table, channel), used);
}

// The member pointer picks which number of the record the field edits, so the three number columns
// share this code. The refusal text needs places for the channel and for the two limits.
CNumberField& CQLHDSetViewWT::AddValue(QGridLayout& table, int channel, const char* field, int column,
                                       quint16 tagWTModule::*member, const QString& refused)
{
    const auto record = [this, channel] { return Record(channel); };
    const auto store = [record, member](int value) {
        if (tagWTModule* stored = record())
            stored->*member = static_cast<quint16>(value);
    };
    // A refusal for the second channel names channel 2 and the limits 0 and 65535.
    CNumberField& number = AddNumber(
        table, channel + 1, column, RepeatedName("ch", channel, field), 0, Highest,
        [record, member] { return record() ? record()->*member : 0; }, store,
        [refused, channel] { return refused.arg(channel + 1).arg(0).arg(Highest); });
    // Five digits are enough for the highest value, 65535.
    StoreWhileTyping(number, 5, true, store);
    return number;
}

QComboBox& CQLHDSetViewWT::AddAveraging(QGridLayout& table, int channel)
{
    const auto record = [this, channel] { return Record(channel); };
    QStringList counts;
    for (const quint16 count : AverageCounts)
        counts << QString::number(count);
    // The list works with positions while the record holds the count, so both ways go through
    // AverageCounts: entry 3 stores 16.
    return AddList(
        table, channel + 1, AverageColumn, RepeatedName("ch", channel, "Averaging"), counts,
        [record] { return record() ? PositionOf(AverageCounts, record()->AverageCount) : -1; },
        [record](int position) {
            if (tagWTModule* stored = record())
                stored->AverageCount = AverageCounts[position];
        });
}

void CQLHDSetViewWT::RestoreDefaults()
{
    const tagModule* module = Module();
    // The module is tested before its channel count is read, and a module that exists also makes
    // Record give a record.
    for (int channel = 0; module && channel < std::min<int>(module->AD, Channels); ++channel)
        Record(channel)->LoadDefault();
}
