#include "app/shell/exchange/Spreadsheet.h"
#include "platform/Files.h"

#include <QtEndian>

// GLib uses this word as a name.
#undef signals
#include <gsf/gsf.h>

namespace {

enum class Record : quint16 {
    End = 0x000A,
    Font = 0x0031,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnWidths = 0x007D,
    SheetEntry = 0x0085,
    CellFormat = 0x00E0,
    Dimensions = 0x0200,
    Text = 0x0204,
    SheetWindow = 0x023E,
    Begin = 0x0809,
};

constexpr quint16 Biff8 = 0x0600;
constexpr quint16 BookPart = 0x0005;
constexpr quint16 SheetPart = 0x0010;
/// The formats before it are styles, which every workbook must have.
constexpr quint16 TextCellFormat = 15;
constexpr std::size_t MostRows = 0xFFFF;
/// A shorter stream would lie in the container's small blocks, which not every reader takes.
constexpr qsizetype LeastStreamSize = 4096;

template <typename... Values>
QByteArray Words(Values... values)
{
    const quint16 words[] = {qToLittleEndian(static_cast<quint16>(values))...};
    return {reinterpret_cast<const char*>(words), sizeof words};
}

/// What follows the length of a text.
QByteArray Characters(const QString& text)
{
    constexpr char sixteenBits = 1;
    QByteArray bytes(1, sixteenBits);
    for (const QChar character : text)
        bytes += Words(character.unicode());
    return bytes;
}

QByteArray ShortText(const QString& text)
{
    return static_cast<char>(text.size()) + Characters(text);
}

QByteArray Make(Record record, const QByteArray& body = {})
{
    return Words(record, body.size()) + body;
}

QByteArray Begin(quint16 part)
{
    return Make(Record::Begin, Words(Biff8, part, 0x0DBB, 0x07CC, 0, 0, 6, 0));
}

QByteArray BookRecords(const QString& sheetName, qsizetype sheetOffset)
{
    constexpr quint16 utf16 = 1200;
    constexpr quint16 textNumberFormat = 0x31;
    constexpr int fontCount = 4;
    const QByteArray tenPoints = Words(200, 0, 0x7FFF, 400, 0, 0, 0) + ShortText("Arial");
    const QByteArray style = Words(0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0);
    const QByteArray textCell = Words(0, textNumberFormat, 1, 0x20, 0x0400, 0, 0, 0, 0, 0x20C0);
    return Begin(BookPart) + Make(Record::CodePage, Words(utf16)) +
           Make(Record::BookWindow, Words(0, 0, 0x4000, 0x2000, 0x38, 0, 0, 1, 600)) +
           Make(Record::Font, tenPoints).repeated(fontCount) +
           Make(Record::CellFormat, style).repeated(TextCellFormat) + Make(Record::CellFormat, textCell) +
           Make(Record::SheetEntry, Words(sheetOffset, 0, 0) + ShortText(sheetName)) + Make(Record::End);
}

QByteArray SheetRecords(const SheetRows& rows)
{
    constexpr int columnWidth = 28 * 256;
    qsizetype columns = 1;
    QByteArray cells;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        columns = std::max(columns, rows[row].size());
        for (qsizetype column = 0; column < rows[row].size(); ++column) {
            if (const QString& text = rows[row][column]; !text.isEmpty())
                cells += Make(Record::Text, Words(row, column, TextCellFormat, text.size()) + Characters(text));
        }
    }
    return Begin(SheetPart) + Make(Record::ColumnWidths, Words(0, columns - 1, columnWidth, TextCellFormat, 0, 0)) +
           Make(Record::Dimensions, Words(0, 0, rows.size(), 0, 0, columns, 0)) + cells +
           Make(Record::SheetWindow, Words(0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0)) + Make(Record::End);
}

/// Empty on failure.
QByteArray InContainer(const QByteArray& workbook)
{
    using Owner = std::unique_ptr<GsfOutput, decltype(&g_object_unref)>;
    const Owner memory(gsf_output_memory_new(), g_object_unref);
    const Owner container(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())), g_object_unref);
    const Owner stream(gsf_outfile_new_child(GSF_OUTFILE(container.get()), "Workbook", false), g_object_unref);
    if (!gsf_output_write(stream.get(), workbook.size(), reinterpret_cast<const guint8*>(workbook.constData())) ||
        !gsf_output_close(stream.get()) || !gsf_output_close(container.get()))
        return {};
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            gsf_output_size(memory.get())};
}

bool Fits(const SheetRows& rows)
{
    return rows.size() <= MostRows && std::ranges::all_of(rows, [](const QStringList& row) {
               return std::ranges::all_of(row, [](const QString& text) { return text.size() <= LongestCellText; });
           });
}

} // namespace

bool WriteSpreadsheet(const QString& path, const QString& sheetName, const SheetRows& rows, QString& error)
{
    QByteArray file;
    if (Fits(rows)) {
        const QByteArray workbook = BookRecords(sheetName, BookRecords(sheetName, 0).size()) + SheetRecords(rows);
        file = InContainer(workbook.leftJustified(LeastStreamSize, '\0'));
    }
    if (!file.isEmpty())
        return WriteFileSafely(path, file, &error);
    error = QCoreApplication::translate("CSpreadsheet", "A sheet holds at most %1 rows, and a cell %2 characters.")
                .arg(MostRows)
                .arg(LongestCellText);
    return false;
}
