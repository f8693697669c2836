#pragma once

#include "platform/Archive.h"

/// Something that stores itself in an archive and can be kept in an enciphered file of its own.
class CFileData
{
public:
    virtual ~CFileData() = default;

    /// Stores or loads. A load that fails the archive must leave the content as it was.
    virtual void Serialize(CArchive& archive) = 0;

    bool SaveFile(const QString& path, QString* error = nullptr);

    /// While this is on, the file is a library file, made to carry a unit to another project.
    void SetLibProperty(bool library) { m_library = library; }
    bool IsLibrary() const { return m_library; }

protected:
    CFileData() = default;
    CFileData(const CFileData&) = default;
    CFileData& operator=(const CFileData&) = default;

    /// What a file holds before it is enciphered.
    virtual void SerializeFile(CArchive& archive) { Serialize(archive); }
    virtual QString FilePassword() const { return {}; }

private:
    bool m_library = false;
};

/// Stores `content` through `transfer(content)`, or loads a scratch copy through it and keeps that only when all of
/// it could be read. Gives whether the content was replaced.
template <typename Content, typename Transfer>
bool TransferWhole(CArchive& archive, Content& content, Transfer transfer)
{
    if (archive.IsStoring()) {
        transfer(content);
        return false;
    }
    Content loaded{};
    transfer(loaded);
    if (archive.Ok())
        content = std::move(loaded);
    return archive.Ok();
}

/// A few fixed bytes at the start of a body, so that a file of one kind is never taken for another.
void TransferMark(CArchive& archive, QByteArrayView mark);

/// One byte; loading fails the archive for a value above `last`.
template <typename Enum>
void TransferEnum(CArchive& archive, Enum& value, Enum last)
{
    archive.TransferAs<quint8>(value);
    if (value > last)
        archive.Fail();
}
