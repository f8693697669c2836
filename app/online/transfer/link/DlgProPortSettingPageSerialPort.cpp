/*
 * Searches a serial port for a PLC and, once connected, can write other line settings to it.
 * OnShown and Search only enter the Busy stage and start a short timer; RunSearch does the work
 * when it fires. EnterStage decides which lists and buttons can be used, and each path ends by
 * entering a stage other than Busy. The member m_settings holds the port and line last searched or
 * agreed with the PLC, while the lists hold what the user would like, so the two may differ until
 * a write succeeds.
 */
#include "app/online/transfer/link/DlgProPortSettingPageSerialPort.h"

#include "app/framework/controls/WaitCursor.h"
#include "app/framework/link/PlcCalls.h"
#include "app/online/transfer/link/TimeoutField.h"
#include "app/services/Online.h"
#include "app/services/Prompts.h"
#include "comm/link/CommInterface.h"
#include "platform/io/BaudRates.h"
#include "platform/io/ComPorts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr std::chrono::milliseconds SearchDelay{20};
/// Writing is not offered for this rate and the lower ones.
constexpr quint32 TooSlowBaudRate = 4800;

QComboBox* AddList(QFormLayout& form, const char* objectName, const QString& label)
{
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    form.addRow(label, list);
    return list;
}

// A value that is not in the list selects the first entry, since findData then gives -1 and the
// maximum with 0 is 0. An empty list stays without a selection.
void Select(QComboBox& list, quint32 value)
{
    list.setCurrentIndex(std::max(0, list.findData(value)));
}

quint32 ValueOf(const QComboBox& list)
{
    // An empty list has no current data and gives 0.
    return list.currentData().toUInt();
}

// A link that now runs over the network has no serial settings to start from, so the page begins
// with the defaults.
__CommConfigInfo_struct SerialSettingsOf(const IPlcLink& link)
{
    const __CommConfigInfo_struct config = link.GetCommConfig();
    return config.kind == CommKind::Serial ? config : DefaultSerialConfig;
}

} // namespace

CDlgProPortSettingPageSerialPort::CDlgProPortSettingPageSerialPort(IPlcLink& link,
                                                                   const tagPortSettingControls& controls)
    : CPortSettingPage(link, controls), m_settings(SerialSettingsOf(link))
{
    auto* form = new QFormLayout(this);
    m_port = AddList(*form, "port", tr("&Port:"));
    m_baudRate = AddList(*form, "baudRate", tr("&Baud rate:"));
    m_parity = AddList(*form, "parity", tr("Pa&rity:"));
    m_dataBits = AddList(*form, "dataBits", tr("&Data bits:"));
    m_stopBits = AddList(*form, "stopBits", tr("St&op bits:"));
    form->addRow(m_timeout = new CTimeoutField(m_settings.timeoutMs));

    auto* hint = new QLabel(tr("The search finds the PLC's settings by itself. To change them, choose others with a "
                               "rate above 4,800 baud and write them to the PLC."));
    QFont italic = hint->font();
    italic.setItalic(true);
    hint->setFont(italic);
    hint->setWordWrap(true);
    form->addRow(hint);

    FillLists();
    WatchLists();
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(SearchDelay);
    connect(&m_searchTimer, &QTimer::timeout, this, &CDlgProPortSettingPageSerialPort::RunSearch);
}

// Searches each time the page comes to the front, with the port and time-out already in
// m_settings; the fields are read only by Search.
void CDlgProPortSettingPageSerialPort::OnShown()
{
    CCommInterface::OpenCommumicator(false);
    m_controls.apply->setText(tr("&Write to PLC"));
    // The ports are listed once, in the constructor, so a cable plugged in later shows up only in
    // a new window.
    if (m_port->count() == 0) {
        EnterStage(Stage::NoPort,
                   tr("This computer has no serial port. Plug the cable in and open this window again."));
        return;
    }
    // Entered before the timer starts, so that no button can be used during the delay.
    EnterStage(Stage::Busy);
    m_searchTimer.start();
}

void CDlgProPortSettingPageSerialPort::Search()
{
    if (m_port->currentIndex() < 0) {
        CMessagePrompts(this).Inform(tr("Choose a serial port first."));
    } else if (const std::optional<quint32> timeoutMs = m_timeout->Validate()) {
        // Only the time-out and the port come from the page. The line settings stay those last
        // held, as the search is there to find the right ones.
        m_settings.timeoutMs = *timeoutMs;
        m_settings.comPort = ValueOf(*m_port);
        EnterStage(Stage::Busy);
        m_searchTimer.start();
    }
}

void CDlgProPortSettingPageSerialPort::Apply()
{
    const std::optional<quint32> timeoutMs = m_timeout->Validate();
    if (!timeoutMs) {
        // A refused time-out also ends the connected stage, so the next write needs a new search.
        EnterStage(Stage::NotConnected);
        return;
    }
    const CWaitCursor waiting;
    EnterStage(Stage::Busy);
    __CommConfigInfo_struct current;
    // The write must travel over the line as the PLC uses it now, so the configuration comes from
    // the communicator and not from the lists, which already show the wanted settings.
    CCommInterface::GetConfigurationOfCommumicator(&current);
    // Put into m_settings as well, because that is what WriteLineSettings adopts after a
    // successful write.
    current.timeoutMs = m_settings.timeoutMs = *timeoutMs;
    if (ReopenLink(current))
        WriteLineSettings();
    else
        EnterStage(Stage::NotConnected, tr("COM%1 cannot be opened, so nothing was written.").arg(current.comPort));
}

void CDlgProPortSettingPageSerialPort::hideEvent(QHideEvent* event)
{
    // A spontaneous event comes from the window system, as when the window is minimized, and the
    // waiting search may then go on. Hidden by the program, as on a change of tab, the page must
    // not start a search behind another one.
    if (!event->spontaneous())
        m_searchTimer.stop();
}

void CDlgProPortSettingPageSerialPort::FillLists()
{
    // Each entry shows a text but carries the plain number as its data, which Select and ValueOf
    // work with. A rate of 9600 reads 9,600 in the list, in the same style as the hint.
    for (const tagComPort& port : AvailableComPorts())
        m_port->addItem(QString("COM%1 (%2)").arg(port.number).arg(QString::fromStdString(port.device)), port.number);
    for (const quint32 baudRate : BaudRates)
        m_baudRate->addItem(QLocale(QLocale::English).toString(baudRate), baudRate);
    for (const CommParity parity : {CommParity::None, CommParity::Even, CommParity::Odd})
        m_parity->addItem(ParityName(parity), static_cast<quint32>(parity));
    m_dataBits->addItem("8", 8U);
    m_stopBits->addItem("1", 1U);
    m_stopBits->addItem("2", 2U);

    ShowLineSettings(m_settings);
    if (m_port->count() > 0) {
        Select(*m_port, m_settings.comPort);
        // Select may have fallen back to the first port. With COM5 stored and only COM3 present,
        // m_settings changes to 3, so the search uses the port that the list shows.
        m_settings.comPort = ValueOf(*m_port);
    }
}

void CDlgProPortSettingPageSerialPort::WatchLists()
{
    // A write would still go to the port that was searched last, so the other lists must not offer one.
    connect(m_port, &QComboBox::activated, this, [this] {
        // The activated signal comes only from the user's choice, so the changes that a search
        // makes to the lists do not get here. Choosing the searched port again changes nothing;
        // after a move to another port, going back to it does not restore the connection and a
        // search is needed.
        if (ValueOf(*m_port) != m_settings.comPort)
            EnterStage(Stage::NotConnected, tr("Search for the PLC on COM%1.").arg(ValueOf(*m_port)));
    });
    // Another parity must not carry a rate that is too slow to be written along with it.
    for (const QComboBox* list : {m_baudRate, m_parity, m_dataBits, m_stopBits})
        connect(list, &QComboBox::activated, this, [this] { m_controls.apply->setEnabled(IsChosenRateWritable()); });
}

// The port can be changed whenever a search is possible, the line settings only while a PLC is
// connected. This overload leaves the status text alone.
void CDlgProPortSettingPageSerialPort::EnterStage(Stage stage)
{
    const bool canSearch = stage == Stage::NotConnected || stage == Stage::Connected;
    m_port->setEnabled(canSearch);
    for (QComboBox* list : {m_baudRate, m_parity, m_dataBits, m_stopBits})
        list->setEnabled(stage == Stage::Connected);
    m_controls.search->setEnabled(canSearch);
    // Being connected is not enough: a PLC found at 4800 baud keeps the button disabled until a
    // higher rate is chosen.
    m_controls.apply->setEnabled(stage == Stage::Connected && IsChosenRateWritable());
    // While a search or a write is running, the button must not close the dialog.
    m_controls.close->setEnabled(stage != Stage::Busy);
    if (canSearch)
        m_port->setFocus();
}

void CDlgProPortSettingPageSerialPort::EnterStage(Stage stage, const QString& status)
{
    m_controls.status->setText(status);
    EnterStage(stage);
}

// Leaves the port list alone. A value that is not offered shows as the first entry of its list.
void CDlgProPortSettingPageSerialPort::ShowLineSettings(const __CommConfigInfo_struct& config)
{
    Select(*m_baudRate, config.baudRate);
    Select(*m_parity, static_cast<quint32>(config.parity));
    Select(*m_dataBits, config.dataBits);
    Select(*m_stopBits, config.stopBits);
}

__SerialPort_Setting_struct CDlgProPortSettingPageSerialPort::ChosenLineSettings() const
{
    // The port is the one that was searched, not the one selected in the list. The casts lose
    // nothing, as the lists offer only 8 data bits and 1 or 2 stop bits.
    return {.comPort = m_settings.comPort,
            .baudRate = ValueOf(*m_baudRate),
            .dataBits = static_cast<quint8>(ValueOf(*m_dataBits)),
            .stopBits = static_cast<quint8>(ValueOf(*m_stopBits)),
            .parity = static_cast<CommParity>(ValueOf(*m_parity))};
}

bool CDlgProPortSettingPageSerialPort::IsChosenRateWritable() const
{
    return ValueOf(*m_baudRate) > TooSlowBaudRate;
}

void CDlgProPortSettingPageSerialPort::RunSearch()
{
    const CWaitCursor waiting;
    EnterStage(Stage::Busy, tr("Searching for a PLC on COM%1... Ctrl+B stops the search.").arg(m_settings.comPort));
    // The search works on a copy, so a failed one leaves m_settings as it was, even though the
    // lists have shown the settings tried.
    __CommConfigInfo_struct config = m_settings;
    const LinkOutcome outcome = SearchPlc(config, [this](__CommConfigInfo_struct& tried) { return Try(tried); });
    if (outcome != LinkOutcome::Connected) {
        EnterStage(Stage::NotConnected, DescribeFailedSearch(outcome));
        return;
    }
    // The lists must show what the PLC reports, or the next write would change more than the user has chosen.
    ShowLineSettings(m_settings = config);
    Adopt(m_settings, ConnectionType::Serial);
    EnterStage(Stage::Connected, tr("Connected to the PLC on COM%1.").arg(m_settings.comPort));
}

// Shows the settings being tried, so that the user can follow the search. A port that does not
// open is told apart from a PLC that does not answer, because DescribeFailedSearch gives different
// advice for each.
LinkOutcome CDlgProPortSettingPageSerialPort::Try(__CommConfigInfo_struct& config)
{
    ShowLineSettings(config);
    return ReopenLink(config) ? ProbePlc(config) : LinkOutcome::NotOpened;
}

QString CDlgProPortSettingPageSerialPort::DescribeFailedSearch(LinkOutcome outcome) const
{
    if (outcome == LinkOutcome::Cancelled)
        return tr("The search was stopped.");
    if (outcome == LinkOutcome::NotOpened)
        return tr("COM%1 cannot be opened. Another program may be using it.").arg(m_settings.comPort);
    return tr("No PLC answers on COM%1. Check its power and the cable, or try another port.").arg(m_settings.comPort);
}

// Expects that Apply has just opened the link with the settings the PLC uses now. Until the PLC
// confirms, neither m_settings nor the stored configuration takes the new line.
void CDlgProPortSettingPageSerialPort::WriteLineSettings()
{
    const __SerialPort_Setting_struct line = ChosenLineSettings();
    if (const __EnumCommResult result =
            CCommInterface::PLC_WriteSerialSetting(false, 0, PlcAttempts, 0, nullptr, &line);
        result != __EnumCommResult::Done) {
        CCommInterface::OpenCommumicator(false);
        // After an unconfirmed write the PLC may be using the old line or the new one, so both
        // failures send the user back to a search.
        EnterStage(Stage::NotConnected,
                   result == __EnumCommResult::Unconfirmed
                       ? tr("The settings had gone out when the wait was cancelled, and the PLC may have taken them. "
                            "Search for it.")
                       : tr("The PLC did not take the settings. Search for it and try again."));
        return;
    }
    // This comes first because the next two calls read m_settings. The link has to be reopened, as
    // it still runs with the line that the PLC has just left.
    TakeLineSettings(m_settings, line);
    ReopenLink(m_settings);
    Adopt(m_settings, ConnectionType::Serial);
    EnterStage(Stage::Connected, tr("The PLC has taken the settings."));
}
