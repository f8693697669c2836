#pragma once

#include "app/editors/text/wizards/PIDSettings.h"
#include "app/editors/text/wizards/WizardPage.h"
#include "catalogue/XMLHDSetQueryer.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

class QRadioButton;

/// What the model allows the operands of a loop.
struct tagLoopLimits
{
    tagAddressLimit registers;
    /// The word numbers of a U element.
    tagAddressLimit words;
    /// The Y outputs, in their own number system.
    tagAddressLimit outputs;
};

/// Where a row's step buttons stop: at the row's own range, or at the model's D registers, word numbers of a U element
/// or Y outputs, the last in the outputs' own number system.
enum class LoopSteps { OwnRange, Registers, Words, Outputs };

/// A number on a page of a loop wizard and the field of the settings that keeps it: one that is always used, or one
/// with a box that says whether it is.
template <typename Settings>
struct tagLoopRow
{
    /// Its `optional` follows from the field.
    CWizardPage::tagRow number;
    std::variant<int Settings::*, tagOptionalValue Settings::*> field;
    /// The register of the parameter block that the number goes to, counted from the block's first (7 is D(block + 7)),
    /// which the page shows beside the number; none for an operand.
    std::optional<int> offset = std::nullopt;
    LoopSteps steps = LoopSteps::OwnRange;
};

/// Two limits under one box, whose second must lie below the first, going to the block's registers `offset` and
/// `offset + 1`. The nth pair of a page is `limits[n]` of the settings, and its fields are named limit<n>First and
/// limit<n>Second.
struct tagLoopPair
{
    QString label;
    QString first;
    QString second;
    QString unit;
    /// The lowest value that both edits take, up to HighestWord.
    int lower = 0;
    int offset = 0;
    /// Where the step buttons stop below, when that is above the lowest value that the edits take.
    std::optional<int> lowestStep = std::nullopt;
};

/// One page of a loop wizard: its introduction, the choice of action when it offers one, then its rows and pairs.
template <typename Settings>
struct tagLoopPageTable
{
    struct tagActionTexts
    {
        QString reverse;
        QString direct;
    };

    const char* objectName;
    QString heading;
    QString introduction;
    std::optional<tagActionTexts> action = std::nullopt;
    std::vector<tagLoopRow<Settings>> rows = {};
    std::vector<tagLoopPair> pairs = {};
};

/// The pages of a loop in their order; the wizard adds the subroutine's page after them.
inline constexpr int LoopPageCount = 4;
template <typename Settings>
using LoopPages = std::array<tagLoopPageTable<Settings>, LoopPageCount>;

/// The two exclusive choices of the loop's action, reverse for heating and direct for cooling.
struct tagActionButtons
{
    QRadioButton* reverse;
    QRadioButton* direct;

    void Show(bool reverseAction) const;
    bool Reverse() const;
};
tagActionButtons AddActionChoice(CWizardPage& page, const QString& reverse, const QString& direct);

/// A pair of limits: the upper row under the box, the lower below it.
struct tagLimitRows
{
    CNumberRow* upper;
    CNumberRow* lower;

    void Show(const tagLimitPair& limits) const;
    tagLimitPair Read() const;
};
/// Adds the page's pair number `index`, whose fields are named after it.
tagLimitRows AddLimitPair(CWizardPage& page, int index, const tagLoopPair& pair);

/// Brings the row's step buttons to the range that `steps` names.
void FitSteps(CNumberRow& row, LoopSteps steps, const tagLoopLimits& limits);

/// A number of the settings in its row: an optional one also checks the row's box or not.
void ShowNumber(CNumberRow& row, int value);
void ShowNumber(CNumberRow& row, const tagOptionalValue& value);
void ReadNumber(const CNumberRow& row, int& value);
/// Used when its box is checked.
void ReadNumber(const CNumberRow& row, tagOptionalValue& value);

/// A page of a loop wizard built from its table. It takes the settings' values at its first showing, and at each
/// shows the registers that they go to, which follow the block that the first page chose.
template <typename Settings>
class CLoopPage : public CWizardPage
{
public:
    explicit CLoopPage(tagLoopPageTable<Settings> table) : m_table(std::move(table))
    {
        setObjectName(m_table.objectName);
        SetIntroduction(m_table.introduction);
        if (m_table.action)
            m_action = AddActionChoice(*this, m_table.action->reverse, m_table.action->direct);
        for (const tagLoopRow<Settings>& row : m_table.rows) {
            CWizardPage::tagRow number = row.number;
            number.optional = std::holds_alternative<tagOptionalValue Settings::*>(row.field);
            m_rows.push_back(&AddNumber(number, row.offset.has_value()));
        }
        for (int index = 0; index < std::ssize(m_table.pairs); ++index)
            m_pairs.push_back(AddLimitPair(*this, index, m_table.pairs.at(index)));
    }

    void Initialize(const Settings& settings, bool first, const tagLoopLimits& limits)
    {
        if (first)
            ShowValues(settings, limits);
        for (int index = 0; index < std::ssize(m_rows); ++index) {
            if (const std::optional<int> offset = m_table.rows.at(index).offset)
                m_rows.at(index)->target->setText(Register(qint64{settings.block} + *offset));
        }
        for (int index = 0; index < std::ssize(m_pairs); ++index) {
            const qint64 upper = qint64{settings.block} + m_table.pairs.at(index).offset;
            m_pairs.at(index).upper->target->setText(PairTargets(upper, upper + 1));
        }
    }

    void Read(Settings& settings) const
    {
        if (m_action)
            settings.reverseAction = m_action->Reverse();
        for (int index = 0; index < std::ssize(m_rows); ++index) {
            const CNumberRow& row = *m_rows.at(index);
            std::visit([&](auto field) { ReadNumber(row, settings.*field); }, m_table.rows.at(index).field);
        }
        for (int index = 0; index < std::ssize(m_pairs); ++index)
            settings.limits.at(index) = m_pairs.at(index).Read();
    }

private:
    void ShowValues(const Settings& settings, const tagLoopLimits& limits)
    {
        if (m_action)
            m_action->Show(settings.reverseAction);
        for (int index = 0; index < std::ssize(m_rows); ++index) {
            const tagLoopRow<Settings>& row = m_table.rows.at(index);
            std::visit([&](auto field) { ShowNumber(*m_rows.at(index), settings.*field); }, row.field);
            FitSteps(*m_rows.at(index), row.steps, limits);
        }
        for (int index = 0; index < std::ssize(m_pairs); ++index)
            m_pairs.at(index).Show(settings.limits.at(index));
    }

    tagLoopPageTable<Settings> m_table;
    std::optional<tagActionButtons> m_action;
    std::vector<CNumberRow*> m_rows;
    std::vector<tagLimitRows> m_pairs;
};
