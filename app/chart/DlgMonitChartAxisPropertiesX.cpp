/*
 * Edits a time axis in the units the user reads: history in whole seconds, sampling period in
 * milliseconds. The axis keeps its history in milliseconds as pointCount, so 60000 shows as 60,
 * and 60 is stored as 60000. accept checks both fields before it writes either.
 */
#include "app/chart/DlgMonitChartAxisPropertiesX.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"
#include "datamodel/core/chart/OscilloAxisX.h"

#include <QFormLayout>
#include <QLineEdit>

CDlgMonitChartAxisPropertiesX::CDlgMonitChartAxisPropertiesX(COscilloAxisX& axis, QWidget* parent)
    : QDialog(parent), m_axis(axis), m_span(new QLineEdit(QString::number(axis.pointCount / 1000))),
      m_tick(new QLineEdit(QString::number(axis.tick)))
{
    setWindowTitle(tr("Time Axis"));
    m_span->setObjectName("historyField");
    m_tick->setObjectName("tickField");
    for (QLineEdit* field : {m_span, m_tick})
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 14);
    auto* fields = new QFormLayout;
    fields->addRow(tr("&History kept (s):"), m_span);
    fields->addRow(tr("&Sampling period (ms):"), m_tick);
    LayOutWithOkCancel(*this, {fields});
}

void CDlgMonitChartAxisPropertiesX::accept()
{
    // Text that is no number reads as 0, and so is refused.
    const qint64 tick = m_tick->text().trimmed().toLongLong();
    const qint64 seconds = m_span->text().trimmed().toLongLong();
    // The text is read into 64 bits and checked before it is narrowed to quint32: 4294967297 would
    // otherwise turn into 1, and -5 into a huge period.
    if (tick < MinTick || tick > MaxTick) {
        m_tick->setFocus();
        return CMessagePrompts(this).Warn(
            tr("The sampling period must lie between %1 and %2 ms.").arg(MinTick).arg(MaxTick));
    }
    // In whole seconds, so that seconds * 1000 cannot pass MaxSpan.
    constexpr qint64 MostSeconds = COscilloAxisX::MaxSpan / 1000;
    if (seconds < 1 || seconds > MostSeconds) {
        m_span->setFocus();
        return CMessagePrompts(this).Warn(seconds < 1 ? tr("Keep a history of at least %1 s.").arg(1)
                                                      : tr("Keep a history of at most %1 s.").arg(MostSeconds));
    }
    m_axis.tick = quint32(tick);
    m_axis.pointCount = seconds * 1000;
    QDialog::accept();
}
