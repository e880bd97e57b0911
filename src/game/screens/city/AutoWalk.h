#pragma once

namespace ink {

/// Sets the lead hero on the way to a map, and there to an NPC unless that is 0. In a story instance the walk waits
/// until the hero has left.
void walkToNpc(int mapId, int npcId = 0);

/// Opens the story instances of the city that the main quest has led to, after walking there if need be.
void walkToStoryInstances();

/// Leaves for the gang's city through the world map.
void travelToGangCity();

// These two start only in a city or on an open map.
void walkToOpenMapFloor(int mapId, int floorId);
void walkIntoStoryInstance(int instanceId);

}  // namespace ink
