#include "datamodel/core/files/VerifyFile.h"

#include "datamodel/core/DataCenter.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/files/ProFileData.h"

#include <QCryptographicHash>

namespace {

bool IsCompiled(FileType type)
{
    return IsProgramFile(type) || type == FileType::GlobalVariables || type == FileType::DataBlock ||
           type == FileType::Hardware;
}

} // namespace

QByteArray CVerifyFile::Fingerprint(std::span<const tagFileProp> files)
{
    CArchive archive = CArchive::ForStoring();
    for (tagFileProp file : files) {
        if (!file.Data || !IsCompiled(file.FileType))
            continue;
        archive.Transfer(file.FileType, file.ProgType, file.POUID, file.Caption);
        file.Data->StoreBuildInput(archive);
    }
    return QCryptographicHash::hash(archive.Bytes(), QCryptographicHash::Sha256);
}

bool CVerifyFile::IsProjectChange(std::span<const tagFileProp> files) const
{
    tagUserCode code;
    return !m_dataCenter || !CUCodeCrypt::UCodeDecrypt(m_dataCenter->GetUserCodePath(), code) ||
           code.fingerprint != Fingerprint(files);
}
