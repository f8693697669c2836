#include "app/online/transfer/link/DlgProPortSetting.h"

#include "app/online/transfer/DialogParts.h"
#include "app/online/transfer/link/DlgProPortSettingPageNetwork.h"
#include "app/online/transfer/link/DlgProPortSettingPageSerialPort.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

CDlgProPortSetting::CDlgProPortSetting(IPlcLink& link, QWidget* parent) : QDialog(parent), m_tabs(new QTabWidget)
{
    setWindowTitle(tr("Communication Settings"));
    const tagDialogButtons buttons = CreateButtons(*this, {}, Dismiss::Close);
    m_controls = {new QLabel, buttons.box->addButton(tr("&Search"), QDialogButtonBox::ResetRole), buttons.action,
                  buttons.dismiss};
    m_controls.search->setObjectName("search");
    m_controls.status->setObjectName("status");
    m_controls.status->setTextFormat(Qt::PlainText);
    m_controls.status->setWordWrap(true);
    m_controls.status->setAlignment(Qt::AlignTop);
    m_controls.status->setMinimumHeight(2 * fontMetrics().lineSpacing());

    m_tabs->setObjectName("pages");
    m_tabs->addTab(new CDlgProPortSettingPageSerialPort(link, m_controls), tr("Serial Port"));
    m_tabs->addTab(new CDlgProPortSettingPageNetwork(link, m_controls), tr("Network"));
    m_tabs->setCurrentIndex(StoredConnectionType() == ConnectionType::Serial ? 0 : 1);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_tabs, 1);
    column->addWidget(m_controls.status);
    column->addWidget(buttons.box);

    connect(m_tabs, &QTabWidget::currentChanged, this, &CDlgProPortSetting::OnPageShown);
    connect(m_controls.search, &QPushButton::clicked, this, [this] { CurrentPage().Search(); });
}

void CDlgProPortSetting::accept()
{
    CurrentPage().Apply();
}

void CDlgProPortSetting::reject()
{
    // The button is disabled while a page works, and the window's own close button must wait too.
    if (m_controls.close->isEnabled())
        QDialog::reject();
}

void CDlgProPortSetting::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!std::exchange(m_shown, true))
        OnPageShown();
}

CPortSettingPage& CDlgProPortSetting::CurrentPage() const
{
    return *static_cast<CPortSettingPage*>(m_tabs->currentWidget());
}

void CDlgProPortSetting::OnPageShown()
{
    m_controls.status->clear();
    CurrentPage().OnShown();
}
