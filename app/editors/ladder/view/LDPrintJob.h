#pragma once

#include "app/framework/printing/Printing.h"
#include "platform/Rect.h"

#include <optional>
#include <vector>

class CLDDoc;

/// One page's share of a ladder: a band of rows, or a part of a band that is wider than the paper.
struct tagPageInfo
{
    int firstRow = 0;
    int lastRow = 0;
    /// 0 for the leftmost page of the band.
    int horizontalPage = 0;
    /// The first row ended the band before, and shows only the vertical lines that cross the page break.
    bool repeatsPreviousRow = false;
    /// Where the band begins on the page.
    int top = 0;
    /// The columns of the page, the last one exclusive. A page ends between cells, and never inside an element.
    int firstColumn = 0;
    int endColumn = 0;
};

/// A ladder on paper: the listing of its local variables, then its rows in bands. A pixel of the screen is a hundredth
/// of an inch, and all measures here are in those.
class CLDPrintJob : public IPrintJob
{
public:
    struct tagPage
    {
        QStringList listing;
        std::optional<tagPageInfo> ladder;
    };

    explicit CLDPrintJob(CLDDoc& document) : m_document(document) {}

    int Paginate(QPainter& painter, const QRect& area) override;
    void PrintPage(QPainter& painter, int page) override;

    const std::vector<tagPage>& GetPages() const { return m_pages; }

private:
    /// Gives the top of the room that is left on its last page.
    int PaginateListing();
    void PaginateLadder(const QPainter& painter, int firstTop);
    tagPageInfo MakeBand(int firstNewRow, int top) const;
    int BandWidth(const QPainter& painter, const tagPageInfo& band) const;
    /// The column after the last that the page that begins with `first` shows.
    int TileEnd(const tagPageInfo& band, int first) const;

    QRect LineAt(int top) const;
    void PrintLadderPage(QPainter& painter, const tagPageInfo& band) const;

    CLDDoc& m_document;
    /// Between the title and the footer.
    tagRect m_body;
    int m_lineHeight = 1;
    std::vector<tagPage> m_pages;
};
