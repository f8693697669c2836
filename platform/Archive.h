#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

/// A number or an enumeration, stored at its own width. `bool` has no agreed width: use TransferAs.
template <typename T>
concept ArchiveScalar = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

/// A byte-exact stream that either stores or loads: little-endian, without gaps.
///
/// Loading takes any bytes. The first read past the end, or impossible count, fails the archive for good; from then
/// on every read gives zero or empty. A reader therefore loads into a scratch object, asks Ok() once at the end and
/// only then keeps what it read.
class CArchive
{
public:
    static CArchive ForStoring() { return CArchive({}, false); }
    static CArchive ForLoading(QByteArray bytes) { return CArchive(std::move(bytes), true); }

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }

    [[nodiscard]] bool Ok() const { return m_ok; }
    /// For callers that meet a value which cannot be right, or cannot be stored.
    void Fail() { m_ok = false; }

    const QByteArray& Bytes() const { return m_bytes; }
    qsizetype Position() const { return m_loading ? m_position : m_bytes.size(); }
    qsizetype Remaining() const { return m_ok ? m_bytes.size() - Position() : 0; }
    bool AtEnd() const { return Remaining() == 0; }

    /// The width is always spelt out: `Write<quint16>(row)`.
    template <ArchiveScalar T>
    void Write(std::type_identity_t<T> value, std::endian order = std::endian::little)
    {
        auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
        if (order != std::endian::native)
            std::ranges::reverse(bytes);
        WriteBytes(QByteArrayView(bytes.data(), sizeof(T)));
    }

    template <ArchiveScalar T>
    T Read(std::endian order = std::endian::little)
    {
        std::array<char, sizeof(T)> bytes{};
        std::ranges::copy(Take(sizeof(T)), bytes.begin());
        if (order != std::endian::native)
            std::ranges::reverse(bytes);
        return std::bit_cast<T>(bytes);
    }

    void WriteBytes(QByteArrayView bytes);
    void WriteZeros(qsizetype count);
    QByteArray ReadBytes(qsizetype count) { return Take(count).toByteArray(); }
    void Skip(qsizetype count) { Take(count); }

    /// A counted text in code page 936, or in UTF-16 when that code page cannot hold it.
    void WriteText(const QString& text);
    QString ReadText();

    /// A 32-bit count of items. Fails, and gives 0, when the bytes that remain cannot hold so many.
    qsizetype ReadCount(qsizetype leastItemSize = 1);

    /// Stores or loads the fields in order, so that one function describes a record for both directions.
    template <typename... Fields>
    void Transfer(Fields&... fields)
    {
        (TransferField(fields), ...);
    }

    /// The same for fields whose stored type is not their own: `TransferAs<qint32>(enabled)`.
    template <ArchiveScalar Stored, typename... Fields>
    void TransferAs(Fields&... fields)
    {
        if (m_loading)
            ((fields = static_cast<Fields>(Read<Stored>())), ...);
        else
            (Write<Stored>(static_cast<Stored>(fields)), ...);
    }

    /// A 32-bit count and the items, each through `transferItem(item)`. Loading replaces the list.
    template <typename List, typename TransferItem>
    void TransferList(List& items, TransferItem transferItem)
    {
        if (IsStoring()) {
            Write<quint32>(static_cast<quint32>(items.size()));
            for (auto& item : items)
                transferItem(item);
            return;
        }
        items.clear();
        for (qsizetype left = ReadCount(); left > 0 && m_ok; --left)
            transferItem(items.emplace_back());
    }

private:
    CArchive(QByteArray bytes, bool loading) : m_bytes(std::move(bytes)), m_loading(loading) {}

    QByteArrayView Take(qsizetype count);
    void WriteTextLength(qsizetype length);
    qsizetype ReadTextLength(bool& wide);

    template <ArchiveScalar T>
    void TransferField(T& value)
    {
        TransferAs<T>(value);
    }

    template <typename T, std::size_t Size>
    void TransferField(std::array<T, Size>& values)
    {
        for (T& value : values)
            TransferField(value);
    }

    template <typename T>
    void TransferField(std::vector<T>& values)
    {
        TransferList(values, [this](T& value) { TransferField(value); });
    }

    void TransferField(QString& text);
    /// A 32-bit count and the bytes.
    void TransferField(QByteArray& bytes);

    QByteArray m_bytes;
    qsizetype m_position = 0;
    bool m_loading;
    bool m_ok = true;
};
