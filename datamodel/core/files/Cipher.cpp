/*
 * Enciphers a content with AES-256-GCM while its head stays readable, and reverses this. Seal lays
 * out head, mark, nonce, enciphered body and tag in that order, and Unseal cuts the same layout
 * apart again. Both hand the work to Run, where one chain of OpenSSL calls serves either
 * direction. A failure at any step yields an empty optional, never partial output.
 */
#include "datamodel/core/files/Cipher.h"

#include <QCryptographicHash>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr QByteArrayView Mark = "GCM1";
constexpr int NonceLength = 12;
constexpr int TagLength = 16;

enum class Direction { Decipher = 0, Encipher = 1 };

const uchar* Raw(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar*>(bytes.data());
}

uchar* Writable(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

/// `plainPart` ends in the nonce. Enciphering fills the tag, deciphering checks it.
std::optional<QByteArray> Run(Direction direction, const QString& key, QByteArrayView plainPart, QByteArrayView input,
                              QByteArray& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* const context = owner.get();
    // OpenSSL takes the length as an int, so a longer input would be cut by the cast below.
    if (!context || input.size() > std::numeric_limits<int>::max())
        return {};

    // Hashing turns a key text of any length into the 32 bytes that AES-256 needs.
    const QByteArray keyBytes = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    const bool enciphering = direction == Direction::Encipher;
    // GCM adds no padding, so the output is exactly as long as the input.
    QByteArray output(input.size(), Qt::Uninitialized);
    int length = 0;
    // The order matters: key and nonce, then the plain part with a null output, which
    // authenticates it without enciphering it, then the input. The tag is set before the final
    // call when deciphering and fetched after it when enciphering. That final call fails if head,
    // mark, nonce, body or tag has changed or the key differs, so deciphered bytes count only once
    // it succeeds.
    const bool done =
        EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Raw(keyBytes), Raw(plainPart.last(NonceLength)),
                          enciphering) == 1 &&
        EVP_CipherUpdate(context, nullptr, &length, Raw(plainPart), static_cast<int>(plainPart.size())) == 1 &&
        (input.isEmpty() ||
         EVP_CipherUpdate(context, Writable(output), &length, Raw(input), static_cast<int>(input.size())) == 1) &&
        (enciphering || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagLength, tag.data()) == 1) &&
        EVP_CipherFinal_ex(context, Writable(output), &length) == 1 &&
        (!enciphering || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagLength, tag.data()) == 1);
    return done ? std::optional(output) : std::nullopt;
}

} // namespace

std::optional<QByteArray> Seal(const QByteArray& content, qsizetype headLength, const QString& key)
{
    // Drawn anew for each call, because GCM loses its protection when a nonce repeats under one
    // key.
    QByteArray nonce(NonceLength, '\0');
    if (content.size() < headLength || RAND_bytes(Writable(nonce), NonceLength) != 1)
        return {};
    const QByteArray plainPart = content.first(headLength).append(Mark).append(nonce);
    QByteArray tag(TagLength, '\0');
    const auto body = Run(Direction::Encipher, key, plainPart, QByteArrayView(content).sliced(headLength), tag);
    if (!body)
        return {};
    return plainPart + *body + tag;
}

std::optional<QByteArray> Unseal(const QByteArray& sealed, qsizetype headLength, const QString& key)
{
    const qsizetype plainLength = headLength + Mark.size() + NonceLength;
    // Guards the slices below. With a head of 8 bytes the least size is 8 + 4 + 12 + 16 = 40,
    // which is an empty body.
    if (sealed.size() < plainLength + TagLength || !LooksSealed(sealed, headLength))
        return {};
    const QByteArrayView bytes(sealed);
    // A copy of its own, since the OpenSSL control call takes a pointer to writable memory.
    QByteArray tag = sealed.last(TagLength);
    const auto body =
        Run(Direction::Decipher, key, bytes.first(plainLength), bytes.sliced(plainLength).chopped(TagLength), tag);
    if (!body)
        return {};
    return sealed.first(headLength) + *body;
}

bool LooksSealed(const QByteArray& bytes, qsizetype headLength)
{
    // Bytes too short for the mark compare unequal. A match shows only that the mark is there; the
    // tag decides the rest.
    return bytes.mid(headLength, Mark.size()) == Mark;
}
