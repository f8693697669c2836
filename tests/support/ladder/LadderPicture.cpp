/*
 * Converts between ladders and rows of text. FillLadder cuts a row into cells, places what
 * MakeElement builds and lets each element's end column decide where the next cell starts.
 * PictureOf goes the other way and fills the gaps with ".".
 */
#include "tests/support/ladder/LadderPicture.h"

#include <QRegularExpression>

namespace {

LDElementPtr MakeElement(const QString& text, tagElemPosition position)
{
    if (text == "-")
        return std::make_shared<CLDHLine>(position);
    if (text.startsWith("//"))
        return std::make_shared<CLDElement>(ElemKind::Comment, position, text.mid(2));

    const QString name = text.section(' ', 0, 0);
    for (const ElemKind kind : {ElemKind::LD, ElemKind::LDI, ElemKind::LDP, ElemKind::LDF, ElemKind::EU, ElemKind::ED,
                                ElemKind::INV, ElemKind::STL, ElemKind::Out}) {
        // Asks a throwaway element of each kind for its name, so the names aren't repeated here.
        // "LD X0" matches "LD" and keeps "X0" as its text.
        if (CLDElement(kind).GetInstructionName() == name)
            return std::make_shared<CLDElement>(kind, position, text.section(' ', 1));
    }
    // A name such as "LD=" equals none of the above and is told by its sign. Comparisons and boxes
    // keep the whole text, name included.
    const bool compares = name.contains(QRegularExpression("[<=>]"));
    return std::make_shared<CLDElement>(compares ? ElemKind::Compare : ElemKind::Box, position, text);
}

QString TextOf(const CLDElement& element)
{
    if (element.GetType() == ElemKind::Comment)
        return "//" + element.GetText();
    return element.GetType() == ElemKind::HorizontalLine ? "-" : element.GetWholeInstruction();
}

} // namespace

void FillLadder(CLDFileData& ladder, const QStringList& rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        int column = 0;
        for (const QString& cell : rows[row].split(", ", Qt::SkipEmptyParts)) {
            // Steps one cell on, which is enough for "." or a lone "|"; a placed element then
            // overrides it with its end column.
            const tagElemPosition position{row, column++};
            const bool linked = cell.startsWith('|');
            // `linked` counts as 1 here and drops the leading bar.
            if (const QString text = cell.mid(linked); !text.isEmpty() && text != ".") {
                const LDElementPtr element = MakeElement(text, position);
                ladder.SetElement(element);
                column = element->GetEndCol();
            }
            // Uses the cell's starting position, as `column` may already be past a wide element.
            if (linked)
                ladder.AddVerticalLine(position);
        }
    }
}

QStringList PictureOf(const CLDFileData& ladder)
{
    QStringList rows;
    for (int row = 0; !ladder.IsEmpty() && row <= ladder.GetMaxElemRow(); ++row) {
        QStringList cells;
        int column = 0;
        for (const LDElementPtr& element : ladder.GetRows(row, row)) {
            for (; column < element->GetCol(); ++column)
                cells.append(".");
            // An element starting left of where the previous one ended, say in column 3 after an
            // end at 4, is marked, so the comparison fails visibly.
            const QString overlap = element->GetCol() < column ? "OVERLAPPING " : "";
            cells.append(overlap + (element->HasVLine() ? "|" : "") + TextOf(*element));
            column = element->GetEndCol();
        }
        rows.append(cells.join(", "));
    }
    return rows;
}
