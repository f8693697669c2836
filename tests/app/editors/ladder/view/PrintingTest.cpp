/*
 * Prints ladders to PDF and checks how their rows and columns are divided over the pages. Print
 * builds a job, sends it to a printer of the given paper size and returns the page list; the job
 * stays in the fixture so that SavePicture and SavePreview can draw the same pages afterwards.
 * Both therefore need an earlier Print.
 */
#include "app/editors/ladder/view/LDPrintJob.h"
#include "platform/Language.h"
#include "tests/app/editors/ladder/view/ViewFixture.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

class LadderPrinting : public ViewFixture
{
protected:
    /// Through a PDF of that size.
    std::vector<CLDPrintJob::tagPage> Print(const QPageSize& paper)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(shell.PathOf("ladder.pdf"));
        printer.setPageSize(paper);
        job.emplace(*document);
        EXPECT_TRUE(PrintPages(*job, printer));
        EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
        return job->GetPages();
    }

    void SavePicture(int page, const QString& name)
    {
        constexpr int Reduction = 6;
        // The sheet has a sixth of the printer's resolution and the painter is scaled by a sixth,
        // so that a page laid out in printer dots fills it exactly.
        QImage sheet(QPageSize(QPageSize::A4).sizePixels(PrinterDotsPerInch / Reduction), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.scale(1.0 / Reduction, 1.0 / Reduction);
        job->PrintPage(painter, page);
        SaveScreenshot(sheet, name);
    }

    /// The preview as the user sees it first.
    void SavePreview(const QString& name)
    {
        CDialogScript dialogs;
        // Queued before the preview is shown, because the script has to reject the dialog to close
        // it. Finished then proves that it did appear.
        dialogs.Expect<QPrintPreviewDialog>([&name](QPrintPreviewDialog& preview) {
            ShowAndActivate(preview);
            SaveScreenshot(preview, name);
            preview.reject();
        });
        ShowPrintPreview(*job, "Plant    MAIN", view);
        EXPECT_TRUE(dialogs.Finished());
    }

    // Holds the job of the latest Print call; empty until the first one.
    std::optional<CLDPrintJob> job;
};

TEST_F(LadderPrinting, EveryRowIsPrintedOnceOnAnyPaper)
{
    ladder->SetNetworks({0});
    // The vertical lines join all 60 rows, so every page break falls inside connected rows.
    Open(QStringList(59, "LD X0, |MOV D0 D1") + QStringList{"LD X1"});
    // A4 comes last because the checks and pictures after the loop use the job left by the final
    // pass.
    for (const QPageSize& paper : {QPageSize(QSizeF(200, 50), QPageSize::Millimeter), QPageSize(QPageSize::A4)}) {
        int nextRow = 0;
        for (const CLDPrintJob::tagPage& page : Print(paper)) {
            if (!page.ladder)
                continue;
            EXPECT_EQ(page.ladder->repeatsPreviousRow, nextRow > 0);
            // A page after the first repeats the last row of the one before: if that ended at row
            // 9, nextRow is 10 and this page starts at 9. The next check demands at least one new
            // row, so repeating cannot stall the printing.
            EXPECT_EQ(page.ladder->firstRow, std::max(0, nextRow - 1));
            ASSERT_GE(page.ladder->lastRow, nextRow);
            nextRow = page.ladder->lastRow + 1;
        }
        EXPECT_EQ(nextRow, 60);
    }
    const CLDPrintJob::tagPage& first = job->GetPages().front();
    EXPECT_TRUE(first.ladder);
    EXPECT_THAT(first.listing, testing::SizeIs(4));
    SavePicture(1, "ladder-page-1");
    SavePicture(2, "ladder-page-2");
    SavePreview("ladder-print-preview");
    // The listing's header is translated and keeps its columns.
    InstallTranslations("RERadovevuza", Language::Chinese);
    Print(QPageSize(QPageSize::A4));
    SavePicture(1, "ladder-page-1-zh");
    SavePreview("ladder-print-preview-zh");
    // Puts English back, since installed translations would otherwise carry over into later tests.
    InstallTranslations("RERadovevuza", Language::English);
}

TEST_F(LadderPrinting, WideBandsGoOnSideBySideAndEmptyOnesAreSkipped)
{
    Open({"LD X0"});
    ladder->SetElement(std::make_shared<CLDElement>(ElemKind::Out, tagElemPosition{0, 14}, "Y0"));
    // Row 200 lies far below the first, with only empty bands between, which give no pages. The
    // expected tiles are two side by side for row 0, as column 14 falls on the second, and one for
    // the comment.
    ladder->SetElement(std::make_shared<CLDElement>(ElemKind::Comment, tagElemPosition{200, 0}, "short"));
    std::vector<int> tiles;
    for (const CLDPrintJob::tagPage& page : Print(QPageSize(QPageSize::A4)))
        tiles.push_back(page.ladder.value().horizontalPage);
    EXPECT_THAT(tiles, testing::ElementsAre(0, 1, 0));
}

TEST_F(LadderPrinting, APageEndsBetweenElementsAndNeverInsideOne)
{
    Open({"LD X0"});
    // Boxes three cells wide side by side, so that any page width meets one across its edge.
    for (int column = 1; column + 3 <= CLDElement::ColumnCount; column += 3) {
        // Boxes start at columns 1, 4, 7 and so on up to 28, and the last ends at column 31.
        auto box = std::make_shared<CLDElement>(ElemKind::Box, tagElemPosition{0, column}, "MOV D0 D1");
        box->FitWidthToText();
        ladder->SetElement(box);
    }
    int shown = 0;
    int last = 0;
    for (const LDElementPtr& element : ladder->GetElements())
        last = std::max(last, element->GetEndCol());
    for (const CLDPrintJob::tagPage& page : Print(QPageSize(QPageSize::A4))) {
        const tagPageInfo& tile = page.ladder.value();
        // The end column is exclusive, so each tile has to start exactly where the last one ended,
        // the first at column 0.
        EXPECT_EQ(tile.firstColumn, shown) << "the pages follow each other without a gap";
        shown = tile.endColumn;
        for (const LDElementPtr& element : ladder->GetElements()) {
            // The box at column 10 ends at 13. A tile ending at column 11 would leave it neither
            // inside nor outside, and so cut.
            const bool inside = element->GetCol() >= tile.firstColumn && element->GetEndCol() <= tile.endColumn;
            const bool outside = element->GetEndCol() <= tile.firstColumn || element->GetCol() >= tile.endColumn;
            EXPECT_TRUE(inside || outside) << "cut at column " << tile.endColumn;
        }
    }
    EXPECT_GE(shown, last);
    SavePicture(1, "ladder-page-tiles");
}
