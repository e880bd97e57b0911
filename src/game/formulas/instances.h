#pragma once

#include <set>

#include "game/tables/xml_copy.h"

namespace ink {

/// The city of the story fight at this place of the story or, failing that, of the latest one before it.
std::optional<int> cityOfMainQuest(const QuestPosition& quest);

/// The instance to play next on the way to `targetCopy`: the first of its chain that is still open.
/// A gap or a loop ends the chain. Null for an unknown target.
const StoryCopyConfig* nextCopyToward(int targetCopy, const std::set<int>& completed);

/// After the last task of the story comes task 0 of a chapter that does not exist.
QuestPosition taskAfter(const QuestPosition& quest);

/// The story instances that are entered from a city, by rising id.
std::vector<const StoryCopyConfig*> copiesOfCity(int mapId);

inline constexpr int STORY_LIST_PAGE_SIZE = 10;
/// Those of them that the city's list shows: up to the end of the page of the first one that is not cleared.
std::vector<const StoryCopyConfig*> listedCopiesOfCity(int mapId, const std::set<int>& completed);

/// The level shown for a whole instance: that of its first opponent, 1 where the tables give none.
int copyLevel(const StoryCopyConfig& copy);

/// One run costs a point of stamina for each opponent.
int copyStaminaCost(const StoryCopyConfig& copy);

bool isTeamCopyOffered(const TeamCopyConfig& copy, const RoleProgress& role, const std::set<int>& completed);

/// The place of a team instance in the lobby, from 1.
std::optional<int> teamCopyPosition(int copyId);

/// The story and team instances that drop an item model, by falling id.
std::vector<int> copiesDropping(int itemId);

}  // namespace ink
