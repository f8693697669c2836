/*
 * Runs an IPrintJob through Qt's page setup, print and preview dialogs, which work on one lazily
 * made printer, so paper chosen in one holds for the next. Printing and preview both end in
 * PrintPages, which lays the job out on its target and then draws the wanted pages. The count that
 * the print dialog offers comes from an earlier layout on a simulated device.
 */
#include "app/framework/printing/Printing.h"

#include "app/framework/documents/MDIDocument.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/SystemFunctions.h"

#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace {

/// Made on first use, since looking for printers takes a while, and gone before the application is.
QPrinter& SharedPrinter()
{
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setResolution(PrinterDotsPerInch);
        // A static is otherwise destroyed after main returns, when the application object is
        // already gone.
        qAddPostRoutine([] { printer.reset(); });
    }
    return *printer;
}

int Paginate(IPrintJob& job, QPainter& painter)
{
    // Whatever the job sets on the painter while measuring must not carry over into the first
    // page.
    painter.save();
    const int pages = job.Paginate(painter, {0, 0, painter.device()->width(), painter.device()->height()});
    painter.restore();
    return pages;
}

int CountPages(IPrintJob& job, const QPrinter& printer)
{
    const std::unique_ptr<QPagedPaintDevice> paper = g_fSimulatePrintDC(printer.pageLayout(), PrinterDotsPerInch);
    QPainter painter;
    // With no device to measure on, 1 still gives the dialog a valid range.
    return paper && painter.begin(paper.get()) ? Paginate(job, painter) : 1;
}

} // namespace

bool PrintPages(IPrintJob& job, QPrinter& printer)
{
    // Has to come before begin, as Qt refuses to change the resolution of a printer being painted
    // on.
    printer.setResolution(PrinterDotsPerInch);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const int pages = Paginate(job, painter);
    // An empty range stands for all pages.
    const QPageRanges wanted = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    bool first = true;
    for (int page = 1; page <= pages; ++page) {
        if (!wanted.isEmpty() && !wanted.contains(page))
            continue;
        // begin has already opened the first sheet. For pages 3 to 4, page 3 goes onto that sheet
        // and newPage runs once, before page 4.
        if (!std::exchange(first, false) && !printer.newPage())
            return false;
        painter.save();
        job.PrintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

void ShowPrintSetup(QWidget* parent)
{
    QPageSetupDialog(&SharedPrinter(), parent).exec();
}

void ShowPrintDialog(IPrintJob& job, const QString& title, QWidget* parent)
{
    QPrinter& printer = SharedPrinter();
    printer.setDocName(title);
    // The printer is shared, so a range picked for the previous job would otherwise still apply.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, CountPages(job, printer));
    // PrintPages lays the job out again, since the dialog may have changed the paper after the
    // pages were counted.
    if (dialog.exec() == QDialog::Accepted && !PrintPages(job, printer)) {
        CMessagePrompts(parent).ShowError(
            QCoreApplication::translate("Printing",
                                        "\"%1\" could not be printed. Check the printer or the output file.")
                .arg(title));
    }
}

void ShowPrintPreview(IPrintJob& job, const QString& title, QWidget* parent)
{
    QPrinter& printer = SharedPrinter();
    printer.setDocName(title);
    printer.setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog dialog(&printer, parent);
    // Qt's own size shows a page too small to read.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    dialog.resize(available.width() * 3 / 5, available.height() * 9 / 10);
    // Emitted for each refresh of the preview; the captured job stays valid because exec returns
    // only after the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&job](QPrinter* target) { PrintPages(job, *target); });
    dialog.exec();
}

QString UnitPrintTitle(const CMDIDocument& document)
{
    const tagFileProp unit = document.GetFileProp().value_or(tagFileProp{.Caption = document.GetTitle()});
    const QString project = document.Services().module.GetDataCenter().GetProjectName();
    return QStringList{project, unit.Caption, unit.Author}.join("    ");
}
