#include "app/online/transfer/address/DlgEthIPSetPort.h"

#include "app/framework/link/PlcCalls.h"
#include "app/online/transfer/DialogParts.h"
#include "app/online/transfer/address/NetworkEntry.h"
#include "app/services/Online.h"
#include "app/services/Prompts.h"
#include "comm/link/CommInterface.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

QLineEdit* AddField(QFormLayout& form, const char* objectName, const QString& label, const char* pattern)
{
    constexpr int FieldWidth = 240;
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setMinimumWidth(FieldWidth);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    form.addRow(label, edit);
    return edit;
}

QString DescribeFailedWrite(__EnumCommResult result)
{
    switch (result) {
    case __EnumCommResult::NoReply:
        return CDlgEthIPSetPort::tr("The PLC does not reply. Check its power and the cable.");
    case __EnumCommResult::Failed:
        return CDlgEthIPSetPort::tr("The PLC refused the settings. Check that it has an Ethernet port.");
    case __EnumCommResult::NoTransport:
        return CDlgEthIPSetPort::tr("No PLC is connected, so its network settings cannot be read or written.");
    case __EnumCommResult::Unconfirmed:
        return CDlgEthIPSetPort::tr("The settings had gone out when the wait was cancelled, and the PLC may have taken "
                                    "them. Open this window again to read what it holds.");
    default:
        return CDlgEthIPSetPort::tr("The settings were not written.");
    }
}

} // namespace

CDlgEthIPSetPort::CDlgEthIPSetPort(IPlcLink& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    setWindowTitle(tr("Set IP Address over Serial Link"));
    auto* form = new QFormLayout;
    m_ipAddress = AddField(*form, "ipAddress", tr("&IP address:"), tagNetworkEntry::AddressPattern);
    m_subnetMask = AddField(*form, "subnetMask", tr("&Subnet mask:"), tagNetworkEntry::AddressPattern);
    m_gateway = AddField(*form, "gateway", tr("&Gateway:"), tagNetworkEntry::AddressPattern);
    m_port = AddField(*form, "port", tr("&UDP port:"), tagNetworkEntry::PortPattern);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(form);
    column->addWidget(CreateButtons(*this, tr("&Write to PLC"), Dismiss::Close).box);
    QTimer::singleShot(0, this, &CDlgEthIPSetPort::ReadSettings);
}

void CDlgEthIPSetPort::accept()
{
    CMessagePrompts prompts(this);
    const tagNetworkEntry entry{m_ipAddress->text(), m_subnetMask->text(), m_gateway->text(), m_port->text()};
    const std::optional<__PLC_NetworkInfo_struct> info = entry.Validate(prompts);
    if (!info || !Connect())
        return;
    const __EnumCommResult result =
        CCommInterface::PLC_WriteNetworkInfoBySerialPort(false, 0, PlcAttempts, 0, nullptr, &*info);
    if (result == __EnumCommResult::Done)
        prompts.Inform(tr("The PLC has taken the settings."));
    else
        prompts.Warn(DescribeFailedWrite(result));
}

bool CDlgEthIPSetPort::Connect()
{
    const bool connected = m_link.ConnectPLC();
    if (!connected)
        CMessagePrompts(this).Warn(DescribeFailedWrite(__EnumCommResult::NoTransport));
    return connected;
}

void CDlgEthIPSetPort::ReadSettings()
{
    __PLC_NetworkInfo_struct info;
    if (!Connect() ||
        CCommInterface::PLC_ReadNetworkInfo(false, 0, PlcAttempts, 0, nullptr, &info) != __EnumCommResult::Done)
        return;
    m_ipAddress->setText(info.ipAddress);
    m_subnetMask->setText(info.subnetMask);
    m_gateway->setText(info.gateway);
    m_port->setText(QString::number(info.port));
}
