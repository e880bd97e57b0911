/*
 * Keeps the friend, enemy and blacklist lists consistent as relations change, and orders them for
 * display. Becoming a friend clears the other two lists, and any other relation clears the friend
 * entry.
 */
#include "game/state/FriendStore.h"

#include <algorithm>

namespace ink {
namespace {

template <typename Value, typename Member>
void removeFirst(RelationList& list, const Value& value, Member member) {
    const auto found = std::ranges::find(list, value, member);
    if (found != list.end()) list.erase(found);
}

}  // namespace

RelationList& relationList(Relation relation) {
    // Any relation but Enemy and Blacklist gives the friends, Application too, so addRelation
    // returns before asking for its list.
    if (relation == Relation::Enemy) return AllEnemies;
    return relation == Relation::Blacklist ? AllBlackLists : AllFriends;
}

bool isFriend(std::string_view name) {
    return std::ranges::find(AllFriends, name, &FriendInfo::charac_name) != AllFriends.end();
}

void sortOnlineFirst(RelationList& list) {
    // Stable, so players of equal status keep the order they came in; friendsToInvite relies on
    // this.
    std::ranges::stable_sort(list, std::greater(), &FriendInfo::status);
}

void addRelation(Relation relation, const FriendInfo& player) {
    if (relation == Relation::Friend) {
        removeFirst(AllEnemies, player.charac_name, &FriendInfo::charac_name);
        removeFirst(AllBlackLists, player.charac_name, &FriendInfo::charac_name);
    } else {
        removeFirst(AllFriends, player.charac_name, &FriendInfo::charac_name);
    }
    if (relation == Relation::Application) return;

    RelationList& list = relationList(relation);
    // A yes that comes after the screen fetched its lists afresh finds the player there already: one row, not two.
    removeFirst(list, player.charac_id, &FriendInfo::charac_id);
    // Online players go to the front and others to the end, which keeps the online first without
    // sorting again.
    list.insert(player.isOnline() ? list.begin() : list.end(), player);
}

void dropRelations() {
    relationsShown = false;
    for (RelationList* list : {&AllFriends, &AllEnemies, &AllBlackLists}) list->clear();
}

void removeRelation(RelationList& list, std::int64_t roleId) {
    removeFirst(list, roleId, &FriendInfo::charac_id);
}

RelationList friendsToInvite(int minimumLevel) {
    RelationList eligible = AllFriends;
    std::erase_if(eligible, [&](const FriendInfo& player) { return player.lvl < minimumLevel; });
    // Level first, then status: online 30, offline 50 and online 40 end as 40, 30, 50.
    std::ranges::stable_sort(eligible, std::greater(), &FriendInfo::lvl);
    sortOnlineFirst(eligible);
    return eligible;
}

}  // namespace ink
