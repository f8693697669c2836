#pragma once

#include <map>

/// Null when the key is not there.
template <typename Map>
auto* FindMapped(Map& map, int key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// Gives the value another key without moving it in memory. Null when the old key is not there or the new one is taken.
template <typename Value>
Value* ChangeKey(std::map<int, Value>& map, int oldKey, int newKey)
{
    if (!map.contains(oldKey) || (newKey != oldKey && map.contains(newKey)))
        return nullptr;
    auto node = map.extract(oldKey);
    node.key() = newKey;
    return &map.insert(std::move(node)).position->second;
}
