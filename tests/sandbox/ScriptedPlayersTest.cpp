// Every answer of the sandbox that names a scripted player gives the same figures for him: his name in the edition,
// his level, his power, his inner force, his place on the arena's ladder and his gang.
#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "game/formulas/hallOfFame.h"
#include "game/protocol/BattleReport.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_c2s_arena.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_escapekill.h"
#include "game/protocol/protocol_c2s_friends.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_c2s_godweapon.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_huntbird.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_minebattle.h"
#include "game/protocol/protocol_c2s_pkelite.h"
#include "game/protocol/protocol_c2s_rankactivity.h"
#include "game/protocol/protocol_c2s_roulette.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/protocol/protocol_s2c_boss.h"
#include "game/protocol/protocol_s2c_champion.h"
#include "game/protocol/protocol_s2c_chat.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_minebattle.h"
#include "game/protocol/protocol_s2c_pkelite.h"
#include "game/protocol/protocol_s2c_rankactivity.h"
#include "game/protocol/protocol_s2c_roulette.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/state/LoginChecks.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_escapeKill.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_rulecfg.h"
#include "game/tables/xml_towerScene.h"
#include "platform/base/Clock.h"
#include "platform/base/Utf8.h"
#include "platform/net/GameConnection.h"
#include "platform/net/HttpClient.h"
#include "sandbox/Accounts.h"
#include "sandbox/Belongings.h"
#include "sandbox/Estate.h"
#include "sandbox/Fights.h"
#include "sandbox/GangWars.h"
#include "sandbox/Gangs.h"
#include "sandbox/Inventory.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/RoleRegistry.h"
#include "sandbox/TableWords.h"
#include "tests/support/Journey.h"
#include "tests/support/Traffic.h"

namespace ink::test {
namespace {

using sandbox::ScriptedPlayer;

// The length is given because the text holds zero bytes; without it the string would stop after
// the first byte and the server would get a quarter of the opening.
const std::string PREAMBLE{"\2\0\0\0", 4};
// readBoards casts 0 to 5 to RankKind, so the kinds have to run from 0 without a gap. The labels
// built from them are cut after one digit, which holds up to ten kinds.
constexpr int BOARD_KINDS = 6;
// How many players besides the role the nearby list shows over its pages; with the role himself
// the test counts 22 rows.
constexpr std::size_t LISTED_OTHERS = 21;

// True as soon as one character lies in the range of the Chinese ideographs. The text is decoded
// first, since its UTF-8 bytes could not be compared with code points. Vietnamese letters with
// tone marks lie below the range, such as ớ at U+1EDB. An empty text gives false, so it passes as
// Vietnamese and fails wherever Chinese is expected.
bool holdsChinese(const std::string& text) {
    return std::ranges::any_of(toCodePoints(text), [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; });
}

/// What one answer says of a player; what it leaves out stays empty.
struct Sighting {
    // The label of the answer, such as "top ten". seen() counts by it, and a failure prints it
    // beside the name, so readers of different answers need different labels.
    std::string answer;
    // Empty where an answer shows no names; the player is then looked up by id, so at least one of
    // the two has to be set.
    std::string name;
    std::optional<std::int64_t> id;
    // A reader fills just the figures that its answer carries. expectAllAgree passes over the
    // empty ones, so a figure left out of an initializer goes unchecked without a failure.
    std::optional<int> level, power, innerForce, arenaRank, heroId;
    std::optional<std::string> gang, flag, server;
};

/// Talks to the sandbox as the veteran through a bare connection, and gathers what each answer says of the players.
class ScriptedPlayersTest : public Journey {
protected:
    // Brings a test to the point where it can ask: a launched client, a connection that has sent
    // its opening, and a role logged in under the test's edition. It has to run before any reader,
    // since they go through the veteran pointer that it sets. A new role made here is kept in that
    // pointer too.
    void begin(sandbox::RoleKind kind = sandbox::RoleKind::Veteran) {
        launchBare();
        GameConnection& connection = GameConnection::create("127.0.0.1", server.gamePort());
        connection.connect();
        connection.start();
        // The opening goes through before the login below, one byte at a time with the traffic
        // carried after each.
        for (const char byte : PREAMBLE) {
            connection.sendRawData({&byte, 1});
            carryTraffic(server);
        }
        veteran = &server.createRole(kind);
        // The role and the session each hold an edition. The role gets his before he logs in, so
        // the login already finds it, and the session gets the same one after it; were they to
        // differ, answers could come in two languages.
        veteran->edition = edition;
        server.session().logInAs(*veteran);
        server.session().edition = edition;
        server.state<sandbox::Townsfolk>().players = sandbox::Townsfolk::cast();
    }

    // Sends one request and returns the replies of one type that have come by then. There may be
    // none or several, so callers either loop over them or first assert that there is exactly one.
    // Messages of other types that were waiting are lost, as take drops them.
    template <typename Reply, typename Request>
    std::vector<Reply> ask(const Request& request) {
        sendPacket(encode(request));
        return take<Reply>();
    }

    // Carries the traffic, then empties the whole queue and keeps the messages of one type.
    // Whoever wants two types from the same traffic cannot call this twice: the first call has
    // already thrown the other type away.
    template <typename Reply>
    std::vector<Reply> take() {
        carryTraffic(server);
        std::vector<Reply> replies;
        // Lives for one call, so the pieces of a joined message have to arrive within the same
        // call; a message still incomplete at the end of it is dropped.
        ChunkAssembly assembly;
        while (const auto packet = GameConnection::sharedGameConnection()->getPacket()) {
            if (packet->type() != Reply::MESSAGE) continue;
            // Chosen at compile time by the reply's type. Pieces of a joined type are collected
            // until accept hands back the whole message, and nothing is added before that. Other
            // types are decoded packet by packet, which is why several readers loop over pages or
            // chunks.
            if constexpr (chunkingOf<Reply>() == Chunking::Joined) {
                if (const auto whole = assembly.accept(*packet, Chunking::Joined)) {
                    replies.push_back(decode<Reply>(*whole));
                }
            } else {
                replies.push_back(decode<Reply>(*packet));
            }
        }
        return replies;
    }

    // A reference to the record in the server's state, not a copy: after a fight or another change
    // it shows the new values. A test that needs an earlier value has to copy it first, as the
    // arena test does with its place.
    const sandbox::RoleRecord& own() { return veteran->state<sandbox::RoleRecord>(); }

    std::string gangOf(const ScriptedPlayer& player) { return sandbox::gangOfScripted(player, edition).name; }

    /// The rows of every board, and where each board puts the role.
    std::map<RankKind, int> readBoards() {
        // Kinds on whose pages the role has no row stay out of this map, and callers test for that
        // before they look a kind up.
        std::map<RankKind, int> ownPlaces;
        for (int kind = 0; kind < BOARD_KINDS; ++kind) {
            const auto type = static_cast<RankKind>(kind);
            // Starts at 1 so that the first page is asked for; its reply then raises the limit.
            // With a total of 3 the loop goes on to pages 2 and 3, and with no reply at all it
            // ends after the first.
            std::int16_t pages = 1;
            for (std::int16_t page = 1; page <= pages; ++page) {
                for (const auto& reply : ask<Packet_S2C_RankQueryRankResult>(Packet_C2S_RankQueryRank{type, page})) {
                    pages = reply.iPageTotal;
                    for (const RankRow& row : reply.rows) {
                        // The role's row gives his place and trend for the later comparison with
                        // his own ranks. It is still added to the sightings below, where his name
                        // and id are checked.
                        if (row.lRoleId == own().roleid) {
                            ownPlaces[type] = row.iRank;
                            ownTrends[type] = row.cState;
                        }
                        // The kind comes before the page in the label, so a test can cut the page
                        // off and count a player over all pages of one board.
                        Sighting seen{.answer = fmt::format("board {} page {}", kind, page),
                                      .name = row.sName,
                                      .id = row.lRoleId,
                                      .innerForce = row.iInnerLvl};
                        // What lValue means depends on the board: a level, a power or a place. On
                        // the other kinds it is not compared with the roster.
                        if (type == RankKind::Level) seen.level = static_cast<int>(row.lValue);
                        if (type == RankKind::CombatPower) seen.power = static_cast<int>(row.lValue);
                        // The arena board's value is the place itself, so it has to repeat the
                        // row's rank.
                        if (type == RankKind::Arena) {
                            seen.arenaRank = row.iRank;
                            EXPECT_EQ(row.lValue, row.iRank) << row.sName;
                        }
                        sightings.push_back(seen);
                    }
                }
            }
        }
        return ownPlaces;
    }

    // Returns the cards in the order in which the server lists them, which the challenge test
    // relies on when it picks a rival. They are copies, so they keep the places from before a
    // fight.
    std::vector<ArenaPKObject> readArena() {
        const auto replies = ask<Packet_S2C_LoginArenaResult>(Packet_C2S_LoginArena{});
        // An EXPECT and a separate return, because the ASSERT macros leave by a plain return and
        // cannot stand in a method that returns a value.
        EXPECT_EQ(replies.size(), 1U);
        if (replies.empty()) return {};
        for (const ArenaPKObject& card : replies.front().info.receiver_list) {
            sightings.push_back({.answer = "arena",
                                 .name = card.target_name,
                                 .id = card.target_id,
                                 .level = card.level,
                                 .arenaRank = card.ranking});
        }
        return replies.front().info.receiver_list;
    }

    // Asks for one player by the name that he bears in the test's edition. A failed ASSERT leaves
    // just this method, and the calling test goes on with the next player.
    void readDetails(const ScriptedPlayer& player) {
        const std::string name = player.name.in(edition);
        const auto replies =
            ask<Packet_S2C_GetTargetHeroesInfoResult>(Packet_C2S_GetTargetHeroesDetailByName{.charac_name = name});
        ASSERT_EQ(replies.size(), 1U) << name;
        const OtherPlayerHeroes& shown = replies.front().player;
        int power = 0;
        // Sums the potential of the heroes who have a place in the formation. With heroes at
        // positions 0, 1 and -1 and potentials 100, 200 and 50 the power is 300. A reserve hero
        // counted in would make the sum differ from the roster's power.
        for (const OtherPlayerHero& hero : shown.heroes) power += hero.pos >= 0 ? hero.potential : 0;
        sightings.push_back({.answer = "details",
                             .name = shown.charac_name,
                             .level = shown.heroes.empty() ? 0 : shown.heroes.front().lvl,
                             .power = power,
                             .innerForce = shown.innerforce_lvl,
                             .arenaRank = shown.arena_rank,
                             .gang = shown.gang_name});
    }

    void readLists() {
        // Friends and applicants come in rows of the same type, so one lambda records both and
        // just the label differs.
        const auto list = [this](const std::string& answer, const std::vector<FriendInfo>& rows) {
            for (const FriendInfo& row : rows) {
                sightings.push_back({.answer = answer,
                                     .name = row.charac_name,
                                     .id = row.charac_id,
                                     .level = row.lvl,
                                     .power = row.fight,
                                     .innerForce = row.if_lvl,
                                     .gang = row.gang_name});
            }
        };
        // One request type serves both lists, yet the replies are of two types. Each request is
        // therefore followed by its own take; sending both first would let the first take drop the
        // applicants.
        sendPacket(encode(Packet_c2s_Friend_Qurry{FriendListKind::Friends}));
        for (const auto& page : take<Packet_S2C_Friends_Info_Friends>()) list("friends", page.info);
        sendPacket(encode(Packet_c2s_Friend_Qurry{FriendListKind::Applicants}));
        for (const auto& page : take<Packet_S2C_Friends_Info_Applyeds>()) list("applicants", page.info);
        // The list is gathered over three pages. A player repeated on a later page would raise the
        // count above the 22 that the test expects, and a missing one would lower it.
        for (int page = 1; page <= 3; ++page) {
            for (const auto& reply : ask<Packet_S2C_MapUserInfo>(Packet_C2S_MapUserInfo{.page = page})) {
                for (const MapUser& user : reply.users)
                    sightings.push_back({.answer = "nearby", .name = user.role_name, .id = user.accid});
            }
        }
    }

    /// Who stands on the map that the role is on.
    void readMapPlayers(const char* answer) {
        // Serves the city and the open map alike, under the label that the caller gives. The map
        // comes in chunks that are read one by one. It shows no level, so none is recorded.
        for (const auto& chunk : ask<Packet_S2C_MapRolePositions>(Packet_C2S_GetScenePlayers{})) {
            for (const MapRolePosition& position : chunk.pkOtherPlayers) {
                const MapRoleInfo& role = position.role;
                sightings.push_back({.answer = answer,
                                     .name = role.name,
                                     .id = role.charac_id,
                                     .power = role.potential,
                                     .innerForce = role.neigong_lvl,
                                     .flag = role.totems});
            }
        }
    }

    /// The leaders of each day of the ranking activity of a new server, with their figures. The role stands in a day's
    /// leaders and in its whole ranking at the place that the day's claim pays for, and nowhere on a day he is not
    /// placed.
    void readRankActivity() {
        // The claims are fetched before the rankings, as they are the measure for each day's place
        // below.
        const auto claims = ask<Packet_s2c_RankActivity_CheckReward>(Packet_c2s_RankActivity_CheckReward{});
        ASSERT_EQ(claims.size(), 1U);
        // The place at which a ranking lists the role, found by his name, or 0 if he is not in it.
        // Both the day's leaders and the whole ranking go through it.
        const auto placeOf = [this](const RankActivityDayInfo& day) {
            const auto role = std::ranges::find(day.rankPlayers, own().rolename, &RankActivityPlayer::playerName);
            return role == day.rankPlayers.end() ? 0 : int{role->rank};
        };
        for (const auto& reply : ask<Packet_s2c_RankActivity_Query_Infos>(Packet_c2s_RankActivity_Query_Infos{})) {
            for (const RankActivityDayInfo& day : reply.days) {
                // Days are numbered from 1 and the claims from 0, so day 1 reads claim 0. at()
                // throws if there are fewer claims than days.
                const auto& claim = claims.front().rewardStats.at(static_cast<std::size_t>(day.type - 1));
                const std::size_t listed = day.rankPlayers.size();
                // Both sides have to agree: a day that has begun must list somebody, and a later
                // one nobody. With cur_day 2, days 1 and 2 have leaders and day 3 has none.
                EXPECT_EQ(listed == 0, day.type > reply.cur_day)
                    << "only a day that has begun ranks, day " << +day.type;
                // A place beyond the end of the list cannot be shown, so 0 is expected there. If
                // the claim says 15 and ten leaders are listed, the role must be missing here, but
                // must stand 15th in the whole ranking as soon as that is long enough.
                EXPECT_EQ(placeOf(day), claim.ranks <= static_cast<int>(listed) ? claim.ranks : 0)
                    << "day " << +day.type;
                const auto whole = ask<Packet_s2c_RankActivity_QueryRank>(
                    Packet_c2s_RankActivity_QueryRank{.day_id = day.type, .begin = 1, .endTime = 200});
                ASSERT_EQ(whole.size(), 1U);
                const std::size_t ranked = whole.front().info.rankPlayers.size();
                EXPECT_EQ(placeOf(whole.front().info), claim.ranks <= static_cast<int>(ranked) ? claim.ranks : 0)
                    << "the whole ranking of day " << +day.type;
                // The level day tells the role's own level on his row, the level that his top bar shows.
                for (const RankActivityPlayer& player : whole.front().info.rankPlayers) {
                    // On the other days the row's level is not compared. The role is skipped after
                    // his name and id in expectAllAgree, so his level has to be checked here.
                    if (day.type == RANK_LVL && player.playerName == own().rolename) {
                        EXPECT_EQ(player.lvl, own().level) << "the role's row of the level day";
                    }
                }
                // Just the leaders become sightings; the whole ranking above serves to check the
                // role's own place.
                for (const RankActivityPlayer& player : day.rankPlayers) {
                    sightings.push_back({.answer = "ranking activity",
                                         .name = player.playerName,
                                         .innerForce = player.innerLvl,
                                         .heroId = player.heroID});
                }
            }
        }
    }

    void readCity() {
        readMapPlayers("city");
        // The first ten of the arena, in the order of its ladder, each at the place that the ladder ranks him; the
        // first three tell their power, the first also his level and gang.
        for (const auto& reply : ask<Packet_s2c_MapQueryTenRankResult>(Packet_C2S_MapQueryTenRank{})) {
            // A map from place to entrant, so walking it from the beginning follows the ladder
            // from the first place down.
            const auto& ladder = veteran->state<sandbox::ArenaLadder>().places;
            EXPECT_EQ(reply.places.size(), static_cast<std::size_t>(std::ranges::count_if(
                                               ladder, [](const auto& place) { return place.first <= 10; })))
                << "everyone of the ten best, and nobody else";
            // The ladder is walked in step with the reply: index 0 has to meet the entrant at
            // place 1, index 1 the one at place 2. A gap among the places would fail the
            // comparison of the place with index + 1.
            auto entrant = ladder.begin();
            for (std::size_t index = 0; index < reply.places.size(); ++index, ++entrant) {
                const TopTenPlace& place = reply.places[index];
                // Stops before the end of the ladder is read as an entrant, should the reply be
                // longer than the ladder.
                ASSERT_NE(entrant, ladder.end());
                EXPECT_EQ(place.name, entrant->second.name);
                EXPECT_EQ(entrant->first, static_cast<int>(index) + 1) << place.name;
                Sighting seen{.answer = "top ten", .name = place.name, .innerForce = place.inner_level};
                // From the fourth place on the power is left empty, as the answer tells it for the
                // first three alone; recording it for the rest would compare a figure that was not
                // given.
                if (index < 3) seen.power = place.potential;
                if (index == 0) {
                    seen.level = place.level;
                    seen.gang = place.gangname;
                }
                sightings.push_back(seen);
            }
        }
    }

    /// The first floor of an open map, where the other players hunt beside the role.
    void readOpenMap() {
        // A reference that is written to: the role is put on the map by changing his record on the
        // server, not by travelling there.
        sandbox::RoleRecord& record = veteran->state<sandbox::RoleRecord>();
        const auto& [mapId, map] = *g_openedCopyConfig->copyList.begin();
        // The pair holds copies of the two ids, so they outlast the changes below.
        const auto left = std::pair{record.map_id, record.floor_id};
        record.map_id = mapId;
        record.floor_id = map.floor.begin()->first;
        readMapPlayers("open map");
        // Puts the role back where he stood. The readers after this one ask for the same role and
        // would otherwise find him on the open map.
        std::tie(record.map_id, record.floor_id) = left;
    }

    void readGang() {
        // Members and applicants come as pages of different record types with differently named
        // fields, so each has its own loop and label.
        for (const auto& page : ask<Packet_S2C_Gang_Seg_MemberInfo>(Packet_c2s_getGangAllMember{})) {
            for (const GangMemberRecord& member : page.rows) {
                sightings.push_back({.answer = "gang members",
                                     .name = member.name,
                                     .id = member.charac_id,
                                     .level = member.level,
                                     .power = member.fightable});
            }
        }
        for (const auto& page : ask<Packet_S2C_Gang_Seg_ApplyerInfos>(Packet_c2s_GangApplyMembers{})) {
            for (const GangApplicantRecord& applicant : page.rows) {
                sightings.push_back({.answer = "gang applicants",
                                     .name = applicant.sName,
                                     .id = applicant.lCharacId,
                                     .level = applicant.iLevel,
                                     .power = applicant.fightable});
            }
        }
        // The alliance's gang ranking, the most material first, holds the role's own gang.
        const auto material = ask<Packet_s2c_AlliGetMaterial>(Packet_c2s_AlliGetMaterial{});
        // The ranking is read through front() below, so there has to be exactly one reply.
        ASSERT_EQ(material.size(), 1U);
        const auto& ranked = material.front().gangs;
        // The comparison is with greater, so gangs with the same amount may stand side by side.
        EXPECT_TRUE(std::ranges::is_sorted(ranked, std::greater{}, &AlliGangMaterial::robCount));
        // Exactly one row: a count of 0 would mean that the role's gang is missing, 2 that it is
        // listed twice.
        EXPECT_EQ(std::ranges::count(ranked, own().iGangId, &AlliGangMaterial::gangID), 1);
        for (const AlliGangMaterial& gang : ranked) {
            EXPECT_EQ(gang.gangName, server.state<sandbox::GangWorld>().find(gang.gangID)->name.in(edition));
        }
        // The gangs' ranks follow their total contributions as they stand, each rank once.
        const auto expectRanksByContribution = [this] {
            // Keyed by rank, so two gangs that claim the same rank collide: emplace then returns
            // false and the check fails. The same lambda runs before and after a change of the
            // contributions.
            std::map<int, int> contributionByRank;
            for (int gangId = sandbox::VETERAN_GANG_ID; gangId <= sandbox::LAST_SCRIPTED_GANG_ID; ++gangId) {
                for (const auto& reply : ask<Packet_S2C_Gang_Info_Detial>(Packet_C2S_GangInfo{gangId})) {
                    EXPECT_TRUE(contributionByRank.emplace(reply.rank, reply.contris).second) << reply.rank;
                }
            }
            // The last id stands for the number of gangs, which holds as long as the ids start at
            // 1 and run without a gap: ids 1 to 5 would give 5 ranks.
            EXPECT_EQ(contributionByRank.size(), static_cast<std::size_t>(sandbox::LAST_SCRIPTED_GANG_ID));
            // The map yields its values in the order of the ranks, so the contributions have to
            // fall, or stay level, from the first rank to the last.
            EXPECT_TRUE(std::ranges::is_sorted(contributionByRank | std::views::values, std::greater{}));
        };
        expectRanksByContribution();
        // Raises the contribution of the role's gang directly in the server's state. Ranks that
        // were worked out once and kept would now disagree with the totals, so the second pass
        // shows that they follow the change. The raised total stays for the rest of the test.
        server.state<sandbox::GangWorld>().find(own().iGangId)->contris += 100'000;
        expectRanksByContribution();
        // The veteran's gang is left out, as its chairman is not looked up among the scripted
        // players. For the others the link is checked both ways: the gang names its chairman, and
        // the chairman's own entry names the gang.
        for (int gangId = sandbox::FIRST_SCRIPTED_GANG_ID; gangId <= sandbox::LAST_SCRIPTED_GANG_ID; ++gangId) {
            for (const auto& reply : ask<Packet_S2C_Gang_Info_Detial>(Packet_C2S_GangInfo{gangId})) {
                const ScriptedPlayer* chairman = sandbox::findScripted(sandbox::chairmanOf(gangId));
                ASSERT_NE(chairman, nullptr) << gangId;
                EXPECT_EQ(reply.owner_name, chairman->name.in(edition)) << gangId;
                EXPECT_EQ(chairman->gangId, gangId);
            }
        }
    }

    /// The tower's statues, and the teams that wait in the last team instance's lobby.
    void readTowerAndTeams() {
        // The request wants a floor's id and not its number, so the number is converted with idOf
        // first.
        for (const int floor : {5, 10}) {
            const FloorId id = idOf(FloorNumber{floor});
            for (const auto& reply :
                 ask<Packet_S2C_TowerFloorStatueQueryResult>(Packet_C2S_TowerFloorStatueQuery{id})) {
                // A floor may come back without a statue, and the optional is read right after
                // this. A failure here ends the whole method, so the team lobby is then not read
                // either.
                ASSERT_TRUE(reply.statue.has_value()) << floor;
                sightings.push_back({.answer = "tower statue",
                                     .name = reply.statue->name,
                                     .level = reply.statue->role_lvl,
                                     .power = reply.statue->fight_power,
                                     .innerForce = reply.statue->if_lvl});
            }
        }
        // The last element of the team list, reached by stepping back from its end; the list must
        // not be empty.
        const int lastCopy = std::prev(g_copyConfig->team.end())->id;
        for (const auto& page : ask<Packet_S2C_EnterTeamInstanceResult>(Packet_C2S_EnterTeamInstance{lastCopy})) {
            for (const InstanceTeamEntry& team : page.team) {
                // A row of the lobby carries no id, so the entry is found in the roster by its
                // name.
                sightings.push_back(
                    {.answer = "team lobby", .name = team.name, .level = team.level, .innerForce = team.if_lvl});
            }
        }
    }

    /// Who has beaten a story instance's opponent and a tower floor's, each at the level that he has.
    void readStrategies() {
        // The first story instance of the table and the first opponent in it. Both ids are taken
        // from the table rather than written down, so they fit whatever tables are loaded.
        const StoryCopyConfig& copy = g_copyConfig->story.begin()->second;
        const int npc = copy.level.npc.begin()->id;
        for (const auto& reply : ask<Packet_S2C_InstanceNpcGuideResult>(Packet_C2S_InstanceNpcGuide{copy.id, npc})) {
            for (const StrategyEntry& entry : reply.players) {
                sightings.push_back({.answer = "story strategy", .name = entry.name, .level = entry.role_lvl});
            }
        }
        // The opponent is given by his index on the floor here, not by an id as in the story
        // request.
        for (const auto& reply : ask<Packet_S2C_TowerFloorQueryStrategy>(
                 Packet_C2S_TowerQueryStrategy{.floor_id = idOf(FloorNumber{1}), .npc_idx = 0})) {
            for (const TowerStrategyPlayer& player : reply.players) {
                sightings.push_back({.answer = "tower strategy",
                                     .name = player.name,
                                     .level = player.role_lvl,
                                     .innerForce = player.if_lvl});
            }
        }
    }

    /// The leaders of the teams that wait on the rafts.
    void readDrift() {
        // Both scenes are read under one label. Of each team just the leader is recorded.
        for (const std::int32_t scene : {1, 2}) {
            for (const auto& chunk : ask<Packet_S2C_DriftWarEntryResult>(Packet_C2S_DriftWarEntry{scene})) {
                for (const DriftTeamInfo& team : chunk.data.teams) {
                    sightings.push_back({.answer = "drift team",
                                         .name = team.teamer.name,
                                         .id = team.teamer.role_id,
                                         .level = team.teamer.level,
                                         .innerForce = team.teamer.inner_fc_value});
                }
            }
        }
    }

    void readWhispers() {
        // Whispers to the first five players of the roster, each by the name of the test's
        // edition.
        for (std::size_t index = 0; index < 5; ++index) {
            const std::string name = sandbox::scriptedPlayers().at(index).name.in(edition);
            sendPacket(
                encode(Packet_C2S_ChatMsg{.channel_id = ChatChannel::Private, .receiveUser = name, .message = "?"}));
        }
        // The server has to have the whispers before the clock moves, as the answers come with
        // time and not at once. take then carries the answers back.
        carryTraffic(server);
        Clock::advance(3);
        for (const auto& reply : take<Packet_S2C_ChatMsg>()) {
            // The role's own lines come back to it too.
            if (reply.line.sender_type != ChatSender::Whisperer) continue;
            // A line has a sender's name and no id, so the whisperer is found by name.
            sightings.push_back({.answer = "whisper", .name = reply.line.sender_name, .innerForce = reply.line.if_lvl});
        }
    }

    /// A request by name finds every player of the role's server, whatever list he is on, and none of another one.
    void readRequestsByName() {
        // Counts the players of other servers. The check at the end makes sure that there were
        // some, as the NotFound branch would otherwise go untested without notice.
        int elsewhere = 0;
        for (const ScriptedPlayer& player : sandbox::scriptedPlayers()) {
            const std::string name = player.name.in(edition);
            const auto replies =
                ask<Packet_S2C_Friends_Add_Friend>(Packet_C2S_Friends_Search_Friend{Relation::Enemy, name});
            // One request, one reply, and that for each player of the roster; the first that
            // breaks this ends the method.
            ASSERT_EQ(replies.size(), 1U) << name;
            const Packet_S2C_Friends_Add_Friend& reply = replies.front();
            // An empty server name marks a player of the role's own server. One with a name there
            // plays elsewhere and must not be found.
            if (!player.server.in(edition).empty()) {
                EXPECT_EQ(reply.result, FriendResult::NotFound) << name;
                ++elsewhere;
                continue;
            }
            // The veteran's enemy is one already.
            if (reply.result == FriendResult::Repeated) continue;
            // Past the two exceptions above a request has to succeed, and its reply then carries
            // the player's full row, which is recorded like one of the friends list.
            ASSERT_EQ(reply.result, FriendResult::RET_OK) << name;
            sightings.push_back({.answer = "request by name",
                                 .name = reply.player.charac_name,
                                 .id = reply.player.charac_id,
                                 .level = reply.player.lvl,
                                 .power = reply.player.fight,
                                 .innerForce = reply.player.if_lvl,
                                 .gang = reply.player.gang_name});
        }
        EXPECT_GT(elsewhere, 0);
    }

    /// The hall of fame's elites, on the ladder, alone and in the week's list, and the players who fought one.
    void readHallOfFame() {
        // The same elite shape comes back from three requests, so one lambda records it and the
        // label tells the three apart. Here the server's name is recorded too, as these players
        // come from other servers.
        const auto elite = [this](const std::string& answer, const EliteInfo& shown) {
            sightings.push_back({.answer = answer,
                                 .name = shown.name,
                                 .power = shown.potential,
                                 .innerForce = shown.innerforce_level,
                                 .heroId = shown.hero_id,
                                 .server = shown.server});
        };
        for (const auto& reply : ask<EliteLadderInfo>(Packet_C2S_PkElite_QueryInfo{})) {
            for (const EliteInfo& shown : reply.elites) elite("hall of fame ladder", shown);
        }
        // The elites are asked for one at a time by an index that starts at 1, up to and including
        // the number of a difficulty.
        for (std::int8_t index = 1; index <= ELITES_PER_DIFFICULTY; ++index) {
            for (const auto& reply : ask<Packet_s2c_PkElite_QueryElite>(Packet_C2S_PkElite_QueryElite{index})) {
                elite("hall of fame elite", reply.elite);
            }
        }
        for (const auto& reply : ask<Packet_s2c_PkElite_QueryElites>(Packet_C2S_PkElite_QueryElites{})) {
            for (const EliteInfo& shown : reply.elites) elite("hall of fame week", shown);
        }
        for (const auto& reply : ask<Packet_s2c_PkElite_QueryReport>(Packet_C2S_PkElite_QueryReport{1, 7})) {
            for (const EliteReportEntry& fought : reply.reports) {
                // A report row names the player who fought, with his level and no more, so he is
                // looked up by name.
                sightings.push_back({.answer = "hall of fame reports", .name = fought.name, .level = fought.level});
            }
        }
    }

    void readMineBattle() {
        for (const auto& reply : ask<Packet_S2C_MineBattle_GetPlayersInfo>(Packet_C2S_MineBattle_GetPlayersInfo{})) {
            for (const MineBattlePlayerInfo& miner : reply.players) {
                const BroadcastPlayerInfo& shown = miner.player;
                // Most of a miner's fields are optional. A missing name becomes an empty one, and
                // expectAllAgree then finds him by his id.
                Sighting seen{.answer = "mine battle", .name = shown.name.value_or(""), .id = shown.charac_id};
                // Figures that are not sent stay empty in the sighting and are passed over;
                // reading them regardless would compare a value that the server did not give.
                if (shown.hero_id) seen.heroId = *shown.hero_id;
                if (shown.potential) seen.power = *shown.potential;
                if (shown.innerForce) seen.innerForce = shown.innerForce->innerForceLvl;
                sightings.push_back(seen);
            }
        }
    }

    /// The players of a war's or a defence's field, and the names of its ranking.
    void sightField(const std::string& answer, const std::vector<PlayerInfo>& players,
                    const std::vector<RankInfo>& ranks) {
        // Shared by the intruder defence, the city war and the treasure war, whose fields use the
        // same two row types.
        for (const PlayerInfo& player : players) {
            sightings.push_back({.answer = answer,
                                 .name = player.name,
                                 .id = player.role_id,
                                 .level = player.lvl,
                                 .innerForce = player.innerLvl,
                                 .heroId = player.hero_id});
        }
        // Ranking rows get a label of their own, such as "treasure war ranking", so a test can
        // demand both the field and its ranking. They carry a name alone, which is enough to show
        // that the player is in the roster.
        for (const RankInfo& rank : ranks) sightings.push_back({.answer = answer + " ranking", .name = rank.name});
    }

    void readIntruderDefence() {
        // The query goes out ahead of the join and its reply is not looked at; what is checked
        // comes with the join.
        ask<Packet_S2C_IntruderQueryResult>(Packet_C2S_IntruderQuery{});
        const auto joined = ask<Packet_S2C_IntruderJoinResult>(Packet_C2S_IntruderJoin{});
        ASSERT_EQ(joined.size(), 1U);
        // The field is optional in the reply and is read right below, so a refused join has to
        // stop here.
        ASSERT_TRUE(joined.front().field.has_value());
        sightField("intruder defence", joined.front().field->player, joined.front().field->rank);
    }

    /// The escape kill's rivals as a round's joining shows them, the latecomer, and the survivors that its end names.
    void readEscapeKill() {
        const auto state = ask<Packet_S2C_EscapeKillQueryResult>(Packet_C2S_EscapeQuery{});
        ASSERT_EQ(state.size(), 1U);
        // The round has to be open for joining before a key is offered. Reading this first tells a
        // round that is not ready from a join that failed.
        ASSERT_EQ(state.front().state, ESCAPE_KILL_READY);
        const int key = g_escapeConfig->config.con_entry_key;
        const auto& items = veteran->state<sandbox::Inventory>().items;
        // Looks for the key by its model, while the join below wants the id of the held item. The
        // two are different numbers: the model says what the thing is, the id which one of the
        // role's belongings it is.
        const auto held = std::ranges::find(items, key, &ItemInstance::model_id);
        ASSERT_NE(held, items.end()) << "the veteran holds a key";
        const auto joined = ask<Packet_S2C_EscapeKillJoinResult>(Packet_C2S_EscapeKillJoin{held->id});
        ASSERT_EQ(joined.size(), 1U);
        // These rows have ids and heroes but no names, so the roster is searched by id.
        for (const EscapeKillPlayerInfo& player : joined.front().player) {
            sightings.push_back({.answer = "escape kill", .id = player.role_id, .heroId = player.hero_id});
        }
        // Time has to pass before the latecomer is announced, in a notice that comes without a
        // request; take fetches it.
        Clock::advance(10);
        for (const auto& notice : take<Packet_S2C_EscapeKillJoinNtf>()) {
            sightings.push_back(
                {.answer = "escape kill latecomer", .id = notice.player.role_id, .heroId = notice.player.hero_id});
        }
        // Through the fight to the round's end, a beat at a time.
        std::vector<Packet_S2C_EscapeKillEndNtf> ends;
        // At most 20 * 60 / 4 = 300 beats of 4 each, 1200 in all, and it stops at the first beat
        // that brings an end notice. Should none come, nothing is recorded and the test fails on
        // its missing survivors rather than running on.
        for (int beat = 0; beat < 20 * 60 / 4 && ends.empty(); ++beat) {
            Clock::advance(4);
            // take empties the queue on each beat, so the fight's other messages do not pile up.
            ends = take<Packet_S2C_EscapeKillEndNtf>();
        }
        for (const auto& end : ends) {
            sightings.push_back(
                {.answer = "escape kill survivor", .name = end.name, .id = end.role_id, .innerForce = end.if_lvl});
        }
    }

    /// The city war of the veteran's city, ready at login, and a treasure war that his gang applies for.
    void readWarFields() {
        const auto city = ask<Packet_S2C_CityWarJoinResult>(Packet_C2S_CityWarJoin{sandbox::VETERAN_CITY});
        ASSERT_EQ(city.size(), 1U);
        // The snapshot is read right below; a join that is turned down brings none.
        ASSERT_TRUE(city.front().snapshot.has_value());
        sightField("city war", city.front().snapshot->player, city.front().snapshot->rank);
        // The defenders are listed apart from the other players. They go in under the same label,
        // with an empty ranking so that its rows are not recorded twice.
        sightField("city war", city.front().snapshot->def_player, {});
        // Leaves the city's field before the treasure war is joined.
        sendPacket(encode(Packet_C2S_CityWarExitNtf{sandbox::VETERAN_CITY}));

        sendPacket(encode(Packet_C2S_TreasureWarApply{.id = 3}));
        // The application has to reach the server before the clock moves. The clock then goes 1201
        // forward, one past twenty times sixty, and the traffic is carried again so that what came
        // of it has arrived before the join.
        carryTraffic(server);
        Clock::advance(20 * 60 + 1);
        carryTraffic(server);
        const auto treasure = ask<Packet_S2C_TreasureWarJoinResult>(Packet_C2S_TreasureWarJoin{});
        ASSERT_EQ(treasure.size(), 1U);
        ASSERT_TRUE(treasure.front().snapshot.has_value());
        sightField("treasure war", treasure.front().snapshot->player, treasure.front().snapshot->rank);
    }

    void readBirdHuntAndBossLadder() {
        // The hunters' rows have no ids, so each is found by name and compared by inner force and
        // hero.
        for (const auto& reply : ask<Packet_s2c_HuntBird_ScoreRank>(Packet_c2s_HuntBird_QueryScoreRank{})) {
            for (const HuntBirdRankEntry& hunter : reply.rankPlayersInfo) {
                sightings.push_back({.answer = "bird hunt ranking",
                                     .name = hunter.name,
                                     .innerForce = hunter.innerLvl,
                                     .heroId = hunter.heroID});
            }
        }
        // Each of the three bosses has to name its first killer: an empty name without an id is
        // not found in the roster and fails.
        for (int boss = 1; boss <= 3; ++boss) {
            for (const auto& reply : ask<Packet_S2C_FirstBloodInfo>(Packet_C2S_FirstBloodInfo{boss})) {
                sightings.push_back(
                    {.answer = "boss first kill", .name = reply.role_name, .innerForce = reply.inner_lv});
            }
        }
    }

    /// Both matches' entrants; the role's own entry names its own server and its own power.
    void readChampionship() {
        // Both matches go under one label, so a player who stands in both is recorded and checked
        // twice.
        for (std::int8_t match = 1; match <= 2; ++match) {
            for (const auto& reply :
                 ask<Packet_S2C_ChampionPlayersInfo>(Packet_c2s_ChampionPromotionPlayersInfo{match})) {
                for (const ChampionPlayer& entrant : reply.players) {
                    // The role is recognised by his id and checked here because expectAllAgree
                    // compares no more than his name and id. His power is worked out anew from his
                    // formation, not taken from a roster in which he does not stand.
                    if (entrant.characID == own().roleid) {
                        EXPECT_EQ(entrant.serverName, sandbox::homeServerName(*veteran));
                        EXPECT_EQ(entrant.potential, sandbox::formationPotential(*veteran));
                    }
                    sightings.push_back({.answer = "championship",
                                         .name = entrant.characName,
                                         .id = entrant.characID,
                                         .power = entrant.potential,
                                         .heroId = entrant.heroID,
                                         .server = entrant.serverName});
                }
            }
        }
    }

    void readGraveStatueAndRoulette() {
        // Looks up the plays of a single grave; each row gives a name, a level and an inner force.
        for (const auto& reply : ask<Packet_S2C_GodWeaponQueryStrategy>(c2S_GodWeaponQueryStrategy{2, 1})) {
            for (const GraveStrategy& play : reply.strategies.plays) {
                sightings.push_back(
                    {.answer = "grave strategy", .name = play.name, .level = play.role_lvl, .innerForce = play.if_lvl});
            }
        }
        for (const auto& reply : ask<Packet_s2c_AlliUpdateQueryLeader>(Packet_c2s_alliSealQueryLeader{})) {
            // One statue shows two players, the one it honours and the killer. Their ids and
            // heroes lie in separate fields beside their names, so the pairs must not be crossed:
            // each sighting takes its id and hero from the same side.
            const AlliSealLeader& statue = reply.leader;
            sightings.push_back({.answer = "seal statue",
                                 .name = statue.info.name,
                                 .id = statue.charac_id,
                                 .innerForce = statue.info.innerForceLevel,
                                 .heroId = statue.hero_id});
            sightings.push_back({.answer = "seal statue",
                                 .name = statue.killer.name,
                                 .id = statue.killer_charac_id,
                                 .innerForce = statue.killer.innerForceLevel,
                                 .heroId = statue.killer_hero_id});
        }
        // The log names players beside what they won; just the name and the inner force are kept.
        for (const auto& reply : ask<Packet_S2C_RouletteAwardLogResult>(Packet_C2S_RouletteAwardLog{.count = 10})) {
            for (const RouletteGlobalLog& entry : reply.logs) {
                sightings.push_back({.answer = "roulette", .name = entry.name, .innerForce = entry.if_lvl});
            }
        }
    }

    /// Each figure of each sighting is the one of the roster; the role may be named only by its own name.
    void expectAllAgree() {
        // Runs once the readers are done and walks through everything gathered since the start or
        // the last clear. The ladder and the gangs are looked up now and not when the answer came,
        // so a sighting from before a change is measured against the state after it.
        for (const Sighting& seen : sightings) {
            const std::string where = fmt::format("{}: {}", seen.answer, seen.name);
            // Compares a figure just where the answer gave one. Without the test for a value, an
            // empty optional would be read.
            const auto expectSame = [&where](const auto& shown, const auto& held) {
                if (shown) {
                    EXPECT_EQ(*shown, held) << where;
                }
            };
            // Holds for the role's own name as well, as it stands before the branch that skips
            // him.
            if (edition == Edition::Vietnamese) {
                EXPECT_FALSE(holdsChinese(seen.name)) << where;
            }
            // The role is not in the roster, so his other figures cannot be compared there. An
            // answer without names identifies him by id; one that names him must also give his id
            // right, if it gives one.
            if (seen.name == own().rolename || (seen.name.empty() && seen.id == own().roleid)) {
                expectSame(seen.id, own().roleid);
                continue;
            }
            // A map that shows no names tells who is who by id.
            const ScriptedPlayer* player =
                seen.name.empty() && seen.id ? sandbox::findScripted(*seen.id) : sandbox::scriptedNamed(seen.name);
            // Leaves the method at the first unknown player, so the sightings after him are not
            // checked in that run; the label in the message tells which answer named him.
            ASSERT_NE(player, nullptr) << where << " is no scripted player";
            if (!seen.name.empty()) {
                // The lookup alone is not enough: the name has to be spelled as the edition spells
                // it, so a name in the other edition's words fails even if it leads to the right
                // player.
                EXPECT_EQ(seen.name, player->name.in(edition)) << where;
            }
            expectSame(seen.id, player->id);
            expectSame(seen.level, player->level);
            expectSame(seen.power, player->power);
            expectSame(seen.innerForce, player->innerForce);
            // The place comes from the veteran's ladder and not from the roster, because it moves:
            // after a won challenge the rival's place is a new one, while his level and power are
            // as before.
            expectSame(seen.arenaRank, veteran->state<sandbox::ArenaLadder>().rankingOf(player->id));
            // The gang's name and its flag both follow the edition, so they are looked up with it
            // each time.
            expectSame(seen.gang, gangOf(*player));
            expectSame(seen.flag, sandbox::gangOfScripted(*player, edition).flag);
            expectSame(seen.heroId, player->heroId);
            // A player of this server is shown on this server's name where an answer names servers.
            expectSame(seen.server,
                       player->server.chinese.empty() ? sandbox::homeServerName(*veteran) : player->server.in(edition));
        }
    }

    /// The team report that the report service serves for the id.
    TeamReport teamReport(ReportID id) {
        // The messages that came unasked wait no longer, so that the client can come to rest.
        take<Packet_S2C_MapRolePositions>();
        // The callback below writes to this local by reference, so the request has to be finished
        // before the method returns; settle sees to that.
        std::string body;
        httpClient().send(runningScene(),
                          {.url = server.web.address() + "/battle_report.php?report_id=" + std::to_string(id)},
                          [&body](const HttpResponse& response) { body = response.body; });
        settle();
        // The body is wrapped in a packet, because the parser takes packets and not plain text.
        const auto parsed = parseReportPacket(ProtocolPacket(0, body));
        // Fails when the body cannot be parsed and also when it is a report of another kind; get
        // would throw on the latter.
        if (!parsed || !std::holds_alternative<TeamReport>(*parsed)) {
            ADD_FAILURE() << "no team report " << id;
            // ADD_FAILURE notes the failure and goes on, so an empty report is returned. The
            // caller's count of three guards then stops the test.
            return {};
        }
        return std::get<TeamReport>(*parsed);
    }

    // Matches the whole label: "treasure war" does not count the rows of "treasure war ranking",
    // nor does "board 0" count those of "board 0 page 1".
    int seen(const std::string& answer) const {
        return static_cast<int>(std::ranges::count(sightings, answer, &Sighting::answer));
    }

    // Null until begin has run, and not owned here: it points at the role that the server created.
    // A test that calls launchBare alone must not use own() or the readers.
    sandbox::Role* veteran = nullptr;
    // Grows with each reader and is emptied by a test that wants to start over.
    std::vector<Sighting> sightings;
    /// The trend of the role's own row on each board.
    std::map<RankKind, std::int8_t> ownTrends;
};

// Gathers first and compares afterwards, so one player's figures from many answers are held
// against the same roster entry and the same ladder.
TEST_BOTH_EDITIONS(ScriptedPlayersTest, EveryAnswerGivesEachPlayerTheSameFigures) {
    begin();
    const std::map<RankKind, int> ownPlaces = readBoards();
    const std::vector<ArenaPKObject> cards = readArena();
    // Asks for each player of the roster, those of other servers included, which is why the count
    // of "details" below equals the roster's size.
    for (const ScriptedPlayer& player : sandbox::scriptedPlayers()) readDetails(player);
    readLists();
    readRankActivity();
    readCity();
    readOpenMap();
    readGang();
    readTowerAndTeams();
    readStrategies();
    readDrift();
    readWhispers();
    readRequestsByName();
    expectAllAgree();
    // expectAllAgree says nothing about an answer that gave no rows. This list makes sure that
    // each reader found something to compare.
    for (const char* answer : {"arena", "friends", "applicants", "nearby", "ranking activity", "city", "open map",
                               "top ten", "gang members", "gang applicants", "tower statue", "story strategy",
                               "tower strategy", "team lobby", "drift team", "whisper", "request by name"}) {
        EXPECT_GT(seen(answer), 0) << answer;
    }
    EXPECT_EQ(seen("details"), static_cast<int>(sandbox::scriptedPlayers().size()));
    EXPECT_EQ(seen("nearby"), static_cast<int>(LISTED_OTHERS) + 1) << "the role and the other players, once each";

    // A board names each player once, and places the role where its own ranks say.
    std::map<std::pair<std::string, std::string>, int> named;
    for (const Sighting& sighting : sightings) {
        // The first seven characters are the board without its page, "board 3" from "board 3 page
        // 2". A player who stands on two pages of one board is therefore counted twice and fails.
        if (sighting.answer.starts_with("board")) ++named[{sighting.answer.substr(0, 7), sighting.name}];
    }
    for (const auto& [board, times] : named) EXPECT_EQ(times, 1) << board.first << " " << board.second;
    const auto ranks = ask<Packet_S2C_RankQuerySelfRankResult>(Packet_C2S_RankQuerySelfRank{});
    ASSERT_EQ(ranks.size(), 1U);
    for (const SelfRank& rank : ranks.front().ranks) {
        // The role's own ranks may cover a board on whose pages he does not appear; there is
        // nothing to compare then. Where he does appear, the place and the trend both have to
        // match his row.
        if (ownPlaces.contains(rank.type)) {
            EXPECT_EQ(rank.rank, ownPlaces.at(rank.type)) << static_cast<int>(rank.type);
            EXPECT_EQ(rank.state, ownTrends.at(rank.type)) << "the trend of board " << static_cast<int>(rank.type);
        }
    }
    ASSERT_FALSE(cards.empty());
    // The list of ranks is indexed by the kind here, so it has to be in the order of RankKind as
    // far as the arena. The place is compared with the one in the role's record.
    EXPECT_EQ(ranks.front().ranks.at(static_cast<std::size_t>(RankKind::Arena)).rank, own().areaLvl);
}

// The counterpart for the events, with the same gathering and the same final comparison. Some
// readers move the clock a long way, up to 1210 for the escape kill and 1201 for the wars, so
// their order decides at what time the later ones ask.
TEST_BOTH_EDITIONS(ScriptedPlayersTest, EveryEventGivesItsPlayersTheFiguresOfTheRoster) {
    begin();
    readHallOfFame();
    readMineBattle();
    readIntruderDefence();
    readEscapeKill();
    readWarFields();
    readGraveStatueAndRoulette();
    readBirdHuntAndBossLadder();
    readChampionship();
    expectAllAgree();
    // As in the test above, an event without rows would otherwise pass unseen. The rankings are
    // listed beside their fields, since they are recorded under labels of their own.
    for (const char* answer :
         {"bird hunt ranking", "boss first kill", "championship", "hall of fame ladder", "hall of fame elite",
          "hall of fame week", "hall of fame reports", "mine battle", "intruder defence", "intruder defence ranking",
          "escape kill", "escape kill latecomer", "escape kill survivor", "city war", "treasure war",
          "treasure war ranking", "grave strategy", "seal statue", "roulette"}) {
        EXPECT_GT(seen(answer), 0) << answer;
    }
    // The elites of the three difficulties are 96 players, none of them twice, on servers that are not of the
    // edition's list and whose numbers none of its servers bear.
    const auto& lists = server.state<sandbox::GameServers>();
    // A server's number is the part of its name before the first blank, "12" from "12 Lake". For a
    // name without a blank, find returns npos and the whole name is used.
    const auto numberOf = [](const std::string& name) { return name.substr(0, name.find(' ')); };
    std::set<std::string> elites, listed;
    // Collects from the lists of both editions, so an elite's server may not share a number with
    // either, whichever edition the test runs in.
    for (const auto* list : {&lists.list, &lists.viList}) {
        for (const sandbox::GameServer& listedServer : *list) listed.insert(numberOf(listedServer.name));
    }
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        // Places start at 1 like the index in the request for one elite.
        for (int place = 1; place <= ELITES_PER_DIFFICULTY; ++place) {
            const ScriptedPlayer& elite = sandbox::hallOfFameElite(difficulty, place);
            elites.insert(elite.name.in(edition));
            EXPECT_FALSE(listed.contains(numberOf(elite.server.in(edition)))) << elite.server.in(edition);
        }
    }
    // A set drops repeats, so a name borne by two elites would leave it short of three times the
    // number of a difficulty.
    EXPECT_EQ(elites.size(), 3U * ELITES_PER_DIFFICULTY);
}

// Each player of the world bears a name that a player could have typed for his role, in either edition: the name
// box of a new role and the add-friend box keep six characters, and the name check refuses a blank. Nobody shares a
// name with anybody, the veteran and a new role among them.
TEST_F(ScriptedPlayersTest, EveryPlayerBearsANameThatAPlayerCouldType) {
    // Needs no connection and no role, just the launched client and the roster, so begin is not
    // called and both name forms are checked in a single run.
    launchBare();
    constexpr int LONGEST_NAME = 6;
    std::set<std::string> names;
    for (const sandbox::Worded* name : {&sandbox::VETERAN_NAME, &sandbox::NEWCOMER_NAME}) {
        // The role's two possible names go in first, so that a scripted player who bears one of
        // them is reported below. Their own inserts are not checked.
        names.insert({name->chinese, name->vietnamese});
    }
    for (const ScriptedPlayer& player : sandbox::scriptedPlayers()) {
        // Both forms go into the one set. A player whose two names were alike would thus be
        // reported as well, and so would one whose Vietnamese name is another's Chinese one.
        for (const std::string& name : {player.name.chinese, player.name.vietnamese}) {
            EXPECT_LE(ink_stringLength(name), LONGEST_NAME) << name;
            // The check returns an error when it finds one, so nullopt means that the name is
            // accepted.
            EXPECT_EQ(checkRoleNameIsInvalid(name), std::nullopt) << name;
            EXPECT_TRUE(names.insert(name).second) << name << " is borne twice";
        }
    }
}

// The boards rank the players of the world by their level too: none stands above the level that a role can reach.
TEST_F(ScriptedPlayersTest, EveryPlayerStandsAtALevelThatARoleCanReach) {
    launchBare();
    // Read from the rules table, so the bound moves with the table and the roster has to keep up
    // with it.
    const int highest = g_rulecfg->common.character.max_level;
    for (const ScriptedPlayer& player : sandbox::scriptedPlayers()) {
        // The lower bound matters elsewhere too: readDetails reports level 0 for a player without
        // heroes and counts on no player having it.
        EXPECT_GE(player.level, 1) << player.name.chinese;
        EXPECT_LE(player.level, highest) << player.name.chinese;
    }
}

TEST_BOTH_EDITIONS(ScriptedPlayersTest, AWonChallengeMovesBothPlacesOnEveryAnswer) {
    begin();
    std::vector<ArenaPKObject> cards = readArena();
    // A copy of the number: own() shows the live record, whose place changes with the fight.
    const int before = own().areaLvl;
    // Searches from the back for the last card that stands above the role. With cards at 3, 5, 8
    // and 12 and the role at 9 it finds 8, so a win moves him up by the smallest step on offer.
    const auto above =
        std::ranges::find_if(cards.rbegin(), cards.rend(), [&](const auto& card) { return card.ranking < before; });
    // Without a card above him the role could not gain a place, and the iterator must not be read.
    ASSERT_NE(above, cards.rend());
    const ArenaPKObject rival = *above;
    // The challenge names the rival by his place, not by his id, so the place must be the current
    // one.
    const auto fought = ask<Packet_S2C_ArenaPKResult>(Packet_C2S_ArenaPK{rival.ranking});
    ASSERT_EQ(fought.size(), 1U);
    ASSERT_EQ(fought.front().op_result, ArenaPKResult::Fought);
    // The role takes over the rival's place: in the example above he goes from 9 to 8.
    EXPECT_EQ(own().areaLvl, rival.ranking);

    const auto ranks = ask<Packet_S2C_RankQuerySelfRankResult>(Packet_C2S_RankQuerySelfRank{});
    ASSERT_EQ(ranks.size(), 1U);
    EXPECT_EQ(ranks.front().ranks.at(static_cast<std::size_t>(RankKind::Arena)).rank, rival.ranking);
    // The cards read at the start carry the places from before the fight and would fail against
    // the ladder as it stands now.
    sightings.clear();
    // The answers are asked for anew, and expectAllAgree holds the places they show against the
    // changed ladder. The rival's details are read as well, since they give his place too.
    readBoards();
    readArena();
    readDetails(*sandbox::findScripted(rival.target_id));
    expectAllAgree();
    // The first row of the arena's board that bears the rival's name. The label is matched by its
    // beginning, as the page he stands on is not known.
    const auto board = std::ranges::find_if(sightings, [&](const Sighting& seen) {
        return seen.answer.starts_with(fmt::format("board {}", static_cast<int>(RankKind::Arena))) &&
               seen.name == rival.target_name;
    });
    ASSERT_NE(board, sightings.end());
    // The two change places: with the role at 9 and the rival at 8 before, the board now has to
    // show the rival at 9.
    EXPECT_EQ(board->arenaRank, before) << "the beaten rival takes the role's place";
}

// A new role's record, its own details and the boards give the place that the ladder holds for it before the arena
// has ever been opened.
TEST_BOTH_EDITIONS(ScriptedPlayersTest, ANewRoleStandsWhereTheLadderPutsItBeforeTheArenaOpens) {
    begin(sandbox::RoleKind::New);
    // The place is read straight from the server's ladder, and the test sends no request to enter
    // the arena. The three answers below therefore have to find it by themselves.
    const int place = veteran->state<sandbox::ArenaLadder>().rankingOf(own().roleid);
    // A place of 0 would make the comparisons below pass with a role that stands nowhere.
    ASSERT_GT(place, 0);
    const auto info = ask<Packet_S2C_RoleInfoNtf>(Packet_C2S_GetRoleInfo{});
    ASSERT_EQ(info.size(), 1U);
    EXPECT_EQ(info.front().role.areaLvl, place);
    // The same request that reads other players' details, here with the role's own name.
    const auto details = ask<Packet_S2C_GetTargetHeroesInfoResult>(
        Packet_C2S_GetTargetHeroesDetailByName{.charac_name = own().rolename});
    ASSERT_EQ(details.size(), 1U);
    EXPECT_EQ(details.front().player.arena_rank, place);
    const auto ranks = ask<Packet_S2C_RankQuerySelfRankResult>(Packet_C2S_RankQuerySelfRank{});
    ASSERT_EQ(ranks.size(), 1U);
    EXPECT_EQ(ranks.front().ranks.at(static_cast<std::size_t>(RankKind::Arena)).rank, place);
}

// A founded gang's name and flag may not be those of a gang as the edition names it; the Vietnamese edition's gangs
// fly letters with tone marks, which leaves every plain letter but the veteran's own for a new gang.
TEST_BOTH_EDITIONS(ScriptedPlayersTest, AFoundedGangClashesOnlyWithTheGangsOfItsEdition) {
    begin();
    sandbox::RoleRecord& record = veteran->state<sandbox::RoleRecord>();
    // Takes the veteran out of his gang by clearing the ids and his position in the record, as one
    // who is to found a gang must not be in one.
    record.iGangId = record.gang_position = record.gangCityID = 0;
    auto& world = server.state<sandbox::GangWorld>();
    if (edition == Edition::Vietnamese) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const std::string flag(1, letter);
            // Holds in both directions: the veteran's letter has to be found, and each of the
            // other 25 has to be free.
            EXPECT_EQ(world.byFlag(flag, edition) != nullptr, flag == sandbox::VETERAN_GANG_FLAG.vietnamese) << flag;
        }
    }
    const sandbox::SandboxGang& other = *world.find(sandbox::FIRST_SCRIPTED_GANG_ID);
    // The edition that the test is not running in; its words for the same gang are used below as
    // names that should be free.
    const Edition elsewhere = edition == Edition::Chinese ? Edition::Vietnamese : Edition::Chinese;
    using enum GangResult;
    // Tries to found a gang and gives back the result. Without a reply it returns an error, so
    // that the comparison fails instead of reading an empty list. It uses EXPECT, as an ASSERT
    // cannot stand in a lambda that returns a value.
    const auto found = [this](const std::string& name, const std::string& flag) {
        const auto replies = ask<Packet_S2C_Gang_Create>(Packet_C2S_CreateGang{name, 3, flag, 1});
        EXPECT_EQ(replies.size(), 1U);
        return replies.empty() ? GANG_ERR : replies.front().cResultType;
    };
    // One thing clashes at a time: here the flag with a new name, next the name with a flag that
    // is free. Each result then shows which of the two was refused.
    EXPECT_EQ(found("Mới", other.flag.in(edition)), GANG_ERR_FLAG_REPEAT);
    EXPECT_EQ(found(other.name.in(edition), "Q"), GANG_ERR_NAME_REPEAT);
    // The same gang's name and flag in the other edition's words are both accepted. This comes
    // last, since a success puts the role in a gang; the two refusals before it leave him without
    // one.
    EXPECT_EQ(found(other.name.in(elsewhere), other.flag.in(elsewhere)), GANG_OK);
    // The record is a reference, so it shows the id that the founding wrote; the next line looks
    // the gang up by it.
    ASSERT_NE(record.iGangId, 0);
    EXPECT_EQ(world.find(record.iGangId)->alliance, record.alliance_id) << "a gang of its founder's alliance";
}

TEST_BOTH_EDITIONS(ScriptedPlayersTest, TheVeteranHisEstateAndHisGangAreNamedInTheEditionsWords) {
    begin();
    for (const std::string& text :
         {own().rolename, own().gang_flag, veteran->state<sandbox::EstateRecord>().estateName,
          server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID)->owner.in(edition)}) {
        // Works both ways: Chinese characters have to be there in the Chinese edition and missing
        // in the Vietnamese one. An empty text fails in the Chinese run.
        EXPECT_EQ(holdsChinese(text), edition == Edition::Chinese) << text;
    }
    EXPECT_EQ(own().rolename, sandbox::VETERAN_NAME.in(edition));
    // A foe of the tables fights under the name that the edition's tables give it.
    for (const auto& [id, floor] : g_tower->floorList) {
        for (const TowerEnemy& enemy : floor.enemies) {
            // Looks the name up by the word in the loaded table, for the edition under test.
            const std::string name = sandbox::tableWord(edition, g_tower, enemy.name);
            EXPECT_EQ(holdsChinese(name), edition == Edition::Chinese) << enemy.name;
            // Turns the name into Vietnamese and back and expects the Chinese form of the
            // original. Both sides end in Chinese, so the comparison holds whichever edition's
            // words the table itself uses; two foes sharing one Vietnamese name could come back as
            // the wrong one.
            EXPECT_EQ(
                sandbox::tableWord(Edition::Chinese, g_tower, sandbox::tableWord(Edition::Vietnamese, g_tower, name)),
                sandbox::tableWord(Edition::Chinese, g_tower, enemy.name));
        }
    }
    // So do the guards of a team fight, such as the grave's, in its report, whichever tables the server reads.
    for (const Edition roleEdition : {Edition::Chinese, Edition::Vietnamese}) {
        // Changes the role's edition alone, while the tables stay those of the test's edition.
        // Over both runs this covers the four pairings of role and tables, and the names have to
        // follow the role.
        veteran->edition = roleEdition;
        // The fight is recorded on the server first, which gives the id; the report is then
        // fetched over HTTP and parsed as a client would get it.
        const TeamReport report =
            teamReport(sandbox::recordTeamFight(*veteran, {.defenders = {200401, 200402, 200403}}));
        // One entry for each of the three defenders. It also stops here on the empty report that
        // teamReport returns after a failure.
        ASSERT_EQ(report.defPKMemberInfo.size(), 3U);
        for (const PKMemberInfo& guard : report.defPKMemberInfo) {
            // The check for Chinese below would let an empty name pass for the Vietnamese role, so
            // emptiness is ruled out first.
            EXPECT_FALSE(guard.name.empty()) << guard.hero_id;
            EXPECT_EQ(holdsChinese(guard.name), roleEdition == Edition::Chinese) << guard.name;
        }
    }
}

}  // namespace
}  // namespace ink::test
