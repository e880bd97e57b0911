#pragma once

namespace ink {

class Owner;
struct WorldMapEntry;

/// Whether the role may set out for a place of the world map. If not, the player is told why or asked what to do
/// about it; such a question ends with `screen`.
bool mayEnter(const WorldMapEntry& entry, Owner& screen);

}  // namespace ink
