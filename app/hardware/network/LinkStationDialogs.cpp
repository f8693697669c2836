/*
 * Edits the settings of a PLC link, with one base dialog for CAN and Ethernet and a small class
 * for each record type. A derived constructor passes its table kind and window to the base, then
 * sets the default link value and calls Show. On OK, its accept calls CheckInput first and only
 * then turns the controls back into the record. The own station steers everything: station 0
 * leads, and only then are the table and the link value open to editing.
 */
#include "app/hardware/network/LinkStationDialogs.h"

#include "app/framework/controls/MultiBaseSpin.h"
#include "app/framework/dialogs/OkCancel.h"
#include "app/hardware/forms/NumberField.h"
#include "app/services/Prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The position of the IP address in the station grid; it has to agree with the grid's own column
// order.
constexpr int AddressColumn = 5;

void Warn(QWidget& parent, const QString& text)
{
    CMessagePrompts(&parent).Warn(text);
}

} // namespace

CLinkStationDialog::CLinkStationDialog(LinkTableKind kind, int windowLow, int stationRows, QWidget* parent)
    : QDialog(parent), m_table(kind, windowLow), m_kind(kind)
{
    setWindowTitle(HasAddress() ? tr("Ethernet Link Settings") : tr("CAN Link Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* stationGroup = new QGroupBox(tr("Link"));
    auto* form = new QFormLayout(stationGroup);
    // The empty entry comes first, so station n is entry n + 1. With 16 rows the list has 17
    // entries: the empty one and 0 to 15. The grid gets the same list.
    QStringList stations = {QString()};
    for (int station = 0; station < stationRows; ++station)
        stations << QString::number(station);
    m_ownStation = new QComboBox;
    m_ownStation->setObjectName("ownStation");
    m_ownStation->addItems(stations);
    m_grid = new CStationGrid(stationRows, stations, HasAddress());
    form->addRow(tr("&Own station:"), m_ownStation);
    m_linkValue = new CNumberField;
    m_linkValue->setObjectName("linkValue");
    m_linkValue->SetRange(10, 200);
    m_linkValue->Spin().setObjectName("linkValueSpin");
    form->addRow(tr("&Link value:"), m_linkValue);
    auto* note = new QLabel(tr("Station 0 leads the link and lists the other stations below."));
    note->setWordWrap(true);
    form->addRow(note);
    layout->addWidget(stationGroup);

    auto* window = new QLabel(m_table.WindowText());
    window->setObjectName("linkWindow");
    layout->addWidget(window);
    m_grid->setObjectName("stationTable");
    layout->addWidget(m_grid, 1);
    connect(m_grid, &CStationGrid::registerRefused, this,
            [this] { Warn(*this, tagStationRefusal{tagStationRefusal::Fault::NonDigit}.Text(m_table.Low())); });
    // An address is read as soon as it is typed, in the rows that have a station.
    connect(m_grid, &CVSFlexGrid::gridAfterEdit, this, [this](int row, int column) {
        if (HasAddress() && column == AddressColumn && !m_grid->GetText(row, 0).trimmed().isEmpty() &&
            !CStationTable::ParseAddress(m_grid->GetText(row, column)))
            Warn(*this, tagStationRefusal{tagStationRefusal::Fault::BadAddress, row}.Text(m_table.Low()));
    });
    // Fires for the user's choice only, so code that sets the list calls FollowOwnStation itself.
    connect(m_ownStation, &QComboBox::activated, this, &CLinkStationDialog::FollowOwnStation);

    QDialogButtonBox* buttons = CreateOkCancel(*this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    QPushButton* restore = buttons->addButton(tr("&Default"), QDialogButtonBox::ResetRole);
    restore->setObjectName("defaults");
    restore->setToolTip(tr("Takes the PLC out of the link; the table stays as it is"));
    // The default is read at the click and not now, because the derived constructors set it after
    // this constructor has run.
    connect(restore, &QPushButton::clicked, this, [this] { RestoreDefaults(m_defaultLinkValue); });
    layout->addWidget(buttons);
}

void CLinkStationDialog::Show(quint16 ownStation, quint16 none, quint16 linkValue,
                              const std::vector<tagStationRow>& rows)
{
    // A number of `none` or more means outside the link and selects the empty entry; station 3
    // selects entry 4.
    m_ownStation->setCurrentIndex(ownStation >= none ? 0 : ownStation + 1);
    m_linkValue->SetValue(linkValue);
    if (ownStation == 0)
        m_grid->ShowRows(rows);
    // The note goes directly above the grid. The cast holds because the constructor made the
    // dialog's layout a QVBoxLayout.
    if (QLabel* note = ownStation == 0 ? NewLeftOutStationsNote(rows.size(), m_grid->StationRows()) : nullptr)
        static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(m_grid), note);
    FollowOwnStation();
}

// The reverse of Show: entry 4 gives station 3, while the empty entry and a list without a
// selection both give `none`.
quint16 CLinkStationDialog::OwnStation(quint16 none) const
{
    const int entry = m_ownStation->currentIndex();
    return static_cast<quint16>(entry <= 0 ? none : entry - 1);
}

bool CLinkStationDialog::Leads() const
{
    // Compares the text, so that the empty entry is not taken for station 0.
    return m_ownStation->currentText() == "0";
}

quint16 CLinkStationDialog::LinkValue() const
{
    return static_cast<quint16>(m_linkValue->Value());
}

void CLinkStationDialog::FollowOwnStation()
{
    m_grid->SetLeading(Leads());
    m_linkValue->setEnabled(Leads());
}

// Ends an open cell edit first, so that the check sees the text just typed. The table is checked
// only for station 0, but the link value for every station, since accept stores it in each case.
bool CLinkStationDialog::CheckInput()
{
    m_grid->CommitEdit();
    if (Leads()) {
        if (const std::optional<tagStationRefusal> refusal = m_table.Check(m_grid->TableRows())) {
            Warn(*this, refusal->Text(m_table.Low()));
            return false;
        }
    }
    if (!m_linkValue->AcceptsTyped()) {
        Warn(*this, m_linkValue->RangeMessage());
        m_linkValue->setFocus();
        return false;
    }
    return true;
}

// Setting the list from code sends no activated signal, hence the call that locks the table and
// the link value. The rows stay visible, but an OK now stores none of them.
void CLinkStationDialog::RestoreDefaults(quint16 linkValue)
{
    m_ownStation->setCurrentIndex(0);
    m_linkValue->SetValue(linkValue);
    FollowOwnStation();
}

CDlgCanVODuruSet::CDlgCanVODuruSet(tagCanVODuru& record, const QString& mainModuleName, QWidget* parent)
    : CLinkStationDialog(LinkTableKind::Can, LinkWindow::CanLow(mainModuleName), StationRows, parent), m_record(record)
{
    // Default gives the link value of a newly made record, whatever this one holds.
    m_defaultLinkValue = tagCanVODuru().LinkValue;
    Show(record.OwnStation, tagVODuruSet::NoStation, record.LinkValue, m_table.Rows(record.Stations));
}

void CDlgCanVODuruSet::accept()
{
    // Nothing is written before this check has passed, so a refused or cancelled dialog leaves the
    // record as it was.
    if (!CheckInput())
        return;
    // Only a leading station keeps a table; the rows of any other are neither checked nor kept.
    m_record.Stations = Leads() ? m_table.Stations(Grid().TableRows()) : std::vector<tagVODuruStation>{};
    m_record.OwnStation = OwnStation(tagVODuruSet::NoStation);
    m_record.LinkValue = LinkValue();
    QDialog::accept();
}

CDlgETHVODuruSet::CDlgETHVODuruSet(tagETHVODuruSet& record, QWidget* parent)
    : CLinkStationDialog(LinkTableKind::Ethernet, LinkWindow::EthernetLow, StationRows, parent), m_record(record)
{
    // Here Default goes back to the link value that the record had when the dialog opened.
    m_defaultLinkValue = record.LinkValue;
    Show(record.OwnStation, tagETHVODuruSet::NoStation, record.LinkValue, m_table.Rows(record.Stations));
}

void CDlgETHVODuruSet::accept()
{
    if (!CheckInput())
        return;
    // As with CAN, a station that does not lead stores an empty table.
    m_record.Stations = Leads() ? m_table.EthernetStations(Grid().TableRows()) : std::vector<tagETHVODuruStation>{};
    m_record.OwnStation = OwnStation(tagETHVODuruSet::NoStation);
    m_record.LinkValue = LinkValue();
    QDialog::accept();
}
