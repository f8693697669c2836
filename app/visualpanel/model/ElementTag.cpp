/*
 * Turns element tags into the forms used around them: keys of a panel document, entries in a set
 * of watched elements, and the pair of element and type. Loading joins an older document's
 * separate type to the tag, so that the rest of the code meets one text form. Saving works on a
 * copy of the tag, and splitting looks the type up in the table of type names.
 */
#include "app/visualpanel/model/ElementTag.h"

#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/NameTables.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

#include <optional>

namespace {

// No value means that the key is missing, which differs from a key holding an empty text:
// g_fLoadElementTagKeys keeps the caller's tag in the first case and empties it in the second. An
// older key with "M0" beside a PLCDataType of "BOOL" gives "M0:BOOL".
std::optional<QString> LoadOlderElementTag(const CXmlLoader& loader, const QString& olderKey, bool withoutType)
{
    QString tag;
    if (!loader.LoadProperty(olderKey, tag))
        return std::nullopt;
    QString type;
    if (!withoutType && loader.LoadProperty("PLCDataType", type) && !type.isEmpty())
        tag += ':' + type;
    return tag;
}

} // namespace

QString g_fLoadElementTag(const CXmlLoader& loader, const QString& olderKey, bool withoutType)
{
    return LoadOlderElementTag(loader, olderKey, withoutType).value_or(QString());
}

void g_fLoadElementTagKeys(const CXmlLoader& loader, const QString& olderKey, bool olderWithoutType, const QString& key,
                           QString& tag)
{
    if (std::optional<QString> older = LoadOlderElementTag(loader, olderKey, olderWithoutType))
        tag = std::move(*older);
    // The result is ignored on purpose of the fallback: without the current key, the tag keeps
    // what the older key gave, or its former value.
    loader.LoadProperty(key, tag);
}

void g_fAddElementTag(std::set<QString>* elements, const QString& tag)
{
    if (elements && !tag.isEmpty())
        elements->insert(tag);
}

void g_fSaveElementTag(CXmlStorer& storer, const QString& key, const QString& tag, bool stripType,
                       const CContainer* container)
{
    if (tag.isEmpty())
        return;
    QString stored = tag;
    // The set must equal Bool alone; an element that also allows another type stays without a
    // suffix, as does every tag when there is no container.
    if (!stored.contains(':') && container && container->GetAllowedTypes(stored) == DataTypes(DataType::Bool))
        stored += ":BOOL";
    // Runs after the suffix was added, so "M0" becomes "M0:BOOL" and is stored as "M0" again.
    if (stripType) {
        const qsizetype colon = stored.lastIndexOf(':');
        if (colon >= 0)
            stored.truncate(colon);
    }
    storer.SaveProperty(key, stored);
}

_PLCElementTag g_fSplitElementTag(const QString& tag)
{
    const auto split = [&tag](qsizetype separator, int type) {
        return _PLCElementTag{tag.left(separator), static_cast<DataType>(type)};
    };
    int type = static_cast<int>(DataType::Bool);
    const qsizetype colon = tag.lastIndexOf(':');
    if (colon >= 0) {
        // An unknown word after the colon leaves BOOL in place but is still cut off: "D100:XYZ"
        // gives D100 as BOOL. Since the colon is tried first, "D100.5:BOOL" keeps its bit number
        // and gives "D100.5".
        LookupName(DataTypeNames(), QStringView(tag).sliced(colon + 1), type);
        return split(colon, type);
    }
    // Word bits such as "D100.5" have a "." of their own.
    const qsizetype dot = tag.lastIndexOf('.');
    if (dot >= 0 && LookupName(DataTypeNames(), QStringView(tag).sliced(dot + 1), type))
        return split(dot, type);
    return {tag, DataType::Bool};
}

CVisualPanelResourceManager* g_fGetVisualPanelResourceManager(const CDataCenter& dataCenter)
{
    return dataCenter.GetVisualPanelResourceManager();
}
