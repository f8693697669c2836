/*
 * Builds a chart from rows of text and turns a chart back into such rows, so that tests can
 * compare charts as strings. FillChart makes one element per token, and PictureOf walks the
 * element map and prints each element. A transition's condition is itself a ladder and goes
 * through FillLadder.
 */
#include "tests/support/ladder/ChartPicture.h"

#include "datamodel/program/ladder/LDFileData.h"
#include "datamodel/program/sfc/SFCFileData.h"
#include "datamodel/program/sfc/SFCLine.h"
#include "tests/support/ladder/LadderPicture.h"

namespace {

SFCElementPtr MakeChartElement(const QString& text, tagElemPosition cell)
{
    if (text.startsWith('X')) {
        const SFCElementPtr transition = CSFCElementBase::CreateElem(SFCKind::Transition, cell);
        FillLadder(*transition->GetLDData(), {"LD " + text + ", TRANS"});
        return transition;
    }
    if (text.startsWith('S'))
        return CSFCElementBase::CreateElem(text.mid(1).toInt() < 20 ? SFCKind::InitialStep : SFCKind::Step, cell, text);
    if (text.startsWith('>') || text.startsWith('!'))
        return CSFCElementBase::CreateElem(text[0] == '>' ? SFCKind::Jump : SFCKind::Reset, cell, text.mid(1));
    if (text == "LAD")
        return CSFCElementBase::CreateElem(SFCKind::LadderBlock, cell, "LAD0");
    // Whatever is left is taken as a line, so a mistyped token gives a line with the strokes it
    // happens to contain, not an error.
    return std::make_shared<CSFCLine>(cell, text.contains('u'), text.contains('d'), text.contains('l'),
                                      text.contains('r'), text.contains('='));
}

QString TextOf(const SFCElementPtr& element)
{
    if (const auto line = AsSFCLine(element)) {
        const auto mark = [](bool isSet, const char* letter) { return QString(isSet ? letter : ""); };
        // The strokes come out in this fixed order whatever the input had: "rd" is printed as
        // "dr", so expected rows must use "=udlr" order.
        return mark(line->IsParallel(), "=") + mark(line->IsUpConnect(), "u") + mark(line->IsDownConnect(), "d") +
               mark(line->IsLeftConnect(), "l") + mark(line->IsRightConnect(), "r");
    }
    if (element->GetType() == SFCKind::Transition) {
        // Needs at least one element in the condition. Only the first is printed, so further
        // contacts don't show in the picture.
        const LDElementPtr first = element->GetLDData()->GetElements().front();
        return IsLineKind(first->GetType()) ? "T" : first->GetText();
    }
    if (element->GetType() == SFCKind::LadderBlock)
        return "LAD";
    return (element->IsStep() ? "" : element->GetType() == SFCKind::Jump ? ">" : "!") + element->GetSoftAddr();
}

} // namespace

void FillChart(CSFCFileData& chart, const QStringList& rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList cells = rows[row].split(' ', Qt::SkipEmptyParts);
        // The column is the token's index, so "." must hold the place of an empty cell, while
        // extra blanks change nothing.
        for (int column = 0; column < cells.size(); ++column) {
            if (cells[column] != ".")
                chart.GetSFCElemMap().SetAt(MakeChartElement(cells[column], {row, column}));
        }
    }
}

QStringList PictureOf(const CSFCFileData& chart)
{
    std::vector<QStringList> cells(chart.GetSFCElemMap().GetLastRow() + 1);
    for (const auto& [key, element] : chart.GetSFCElemMap()) {
        QStringList& row = cells[element->GetRow()];
        // Pads the gap before the element: with "S20" in column 0 and the next element in column
        // 2, the row grows to "S20 ." first. This relies on the map giving a row's elements from
        // left to right, as a smaller size would cut off cells.
        row.resize(element->GetCol(), ".");
        row << TextOf(element);
    }
    QStringList rows;
    for (const QStringList& row : cells)
        rows << row.join(' ');
    return rows;
}
