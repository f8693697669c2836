/*
 * Prints sequential charts to a PDF and checks the page list that the print job keeps. Each test
 * opens a chart, adds jumps or steps at chosen cells and reads the tiles and headers that PagesOn
 * returns, so the checks rest on that list and not on the PDF's contents.
 */
#include "app/editors/ladder/sfc/SFCPrintJob.h"
#include "tests/app/editors/ladder/sfc/ChartFixture.h"

#include <QPrinter>

class ChartPrinting : public ChartFixture
{
protected:
    /// Through a PDF of that size.
    std::vector<CSFCPrintJob::tagPage> PagesOn(const QPageSize& paper) const
    {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFileName(shell.PathOf("chart.pdf"));
        pdf.setPageSize(paper);
        CSFCPrintJob job(*document);
        EXPECT_TRUE(PrintPages(job, pdf));
        return job.GetPages();
    }
};

TEST_F(ChartPrinting, EveryElementIsOnOnePageAndEmptyTilesAreSkipped)
{
    Open(QStringList(60, "S20 X0"));
    RunAt({0, 31}, {SfcJump});
    RunAt({699, 31}, {SfcJump});
    for (const QPageSize& paper : {QPageSize(QPageSize::A4), QPageSize(QSizeF(60, 30), QPageSize::Millimeter)}) {
        std::size_t printed = 0;
        QStringList header;
        for (const CSFCPrintJob::tagPage& page : PagesOn(paper)) {
            // An element on two tiles would count twice and one on no tile not at all, so either
            // mistake alone shifts the total.
            printed += chart->GetSFCElemMap().GetElemInArea(page.tile).size();
            header += page.header;
        }
        EXPECT_EQ(printed, chart->GetSFCElemMap().size());
        ASSERT_EQ(header.size(), 5);
        EXPECT_TRUE(header.front().contains("MAIN"));
    }
    EXPECT_EQ(PagesOn(QPageSize(QPageSize::A4)).size(), 4U);
}

TEST_F(ChartPrinting, TheHeaderNeverLiesOverATile)
{
    Open();
    EXPECT_EQ(PagesOn(QPageSize(QPageSize::A4)).size(), 1U);
    RunAt({300, 0}, {SfcStep});
    const std::vector<CSFCPrintJob::tagPage> pages = PagesOn(QPageSize(QPageSize::A4));
    ASSERT_EQ(pages.size(), 2U);
    // The header has a page with an empty tile to itself, and the chart follows on a page without
    // a header.
    EXPECT_TRUE(pages[0].tile.IsEmpty() && pages[1].header.isEmpty());
}
