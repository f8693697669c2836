#pragma once

#include "catalogue/records/CompileResult.h"
#include "catalogue/records/ErrMsg.h"

#include <QCoreApplication>

/// Where something stands in its unit.
struct tagSourcePosition
{
    PositionKind Kind = PositionKind::None;
    tagElemPosition ChartCell;
    tagElemPosition Cell;
    int Line = -1;

    static tagSourcePosition OfLine(int line) { return {PositionKind::Text, {}, {}, line}; }
    static tagSourcePosition OfChartCell(tagElemPosition cell) { return {PositionKind::SfcCell, cell}; }
    /// A cell of the ladder inside this cell of a chart, or of a ladder unit when this is no such cell.
    tagSourcePosition InLadder(tagElemPosition cell) const
    {
        return {Kind == PositionKind::SfcCell ? PositionKind::SfcLadder : PositionKind::Ladder, ChartCell, cell};
    }

    bool operator==(const tagSourcePosition&) const = default;
};

/// Collects the errors of one run.
class CDiagnostics
{
    Q_DECLARE_TR_FUNCTIONS(CDiagnostics)

public:
    /// The unit that the next errors are about; none for an empty caption. Those of a locked unit quote nothing of it.
    void SetUnit(const QString& caption, bool locked = false);

    void Report(const tagSourcePosition& where, const tagVerifyError& error);
    void Report(const tagVerifyError& error) { Report({}, error); }

    int ErrorCount() const { return static_cast<int>(m_errors.size()); }
    bool HasErrors() const { return !m_errors.empty(); }

    /// Files the errors on the compile page, unit by unit and in reading order, and then a line that sums up.
    void FileMessages(const QString& success, const QString& failure) const;

private:
    struct tagError
    {
        qsizetype Unit = 0;
        tagSourcePosition Where;
        tagVerifyError Cause;
    };

    tagErrMsg MessageOf(const tagError& error) const;
    static QString PlaceText(const QString& unit, const tagSourcePosition& where);

    QStringList m_units{QString()};
    qsizetype m_unit = 0;
    bool m_locked = false;
    std::vector<tagError> m_errors;
};
