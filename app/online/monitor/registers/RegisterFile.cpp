/*
 * Turns register rows into the bytes of a file and back. Both directions follow one layout: four
 * version words, a counted identification that ends in the mark, the number of rows, then four
 * texts for each row. Loading takes all or nothing, so one bad row refuses the whole file.
 */
#include "app/online/monitor/registers/RegisterFile.h"

#include "app/online/monitor/registers/RegisterValues.h"

#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/Program.h"

namespace {

constexpr int VersionWords = 4;
/// The identification is this many zeros and the mark.
constexpr qsizetype MarkOffset = 4;
constexpr QByteArrayView Mark = "ZUZ";
/// Four empty texts.
constexpr qsizetype LeastRowSize = 4;

bool IsRegisterName(const QString& name)
{
    // The letter is checked first, so an empty name is never sliced. A small d is refused.
    return name.startsWith(u'D') && IsDigits(QStringView(name).sliced(1));
}

} // namespace

QByteArray StoreRegisterFile(const RegisterRows& rows)
{
    CArchive archive = CArchive::ForStoring();
    for (int word = 0; word < VersionWords; ++word)
        archive.Write<quint16>(static_cast<quint16>(ProgramVersion().segmentAt(word)));
    archive.Write<quint32>(MarkOffset + Mark.size());
    archive.WriteZeros(MarkOffset);
    archive.WriteBytes(Mark);
    archive.Write<quint32>(static_cast<quint32>(rows.size()));
    for (const tagRegisterRow& row : rows) {
        // The value is stored in decimal whatever the row's base: 18 is written as 18 even where
        // the table shows 16#12.
        for (const QString& text : {row.name, QString::number(row.value), row.base, row.comment})
            archive.WriteText(text);
    }
    return archive.Bytes();
}

std::optional<RegisterRows> LoadRegisterFile(const QByteArray& bytes)
{
    CArchive archive = CArchive::ForLoading(bytes);
    // The version is skipped and the zeros are not compared; the mark alone identifies the file.
    archive.Skip(VersionWords * sizeof(quint16));
    if (!archive.ReadBytes(archive.ReadCount()).mid(MarkOffset).startsWith(Mark))
        return std::nullopt;

    RegisterRows rows;
    for (qsizetype left = archive.ReadCount(LeastRowSize); left > 0; --left) {
        tagRegisterRow& row = rows.emplace_back();
        QString value;
        archive.Transfer(row.name, value, row.base, row.comment);
        // As the table takes a typed value: 70000 is no register's value, and not its low 16 bits either.
        const std::optional<quint16> read = ReadRegisterValue(value);
        if (!IsRegisterName(row.name) || !read)
            return std::nullopt;
        row.value = *read;
    }
    return archive.Ok() ? std::optional(rows) : std::nullopt;
}
