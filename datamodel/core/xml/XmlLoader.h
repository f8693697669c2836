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

/// Reads the documents that CXmlStorer writes: elements within elements, and values as the texts of elements.
///
///     for (auto item = loader.LoadScope("item"); item; item.NextSibling())
///         loader.LoadValue("width", widths.emplace_back());
class CXmlLoader
{
public:
    /// While it lives, its element is the one whose children are read. It is false, and nothing is found in it, when
    /// the element is missing.
    class [[nodiscard]] CXmlLoaderScope
    {
    public:
        ~CXmlLoaderScope() { m_loader.m_current = m_parent; }
        Q_DISABLE_COPY_MOVE(CXmlLoaderScope)

        explicit operator bool() const { return m_element != nullptr; }
        /// Moves on to the next element of the same name; false after the last.
        bool NextSibling();

    private:
        friend CXmlLoader;
        CXmlLoaderScope(CXmlLoader& loader, pugi::xml_node_struct* element);

        CXmlLoader& m_loader;
        pugi::xml_node_struct* m_parent;
        pugi::xml_node_struct* m_element;
    };

    CXmlLoader();
    ~CXmlLoader();

    /// False, with the earlier document kept, for anything but well-formed XML. No scope may be open.
    bool LoadFromStream(const QString& text);
    bool LoadFromBytes(QByteArrayView bytes);
    bool LoadFromFile(const QString& path);

    /// The first child of that name.
    CXmlLoaderScope LoadScope(const QString& name);

    /// The child's text exactly as it was stored, plain or as CDATA. False, with `text` untouched, without the child.
    bool LoadProperty(const QString& name, QString& text) const;

    /// The same through `convert(text, value)`, or through to_value.
    template <typename Value, typename Convert>
    bool LoadValue(const QString& name, Value& value, Convert convert) const
    {
        QString text;
        if (!LoadProperty(name, text))
            return false;
        convert(text, value);
        return true;
    }

    template <typename Value>
    bool LoadValue(const QString& name, Value& value) const
    {
        return LoadValue(name, value, [](const QString& text, Value& target) { to_value(text, target); });
    }

    /// The reverse of CXmlStorer::to_string. A number is the leading part that fits, else 0; of a list of numbers,
    /// those that are missing keep their values.
    static void to_value(const QString& text, QString& value) { value = text; }
    static void to_value(const QString& text, bool& value);
    static void to_value(const QString& text, int& value);
    static void to_value(const QString& text, quint32& value);
    static void to_value(const QString& text, qint64& value);
    static void to_value(const QString& text, double& value);
    static void to_value(const QString& text, tagColor& value) { to_value(text, value.value); }
    static void to_value(const QString& text, QSize& value);
    static void to_value(const QString& text, QPoint& value);
    static void to_value(const QString& text, tagRect& value);
    static void to_value(const QString& text, tagFont& value);

private:
    bool Parse(QByteArrayView bytes, bool isUtf8);

    std::unique_ptr<pugi::xml_document> m_document;
    pugi::xml_node_struct* m_current = nullptr;
};

inline std::unique_ptr<CXmlLoader> CreateXmlLoader()
{
    return std::make_unique<CXmlLoader>();
}

inline void DestroyXmlLoader(std::unique_ptr<CXmlLoader>& loader)
{
    loader.reset();
}
