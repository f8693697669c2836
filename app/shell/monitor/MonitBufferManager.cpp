#include "app/shell/monitor/MonitBufferManager.h"

#include "app/framework/elements/SoftAddrConversion.h"

namespace {

WatchTags TagsOf(const std::vector<_PLCElementTag>& elements)
{
    WatchTags tags;
    for (const _PLCElementTag& element : elements) {
        if (const auto tag = ElementToAddressingTag(element.name, ToLinkType(element.type)))
            tags.push_back(*tag);
    }
    return tags;
}

} // namespace

const WatchTags& CMonitBufferManager::SharedTags()
{
    static const WatchTags tags =
        TagsOf({{"SM10", DataType::Bool}, {"SM11", DataType::Bool}, {"SM12", DataType::Bool}});
    return tags;
}

void CMonitBufferManager::SetOwnerElements(const void* owner, const std::vector<_PLCElementTag>& elements)
{
    if (WatchTags tags = TagsOf(elements); tags.empty())
        m_tagsOfOwner.erase(owner);
    else
        m_tagsOfOwner[owner] = std::move(tags);
}

WatchTags CMonitBufferManager::GetWatchTags() const
{
    std::set<std::uint32_t> all;
    for (const auto& [owner, tags] : m_tagsOfOwner)
        all.insert(tags.begin(), tags.end());
    return all.empty() ? SharedTags() : WatchTags(all.begin(), all.end());
}

WatchTags CWatchRotation::NextSet(const CMonitBufferManager& registry)
{
    const WatchTags& shared = CMonitBufferManager::SharedTags();
    std::set<std::uint32_t> tags(shared.begin(), shared.end());
    FillFromSnapshot(tags);
    if (m_cursor == m_snapshot.size()) {
        m_snapshot = registry.GetWatchTags();
        m_cursor = 0;
        FillFromSnapshot(tags);
    }
    return {tags.begin(), tags.end()};
}

void CWatchRotation::FillFromSnapshot(std::set<std::uint32_t>& tags)
{
    while (tags.size() < MostTags && m_cursor < m_snapshot.size())
        tags.insert(m_snapshot[m_cursor++]);
}
