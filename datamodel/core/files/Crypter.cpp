#include "datamodel/core/files/Crypter.h"

#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/files/Cipher.h"
#include "datamodel/core/files/ProductHead.h"
#include "platform/Archive.h"
#include "platform/Files.h"

namespace {

constexpr char PlainBody = 0;
constexpr char EncipheredBody = 1;
constexpr QByteArrayView UserCodeHead = "RERadovevuza user code\n";

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

bool FailAsDamaged(QString* error)
{
    return Fail(error, QCoreApplication::translate(
                           "CCrypter", "The file is damaged, is of another kind, or was written with another key."));
}

QString CurrentKey()
{
    return CConfigPersist::ReadText(CCrypter::KeySetting, CCrypter::DefaultKey);
}

bool WriteSealed(const QString& path, const QByteArray& content, qsizetype headLength, QString* error)
{
    const std::optional<QByteArray> sealed = Seal(content, headLength, CurrentKey());
    if (!sealed)
        return Fail(error, QCoreApplication::translate("CCrypter", "The data could not be enciphered."));
    return WriteFileSafely(path, *sealed, error);
}

std::optional<QByteArray> UnsealWithKnownKeys(const QByteArray& sealed, qsizetype headLength)
{
    std::optional<QByteArray> content = Unseal(sealed, headLength, CurrentKey());
    return content ? content : Unseal(sealed, headLength, CCrypter::DefaultKey);
}

} // namespace

bool CCrypter::EncryptProg(const QByteArray& content, const QString& path, const QString& password,
                           qsizetype headLength, bool library, QString* error)
{
    if (headLength <= 0 || content.size() < headLength)
        return FailAsDamaged(error);
    QByteArray head = content.first(headLength);
    if (!library)
        head.back() = EncipheredBody;

    CArchive archive = CArchive::ForStoring();
    archive.WriteBytes(head);
    archive.WriteText(password);
    archive.WriteBytes(QByteArrayView(content).sliced(headLength));
    return WriteSealed(path, archive.Bytes(), headLength, error);
}

bool CCrypter::DecryptProg(const QString& path, QByteArray& content, qsizetype headLength, bool library,
                           QString* password, QString* error)
{
    const std::optional<QByteArray> file = ReadWholeFile(path, FileBound::Unit, error);
    if (!file)
        return false;
    if (headLength <= 0 || file->size() < headLength)
        return FailAsDamaged(error);
    if (!library && file->at(headLength - 1) == PlainBody && !LooksSealed(*file, headLength)) {
        content = *file;
        if (password)
            password->clear();
        return true;
    }

    CArchive archive = CArchive::ForLoading(UnsealWithKnownKeys(*file, headLength).value_or(QByteArray()));
    QByteArray head = archive.ReadBytes(headLength);
    const QString storedPassword = archive.ReadText();
    if (!archive.Ok())
        return FailAsDamaged(error);
    if (!library)
        head.back() = PlainBody;
    content = head + archive.ReadBytes(archive.Remaining());
    if (password)
        *password = storedPassword;
    return true;
}

bool CCrypter::EncryptProjectCenter(const QByteArray& content, const QString& path, qsizetype headLength,
                                    QString* error)
{
    return WriteSealed(path, content, headLength, error);
}

bool CCrypter::DecryptProjectCenter(const QString& path, QByteArray& content, qsizetype headLength, QString* error)
{
    const std::optional<QByteArray> file = ReadWholeFile(path, FileBound::Project, error);
    if (!file)
        return false;
    if (const std::optional<QByteArray> plain = UnsealWithKnownKeys(*file, headLength)) {
        content = *plain;
        return true;
    }

    CArchive archive = CArchive::ForLoading(file->left(headLength));
    tagProductHead head;
    head.Serialize(archive);
    if (!archive.Ok() || !head.IsOfNewerGeneration())
        return FailAsDamaged(error);
    content = archive.Bytes();
    return true;
}

std::optional<QByteArray> CCrypter::EncryptSecret(const QString& secret)
{
    return Seal(secret.toUtf8(), 0, CurrentKey());
}

std::optional<QString> CCrypter::DecryptSecret(const QByteArray& sealed)
{
    const std::optional<QByteArray> secret = UnsealWithKnownKeys(sealed, 0);
    return secret ? std::optional(QString::fromUtf8(*secret)) : std::nullopt;
}

bool CUCodeCrypt::UCodeEncrypt(const tagUserCode& code, const QString& path, QString* error)
{
    tagUserCode stored = code;
    CArchive archive = CArchive::ForStoring();
    archive.WriteBytes(UserCodeHead);
    archive.Transfer(stored.fingerprint, stored.image);
    return WriteSealed(path, archive.Bytes(), UserCodeHead.size(), error);
}

bool CUCodeCrypt::UCodeDecrypt(const QString& path, tagUserCode& code, QString* error)
{
    const std::optional<QByteArray> file = ReadWholeFile(path, FileBound::UserCode, error);
    if (!file)
        return false;
    CArchive archive = CArchive::ForLoading(UnsealWithKnownKeys(*file, UserCodeHead.size()).value_or(QByteArray()));
    tagUserCode loaded;
    archive.Skip(UserCodeHead.size());
    archive.Transfer(loaded.fingerprint, loaded.image);
    if (!archive.Ok())
        return FailAsDamaged(error);
    code = std::move(loaded);
    return true;
}

bool CUCodeCrypt::UCodeDecrypt(const QString& path, const QString& imagePath, QString* error)
{
    tagUserCode code;
    return UCodeDecrypt(path, code, error) && WriteFileSafely(imagePath, code.image, error);
}
