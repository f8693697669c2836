/*
 * Parses an XML document and reads values relative to one current element. Loading points that
 * element at the document itself, a scope moves it to a child and puts it back when it ends, and a
 * property is looked up among its children and turned into a value by to_value. Nested scopes must
 * end in reverse order, since each restores the element it found.
 */
#include "datamodel/core/xml/XmlLoader.h"

#include "platform/Files.h"
#include "platform/Numbers.h"

#include <pugixml.hpp>

#include <charconv>

namespace {

/// Line ends and texts of blanks alone belong to the value, and the parser's defaults would change both.
constexpr unsigned ParseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

pugi::xml_node ChildOf(pugi::xml_node_struct* parent, const QString& name)
{
    return pugi::xml_node(parent).child(name.toUtf8().constData());
}

/// Gives the pieces that are left over.
template <typename... Fields>
QStringList ReadNumbers(const QString& text, Fields&... fields)
{
    // Fields fill from left to right until the pieces run out: "10,20" read into a rectangle sets
    // left and top and keeps right and bottom. Empty pieces are dropped first, so "1,,3" fills the
    // first two fields.
    QStringList pieces = text.split(',', Qt::SkipEmptyParts);
    ((fields = pieces.isEmpty() ? fields : static_cast<Fields>(LeadingInt(pieces.takeFirst()))), ...);
    return pieces;
}

} // namespace

CXmlLoader::CXmlLoaderScope::CXmlLoaderScope(CXmlLoader& loader, pugi::xml_node_struct* element)
    : m_loader(loader), m_parent(std::exchange(loader.m_current, element)), m_element(element)
{}

bool CXmlLoader::CXmlLoaderScope::NextSibling()
{
    const pugi::xml_node element(m_element);
    // The loader's element moves along with the scope's own. Past the last sibling both are null,
    // so reads find nothing, while m_parent stays as it was for the destructor.
    m_loader.m_current = m_element = element.next_sibling(element.name()).internal_object();
    return m_element != nullptr;
}

CXmlLoader::CXmlLoader() = default;

CXmlLoader::~CXmlLoader() = default;

bool CXmlLoader::LoadFromStream(const QString& text)
{
    return Parse(text.toUtf8(), true);
}

bool CXmlLoader::LoadFromBytes(QByteArrayView bytes)
{
    return Parse(bytes, false);
}

bool CXmlLoader::LoadFromFile(const QString& path)
{
    return LoadFromBytes(ReadWholeFile(path, FileBound::Document).value_or(QByteArray()));
}

bool CXmlLoader::Parse(QByteArrayView bytes, bool isUtf8)
{
    auto document = std::make_unique<pugi::xml_document>();
    // Text from a QString is UTF-8 by now, whatever encoding its declaration names; for raw bytes
    // the parser detects it.
    const pugi::xml_encoding encoding = isUtf8 ? pugi::encoding_utf8 : pugi::encoding_auto;
    if (!document->load_buffer(bytes.data(), bytes.size(), ParseOptions, encoding))
        return false;
    // The old document goes only after the new one has parsed. m_current pointed into the old one,
    // so it must be set anew.
    m_document = std::move(document);
    m_current = m_document->internal_object();
    return true;
}

CXmlLoader::CXmlLoaderScope CXmlLoader::LoadScope(const QString& name)
{
    return {*this, ChildOf(m_current, name).internal_object()};
}

bool CXmlLoader::LoadProperty(const QString& name, QString& text) const
{
    const pugi::xml_node element = ChildOf(m_current, name);
    if (!element)
        return false;
    // A text that holds the end mark of CDATA is stored in several sections.
    QByteArray bytes;
    for (const pugi::xml_node section : element.children())
        bytes += section.value();
    text = QString::fromUtf8(bytes);
    return true;
}

void CXmlLoader::to_value(const QString& text, bool& value)
{
    value = text.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
}

void CXmlLoader::to_value(const QString& text, int& value)
{
    value = LeadingInt(text);
}

void CXmlLoader::to_value(const QString& text, quint32& value)
{
    value = LeadingUInt(text);
}

void CXmlLoader::to_value(const QString& text, qint64& value)
{
    const QByteArray digits = text.trimmed().toLatin1();
    quint64 bits = 0;
    // Read as unsigned, because a negative number is stored with its top bit set: ffffffffffffffff
    // becomes -1. Without a leading hexadecimal digit, or beyond 64 bits, the value is 0.
    std::from_chars(digits.cbegin(), digits.cend(), bits, 16);
    value = static_cast<qint64>(bits);
}

void CXmlLoader::to_value(const QString& text, double& value)
{
    value = LeadingDouble(text);
}

void CXmlLoader::to_value(const QString& text, QSize& value)
{
    ReadNumbers(text, value.rwidth(), value.rheight());
}

void CXmlLoader::to_value(const QString& text, QPoint& value)
{
    ReadNumbers(text, value.rx(), value.ry());
}

void CXmlLoader::to_value(const QString& text, tagRect& value)
{
    ReadNumbers(text, value.left, value.top, value.right, value.bottom);
}

void CXmlLoader::to_value(const QString& text, tagFont& value)
{
    // The thirteen numbers come first; what is left is the face name, joined again because it may
    // hold commas itself.
    value.faceName = ReadNumbers(text, value.height, value.width, value.escapement, value.orientation, value.weight,
                                 value.italic, value.underline, value.strikeOut, value.charSet, value.outPrecision,
                                 value.clipPrecision, value.quality, value.pitchAndFamily)
                         .join(',');
}
