#include "app/hardware/motion/PulseOutputBoardForm.h"

#include "app/framework/controls/NumberEdit.h"
#include "app/services/Prompts.h"
#include "app/services/commands/CommandTable.h"
#include "platform/Numbers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <limits>

namespace {

/// A number of a channel: its field, its range and where it lies in the record.
struct tagPGNumber
{
    /// The field's name after the output's, as in `out1MaxSpeed`.
    const char* name;
    const char* label;
    int first;
    int last;
    /// The board takes no more than seven characters. The jog speed alone is not cut, and a refused jog speed goes
    /// back to what it held before the typing rather than to what the form opened with.
    bool cut;
    int (*get)(const tagPGModule&);
    void (*set)(tagPGModule&, int);

    bool Accepts(qint64 value) const { return value >= first && value <= last; }
    /// Home positions take a sign, and the board reads every other number without one.
    bool Signed() const { return first < 0; }
};

#define PG_FIELD(field, type)                                                                                          \
    [](const tagPGModule& r) { return static_cast<int>(r.field); },                                                    \
        [](tagPGModule& r, int value) { r.field = static_cast<type>(value); }

const tagPGNumber Numbers[] = {
    {"MaxSpeed", QT_TRANSLATE_NOOP("CQLHDSetView2PG", "&Maximum speed (Hz):"), 1, 200000, true,
     PG_FIELD(MaxSpeed, quint32)},
    {"BaseSpeed", QT_TRANSLATE_NOOP("CQLHDSetView2PG", "&Base speed (Hz):"), 1, 65535, true,
     PG_FIELD(BaseSpeed, quint16)},
    {"JogSpeed", QT_TRANSLATE_NOOP("CQLHDSetView2PG", "&Jog speed (Hz):"), 1, 200000, false,
     PG_FIELD(JogSpeed, quint32)},
    {"HomingSpeed", QT_TRANSLATE_NOOP("CQLHDSetView2PG", "&Homing speed (Hz):"), 1, 200000, true,
     PG_FIELD(HomingSpeed, quint32)},
    {"CreepSpeed", QT_TRANSLATE_NOOP("CQLHDSetView2PG", "&Creep speed (Hz):"), 1, 65535, true,
     PG_FIELD(CreepSpeed, quint16)},
    {"ZeroSignalCount", QT_TRANSLATE_NOOP("CQLHDSetView2PG", "&Zero signals to home:"), 1, 32767, true,
     PG_FIELD(ZeroSignalCount, quint16)},
    {"HomePosition", QT_TRANSLATE_NOOP("CQLHDSetView2PG", "Home &position (pulses):"), std::numeric_limits<int>::min(),
     std::numeric_limits<int>::max(), true, PG_FIELD(HomePosition, qint32)},
    {"AccelTime", QT_TRANSLATE_NOOP("CQLHDSetView2PG", "&Acceleration time (ms):"), 1, 5000, true,
     PG_FIELD(AccelTime, quint16)},
    {"DecelTime", QT_TRANSLATE_NOOP("CQLHDSetView2PG", "&Deceleration time (ms):"), 1, 5000, true,
     PG_FIELD(DecelTime, quint16)},
};

#undef PG_FIELD

constexpr int MaxCharacters = 7;
/// The last entry of the operation list stores the number of entries, and never its own index.
constexpr int OperationEntries = 7;

/// A label as a message names it: without its shortcut and its colon.
QString PlainName(const QString& label)
{
    QString name = StripMnemonic(label);
    while (name.endsWith(':') || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    return name.trimmed();
}

int OperationEntryOf(int stored)
{
    return stored == OperationEntries ? OperationEntries - 1 : stored;
}

int OperationOf(int entry)
{
    return entry == OperationEntries - 1 ? OperationEntries : entry;
}

} // namespace

QString CQLHDSetView2PG::Title() const
{
    const tagModule* module = Module();
    return module ? tr("%1 settings").arg(module->TypeName) : QString();
}

tagPGModule* CQLHDSetView2PG::Channel(int channel) const
{
    tagModule* module = Module();
    return module ? &module->PG[static_cast<std::size_t>(channel)] : nullptr;
}

void CQLHDSetView2PG::Build()
{
    const std::vector<QVBoxLayout*> columns = AddColumns(2);
    AddChannel(*columns[0], 0);
    AddChannel(*columns[1], 1);
    AddDefaultAndHelp();
}

void CQLHDSetView2PG::AddChannel(QBoxLayout& column, int channel)
{
    const int output = channel + 1;
    const auto record = [this, channel] { return Channel(channel); };

    QGroupBox& numbers = AddGroup(tr("Pulse output %1").arg(output), QString("output%1").arg(output), &column);
    QGridLayout& grid = AddGrid(numbers);
    for (std::size_t number = 0; number < std::size(Numbers); ++number)
        AddNumber(grid, channel, number);

    QGroupBox& choices = AddGroup(tr("Choices of pulse output %1").arg(output), {}, &column);
    QGridLayout& lists = AddGrid(choices);
    const auto name = [channel](const char* field) { return RepeatedName("out", channel, field); };
    QStringList operations{tr("None")};
    for (const int stored : {1, 2, 3, 4, 5, OperationEntries})
        operations << tr("Operation bit %1").arg(stored);
    AddList(
        lists, name("Operation"), tr("&Operation:"), operations,
        [record] { return record() ? OperationEntryOf(record()->Operation) : -1; },
        [record](int entry) {
            if (tagPGModule* target = record())
                target->Operation = static_cast<quint16>(OperationOf(entry));
        });
    AddList(
        lists, name("PulseForm"), tr("Pulse &form:"),
        {tr("Pulse and direction"), tr("Forward and reverse pulses"), tr("A and B phases")},
        [record] { return record() ? record()->PulseForm : -1; },
        [record](int entry) {
            if (tagPGModule* target = record())
                target->PulseForm = static_cast<qint16>(entry);
        });
    for (std::size_t option = 0; option < 4; ++option) {
        AddList(
            lists, name("Option") + QString::number(option + 1), tr("Option %1:").arg(option + 1),
            {tr("Off"), tr("On")}, [record, option] { return record() ? int(record()->Options[option]) : -1; },
            [record, option](int entry) {
                if (tagPGModule* target = record())
                    target->Options[option] = entry != 0;
            })
            .setToolTip(tr("On sets bit %1 of the word that holds the pulse form of output %2; the module's manual "
                           "says what it does")
                            .arg(tagPGModule::OptionBits[option])
                            .arg(output));
    }
    column.addStretch(1);
}

void CQLHDSetView2PG::OnInitialUpdate()
{
    for (int channel = 0; channel < 2; ++channel) {
        if (const tagPGModule* record = Channel(channel))
            m_opened[static_cast<std::size_t>(channel)] = *record;
    }
    CModuleForm::OnInitialUpdate();
}

void CQLHDSetView2PG::Fill()
{
    for (const std::unique_ptr<tagTyped>& typed : m_typed)
        typed->refused.reset();
    CModuleForm::Fill();
}

// The fields outlive the rows that their handlers name, and a field that loses the focus as the form goes says so.
CQLHDSetView2PG::~CQLHDSetView2PG()
{
    for (const std::unique_ptr<tagTyped>& typed : m_typed)
        disconnect(typed->edit, nullptr, this, nullptr);
}

void CQLHDSetView2PG::AddNumber(QGridLayout& grid, int channel, std::size_t index)
{
    const tagPGNumber& number = Numbers[index];
    // Only the home position keeps to digits and a sign as it is typed; the other fields take any text, whose
    // leading number is checked.
    QLineEdit* edit = number.Signed() ? new CNumberEdit(number.first, number.last) : new QLineEdit;
    edit->setObjectName(RepeatedName("out", channel, number.name));
    if (number.Signed())
        static_cast<CNumberEdit*>(edit)->KeepMinusInFront();
    if (number.cut)
        edit->setMaxLength(MaxCharacters);
    AddBoundEdit(grid, tr(number.label), *edit, [this, channel, &number] {
        const tagPGModule* record = Channel(channel);
        return record ? QString::number(number.get(*record)) : QString();
    });
    m_typed.push_back(std::make_unique<tagTyped>(tagTyped{edit, channel, index}));
    tagTyped& typed = *m_typed.back();
    connect(edit, &QLineEdit::textEdited, this, [this, &typed] { OnNumberEdited(typed); });
    connect(edit, &QLineEdit::editingFinished, this, [this, &typed] {
        // A sign left without its digits is no number.
        tagPGModule* record = Channel(typed.channel);
        if (record && !IsFilling() && !StartsWithNumber(typed.edit->text()))
            Refuse(typed, *record, 0);
        typed.typedFrom.reset();
    });
}

void CQLHDSetView2PG::OnNumberEdited(tagTyped& typed)
{
    tagPGModule* record = Channel(typed.channel);
    if (!record || IsFilling())
        return;
    const tagPGNumber& number = Numbers[typed.number];
    if (!typed.typedFrom)
        typed.typedFrom = number.get(*record);
    const QString text = typed.edit->text();
    // A minus sign typed first waits for the digits of a negative home position.
    if (number.Signed() && text.trimmed() == "-")
        return;
    const qint64 value = LeadingInt64(text);
    // An empty field is refused as a number outside the range is, never read as 0.
    if (!StartsWithNumber(text) || !number.Accepts(value)) {
        Refuse(typed, *record, value);
        return;
    }
    typed.refused.reset();
    // A number followed by other characters shows as the number that is stored.
    static const QRegularExpression asTyped("^-?[0-9]*$");
    if (!asTyped.match(text).hasMatch())
        Show(*typed.edit, static_cast<int>(value));
    else
        typed.edit->setCursorPosition(static_cast<int>(text.size()));
    if (number.get(*record) != value) {
        number.set(*record, static_cast<int>(value));
        MarkModified();
    }
}

void CQLHDSetView2PG::Refuse(tagTyped& typed, tagPGModule& record, qint64 value)
{
    const tagPGNumber& number = Numbers[typed.number];
    if (typed.refused != value) {
        typed.refused = value;
        Services().prompts.Warn(RefusedMessage(typed));
    }
    // A number goes back to what the form opened with, and the jog speed to what it held before the typing: never to
    // a part of the refused number stored on the way.
    const std::optional<int> restored =
        number.cut ? number.get(m_opened[static_cast<std::size_t>(typed.channel)]) : typed.typedFrom;
    typed.typedFrom.reset();
    if (restored && number.get(record) != *restored) {
        number.set(record, *restored);
        MarkModified();
    }
    Show(*typed.edit, number.get(record));
    // Only while the field shows a number that is itself refused does typing on from it raise no second message;
    // another attempt at a number is refused aloud again.
    if (number.Accepts(number.get(record)))
        typed.refused.reset();
}

void CQLHDSetView2PG::Show(QLineEdit& edit, int value)
{
    const CFilling filling(*this);
    edit.setText(QString::number(value));
    edit.setCursorPosition(static_cast<int>(edit.text().size()));
}

QString CQLHDSetView2PG::RefusedMessage(const tagTyped& typed) const
{
    const tagPGNumber& number = Numbers[typed.number];
    const QString name = PlainName(tr(number.label));
    const int output = typed.channel + 1;
    if (!number.cut) {
        return tr("Module %1, pulse output %2: %3 must be above 0 and at most %4.")
            .arg(GetModuleIndex())
            .arg(output)
            .arg(name)
            .arg(number.last);
    }
    return tr("Module %1, pulse output %2: %3 must lie from %4 to %5.")
        .arg(GetModuleIndex())
        .arg(output)
        .arg(name)
        .arg(number.first)
        .arg(number.last);
}

void CQLHDSetView2PG::RestoreDefaults()
{
    for (int channel = 0; channel < 2; ++channel) {
        if (tagPGModule* target = Channel(channel))
            *target = {};
    }
}
