#pragma once

// What the printouts of ladders and charts share. A pixel of the screen is a hundredth of an inch on paper.

#include "app/framework/printing/Printing.h"
#include "datamodel/core/GDIItems.h"

/// Printer pixels in one of those units.
inline constexpr int PrintScale = PrinterDotsPerInch / 100;

/// Sets the painter to those units, with a black pen and the font. Gives the height of a line.
int PrepareSheet(QPainter& painter, GDIFont font);

/// The lines between two rules of that many dashes, and a blank line.
QStringList FramedListing(const QStringList& lines, qsizetype width);

/// One below the other, in a font that keeps their columns aligned.
void PrintListing(QPainter& painter, const QStringList& lines, QRect firstLine, Qt::Alignment alignment);

void PrintFooter(QPainter& painter, const QRect& line, int page, int pageCount);
