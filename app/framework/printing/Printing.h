#pragma once

#include <QRect>
#include <QStringList>

class CMDIDocument;
class QPainter;
class QPrinter;
class QWidget;

/// Every printer runs at this resolution, so that margins can be given in its pixels.
inline constexpr int PrinterDotsPerInch = 600;

/// A document as pages.
class IPrintJob
{
public:
    virtual ~IPrintJob() = default;

    /// Lays the document out for a printable area in printer pixels and gives the number of pages. Draws nothing.
    virtual int Paginate(QPainter& painter, const QRect& area) = 0;
    /// Draws a page of the last Paginate; the first is 1.
    virtual void PrintPage(QPainter& painter, int page) = 0;
};

/// Prints the printer's range of pages. False when the printer cannot be used.
bool PrintPages(IPrintJob& job, QPrinter& printer);

// The commands of the File menu. They share one printer, which keeps its set-up while the program runs.
void ShowPrintSetup(QWidget* parent);
void ShowPrintDialog(IPrintJob& job, const QString& title, QWidget* parent);
void ShowPrintPreview(IPrintJob& job, const QString& title, QWidget* parent);

/// Project, unit and author in one line.
QString UnitPrintTitle(const CMDIDocument& document);
