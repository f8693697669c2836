#include "app/framework/controls/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

QString MimeTypeOf(const QString& format)
{
    return "application/x-" + format;
}

bool IsOffered(const QString& mimeType)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(mimeType);
}

} // namespace

bool CClipboard::HasData(const QString& format)
{
    return IsOffered(MimeTypeOf(format));
}

std::optional<QByteArray> CClipboard::GetData(const QString& format)
{
    if (!HasData(format))
        return std::nullopt;
    return QGuiApplication::clipboard()->mimeData()->data(MimeTypeOf(format));
}

void CClipboard::Empty()
{
    m_offered.clear();
    QGuiApplication::clipboard()->clear();
}

bool CClipboard::SetData(const QString& format, const QByteArray& bytes)
{
    return Offer(MimeTypeOf(format), bytes);
}

bool CClipboard::SetText(const QString& text)
{
    return Offer("text/plain", text.toUtf8());
}

bool CClipboard::Offer(const QString& mimeType, const QByteArray& bytes)
{
    m_offered[mimeType] = bytes;
    auto* data = new QMimeData;
    for (const auto& [type, content] : m_offered)
        data->setData(type, content);
    QGuiApplication::clipboard()->setMimeData(data);
    return IsOffered(mimeType);
}
