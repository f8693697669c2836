#pragma once

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Rect.h"

#include <QString>

#include <memory>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

/// Writes a UTF-8 document of elements within elements, with values as the texts of elements.
class CXmlStorer
{
public:
    /// While it lives, what is saved goes into its element. The first scope is the document's root.
    class [[nodiscard]] CXmlStorerScope
    {
    public:
        ~CXmlStorerScope() { m_storer.m_current = m_parent; }
        Q_DISABLE_COPY_MOVE(CXmlStorerScope)

        explicit operator bool() const { return m_element != nullptr; }

    private:
        friend CXmlStorer;
        CXmlStorerScope(CXmlStorer& storer, pugi::xml_node_struct* element);

        CXmlStorer& m_storer;
        pugi::xml_node_struct* m_parent;
        pugi::xml_node_struct* m_element;
    };

    CXmlStorer();
    ~CXmlStorer();

    CXmlStorerScope SaveScope(const QString& name);
    /// An empty text gives an empty element.
    bool SaveProperty(const QString& name, const QString& text, bool asCData = false);

    template <typename Value>
    bool SaveValue(const QString& name, const Value& value)
    {
        return SaveProperty(name, to_string(value));
    }

    QString GetXmlResult() const { return QString::fromUtf8(GetBytes()); }
    QByteArray GetBytes() const;
    bool SaveToFile(const QString& path, QString* error = nullptr) const;

    static QString to_string(const QString& value) { return value; }
    static QString to_string(const char* value) { return value; }
    static QString to_string(bool value) { return value ? "true" : "false"; }
    static QString to_string(int value) { return QString::number(value); }
    static QString to_string(quint32 value) { return QString::number(value); }
    /// In lower-case hexadecimal.
    static QString to_string(qint64 value) { return QString::number(static_cast<quint64>(value), 16); }
    /// With at most 15 decimals.
    static QString to_string(double value);
    static QString to_string(tagColor value) { return to_string(value.value); }
    /// The fields in their order, with commas between them.
    static QString to_string(QSize value);
    static QString to_string(QPoint value);
    static QString to_string(const tagRect& value);
    static QString to_string(const tagFont& value);

private:
    std::unique_ptr<pugi::xml_document> m_document;
    pugi::xml_node_struct* m_current;
};

inline std::unique_ptr<CXmlStorer> CreateXmlStorer()
{
    return std::make_unique<CXmlStorer>();
}

inline void DestroyXmlStorer(std::unique_ptr<CXmlStorer>& storer)
{
    storer.reset();
}
