/*
 * Pairs a check box with a number field, where an unticked box stands for a time-out of 0.
 * Validate is the only way to the value, and it refuses a number out of range with a message.
 */
#include "app/online/transfer/link/TimeoutField.h"

#include "app/framework/SettingDefaults.h"
#include "app/online/transfer/DialogParts.h"
#include "app/services/Prompts.h"
#include "datamodel/core/ConfigPersist.h"
#include "platform/Numbers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

CTimeoutField::CTimeoutField(quint32 timeoutMs, QWidget* parent) : QWidget(parent), m_milliseconds(new QLineEdit)
{
    constexpr int FieldWidth = 90;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    m_own = AddCheckBox(*row, "ownTimeout", tr("Own &time-out (ms):"));
    m_milliseconds->setObjectName("timeout");
    m_milliseconds->setFixedWidth(FieldWidth);
    row->addWidget(m_milliseconds);
    row->addStretch();

    m_own->setChecked(timeoutMs != 0);
    Show(timeoutMs != 0, timeoutMs);
    // Connected after the first Show, so the given time-out is not replaced by the stored one.
    // Ticking the box later brings the stored one back.
    connect(m_own, &QCheckBox::toggled, this,
            [this](bool own) { Show(own, own ? CConfigPersist::ReadNumber(Setting::UserTimeout) : 0); });
}

std::optional<quint32> CTimeoutField::Validate()
{
    if (!m_own->isChecked())
        return 0;
    // Text that is not a number becomes 0, which is below ShortestMs and so gets the same message.
    const qint64 timeoutMs = ParseInt(m_milliseconds->text().trimmed()).value_or(0);
    if (IsValid(timeoutMs))
        return static_cast<quint32>(timeoutMs);
    CMessagePrompts(this).ShowError(tr("The time-out must be from %1 to %2 ms.").arg(ShortestMs).arg(LongestMs));
    m_milliseconds->setFocus();
    m_milliseconds->selectAll();
    return std::nullopt;
}

void CTimeoutField::Show(bool own, quint32 timeoutMs)
{
    m_milliseconds->setEnabled(own);
    m_milliseconds->setText(QString::number(timeoutMs));
}
