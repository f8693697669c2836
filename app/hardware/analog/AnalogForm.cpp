/*
 * Supplies what forms of analog channels build on: access to the module's channel records, table
 * cells that show and store them, and the rules for modes and ranges. The cells look a record up
 * by channel number whenever they run instead of keeping a pointer to it. After a mode or scale
 * change, the output range is worked out anew and the output value pulled into it. Fields
 * corrected from code are written under a CFilling, and the typing handlers check IsFilling, so
 * that such writes are not taken for the user's typing.
 */
#include "app/hardware/analog/AnalogForm.h"

#include "app/hardware/forms/NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CAnalogForm::CAnalogForm(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

void CAnalogForm::OnInitialUpdate()
{
    // Copied before the base class opens the form, so whatever happens to the channels from there
    // on counts as a change. Without a module the copy stays empty and OpenedChannel gives null.
    if (const tagModule* module = Module())
        m_opened = module->ChannelList;
    CModuleForm::OnInitialUpdate();
}

tagMode* CAnalogForm::Channel(int index) const
{
    tagModule* module = Module();
    if (!module || index < 0 || index >= static_cast<int>(module->ChannelList.size()))
        return nullptr;
    // Points into the module's vector: use it at once and do not keep it, as a change of the
    // list's size can move the records.
    return &module->ChannelList[index];
}

const tagMode* CAnalogForm::OpenedChannel(int index) const
{
    return index >= 0 && index < static_cast<int>(m_opened.size()) ? &m_opened[index] : nullptr;
}

bool CAnalogForm::ChannelsChanged() const
{
    const tagModule* module = Module();
    return module && module->ChannelList != m_opened;
}

const std::vector<tagMode>& CAnalogForm::Modes() const
{
    static const std::vector<tagMode> none;
    const tagModule* module = Module();
    return module ? module->modes : none;
}

void CAnalogForm::ResetChannels(int count,
                                const std::function<void(int channel, tagMode& setting, const tagMode& unused)>& take)
{
    if (Modes().empty())
        return;
    const tagMode& unused = Modes().back();
    for (int channel = 0; channel < count; ++channel) {
        if (tagMode* setting = Channel(channel)) {
            // Set before take runs, so take sees an unused channel and has the last word on the
            // record.
            setting->Selection = tagMode::Unused;
            take(channel, *setting, unused);
        }
    }
}

int CAnalogForm::ChannelsShown(int count, int limit) const
{
    const tagModule* module = Module();
    const int records = module ? static_cast<int>(module->ChannelList.size()) : 0;
    // A count of 8 with a limit of 4 and 6 records gives 4 rows; without a module there are none.
    return std::min({count, limit, records});
}

QGridLayout& CAnalogForm::AddTable(QGroupBox& group, const QStringList& headers)
{
    auto* table = new QGridLayout(&group);
    for (int column = 0; column < headers.size(); ++column) {
        auto* header = new QLabel(headers[column]);
        header->setObjectName(QString("header%1").arg(column));
        header->setWordWrap(true);
        table->addWidget(header, 0, column);
    }
    // The column after the last header is empty and takes the spare width, so the cells stay close
    // together.
    table->setColumnStretch(headers.size(), 1);
    return *table;
}

QLabel& CAnalogForm::AddChannelLabel(QGridLayout& table, int row, const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    table.addWidget(label, row, 0);
    return *label;
}

QComboBox& CAnalogForm::AddModeList(QGridLayout& table, int row, int column, const QString& name, int channel,
                                    const QStringList& entries, Setter select)
{
    return AddList(
        table, row, column, name, entries,
        [this, channel, count = static_cast<int>(entries.size())] {
            const tagMode* setting = Channel(channel);
            return setting ? AnalogChannel::ListPosition(*setting, count) : -1;
        },
        std::move(select));
}

QLineEdit& CAnalogForm::AddText(QGridLayout& table, int row, int column, const QString& name,
                                std::function<QString()> text)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    // Looks like the text it is, not like a field to type in.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
    table.addWidget(edit, row, column);
    AddRefresher([edit, text = std::move(text)] { edit->setText(text()); });
    return *edit;
}

void CAnalogForm::AddRangeTexts(QGridLayout& table, int row, std::pair<int, int> columns,
                                std::pair<QString, QString> names, int channel, ModeLookup mode)
{
    for (const bool maximum : {false, true}) {
        // The first of each pair belongs to the zero, the second to the maximum. The mode is
        // looked up at every refresh, so the texts follow a new choice.
        AddText(table, row, maximum ? columns.second : columns.first, maximum ? names.second : names.first,
                [this, channel, maximum, mode] {
                    const tagMode* setting = Channel(channel);
                    return setting ? AnalogChannel::RangeText(*setting, mode(*setting), maximum) : QString();
                });
    }
}

QCheckBox& CAnalogForm::AddCheck(QGridLayout& table, int row, int column, const QString& name, const QString& text,
                                 Getter get, Setter set)
{
    // The base class adds its box to a box layout, not to a grid cell; the widget in between
    // carries one, without margins of its own.
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    QCheckBox& check = CModuleForm::AddCheck(*layout, name, text, std::move(get), std::move(set));
    table.addWidget(cell, row, column);
    return check;
}

void CAnalogForm::StoreWhileTyping(CNumberField& field, int length, bool signCounts, std::function<void(int)> store)
{
    // Reads the field rather than the signal's text: the field has taken out a misplaced minus sign by now.
    connect(&field, &QLineEdit::textEdited, this, [this, &field, length, signCounts, store = std::move(store)] {
        if (IsFilling() || !Module())
            return;
        QString text = field.text();
        // With length 5 and the sign not counted, -12345 may keep 6 characters while 123456 is cut
        // to 12345. With length 6 and the sign counted, -10000 just fits.
        const int kept = length + (!signCounts && text.startsWith(u'-') ? 1 : 0);
        if (text.size() > kept)
            text.truncate(kept);
        if (text != field.text()) {
            const CFilling filling(*this);
            field.setText(text);
        }
        // Puts the cursor at the end after every edit, also after one in the middle of the number.
        field.setCursorPosition(text.size());
        if (field.AcceptsTyped()) {
            store(field.Value());
            UpdateControls();
            MarkModified();
        }
    });
}

CNumberField& CAnalogForm::AddCalibration(QGridLayout& table, int row, int column, const QString& name,
                                          tagCalibration calibration)
{
    const int channel = calibration.channel;
    const bool maximum = calibration.maximum;
    const auto field = [this, channel, maximum]() -> qint16* {
        tagMode* setting = Channel(channel);
        return !setting ? nullptr : maximum ? &setting->Max : &setting->Zero;
    };
    const auto store = [field](int value) {
        if (qint16* stored = field())
            *stored = static_cast<qint16>(value);
    };
    CNumberField& number = AddNumber(
        table, row, column, name, AnalogChannel::Word.lowest, AnalogChannel::Word.highest,
        [field] {
            const qint16* stored = field();
            return stored ? *stored : 0;
        },
        store, [range = calibration.range, refused = calibration.refused] { return refused(range()); });
    RestoreRefusedTo(number, [this, channel, maximum, described = calibration.described, range = calibration.range] {
        const tagMode* setting = Channel(channel);
        const tagMode* opened = OpenedChannel(channel);
        if (!setting)
            return 0;
        // The opening value counts only while the Selection equals the one at opening, since
        // another mode has another scale. With neither an opening value nor a mode, 0 goes into
        // Nearest: a range of 3000 to 5000 turns that into 3000, and an opening value of 5500 into
        // 5000.
        int restored = 0;
        if (opened && opened->Selection == setting->Selection)
            restored = maximum ? opened->Max : opened->Zero;
        else if (const tagMode* mode = AnalogChannel::ModeOf(*setting, Modes()))
            restored = described(*mode);
        // What the channel had, or its mode gives, may itself lie outside the range: the refusal never keeps that.
        return range().Nearest(restored);
    });
    StoreWhileTyping(number, calibration.length, calibration.signCounts, store);
    // The range is asked anew at each refresh, since it may depend on the mode; the word limits
    // above only start the field off.
    AddRefresher([&number, range = calibration.range] {
        const AnalogChannel::tagRange accepted = range();
        number.SetRange(accepted.lowest, accepted.highest);
    });
    EnableWhen(number, [this, channel] {
        const tagMode* setting = Channel(channel);
        return setting && setting->Selection != tagMode::Unused;
    });
    return number;
}

QString CAnalogForm::SettingsTitle() const
{
    const tagModule* module = Module();
    return module ? tr("%1 Settings").arg(module->TypeName) : QString();
}

void CAnalogForm::AddDefaultAndModelHelp(const QString& defaultTip)
{
    const auto help = [this] {
        if (const tagModule* module = Module())
            Services().help.ShowHelpKeyword(module->TypeName);
    };
    AddDefaultAndHelp(defaultTip, {tr("Explains this module (F1)"), help});
    AddCommand(Command::ContextHelp, help);
}

void CAnalogForm::PullOutputInto(tagMode& setting, const AnalogChannel::tagRange& range, CNumberField* field)
{
    // A value already inside stays, and its field is not rewritten.
    if (range.Contains(setting.Out))
        return;
    // An output of 6000 in a range of 0 to 4000 becomes 4000. The record is corrected even when
    // there is no field yet.
    setting.Out = static_cast<qint16>(range.Nearest(setting.Out));
    if (field) {
        const CFilling filling(*this);
        field->SetValue(setting.Out);
    }
}

void CAnalogForm::SetOutputChecked(tagMode* setting, bool on, const std::function<AnalogChannel::tagRange()>& range)
{
    if (setting) {
        setting->Check = static_cast<qint16>(on);
        // Check is stored first because range may read it. A cleared box leaves Out at 0, so
        // ticking it again with a range of 1000 to 5000 gives 1000.
        setting->Out = on ? static_cast<qint16>(range().Nearest(setting->Out)) : 0;
    }
    Fill();
}

void CAnalogForm::AddOutputCells(QGridLayout& table, int row, int column, int channel, const tagOutputNames& names,
                                 tagOutput& output, std::function<QString(const AnalogChannel::tagRange&)> refused,
                                 std::function<void()> scaleChanged, ModeLookup mode)
{
    using AnalogChannel::Wide;
    const auto setting = [this, channel] { return Channel(channel); };
    const auto used = [setting] { return setting() && setting()->Selection != tagMode::Unused; };

    // Counted from column, the zero value stands at 0, its text at 1, the maximum at 2, its text
    // at 3, the box at 4 and the output at 5.
    for (const bool maximum : {false, true}) {
        CNumberField& scale = AddNumber(
            table, row, column + (maximum ? 2 : 0), maximum ? names.maximum : names.zero, Wide.lowest, Wide.highest,
            [setting, maximum] { return setting() ? (maximum ? setting()->Max : setting()->Zero) : 0; },
            [setting, maximum, scaleChanged](int value) {
                if (tagMode* stored = setting()) {
                    (maximum ? stored->Max : stored->Zero) = static_cast<qint16>(value);
                    // Runs after the store, so that it can work from the new scale value. It must
                    // hold a function, since an empty std::function throws when called.
                    scaleChanged();
                }
            });
        // A scale value beyond the wide range is pulled back to its end as it is typed. It goes to the record when the
        // field is left, so that the output follows the whole number and not each of its digits.
        connect(&scale, &QLineEdit::textEdited, this, [this, &scale] {
            const int value = scale.Value();
            // Typing 12000 turns into 10000 at once, and -20000 into -10000.
            if (!IsFilling() && !Wide.Contains(value)) {
                const CFilling filling(*this);
                scale.SetValue(Wide.Nearest(value));
            }
        });
        EnableWhen(scale, used);
    }
    AddRangeTexts(table, row, {column + 1, column + 3}, {names.lowerText, names.upperText}, channel, std::move(mode));

    QCheckBox& check = AddCheck(
        table, row, column + 4, names.check, tr("Set"), [setting] { return setting() ? setting()->Check : 0; },
        [this, setting, &output](int on) { SetOutputChecked(setting(), on != 0, [&output] { return output.range; }); });
    EnableWhen(check, used);

    const auto store = [setting](int value) {
        if (tagMode* stored = setting())
            stored->Out = static_cast<qint16>(value);
    };
    // The refresher below narrows the wide range to output.range, which starts as 0 to 0 and
    // changes with FollowScale.
    CNumberField& value = AddNumber(
        table, row, column + 5, names.value, Wide.lowest, Wide.highest,
        [setting] { return setting() ? setting()->Out : 0; }, store,
        [&output, refused = std::move(refused)] { return refused(output.range); });
    output.field = &value;
    // A number outside goes to the nearer end of the range; an empty field has none, and keeps what it held.
    RestoreRefusedTo(value, [&output, &value, setting] {
        return output.range.Nearest(value.HasNumber() || !setting() ? value.Value() : setting()->Out);
    });
    // Six characters are what -10000 needs, the longest number in the wide range.
    StoreWhileTyping(value, 6, true, store);
    AddRefresher([&output, &value] { value.SetRange(output.range.lowest, output.range.highest); });
    EnableWhen(value, [used, setting] { return used() && setting()->Check != 0; });
}

void CAnalogForm::FollowScale(tagMode& setting, bool bipolar, tagOutput& output)
{
    // The range is renewed first, since the pull uses it. Zero 0 and Max 4000 in a bipolar mode
    // give -4000 to 4000, so an output of -5000 becomes -4000 and one of -3000 stays.
    output.range = AnalogChannel::ScaledOutputRange(setting, bipolar);
    PullOutputInto(setting, output.range, output.field);
}

namespace AnalogChannel {

QStringList AveragingEntries()
{
    // Records store the position, so the order must stay: position p stands for 2 to the power p +
    // 1 samples.
    return {"2", "4", "8", "16", "32", "64", "128", "256"};
}

QStringList ModeNames(const std::vector<tagMode>& modes)
{
    QStringList names;
    for (const tagMode& mode : modes)
        names << mode.Name;
    return names;
}

int ListPosition(const tagMode& channel, int count)
{
    // In a list of 5, tagMode::Unused gives 4, Selection 2 gives 2 and Selection 7 gives -1. An
    // empty list gives -1 for every channel.
    if (channel.Selection == tagMode::Unused)
        return count - 1;
    return channel.Selection >= 0 && channel.Selection < count ? channel.Selection : -1;
}

qint16 SelectionAt(int position, int count)
{
    // The inverse of ListPosition: in a list of 5, position 4 becomes tagMode::Unused and position
    // 2 stays 2.
    return position == count - 1 ? tagMode::Unused : static_cast<qint16>(position);
}

const tagMode* ModeOf(const tagMode& channel, const std::vector<tagMode>& modes)
{
    const int position = ListPosition(channel, static_cast<int>(modes.size()));
    return position < 0 ? nullptr : &modes[position];
}

QString RangeText(const tagMode& channel, const tagMode* mode, bool maximum)
{
    const QString& own = maximum ? channel.AMax : channel.AZero;
    if (!own.isEmpty() || !mode)
        return own;
    return maximum ? mode->AMax : mode->AZero;
}

namespace {

bool KeepsItsNumbers(const tagMode& channel, int position, int count)
{
    // The last entry never keeps numbers, so that choosing it resets the channel even when it is
    // already unused.
    return position != count - 1 && position == ListPosition(channel, count);
}

/// What every choice of a mode takes, whatever numbers the channel keeps.
void TakeMode(tagMode& channel, const tagMode& mode, int position, int count)
{
    channel.AZero = mode.AZero;
    channel.AMax = mode.AMax;
    channel.Selection = SelectionAt(position, count);
}

} // namespace

void SelectInputMode(tagMode& channel, const tagMode& mode, int position, int count)
{
    // Must come before TakeMode, which overwrites the Selection that KeepsItsNumbers compares. A
    // channel calibrated to a Max of 4050 keeps it when its mode is chosen again; another mode
    // brings its own Max.
    if (!KeepsItsNumbers(channel, position, count)) {
        channel.Zero = mode.Zero;
        channel.Max = mode.Max;
        channel.Sample = mode.Sample;
    }
    TakeMode(channel, mode, position, count);
}

void SelectInputMode(tagMode& channel, const std::vector<tagMode>& modes, int position)
{
    const int count = static_cast<int>(modes.size());
    if (position >= 0 && position < count)
        SelectInputMode(channel, modes[position], position, count);
}

void SelectOutputMode(tagMode& channel, const tagMode& mode, int position, int count)
{
    if (!KeepsItsNumbers(channel, position, count)) {
        channel.Zero = mode.Zero;
        channel.Max = mode.Max;
        channel.Out = mode.Out;
        // Other modes leave the box as it was. Out then still has to be brought into the range of
        // the new scale, which FollowScale does.
        if (position == count - 1)
            channel.Check = mode.Check;
    }
    TakeMode(channel, mode, position, count);
}

tagRange AroundMode(const tagMode& mode, bool maximum)
{
    const int described = maximum ? mode.Max : mode.Zero;
    // A described maximum of 4000 accepts 3000 to 5000.
    return {described - 1000, described + 1000};
}

tagRange SymmetricOutputRange(int zero, int max)
{
    const int half = std::abs(max - zero);
    // Zero 1000 and Max 5000 give -3000 to 5000; Zero 8000 and Max 2000 give 2000 to 14000, cut to
    // 10000.
    return {std::max(zero - half, Wide.lowest), std::min(zero + half, Wide.highest)};
}

tagRange PlainOutputRange(int zero, int max)
{
    // Zero may be the larger: 4000 and 0 give 0 to 4000. Nearest relies on this order, as
    // std::clamp needs a lower bound no greater than the upper.
    return {std::min(zero, max), std::max(zero, max)};
}

tagRange ScaledOutputRange(const tagMode& channel, bool bipolar)
{
    return bipolar ? SymmetricOutputRange(channel.Zero, channel.Max) : PlainOutputRange(channel.Zero, channel.Max);
}

bool IsBipolar(const QString& modeName)
{
    // True for a hyphen anywhere in the name, be it a sign or a dash between two values.
    return modeName.contains(u'-');
}

} // namespace AnalogChannel
