/*
 * Sets a painter up for a printed page and draws framed text and page numbers on it. PrepareSheet
 * comes first: the rectangles of the other calls are in its scaled units, and PrintListing takes
 * its letter size from the font set there.
 */
#include "app/editors/ladder/view/PrintSheet.h"

#include "app/editors/ladder/view/LDPainting.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>

int PrepareSheet(QPainter& painter, GDIFont font)
{
    painter.scale(PrintScale, PrintScale);
    // Without it, a preview that is smaller than the paper drops the thin lines.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(LadderDrawingItems().GetFont(font));
    painter.setPen(Qt::black);
    // A height of 0 is raised to 1, so that a caller can divide a page by it.
    return std::max(1, painter.fontMetrics().height());
}

QStringList FramedListing(const QStringList& lines, qsizetype width)
{
    const QString dashes(width, u'-');
    return QStringList(dashes) + lines + QStringList{dashes, QString()};
}

void PrintListing(QPainter& painter, const QStringList& lines, QRect firstLine, Qt::Alignment alignment)
{
    // The listing's columns are padded with blanks.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Read while the sheet's own font is still set, so the listing keeps its size.
    fixed.setPixelSize(painter.fontInfo().pixelSize());
    painter.save();
    painter.setFont(fixed);
    for (int index = 0; const QString& line : lines) {
        // The row step is the height of firstLine: the third line lies two heights below it.
        painter.drawText(firstLine.translated(0, index++ * firstLine.height()),
                         alignment | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces, line);
    }
    painter.restore();
}

void PrintFooter(QPainter& painter, const QRect& line, int page, int pageCount)
{
    painter.drawText(line, Qt::AlignHCenter | Qt::TextSingleLine,
                     QCoreApplication::translate("CLDPrintJob", "Page %1 of %2").arg(page).arg(pageCount));
}
