/*
 * Lets the user set two ranges for each kind in RetentiveKinds, as a first address and a count,
 * and checks them against the chosen series. OnSetActive fills the fields from the working copy or
 * the defaults, so the constructor sets only their limits. On leaving the page or pressing OK,
 * OnKillActive runs StoreKind for one kind after another and then CheckMemory, which measures what
 * StoreKind has just written. m_series remembers the series last shown, by which OnSetActive
 * notices a change of family.
 */
#include "app/shell/settings/ProLost.h"

#include "app/services/Prompts.h"
#include "app/shell/project/ProjectSession.h"

#include <QGridLayout>
#include <QGroupBox>

namespace {

constexpr int Digits = 5;
constexpr int FamilyLetters = 4;
constexpr int KindCount = RetentiveKinds.size();

// The order of the names does not matter. A name that contains neither mark goes with any other.
bool AreIncompatible(const QString& one, const QString& other)
{
    return (one.contains(u"1H") && other.contains(u"0B")) || (one.contains(u"0B") && other.contains(u"1H"));
}

} // namespace

CProLost::CProLost(tagSheetContext& context) : CProjectSetPage(context), m_series(context.work.properties.library.Name)
{
    auto* sets = new QHBoxLayout;
    sets->addWidget(CreateSet(0, tr("Range 1")));
    sets->addWidget(CreateSet(1, tr("Range 2")));

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& objectName, const QString& text, auto action) {
        auto* button = new QPushButton(text);
        button->setObjectName(objectName);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    buttons->addStretch();
    // Both buttons change only the fields. The working copy stays as it is until OnKillActive
    // stores them.
    addButton("clearRanges", tr("C&lear All"), [this] { ShowRanges({}); });
    addButton("defaultRanges", tr("&Defaults"), [this] { ShowRanges(m_context.Defaults()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("These elements keep their values when the power is off.")));
    layout->addLayout(sets);
    layout->addLayout(buttons);
    layout->addStretch();
    ShowLimits();
}

QGroupBox* CProLost::CreateSet(int set, const QString& title)
{
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("First")), 0, 1);
    grid->addWidget(new QLabel(tr("Count")), 0, 2);
    grid->addWidget(new QLabel(tr("Available")), 0, 3);
    for (int kind = 0; kind < KindCount; ++kind) {
        const QString letter = RetentiveKinds[kind].letter;
        // Sets count from 0 but object names from 1, so set 1 of a kind X gives beginX2 and
        // lengthX2.
        const QString name = letter + QString::number(set + 1);
        tagRangeFields& fields = m_fields[kind][set];
        fields = {new CRangeField("begin" + name, Digits), new CRangeField("length" + name, Digits), new QLabel};
        grid->addWidget(new QLabel(letter), kind + 1, 0);
        grid->addWidget(fields.begin, kind + 1, 1);
        grid->addWidget(fields.length, kind + 1, 2);
        grid->addWidget(fields.limits, kind + 1, 3);
    }
    return box;
}

void CProLost::ShowLimits()
{
    for (int kind = 0; kind < KindCount; ++kind) {
        const QString letter = RetentiveKinds[kind].letter;
        const tagAddressLimit limit = m_context.Series().GetAddressLimitByName(letter);
        for (const tagRangeFields& fields : m_fields[kind]) {
            fields.begin->SetLimits(limit.First, limit.Last);
            // A count may be one more than the last address: addresses 0 to 255 hold 256 elements.
            // Whether it fits behind its first address is checked in StoreKind.
            fields.length->SetLimits(limit.First, limit.Last + 1);
            fields.limits->setText(
                QString("%1%2~%1%3").arg(letter, QString::number(limit.First), QString::number(limit.Last)));
        }
    }
}

void CProLost::ShowRanges(const tagProjectSet& settings)
{
    for (int kind = 0; kind < KindCount; ++kind) {
        for (const int set : {0, 1}) {
            m_fields[kind][set].begin->setValue(settings.*RetentiveKinds[kind].sets[set].begin);
            m_fields[kind][set].length->setValue(settings.*RetentiveKinds[kind].sets[set].length);
        }
    }
}

bool CProLost::OnSetActive()
{
    // The first page may have changed the series since this page was last shown. Only a difference
    // in the first four characters counts as another family, whose defaults then replace the
    // stored ranges in the fields.
    const QString series = m_context.work.properties.library.Name;
    // Back at the project's own series, the first page has restored its ranges.
    const bool isOtherFamily =
        series != m_context.session.GetMainModuleName() && series.left(FamilyLetters) != m_series.left(FamilyLetters);
    // Returns before m_series changes, so the next attempt is again compared with the series last
    // shown.
    if (isOtherFamily && AreIncompatible(series, m_series))
        return false;
    m_series = series;
    ShowLimits();
    ShowRanges(isOtherFamily ? m_context.Defaults() : Settings());
    return true;
}

bool CProLost::OnKillActive()
{
    for (int kind = 0; kind < KindCount; ++kind) {
        if (!StoreKind(kind))
            return false;
    }
    return CheckMemory();
}

bool CProLost::StoreKind(int kind)
{
    const QString letter = RetentiveKinds[kind].letter;
    // The first address past the end. With a last address of 255 it is 256, so a range from 200
    // holds at most 56; a count of 57 would end at 257 and is refused.
    const int end = m_context.Series().GetAddressLimitByName(letter).Last + 1;
    for (const tagRangeFields& fields : m_fields[kind]) {
        // Must come before the test of the end: with the first address within its limits, the
        // greatest count named in that message is at least 1.
        if (!CheckLimits(*fields.begin) || !CheckLimits(*fields.length))
            return false;
        if (fields.End() > end) {
            return Refuse(*fields.length, tr("The range of %1 is too long: from this address it holds at most %2.")
                                              .arg(letter)
                                              .arg(end - fields.begin->value()));
        }
    }
    // Ranges that only touch are allowed: 0 with count 100 and 100 with count 50 compare 100 <
    // 100. A second range from 99 gives 99 < 100 and is refused. An empty range never overlaps.
    const auto& [first, second] = m_fields[kind];
    if (std::max(first.begin->value(), second.begin->value()) < std::min(first.End(), second.End()))
        return Refuse(*second.length, tr("The two ranges of %1 overlap. Move or shorten one of them.").arg(letter));

    // Both ranges have passed here, so a kind is stored whole or not at all. Kinds before a
    // refused one are already stored; the next OnKillActive writes them again.
    for (const int set : {0, 1}) {
        Settings().*RetentiveKinds[kind].sets[set].begin = static_cast<quint16>(m_fields[kind][set].begin->value());
        Settings().*RetentiveKinds[kind].sets[set].length = static_cast<quint16>(m_fields[kind][set].length->value());
    }
    return true;
}

bool CProLost::CheckMemory()
{
    // Reads the working copy and not the fields, so StoreKind must have run for every kind before.
    const int needed = RetentiveBytes(Settings());
    const int limit = RetentiveByteLimit(m_series, m_context.work.properties.mainModule.TypeNo);
    if (needed <= limit)
        return true;
    // The total belongs to no single field, so this warns without moving the focus, unlike Refuse.
    CMessagePrompts(this).Warn(
        tr("The ranges need %1 bytes, but this PLC keeps only %2. Shorten them.").arg(needed).arg(limit));
    return false;
}
