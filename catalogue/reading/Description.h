#pragma once

#include <QString>

#include <pugixml.hpp>

#include <limits>
#include <optional>

/// Reads an XML file in UTF-8, UTF-16 or code page 936. Says in the log why it could not.
bool LoadXmlFile(const QString& path, pugi::xml_document& document);

/// An item is an attribute of the node or the text of a child.
std::optional<QString> FindItem(pugi::xml_node node, const char* name);

/// One description file while it is read into tables; catalogue/README.md has the format.
/// The first item that is missing or wrong is logged and makes Ok() false, so readers check once, at their end.
class CDescription
{
public:
    explicit CDescription(const QString& path);

    bool Ok() const { return m_ok; }
    pugi::xml_node Root() const { return m_document.document_element(); }

    /// Replaces every <include file="..."/> by the content of that file of the folder "Common".
    void ExpandIncludes();

    QString Text(pugi::xml_node node, const char* name);
    /// The item in the user's language; empty when the node has none.
    QString Translated(pugi::xml_node node, const char* name) const;
    /// The node's own text in the user's language.
    QString Translated(pugi::xml_node node) const;
    /// The item's text in every language that the description gives it.
    QStringList EveryLanguage(pugi::xml_node node, const char* name) const;

    /// A decimal or "0x" number that fits the type.
    template <class Number = int>
    Number Required(pugi::xml_node node, const char* name)
    {
        return Number(ToNumber(node, name, Text(node, name), std::numeric_limits<Number>::min(),
                               std::numeric_limits<Number>::max()));
    }

    /// Leaves the value alone when the node has no such item.
    template <class Number>
    void Optional(pugi::xml_node node, const char* name, Number& value)
    {
        if (FindItem(node, name))
            value = Required<Number>(node, name);
    }

    int InRange(pugi::xml_node node, const char* name, int low, int high);

    void Refuse(pugi::xml_node node, const QString& reason);

private:
    qint64 ToNumber(pugi::xml_node node, const char* name, const QString& text, qint64 low, qint64 high);

    QString m_path;
    pugi::xml_document m_document;
    bool m_chinese;
    bool m_ok;
};
