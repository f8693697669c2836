/*
 * Turns the XML descriptions on disk into series records and queryers. Each factory reads a file
 * through CDescription or LoadXmlFile, collects the values in a table and moves that table into a
 * new queryer. CDescription gathers errors as it reads, so the functions read everything first and
 * ask Ok() at the end, before they hand anything out. Series lookups share one path: list the
 * folder, read each description, sort by name and take the first match.
 */
#include "catalogue/Almanac.h"

#include "catalogue/reading/Description.h"
#include "catalogue/reading/HardwareTables.h"
#include "catalogue/reading/InstructionTables.h"
#include "platform/Files.h"
#include "platform/Program.h"

#include <QDir>

namespace {

template <class Queryer, class Content>
QueryerPtr<Queryer> MakeQueryer(Content content)
{
    // The queryers' destructors are not public, so std::make_unique with its default deleter
    // cannot hold them; QueryerPtr frees them through ReleaseQueryer.
    return QueryerPtr<Queryer>(new Queryer(std::move(content)));
}

QFileInfoList XmlFiles(const QString& folder)
{
    // Sorted by name, so that a search for the first match, or a merge where the last file wins,
    // gives the same result on each run.
    return QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
}

std::optional<tagModuleLib> ReadSeries(const QString& path)
{
    CDescription description(path);
    const pugi::xml_node root = description.Root();
    tagModuleLib series{description.Required<quint16>(root, "code"), description.Text(root, "name"), path};
    // Ok() is asked only after the code and the name have been read, since those reads can fail
    // too.
    return description.Ok() ? std::optional(std::move(series)) : std::nullopt;
}

template <class Predicate>
std::optional<tagModuleLib> FindSeries(const QString& folder, Predicate matches)
{
    // Each lookup reads all descriptions in the folder again; nothing is kept between calls.
    const std::vector<tagModuleLib> all = g_SupportedModuleQuery(folder);
    const auto found = std::ranges::find_if(all, matches);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

QString LocateDescription(const QString& path)
{
    if (HasExtension(path, u".xml") && QFileInfo(path).isFile())
        return path;
    // A Windows path must have its backslashes turned, or on Linux the whole path would count as
    // one file name. Only the last extension is cut: "A.B.dll" has the stem "A.B".
    const QString stem = QFileInfo(QString(path).replace(u'\\', u'/')).completeBaseName();
    for (const QFileInfo& file : XmlFiles(g_ModulesFolder())) {
        if (file.completeBaseName().compare(stem, Qt::CaseInsensitive) == 0)
            return file.filePath();
    }
    // With no match the path goes back unchanged, and opening it is left to the caller.
    return path;
}

/// Empty for a malformed file.
QHash<QString, tagMessageEntry> ReadMessages(const QString& path)
{
    CDescription description(path);
    QHash<QString, tagMessageEntry> messages;
    for (const pugi::xml_node node : description.Root().children("message")) {
        // The page stands on the root and so holds for all messages of the file, while the level
        // is each message's own and may be absent.
        const auto page = MessagePage(description.InRange(description.Root(), "page", 1, MessagePageCount));
        const auto level =
            node.attribute("level") ? MessageLevel(description.InRange(node, "level", 1, 2)) : MessageLevel::Filed;
        messages.insert(description.Text(node, "code"), {description.Translated(node), page, level});
    }
    return description.Ok() ? messages : QHash<QString, tagMessageEntry>();
}

} // namespace

QString g_ModulesFolder()
{
    return QDir(ProgramFolder()).filePath(QStringLiteral("Modules"));
}

std::vector<tagModuleLib> g_SupportedModuleQuery(const QString& folder)
{
    std::vector<tagModuleLib> all;
    for (const QFileInfo& file : XmlFiles(folder)) {
        // A malformed description is left out, and the other series are still listed.
        if (std::optional<tagModuleLib> series = ReadSeries(file.filePath()))
            all.push_back(std::move(*series));
    }
    std::ranges::sort(all, {}, &tagModuleLib::Name);
    return all;
}

std::optional<tagModuleLib> g_FindModuleLib(const QString& name, const QString& folder)
{
    return FindSeries(folder,
                      [&](const tagModuleLib& series) { return series.Name.compare(name, Qt::CaseInsensitive) == 0; });
}

std::optional<tagModuleLib> g_FindModuleLib(quint16 typeNo, const QString& folder)
{
    return FindSeries(folder, [&](const tagModuleLib& series) { return series.TypeCode == SeriesCodeOf(typeNo); });
}

tagModuleQueryers g_CreateModuleQueryer(const QString& path)
{
    CDescription description(LocateDescription(path));
    // Must come before the tables are read, so that they see the included parts.
    description.ExpandIncludes();
    std::optional<tagHardwareTables> hardware = ReadHardwareTables(description);
    std::optional<tagInstructionTables> instructions = ReadInstructionTables(description);
    // Both tables have been read by now, even if the first one failed, so problems in either can
    // be found in one run.
    if (!hardware || !instructions)
        return {};
    return {MakeQueryer<CXMLHDSetQueryer>(std::move(*hardware)), MakeQueryer<CXMLInsQueryer>(std::move(*instructions))};
}

QueryerPtr<CCusProjectQueryer> g_CreateProjectQueryer(const QString& path)
{
    auto document = std::make_unique<pugi::xml_document>();
    return LoadXmlFile(path, *document) ? MakeQueryer<CCusProjectQueryer>(std::move(document)) : nullptr;
}

QueryerPtr<CCusReplaceQueryer> g_CreateCusReplaceQueryer(const QString& folder)
{
    CDescription description(QDir(folder).filePath(QStringLiteral("Common/Replacements.xml")));
    QHash<QString, QString> replacements;
    // GetReplacement searches in upper case, so an old spelling must be in upper case here to be
    // found.
    for (const pugi::xml_node node : description.Root().children("replace"))
        replacements.insert(description.Text(node, "old"), description.Text(node, "new"));
    return description.Ok() ? MakeQueryer<CCusReplaceQueryer>(std::move(replacements)) : nullptr;
}

QueryerPtr<CXMLErrMsgQueryer> g_CreateErrMsgQueryer(const QString& folder)
{
    QHash<QString, tagMessageEntry> messages;
    for (const QFileInfo& file : XmlFiles(QDir(folder).filePath(QStringLiteral("Messages"))))
        messages.insert(ReadMessages(file.filePath()));
    return messages.isEmpty() ? nullptr : MakeQueryer<CXMLErrMsgQueryer>(std::move(messages));
}
