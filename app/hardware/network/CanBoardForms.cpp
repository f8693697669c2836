/*
 * Builds one CAN port form that serves two kinds of hardware, a card and a board with an RS232
 * port. A tagLayout tells them apart: it holds member function pointers into CHDSetData, through
 * which Bus, Link and ResetBus reach the right records. The chosen mode decides which controls are
 * enabled: options and bit rate need a port in use, the parameters need parameter mode, and the
 * link dialog needs link mode. The timing fields also need the entry for an own timing. Setting
 * the port to not used resets its record.
 */
#include "app/hardware/network/CanBoardForms.h"

#include "app/hardware/forms/NumberField.h"
#include "app/hardware/network/LinkStationDialogs.h"
#include "catalogue/records/SeriesTraits.h"
#include "datamodel/hardware/FlagChoice.h"
#include "datamodel/hardware/HDSetData.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// What differs between the two forms. The functions are stored as member pointers and called on
// the hardware data of the form, so a layout holds no record and can be a shared constant.
struct CCanBoardForm::tagLayout
{
    HelpContext help;
    tagCANbusSet* (CHDSetData::*bus)();
    tagCanVODuru* (CHDSetData::*link)();
    /// The port's defaults, which keep what no form edits.
    void (CHDSetData::*resetBus)();
    /// The card offers 500 kbit/s only under the main modules whose port can run it.
    bool always500K;
    // Decides both whether the protocol group is built and whether restoring the defaults also
    // resets the RS232 settings.
    bool withRs232;
};

namespace {

const CCanBoardForm::tagLayout CardLayout{HelpContext::CanCardForm,
                                          &CHDSetData::GetCanbusSet,
                                          &CHDSetData::GetCanVODuruSet,
                                          &CHDSetData::InitialCanbusSet,
                                          false,
                                          false};
// The same form on the RS232 board's own records, with 500 kbit/s offered under every main module.
const CCanBoardForm::tagLayout Rs232Layout{HelpContext::CanRs232BoardForm,
                                           &CHDSetData::GetRSCanSet,
                                           &CHDSetData::GetRSCanVODuruSet,
                                           &CHDSetData::InitialRSCanSet,
                                           true,
                                           true};

// The values serve as radio values, as indices into the text and name arrays of AddModeGroup and
// as positions in ModeOf, so all of these must keep one order.
enum CanMode { NotUsed = 0, ParameterMode = 1, LinkMode = 2 };

// Treats three separate flags of the record as one choice. They are passed in the order of
// CanMode, so that position 1 is ParameterMode.
CFlagChoice<3> ModeOf(tagCANbusSet& bus)
{
    return CFlagChoice(bus.NotUsed, bus.ParameterMode, bus.LinkMode);
}

} // namespace

CCanBoardForm::CCanBoardForm(CMDIDocument& hardware, int moduleIndex, const tagLayout& layout)
    : CModuleForm(hardware, moduleIndex), m_layout(layout)
{
    // A number that the port cannot take is refused or cut as it is typed, and the field shows the record again at
    // once: nothing is left that should keep the user on this module.
    SetRefusalsKeepTheUser(false);
}

CQLHDSetViewCard::CQLHDSetViewCard(CMDIDocument& hardware, int moduleIndex)
    : CCanBoardForm(hardware, moduleIndex, CardLayout)
{}

CQLHDSetViewCANRS232::CQLHDSetViewCANRS232(CMDIDocument& hardware, int moduleIndex)
    : CCanBoardForm(hardware, moduleIndex, Rs232Layout)
{}

// Calls the getter that the layout names. The result is dereferenced without a test, so the
// hardware data must have a record for this port.
tagCANbusSet& CCanBoardForm::Bus() const
{
    return *(Hardware().*m_layout.bus)();
}

void CCanBoardForm::ResetBus() const
{
    (Hardware().*m_layout.resetBus)();
}

tagCanVODuru& CCanBoardForm::Link() const
{
    return *(Hardware().*m_layout.link)();
}

// Adds a field from 0 to largest, bound to one 16-bit member of the port record. With a largest of
// 15, a typed 20 becomes 15 and a typed -3 is refused. A refused number always brings a message, a
// cut one only with sayWhenCut.
CNumberField& CCanBoardForm::AddCutNumber(QGridLayout& where, const char* name, const QString& label, int largest,
                                          quint16 tagCANbusSet::*member, bool sayWhenCut)
{
    // The check reads the field for its message, but the field exists only once AddCheckedNumber
    // returns, hence the shared slot.
    auto field = std::make_shared<CNumberField*>(nullptr);
    // A value above the largest is cut to it, as the port takes no more; a negative one is no number of the port.
    *field = &AddCheckedNumber(
        where, name, label, 0, largest, [this, member] { return Bus().*member; },
        [this, member](int value) { Bus().*member = static_cast<quint16>(value); },
        [this, field, largest, sayWhenCut](int typed) -> std::optional<int> {
            if (typed < 0 || (sayWhenCut && typed > largest))
                Services().prompts.Warn((*field)->RangeMessage());
            if (typed < 0)
                return std::nullopt;
            return std::min(typed, largest);
        });
    // Comes after the slot is filled, since from here on typing can run the check.
    CheckWhileTyping(**field);
    return **field;
}

std::optional<HelpContext> CCanBoardForm::HelpTopic() const
{
    return m_layout.help;
}

bool CCanBoardForm::Used() const
{
    return !Bus().NotUsed;
}

// The position of a rate is what BitRate stores, so 125K is 4. 500K comes last, so leaving it out
// shifts no other rate; the entry for an own timing, which AddRateGroup appends, is then 6 instead
// of 7.
QStringList CCanBoardForm::Rates() const
{
    QStringList rates = {"20K", "40K", "50K", "100K", "125K", "250K"};
    const tagModule* main = Hardware().GetMainModule();
    // With no main module, only a layout with always500K offers the rate.
    if (m_layout.always500K || (main && SeriesTraitsOfMainModule(main->TypeNo).canRate500K))
        rates << "500K";
    return rates;
}

// Gives the rate of an own timing in kbit/s, and an empty text when the port is not used or a
// listed rate is chosen. Segments of 4 and 2 with a prescaler of 2 give (4 + 2 + 3) * (2 + 1) =
// 27, and 18000 / 27 shows as 666.666.
QString CCanBoardForm::RateText() const
{
    const tagCANbusSet& bus = Bus();
    if (bus.NotUsed || bus.BitRate != CustomEntry())
        return {};
    // A stored timing may be beyond what the fields offer, and its product beyond int.
    const qint64 product = (qint64(bus.TimeSegment1) + bus.TimeSegment2 + 3) * (qint64(bus.Prescaler) + 1);
    // The stored timing members are unsigned, so the product is at least 3 and the division never
    // meets a zero.
    const float rate = 18000.0F / static_cast<float>(product);
    // Cut after three decimals, not rounded.
    const QString text = QString::asprintf("%f", static_cast<double>(rate));
    // The 4 covers the point and three decimals; %f writes six, so there are always enough to cut.
    return text.left(text.indexOf('.') + 4);
}

void CCanBoardForm::Build()
{
    const std::vector<QVBoxLayout*> columns = AddColumns(2);
    AddModeGroup(*columns[0]);
    AddOptionGroup(*columns[0]);
    AddRateGroup(*columns[1]);
    AddParameterGroup(*columns[1]);
    if (m_layout.withRs232)
        AddSerialGroup(*columns[0]);
    columns[0]->addStretch(1);
    columns[1]->addStretch(1);
    AddDefaultAndHelp(HelpButton::Shown);
}

void CCanBoardForm::AddModeGroup(QVBoxLayout& column)
{
    QGroupBox& modeGroup = AddGroup(tr("CAN port"), "canGroup", &column);
    QGridLayout& modes = AddGrid(modeGroup);
    const QString modeTexts[] = {tr("&Not used"), tr("&Parameters"), tr("PLC &link")};
    const char* modeNames[] = {"notUsed", "parameterMode", "linkMode"};
    for (int mode = NotUsed; mode <= LinkMode; ++mode) {
        // The -1 equals no mode, so it selects none of the three radios.
        AddRadio(
            modes, "canMode", modeNames[mode], modeTexts[mode], mode, [this] { return ModeOf(Bus()).Chosen(-1); },
            [this](int chosen) {
                // Not used goes through the reset instead of just setting a flag, so the rate,
                // timing and parameters go back to their defaults too. The other two modes change
                // only the choice and keep those values.
                if (chosen == NotUsed)
                    ResetBus();
                else
                    ModeOf(Bus()).Choose(chosen);
            });
    }
}

void CCanBoardForm::AddOptionGroup(QVBoxLayout& column)
{
    const auto used = [this] { return Used(); };
    QGroupBox& optionGroup = AddGroup(tr("Options"), "optionGroup", &column);
    QGridLayout& options = AddGrid(optionGroup);
    // Built anew on each use, so that the choice always works on the current port record.
    const auto optionOf = [this] { return CFlagChoice(Bus().FirstOption, Bus().SecondOption); };
    for (const int option : {0, 1}) {
        QAbstractButton& radio = AddRadio(
            options, "canOption", option == 0 ? "firstOption" : "secondOption",
            option == 0 ? tr("First &option") : tr("Second op&tion"), option,
            [optionOf] { return optionOf().Chosen(-1); }, [optionOf](int chosen) { optionOf().Choose(chosen); });
        radio.setToolTip(option == 0 ? tr("Clears bit 13 of the CAN port's first word; the board's manual says what "
                                          "it does")
                                     : tr("Sets bit 13 of the CAN port's first word; the board's manual says what it "
                                          "does"));
        EnableWhen(radio, used);
    }
    QComboBox& highByte = AddList(
        options, "registerBytes", tr("&Register bytes:"), {tr("Low byte only"), tr("Low and high byte")},
        [this] { return Bus().HighByte; }, [this](int index) { Bus().HighByte = static_cast<qint16>(index); });
    EnableWhen(highByte, used);
}

void CCanBoardForm::AddRateGroup(QVBoxLayout& column)
{
    const auto used = [this] { return Used(); };
    QGroupBox& rateGroup = AddGroup(tr("Bit rate"), "rateGroup", &column);
    QGridLayout& rates = AddGrid(rateGroup);
    QComboBox& rate = AddList(
        rates, "bitRate", tr("&Bit rate (kbit/s):"), Rates() << tr("Own timing"), [this] { return Bus().BitRate; },
        [this](int index) {
            tagCANbusSet& bus = Bus();
            bus.BitRate = static_cast<quint8>(index);
            // A listed rate puts the timing back to the defaults of a new record, so no leftover
            // own timing stays behind it. Choosing the own timing keeps the numbers as they are,
            // as a start for editing.
            if (index != CustomEntry()) {
                const tagCANbusSet defaults;
                bus.Prescaler = defaults.Prescaler;
                bus.TimeSegment1 = defaults.TimeSegment1;
                bus.TimeSegment2 = defaults.TimeSegment2;
            }
        });
    EnableWhen(rate, used);
    // Both conditions are needed, because BitRate alone does not tell whether the port is in use.
    const auto custom = [this] { return Used() && Bus().BitRate == CustomEntry(); };
    const struct
    {
        const char* name;
        QString label;
        // The largest number the field keeps; anything above is cut to it by AddCutNumber.
        int largest;
        quint16 tagCANbusSet::*field;
    } timings[] = {
        {"prescaler", tr("Presc&aler:"), 1023, &tagCANbusSet::Prescaler},
        {"timeSegment1", tr("Time segment &1:"), 15, &tagCANbusSet::TimeSegment1},
        {"timeSegment2", tr("Time segment &2:"), 7, &tagCANbusSet::TimeSegment2},
    };
    for (const auto& timing : timings) {
        CNumberField& field = AddCutNumber(rates, timing.name, timing.label, timing.largest, timing.field);
        EnableWhen(field, custom);
    }
    QLabel& rateText = AddLabel(rates, "bitRateText");
    rateText.setEnabled(false);
    // Works the text out again on each refresh, so it follows the timing fields, and clears the
    // label when RateText has nothing to show.
    AddRefresher([this, &rateText] {
        const QString text = RateText();
        rateText.setText(text.isEmpty() ? QString() : tr("Bit rate: %1 kbit/s").arg(text));
    });
}

void CCanBoardForm::AddParameterGroup(QVBoxLayout& column)
{
    QGroupBox& parameterGroup = AddGroup(tr("Parameters"), "parameterGroup", &column);
    QGridLayout& parameters = AddGrid(parameterGroup);
    const struct
    {
        const char* name;
        QString label;
        QString toolTip;
        quint16 tagCANbusSet::*field;
    } values[] = {
        {"parameter1", tr("First para&meter:"),
         tr("The CAN port's third word in parameter mode; the board's manual says what it means"),
         &tagCANbusSet::Parameter1},
        {"parameter2", tr("Second paramet&er:"),
         tr("The CAN port's fourth word in parameter mode; the board's manual says what it means"),
         &tagCANbusSet::Parameter2},
    };
    for (const auto& value : values) {
        // The last argument asks for a message when a number is cut: 70000 says so and then
        // becomes 65535, the most that 16 bits hold.
        CNumberField& field = AddCutNumber(parameters, value.name, value.label, 65535, value.field, true);
        field.setToolTip(value.toolTip);
        EnableWhen(field, [this] { return Bus().ParameterMode; });
    }
    auto* linkRow = new QHBoxLayout;
    // rowCount gives the first row below the two fields, so this must come after the loop.
    parameters.addLayout(linkRow, parameters.rowCount(), 0, 1, 2);
    QPushButton& link = AddButton(*linkRow, "linkSettings", tr("PLC Link &Settings..."), [this] {
        CDlgCanVODuruSet dialog(Link(), Services().project.GetMainModuleName(), this);
        RunSettingsDialog(dialog);
    });
    linkRow->addStretch(1);
    EnableWhen(link, [this] { return Bus().LinkMode; });
}

void CCanBoardForm::AddSerialGroup(QVBoxLayout& column)
{
    if (m_layout.withRs232) {
        QGridLayout& serial = AddGrid(AddGroup(tr("Protocol of the RS232 port"), "protocolGroup", &column));
        // The explicit reference return types matter: without them the lambdas would return
        // copies, and edits would not reach the hardware data. Each record is looked up when it is
        // asked for.
        AddRS232Protocol(
            serial, [this]() -> tagRS232& { return *Hardware().GetRS232(); },
            [this]() -> tagFreedomSet& { return *Hardware().GetRSFreedomSet(); },
            [this]() -> tagModbusSet& { return *Hardware().GetRSModbusSet(); });
    }
}

void CCanBoardForm::RestoreDefaults()
{
    ResetBus();
    // Only the layout with the serial group resets these settings; the card's form leaves them
    // untouched, as it does not show them.
    if (m_layout.withRs232)
        Hardware().InitialRS232();
}
