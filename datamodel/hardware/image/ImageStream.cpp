#include "datamodel/hardware/image/ImageStream.h"

CPackedWord::CPackedWord(CImageStream& image) : m_image(image), m_loading(image.IsLoading()) {}

void CPackedWord::CheckFits(qint64 value, int width, const QString& what)
{
    const int limit = (1 << width) - 1;
    if (value < 0 || value > limit)
        m_image.Refuse(CImageStream::tr("%1 is %2, but the PLC takes only 0 to %3.")
                           .arg(what, QString::number(value), QString::number(limit)));
}

void CImageStream::Refuse(const QString& reason)
{
    if (Ok())
        m_refusal = reason;
    m_archive.Fail();
}

QString CImageStream::Error() const
{
    if (Ok() || !m_refusal.isEmpty())
        return m_refusal;
    return tr("The hardware configuration is incomplete.");
}

void CImageStream::Constant(quint16 word, int count)
{
    for (int i = 0; i < count; ++i) {
        quint16 copy = word;
        Words(copy);
    }
}
