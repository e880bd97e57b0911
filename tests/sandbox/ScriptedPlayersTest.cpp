// Every answer of the sandbox that names a scripted player gives the same figures for him: his name in the edition,
// his level, his power, his inner force, his place on the arena's ladder and his gang.
#include <algorithm>
#include <map>
#include <optional>
#include <ranges>

#include <fmt/format.h>

#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_c2s_arena.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_friends.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/protocol/protocol_s2c_chat.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_towerScene.h"
#include "platform/base/Clock.h"
#include "platform/base/Utf8.h"
#include "platform/net/GameConnection.h"
#include "sandbox/Belongings.h"
#include "sandbox/Estate.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/TableWords.h"
#include "tests/support/Journey.h"
#include "tests/support/Traffic.h"

namespace ink::test {
namespace {

using sandbox::ScriptedPlayer;

const std::string PREAMBLE{"\2\0\0\0", 4};
constexpr int BOARD_KINDS = 6;
constexpr std::size_t LISTED_OTHERS = 21;

bool holdsChinese(const std::string& text) {
    return std::ranges::any_of(toCodePoints(text), [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; });
}

/// What one answer says of a player; what it leaves out stays empty.
struct Sighting {
    std::string answer;
    std::string name;
    std::optional<std::int64_t> id;
    std::optional<int> level, power, innerForce, arenaRank;
    std::optional<std::string> gang, flag;
};

/// Talks to the sandbox as the veteran through a bare connection, and gathers what each answer says of the players.
class ScriptedPlayersTest : public Journey {
protected:
    void begin() {
        launchBare();
        GameConnection& connection = GameConnection::create("127.0.0.1", server.gamePort());
        connection.connect();
        connection.start();
        for (const char byte : PREAMBLE) {
            connection.sendRawData({&byte, 1});
            carryTraffic(server);
        }
        veteran = &server.createRole(sandbox::RoleKind::Veteran);
        veteran->edition = edition;
        server.session().logInAs(*veteran);
        server.session().edition = edition;
        server.state<sandbox::Townsfolk>().players = sandbox::Townsfolk::cast();
    }

    template <typename Reply, typename Request>
    std::vector<Reply> ask(const Request& request) {
        sendPacket(encode(request));
        return take<Reply>();
    }

    template <typename Reply>
    std::vector<Reply> take() {
        carryTraffic(server);
        std::vector<Reply> replies;
        while (const auto packet = GameConnection::sharedGameConnection()->getPacket()) {
            if (packet->type() == Reply::MESSAGE) replies.push_back(decode<Reply>(*packet));
        }
        return replies;
    }

    const sandbox::RoleRecord& own() { return veteran->state<sandbox::RoleRecord>(); }

    std::string gangOf(const ScriptedPlayer& player) { return sandbox::gangOfScripted(player, edition).name; }

    /// The rows of every board, and where each board puts the role.
    std::map<RankKind, int> readBoards() {
        std::map<RankKind, int> ownPlaces;
        for (int kind = 0; kind < BOARD_KINDS; ++kind) {
            const auto type = static_cast<RankKind>(kind);
            std::int16_t pages = 1;
            for (std::int16_t page = 1; page <= pages; ++page) {
                for (const auto& reply : ask<Packet_S2C_RankQueryRankResult>(Packet_C2S_RankQueryRank{type, page})) {
                    pages = reply.iPageTotal;
                    for (const RankRow& row : reply.rows) {
                        if (row.lRoleId == own().roleid) ownPlaces[type] = row.iRank;
                        Sighting seen{.answer = fmt::format("board {} page {}", kind, page),
                                      .name = row.sName,
                                      .id = row.lRoleId,
                                      .innerForce = row.iInnerLvl};
                        if (type == RankKind::Level) seen.level = static_cast<int>(row.lValue);
                        if (type == RankKind::CombatPower) seen.power = static_cast<int>(row.lValue);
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

    std::vector<ArenaPKObject> readArena() {
        const auto replies = ask<Packet_S2C_LoginArenaResult>(Packet_C2S_LoginArena{});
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

    void readDetails(const ScriptedPlayer& player) {
        const std::string name = player.name.in(edition);
        const auto replies =
            ask<Packet_S2C_GetTargetHeroesInfoResult>(Packet_C2S_GetTargetHeroesDetailByName{.charac_name = name});
        ASSERT_EQ(replies.size(), 1U) << name;
        const OtherPlayerHeroes& shown = replies.front().player;
        int power = 0;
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
        sendPacket(encode(Packet_c2s_Friend_Qurry{FriendListKind::Friends}));
        for (const auto& page : take<Packet_S2C_Friends_Info_Friends>()) list("friends", page.info);
        sendPacket(encode(Packet_c2s_Friend_Qurry{FriendListKind::Applicants}));
        for (const auto& page : take<Packet_S2C_Friends_Info_Applyeds>()) list("applicants", page.info);
        for (int page = 1; page <= 3; ++page) {
            for (const auto& reply : ask<Packet_S2C_MapUserInfo>(Packet_C2S_MapUserInfo{.page = page})) {
                for (const MapUser& user : reply.users)
                    sightings.push_back({.answer = "nearby", .name = user.role_name, .id = user.accid});
            }
        }
    }

    void readCity() {
        for (const auto& chunk : ask<Packet_S2C_MapRolePositions>(Packet_C2S_GetScenePlayers{})) {
            for (const MapRolePosition& position : chunk.pkOtherPlayers) {
                const MapRoleInfo& role = position.role;
                sightings.push_back({.answer = "city",
                                     .name = role.name,
                                     .id = role.charac_id,
                                     .power = role.potential,
                                     .innerForce = role.neigong_lvl,
                                     .flag = role.totems});
            }
        }
        // The first ten of the arena, in the order of its ladder; the first three tell their power, the first also his
        // level and gang.
        for (const auto& reply : ask<Packet_s2c_MapQueryTenRankResult>(Packet_C2S_MapQueryTenRank{})) {
            const auto& ladder = veteran->state<sandbox::ArenaLadder>().places;
            auto entrant = ladder.begin();
            for (std::size_t index = 0; index < reply.places.size(); ++index, ++entrant) {
                const TopTenPlace& place = reply.places[index];
                ASSERT_NE(entrant, ladder.end());
                EXPECT_EQ(place.name, entrant->second.name);
                Sighting seen{.answer = "top ten", .name = place.name, .innerForce = place.inner_level};
                if (index < 3) seen.power = place.potential;
                if (index == 0) {
                    seen.level = place.level;
                    seen.gang = place.gangname;
                }
                sightings.push_back(seen);
            }
        }
    }

    void readGang() {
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
        ASSERT_EQ(material.size(), 1U);
        const auto& ranked = material.front().gangs;
        EXPECT_TRUE(std::ranges::is_sorted(ranked, std::greater{}, &AlliGangMaterial::robCount));
        EXPECT_EQ(std::ranges::count(ranked, own().iGangId, &AlliGangMaterial::gangID), 1);
        for (const AlliGangMaterial& gang : ranked) {
            EXPECT_EQ(gang.gangName, server.state<sandbox::GangWorld>().find(gang.gangID)->name.in(edition));
        }
        // The gangs' ranks follow their total contributions as they stand, each rank once.
        const auto expectRanksByContribution = [this] {
            std::map<int, int> contributionByRank;
            for (int gangId = sandbox::VETERAN_GANG_ID; gangId <= sandbox::LAST_SCRIPTED_GANG_ID; ++gangId) {
                for (const auto& reply : ask<Packet_S2C_Gang_Info_Detial>(Packet_C2S_GangInfo{gangId})) {
                    EXPECT_TRUE(contributionByRank.emplace(reply.rank, reply.contris).second) << reply.rank;
                }
            }
            EXPECT_EQ(contributionByRank.size(), static_cast<std::size_t>(sandbox::LAST_SCRIPTED_GANG_ID));
            EXPECT_TRUE(std::ranges::is_sorted(contributionByRank | std::views::values, std::greater{}));
        };
        expectRanksByContribution();
        server.state<sandbox::GangWorld>().find(own().iGangId)->contris += 100'000;
        expectRanksByContribution();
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
        for (const int floor : {5, 10}) {
            const FloorId id = idOf(FloorNumber{floor});
            for (const auto& reply :
                 ask<Packet_S2C_TowerFloorStatueQueryResult>(Packet_C2S_TowerFloorStatueQuery{id})) {
                ASSERT_TRUE(reply.statue.has_value()) << floor;
                sightings.push_back({.answer = "tower statue",
                                     .name = reply.statue->name,
                                     .level = reply.statue->role_lvl,
                                     .power = reply.statue->fight_power,
                                     .innerForce = reply.statue->if_lvl});
            }
        }
        const int lastCopy = std::prev(g_copyConfig->team.end())->id;
        for (const auto& page : ask<Packet_S2C_EnterTeamInstanceResult>(Packet_C2S_EnterTeamInstance{lastCopy})) {
            for (const InstanceTeamEntry& team : page.team) {
                sightings.push_back(
                    {.answer = "team lobby", .name = team.name, .level = team.level, .innerForce = team.if_lvl});
            }
        }
    }

    /// The leaders of the teams that wait on the rafts.
    void readDrift() {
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
        for (std::size_t index = 0; index < 5; ++index) {
            const std::string name = sandbox::scriptedPlayers().at(index).name.in(edition);
            sendPacket(
                encode(Packet_C2S_ChatMsg{.channel_id = ChatChannel::Private, .receiveUser = name, .message = "?"}));
        }
        carryTraffic(server);
        Clock::advance(3);
        for (const auto& reply : take<Packet_S2C_ChatMsg>()) {
            // The role's own lines come back to it too.
            if (reply.line.sender_type != ChatSender::Whisperer) continue;
            sightings.push_back({.answer = "whisper", .name = reply.line.sender_name, .innerForce = reply.line.if_lvl});
        }
    }

    /// Each figure of each sighting is the one of the roster; the role may be named only by its own name.
    void expectAllAgree() {
        for (const Sighting& seen : sightings) {
            const std::string where = fmt::format("{}: {}", seen.answer, seen.name);
            const auto expectSame = [&where](const auto& shown, const auto& held) {
                if (shown) {
                    EXPECT_EQ(*shown, held) << where;
                }
            };
            if (edition == Edition::Vietnamese) {
                EXPECT_FALSE(holdsChinese(seen.name)) << where;
            }
            if (seen.name == own().rolename) {
                expectSame(seen.id, own().roleid);
                continue;
            }
            const ScriptedPlayer* player = sandbox::scriptedNamed(seen.name);
            ASSERT_NE(player, nullptr) << where << " is no scripted player";
            EXPECT_EQ(seen.name, player->name.in(edition)) << where;
            expectSame(seen.id, player->id);
            expectSame(seen.level, player->level);
            expectSame(seen.power, player->power);
            expectSame(seen.innerForce, player->innerForce);
            expectSame(seen.arenaRank, veteran->state<sandbox::ArenaLadder>().rankingOf(player->id));
            expectSame(seen.gang, gangOf(*player));
            expectSame(seen.flag, sandbox::gangOfScripted(*player, edition).flag);
        }
    }

    int seen(const std::string& answer) const {
        return static_cast<int>(std::ranges::count(sightings, answer, &Sighting::answer));
    }

    sandbox::Role* veteran = nullptr;
    std::vector<Sighting> sightings;
};

TEST_BOTH_EDITIONS(ScriptedPlayersTest, EveryAnswerGivesEachPlayerTheSameFigures) {
    begin();
    const std::map<RankKind, int> ownPlaces = readBoards();
    const std::vector<ArenaPKObject> cards = readArena();
    for (const ScriptedPlayer& player : sandbox::scriptedPlayers()) readDetails(player);
    readLists();
    readCity();
    readGang();
    readTowerAndTeams();
    readDrift();
    readWhispers();
    expectAllAgree();
    for (const char* answer : {"arena", "friends", "applicants", "nearby", "city", "top ten", "gang members",
                               "gang applicants", "tower statue", "team lobby", "drift team", "whisper"}) {
        EXPECT_GT(seen(answer), 0) << answer;
    }
    EXPECT_EQ(seen("details"), static_cast<int>(sandbox::scriptedPlayers().size()));
    EXPECT_EQ(seen("nearby"), static_cast<int>(LISTED_OTHERS) + 1) << "the role and the other players, once each";

    // A board names each player once, and places the role where its own ranks say.
    std::map<std::pair<std::string, std::string>, int> named;
    for (const Sighting& sighting : sightings) {
        if (sighting.answer.starts_with("board")) ++named[{sighting.answer.substr(0, 7), sighting.name}];
    }
    for (const auto& [board, times] : named) EXPECT_EQ(times, 1) << board.first << " " << board.second;
    const auto ranks = ask<Packet_S2C_RankQuerySelfRankResult>(Packet_C2S_RankQuerySelfRank{});
    ASSERT_EQ(ranks.size(), 1U);
    for (const SelfRank& rank : ranks.front().ranks) {
        if (ownPlaces.contains(rank.type)) {
            EXPECT_EQ(rank.rank, ownPlaces.at(rank.type)) << static_cast<int>(rank.type);
        }
    }
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(ranks.front().ranks.at(static_cast<std::size_t>(RankKind::Arena)).rank, own().areaLvl);
}

TEST_BOTH_EDITIONS(ScriptedPlayersTest, AWonChallengeMovesBothPlacesOnEveryAnswer) {
    begin();
    std::vector<ArenaPKObject> cards = readArena();
    const int before = own().areaLvl;
    const auto above =
        std::ranges::find_if(cards.rbegin(), cards.rend(), [&](const auto& card) { return card.ranking < before; });
    ASSERT_NE(above, cards.rend());
    const ArenaPKObject rival = *above;
    const auto fought = ask<Packet_S2C_ArenaPKResult>(Packet_C2S_ArenaPK{rival.ranking});
    ASSERT_EQ(fought.size(), 1U);
    ASSERT_EQ(fought.front().op_result, ArenaPKResult::Fought);
    EXPECT_EQ(own().areaLvl, rival.ranking);

    const auto ranks = ask<Packet_S2C_RankQuerySelfRankResult>(Packet_C2S_RankQuerySelfRank{});
    ASSERT_EQ(ranks.size(), 1U);
    EXPECT_EQ(ranks.front().ranks.at(static_cast<std::size_t>(RankKind::Arena)).rank, rival.ranking);
    sightings.clear();
    readBoards();
    readArena();
    readDetails(*sandbox::findScripted(rival.target_id));
    expectAllAgree();
    const auto board = std::ranges::find_if(sightings, [&](const Sighting& seen) {
        return seen.answer.starts_with(fmt::format("board {}", static_cast<int>(RankKind::Arena))) &&
               seen.name == rival.target_name;
    });
    ASSERT_NE(board, sightings.end());
    EXPECT_EQ(board->arenaRank, before) << "the beaten rival takes the role's place";
}

TEST_BOTH_EDITIONS(ScriptedPlayersTest, TheVeteranHisEstateAndHisGangAreNamedInTheEditionsWords) {
    begin();
    for (const std::string& text :
         {own().rolename, own().gang_flag, veteran->state<sandbox::EstateRecord>().estateName,
          server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID)->owner.in(edition)}) {
        EXPECT_EQ(holdsChinese(text), edition == Edition::Chinese) << text;
    }
    EXPECT_EQ(own().rolename, sandbox::VETERAN_NAME.in(edition));
    // A foe of the tables fights under the name that the edition's tables give it.
    for (const auto& [id, floor] : g_tower->floorList) {
        for (const TowerEnemy& enemy : floor.enemies) {
            const std::string name = sandbox::tableWord(edition, g_tower, enemy.name);
            EXPECT_EQ(holdsChinese(name), edition == Edition::Chinese) << enemy.name;
            EXPECT_EQ(
                sandbox::tableWord(Edition::Chinese, g_tower, sandbox::tableWord(Edition::Vietnamese, g_tower, name)),
                sandbox::tableWord(Edition::Chinese, g_tower, enemy.name));
        }
    }
}

}  // namespace
}  // namespace ink::test
