/*
 * Lets the user reach a PLC over UDP, either through a row of the discovered list or through a
 * serial number. Apply checks the time-out, turns the chosen way into a configuration and tries it
 * on the real link. Only a configuration that got an answer reaches OnConnected, which makes it
 * the program's and stores it. Every failure on the way ends in ReportFailure, leaving the stored
 * settings as they were. The status label and the buttons belong to the dialog, so OnShown sets
 * the buttons up again each time the page comes to the front.
 */
#include "app/online/transfer/link/DlgProPortSettingPageNetwork.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/link/PlcCalls.h"
#include "app/framework/link/SerialSearch.h"
#include "app/online/transfer/LanDiscovery.h"
#include "app/online/transfer/link/TimeoutField.h"
#include "app/services/Online.h"
#include "app/services/Prompts.h"
#include "comm/link/CommInterface.h"
#include "comm/nethelp/NetHelp.h"
#include "datamodel/core/ConfigPersist.h"
#include "platform/CodePage936.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr char LastSerialNumberSetting[] = "last_connected_PLC_serial_NO";
constexpr int SerialNumberLength = 13;
constexpr std::chrono::milliseconds SerialNumberWait{1500};
/// A PLC that is named by its serial number may be far away.
constexpr quint32 DistantAttempts = 5;

enum Column { ModelColumn, SerialNumberColumn, AddressColumn, PortColumn };

// The form adds up to the 13 characters of SerialNumberLength: a C, three letters or digits, two
// digits, a number from 01 to 12, a digit from 1 to 5 and four more digits. CABC240710042 passes,
// while CABC241310042 fails, because 13 is not within 01 to 12.
bool IsSerialNumber(const QString& text)
{
    // Static, so that the pattern is built once and not at each call.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern("[c][a-z0-9]{3}[0-9]{2}(?:0[1-9]|1[012])[1-5][0-9]{4}"),
        QRegularExpression::CaseInsensitiveOption);
    return form.match(text).hasMatch();
}

// Asks the local network first and turns to the server only when no PLC there has this serial
// number. Gives nothing when the server does not know it either; the caller reports that.
std::optional<__CommConfigInfo_struct> Locate(const QString& serialNumber, quint32 timeoutMs)
{
    for (const tagLanPlc& plc : DiscoverPlcs(SerialNumberWait)) {
        if (plc.serialNumber.compare(serialNumber, Qt::CaseInsensitive) == 0)
            return plc.Config(timeoutMs);
    }
    const CWaitCursor waiting;
    ProductAddressRecordA record{};
    // The converted text is a temporary that lives until the call has returned, so the pointer
    // into it must not be kept for later.
    if (!ZIRI_GetProductEthernetAddressFromServerA(ToCp936(serialNumber).constData(), &record))
        return std::nullopt;
    // The server names both ends of the connection, so the local address and port come from the
    // record too, unlike for a PLC chosen in the list.
    return __CommConfigInfo_struct{.kind = CommKind::Udp,
                                   .timeoutMs = timeoutMs,
                                   .remoteAddress = FromCp936(record.productIpAddress),
                                   .remotePort = record.productPort,
                                   .localAddress = FromCp936(record.localIpAddress),
                                   .localPort = record.localPort};
}

// Works on its own copy, so the caller's configuration stays as it was found. A link that does not
// open and a PLC that stays silent both give false, and Apply has one message for the two.
bool Answers(__CommConfigInfo_struct config, quint32 attempts)
{
    const CWaitCursor waiting;
    return ReopenLink(config) && ProbePlc(config, attempts) == LinkOutcome::Connected;
}

} // namespace

CDlgProPortSettingPageNetwork::CDlgProPortSettingPageNetwork(IPlcLink& link, const tagPortSettingControls& controls)
    : CPortSettingPage(link, controls), m_fromList(new QRadioButton(tr("A PLC on the &local network:"))),
      m_list(new QTreeWidget), m_bySerialNumber(new QRadioButton(tr("The PLC with this serial &number:"))),
      m_serialNumber(new QLineEdit(CConfigPersist::ReadText(LastSerialNumberSetting))),
      m_timeout(new CTimeoutField(CConfigPersist::ReadNumber(Setting::UserTimeout)))
{
    m_fromList->setObjectName("fromList");
    m_bySerialNumber->setObjectName("bySerialNumber");
    m_serialNumber->setObjectName("serialNumber");
    m_serialNumber->setMaxLength(SerialNumberLength);
    CreateList();

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_fromList);
    column->addWidget(m_list, 1);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->addWidget(m_bySerialNumber);
    row->addWidget(m_serialNumber, 1);
    column->addWidget(m_timeout);

    (StoredConnectionType() == ConnectionType::BySerialNumber ? m_bySerialNumber : m_fromList)->setChecked(true);
    // Connected after the first choice has been made, so building the page does not move the
    // focus; OnShown calls OnWayChosen instead. One button is enough to watch: both have the page
    // as parent, which makes them exclusive, so choosing either one toggles this one.
    connect(m_fromList, &QRadioButton::toggled, this, &CDlgProPortSettingPageNetwork::OnWayChosen);
}

void CDlgProPortSettingPageNetwork::OnShown()
{
    m_controls.apply->setText(tr("C&onnect"));
    // The serial port page may have left these disabled, as it does while it is busy or finds no
    // port.
    for (QPushButton* button : {m_controls.search, m_controls.apply, m_controls.close})
        button->setEnabled(true);
    OnWayChosen();
    // Only the first showing searches by itself; later ones keep the list and its selection. The
    // zero timer lets OnShown return to the event loop before the search starts.
    if (!std::exchange(m_shown, true))
        QTimer::singleShot(0, this, &CDlgProPortSettingPageNetwork::Search);
}

void CDlgProPortSettingPageNetwork::Search()
{
    m_list->clear();
    m_controls.status->setText(tr("Searching the local network..."));
    for (const tagLanPlc& plc : DiscoverKnownPlcs()) {
        // The row's text is all that is kept of a PLC: ConfigFromList reads the address and port
        // back from these columns. Inserting at 0 puts the PLC found last at the top.
        m_list->insertTopLevelItem(0, new QTreeWidgetItem({plc.model, plc.serialNumber, plc.network.ipAddress,
                                                           QString::number(plc.network.port)}));
    }
    m_controls.status->setText(tr("PLCs found on the local network: %1").arg(m_list->topLevelItemCount()));
}

void CDlgProPortSettingPageNetwork::Apply()
{
    CCommInterface::OpenCommumicator(false);
    const std::optional<quint32> timeoutMs = m_timeout->Validate();
    // A time-out of 0 passes here, because the optional then holds a value. Only a refused entry
    // ends the attempt, and the field has already shown why.
    if (!timeoutMs)
        return;
    m_controls.status->setText(tr("Connecting..."));
    // Read once, so that the lookup, the number of attempts and the stored connection type all
    // follow the same choice.
    const bool fromList = m_fromList->isChecked();
    const std::optional<__CommConfigInfo_struct> config =
        fromList ? ConfigFromList(*timeoutMs) : ConfigBySerialNumber(*timeoutMs);
    if (!config)
        return;
    // The attempts follow the way chosen, not the place where the PLC was found: one named by its
    // serial number gets 5 even if it answered on the local network.
    if (Answers(*config, fromList ? PlcAttempts : DistantAttempts)) {
        OnConnected(*config, fromList ? ConnectionType::FromLanList : ConnectionType::BySerialNumber);
    } else {
        ReportFailure(tr("The PLC at %1, port %2, does not answer. Check its power and the network.")
                          .arg(config->remoteAddress)
                          .arg(config->remotePort));
    }
}

void CDlgProPortSettingPageNetwork::CreateList()
{
    constexpr int MinimumWidth = 500;
    m_list->setObjectName("plcs");
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setMinimumWidth(MinimumWidth);
    // The labels must stay in the order of Column, which is also the order in which Search fills a
    // row.
    m_list->setHeaderLabels({tr("Model"), tr("Serial number"), tr("IP address"), tr("UDP port")});
    QHeaderView& header = *m_list->header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::Stretch);
    // Must come after the call for all sections, which would otherwise set this column back to
    // stretching.
    header.setSectionResizeMode(PortColumn, QHeaderView::ResizeToContents);
}

void CDlgProPortSettingPageNetwork::OnWayChosen()
{
    const bool fromList = m_fromList->isChecked();
    m_list->setEnabled(fromList);
    m_serialNumber->setEnabled(!fromList);
    // The focus moves last, since a disabled widget does not accept it.
    if (fromList)
        m_list->setFocus();
    else
        m_serialNumber->setFocus();
}

QString CDlgProPortSettingPageNetwork::SerialNumber() const
{
    // Typing in lower case is allowed; the lookup, the messages and the stored setting all get
    // capitals.
    return m_serialNumber->text().toUpper();
}

std::optional<__CommConfigInfo_struct> CDlgProPortSettingPageNetwork::ConfigBySerialNumber(quint32 timeoutMs)
{
    const QString serialNumber = SerialNumber();
    if (!IsSerialNumber(serialNumber)) {
        ReportFailure(
            tr("\"%1\" is not a PLC's serial number. Type the 13 characters on its label.").arg(serialNumber));
        return std::nullopt;
    }
    m_controls.status->setText(tr("Looking for the PLC %1... Escape stops the search.").arg(serialNumber));
    const std::optional<__CommConfigInfo_struct> config = Locate(serialNumber, timeoutMs);
    if (!config)
        ReportFailure(
            tr("The PLC %1 was found neither on the local network nor through the lookup server.").arg(serialNumber));
    return config;
}

std::optional<__CommConfigInfo_struct> CDlgProPortSettingPageNetwork::ConfigFromList(quint32 timeoutMs)
{
    // Gives null when nothing is selected, as after each new search, which clears the list.
    const QTreeWidgetItem* row = m_list->selectedItems().value(0);
    if (!row) {
        ReportFailure(m_list->topLevelItemCount() > 0
                          ? tr("Choose a PLC in the list first.")
                          : tr("No PLC was found on the local network. Check the cable and search again."));
        return std::nullopt;
    }
    const tagLanPlc plc{.network = {row->text(AddressColumn), row->text(PortColumn).toUShort()},
                        .localAddress = "0.0.0.0"};
    return plc.Config(timeoutMs);
}

void CDlgProPortSettingPageNetwork::OnConnected(__CommConfigInfo_struct config, ConnectionType type)
{
    // The search after a silent PLC needs the serial port.
    config.comPort = m_link.GetCommConfig().comPort;
    // The COM port has to be fetched before this call, which replaces the link's configuration
    // with the new one.
    Adopt(config, type);
    // Stored only after the PLC has answered, so a mistyped number does not replace the last good
    // one that the constructor offers.
    if (type == ConnectionType::BySerialNumber)
        CConfigPersist::WriteValue(LastSerialNumberSetting, SerialNumber());

    const QString text = tr("Connected to the PLC at %1, port %2.").arg(config.remoteAddress).arg(config.remotePort);
    m_controls.status->setText(text);
    CMessagePrompts(this).Inform(text);
}

void CDlgProPortSettingPageNetwork::ReportFailure(const QString& text)
{
    m_controls.status->setText(text);
    CMessagePrompts(this).ShowError(text);
}
