#include "app/framework/pictures/SvgElementCount.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

namespace {

struct tagSvgElement
{
    /// Drawn only where something refers to it, such as a `<defs>` or a `<pattern>`.
    bool drawnByReference = false;
    std::vector<int> children;
    std::vector<QString> references;
};

/// The elements in document order, the first being the root, and the ids they carry.
struct tagSvgTree
{
    std::vector<tagSvgElement> elements;
    QHash<QString, int> ids;
};

bool IsDrawnByReference(QStringView name)
{
    static const QStringList Names{"defs", "symbol", "pattern",        "marker",        "clipPath",
                                   "mask", "filter", "linearGradient", "radialGradient"};
    return Names.contains(name);
}

void CollectReferences(const QXmlStreamAttributes& attributes, tagSvgElement& element)
{
    static const QRegularExpression UrlReference(R"(url\(\s*['"]?#([^)'"\s]+))");
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView value = attribute.value();
        if (attribute.name() == u"href" && value.startsWith(u'#'))
            element.references.push_back(value.mid(1).toString());
        for (auto match = UrlReference.globalMatch(value); match.hasNext();)
            element.references.push_back(match.next().captured(1));
    }
}

/// Nothing for bytes that are not well-formed, or when the document alone has more elements than the limit.
std::optional<tagSvgTree> ReadTree(QByteArrayView data, qint64 limit, bool& overLimit)
{
    tagSvgTree tree;
    std::vector<int> open;
    QXmlStreamReader reader(data.toByteArray());
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (static_cast<qint64>(tree.elements.size()) >= limit) {
                overLimit = true;
                return std::nullopt;
            }
            const int index = static_cast<int>(tree.elements.size());
            tree.elements.emplace_back();
            if (!open.empty())
                tree.elements[open.back()].children.push_back(index);
            open.push_back(index);
            const QXmlStreamAttributes attributes = reader.attributes();
            if (const QStringView id = attributes.value(QLatin1String("id")); !id.isEmpty())
                tree.ids.insert(id.toString(), index);
            tree.elements[index].drawnByReference = IsDrawnByReference(reader.name());
            CollectReferences(attributes, tree.elements[index]);
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        }
    }
    if (reader.hasError() || tree.elements.empty())
        return std::nullopt;
    return tree;
}

/// Counts with each element's sum remembered, so that a chain of references costs its length, not its product.
class CCounter
{
public:
    CCounter(const tagSvgTree& tree, qint64 limit)
        : m_tree(tree), m_limit(limit), m_counts(tree.elements.size(), Unknown)
    {}

    qint64 Count(int element, int depth = 0)
    {
        qint64& count = m_counts[element];
        if (count == Counting || depth > MostDepth)
            return Endless();
        if (count != Unknown)
            return count;
        count = Counting;
        qint64 sum = 1;
        const tagSvgElement& node = m_tree.elements[element];
        for (const int child : node.children) {
            if (!m_tree.elements[child].drawnByReference)
                sum = Capped(sum + Count(child, depth + 1));
        }
        for (const QString& id : node.references) {
            if (const auto target = m_tree.ids.constFind(id); target != m_tree.ids.cend())
                sum = Capped(sum + Count(*target, depth + 1));
        }
        m_counts[element] = sum;
        return sum;
    }

private:
    /// Deeper nesting, of elements and references together, counts as endless: it would exhaust the stack of the
    /// count, and of the drawing.
    static constexpr int MostDepth = 512;
    static constexpr qint64 Unknown = -1;
    static constexpr qint64 Counting = -2;

    qint64 Endless() const { return m_limit + 1; }
    qint64 Capped(qint64 count) const { return std::min(count, Endless()); }

    const tagSvgTree& m_tree;
    const qint64 m_limit;
    std::vector<qint64> m_counts;
};

} // namespace

std::optional<qint64> g_fSvgElementCount(QByteArrayView data, qint64 limit)
{
    bool overLimit = false;
    const std::optional<tagSvgTree> tree = ReadTree(data, limit, overLimit);
    if (overLimit)
        return limit + 1;
    if (!tree)
        return std::nullopt;
    return CCounter(*tree, limit).Count(0);
}
