/*
 * Holds the dialogs that edit the free protocol, Modbus and PLC link settings of a port. Each one
 * fills its widgets from the record when it is built, and accept writes m_record once its checks
 * have passed; a failed check warns and leaves the dialog open. The serial fields are shared
 * through CSerialFields, whose AddTo creates the lists and so has to run before Show or a getter.
 * A code that no list entry stands for is shown as an empty selection and handed back unchanged.
 */
#include "app/hardware/forms/ports/PortDialogs.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/forms/NumberField.h"
#include "app/services/Prompts.h"
#include "platform/Numbers.h"
#include "platform/io/BaudRates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <array>

namespace {

/// What the list shows, or what the record held when the list knows no entry for it: a value the user did not touch
/// goes back to the PLC as it came.
template <typename Value>
Value ShownOr(const QComboBox& list, Value held)
{
    // The entries stand in the order of their codes, so the index is itself the value to store.
    return list.currentIndex() < 0 ? held : static_cast<Value>(list.currentIndex());
}

constexpr quint8 NoParity = 0;
/// The parity codes in the order of the parity list.
constexpr std::array<quint8, 3> ParityCodes = {NoParity, 2, 3};

QComboBox* NewList(const QString& name, const QStringList& entries)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems(entries);
    return list;
}

void Select(QComboBox& list, int index)
{
    // An index of -1 clears the selection, which the getters and ShownOr take as a value not
    // touched. A stop bits code of 5 thus shows nothing and is still read back as 5.
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
}

/// OK, Cancel and the Default button below a dialog's fields: `ok` and `defaults` by name.
QPushButton& AddButtons(QDialog& dialog, QVBoxLayout& layout)
{
    QDialogButtonBox* buttons = CreateOkCancel(dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    // A button with the reset role neither accepts nor closes the dialog, so the caller has to
    // connect the one returned here.
    QPushButton* restore =
        buttons->addButton(QCoreApplication::translate("CSerialFields", "&Default"), QDialogButtonBox::ResetRole);
    restore->setObjectName("defaults");
    layout.addWidget(buttons);
    return *restore;
}

void Warn(QWidget& parent, const QString& text)
{
    CMessagePrompts(&parent).Warn(text);
}

} // namespace

QString CPortTexts::Protocol(PortProtocol protocol)
{
    switch (protocol) {
    case PortProtocol::Own:
        return tr("The PLC's &own protocol");
    case PortProtocol::Freedom:
        return tr("&Free protocol");
    case PortProtocol::Modbus:
        return tr("&Modbus");
    case PortProtocol::Link:
        return tr("PLC &link");
    }
    return {};
}

QString CPortTexts::SettingsButton(PortProtocol protocol)
{
    switch (protocol) {
    case PortProtocol::Own:
        return {};
    case PortProtocol::Freedom:
        return tr("Free Protocol Settings...");
    case PortProtocol::Modbus:
        return tr("Modbus Settings...");
    case PortProtocol::Link:
        return tr("PLC Link Settings...");
    }
    return {};
}

void CSerialFields::AddTo(QFormLayout& form, bool withSevenBits)
{
    QStringList rates;
    // The position in BaudRates is the code that the record stores, so the list has to keep that
    // order.
    for (const quint32 rate : BaudRates)
        rates << QString::number(rate);
    baud = NewList("baudRate", rates);
    // Code 0 is eight bits and code 1 is seven. Without the second entry, a record that holds code
    // 1 shows no selection and keeps its code.
    dataBits = NewList("dataBits", withSevenBits ? QStringList{"8", "7"} : QStringList{"8"});
    parity = NewList("parity", {QCoreApplication::translate("CSerialFields", "None"),
                                QCoreApplication::translate("CSerialFields", "Even"),
                                QCoreApplication::translate("CSerialFields", "Odd")});
    stopBits = NewList("stopBits", {"1", "2"});
    form.addRow(QCoreApplication::translate("CSerialFields", "&Baud rate:"), baud);
    form.addRow(QCoreApplication::translate("CSerialFields", "&Data bits:"), dataBits);
    form.addRow(QCoreApplication::translate("CSerialFields", "&Parity:"), parity);
    form.addRow(QCoreApplication::translate("CSerialFields", "&Stop bits:"), stopBits);
}

void CSerialFields::Show(quint8 baudCode, quint8 dataBitsCode, quint8 parityCode, quint8 stopBitsCode)
{
    // Kept for the getters, which fall back on these codes when a list has no selection.
    shown = {baudCode, dataBitsCode, parityCode, stopBitsCode};
    Select(*baud, baudCode);
    Select(*dataBits, dataBitsCode);
    // Parity codes are not list positions: code 2 is entry 1, Even, and code 3 is entry 2, Odd.
    // Code 1 is not in the table and leaves the list unselected.
    const auto entry = std::ranges::find(ParityCodes, parityCode);
    Select(*parity, entry == ParityCodes.end() ? -1 : static_cast<int>(entry - ParityCodes.begin()));
    Select(*stopBits, stopBitsCode);
}

// A list without a selection keeps the code that it was shown.
quint8 CSerialFields::Baud() const
{
    return baud->currentIndex() < 0 ? shown[0] : static_cast<quint8>(baud->currentIndex());
}

quint8 CSerialFields::DataBits() const
{
    return dataBits->currentIndex() < 0 ? shown[1] : static_cast<quint8>(dataBits->currentIndex());
}

quint8 CSerialFields::Parity() const
{
    const int index = parity->currentIndex();
    // The way back from position to code: entry 2, Odd, gives 3.
    return index < 0 ? shown[2] : ParityCodes.at(static_cast<std::size_t>(index));
}

quint8 CSerialFields::StopBits() const
{
    return stopBits->currentIndex() < 0 ? shown[3] : static_cast<quint8>(stopBits->currentIndex());
}

CFreedomSet::CFreedomSet(tagFreedomSet& record, QWidget* parent) : QDialog(parent), m_record(record)
{
    setWindowTitle(tr("Free Protocol Settings"));
    // A click on the background takes the focus from the field being edited, so that its check runs.
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    auto* serialGroup = new QGroupBox(tr("Serial line"));
    auto* form = new QFormLayout(serialGroup);
    m_serial.AddTo(*form);
    m_mode = NewList("registerBytes", {tr("Low byte of each register"), tr("Both bytes of each register")});
    form->addRow(tr("&Registers send:"), m_mode);
    layout->addWidget(serialGroup);

    auto* optionGroup = new QGroupBox(tr("Frame"));
    auto* options = new QGridLayout(optionGroup);
    const QString texts[] = {tr("Start &character:"), tr("&End character:"), tr("Fixed &length (bytes):"),
                             tr("&Time-out between characters (ms):")};
    // A box enables the value beside it, whose name adds `Value`.
    const char* names[] = {"startCharacter", "endCharacter", "fixedLength", "characterTimeout"};
    for (int option = 0; option < 4; ++option) {
        m_checks[option] = new QCheckBox(texts[option]);
        m_checks[option]->setObjectName(names[option]);
        m_values[option] = new CNumberField;
        m_values[option]->setObjectName(QString(names[option]) + "Value");
        m_values[option]->SetRange(0, 65535);
        // Five characters are enough for 65535 but also let 99999 through, so accept still has to
        // check the range.
        m_values[option]->setMaxLength(5);
        options->addWidget(m_checks[option], option, 0);
        options->addWidget(m_values[option], option, 1);
        // QCheckBox::clicked comes from the user and not from setChecked, so Show has to call
        // FollowChecks itself.
        connect(m_checks[option], &QCheckBox::clicked, this, &CFreedomSet::FollowChecks);
    }
    layout->addWidget(optionGroup);
    // Default refills the widgets from a default-constructed record. m_record stays as it is until
    // OK, so Cancel still drops the change.
    connect(&AddButtons(*this, *layout), &QPushButton::clicked, this, [this] { Show({}); });
    Show(record);
}

void CFreedomSet::Show(const tagFreedomSet& settings)
{
    m_serial.Show(settings.Baud, settings.DataBits, settings.Parity, settings.StopBits);
    Select(*m_mode, settings.Mode);
    const bool flags[] = {settings.Flag1, settings.Flag2, settings.Flag3, settings.Flag4};
    const quint16 values[] = {settings.Value1, settings.Value2, settings.Value3, settings.Value4};
    // The number is shown even when its box is not ticked, so ticking the box brings up what the
    // record held.
    for (int option = 0; option < 4; ++option) {
        m_checks[option]->setChecked(flags[option]);
        m_values[option]->SetValue(values[option]);
    }
    FollowChecks();
}

void CFreedomSet::FollowChecks()
{
    for (int option = 0; option < 4; ++option)
        m_values[option]->setEnabled(m_checks[option]->isChecked());
}

void CFreedomSet::accept()
{
    // A value whose box is not ticked is disabled and goes unchecked, because it is stored as 0
    // whatever its field says.
    for (CNumberField* value : m_values) {
        if (value->isEnabled() && !value->AcceptsTyped()) {
            Warn(*this, value->RangeMessage());
            value->setFocus();
            return;
        }
    }
    // Data bits code 1 is seven bits.
    if (m_serial.DataBits() == 1 && m_serial.Parity() == NoParity) {
        Warn(*this, tr("Seven data bits need a parity bit. Choose even or odd parity, or eight data bits."));
        m_serial.parity->setFocus();
        return;
    }
    // Working on a copy keeps the members that the dialog does not set, and m_record changes in
    // one step at the end.
    tagFreedomSet settings = m_record;
    settings.Baud = m_serial.Baud();
    settings.DataBits = m_serial.DataBits();
    settings.Parity = m_serial.Parity();
    settings.StopBits = m_serial.StopBits();
    settings.Mode = ShownOr(*m_mode, m_record.Mode);
    bool* flags[] = {&settings.Flag1, &settings.Flag2, &settings.Flag3, &settings.Flag4};
    quint16* values[] = {&settings.Value1, &settings.Value2, &settings.Value3, &settings.Value4};
    // The range check above keeps ticked values within 0 to 65535, so the cast to 16 bits loses
    // nothing. An option that is not ticked loses its number.
    for (int option = 0; option < 4; ++option) {
        *flags[option] = m_checks[option]->isChecked();
        *values[option] = *flags[option] ? static_cast<quint16>(m_values[option]->Value()) : 0;
    }
    m_record = settings;
    QDialog::accept();
}

CModbusSet::CModbusSet(tagModbusSet& record, QWidget* parent) : QDialog(parent), m_record(record)
{
    setWindowTitle(tr("Modbus Settings"));
    // A click on the background takes the focus from the field being edited, so that its check runs.
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Serial line"));
    auto* form = new QFormLayout(group);
    m_serial.AddTo(*form);
    // The user cannot change the data bits here, but a record may still bring seven, so accept
    // tests for that case.
    m_serial.dataBits->setEnabled(false);
    m_mode = NewList("role", {tr("Slave"), tr("Master")});
    QStringList stations;
    // The record's station is used as the list index: 0 shows station 1, and 30 shows station 31.
    for (int station = 1; station <= 31; ++station)
        stations << QString::number(station);
    m_station = NewList("station", stations);
    m_option = NewList("frame", {tr("RTU")});
    m_limit1 = new CNumberField;
    m_limit1->setObjectName("timeout");
    m_limit1->SetRange(5, 65535);
    m_limit2 = new CNumberField;
    m_limit2->setObjectName("retries");
    m_limit2->SetRange(0, 100);
    form->addRow(tr("&Role:"), m_mode);
    form->addRow(tr("Statio&n number:"), m_station);
    form->addRow(tr("&Frame:"), m_option);
    form->addRow(tr("Master's time-&out (ms):"), m_limit1);
    form->addRow(tr("Master's retr&ies:"), m_limit2);
    layout->addWidget(group);
    // The role stays locked until the owner calls SetRoleOpen(true).
    m_mode->setEnabled(false);
    // QComboBox::activated is raised by the user's choice and not by setCurrentIndex, so Show
    // calls FollowRole itself.
    connect(m_mode, &QComboBox::activated, this, &CModbusSet::FollowRole);
    connect(&AddButtons(*this, *layout), &QPushButton::clicked, this, [this] { Show({}); });
    Show(record);
}

void CModbusSet::SetRoleOpen(bool open)
{
    m_mode->setEnabled(open);
}

void CModbusSet::Show(const tagModbusSet& settings)
{
    m_serial.Show(settings.Baud, settings.DataBits, settings.Parity, settings.StopBits);
    Select(*m_mode, settings.Mode);
    Select(*m_station, settings.Station);
    Select(*m_option, settings.Option);
    m_limit1->SetValue(settings.Limit1);
    m_limit2->SetValue(settings.Limit2);
    FollowRole();
}

void CModbusSet::FollowRole()
{
    // Entry 1 of the role list is the master; the time-out and the retries can be edited for that
    // role alone.
    const bool master = m_mode->currentIndex() == 1;
    m_limit1->setEnabled(master);
    m_limit2->setEnabled(master);
}

void CModbusSet::accept()
{
    const bool seven = m_serial.DataBits() == 1;
    const quint8 parity = m_serial.Parity();
    // Stop bits code 1 means two stop bits. Eight bits with even parity and two stop bits are
    // refused, while the same without parity pass. Seven bits pass with either parity and any stop
    // bits, and fail without parity.
    if ((seven && parity == NoParity) || (!seven && parity != NoParity && m_serial.StopBits() == 1)) {
        Warn(*this, tr("Modbus takes seven data bits only with parity, and eight data bits with parity only with one "
                       "stop bit."));
        m_serial.parity->setFocus();
        return;
    }
    const int limit1 = m_limit1->Value();
    if (!m_limit1->AcceptsTyped()) {
        Warn(*this, tr("The time-out is from %1 to %2 ms.").arg(5).arg(65535));
        m_limit1->setFocus();
        return;
    }
    const int limit2 = m_limit2->Value();
    // An empty field reads as 0, which would lie within 0 to 100. AcceptsTyped also asks whether a
    // number is there at all, so the empty field is refused.
    if (!m_limit2->AcceptsTyped()) {
        Warn(*this, tr("The retries are from %1 to %2.").arg(0).arg(100));
        m_limit2->setFocus();
        return;
    }
    tagModbusSet settings = m_record;
    settings.Baud = m_serial.Baud();
    settings.DataBits = m_serial.DataBits();
    settings.Parity = parity;
    settings.StopBits = m_serial.StopBits();
    settings.Mode = ShownOr(*m_mode, m_record.Mode);
    settings.Station = ShownOr(*m_station, m_record.Station);
    settings.Option = ShownOr(*m_option, m_record.Option);
    // Both limits have passed their ranges, 5 to 65535 and 0 to 100, so they fit into 16 bits.
    settings.Limit1 = static_cast<quint16>(limit1);
    settings.Limit2 = static_cast<quint16>(limit2);
    m_record = settings;
    QDialog::accept();
}

CVODuruSet::CVODuruSet(tagVODuruSet& record, int windowLow, QWidget* parent)
    : QDialog(parent), m_record(record), m_table(LinkTableKind::Serial, windowLow)
{
    setWindowTitle(tr("PLC Link Settings"));
    auto* layout = new QVBoxLayout(this);
    // Side by side, so that the table keeps its height on a small screen.
    auto* fields = new QHBoxLayout;
    auto* serialGroup = new QGroupBox(tr("Serial line"));
    m_serial.AddTo(*new QFormLayout(serialGroup), false);
    fields->addWidget(serialGroup);
    auto* stationGroup = new QGroupBox(tr("Link"));
    auto* form = new QFormLayout(stationGroup);
    // The blank entry comes first and stands for no station, so station n is at index n + 1. The
    // grid offers the same list, where the blank entry empties a row's station.
    QStringList stations = {QString()};
    for (int station = 0; station < StationRows; ++station)
        stations << QString::number(station);
    m_ownStation = NewList("ownStation", stations);
    m_grid = new CStationGrid(StationRows, stations, false);
    form->addRow(tr("&Own station:"), m_ownStation);
    m_linkValue = new CNumberField;
    m_linkValue->setObjectName("linkValue");
    m_linkValue->SetRange(10, 200);
    form->addRow(tr("&Link value:"), m_linkValue);
    auto* note = new QLabel(tr("Station 0 leads the link and lists the other stations below."));
    note->setWordWrap(true);
    form->addRow(note);
    fields->addWidget(stationGroup);
    layout->addLayout(fields);

    auto* window = new QLabel(m_table.WindowText());
    window->setObjectName("linkWindow");
    layout->addWidget(window);
    m_grid->setObjectName("stationTable");
    // Stations are listed only by a record whose own station is 0, so no other record can have
    // some left out.
    if (QLabel* dropped =
            record.OwnStation == 0 ? NewLeftOutStationsNote(record.Stations.size(), StationRows) : nullptr)
        layout->addWidget(dropped);
    layout->addWidget(m_grid, 1);
    // The grid has already emptied the cell; the dialog adds the message, whose text does not
    // depend on the window.
    connect(m_grid, &CStationGrid::registerRefused, this,
            [this] { Warn(*this, tagStationRefusal{tagStationRefusal::Fault::NonDigit}.Text(m_table.Low())); });
    connect(m_ownStation, &QComboBox::activated, this, &CVODuruSet::FollowOwnStation);
    connect(&AddButtons(*this, *layout), &QPushButton::clicked, this, &CVODuruSet::RestoreDefaults);

    m_serial.Show(record.Baud, record.DataBits, record.Parity, record.StopBits);
    // Station 0 selects index 1. A number that the list does not reach selects the blank entry.
    Select(*m_ownStation, record.OwnStation >= StationRows ? 0 : record.OwnStation + 1);
    m_linkValue->SetValue(record.LinkValue);
    if (record.OwnStation == 0)
        m_grid->ShowRows(m_table.Rows(record.Stations));
    // Selecting the own station from code does not raise activated, so the grid and the link value
    // are set to match here.
    FollowOwnStation();
}

void CVODuruSet::FollowOwnStation()
{
    // Compared by text because the index is shifted by one; the blank entry differs from "0" and
    // does not lead.
    const bool leads = m_ownStation->currentText() == "0";
    m_grid->SetLeading(leads);
    m_linkValue->setEnabled(leads);
}

void CVODuruSet::RestoreDefaults()
{
    const tagVODuruSet defaults;
    m_serial.Show(defaults.Baud, defaults.DataBits, defaults.Parity, defaults.StopBits);
    // Index 0 is the blank entry, so FollowOwnStation then greys the table. The rows typed so far
    // stay in the grid and count again if the user goes back to station 0.
    Select(*m_ownStation, 0);
    m_linkValue->SetValue(defaults.LinkValue);
    FollowOwnStation();
}

void CVODuruSet::accept()
{
    // Text still in an open cell editor has to reach its cell before TableRows reads the grid, or
    // the last entry would be missed.
    m_grid->CommitEdit();
    const bool leads = m_ownStation->currentText() == "0";
    // Filled only when this PLC is station 0. With another own station, or none, the record's
    // station list is replaced by an empty one.
    std::vector<tagVODuruStation> stations;
    if (leads) {
        const std::vector<tagStationRow> rows = m_grid->TableRows();
        if (const std::optional<tagStationRefusal> refusal = m_table.Check(rows)) {
            Warn(*this, refusal->Text(m_table.Low()));
            return;
        }
        if (!m_linkValue->AcceptsTyped()) {
            Warn(*this, m_linkValue->RangeMessage());
            m_linkValue->setFocus();
            return;
        }
        stations = m_table.Stations(rows);
    }
    // The checks that can return early are all above, so the record is never left half written.
    m_record.Baud = m_serial.Baud();
    m_record.DataBits = m_serial.DataBits();
    m_record.Parity = m_serial.Parity();
    m_record.StopBits = m_serial.StopBits();
    const int own = m_ownStation->currentIndex();
    // The blank entry and a missing selection both give NoStation; index 1 gives station 0.
    m_record.OwnStation = static_cast<quint16>(own <= 0 ? tagVODuruSet::NoStation : own - 1);
    // A PLC that does not lead has not had this field checked, so a number outside 10 to 200 is
    // passed over and the record keeps its link value.
    if (m_linkValue->AcceptsTyped())
        m_record.LinkValue = static_cast<quint16>(m_linkValue->Value());
    m_record.Stations = std::move(stations);
    QDialog::accept();
}
