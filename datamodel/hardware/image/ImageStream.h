#pragma once

#include "platform/Archive.h"

#include <QCoreApplication>

class CImageStream;

/// One word of bit fields, being put together or taken apart.
class CPackedWord
{
public:
    /// The low `width` bits of the field.
    template <typename Field>
    void Bits(Field& field, int shift, int width)
    {
        const unsigned mask = (1u << width) - 1;
        if (m_loading)
            field = static_cast<Field>(m_word >> shift & mask);
        else
            m_word |= static_cast<quint16>((static_cast<unsigned>(field) & mask) << shift);
    }

    template <typename Field>
    void Bit(Field& field, int position)
    {
        Bits(field, position, 1);
    }

    /// For numbers, whose low bits would be another number: storing refuses one that does not fit, naming it `what`.
    template <typename Field>
    void Number(Field& field, int shift, int width, const QString& what)
    {
        if (!m_loading)
            CheckFits(static_cast<qint64>(field), width, what);
        Bits(field, shift, width);
    }

    /// Bits that are always sent set, and that loading ignores.
    void Ones(quint16 bits)
    {
        if (!m_loading)
            m_word |= bits;
    }

private:
    friend class CImageStream;

    explicit CPackedWord(CImageStream& image);
    void CheckFits(qint64 value, int width, const QString& what);

    CImageStream& m_image;
    bool m_loading;
    quint16 m_word = 0;
};

/// The body of the hardware image: 16-bit little-endian words. Every operation stores or loads by the direction of
/// the archive, so that one function can describe a layout for both.
class CImageStream
{
    Q_DECLARE_TR_FUNCTIONS(CImageStream)

public:
    explicit CImageStream(CArchive& archive) : m_archive(archive) {}

    bool IsLoading() const { return m_archive.IsLoading(); }
    bool IsStoring() const { return m_archive.IsStoring(); }
    CArchive& Archive() { return m_archive; }

    [[nodiscard]] bool Ok() const { return m_archive.Ok(); }
    /// Fails the image. Only the first reason is kept: what follows it is usually its consequence.
    void Refuse(const QString& reason);
    /// Empty while the image is sound.
    QString Error() const;

    /// A wider field sends its low 16 bits.
    template <typename... Fields>
    void Words(Fields&... fields)
    {
        m_archive.TransferAs<quint16>(fields...);
    }

    template <typename... Fields>
    void DoubleWords(Fields&... fields)
    {
        m_archive.TransferAs<quint32>(fields...);
    }

    /// A field that the PLC counts from another origin than the editor does; modulo 65536.
    template <typename Field>
    void WordPlus(Field& field, int offset)
    {
        auto word = static_cast<quint16>(field + offset);
        Words(word);
        if (IsLoading())
            field = static_cast<Field>(static_cast<quint16>(word - offset));
    }

    /// Words that loading skips without a look.
    void Constant(quint16 word, int count = 1);

    /// One word, whose fields `describe(CPackedWord&)` names.
    template <typename Describe>
    void Packed(Describe describe)
    {
        CPackedWord word(*this);
        if (IsLoading())
            Words(word.m_word);
        describe(word);
        if (IsStoring())
            Words(word.m_word);
    }

private:
    CArchive& m_archive;
    QString m_refusal;
};
