#pragma once

/// Finding a key's value in a map, or null where the key is missing.
namespace ink {

template <typename Map, typename Key>
auto* findIn(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace ink
