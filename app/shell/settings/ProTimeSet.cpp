/*
 * Edits three times of the working copy, each with fixed limits. The constructor pairs each field
 * with the member it edits in m_fields; ShowTimes and OnKillActive then run over these pairs, so
 * another time needs only one more addTime call.
 */
#include "app/shell/settings/ProTimeSet.h"

#include <QGridLayout>

CProTimeSet::CProTimeSet(tagSheetContext& context) : CProjectSetPage(context)
{
    auto* grid = new QGridLayout(this);
    const auto addTime = [&](quint16 tagProjectSet::*member, const QString& objectName, const QString& text, int least,
                             int most) {
        // The width follows the upper limit: 1000 has four digits, so up to 9999 can be typed, and
        // anything above 1000 is refused on leaving.
        auto* field = new CRangeField(objectName, static_cast<int>(QString::number(most).size()));
        field->SetLimits(least, most);
        auto* label = new QLabel(text);
        label->setBuddy(field);
        // The number of fields so far is the next free row, so the pair must be added after the
        // row is read.
        const int row = static_cast<int>(m_fields.size());
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(new QLabel(tr("%1 to %2").arg(least).arg(most)), row, 2);
        m_fields.emplace_back(member, field);
    };
    addTime(&tagProjectSet::WatchDog, "watchdog", tr("&Watchdog (ms):"), 100, 1000);
    addTime(&tagProjectSet::Scantime, "scanTime", tr("&Scan time (ms):"), 0, 1000);
    addTime(&tagProjectSet::CommTime, "communicationTime", tr("Co&mmunication time:"), 0, 100);

    auto* defaults = new QPushButton(tr("&Defaults"));
    defaults->setObjectName("defaultTimes");
    defaults->setAutoDefault(false);
    connect(defaults, &QPushButton::clicked, this, [this] { ShowTimes(m_context.Defaults()); });
    grid->addWidget(defaults, grid->rowCount(), 1);
    // The button has just taken the last row, so this stretches an empty row below it and keeps
    // the fields at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(2, 1);
    ShowTimes(Settings());
}

void CProTimeSet::ShowTimes(const tagProjectSet& settings)
{
    for (const auto& [member, field] : m_fields)
        field->setValue(settings.*member);
}

bool CProTimeSet::OnKillActive()
{
    for (const auto& [member, field] : m_fields) {
        if (!CheckLimits(*field))
            return false;
        // Fields before a refused one are already stored. The page stays, and the next attempt
        // writes them again.
        Settings().*member = static_cast<quint16>(field->value());
    }
    return true;
}
