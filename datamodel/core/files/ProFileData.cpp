#include "datamodel/core/files/ProFileData.h"

#include "datamodel/core/files/Crypter.h"
#include "platform/Files.h"

void tagLibraryHead::Serialize(CArchive& archive)
{
    constexpr size_t reservedBytes = 2 * sizeof(quint16) + 99;
    std::array<quint8, reservedBytes> reserved{};
    archive.Transfer(comment);
    archive.TransferAs<quint16>(progType, fileType);
    archive.Transfer(pouId, reserved);
}

std::optional<tagLibraryHead> tagLibraryHead::ReadFrom(const QString& path, QString* error)
{
    QByteArray content;
    if (!CCrypter::DecryptProg(path, content, CCrypter::HeadLength, true, nullptr, error))
        return {};
    CArchive archive = CArchive::ForLoading(content);
    tagLibraryHead head;
    head.Serialize(archive);
    tagProductHead().Serialize(archive);
    if (archive.Ok())
        return head;
    if (error)
        *error = QCoreApplication::translate("CProFileData", "The file does not hold an exported program.");
    return {};
}

void CProFileData::Serialize(CArchive& archive)
{
    tagProductHead head;
    QString password = m_header.password;
    head.Serialize(archive);
    archive.Transfer(password);
    if (head.IsOfNewerGeneration())
        archive.Fail();
    if (!archive.Ok())
        return;

    m_header.version = head.version;
    if (archive.IsLoading()) {
        m_header.password = password;
        m_header.locked = IsProtected();
    }
}

void CProFileData::SerializeFile(CArchive& archive)
{
    if (IsLibrary())
        m_header.library.Serialize(archive);
    Serialize(archive);
}

bool CProFileData::OpenFile(const QString& path, QString* error)
{
    QByteArray content;
    if (!CCrypter::DecryptProg(path, content, CCrypter::HeadLength, IsLibrary(), nullptr, error))
        return false;

    const tagHeader before = m_header;
    CArchive archive = CArchive::ForLoading(content);
    SerializeFile(archive);
    if (archive.Ok())
        return true;
    m_header = before;
    if (error) {
        *error = QCoreApplication::translate(
            "CProFileData", "The file is incomplete, holds another kind of unit, or comes from a newer version.");
    }
    return false;
}

bool CProFileData::FindInProg(const QString&, const QString&, bool, bool, const CSFCElementBase*)
{
    return false;
}

bool CProFileData::SerializeHardware(CArchive&)
{
    return true;
}

bool CProFileData::SaveHardwareFile(QByteArray& image)
{
    CArchive body = CArchive::ForStoring();
    if (!SerializeHardware(body) || !body.Ok())
        return false;
    const std::optional<QByteArray> frame = m_fileStruct.MakeFrame(m_hardFileType, body.Bytes());
    if (frame)
        image += *frame;
    return frame.has_value();
}

bool CProFileData::LoadHardwareImage(const QByteArray& part)
{
    if (part.isEmpty())
        return true;
    const CFileStruct before = m_fileStruct;
    const std::optional<QByteArray> body = m_fileStruct.ReadBody(part, m_hardFileType);
    if (!body)
        return false;
    CArchive archive = CArchive::ForLoading(*body);
    if (SerializeHardware(archive) && archive.Ok())
        return true;
    m_fileStruct = before;
    return false;
}

bool CProFileData::LoadHardwareFile(const QString& path)
{
    const std::optional<QByteArray> part = ReadWholeFile(path, FileBound::ImagePart);
    return part && LoadHardwareImage(*part);
}
