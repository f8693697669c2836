#pragma once

#include "app/services/Online.h"

#include <map>
#include <set>

/// Address tags, in the rising order in which a watch list holds them.
using WatchTags = std::vector<std::uint32_t>;

/// Who watches which elements. Registrations outlive a run of monitoring.
class CMonitBufferManager
{
public:
    /// SM10, SM11 and SM12, which every watch list holds.
    static const WatchTags& SharedTags();

    /// Replaces what the owner watches. A name that has no tag is skipped, and so never gets a value.
    void SetOwnerElements(const void* owner, const std::vector<_PLCElementTag>& elements);

    /// Every registered tag once; the shared ones when there is none.
    WatchTags GetWatchTags() const;

private:
    std::map<const void*, WatchTags> m_tagsOfOwner;
};

/// Cuts what is registered into watch lists that the PLC can take, each going on where the last one ended.
class CWatchRotation
{
public:
    static constexpr std::size_t MostTags = 32;

    WatchTags NextSet(const CMonitBufferManager& registry);

private:
    void FillFromSnapshot(std::set<std::uint32_t>& tags);

    WatchTags m_snapshot;
    std::size_t m_cursor = 0;
};
