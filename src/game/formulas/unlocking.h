#pragma once

#include "game/tables/QuestPosition.h"
#include "game/tables/xml_functionOpen.h"

namespace ink {

struct OpenMapConfig;
struct SceneNpcConfig;
struct WorldMapEntry;

/// A function without a row is closed.
bool isFunctionOpen(GameFunction function, const RoleProgress& role);

/// Whether the story shows an NPC. The travelling merchant must also be in town.
bool isSceneNpcShown(const SceneNpcConfig& npc, const RoleProgress& role);

bool isWorldEntryOpen(const WorldMapEntry& entry, const RoleProgress& role);

bool canEnterOpenMap(const OpenMapConfig& map, const RoleProgress& role);

bool isDailyTaskBoardOpen(const RoleProgress& role);

/// The indexes of the side tasks that the story has opened, rising.
std::vector<int> openSubtasks(const QuestPosition& quest);

}  // namespace ink
