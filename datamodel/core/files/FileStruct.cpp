#include "datamodel/core/files/FileStruct.h"

#include "platform/Archive.h"
#include "platform/Checksums.h"
#include "platform/CodePage936.h"
#include "platform/Files.h"

#include <QtEndian>

namespace {

constexpr quint16 HeadMarker = 0xAAAA;
constexpr quint16 TailMarker = 0x5555;
constexpr qsizetype LengthOffset = 22;

QByteArray TailFor(QByteArrayView headAndBody)
{
    CArchive tail = CArchive::ForStoring();
    tail.Write<quint16>(Crc16Xmodem(headAndBody), std::endian::big);
    tail.Write<quint16>(TailMarker);
    return tail.Bytes();
}

} // namespace

void CFileStruct::WriteFileHead(QByteArray& frame, EnumHardFileType type)
{
    m_head.type = type;
    CArchive head = CArchive::ForStoring();
    head.Write<quint16>(HeadMarker);
    head.Transfer(m_head.type, m_head.version, m_head.name);
    head.Write<quint16>(0);
    frame = head.Bytes();
}

bool CFileStruct::WriteFileTail(QByteArray& frame)
{
    if (frame.size() < HeadLength || frame.size() + TailLength > MaxLength)
        return false;
    m_head.length = static_cast<quint16>(frame.size() + TailLength);
    qToBigEndian(m_head.length, frame.data() + LengthOffset);
    frame += TailFor(frame);
    return true;
}

std::optional<QByteArray> CFileStruct::MakeFrame(EnumHardFileType type, QByteArrayView body)
{
    QByteArray frame;
    WriteFileHead(frame, type);
    frame.append(body);
    return WriteFileTail(frame) ? std::optional(frame) : std::nullopt;
}

bool CFileStruct::ReadFileHead(QByteArrayView bytes, EnumHardFileType type)
{
    if (bytes.size() < HeadLength)
        return false;
    CArchive archive = CArchive::ForLoading(bytes.first(HeadLength).toByteArray());
    tagFileHead head;
    const auto marker = archive.Read<quint16>();
    archive.Transfer(head.type, head.version, head.name);
    head.length = archive.Read<quint16>(std::endian::big);

    const bool isWanted = type == EnumHardFileType::Any || type == head.type;
    if (marker != HeadMarker || !isWanted || head.length < HeadLength + TailLength || head.length > bytes.size())
        return false;
    m_head = head;
    return true;
}

std::optional<QByteArray> CFileStruct::ReadBody(QByteArrayView bytes, EnumHardFileType type)
{
    if (!ReadFileHead(bytes, type))
        return {};
    return bytes.first(m_head.length - TailLength).sliced(HeadLength).toByteArray();
}

bool CFileStruct::IsIntact(QByteArrayView bytes)
{
    CFileStruct frame;
    if (!frame.ReadFileHead(bytes))
        return false;
    const QByteArrayView part = bytes.first(frame.GetFileLen());
    return part.endsWith(TailFor(part.chopped(TailLength)));
}

bool CFileStruct::CalculateFileCRCValue(const QString& path, QString& name, quint16& value)
{
    const QByteArray image = ReadWholeFile(path, FileBound::ImagePart).value_or(QByteArray());
    CFileStruct frame;
    if (!frame.ReadFileHead(image))
        return false;
    name = frame.GetName();
    value = Crc16Xmodem(image.first(frame.GetFileLen() - TailLength));
    return true;
}

QString CFileStruct::GetName() const
{
    return FromCp936Field(QByteArrayView(m_head.name.data(), std::ssize(m_head.name)));
}

void CFileStruct::SetName(const QString& name)
{
    std::ranges::copy(ToCp936Field(name, std::ssize(m_head.name)), m_head.name.begin());
}
