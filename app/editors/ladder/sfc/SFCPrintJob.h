#pragma once

#include "app/framework/printing/Printing.h"
#include "platform/Rect.h"

#include <vector>

class CSFCDoc;

/// A chart on paper: its title and local variables, then the page-sized tiles of it that hold elements.
/// All measures are in the units of PrintSheet.h.
class CSFCPrintJob : public IPrintJob
{
public:
    struct tagPage
    {
        QStringList header;
        /// In chart coordinates; empty on a page of header lines only.
        tagRect tile;
        /// Where the tile begins on the page.
        int top = 0;
    };

    explicit CSFCPrintJob(CSFCDoc& document) : m_document(document) {}

    int Paginate(QPainter& painter, const QRect& area) override;
    void PrintPage(QPainter& painter, int page) override;

    const std::vector<tagPage>& GetPages() const { return m_pages; }

private:
    QStringList HeaderLines() const;
    /// The tiles of the first row begin `offset` lower, below the last header lines.
    std::vector<tagPage> PaginateTiles(int offset) const;
    void PrintTile(QPainter& painter, const tagPage& page) const;

    CSFCDoc& m_document;
    /// Above the footer.
    QSize m_body;
    int m_lineHeight = 1;
    std::vector<tagPage> m_pages;
};
