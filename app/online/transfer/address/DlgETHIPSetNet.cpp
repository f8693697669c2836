#include "app/online/transfer/address/DlgETHIPSetNet.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "app/framework/link/PlcCalls.h"
#include "app/framework/link/SerialSearch.h"
#include "app/online/transfer/DialogParts.h"
#include "app/online/transfer/address/NetworkEntry.h"
#include "app/online/transfer/link/TimeoutField.h"
#include "app/services/Prompts.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/ConfigPersist.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>

namespace {

enum Column { WriteColumn, ModelColumn, SerialNumberColumn, AddressColumn, GatewayColumn, MaskColumn, PortColumn };

constexpr QColor FixedCellColor{211, 211, 211};

quint32 StoredTimeout()
{
    const quint32 timeoutMs = CConfigPersist::ReadNumber(Setting::UserTimeout);
    return CTimeoutField::IsValid(timeoutMs) ? timeoutMs : 0;
}

/// Nothing when the link cannot be opened.
std::optional<__EnumCommResult> Write(const tagLanPlc& plc, const __PLC_NetworkInfo_struct& info)
{
    const CWaitCursor waiting;
    if (!ReopenLink(plc.Config(StoredTimeout())))
        return std::nullopt;
    const __EnumCommResult result =
        CCommInterface::PLC_WriteNetworkInfoByNetwork(false, 0, PlcAttempts, 0, nullptr, &info);
    CCommInterface::OpenCommumicator(false);
    return result;
}

} // namespace

CDlgETHIPSetNet::CDlgETHIPSetNet(QWidget* parent)
    : QDialog(parent), m_grid(new CVSFlexGrid(CVSFlexGrid::HeaderColumn::None)),
      m_status(new QLabel(tr("Searching the local network...")))
{
    setWindowTitle(tr("Set IP Address over Network"));
    m_status->setObjectName("status");
    SetUpGrid();

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Change the settings in the table, and tick the PLCs that are to get them.")));
    column->addWidget(m_grid, 1);
    column->addWidget(m_status);
    column->addWidget(CreateButtons(*this, tr("&Write to Ticked PLCs"), Dismiss::Close).box);
    QTimer::singleShot(0, this, &CDlgETHIPSetNet::Discover);
}

void CDlgETHIPSetNet::accept()
{
    m_grid->CommitEdit();
    if (m_plcs.empty())
        CMessagePrompts(this).Warn(
            tr("No PLC was found on the local network. Check the cable and open this window again."));
    for (int row = 1; row < m_grid->GetRows(); ++row) {
        if (m_grid->IsChecked(row, WriteColumn) && !WriteRow(row))
            return;
    }
}

void CDlgETHIPSetNet::SetUpGrid()
{
    m_grid->setObjectName("plcs");
    m_grid->SetHeaders({tr("Write"), tr("Model"), tr("Serial number"), tr("IP address"), tr("Gateway"),
                        tr("Subnet mask"), tr("UDP port")});
    m_grid->SetEditable(true);
    m_grid->ColumnStyle(ModelColumn).editable = false;
    m_grid->ColumnStyle(SerialNumberColumn).editable = false;
    for (const int column : {AddressColumn, GatewayColumn, MaskColumn})
        m_grid->ColumnStyle(column).pattern = tagNetworkEntry::AddressPattern;
    m_grid->ColumnStyle(PortColumn).pattern = tagNetworkEntry::PortPattern;

    const int textWidth = fontMetrics().horizontalAdvance("0000.000.000.0000");
    for (int column = WriteColumn; column <= PortColumn; ++column)
        m_grid->SetColWidth(column, column == WriteColumn || column == PortColumn ? textWidth / 2 : textWidth);
    m_grid->setMinimumWidth(m_grid->horizontalHeader()->length() + 2 * m_grid->frameWidth());
    m_grid->horizontalHeader()->setStretchLastSection(true);
}

void CDlgETHIPSetNet::Discover()
{
    m_plcs = DiscoverKnownPlcs();
    m_status->setText(tr("PLCs found on the local network: %1").arg(m_plcs.size()));
    m_grid->SetRows(static_cast<int>(m_plcs.size()) + 1);
    for (int row = 1; const tagLanPlc& plc : m_plcs) {
        m_grid->SetChecked(row, WriteColumn, false);
        m_grid->SetText(row, ModelColumn, plc.model);
        m_grid->SetText(row, SerialNumberColumn, plc.serialNumber);
        ShowNetwork(row, plc.network);
        for (const int column : {ModelColumn, SerialNumberColumn}) {
            m_grid->SetCellBackColor(row, column, FixedCellColor);
            m_grid->SetCellTextColor(row, column, Qt::black);
        }
        ++row;
    }
}

void CDlgETHIPSetNet::ShowNetwork(int row, const __PLC_NetworkInfo_struct& network)
{
    m_grid->SetText(row, AddressColumn, network.ipAddress);
    m_grid->SetText(row, GatewayColumn, network.gateway);
    m_grid->SetText(row, MaskColumn, network.subnetMask);
    m_grid->SetText(row, PortColumn, QString::number(network.port));
}

bool CDlgETHIPSetNet::WriteRow(int row)
{
    CMessagePrompts prompts(this);
    m_grid->Select(row, AddressColumn);
    const tagNetworkEntry entry{m_grid->GetText(row, AddressColumn), m_grid->GetText(row, MaskColumn),
                                m_grid->GetText(row, GatewayColumn), m_grid->GetText(row, PortColumn)};
    const std::optional<__PLC_NetworkInfo_struct> info = entry.Validate(prompts);
    if (!info)
        return false;

    tagLanPlc& plc = m_plcs[row - 1];
    const std::optional<__EnumCommResult> result = Write(plc, *info);
    if (result == __EnumCommResult::Done) {
        plc.network = *info;
        // The row shows what the PLC now holds, not the blanks and leading zeros of the typing.
        ShowNetwork(row, plc.network);
        prompts.Inform(tr("The PLC %1 has taken the settings.").arg(plc.serialNumber));
    } else {
        prompts.Warn(tr("The settings were not written to the PLC %1. Check the network.").arg(plc.serialNumber));
    }
    return result.has_value();
}
