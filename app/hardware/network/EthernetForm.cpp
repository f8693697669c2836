/*
 * Shows and edits the Ethernet module's settings. The form reads and writes the hardware
 * document's protocol and Modbus records through small functions given to each control, so what is
 * chosen there goes straight into the record. The Modbus dialog works the other way round: it
 * copies its record into the controls and writes back once, in its accept. Both take their station
 * list from one function, so that list entry and station number stay one apart everywhere.
 */
#include "app/hardware/network/EthernetForm.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/forms/StationGrid.h"
#include "app/hardware/forms/StationTable.h"
#include "app/hardware/network/LinkStationDialogs.h"
#include "app/services/Prompts.h"
#include "datamodel/hardware/FlagChoice.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Numbers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <set>

namespace {

// The numbers are the positions of the flags that ProtocolOf passes to CFlagChoice, so the two
// must keep the same order. The radio buttons may stand in another order, because each carries its
// number with it.
enum EthernetProtocol { OwnChoice = 0, LinkChoice = 1, ModbusChoice = 2 };

// Treats three separate flags of the record as one choice from 0 to 2. For example, choice 2
// stands for the Modbus flag, the third one passed.
CFlagChoice<3> ProtocolOf(tagETHSet& set)
{
    return CFlagChoice(set.OwnProtocol, set.Link, set.Modbus);
}

// "1" to "31", so entry 0 is station 1 and entry 30 is station 31.
QStringList StationNumbers()
{
    QStringList numbers;
    for (int station = 1; station <= CDlgETHModbusSet::LastStation; ++station)
        numbers << QString::number(station);
    return numbers;
}

constexpr int GreyLevel = 211;
// Column widths are written in twips and divided by this: 1200 / 15 gives 80 pixels and 1500 / 15
// gives 100.
constexpr int TwipsPerPixel = 15;

} // namespace

QString CQLHDSetViewETH::Title() const
{
    return tr("Ethernet module");
}

tagETHSet& CQLHDSetViewETH::Protocol() const
{
    return *Hardware().GetETHSet();
}

tagETHModbusSet& CQLHDSetViewETH::Modbus() const
{
    return *Hardware().GetETHModbusSet();
}

// Each control gets a function that reads the record and one that writes it. They call Protocol()
// and Modbus() anew each time instead of keeping a reference to a record.
void CQLHDSetViewETH::Build()
{
    QGroupBox& group = AddGroup(tr("Protocol of the Ethernet port"), "protocolGroup");
    QGridLayout& grid = AddGrid(group);
    const struct
    {
        const char* name;
        QString text;
        int protocol;
    } choices[] = {
        {"ownProtocol", tr("PLC's &own protocol"), OwnChoice},
        {"modbusProtocol", tr("&Modbus"), ModbusChoice},
        {"linkProtocol", tr("PLC &link"), LinkChoice},
    };
    for (const auto& choice : choices) {
        AddRadio(
            grid, "ethernetProtocol", choice.name, choice.text, choice.protocol,
            [this] { return ProtocolOf(Protocol()).Chosen(-1); },
            [this](int chosen) { ProtocolOf(Protocol()).Choose(chosen); });
    }
    // One condition shared by the controls that matter only under Modbus.
    const auto modbus = [this] { return Protocol().Modbus; };
    QComboBox& role = AddList(
        grid, "role", tr("Modbus &role:"), {tr("Slave")}, [this] { return Modbus().Mode; },
        [this](int index) { Modbus().Mode = static_cast<quint16>(index); });
    // The record keeps the station number itself.
    QComboBox& station = AddList(
        grid, "station", tr("&Station number:"), StationNumbers(), [this] { return Modbus().Station - 1; },
        [this](int index) { Modbus().Station = static_cast<quint16>(index + 1); });
    // The role, the station and the Modbus button follow the Modbus flag; the link button follows
    // the Link flag.
    EnableWhen(role, modbus);
    EnableWhen(station, modbus);

    auto* buttons = new QHBoxLayout;
    grid.addLayout(buttons, grid.rowCount(), 0, 1, 2);
    QPushButton& modbusButton = AddButton(*buttons, "modbusStations", tr("Modbus &Stations..."), [this] {
        CDlgETHModbusSet dialog(Modbus(), this);
        RunSettingsDialog(dialog);
    });
    QPushButton& linkButton = AddButton(*buttons, "linkSettings", tr("PLC Link &Settings..."), [this] {
        CDlgETHVODuruSet dialog(*Hardware().GetETHVODuruSet(), this);
        RunSettingsDialog(dialog);
    });
    buttons->addStretch(1);
    EnableWhen(modbusButton, modbus);
    EnableWhen(linkButton, [this] { return Protocol().Link; });
    AddDefaultAndHelp();
}

void CQLHDSetViewETH::Fill()
{
    CModuleForm::Fill();
    // Only the own protocol and Modbus are offered.
    for (const char* name : {"linkProtocol", "modbusStations", "linkSettings"}) {
        // The lookup goes by the names given in Build, so a control renamed there must be renamed
        // here too. A name that is not found is passed over.
        if (auto* control = findChild<QWidget*>(name))
            control->hide();
    }
}

// Replaces the protocol record alone; the Modbus role, station number and table keep their values.
void CQLHDSetViewETH::RestoreDefaults()
{
    Protocol() = {};
}

CDlgETHModbusSet::CDlgETHModbusSet(tagETHModbusSet& record, QWidget* parent)
    : QDialog(parent), m_record(record), m_grid(new CVSFlexGrid(CVSFlexGrid::HeaderColumn::None))
{
    setWindowTitle(tr("Modbus over Ethernet"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_mode = new QComboBox;
    m_mode->setObjectName("role");
    m_mode->addItems({tr("Slave"), tr("Master")});
    form->addRow(tr("Modbus &role:"), m_mode);
    m_ownStation = new QComboBox;
    m_ownStation->setObjectName("station");
    m_ownStation->addItems(StationNumbers());
    form->addRow(tr("&Station number:"), m_ownStation);
    layout->addLayout(form);

    m_grid->setObjectName("stationTable");
    // Row 0 holds the headers, so stations take rows 1 to 30.
    m_grid->SetRows(StationRows + 1);
    m_grid->SetHeaders({tr("Station"), tr("IP address")});
    m_grid->SetColWidth(0, 1200 / TwipsPerPixel);
    m_grid->SetColWidth(1, 1500 / TwipsPerPixel);
    m_grid->ColumnStyle(1).inputMask = CStationTable::AddressMask;
    // Leaves room for both columns, the vertical scroll bar and the frame on either side, because
    // the horizontal scroll bar is switched off and could not bring a cut column into view.
    m_grid->setMinimumWidth(2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width() +
                            m_grid->columnWidth(0) + m_grid->columnWidth(1));
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    constexpr int ShownStations = 8;
    m_grid->setMinimumHeight(m_grid->horizontalHeader()->sizeHint().height() +
                             ShownStations * m_grid->verticalHeader()->defaultSectionSize() + 2 * m_grid->frameWidth());
    // Says that the record has more stations than the table has rows. Those beyond row 30 are not
    // shown, and so are not in the table that accept stores.
    if (QLabel* note = record.Mode != 0 ? NewLeftOutStationsNote(record.Stations.size(), StationRows) : nullptr)
        layout->addWidget(note);
    layout->addWidget(m_grid, 1);
    auto* buttons = CreateOkCancel(*this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    layout->addWidget(buttons);
    // The activated signal comes only from the user's choice, not from setCurrentIndex. The
    // constructor therefore calls both Follow methods itself after it has set the lists.
    connect(m_mode, &QComboBox::activated, this, &CDlgETHModbusSet::FollowMode);
    connect(m_ownStation, &QComboBox::activated, this, &CDlgETHModbusSet::FollowOwnStation);

    // The record keeps the station number, the list shows it from 1.
    m_mode->setCurrentIndex(record.Mode <= 1 ? record.Mode : -1);
    // Station 5 selects entry 4. A number outside 1 to 31 selects nothing, and accept then leaves
    // the record's number as it was.
    m_ownStation->setCurrentIndex(record.Station >= 1 && record.Station <= LastStation ? record.Station - 1 : -1);
    FollowOwnStation();
    if (record.Mode != 0) {
        for (int row = 0; row < std::min<int>(record.Stations.size(), StationRows); ++row) {
            m_grid->SetText(row + 1, 0, QString::number(record.Stations[row].Station));
            m_grid->SetText(row + 1, 1, CStationTable::AddressText(record.Stations[row].Address));
        }
    }
    FollowMode();
}

// Only a master asks other stations, so for a slave the table is locked and grey. Its texts stay,
// and switching back to master shows them again.
void CDlgETHModbusSet::FollowMode()
{
    const bool master = m_mode->currentIndex() == 1;
    m_grid->SetEditable(master);
    const QColor grey = master ? QColor() : QColor(GreyLevel, GreyLevel, GreyLevel);
    for (int row = 1; row <= StationRows; ++row) {
        for (int column = 0; column < 2; ++column)
            m_grid->SetCellBackColor(row, column, grey);
    }
}

void CDlgETHModbusSet::FollowOwnStation()
{
    // The empty first choice lets the user clear a row, which accept then skips.
    QStringList choices = {QString()};
    for (const QString& number : StationNumbers()) {
        if (number != m_ownStation->currentText())
            choices << number;
    }
    m_grid->ColumnStyle(0).choices = choices;
}

void CDlgETHModbusSet::accept()
{
    // Takes over a cell that is still being edited; otherwise its new text would be missing from
    // the checks and from the record.
    m_grid->CommitEdit();
    const bool master = m_mode->currentIndex() == 1;
    std::vector<tagQLETHModbusSta> stations;
    if (master) {
        // All rows are counted before the first is judged, so a duplicate is found at its first
        // row: with station 3 in rows 1 and 4, the count is 2 already at row 1. Addresses are
        // counted even in rows without a station.
        std::multiset<QString> numbers;
        std::multiset<QString> addresses;
        for (int row = 1; row <= StationRows; ++row) {
            numbers.insert(m_grid->GetText(row, 0));
            addresses.insert(m_grid->GetText(row, 1));
        }
        for (int row = 1; row <= StationRows; ++row) {
            const QString number = m_grid->GetText(row, 0);
            const QString address = m_grid->GetText(row, 1);
            if (number.trimmed().isEmpty())
                continue;
            // The first fault found ends the attempt, with the record untouched. The address is
            // parsed in the last test only, after duplicates and a missing address have been ruled
            // out.
            std::optional<tagStationRefusal> refusal;
            std::optional<IpOctets> octets;
            if (numbers.count(number) > 1)
                refusal = tagStationRefusal{tagStationRefusal::Fault::DuplicateStation};
            else if (!address.isEmpty() && addresses.count(address) > 1)
                refusal = tagStationRefusal{tagStationRefusal::Fault::DuplicateAddress};
            else if (address.isEmpty())
                refusal = tagStationRefusal{tagStationRefusal::Fault::MissingAddress, row - 1};
            else if (octets = CStationTable::ParseAddress(address); !octets)
                refusal = tagStationRefusal{tagStationRefusal::Fault::BadAddress, row - 1};
            if (refusal) {
                CMessagePrompts(this).Warn(refusal->Text(0));
                return;
            }
            // octets holds a value here, since each path that does not parse an address has set a
            // refusal and returned.
            stations.push_back({*octets, static_cast<quint16>(LeadingInt(number.trimmed()))});
        }
    }
    // A list without a selection has index -1, which must not be written into the unsigned field.
    if (m_mode->currentIndex() >= 0)
        m_record.Mode = static_cast<quint16>(m_mode->currentIndex());
    if (m_ownStation->currentIndex() >= 0)
        m_record.Station = static_cast<quint16>(m_ownStation->currentIndex() + 1);
    // For a slave this list is empty, so accepting as a slave drops the stored stations.
    m_record.Stations = std::move(stations);
    QDialog::accept();
}
