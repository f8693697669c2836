/*
 * Builds the settings form of the pulse generator board, whose controls read and write the PG
 * record of the hardware data through getter and setter lambdas. Build lays out three groups; the
 * speeds and most options come from two tables of member pointers, so that one loop serves each
 * table. The output element can be edited only while both the gate and the option are on, and a
 * newly typed one must pass the instruction verifier. A speed or time outside its range is
 * replaced by the nearer end instead of being dropped.
 */
#include "app/hardware/motion/PulseGeneratorForm.h"

#include "app/framework/controls/MultiBaseSpin.h"
#include "app/hardware/forms/NumberField.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "compiler/ILParser.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace {

// One row for each number field of the speed group. Exactly one of wide and narrow must be set,
// because AddSpeedGroup tests wide alone and uses narrow without a further test.
struct tagPGParameter
{
    const char* name;
    const char* label;
    // Both ends belong to the range. In a row with a narrow member, last must not pass 65535, or
    // the cast on storing would wrap: 65536 would become 0.
    int first;
    int last;
    quint32 tagPG::*wide;
    quint16 tagPG::*narrow;
};

// The lambdas of the fields keep references to these rows, so the table must outlive the form. The
// labels are only marked for translation here, and tr looks them up when the group is built.
// Speeds up to 100000 do not fit 16 bits and therefore use wide members.
const tagPGParameter Parameters[] = {
    {"maximumSpeed", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "&Maximum speed (Hz):"), 10, 100000, &tagPG::MaxSpeed,
     nullptr},
    {"baseSpeed", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "&Base speed (Hz):"), 1, 65535, nullptr, &tagPG::BaseSpeed},
    {"homingSpeed", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "&Homing speed (Hz):"), 10, 100000, &tagPG::HomingSpeed,
     nullptr},
    {"creepSpeed", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "&Creep speed (Hz):"), 1, 65535, nullptr, &tagPG::CreepSpeed},
    {"accelerationTime", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "&Acceleration time (ms):"), 50, 30000, nullptr,
     &tagPG::AccelTime},
    {"decelerationTime", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "&Deceleration time (ms):"), 50, 30000, nullptr,
     &tagPG::DecelTime},
};

struct tagPGOption
{
    const char* name;
    const char* text;
    bool tagPG::*flag;
    // Used for the tool tip only; ticking the box writes the flag.
    int bit;
};

const tagPGOption Options[] = {
    // Numbered as the record numbers its flags: the first two drive the output element, the sixth is the choice.
    {"option3", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "Option &3"), &tagPG::Option3, tagPG::Option3Bit},
    {"option4", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "Option &4"), &tagPG::Option4, tagPG::Option4Bit},
    {"option5", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "Option &5"), &tagPG::Option5, tagPG::Option5Bit},
    {"option7", QT_TRANSLATE_NOOP("CQLHDSetViewPG", "Option &7"), &tagPG::Option7, tagPG::Option7Bit},
};

} // namespace

QString CQLHDSetViewPG::Title() const
{
    return tr("Pulse generator board");
}

// Looks the record up on every call instead of keeping a pointer, so the lambdas work on whatever
// record the hardware data holds at that moment. GetPGSet must not return null while the form is
// in use.
tagPG& CQLHDSetViewPG::Record() const
{
    return *Hardware().GetPGSet();
}

void CQLHDSetViewPG::Build()
{
    // Groups stack in the order of the calls, so the options come below the signals on the left.
    // The stretches must follow the groups to keep them at the top.
    const std::vector<QVBoxLayout*> columns = AddColumns(2);
    AddSignalGroup(*columns[0]);
    AddSpeedGroup(*columns[1]);
    AddOptionGroup(*columns[0]);
    columns[0]->addStretch(1);
    columns[1]->addStretch(1);
    AddDefaultAndHelp();
}

void CQLHDSetViewPG::AddSignalGroup(QVBoxLayout& column)
{
    QGroupBox& signalGroup = AddGroup(tr("Input and output"), "signalGroup", &column);
    QGridLayout& signalGrid = AddGrid(signalGroup);
    // The position in the list is the stored value: X0 to X7 give 0 to 7 and SM309 gives 8.
    // Reordering the entries would change what existing records mean.
    AddList(
        signalGrid, "startInput", tr("&Start input:"), {"X0", "X1", "X2", "X3", "X4", "X5", "X6", "X7", "SM309"},
        [this] { return Record().InputIndex; },
        [this](int index) { Record().InputIndex = static_cast<quint16>(index); });

    AddCheck(
        signalGrid, "allowOutputElement", tr("Allow an output &element"), [this] { return Record().OutputOptionGate; },
        [this](int on) { Record().OutputOptionGate = on != 0; });
    // Without the gate the option shows unticked, but the record keeps it for when the gate opens again.
    QCheckBox& option = AddCheck(
        signalGrid, "driveOutputElement", tr("Dri&ve the output element"),
        [this] { return Record().OutputOptionGate && Record().OutputOption; },
        [this](int on) { Record().OutputOption = on != 0; });
    EnableWhen(option, [this] { return Record().OutputOptionGate; });
    // Follows the gate: with OutputOption stored as true, closing the gate unticks the box and
    // opening it ticks the box again.
    AddRefresher([this, &option] { option.setChecked(Record().OutputOptionGate && Record().OutputOption); });
    AddOutputElement(signalGrid);
}

void CQLHDSetViewPG::AddOutputElement(QGridLayout& signalGrid)
{
    const tagAddressLimit limit = Services().module.GetHDSetQueryer()
                                      ? Services().module.GetHDSetQueryer()->GetAddressLimitByName(u"Y")
                                      : tagAddressLimit{};
    // Without a queryer, or without a limit for Y, the element is numbered in octal.
    const int base = limit ? limit.NumberSystem : 8;
    // The check needs the field that AddCheckedNumber is still creating. The shared slot is copied
    // into the lambda and filled by the assignment, so the check must not run before that.
    auto output = std::make_shared<CNumberField*>(nullptr);
    // The verifier judges the digits as they were typed, so that an 8 in an octal number is refused by name.
    *output = &AddCheckedNumber(
        signalGrid, "outputElement", tr("&Output element Y:"), limit.First, limit.Last,
        [this] { return Record().OutputNumber; },
        [this](int value) { Record().OutputNumber = static_cast<quint16>(value); },
        [this, output](int typed) -> std::optional<int> {
            // The element that is stored was checked when it was typed.
            if ((*output)->text() == QString::number(Record().OutputNumber, (*output)->GetBase()))
                return typed;
            // The number system matters here: in octal, the digits 17 are checked as Y17, while
            // the record holds 15 for the same element.
            if (!CheckOutput("Y" + QString::number(LeadingInt((*output)->text().trimmed()))))
                return std::nullopt;
            return typed;
        });
    (*output)->SetBase(base);
    (*output)->Spin().setObjectName("outputElementSpin");
    EnableWhen(**output, [this] { return Record().OutputOptionGate && Record().OutputOption; });
}

void CQLHDSetViewPG::AddSpeedGroup(QVBoxLayout& column)
{
    QGroupBox& speedGroup = AddGroup(tr("Speeds and times"), "speedGroup", &column);
    QGridLayout& speedGrid = AddGrid(speedGroup);
    for (const tagPGParameter& parameter : Parameters) {
        // Captures the row by reference, which is sound because the table is static and the loop
        // variable refers to its elements.
        const auto get = [this, &parameter] {
            return parameter.wide ? static_cast<int>(Record().*parameter.wide)
                                  : static_cast<int>(Record().*parameter.narrow);
        };
        const auto set = [this, &parameter](int value) {
            if (parameter.wide)
                Record().*parameter.wide = static_cast<quint32>(value);
            else
                Record().*parameter.narrow = static_cast<quint16>(value);
        };
        auto field = std::make_shared<CNumberField*>(nullptr);
        // A number outside its range says so, and then takes the nearer end of the range.
        *field = &AddCheckedNumber(speedGrid, parameter.name, tr(parameter.label), parameter.first, parameter.last, get,
                                   set, [this, &parameter, set, field](int value) -> std::optional<int> {
                                       // For the acceleration time, 50 to 30000, a typed 20 brings
                                       // the message and stores 50, while 50 itself passes
                                       // unchanged.
                                       if (value >= parameter.first && value <= parameter.last)
                                           return value;
                                       Services().prompts.Warn((*field)->RangeMessage());
                                       set(std::clamp(value, parameter.first, parameter.last));
                                       // The clamped number is stored by the line above and not by
                                       // returning it, so the change has to be marked here as
                                       // well.
                                       MarkModified();
                                       return std::nullopt;
                                   });
    }
}

void CQLHDSetViewPG::AddOptionGroup(QVBoxLayout& column)
{
    QGroupBox& optionGroup = AddGroup(tr("Options"), "optionGroup", &column);
    QGridLayout& optionGrid = AddGrid(optionGroup);
    auto* direction = new QHBoxLayout;
    optionGrid.addLayout(direction, 0, 0, 1, 2);
    // Both radios share one bool: A stores false and B stores true.
    for (const int choice : {0, 1}) {
        AddRadio(
            *direction, "twoWayChoice", choice == 0 ? "choiceA" : "choiceB",
            choice == 0 ? tr("Choice &A") : tr("Choice &B"), choice, [this] { return int(Record().TwoWayChoice); },
            [this](int chosen) { Record().TwoWayChoice = chosen != 0; })
            .setToolTip(choice == 0
                            ? tr("Clears bit %1 of the board's first word; the board's manual says what it does")
                                  .arg(tagPG::TwoWayChoiceBit)
                            : tr("Sets bit %1 of the board's first word; the board's manual says what it does")
                                  .arg(tagPG::TwoWayChoiceBit));
    }
    direction->addStretch(1);
    for (const tagPGOption& entry : Options) {
        AddCheck(
            optionGrid, entry.name, tr(entry.text), [this, &entry] { return Record().*entry.flag; },
            [this, &entry](int on) { Record().*entry.flag = on != 0; })
            .setToolTip(
                tr("Sets bit %1 of the board's first word; the board's manual says what it does").arg(entry.bit));
    }
}

// Tries the instruction "OUT " plus the element, as in OUT Y17, and returns true only when the
// verifier accepts it. Every other path shows a message and returns false, on which the caller
// drops the typed number.
bool CQLHDSetViewPG::CheckOutput(const QString& element)
{
    CILParser* verifier = Services().module.GetILParser();
    // Without a verifier nothing can be judged, so the element is refused rather than stored
    // unchecked.
    if (!verifier) {
        Services().prompts.Warn(tr("%1 cannot be checked now, because the instruction verifier is not available. "
                                   "The output element stays as it was.")
                                    .arg(element));
        return false;
    }
    tagCompileResult result;
    if (verifier->ExecuteVerify("OUT " + element, result))
        return true;
    // A refusal may come without an error entry, and front on an empty list would be undefined, so
    // this case has its own text.
    if (result.Errors.empty()) {
        Services().prompts.Warn(tr("%1 cannot be driven by this PLC. Choose another output element.").arg(element));
    } else {
        // Only the first error is reported, to keep it to one message for one typed number.
        const tagVerifyError& error = result.Errors.front();
        // NoNumber marks an error without a number; otherwise the number goes along as an argument
        // of the message.
        if (error.Number != tagVerifyError::NoNumber)
            CErrorCenter::AddMessage({.Code = error.Code, .Level = MessageLevel::MessageBox}, error.Text,
                                     qint64{error.Number});
        else
            CErrorCenter::AddMessage({.Code = error.Code, .Level = MessageLevel::MessageBox}, error.Text);
    }
    return false;
}

void CQLHDSetViewPG::RestoreDefaults()
{
    // Replaces the whole record, the gate and the options included, and not just the fields that
    // are enabled.
    Record() = {};
}
