#include "app/shell/exchange/Spreadsheet.h"
#include "platform/ChildProcess.h"
#include "platform/Files.h"

#include <QDataStream>
#include <QFile>
#include <QRegularExpression>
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

std::optional<QString> CellText(const void* book, unsigned int row, unsigned short column)
{
    FreeXL_CellValue cell;
    return freexl_get_cell_value(book, row, column, &cell) == FREEXL_OK ? std::optional(TextOf(cell)) : std::nullopt;
}

/// Reads only the columns asked for: a foreign sheet may reach far beyond them with a single cell. Leaves `error`
/// empty when the sheet is damaged.
std::optional<SheetRows> ReadColumns(const void* book, const QStringList& names, QString& error)
{
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_worksheet_dimensions(book, &rowCount, &columnCount) != FREEXL_OK)
        return std::nullopt;
    QStringList header;
    for (unsigned short column = 0; rowCount > 0 && column < columnCount; ++column) {
        const std::optional<QString> text = CellText(book, 0, column);
        if (!text)
            return std::nullopt;
        header << text->trimmed();
    }
    std::vector<unsigned short> columns;
    for (const QString& name : names) {
        const qsizetype found =
            header.indexOf(QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(name)),
                                              QRegularExpression::CaseInsensitiveOption));
        if (found < 0) {
            error = CSpreadsheet::tr("The first row of the sheet has no column named %1.").arg(name);
            return std::nullopt;
        }
        columns.push_back(static_cast<unsigned short>(found));
    }
    SheetRows rows;
    for (unsigned int row = 1; row < rowCount; ++row) {
        QStringList& cells = rows.emplace_back();
        for (const unsigned short column : columns) {
            const std::optional<QString> text = CellText(book, row, column);
            if (!text)
                return std::nullopt;
            cells << *text;
        }
    }
    return rows;
}

std::optional<SheetRows> ReadHere(const QString& path, const QString& sheetName, const QStringList& columns,
                                  QString& error)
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
    std::optional<SheetRows> rows = ReadColumns(book, columns, error);
    if (!rows && error.isEmpty())
        error = CSpreadsheet::tr("The sheet %1 is damaged.").arg(sheetName);
    return rows;
}

QByteArray Encode(const std::optional<SheetRows>& rows, const QString& error)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << rows.has_value() << error << static_cast<quint32>(rows.value_or(SheetRows()).size());
    for (const QStringList& row : rows.value_or(SheetRows()))
        stream << row;
    return bytes;
}

std::optional<SheetRows> Decode(const QByteArray& bytes, QString& error)
{
    QDataStream stream(bytes);
    bool isRead = false;
    quint32 count = 0;
    stream >> isRead >> error >> count;
    SheetRows rows(isRead ? count : 0);
    for (QStringList& row : rows)
        stream >> row;
    return isRead && stream.status() == QDataStream::Ok ? std::optional(std::move(rows)) : std::nullopt;
}

} // namespace

std::optional<SheetRows> ReadSpreadsheet(const QString& path, const QString& sheetName, const QStringList& columns,
                                         QString& error)
{
    // A pipe would hold the reader until the deadline.
    if (!CheckReadableFile(path, FileBound::Workbook, &error))
        return std::nullopt;
    // The library can crash or loop on a damaged workbook, which must not take the open project with it.
    constexpr std::chrono::seconds deadline{30};
    const std::optional<QByteArray> answer = RunInChildProcess(
        [&] {
            QString childError;
            const std::optional<SheetRows> rows = ReadHere(path, sheetName, columns, childError);
            return Encode(rows, childError);
        },
        deadline);
    error.clear();
    std::optional<SheetRows> rows = answer ? Decode(*answer, error) : std::nullopt;
    if (!rows && error.isEmpty())
        error = CSpreadsheet::tr("The file is damaged, or is no .xls workbook.");
    return rows;
}
