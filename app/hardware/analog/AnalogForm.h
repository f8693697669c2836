#pragma once

#include "app/hardware/forms/ModuleForm.h"
#include "catalogue/records/Module.h"

class QLineEdit;

namespace AnalogChannel {

/// The averaging lists: "2" to "256" samples, stored as positions 0 to 7.
QStringList AveragingEntries();
/// The names of a mode list.
QStringList ModeNames(const std::vector<tagMode>& modes);
/// Where the channel's mode stands in a list of `count`, or -1 when the list has no such entry.
int ListPosition(const tagMode& channel, int count);
/// The Selection for position `position` of a list of `count`.
qint16 SelectionAt(int position, int count);
/// The mode description that the channel's Selection names, or null.
const tagMode* ModeOf(const tagMode& channel, const std::vector<tagMode>& modes);
/// The channel's text for the analog value of its zero or its maximum: its own, or where it has none, as after an
/// upload, which does not carry the texts, that of its mode.
QString RangeText(const tagMode& channel, const tagMode* mode, bool maximum);

/// Chooses `mode`, at position `position` of a list of `count`, for an input channel: the description's numbers,
/// unless the channel already has that mode and uses it, and the description's range texts either way.
void SelectInputMode(tagMode& channel, const tagMode& mode, int position, int count);
/// The same with position `position` of `modes`; nothing for a position that the list lacks.
void SelectInputMode(tagMode& channel, const std::vector<tagMode>& modes, int position);
/// The same for an output channel, whose numbers are its scale values and its output; the last entry, which leaves
/// the channel unused, clears its check box too.
void SelectOutputMode(tagMode& channel, const tagMode& mode, int position, int count);

/// An accepted range, both ends included.
struct tagRange
{
    int lowest = 0;
    int highest = 0;
    bool Contains(int value) const { return value >= lowest && value <= highest; }
    int Nearest(int value) const { return std::clamp(value, lowest, highest); }
    bool operator==(const tagRange&) const = default;
};

/// The range of a number that a 16-bit record holds.
inline constexpr tagRange Word{-32768, 32767};
/// Any scaled value of the wide-range modules.
inline constexpr tagRange Wide{-10000, 10000};

/// Where a calibration number of a channel in `mode` must lie: within 1000 of the mode's zero or maximum value.
tagRange AroundMode(const tagMode& mode, bool maximum);

/// The output of an analog output channel around its zero value: as far below Zero as Max lies from it.
tagRange SymmetricOutputRange(int zero, int max);
/// From Zero to Max, whichever way round they are.
tagRange PlainOutputRange(int zero, int max);
/// The range of an output channel's value by its scale values: symmetric for a mode on both sides of zero.
tagRange ScaledOutputRange(const tagMode& channel, bool bipolar);
/// The mode names that hold a minus sign stand for outputs on both sides of zero.
bool IsBipolar(const QString& modeName);

} // namespace AnalogChannel

/// What the forms of analog channels share: the channel records of their module, the mode lists and the rules by
/// which a typed number goes to the record.
///
/// A channel's Selection is the position of its mode in the list, except that the list's last entry (the channel not
/// used) is stored as tagMode::Unused. A Selection that a file brings and the list does not have selects nothing and
/// is range-checked against nothing but the record's width.
class CAnalogForm : public CModuleForm
{
    Q_OBJECT

public:
    CAnalogForm(CMDIDocument& hardware, int moduleIndex);

    /// Remembers the channels as they are, for the values that a refused number goes back to.
    void OnInitialUpdate() override;

protected:
    /// Channel `index` of the module, or null when the module has fewer or is gone.
    tagMode* Channel(int index) const;
    /// The channel as the form found it when it opened.
    const tagMode* OpenedChannel(int index) const;
    /// Whether any channel differs from what the form found when it opened.
    bool ChannelsChanged() const;
    /// The module's modes, the last of which leaves a channel unused.
    const std::vector<tagMode>& Modes() const;
    /// Puts the first `count` channels back to "not used"; `take` copies into each what the form keeps of the mode
    /// list's last entry. Nothing when the module has no modes.
    void ResetChannels(int count,
                       const std::function<void(int channel, tagMode& setting, const tagMode& unused)>& take);
    /// The module's channel count as it reaches `limit` rows, and no further than its records.
    int ChannelsShown(int count, int limit) const;

    /// A table of channels: `headers` in the first row, a channel in each row below.
    QGridLayout& AddTable(QGroupBox& group, const QStringList& headers);
    /// The label in front of a channel's row.
    QLabel& AddChannelLabel(QGridLayout& table, int row, const QString& name, const QString& text);
    /// A channel's list of modes: it shows where the channel's Selection stands among `entries`, and hands the
    /// position that the user chooses to `select`.
    QComboBox& AddModeList(QGridLayout& table, int row, int column, const QString& name, int channel,
                           const QStringList& entries, Setter select);
    /// A read-only text that follows the record.
    QLineEdit& AddText(QGridLayout& table, int row, int column, const QString& name, std::function<QString()> text);
    /// The channel's mode description in its own list, or null.
    using ModeLookup = std::function<const tagMode*(const tagMode& channel)>;
    /// The texts of a channel's analog zero and maximum, in `columns`, by RangeText with the mode that `mode` finds.
    void AddRangeTexts(QGridLayout& table, int row, std::pair<int, int> columns, std::pair<QString, QString> names,
                       int channel, ModeLookup mode);
    /// A check box in a cell of a table.
    QCheckBox& AddCheck(QGridLayout& table, int row, int column, const QString& name, const QString& text, Getter get,
                        Setter set);
    using CModuleForm::AddCheck;

    /// Typing keeps a minus sign only in front and at most `length` characters, the sign counted or not; a number
    /// that the field accepts is stored at once, one that it refuses waits for the check when the field is left.
    void StoreWhileTyping(CNumberField& field, int length, bool signCounts, std::function<void(int)> store);

    /// A channel's zero or maximum value, checked against `range` when its field is left.
    struct tagCalibration
    {
        int channel = 0;
        bool maximum = false;
        std::function<AnalogChannel::tagRange()> range;
        /// The message for a refused number.
        std::function<QString(const AnalogChannel::tagRange&)> refused;
        /// What a refused number goes back to when the channel's mode has changed since the form opened.
        std::function<int(const tagMode& mode)> described;
        /// The typing rule of StoreWhileTyping.
        int length = 6;
        bool signCounts = true;
    };
    /// Enabled while the channel is used; a refused number goes back to what the channel had when the form opened,
    /// or to its mode's value once its mode has changed, and to the nearer end of the range when that lies outside.
    CNumberField& AddCalibration(QGridLayout& table, int row, int column, const QString& name,
                                 tagCalibration calibration);

    /// The module's name and "Settings", the title of the forms that have one of their own.
    QString SettingsTitle() const;
    /// The Default button, and a Help button that with F1 opens the page of the module's model.
    void AddDefaultAndModelHelp(const QString& defaultTip);

    /// Pulls an output channel's value into `range`, in the record and in its field, which a change of the scale
    /// values would otherwise leave showing a number that the record no longer holds.
    void PullOutputInto(tagMode& setting, const AnalogChannel::tagRange& range, CNumberField* field);

    /// Ticks or clears an output channel's box and shows the channel as the record then holds it. A cleared box sets
    /// the output to 0; a ticked one brings the output into `range`, asked with the box ticked, so that a ticked
    /// output never lies beyond its range.
    void SetOutputChecked(tagMode* setting, bool on, const std::function<AnalogChannel::tagRange()>& range);

    /// What the form keeps of an output channel besides its record.
    struct tagOutput
    {
        /// Where its value must lie; it follows the scale values.
        AnalogChannel::tagRange range;
        CNumberField* field = nullptr;
    };
    /// The names of an output channel's fields.
    struct tagOutputNames
    {
        QString zero;
        QString maximum;
        QString lowerText;
        QString upperText;
        QString check;
        QString value;
    };
    /// The cells of output channel `channel` from column `column` on: zero value, analog zero, maximum value, analog
    /// maximum, the check box and the output value. A scale value is held within the wide range as it is typed and
    /// stored when its field is left, after which `scaleChanged` runs. The check box enables the output value, which
    /// is stored as it is typed while it lies in `output`'s range; one that does not is refused with the message
    /// `refused` gives and goes to the nearer end of the range. `output` lives as long as the form. `mode` finds the
    /// channel's mode in the list that the channel's Selection counts in.
    void AddOutputCells(QGridLayout& table, int row, int column, int channel, const tagOutputNames& names,
                        tagOutput& output, std::function<QString(const AnalogChannel::tagRange&)> refused,
                        std::function<void()> scaleChanged, ModeLookup mode);
    /// After the scale values or the mode changed: the output's range by the mode's sign, and its value pulled in.
    void FollowScale(tagMode& setting, bool bipolar, tagOutput& output);

private:
    std::vector<tagMode> m_opened;
};
