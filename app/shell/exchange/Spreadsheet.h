#pragma once

// One sheet of an .xls workbook, as rows of texts.

#include <QStringList>

#include <optional>
#include <vector>

using SheetRows = std::vector<QStringList>;

/// Finds the sheet without regard to case; numbers come as their text. Nothing when it cannot be read to its end;
/// `error` then tells the user why.
std::optional<SheetRows> ReadSpreadsheet(const QString& path, const QString& sheetName, QString& error);

/// A workbook of that one sheet. A file that has the name is replaced only on success.
[[nodiscard]] bool WriteSpreadsheet(const QString& path, const QString& sheetName, const SheetRows& rows,
                                    QString& error);
