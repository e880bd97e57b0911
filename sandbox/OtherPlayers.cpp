// The scripted players of the world, each with one name in each edition and one set of figures, and what is built
// from them alone: the list rows, the arena's ladder and the leaderboards.
#include "sandbox/OtherPlayers.h"

#include <algorithm>
#include <array>

#include "game/tables/xml_heroes.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/Session.h"
#include "sandbox/Tower.h"

namespace ink::sandbox {
namespace {

constexpr std::int64_t FIRST_TOWNSMAN = 7'000'000'001;
constexpr int VETERAN_ARENA_RANK = 120, NEW_ROLE_ARENA_RANK = 900;

/// The travellers, after the townsfolk.
constexpr std::array<std::array<const char*, 2>, 16> TRAVELLERS{{
    {"沈青崖", "Thanh"},
    {"叶听雨", "DiệpVũ"},
    {"顾寒江", "Giang"},
    {"白芷", "Bạch"},
    {"江小舟", "Chu"},
    {"洛千山", "LạcSơn"},
    {"温如玉", "Ngọc"},
    {"唐不二", "BấtNhị"},
    {"秦望北", "TầnBắc"},
    {"柳飞絮", "PhiNhứ"},
    {"莫问天", "Thiên"},
    {"云出岫", "VânTụ"},
    {"萧远舟", "Tiêu"},
    {"石敢当", "Thạch"},
    {"钟晚晴", "Tình"},
    {"韩铁衣", "ThiếtY"},
}};

/// The members of the veteran's gang, with their levels.
struct Member {
    std::int64_t id;
    const char *chinese, *vietnamese;
    int level;
};
constexpr std::array<Member, 6> VETERAN_GANG_MEMBERS{{
    {9001, "裴若尘", "Bùi", 72},
    {9002, "柳含烟", "Yên", 66},
    {9003, "石破天", "Phá", 58},
    {9004, "云中鹤", "Hạc", 51},
    {9005, "林小蝶", "Điệp", 40},
    {9006, "顾长风", "Trường", 33},
}};
constexpr std::array<Member, 2> APPLICANTS{{{9101, "夏侯望", "Vọng", 35}, {9102, "秦小楼", "Lâu", 28}}};

/// The chairmen of the scripted gangs: a family name and a given name each, so that no two share a name.
constexpr std::array<std::array<const char*, 2>, 6> CHAIRMEN_FAMILIES{
    {{"萧", "An"}, {"慕容", "Lê"}, {"白", "Mai"}, {"司空", "Hà"}, {"欧阳", "Tú"}, {"上官", "Vy"}}};
constexpr std::array<std::array<const char*, 2>, 5> CHAIRMEN_GIVEN{
    {{"远山", "Ân"}, {"秋", "Du"}, {"玉堂", "Kỳ"}, {"摘", "Lộ"}, {"断", "Sa"}}};

std::int16_t innerForceAt(int level) {
    return static_cast<std::int16_t>(level / 3);
}

int roleTypeOf(std::int64_t id) {
    return FIRST_ROLE_HERO_ID + static_cast<int>(id % ROLE_TYPE_COUNT);
}

ScriptedPlayer townsman(int index, const char* chinese, const char* vietnamese, int heroId, std::int16_t innerForce,
                        int arenaRank, int gangId, int towerFloor) {
    const int level = 30 + 2 * innerForce;
    const int power = 1'500 * innerForce;
    return {.id = FIRST_TOWNSMAN + index,
            .name = {chinese, vietnamese},
            .heroId = heroId,
            .level = level,
            .power = power,
            .innerForce = innerForce,
            .arenaRank = arenaRank,
            .gangId = gangId,
            .wealth = 100.0 * power,
            .towerFloor = towerFloor,
            .online = true};
}

ScriptedPlayer scripted(std::int64_t id, const char* chinese, const char* vietnamese, int level, int gangId) {
    return {.id = id,
            .name = {chinese, vietnamese},
            .heroId = roleTypeOf(id),
            .level = level,
            .power = 900 * level,
            .innerForce = innerForceAt(level),
            .gangId = gangId,
            .wealth = 60'000.0 * level,
            .evil = static_cast<int>(id % 7) * 5,
            .towerFloor = level / 5,
            .online = id % 2 == 0};
}

std::vector<ScriptedPlayer> makeRoster() {
    // The townsfolk: the arena's first five, each with his own figure; two lead gangs of their own.
    std::vector<ScriptedPlayer> players{
        townsman(0, "燕归人", "YếnQuy", 100001, 44, 80, SWORD_GANG_ID, 25),
        townsman(1, "苏挽月", "Nguyệt", 100002, 23, 95, 0, 18),
        townsman(2, "铁无双", "VôSong", 100003, 35, 105, BLADE_GANG_ID, 22),
        townsman(3, "小铃铛", "Linh", 100004, 6, 112, 0, 4),
        townsman(4, "陆长风", "Phong", 100001, 15, 117, 0, 12),
    };
    players[2].innerForceRound = 1;
    for (const auto& [chinese, vietnamese] : TRAVELLERS) {
        const int number = static_cast<int>(players.size());
        ScriptedPlayer traveller = scripted(FIRST_TOWNSMAN + number, chinese, vietnamese, 4 * number, 0);
        traveller.power = 900 * number;
        traveller.innerForce = static_cast<std::int16_t>(2 * number);
        traveller.online = number % 3 != 0;
        players.push_back(traveller);
    }
    // The first traveller stands right below the veteran on the arena's ladder. Eight travellers rove the alliance
    // maps, in gangs of the three alliances.
    players[5].arenaRank = 300;
    constexpr std::array ROVERS_GANGS{SECOND_ALLIANCE_GANG_ID, THIRD_ALLIANCE_GANG_ID, BLADE_GANG_ID,
                                      SECOND_ALLIANCE_GANG_ID, BLADE_GANG_ID,          THIRD_ALLIANCE_GANG_ID,
                                      SECOND_ALLIANCE_GANG_ID, THIRD_ALLIANCE_GANG_ID};
    for (std::size_t index = 0; index < ROVERS_GANGS.size(); ++index) players[5 + index].gangId = ROVERS_GANGS[index];
    for (const Member& member : VETERAN_GANG_MEMBERS)
        players.push_back(scripted(member.id, member.chinese, member.vietnamese, member.level, VETERAN_GANG_ID));
    for (const Member& applicant : APPLICANTS)
        players.push_back(scripted(applicant.id, applicant.chinese, applicant.vietnamese, applicant.level, 0));
    for (int gangId = FIRST_SCRIPTED_GANG_ID; gangId <= LAST_SCRIPTED_GANG_ID; ++gangId) {
        const int at = gangId - FIRST_SCRIPTED_GANG_ID;
        const auto& family = CHAIRMEN_FAMILIES.at(static_cast<std::size_t>(at) / CHAIRMEN_GIVEN.size());
        const auto& given = CHAIRMEN_GIVEN.at(static_cast<std::size_t>(at) % CHAIRMEN_GIVEN.size());
        const std::string chinese = std::string(family[0]) + given[0];
        const std::string vietnamese = std::string(family[1]) + given[1];
        ScriptedPlayer chairman =
            scripted(chairmanOf(gangId), chinese.c_str(), vietnamese.c_str(), 40 + at % 20, gangId);
        players.push_back(chairman);
    }
    return players;
}

constexpr std::size_t LISTED_OTHERS = 5 + TRAVELLERS.size();

}  // namespace

const std::vector<ScriptedPlayer>& scriptedPlayers() {
    static const std::vector<ScriptedPlayer> players = makeRoster();
    return players;
}

const ScriptedPlayer* findScripted(std::int64_t id) {
    const auto& players = scriptedPlayers();
    const auto found = std::ranges::find(players, id, &ScriptedPlayer::id);
    return found == players.end() ? nullptr : &*found;
}

const ScriptedPlayer* scriptedNamed(const std::string& name) {
    const auto& players = scriptedPlayers();
    const auto found =
        std::ranges::find_if(players, [&](const ScriptedPlayer& player) { return player.name.isEither(name); });
    return found == players.end() ? nullptr : &*found;
}

PlayersGang gangOfScripted(const ScriptedPlayer& player, Edition edition) {
    const SandboxGang* gang = foundingGang(player.gangId);
    if (!gang) return {};
    return {gang->name.in(edition), gang->flag.in(edition), gang->alliance};
}

FriendInfo listedPlayer(const ScriptedPlayer& player, Edition edition) {
    const PlayersGang gang = gangOfScripted(player, edition);
    return {.charac_id = player.id,
            .charac_name = player.name.in(edition),
            .lvl = player.level,
            .fight = player.power,
            .gang_id = player.gangId,
            .gang_name = gang.name,
            .status = static_cast<std::int8_t>(player.online),
            .if_lvl = player.innerForce,
            .innerForceRound = player.innerForceRound};
}

MapRoleInfo mapRoleOf(const ScriptedPlayer& player, Edition edition) {
    const PlayersGang gang = gangOfScripted(player, edition);
    return {.charac_id = player.id,
            .hero_id = player.heroId,
            .role_hp = 100,
            .evil_val = player.evil,
            .neigong_lvl = player.innerForce,
            .alliID = gang.alliance,
            .totems = gang.flag,
            .name = player.name.in(edition),
            .potential = player.power,
            .innerForceRound = player.innerForceRound};
}

std::vector<FriendInfo> otherPlayers(Edition edition) {
    std::vector<FriendInfo> players;
    const auto& all = scriptedPlayers();
    for (std::size_t index = 0; index < LISTED_OTHERS; ++index) players.push_back(listedPlayer(all[index], edition));
    return players;
}

ArenaLadder::ArenaLadder(Role& role) {
    for (const ScriptedPlayer& player : scriptedPlayers()) {
        if (player.arenaRank == 0) continue;
        places[player.arenaRank] = {player.id, player.name.in(role.edition), player.heroId, player.level};
    }
    const RoleRecord& record = role.state<RoleRecord>();
    int own = role.isVeteran() ? VETERAN_ARENA_RANK : NEW_ROLE_ARENA_RANK;
    while (places.contains(own)) ++own;
    places[own] = {record.roleid, record.rolename, record.hero_id, record.level};
}

int ArenaLadder::rankingOf(std::int64_t roleId) const {
    for (const auto& [ranking, entrant] : places) {
        if (entrant.id == roleId) return ranking;
    }
    return 0;
}

std::vector<BoardPlace> leaderboard(Session& session, RankKind kind) {
    const RoleRecord& record = session.state<RoleRecord>();
    const ArenaLadder& ladder = session.state<ArenaLadder>();
    std::vector<BoardPlace> board;
    if (kind == RankKind::Arena) {
        // The ladder itself: a place is the arena's ranking.
        for (const auto& [ranking, entrant] : ladder.places) {
            const ScriptedPlayer* player = findScripted(entrant.id);
            board.push_back(
                {.id = entrant.id,
                 .name = entrant.name,
                 .innerForce = player ? player->innerForce : static_cast<std::int16_t>(record.inner_force_lvl),
                 .innerForceRound = player ? player->innerForceRound : record.inner_force_round,
                 .place = ranking,
                 .value = static_cast<double>(ranking)});
        }
        return board;
    }

    const auto figure = [kind](const ScriptedPlayer& player) -> double {
        switch (kind) {
            case RankKind::Level: return player.level;
            case RankKind::CombatPower: return player.power;
            case RankKind::Wealth: return player.wealth;
            case RankKind::EvilValue: return player.evil;
            default: return player.towerFloor;
        }
    };
    for (const ScriptedPlayer& player : scriptedPlayers()) {
        board.push_back({.id = player.id,
                         .name = player.name.in(session.edition),
                         .innerForce = player.innerForce,
                         .innerForceRound = player.innerForceRound,
                         .value = figure(player)});
    }
    double own = record.level;
    if (kind == RankKind::CombatPower) own = formationPotential(session.role());
    if (kind == RankKind::Wealth) own = record.money;
    if (kind == RankKind::EvilValue) own = record.evil_val;
    if (kind == RankKind::Tower) own = floorsPassed(session);
    board.push_back({.id = record.roleid,
                     .name = record.rolename,
                     .innerForce = static_cast<std::int16_t>(record.inner_force_lvl),
                     .innerForceRound = record.inner_force_round,
                     .value = own});
    std::ranges::stable_sort(board, std::greater{}, &BoardPlace::value);
    for (std::size_t index = 0; index < board.size(); ++index) board[index].place = static_cast<int>(index) + 1;
    return board;
}

}  // namespace ink::sandbox
