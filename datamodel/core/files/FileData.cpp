#include "datamodel/core/files/FileData.h"

#include "datamodel/core/files/Crypter.h"

bool CFileData::SaveFile(const QString& path, QString* error)
{
    CArchive archive = CArchive::ForStoring();
    SerializeFile(archive);
    if (archive.Ok())
        return CCrypter::EncryptProg(archive.Bytes(), path, FilePassword(), CCrypter::HeadLength, m_library, error);
    if (error)
        *error = QCoreApplication::translate("CFileData", "The data holds a value that cannot be stored.");
    return false;
}

void TransferMark(CArchive& archive, QByteArrayView mark)
{
    if (archive.IsStoring())
        archive.WriteBytes(mark);
    else if (archive.ReadBytes(mark.size()) != mark)
        archive.Fail();
}
