/*
 * Splits a ladder document into printed pages and prints them one by one. Paginate must run first:
 * it measures the line height and page body and fills the page list that PrintPage reads. The
 * variable listing comes first, then the ladder in bands of rows, each cut into side-by-side tiles
 * if it is too wide. The first band may share the last listing page. Sizes are in the sheet's
 * units, that is, device pixels divided by PrintScale.
 */
#include "app/editors/ladder/view/LDPrintJob.h"

#include "app/editors/ladder/document/LDDoc.h"
#include "app/editors/ladder/view/LDPainting.h"
#include "app/editors/ladder/view/PrintSheet.h"
#include "datamodel/core/DataCenter.h"

#include <QPainter>

namespace {

constexpr int PageMargin = 200 / PrintScale;
/// A line of dashes above and below a page of the listing, and a blank one after it.
constexpr int ListingFrameLines = 3;

} // namespace

int CLDPrintJob::Paginate(QPainter& painter, const QRect& area)
{
    m_lineHeight = PrepareSheet(painter, GDIFont::LD);
    // The body begins one line below the margin, as the title stands just above the margin, and
    // ends a line early to leave room for the footer.
    m_body = {0, PageMargin + m_lineHeight, std::max(1, area.width() / PrintScale),
              area.height() / PrintScale - PageMargin - m_lineHeight};
    m_pages.clear();
    // A locked document, or one without edit data, gives 0 pages.
    if (m_document.GetEditData() && !m_document.IsCrypted())
        PaginateLadder(painter, PaginateListing());
    return static_cast<int>(m_pages.size());
}

int CLDPrintJob::PaginateListing()
{
    const QStringList lines = m_document.GetLVTData()->GetPrintStrArray();
    // A body 60 lines high holds 57 lines of text, so 120 lines make pages of 57, 57 and 6. At
    // least one line per page keeps the loop below advancing.
    const int linesPerPage = std::max(1, m_body.Height() / m_lineHeight - ListingFrameLines);
    for (qsizetype first = 0; first < lines.size(); first += linesPerPage)
        m_pages.push_back({FramedListing(lines.mid(first, linesPerPage), lines.front().size()), {}});
    // The result is the height at which the last listing page ends, where the ladder may begin.
    return m_body.top + static_cast<int>(m_pages.back().listing.size()) * m_lineHeight;
}

void CLDPrintJob::PaginateLadder(const QPainter& painter, int firstTop)
{
    // The ladder joins the listing only if at least one grid row still fits beneath it.
    bool sharesListingPage = m_body.bottom - firstTop >= CLDElement::m_nGridHeight;
    for (int row = 0; row <= m_document.GetMaxElemRow();) {
        tagPageInfo band = MakeBand(row, sharesListingPage ? firstTop : m_body.top);
        const int width = BandWidth(painter, band);
        for (int first = 0; width > 0 && first < CLDElement::ColumnCount; ++band.horizontalPage) {
            band.firstColumn = first;
            band.endColumn = TileEnd(band, first);
            // Only the first tile of the first band can go on the listing's page; every other tile
            // opens a new one.
            if (!sharesListingPage || band.horizontalPage > 0)
                m_pages.emplace_back();
            m_pages.back().ladder = band;
            // Stops once the tile reaches the band's right edge. With a margin of 40, cells of 60
            // and a width of 700, a tile ending at column 8 reaches 520, so another page follows.
            if (m_document.GetLeftMargin() + band.endColumn * CLDElement::m_nGridWidth >= width)
                break;
            first = band.endColumn;
        }
        sharesListingPage = false;
        row = band.lastRow + 1;
    }
}

tagPageInfo CLDPrintJob::MakeBand(int firstNewRow, int top) const
{
    // When vertical lines hang from the row above, that row is taken into the band again, so that
    // they can be drawn down to the new rows.
    const bool repeats = firstNewRow > 0 && m_document.RowHasVerticalLine(firstNewRow - 1);
    const int firstRow = repeats ? firstNewRow - 1 : firstNewRow;
    // One row stays free for the vertical lines that hang from the last.
    const int rows = (m_body.bottom - top) / std::max(1, CLDElement::m_nGridHeight) - 1;
    // If ten rows fit, nine are used: the first band is rows 0 to 8, and the next, repeating row
    // 8, is 8 to 16. The lower bound ensures at least one new row even where no room is left,
    // without which PaginateLadder would never end.
    const int lastRow = std::clamp(firstRow + rows - 1, firstNewRow, m_document.GetMaxElemRow());
    return {firstRow, lastRow, 0, repeats, top};
}

/// 0 for rows with nothing in them, which get no page.
int CLDPrintJob::BandWidth(const QPainter& painter, const tagPageInfo& band) const
{
    // A comment is measured as text because it runs on regardless of columns. This needs the font
    // that PrepareSheet has set.
    const auto rightEdge = [&painter](const CLDElement& element) {
        if (element.GetType() == ElemKind::Comment)
            return painter.fontMetrics().horizontalAdvance(" /* " + element.GetText().simplified() + " */ ");
        if (element.GetType() == ElemKind::VerticalLine)
            return element.GetCol() * CLDElement::m_nGridWidth + 1;
        return element.GetEndCol() * CLDElement::m_nGridWidth;
    };
    int width = 0;
    for (const LDElementPtr& element : m_document.GetEditData()->GetRows(band.firstRow, band.lastRow))
        width = std::max(width, m_document.GetLeftMargin() + rightEdge(*element));
    return width;
}

int CLDPrintJob::TileEnd(const tagPageInfo& band, int first) const
{
    const int grid = std::max(1, CLDElement::m_nGridWidth);
    const int cells = std::max(1, (m_body.Width() - m_document.GetLeftMargin()) / grid);
    int end = std::min(first + cells, CLDElement::ColumnCount);
    // Captures the end by reference, so each step of the loop below is tested against the
    // shortened tile.
    const auto splits = [&end](const LDElementPtr& element) {
        return element->GetType() != ElemKind::Comment && element->GetCol() < end && end < element->GetEndCol();
    };
    const LDElementRange elements = m_document.GetEditData()->GetRows(band.firstRow, band.lastRow);
    // Moves the cut left until no element straddles it: with a cut at 8, an element from column 7
    // to 9 moves it to 7. One column always remains, so an element wider than a page is cut after
    // all. Comments do not count.
    while (end > first + 1 && std::ranges::any_of(elements, splits))
        --end;
    return end;
}

void CLDPrintJob::PrintPage(QPainter& painter, int page)
{
    PrepareSheet(painter, GDIFont::LD);
    painter.drawText(LineAt(PageMargin - m_lineHeight), Qt::AlignHCenter | Qt::TextSingleLine,
                     UnitPrintTitle(m_document));
    PrintFooter(painter, LineAt(m_body.bottom), page, static_cast<int>(m_pages.size()));
    // Pages are numbered from 1, the list from 0.
    const tagPage& content = m_pages.at(page - 1);
    PrintListing(painter, content.listing, LineAt(m_body.top), Qt::AlignLeft);
    if (content.ladder)
        PrintLadderPage(painter, *content.ladder);
}

QRect CLDPrintJob::LineAt(int top) const
{
    return {PageMargin, top, m_body.right - PageMargin, m_lineHeight};
}

void CLDPrintJob::PrintLadderPage(QPainter& painter, const tagPageInfo& band) const
{
    // The page shows whole cells, and the next page goes on where this one ends.
    const int tileRight = m_document.GetLeftMargin() + (band.endColumn - band.firstColumn) * CLDElement::m_nGridWidth;
    // The extra pixel leaves room for a vertical line on the tile's right border.
    const tagRect area{m_body.left, band.top, std::min(m_body.right, m_body.left + tileRight + 1), m_body.bottom};
    // Shifts the band's first cell to its place on the page: with rows 50 high, row 8 lies at 400,
    // and an offset of 370 brings it to a top of 30.
    const QPoint offset(band.firstColumn * CLDElement::m_nGridWidth,
                        band.firstRow * CLDElement::m_nGridHeight - band.top);
    const int firstNewRow = band.repeatsPreviousRow ? band.firstRow + 1 : band.firstRow;
    painter.setClipRect(area.ToQRect());
    m_document.PublishMargin();
    // Rail and labels appear on the leftmost tile only. Those to its right keep the margin's width
    // but leave it blank.
    if (band.horizontalPage == 0) {
        DrawLeftRail(painter, area, m_document.GetLeftMargin(), LDViewMode::Edit);
        m_document.DrawNetworkLabels(painter, firstNewRow, band.lastRow, offset);
    }

    const CGVTFileData* globals = m_document.Services().module.GetDataCenter().GetGVTData();
    for (const LDElementPtr& element : m_document.GetEditData()->GetRows(band.firstRow, band.lastRow)) {
        // The repeated row was already printed in full with the band before, so only its vertical
        // lines are drawn here.
        if (element->GetRow() < firstNewRow)
            element->DrawVLine(painter, offset.x(), offset.y());
        else
            element->Draw(painter, LDViewMode::Edit, m_document.GetLVTData(), globals, offset.x(), offset.y());
    }
}
