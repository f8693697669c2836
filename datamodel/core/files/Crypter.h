#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Enciphers the suite's files with AES-256-GCM. A file is a plain head, a four-byte mark, a nonce, the enciphered
/// rest and a tag that covers all of it, so any damage is noticed. Writing leaves the old file or the new one, whole;
/// a failed read leaves its outputs untouched. `error` tells the user why.
///
/// The key is a setting with a public default, since files travel and are read before any password is asked. That
/// hides a file from casual reading only. Reading tries the setting, then the default.
class CCrypter
{
public:
    CCrypter() = delete;

    static constexpr qsizetype HeadLength = 125;
    static constexpr char KeySetting[] = "FileCipherKey";
    static constexpr char DefaultKey[] = "RERadovevuza project files";

    /// A unit file: the last byte of its head says whether the rest is enciphered. A library file always is.
    static bool EncryptProg(const QByteArray& content, const QString& path, const QString& password,
                            qsizetype headLength, bool library, QString* error = nullptr);
    static bool DecryptProg(const QString& path, QByteArray& content, qsizetype headLength, bool library,
                            QString* password = nullptr, QString* error = nullptr);

    static bool EncryptProjectCenter(const QByteArray& content, const QString& path, qsizetype headLength = HeadLength,
                                     QString* error = nullptr);
    /// Of a file from a newer generation that it cannot decipher it gives the head alone, by which the caller refuses
    /// it.
    static bool DecryptProjectCenter(const QString& path, QByteArray& content, qsizetype headLength = HeadLength,
                                     QString* error = nullptr);

    /// For a password that travels in something that is not enciphered itself.
    static std::optional<QByteArray> EncryptSecret(const QString& secret);
    static std::optional<QString> DecryptSecret(const QByteArray& sealed);
};

/// What a user-code file holds.
struct tagUserCode
{
    /// The image parts, one after another.
    QByteArray image;
    /// CVerifyFile::Fingerprint of the project that it was built from.
    QByteArray fingerprint;
};

class CUCodeCrypt
{
public:
    CUCodeCrypt() = delete;

    static bool UCodeEncrypt(const tagUserCode& code, const QString& path, QString* error = nullptr);
    static bool UCodeDecrypt(const QString& path, tagUserCode& code, QString* error = nullptr);
    /// Writes the plain image to a file of its own.
    static bool UCodeDecrypt(const QString& path, const QString& imagePath, QString* error = nullptr);
};
