/*
 * Splits a chart into pages and paints them on request. Paginate measures the sheet, spreads the
 * title and variable listing over header pages, then cuts the chart into tiles and keeps those
 * that hold elements. PrintPage reads the stored pages and measures, so Paginate must have run
 * first. A locked chart has no pages.
 */
#include "app/editors/ladder/sfc/SFCPrintJob.h"

#include "app/editors/ladder/sfc/SFCDoc.h"
#include "app/editors/ladder/view/PrintSheet.h"

#include <QPainter>

namespace {

constexpr int CellWidth = CSFCElementBase::CellWidth;
constexpr int CellHeight = CSFCElementBase::CellHeight;
constexpr int FooterGap = 5;
/// Rows that stay free between a tile and the footer.
constexpr int SpareRows = 2;

} // namespace

QStringList CSFCPrintJob::HeaderLines() const
{
    const QStringList listing = m_document.GetLVTData()->GetPrintStrArray();
    return QStringList(UnitPrintTitle(m_document)) + FramedListing(listing, listing.front().size());
}

int CSFCPrintJob::Paginate(QPainter& painter, const QRect& area)
{
    m_lineHeight = PrepareSheet(painter, GDIFont::SFC);
    m_body = {area.width() / PrintScale, area.height() / PrintScale - m_lineHeight - FooterGap};
    m_pages.clear();
    if (m_document.IsCrypted())
        return 0;

    QStringList header = HeaderLines();
    // At least 1, or the loop below would remove nothing and never end. With 40 lines per page, 95
    // header lines fill two pages and leave 15 for the page of the first tile.
    const int linesPerPage = std::max(1, m_body.height() / m_lineHeight - 1);
    for (; header.size() >= linesPerPage; header.remove(0, linesPerPage))
        m_pages.push_back({.header = header.first(linesPerPage)});

    // Rounds the remaining lines up to whole cells, with at least one cell even for an empty rest.
    // If a cell were 50 high, 15 lines of 12 would give 180 / 50 + 1 = 4 cells, so 200.
    const int offset = (m_lineHeight * static_cast<int>(header.size()) / CellHeight + 1) * CellHeight;
    std::vector<tagPage> tiles = PaginateTiles(offset);
    // Only tiles of the first row begin at the offset; later ones begin at 0. If that row held no
    // elements, the remaining lines get a page of their own.
    if (!tiles.empty() && tiles.front().top == offset)
        tiles.front().header = header;
    else if (!header.isEmpty())
        m_pages.push_back({.header = header});
    m_pages.insert(m_pages.end(), tiles.begin(), tiles.end());
    return static_cast<int>(m_pages.size());
}

std::vector<CSFCPrintJob::tagPage> CSFCPrintJob::PaginateTiles(int offset) const
{
    // Whole cells only, so that no tile edge cuts through a cell, and at least one, so that the
    // loops below advance.
    const QSize size(std::max(1, m_body.width() / CellWidth) * CellWidth,
                     std::max(1, m_body.height() / CellHeight - SpareRows) * CellHeight);
    const tagRect chart = CSFCElementBase::GetCellRect({0, 0}).United(
        CSFCElementBase::GetCellRect({m_document.GetLastRow(), CSFCElementBase::GetMaxCols() - 1}));
    std::vector<tagPage> pages;
    // Starts above the chart by the offset. Intersecting cuts the empty strip off again, and
    // tile.top - top then gives the room left for the header.
    for (int top = chart.top - offset; top < chart.bottom; top += size.height()) {
        for (int left = chart.left; left < chart.right; left += size.width()) {
            const tagRect tile = tagRect::FromSize({left, top}, size).Intersected(chart);
            if (!m_document.GetSFCElemMap().GetElemInArea(tile).empty())
                pages.push_back({.tile = tile, .top = tile.top - top});
        }
    }
    return pages;
}

void CSFCPrintJob::PrintPage(QPainter& painter, int page)
{
    PrepareSheet(painter, GDIFont::SFC);
    // Pages count from 1, the vector from 0.
    const tagPage& content = m_pages.at(page - 1);
    PrintFooter(painter, {0, m_body.height() + FooterGap, m_body.width(), m_lineHeight}, page,
                static_cast<int>(m_pages.size()));
    PrintListing(painter, content.header, {0, 0, m_body.width(), m_lineHeight}, Qt::AlignHCenter);
    // Comes last, because PrintTile leaves the painter shifted and clipped.
    if (!content.tile.IsEmpty())
        PrintTile(painter, content);
}

void CSFCPrintJob::PrintTile(QPainter& painter, const tagPage& page) const
{
    // Moves the tile's corner to {0, page.top}: a tile at {400, 600} with top 0 shifts by {-400,
    // -600}. The clip follows the shift, so it is in chart coordinates.
    painter.translate(QPoint(0, page.top) - page.tile.TopLeft());
    painter.setClipRect(page.tile.ToQRect());
    m_document.GetSFCElemMap().DrawNormal(painter, page.tile);
}
