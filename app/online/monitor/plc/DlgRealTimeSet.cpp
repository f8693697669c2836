#include "app/online/monitor/plc/DlgRealTimeSet.h"

#include "app/framework/controls/MultiBaseSpin.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/link/PlcCalls.h"
#include "app/online/transfer/DialogParts.h"
#include "app/services/Online.h"
#include "app/services/Prompts.h"
#include "catalogue/records/Instruction.h"
#include "comm/link/CommInterface.h"
#include "platform/Numbers.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>

namespace {

constexpr tagValueRange FieldRanges[] = {{2000, 2099}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}};
constexpr int FieldsPerRow = 3;
constexpr int February = 2;
constexpr int LongestMonth = 31;
constexpr int DaysPerWeek = 7;

int DaysIn(int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysInMonth() : LongestMonth;
}

__PLC_ReadClock_Out_struct ClockOf(const QDateTime& moment)
{
    const auto word = [](int number) { return static_cast<quint16>(number); };
    const QDate date = moment.date();
    const QTime time = moment.time();
    // The PLC's week begins with Sunday as 0.
    return {word(date.year()),
            word(date.month()),
            word(date.day()),
            word(time.hour()),
            word(time.minute()),
            word(time.second()),
            word(date.dayOfWeek() % DaysPerWeek)};
}

} // namespace

CDlgRealTimeSet::CDlgRealTimeSet(const __PLC_ReadClock_Out_struct& clock, IPlcLink& link, QWidget* parent)
    : QDialog(parent), m_link(link)
{
    setWindowTitle(tr("PLC Clock"));
    auto* fields = new QGridLayout;
    AddField(*fields, Year, "year", tr("&Year:"));
    AddField(*fields, Month, "month", tr("&Month:"));
    AddField(*fields, Day, "day", tr("&Day:"));
    AddField(*fields, Hour, "hour", tr("&Hour:"));
    AddField(*fields, Minute, "minute", tr("M&inute:"));
    AddField(*fields, Second, "second", tr("&Second:"));
    for (const Field field : {Year, Month}) {
        connect(m_edits[field], &QLineEdit::editingFinished, this, &CDlgRealTimeSet::LimitDays);
        connect(m_spins[field], &CMultiBaseSpin::stepped, this, &CDlgRealTimeSet::LimitDays);
    }

    const tagDialogButtons buttons = CreateButtons(*this, tr("&Write to PLC"), Dismiss::Cancel);
    QPushButton* computerTime = buttons.box->addButton(tr("Take the &PC's Time"), QDialogButtonBox::ResetRole);
    computerTime->setObjectName("computerTime");
    connect(computerTime, &QPushButton::clicked, this, &CDlgRealTimeSet::ShowComputerTime);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(fields);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(buttons.box);

    ShowValues({clock.year, clock.month, clock.day, clock.hour, clock.minute, clock.second});
    LimitDays();
}

// A dialog that is still shown hides as it goes, and the field that loses the focus would then call back into a
// dialog that is half gone.
CDlgRealTimeSet::~CDlgRealTimeSet()
{
    for (QLineEdit* edit : m_edits)
        edit->disconnect(this);
    for (CMultiBaseSpin* spin : m_spins)
        spin->disconnect(this);
}

void CDlgRealTimeSet::AddField(QGridLayout& layout, Field field, const QString& objectName, const QString& caption)
{
    QLineEdit* edit = m_edits[field] = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setFixedWidth(fontMetrics().horizontalAdvance("0000000000"));
    m_spins[field] = new CMultiBaseSpin(*edit);
    m_spins[field]->SetRange(FieldRanges[field].Low, FieldRanges[field].High);
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    layout.addWidget(label, field / FieldsPerRow, field % FieldsPerRow * 2, Qt::AlignRight);
    layout.addWidget(edit, field / FieldsPerRow, field % FieldsPerRow * 2 + 1);
}

void CDlgRealTimeSet::ShowValues(const Values& values)
{
    for (int field = 0; field < FieldCount; ++field)
        m_edits[field]->setText(QString::number(values[field]));
}

void CDlgRealTimeSet::ShowComputerTime()
{
    const __PLC_ReadClock_Out_struct now = ClockOf(QDateTime::currentDateTime());
    ShowValues({now.year, now.month, now.day, now.hour, now.minute, now.second});
}

// Only the arrows are limited. The day that stands in the field is checked when it is written.
void CDlgRealTimeSet::LimitDays()
{
    m_spins[Day]->SetRange(1, DaysIn(LeadingInt(m_edits[Year]->text()), LeadingInt(m_edits[Month]->text())));
}

std::optional<QDateTime> CDlgRealTimeSet::ValidateInput()
{
    Values values{};
    for (int field = 0; field < FieldCount; ++field) {
        const QString text = m_edits[field]->text().trimmed();
        if (!ParseInt(text))
            return Refuse(static_cast<Field>(field), tr("Every field of the date and time needs a whole number."));
        values[field] = LeadingInt(text);
    }
    for (int field = 0; field < FieldCount; ++field) {
        const tagValueRange range =
            field == Day ? tagValueRange{1, DaysIn(values[Year], values[Month])} : FieldRanges[field];
        if (!range.Contains(values[field]))
            return Refuse(static_cast<Field>(field), DescribeRange(static_cast<Field>(field), values));
    }
    // The PLC knows no time zone, so no hour is missing when summer time begins.
    return QDateTime(QDate(values[Year], values[Month], values[Day]),
                     QTime(values[Hour], values[Minute], values[Second]), Qt::UTC);
}

QString CDlgRealTimeSet::DescribeRange(Field field, const Values& values) const
{
    switch (field) {
    case Year:
        return tr("The year must lie between 2000 and 2099.");
    case Month:
        return tr("The month must lie between 1 and 12.");
    case Day:
        return (values[Month] == February ? tr("In February %2 the day must lie between 1 and %1.")
                                          : tr("In month %2 the day must lie between 1 and %1."))
            .arg(DaysIn(values[Year], values[Month]))
            .arg(values[values[Month] == February ? Year : Month]);
    case Hour:
        return tr("The hour must lie between 0 and 23.");
    case Minute:
        return tr("The minute must lie between 0 and 59.");
    default:
        return tr("The second must lie between 0 and 59.");
    }
}

std::nullopt_t CDlgRealTimeSet::Refuse(Field field, const QString& message)
{
    CMessagePrompts(this).Warn(message);
    m_edits[field]->setFocus();
    m_edits[field]->selectAll();
    return std::nullopt;
}

void CDlgRealTimeSet::OnWrite()
{
    const std::optional<QDateTime> moment = ValidateInput();
    if (!moment || !m_link.VerifyPLCPassword())
        return;
    const CWaitCursor wait;
    const __PLC_ReadClock_Out_struct clock = ClockOf(*moment);
    const __EnumCommResult result = CCommInterface::PLC_WriteClock(false, 0, PlcAttempts, 0, nullptr, &clock);
    m_link.ReportCommResult(result, tr("Setting the PLC's clock"));
    if (result == __EnumCommResult::Done)
        QDialog::accept();
}
