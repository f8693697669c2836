#include "app/shell/exchange/Spreadsheet.h"

#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace {

struct CSpreadsheet
{
    Q_DECLARE_TR_FUNCTIONS(CSpreadsheet)
};

bool SelectSheet(const void* book, const QString& sheetName)
{
    const char* name = nullptr;
    for (unsigned short sheet = 0; freexl_get_worksheet_name(book, sheet, &name) == FREEXL_OK; ++sheet) {
        if (sheetName.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            return freexl_select_active_worksheet(book, sheet) == FREEXL_OK;
    }
    return false;
}

QString TextOf(const FreeXL_CellValue& cell)
{
    constexpr int significantDigits = 15;
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(cell.value.double_value, 'g', significantDigits);
    default:
        return QString::fromUtf8(cell.value.text_value);
    }
}

std::optional<SheetRows> ReadCells(const void* book)
{
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_worksheet_dimensions(book, &rowCount, &columnCount) != FREEXL_OK)
        return std::nullopt;
    SheetRows rows(columnCount == 0 ? 0 : rowCount);
    for (unsigned int row = 0; row < rows.size(); ++row) {
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
                return std::nullopt;
            rows[row] << TextOf(cell);
        }
    }
    return rows;
}

} // namespace

std::optional<SheetRows> ReadSpreadsheet(const QString& path, const QString& sheetName, QString& error)
{
    const void* book = nullptr;
    const int result = freexl_open(QFile::encodeName(path).constData(), &book);
    const auto close = qScopeGuard([book] { freexl_close(book); });
    if (result != FREEXL_OK) {
        error = result == FREEXL_FILE_NOT_FOUND
                    ? CSpreadsheet::tr("The file cannot be opened.")
                    : CSpreadsheet::tr("The file is damaged, or is no .xls workbook (code %1).").arg(result);
        return std::nullopt;
    }
    if (!SelectSheet(book, sheetName)) {
        error = CSpreadsheet::tr("The workbook has no sheet named %1.").arg(sheetName);
        return std::nullopt;
    }
    std::optional<SheetRows> rows = ReadCells(book);
    if (!rows)
        error = CSpreadsheet::tr("The sheet %1 is damaged.").arg(sheetName);
    return rows;
}
