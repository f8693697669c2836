#include "compiler/Diagnostics.h"

#include "datamodel/core/ErrorCenter.h"

void CDiagnostics::SetUnit(const QString& caption, bool locked)
{
    if (!m_units.contains(caption))
        m_units << caption;
    m_unit = m_units.indexOf(caption);
    m_locked = locked;
}

void CDiagnostics::Report(const tagSourcePosition& where, const tagVerifyError& error)
{
    m_errors.push_back({m_unit, where, error});
    if (m_locked && !error.Text.isEmpty())
        m_errors.back().Cause.Text = "***";
}

void CDiagnostics::FileMessages(const QString& success, const QString& failure) const
{
    std::vector<tagError> errors = m_errors;
    std::ranges::stable_sort(errors, {}, [](const tagError& error) {
        return std::tuple(error.Unit, error.Where.ChartCell, error.Where.Cell, error.Where.Line);
    });
    const auto repeats = std::ranges::unique(errors, [](const tagError& one, const tagError& other) {
        return one.Unit == other.Unit && one.Where == other.Where && one.Cause == other.Cause;
    });
    errors.erase(repeats.begin(), repeats.end());

    for (const tagError& error : errors)
        CErrorCenter::AddFormattedMessage(MessageOf(error));
    const QString summary =
        errors.empty() ? success : tr("%1 Errors: %2.").arg(failure, QString::number(errors.size()));
    CErrorCenter::AddFormattedMessage({.Text = summary, .Page = MessagePage::Compile});
}

tagErrMsg CDiagnostics::MessageOf(const tagError& error) const
{
    tagErrMsg message{.Code = error.Cause.Code,
                      .UnitName = m_units[error.Unit],
                      .Kind = error.Where.Kind,
                      .ChartCell = error.Where.ChartCell,
                      .Cell = error.Where.Cell,
                      .Line = error.Where.Line};
    tagErrMsg entry{error.Cause.Code};
    CErrorCenter::GetMessage(entry);
    const QString cause = FormatMessageText(entry.Text, {error.Cause.Text, qint64(error.Cause.Number)});
    const QString place = PlaceText(message.UnitName, error.Where);
    message.Text = place.isEmpty() ? tr("Error %1: %2").arg(message.Code, cause)
                                   : tr("%1: error %2: %3").arg(place, message.Code, cause);
    message.Page = MessagePage::Compile;
    return message;
}

QString CDiagnostics::PlaceText(const QString& unit, const tagSourcePosition& where)
{
    const auto cell = [](tagElemPosition position) {
        return tr("row %1, column %2").arg(position.Row + 1).arg(position.Column + 1);
    };
    switch (where.Kind) {
    case PositionKind::Text:
        return tr("%1, line %2").arg(unit, QString::number(where.Line + 1));
    case PositionKind::Ladder:
        return tr("%1, %2").arg(unit, cell(where.Cell));
    case PositionKind::SfcCell:
        return tr("%1, %2").arg(unit, cell(where.ChartCell));
    case PositionKind::SfcLadder:
        return tr("%1, %2, in its ladder %3").arg(unit, cell(where.ChartCell), cell(where.Cell));
    default:
        return unit;
    }
}
