/*
 * Keeps the role's friends, enemies, blacklist and applicants, and answers requests to list, add,
 * delete, accept or refuse them. The handlers share the session's Relations. Applications run both
 * ways: addByName() sends the role's own and has it answered later through session.after, while
 * applyAfterWhisper() puts another player among the applicants, where agree(), disagree() and
 * their variants for all take him out again. Besides this, it lists nearby players and tells other
 * code whether a player is a friend.
 */
#include "sandbox/Friends.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/protocol/protocol_s2c_map.h"
#include "sandbox/Belongings.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using Players = std::vector<FriendInfo>;

constexpr double SECONDS_TO_ANSWER = 3;

struct Relations {
    explicit Relations(Role& role) {
        if (!role.isVeteran()) return;
        // The highest index used below is 15, so otherPlayers must return at least 16 players.
        const Players others = otherPlayers(role.edition);
        friends = {others[6], others[0], others[5], others[7], others[9], others[10]};
        enemies = {others[2]};
        blacklist = {others[12]};
        applicants = {others[3], others[4], others[15]};
    }

    // Whatever is neither Enemy nor Blacklist falls to friends, Application included; through this
    // addByName() refuses an application to a present friend.
    Players& of(Relation relation) {
        if (relation == Relation::Enemy) return enemies;
        return relation == Relation::Blacklist ? blacklist : friends;
    }

    // Clears the player from the three lists first, so befriending twice leaves one entry and a
    // former enemy is no longer one. The applicants are left alone; callers take him out.
    void befriend(const FriendInfo& player) {
        for (Players* list : {&friends, &enemies, &blacklist}) remove(*list, player.charac_id);
        friends.push_back(player);
    }

    static bool remove(Players& list, std::int64_t id) {
        return std::erase_if(list, [id](const FriendInfo& player) { return player.charac_id == id; }) > 0;
    }

    Players friends, enemies, blacklist, applicants;
};

template <typename Page>
void sendList(Session& session, const Players& players) {
    // Page is the packet type, which the caller must name as it cannot be deduced; it tells the
    // client which list the players belong to.
    for (const Page& page : cutIntoPages(Page{.info = players}, &Page::info, 4)) session.send(page);
}

void tellList(Session& session, const Packet_c2s_Friend_Qurry& query) {
    const Relations& held = session.state<Relations>();
    // There is no default: a kind outside these four gets no answer.
    switch (query.qurry_type) {
        case FriendListKind::Friends: return sendList<Packet_S2C_Friends_Info_Friends>(session, held.friends);
        case FriendListKind::Enemies: return sendList<Packet_S2C_Friends_Info_Enemies>(session, held.enemies);
        case FriendListKind::Blacklist: return sendList<Packet_S2C_Friends_Info_Blacklisters>(session, held.blacklist);
        case FriendListKind::Applicants: return sendList<Packet_S2C_Friends_Info_Applyeds>(session, held.applicants);
    }
}

bool holds(const Players& list, std::int64_t id) {
    return std::ranges::find(list, id, &FriendInfo::charac_id) != list.end();
}

bool isListed(const Relations& held, std::int64_t id) {
    return std::ranges::any_of(std::array{&held.friends, &held.enemies, &held.blacklist, &held.applicants},
                               [id](const Players* list) { return holds(*list, id); });
}

/// Anyone of the world can be named, as the edition's servers name him; one who plays on another server is not found
/// on the role's. After a moment, an enemy refuses an application and anyone else agrees to it.
void addByName(Session& session, const Packet_C2S_Friends_Search_Friend& request) {
    const auto refuse = [&](FriendResult why) { session.send(Packet_S2C_Friends_Add_Friend{why}); };
    const ScriptedPlayer* named = scriptedNamed(request.name);
    auto& held = session.state<Relations>();
    if (request.name == session.state<RoleRecord>().rolename) return refuse(FriendResult::Oneself);
    // named may be null, so this test has to come before the next one reads its server. A name
    // that is right only in another edition counts as unknown.
    if (!named || named->name.in(session.edition) != request.name) return refuse(FriendResult::NoSuchUser);
    if (!named->server.in(session.edition).empty()) return refuse(FriendResult::NotFound);
    if (std::ranges::count(held.of(request.relation), request.name, &FriendInfo::charac_name) > 0) {
        return refuse(FriendResult::Repeated);
    }

    const FriendInfo player = listedPlayer(*named, session.edition);
    session.send(
        Packet_S2C_Friends_Add_Friend{FriendResult::RET_OK, RelationCause::OwnRequest, request.relation, player});
    // Only an application waits for an answer. A player added as enemy or to the blacklist is
    // entered at once and leaves the friends, so that he is not on both lists.
    if (request.relation != Relation::Application) {
        Relations::remove(held.friends, player.charac_id);
        held.of(request.relation).push_back(player);
        return;
    }
    // Settled when the role asks: a change to the enemies within the three seconds does not alter
    // the answer.
    const bool isEnemy = holds(held.enemies, player.charac_id);
    session.after(SECONDS_TO_ANSWER, [asked = player, isEnemy](Session& later) {
        if (isEnemy) return later.send(Packet_S2C_Friends_RefuseNtf{asked});
        later.state<Relations>().befriend(asked);
        later.send(Packet_S2C_Friends_AgreeNtf{asked});
    });
}

/// A player online whom the role whispers to, and who is on none of its lists, asks a moment later to become a friend.
void applyAfterWhisper(Session& session, const Packet_C2S_ChatMsg& said) {
    if (said.channel_id != ChatChannel::Private) return;
    const Players others = otherPlayers(session.edition);
    const auto player = std::ranges::find(others, said.receiveUser, &FriendInfo::charac_name);
    if (player == others.end() || !player->isOnline() || isListed(session.state<Relations>(), player->charac_id)) {
        return;
    }
    // The player is copied into the callback, as others ends with this call.
    session.after(SECONDS_TO_ANSWER, [applicant = *player](Session& later) {
        auto& held = later.state<Relations>();
        // Tested again after the wait: two whispers within three seconds set off two callbacks,
        // and the second must not add him twice.
        if (isListed(held, applicant.charac_id)) return;
        held.applicants.push_back(applicant);
        later.send(Packet_S2C_Friends_Add_Friend{FriendResult::RET_OK, RelationCause::OtherPlayer,
                                                 Relation::Application, applicant});
    });
}

void deleteRelation(Session& session, const Packet_C2S_Friends_Del_Friend& request) {
    const bool wasListed = Relations::remove(session.state<Relations>().of(request.relation), request.charac_id);
    session.send(Packet_S2C_Friends_Del_Friend{wasListed ? FriendResult::RET_OK : FriendResult::Failed,
                                               request.relation, request.charac_id});
}

FriendResult dropApplicant(Session& session, std::int64_t id) {
    return Relations::remove(session.state<Relations>().applicants, id) ? FriendResult::RET_OK : FriendResult::Failed;
}

void agree(Session& session, const Packet_C2S_Friend_Agree& request) {
    auto& held = session.state<Relations>();
    const auto applicant = std::ranges::find(held.applicants, request.charac_id, &FriendInfo::charac_id);
    // befriend() gets a reference into applicants, so he may be dropped only after it.
    // dropApplicant() also yields the result, which is Failed if he had not applied.
    if (applicant != held.applicants.end()) held.befriend(*applicant);
    session.send(Packet_S2C_Friends_Agree{dropApplicant(session, request.charac_id)});
}

void disagree(Session& session, const Packet_C2S_Friend_Disagree& request) {
    session.send(Packet_S2C_Friends_Disagree{dropApplicant(session, request.charac_id)});
}

void agreeToAll(Session& session, const Packet_C2S_Friend_Agree_ALL&) {
    auto& held = session.state<Relations>();
    // The exchange empties the member and the loop runs over the old list, so no applicant stays
    // behind.
    for (const FriendInfo& applicant : std::exchange(held.applicants, {})) held.befriend(applicant);
    session.send(Packet_S2C_Friends_AgreeAll{});
}

void refuseAll(Session& session, const Packet_C2S_Friend_Disagree_ALL&) {
    session.state<Relations>().applicants.clear();
    session.send(Packet_S2C_Friends_DisagreeAll{});
}

void tellNearbyPlayers(Session& session, const Packet_C2S_MapUserInfo& query) {
    const RoleRecord& role = session.state<RoleRecord>();
    // The role itself takes place 0 and so heads page 1.
    std::vector<MapUser> everyone{{role.roleid, role.hero_id, role.rolename}};
    for (const FriendInfo& player : otherPlayers(session.edition))
        everyone.push_back({player.charac_id, findScripted(player.charac_id)->heroId, player.charac_name});

    Packet_S2C_MapUserInfo reply{.current_page = query.page};
    for (int place = 0; place < std::ssize(everyone); ++place) {
        // Pages count from 1. If a page held 10, places 0 to 9 would be on page 1 and place 10 on
        // page 2. A page beyond the end gets an empty list.
        if (place / MAX_MAP_USER_COUNT + 1 == query.page) reply.users.push_back(everyone[place]);
    }
    session.send(reply);
}

const Feature friends([](Sandbox& sandbox) {
    sandbox.on(tellList);
    sandbox.on(addByName);
    sandbox.on(deleteRelation);
    sandbox.on(agree);
    sandbox.on(disagree);
    sandbox.on(agreeToAll);
    sandbox.on(refuseAll);
    sandbox.on(tellNearbyPlayers);
    sandbox.alsoOn(applyAfterWhisper);
});

}  // namespace

// Only the friends list is consulted, so an applicant whom the role has not yet accepted gives
// false.
bool isFriendOfRole(Session& session, std::int64_t playerId) {
    const Players& friends = session.state<Relations>().friends;
    return std::ranges::find(friends, playerId, &FriendInfo::charac_id) != friends.end();
}

}  // namespace ink::sandbox
