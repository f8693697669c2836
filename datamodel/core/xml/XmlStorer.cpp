/*
 * Builds an XML document in memory and writes it out as UTF-8 bytes. Saving appends to the current
 * element, which a scope replaces with its new child and restores when it ends, so the nesting of
 * scopes becomes the nesting of elements. The to_string overloads give the texts that
 * CXmlLoader::to_value reads back, so the two must change together.
 */
#include "datamodel/core/xml/XmlStorer.h"

#include "datamodel/core/TextFunctions.h"
#include "platform/Files.h"

#include <pugixml.hpp>

namespace {

struct tagByteWriter final : pugi::xml_writer
{
    void write(const void* data, size_t size) override
    {
        // pugixml may hand over the output in several chunks, so each is added to the end.
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }

    QByteArray bytes;
};

pugi::xml_node AppendChild(pugi::xml_node_struct* parent, const QString& name)
{
    // An empty name gives a null node. A scope on it is false, and whatever is saved inside it
    // fails too, because a null parent takes no children.
    return name.isEmpty() ? pugi::xml_node() : pugi::xml_node(parent).append_child(name.toUtf8().constData());
}

QString JoinNumbers(std::initializer_list<int> numbers)
{
    QStringList pieces;
    for (const int number : numbers)
        pieces.append(QString::number(number));
    return pieces.join(',');
}

} // namespace

CXmlStorer::CXmlStorerScope::CXmlStorerScope(CXmlStorer& storer, pugi::xml_node_struct* element)
    : m_storer(storer), m_parent(std::exchange(storer.m_current, element)), m_element(element)
{}

CXmlStorer::CXmlStorer() : m_document(std::make_unique<pugi::xml_document>()), m_current(m_document->internal_object())
{
    // The declaration must be the first child, ahead of the root element that the first scope
    // adds.
    pugi::xml_node declaration = m_document->append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
}

CXmlStorer::~CXmlStorer() = default;

CXmlStorer::CXmlStorerScope CXmlStorer::SaveScope(const QString& name)
{
    return {*this, AppendChild(m_current, name).internal_object()};
}

bool CXmlStorer::SaveProperty(const QString& name, const QString& text, bool asCData)
{
    pugi::xml_node element = AppendChild(m_current, name);
    // No text node is needed here; success only means that the element itself could be added.
    if (text.isEmpty())
        return !element.empty();
    return element.append_child(asCData ? pugi::node_cdata : pugi::node_pcdata).set_value(text.toUtf8().constData());
}

QByteArray CXmlStorer::GetBytes() const
{
    tagByteWriter writer;
    m_document->save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return writer.bytes;
}

bool CXmlStorer::SaveToFile(const QString& path, QString* error) const
{
    return WriteFileSafely(path, GetBytes(), error);
}

QString CXmlStorer::to_string(double value)
{
    constexpr int decimals = 15;
    return FormatLooksBestNumber(decimals, value);
}

QString CXmlStorer::to_string(QSize value)
{
    return JoinNumbers({value.width(), value.height()});
}

QString CXmlStorer::to_string(QPoint value)
{
    return JoinNumbers({value.x(), value.y()});
}

QString CXmlStorer::to_string(const tagRect& value)
{
    return JoinNumbers({value.left, value.top, value.right, value.bottom});
}

QString CXmlStorer::to_string(const tagFont& value)
{
    // The order is that of the loader's to_value for fonts. The face name has to stay last, since
    // the loader takes everything after the thirteenth number as the name, commas included.
    return JoinNumbers({value.height, value.width, value.escapement, value.orientation, value.weight, value.italic,
                        value.underline, value.strikeOut, value.charSet, value.outPrecision, value.clipPrecision,
                        value.quality, value.pitchAndFamily}) +
           ',' + value.faceName;
}
