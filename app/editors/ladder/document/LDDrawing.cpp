/*
 * Converts between the rows and columns of a ladder and the pixels they are drawn at, and paints
 * the network numbers. MeasureGrid writes the cell sizes into static members of CLDElement, which
 * CellsInArea and DrawNetworkNumbers read, so it must run before them and again after a change of
 * font or settings. ElementsShowingIn and NetworksStartingIn work on rows and columns alone and
 * need no measures.
 */
#include "app/editors/ladder/document/LDDrawing.h"

#include "app/framework/SettingDefaults.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/GDIItems.h"
#include "datamodel/program/DrawingResources.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 DefaultCommentLines = 2;
/// Keeps the height of a long ladder within an int, whatever the settings hold.
constexpr quint32 MostCommentLines = 100;

const CGDIItems& DrawingItems()
{
    return ItemsOrDefault(CLDElement::GetGDIItems());
}

} // namespace

bool MeasureGrid()
{
    const QFontMetrics metrics(DrawingItems().GetFont(GDIFont::LD));
    const int line = metrics.height();
    // The limit is applied while the number is still unsigned, so a huge setting cannot turn
    // negative in the cast.
    const auto commentLines = static_cast<int>(
        std::min(CConfigPersist::ReadNumber(Setting::ElemCommentLines, DefaultCommentLines), MostCommentLines));

    // The longest mnemonic must fit behind a box's bracket.
    CLDElement::m_nGridWidth = metrics.horizontalAdvance(u"[ FOLLOWAAA"_s);
    CLDElement::m_nGridText = IsShowingSymbols() ? 2 * line : line;
    CLDElement::m_nGridGraph = line;
    CLDElement::m_nGridBlank = line;
    // With a font height of 16, two comment lines and symbols shown, a cell is 32 + 4 * 16 = 96
    // high; without symbols it is 80.
    CLDElement::m_nGridHeight = CLDElement::m_nGridText + (2 + commentLines) * line;
    return CLDElement::m_nGridWidth > 0 && CLDElement::m_nGridHeight > 0;
}

std::optional<tagLDCellBlock> CellsInArea(const tagRect& area, int margin)
{
    const int width = CLDElement::m_nGridWidth;
    const int height = CLDElement::m_nGridHeight;
    const tagRect grid = area.Normalized().Translated(-margin, 0);
    if (grid.IsEmpty() || width <= 0 || height <= 0)
        return std::nullopt;
    // With a margin of 40 and cells 80 wide, an area from x 30 to 210 becomes -10 to 170 and gives
    // columns 0 to 2. The left edge is raised to 0, since a wide label column could otherwise
    // yield a negative column.
    return tagLDCellBlock{grid.top / height, grid.bottom / height, std::max(grid.left, 0) / width, grid.right / width};
}

std::vector<LDElementPtr> ElementsShowingIn(const CLDFileData& ladder, const tagLDCellBlock& block)
{
    std::vector<LDElementPtr> elements;
    for (const LDElementPtr& element : ladder.GetRows(block.firstRow, block.lastRow)) {
        // GetEndCol is the column after the element: one in columns 1 to 3 ends at 4, so it shows
        // in a block that starts at column 3, but not at 4.
        if (element->GetEndCol() > block.firstColumn && element->GetCol() <= block.lastColumn)
            elements.push_back(element);
    }
    return elements;
}

// The binary searches need `starts` in ascending order. With starts 0, 3 and 7, rows 2 to 7 give
// networks 1 and 2; for rows 4 to 6 both searches stop at index 2, which means none.
std::pair<int, int> NetworksStartingIn(std::span<const quint16> starts, int firstRow, int lastRow)
{
    const auto first = static_cast<int>(std::ranges::lower_bound(starts, firstRow) - starts.begin());
    const auto end = static_cast<int>(std::ranges::upper_bound(starts, lastRow) - starts.begin());
    return first < end ? std::pair(first, end - 1) : std::pair(-1, -1);
}

void DrawNetworkNumbers(QPainter& painter, const CLDFileData& ladder, int firstRow, int lastRow, QPoint scroll)
{
    const auto [first, last] = NetworksStartingIn(ladder.GetNetworks(), firstRow, lastRow);
    if (first < 0)
        return;
    painter.save();
    painter.setFont(DrawingItems().GetFont(GDIFont::LD));
    painter.setPen(DrawingItems().GetPen(GDIPen::LDText));
    for (int network = first; network <= last; ++network) {
        const int top = ladder.GetNetworks()[network] * CLDElement::m_nGridHeight - scroll.y();
        const tagRect label{1 - scroll.x(), top, CLDElement::m_nLeftMargin,
                            top + CLDElement::m_nGridText + 2 * CLDElement::m_nGridBlank + 1};
        painter.drawText(label.ToQRect(), Qt::AlignVCenter | Qt::TextSingleLine, u"N%1"_s.arg(network));
    }
    painter.restore();
}
