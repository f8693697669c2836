#include "app/hardware/network/LinkStationDialogs.h"

#include "app/framework/controls/MultiBaseSpin.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/forms/NumberField.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int GreyLevel = 211;
constexpr int TwipsPerPixel = 15;
constexpr int AddressColumn = 5;

void Warn(QWidget& parent, const QString& text)
{
    QMessageBox::warning(&parent, QCoreApplication::applicationName(), text);
}

} // namespace

CLinkStationDialog::CLinkStationDialog(LinkTableKind kind, int windowLow, int stationRows, QWidget* parent)
    : QDialog(parent), m_table(kind, windowLow), m_kind(kind), m_rows(stationRows),
      m_grid(new CVSFlexGrid(CVSFlexGrid::HeaderColumn::None))
{
    setWindowTitle(HasAddress() ? tr("Ethernet Link Settings") : tr("CAN Link Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* stationGroup = new QGroupBox(tr("Link"));
    auto* form = new QFormLayout(stationGroup);
    QStringList stations = {QString()};
    for (int station = 0; station < stationRows; ++station)
        stations << QString::number(station);
    m_ownStation = new QComboBox;
    m_ownStation->setObjectName("5298");
    m_ownStation->addItems(stations);
    form->addRow(tr("&Own station:"), m_ownStation);
    m_linkValue = new CNumberField;
    m_linkValue->setObjectName("5466");
    m_linkValue->SetRange(10, 200);
    m_linkValue->Spin().setObjectName("5872");
    form->addRow(tr("&Link value:"), m_linkValue);
    auto* note = new QLabel(tr("Station 0 leads the link and lists the other stations below."));
    note->setWordWrap(true);
    form->addRow(note);
    layout->addWidget(stationGroup);

    auto* window = new QLabel(m_table.WindowText());
    window->setObjectName("5754");
    layout->addWidget(window);
    m_grid->setObjectName(HasAddress() ? "5368" : "5597");
    m_grid->SetRows(stationRows + 1);
    QStringList headers = {tr("Station"), tr("First range from"), tr("First range to"), tr("Second range from"),
                           tr("Second range to")};
    if (HasAddress())
        headers << tr("IP address");
    m_grid->SetHeaders(headers);
    m_grid->SetColWidth(0, 900 / TwipsPerPixel);
    for (int column = 1; column <= 4; ++column)
        m_grid->SetColWidth(column, 1500 / TwipsPerPixel);
    if (HasAddress())
        m_grid->SetColWidth(AddressColumn, 1800 / TwipsPerPixel);
    m_grid->ColumnStyle(0).choices = stations;
    int width = 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < headers.size(); ++column)
        width += m_grid->columnWidth(column);
    m_grid->setMinimumWidth(width);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    constexpr int ShownStations = 6;
    m_grid->setMinimumHeight(m_grid->horizontalHeader()->sizeHint().height() +
                             ShownStations * m_grid->verticalHeader()->defaultSectionSize() + 2 * m_grid->frameWidth());
    layout->addWidget(m_grid, 1);
    connect(m_grid, &CVSFlexGrid::gridAfterEdit, this, [this](int row, int column) {
        const QString text = m_grid->GetText(row, column);
        if (column >= 1 && column <= 4 && !CStationTable::IsRegisterText(text)) {
            Warn(*this, tagStationRefusal{tagStationRefusal::Fault::NonDigit}.Text(m_table.Low()));
            m_grid->SetText(row, column, {});
        } else if (column == AddressColumn && !m_grid->GetText(row, 0).trimmed().isEmpty() &&
                   !CStationTable::ParseAddress(text)) {
            Warn(*this, tagStationRefusal{tagStationRefusal::Fault::BadAddress, row}.Text(m_table.Low()));
        }
    });
    connect(m_grid, &CVSFlexGrid::gridKeyDown, this, [this](int key, Qt::KeyboardModifiers, bool& handled) {
        if (key != Qt::Key_Delete || !m_grid->IsEditable() || m_grid->GetEditor())
            return;
        const CVSFlexGrid::tagRange range = m_grid->GetSelection();
        for (int row = std::max(range.firstRow, 1); row <= range.lastRow; ++row) {
            for (int column = range.firstColumn; column <= range.lastColumn; ++column)
                m_grid->SetText(row, column, {});
        }
        handled = true;
    });
    connect(m_ownStation, &QComboBox::activated, this, &CLinkStationDialog::FollowOwnStation);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(HasAddress() ? "1" : "5048");
    QPushButton* restore = buttons->addButton(tr("&Default"), QDialogButtonBox::ResetRole);
    restore->setObjectName("5036");
    restore->setToolTip(tr("Takes the PLC out of the link; the table stays as it is"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(restore, &QPushButton::clicked, this, [this] { RestoreDefaults(m_defaultLinkValue); });
    layout->addWidget(buttons);
}

void CLinkStationDialog::Show(quint16 ownStation, quint16 none, quint16 linkValue,
                              const std::vector<tagStationRow>& rows)
{
    m_ownStation->setCurrentIndex(ownStation >= none ? 0 : ownStation + 1);
    m_linkValue->SetValue(linkValue);
    if (ownStation == 0) {
        for (int row = 0; row < std::min<int>(rows.size(), m_rows); ++row) {
            m_grid->SetText(row + 1, 0, rows[row].station);
            for (int column = 0; column < 4; ++column)
                m_grid->SetText(row + 1, column + 1, rows[row].registers[column]);
            if (HasAddress())
                m_grid->SetText(row + 1, AddressColumn, rows[row].address);
        }
    }
    FollowOwnStation();
}

quint16 CLinkStationDialog::OwnStation(quint16 none) const
{
    const int entry = m_ownStation->currentIndex();
    return static_cast<quint16>(entry <= 0 ? none : entry - 1);
}

bool CLinkStationDialog::Leads() const
{
    return m_ownStation->currentText() == "0";
}

quint16 CLinkStationDialog::LinkValue() const
{
    return static_cast<quint16>(m_linkValue->Value());
}

void CLinkStationDialog::FollowOwnStation()
{
    const bool leads = Leads();
    m_grid->SetEditable(leads);
    m_linkValue->setEnabled(leads);
    const QColor grey = leads ? QColor() : QColor(GreyLevel, GreyLevel, GreyLevel);
    for (int row = 1; row <= m_rows; ++row) {
        for (int column = 0; column < m_grid->columnCount(); ++column)
            m_grid->SetCellBackColor(row, column, grey);
    }
}

std::vector<tagStationRow> CLinkStationDialog::TableRows() const
{
    std::vector<tagStationRow> rows(static_cast<std::size_t>(m_rows));
    for (int row = 0; row < m_rows; ++row) {
        rows[row].station = m_grid->GetText(row + 1, 0);
        for (int column = 0; column < 4; ++column)
            rows[row].registers[column] = m_grid->GetText(row + 1, column + 1);
        if (HasAddress())
            rows[row].address = m_grid->GetText(row + 1, AddressColumn);
    }
    return rows;
}

bool CLinkStationDialog::CheckInput()
{
    m_grid->CommitEdit();
    if (Leads()) {
        if (const std::optional<tagStationRefusal> refusal = m_table.Check(TableRows())) {
            Warn(*this, refusal->Text(m_table.Low()));
            return false;
        }
    }
    if (!m_linkValue->Accepts(m_linkValue->Value())) {
        Warn(*this, m_linkValue->RangeMessage());
        m_linkValue->setFocus();
        return false;
    }
    return true;
}

void CLinkStationDialog::RestoreDefaults(quint16 linkValue)
{
    m_ownStation->setCurrentIndex(0);
    m_linkValue->SetValue(linkValue);
    FollowOwnStation();
}

CDlgCanVODuruSet::CDlgCanVODuruSet(tagCanVODuru& record, const QString& mainModuleName, QWidget* parent)
    : CLinkStationDialog(LinkTableKind::Can, LinkWindow::CanLow(mainModuleName), StationRows, parent), m_record(record)
{
    m_defaultLinkValue = tagCanVODuru().LinkValue;
    Show(record.OwnStation, tagVODuruSet::NoStation, record.LinkValue, m_table.Rows(record.Stations));
}

void CDlgCanVODuruSet::accept()
{
    if (!CheckInput())
        return;
    // Only a leading station keeps a table; the rows of any other are neither checked nor kept.
    m_record.Stations = Leads() ? m_table.Stations(TableRows()) : std::vector<tagVODuruStation>{};
    m_record.OwnStation = OwnStation(tagVODuruSet::NoStation);
    m_record.LinkValue = LinkValue();
    QDialog::accept();
}

CDlgETHVODuruSet::CDlgETHVODuruSet(tagETHVODuruSet& record, QWidget* parent)
    : CLinkStationDialog(LinkTableKind::Ethernet, LinkWindow::EthernetLow, StationRows, parent), m_record(record)
{
    m_defaultLinkValue = record.LinkValue;
    Show(record.OwnStation, tagETHVODuruSet::NoStation, record.LinkValue, m_table.Rows(record.Stations));
}

void CDlgETHVODuruSet::accept()
{
    if (!CheckInput())
        return;
    m_record.Stations = Leads() ? m_table.EthernetStations(TableRows()) : std::vector<tagETHVODuruStation>{};
    m_record.OwnStation = OwnStation(tagETHVODuruSet::NoStation);
    m_record.LinkValue = LinkValue();
    QDialog::accept();
}
