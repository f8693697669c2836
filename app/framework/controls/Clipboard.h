#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

/// The system clipboard, by the names of the program's own formats. All that one object sets is offered together.
class CClipboard
{
public:
    static bool HasData(const QString& format);
    /// Nothing when the clipboard does not offer the format.
    static std::optional<QByteArray> GetData(const QString& format);

    void Empty();
    /// False when the clipboard did not take it.
    bool SetData(const QString& format, const QByteArray& bytes);
    bool SetText(const QString& text);

private:
    bool Offer(const QString& mimeType, const QByteArray& bytes);

    std::map<QString, QByteArray> m_offered;
};
