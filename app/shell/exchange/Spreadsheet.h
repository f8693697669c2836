#pragma once

// One sheet of an .xls workbook, as rows of texts.

#include <QStringList>

#include <optional>
#include <vector>

using SheetRows = std::vector<QStringList>;

/// Finds the sheet, and the columns by the names in its first row, without regard to case. The rows after the first
/// come with their cells in the order of `columns`; numbers come as their text. Nothing when it cannot be read to its
/// end; `error` then tells the user why.
std::optional<SheetRows> ReadSpreadsheet(const QString& path, const QString& sheetName, const QStringList& columns,
                                         QString& error);

/// The most characters that a cell of a written sheet holds: what one record can.
inline constexpr qsizetype LongestCellText = 4096;

/// A workbook of that one sheet. A file that has the name is replaced only on success.
[[nodiscard]] bool WriteSpreadsheet(const QString& path, const QString& sheetName, const SheetRows& rows,
                                    QString& error);
