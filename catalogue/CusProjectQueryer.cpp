/*
 * Answers XPath queries over a project's XML document, which the queryer owns for its whole life.
 * Each query goes through Select, and the nodes found are turned into file records, a text or a
 * number. Results are copies, so they outlive the queryer.
 */
#include "catalogue/CusProjectQueryer.h"

#include "catalogue/reading/Description.h"
#include "platform/Numbers.h"

namespace {

pugi::xpath_node_set Select(const pugi::xml_document& document, const char* xpath)
{
    try {
        return document.select_nodes(xpath);
    } catch (const pugi::xpath_exception&) {
        // pugixml throws on an expression that it cannot parse; callers then see the same empty
        // set as for an expression that matches nothing.
        return {};
    }
}

std::optional<tagFileProp> ReadFileProp(pugi::xml_node node)
{
    const auto items = {"id",         "FileType", "ProgType",       "Author",   "Caption",
                        "CreateTime", "FileName", "LastModifyTime", "FileDesc", "POUID"};
    // All ten items must be there, even CreateTime and LastModifyTime, which are not copied into
    // the record.
    if (!std::ranges::all_of(items, [&](const char* name) { return FindItem(node, name).has_value(); }))
        return std::nullopt;
    // Dereferences without a check, so a name used below must also be in the list above.
    const auto text = [&](const char* name) { return *FindItem(node, name); };
    return tagFileProp{.id = LeadingInt(text("id")),
                       .FileType = FileType(LeadingInt(text("FileType"))),
                       .ProgType = ProgType(LeadingInt(text("ProgType"))),
                       .Caption = text("Caption"),
                       .Author = text("Author"),
                       .FileDesc = text("FileDesc"),
                       .POUID = LeadingInt(text("POUID")),
                       .FileName = text("FileName")};
}

} // namespace

CCusProjectQueryer::CCusProjectQueryer(std::unique_ptr<pugi::xml_document> document) : m_document(std::move(document))
{}

// Defined here because the header only declares xml_document, and unique_ptr needs the complete
// type to delete it.
CCusProjectQueryer::~CCusProjectQueryer() = default;

std::optional<std::vector<tagFileProp>> CCusProjectQueryer::GetFileList(const char* xpath) const
{
    std::vector<tagFileProp> files;
    for (const pugi::xpath_node& found : Select(*m_document, xpath)) {
        std::optional<tagFileProp> file = ReadFileProp(found.node());
        // One incomplete node discards the whole list, whereas an XPath without matches gives an
        // empty list.
        if (!file)
            return std::nullopt;
        files.push_back(std::move(*file));
    }
    return files;
}

std::optional<QString> CCusProjectQueryer::GetNodeTextByName(const char* xpath) const
{
    // An empty set yields a null node, and so nothing; an element that exists without text yields
    // an empty string.
    const pugi::xml_node node = Select(*m_document, xpath).first().node();
    return node ? std::optional(QString::fromUtf8(node.text().get())) : std::nullopt;
}

std::optional<quint32> CCusProjectQueryer::GetNodeNumberByName(const char* xpath) const
{
    const std::optional<qint64> number = ParseInt(GetNodeTextByName(xpath).value_or(QString()).trimmed());
    // The text is parsed with 64 bits and then narrowed, so 4294967295 passes, while -1 and
    // 4294967296 give nothing instead of wrapping.
    return number && std::in_range<quint32>(*number) ? std::optional(quint32(*number)) : std::nullopt;
}
