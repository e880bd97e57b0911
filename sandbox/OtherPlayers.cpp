// The scripted players of the world, each with one name in each edition and one set of figures, and what is built
// from them alone: the list rows, the arena's ladder and the leaderboards.
#include "sandbox/OtherPlayers.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "game/tables/xml_heroes.h"
#include "game/tables/xml_rulecfg.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/Session.h"
#include "sandbox/Tower.h"

namespace ink::sandbox {
namespace {

// The townsfolk take this id and the four after it, and the travellers number on from there to
// 7000000021. The ids of all groups must stay apart, because findScripted returns the first match
// in the roster. They do not fit 32 bits, so keep them in 64.
constexpr std::int64_t FIRST_TOWNSMAN = 7'000'000'001;
// The rungs on which the role's ladder starts: 120 lies just below the townsman at 117 and above
// the traveller at 300, and 900 lies below every scripted entrant.
constexpr int VETERAN_ARENA_RANK = 120, NEW_ROLE_ARENA_RANK = 900;

/// The travellers, after the townsfolk.
constexpr std::array<std::array<const char*, 2>, 16> TRAVELLERS{{
    {"沈青崖", "Thanh"},
    {"叶听雨", "Vũ"},
    {"顾寒江", "Giang"},
    {"白芷", "Bạch"},
    {"江小舟", "Chu"},
    {"洛千山", "Sơn"},
    {"温如玉", "Ngọc"},
    {"唐不二", "Nhị"},
    {"秦望北", "Bắc"},
    {"柳飞絮", "Nhứ"},
    {"莫问天", "Thiên"},
    {"云出岫", "Vân"},
    {"萧远舟", "Tiêu"},
    {"石惊涛", "Thạch"},
    {"钟晚晴", "Tình"},
    {"韩铁衣", "Thiết"},
}};

/// The members of the veteran's gang, with their levels.
struct Member {
    std::int64_t id;
    const char *chinese, *vietnamese;
    int level;
};
// The veteran himself is the chairman, so none of these has the id that chairmanOf gives for his
// gang, and scriptedMembersOf lists them in the order of this table.
constexpr std::array<Member, 6> VETERAN_GANG_MEMBERS{{
    {9001, "裴若尘", "Bùi", 72},
    {9002, "柳含霜", "Sương", 66},
    {9003, "石破天", "Phá", 58},
    {9004, "云中鹤", "Hạc", 51},
    {9005, "林小蝶", "Điệp", 40},
    {9006, "顾长风", "Trường", 33},
}};
constexpr std::array<Member, 2> APPLICANTS{{{9101, "夏侯望", "Vọng", 35}, {9102, "秦小楼", "Lâu", 28}}};

/// The chairmen of the scripted gangs: in Chinese a family name and a given name each, so that no two share a name;
/// in Vietnamese a given name each, one syllable, as a player can type a name.
constexpr std::array<const char*, 6> CHAIRMEN_FAMILIES{"萧", "慕容", "白", "司空", "欧阳", "上官"};
// Six families and five given names make 30 pairs for the 29 gangs from 2 to 30, so the last pair
// stays free. More gangs than pairs would make the at calls in makeRoster throw.
constexpr std::array<const char*, 5> CHAIRMEN_GIVEN{"远山", "秋", "玉堂", "摘", "断"};
// One name for each pair, in the order that makeRoster counts them. The size follows the two
// arrays above, so a new family needs five more names here; without them the array would end in
// null pointers.
constexpr std::array<const char*, CHAIRMEN_FAMILIES.size() * CHAIRMEN_GIVEN.size()> CHAIRMEN_VIETNAMESE{
    "An",   "Ân",   "Du",    "Kỳ",   "Lộ",    "Sa",  "Lê",   "Mai",  "Hà",   "Tú",
    "Vy",   "Khải", "Khang", "Khôi", "Kiên",  "Lâm", "Long", "Minh", "Nam",  "Ngân",
    "Nghi", "Nhân", "Phúc",  "Quân", "Quang", "Tâm", "Thái", "Thảo", "Uyên", "Xuân"};

/// Those whom the role meets in the events, each with his figure, level and id.
struct EventPlayer {
    std::int64_t id;
    const char *chinese, *vietnamese;
    WorldPart part;
    int heroId, level;
};
// Latecomers have a part of their own, so scriptedIn does not return them with the group that they
// join later. Within one part the order of the rows is the order in which scriptedIn lists them.
constexpr std::array<EventPlayer, 25> EVENT_PLAYERS{{
    {932001, "张铁山", "Trương", WorldPart::Miner, 100001, 46},
    {932002, "柳青眉", "My", WorldPart::Miner, 100002, 52},
    {932003, "段无涯", "Nhai", WorldPart::Miner, 100003, 49},
    {932004, "霍青锋", "Hoắc", WorldPart::Miner, 100001, 55},
    {932005, "白小蝶", "Kiều", WorldPart::Miner, 100002, 43},
    {930001, "夜行客", "Dạ", WorldPart::EscapeRival, 100001, 24},
    {930002, "独孤雁", "Nhạn", WorldPart::EscapeRival, 100002, 31},
    {930003, "柳七", "Thất", WorldPart::EscapeRival, 100003, 38},
    {930004, "霹雳手", "Sấm", WorldPart::EscapeRival, 100004, 45},
    {930005, "白衣僧", "Tăng", WorldPart::EscapeRival, 100000, 52},
    {930006, "燕十三娘", "Yến", WorldPart::EscapeRival, 100002, 59},
    {930051, "迟来客", "Trì", WorldPart::EscapeLatecomer, 100003, 47},
    {870001, "镇远侯", "Hầu", WorldPart::Defender, 100001, 68},
    {870002, "柳如烟", "Như", WorldPart::Defender, 100002, 57},
    {870003, "铁臂韩七", "Hàn", WorldPart::Defender, 100003, 44},
    {870004, "秦明月", "Hằng", WorldPart::DefenderLatecomer, 100004, 51},
    {890001, "赤霄客", "Xích", WorldPart::HiredSword, 100001, 50},
    {890002, "断云刀", "Đao", WorldPart::HiredSword, 100002, 47},
    {890003, "孤鸿", "Hồng", WorldPart::HiredSword, 100003, 44},
    {890004, "追风郎", "Lang", WorldPart::HiredSword, 100004, 41},
    {890005, "寒江雪", "Tuyết", WorldPart::HiredSword, 100000, 38},
    {890006, "青锋", "Kiếm", WorldPart::HiredSword, 100001, 35},
    {890007, "醉刀客", "Túy", WorldPart::CityLatecomer, 100003, 46},
    {950001, "听雨客", "Thính", WorldPart::GraveGuide, 100002, 32},
    {950002, "青衫", "Lam", WorldPart::GraveGuide, 100004, 37},
}};

/// The hall of fame's elites: a given name and the number of the elite, on one of four servers.
constexpr std::int64_t FIRST_ELITE_ID = 960'000;
// Together 96 elites, with seeds from 1 to 96. Each seed also needs its own entry in
// ELITE_VIETNAMESE, at the index one below it.
constexpr int ELITE_DIFFICULTIES = 3, ELITES_A_DIFFICULTY = 32;
/// In Chinese a given name and the number of the elite; in Vietnamese a name of its own for each.
constexpr std::array<const char*, 8> ELITE_NAMES{"凌霄",   "慕容雪", "燕南飞", "苏青衣",
                                                 "楚留云", "白晚晴", "韩孤鸿", "花弄影"};
constexpr std::array<const char*, static_cast<std::size_t>(ELITE_DIFFICULTIES) * ELITES_A_DIFFICULTY> ELITE_VIETNAMESE{
    "Ảnh",  "Bách",  "Bảo",   "Băng",  "Bình",  "Cầm",   "Cẩn",   "Cát",    "Chi",   "Chính",  "Cúc",   "Cường",
    "Đại",  "Đan",   "Đạt",   "Đình",  "Định",  "Đông",  "Dung",  "Dũng",   "Dương", "Duy",    "Gia",   "Hạ",
    "Hải",  "Hân",   "Hạnh",  "Hào",   "Hiên",  "Hiền",  "Hiệp",  "Hiếu",   "Hòa",   "Hoài",   "Hoàn",  "Hoàng",
    "Huệ",  "Hùng",  "Hưng",  "Hương", "Huy",   "Huyền", "Kha",   "Khanh",  "Khiêm", "Kim",    "Lạc",   "Lăng",
    "Liên", "Lĩnh",  "Lộc",   "Luân",  "Lực",   "Mẫn",   "Mộc",   "Nga",    "Nghĩa", "Nguyên", "Nhàn",  "Nhật",
    "Nhi",  "Nhiên", "Ninh",  "Oanh",  "Phi",   "Phú",   "Phụng", "Phương", "Quế",   "Quyên",  "Quỳnh", "Tấn",
    "Tần",  "Thắng", "Thi",   "Thiện", "Thịnh", "Thông", "Thục",  "Thư",    "Thúy",  "Tiên",   "Tín",   "Toàn",
    "Trâm", "Trí",   "Trinh", "Trúc",  "Trung", "Tùng",  "Tường", "Uy",     "Văn",   "Việt",   "Vinh",  "Vĩnh"};
/// Servers beyond those that the editions' lists offer, numbered on from them, so that no elite seems to share a
/// server with the role.
constexpr std::array<std::array<const char*, 2>, 4> ELITE_SERVERS{{{"五服 青龙", "S5 Thanh Long"},
                                                                   {"六服 白虎", "S6 Bạch Hổ"},
                                                                   {"七服 朱雀", "S7 Chu Tước"},
                                                                   {"八服 玄武", "S8 Huyền Vũ"}}};

// Derives every figure of an elite from its seed, which must be from 1 to 96. Power rises with
// each seed, from 41500 to 184000, so each difficulty is stronger throughout than the one before,
// while level and inner force run in cycles of 30.
ScriptedPlayer elite(int seed) {
    // The given names repeat every 8 seeds, so the seed is appended to the Chinese name to keep it
    // unique: seeds 1 and 9 share a given name but end in 1 and 9. As 8 is a multiple of the 4
    // servers, a given name stays on one server.
    const char* given = ELITE_NAMES.at(static_cast<std::size_t>(seed) % ELITE_NAMES.size());
    const auto& server = ELITE_SERVERS.at(static_cast<std::size_t>(seed) % ELITE_SERVERS.size());
    // Runs from 60 to 89 and starts over: seed 29 gives 89, seed 30 gives 60.
    const int level = 60 + seed % 30;
    return {.id = FIRST_ELITE_ID + seed,
            .name = {given + std::to_string(seed), ELITE_VIETNAMESE.at(static_cast<std::size_t>(seed) - 1)},
            .heroId = FIRST_ROLE_HERO_ID + seed % ROLE_TYPE_COUNT,
            .level = level,
            .power = 40'000 + 1'500 * seed,
            .innerForce = static_cast<std::int16_t>(20 + seed % 30),
            .innerForceRound = seed % 3 == 0 ? 1 : 0,
            .wealth = 60'000.0 * level,
            .towerFloor = level / 5,
            .online = true,
            .part = WorldPart::Elite,
            .server = {server[0], server[1]}};
}

std::int16_t innerForceAt(int level) {
    return static_cast<std::int16_t>(level / 3);
}

// Ids that follow one another take the role types in turn, so a numbered group shows a mix of
// figures without a table of them.
int roleTypeOf(std::int64_t id) {
    return FIRST_ROLE_HERO_ID + static_cast<int>(id % ROLE_TYPE_COUNT);
}

// Builds a townsman from his inner force. 23 gives level 76, if the cap allows it, power 34500 and
// wealth 3450000.
ScriptedPlayer townsman(int index, const char* chinese, const char* vietnamese, int heroId, std::int16_t innerForce,
                        int arenaRank, int gangId, int towerFloor) {
    // Strong in inner force, yet never above the level that a role can reach.
    const int level = std::min(30 + 2 * innerForce, g_rulecfg->common.character.max_level);
    // Comes from the inner force and not from the capped level, so townsfolk who share the top
    // level still differ in power and wealth.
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
            .online = true,
            .part = WorldPart::Townsman};
}

// Derives a player's figures from level and id alone, so they are the same in each run. Level 72
// with id 9001 gives power 64800, inner force 24, tower floor 14 and evil 30, and the odd id makes
// him offline. He gets no arena rank, which keeps him off the ladder unless makeRoster sets one.
ScriptedPlayer scripted(std::int64_t id, const char* chinese, const char* vietnamese, int level, int gangId,
                        WorldPart part) {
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
            .online = id % 2 == 0,
            .part = part};
}

// Builds the whole roster in a fixed order on which other code relies: the townsfolk at 0 to 4 and
// the travellers at 5 to 20 are reached by index below, and otherPlayers lists exactly these. A
// new group belongs after the travellers.
std::vector<ScriptedPlayer> makeRoster() {
    // The townsfolk, each with his own figure: the arena's first three, and the two right above the veteran; two lead
    // gangs of their own.
    std::vector<ScriptedPlayer> players{
        townsman(0, "燕归人", "Quy", 100001, 44, 1, SWORD_GANG_ID, 25),
        townsman(1, "苏挽月", "Nguyệt", 100002, 23, 2, 0, 18),
        townsman(2, "铁无双", "Song", 100003, 35, 3, BLADE_GANG_ID, 22),
        townsman(3, "小铃铛", "Linh", 100004, 6, 112, 0, 4),
        townsman(4, "陆长风", "Phong", 100001, 15, 117, 0, 12),
    };
    // townsman has no parameter for the round, so it is set afterwards, by position.
    players[2].innerForceRound = 1;
    for (const auto& [chinese, vietnamese] : TRAVELLERS) {
        // Starts at 5, after the townsfolk, and grows with each push, so it serves at once as
        // index, as offset of the id and as measure of strength. The first traveller has level 20,
        // the last, with number 20, level 80.
        const int number = static_cast<int>(players.size());
        ScriptedPlayer traveller =
            scripted(FIRST_TOWNSMAN + number, chinese, vietnamese, 4 * number, 0, WorldPart::Traveller);
        // The next lines replace what scripted derived from the level; wealth, evil and tower
        // floor stay. For number 5, power becomes 4500 instead of 18000 and inner force 10 instead
        // of 6. Every third number is offline, whatever its id.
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
    // Touches the roster's places 5 to 12; the later travellers stay without a gang.
    for (std::size_t index = 0; index < ROVERS_GANGS.size(); ++index) players[5 + index].gangId = ROVERS_GANGS[index];
    for (const Member& member : VETERAN_GANG_MEMBERS)
        players.push_back(scripted(member.id, member.chinese, member.vietnamese, member.level, VETERAN_GANG_ID,
                                   WorldPart::GangMember));
    for (const Member& applicant : APPLICANTS)
        players.push_back(
            scripted(applicant.id, applicant.chinese, applicant.vietnamese, applicant.level, 0, WorldPart::Applicant));
    for (int gangId = FIRST_SCRIPTED_GANG_ID; gangId <= LAST_SCRIPTED_GANG_ID; ++gangId) {
        const int at = gangId - FIRST_SCRIPTED_GANG_ID;
        const auto index = static_cast<std::size_t>(at);
        // The index counts through the given names within each family. Gang 10 has index 8, so
        // family 1 and given name 3, the Vietnamese name at 8 and level 48. Levels start again at
        // 40 after 20 gangs, with gang 22.
        const std::string chinese = std::string(CHAIRMEN_FAMILIES.at(index / CHAIRMEN_GIVEN.size())) +
                                    CHAIRMEN_GIVEN.at(index % CHAIRMEN_GIVEN.size());
        ScriptedPlayer chairman = scripted(chairmanOf(gangId), chinese.c_str(), CHAIRMEN_VIETNAMESE.at(index),
                                           40 + at % 20, gangId, WorldPart::Chairman);
        players.push_back(chairman);
    }
    for (const EventPlayer& player : EVENT_PLAYERS) {
        ScriptedPlayer met = scripted(player.id, player.chinese, player.vietnamese, player.level, 0, player.part);
        // The table's figure replaces the one that scripted took from the id; all else still
        // follows from the level.
        met.heroId = player.heroId;
        players.push_back(met);
    }
    for (int seed = 1; seed <= ELITE_DIFFICULTIES * ELITES_A_DIFFICULTY; ++seed) players.push_back(elite(seed));
    return players;
}

// The five townsfolk and the 16 travellers, who must stay the first 21 of the roster.
constexpr std::size_t LISTED_OTHERS = 5 + TRAVELLERS.size();

}  // namespace

const std::vector<ScriptedPlayer>& scriptedPlayers() {
    // Built once, at the first call, which must come after the rule table is loaded, since
    // townsman reads the highest level from it. The list does not change afterwards, so the
    // pointers that the finders below return stay valid while the program runs.
    static const std::vector<ScriptedPlayer> players = makeRoster();
    return players;
}

// Null for an id outside the roster; leaderboard takes that to mean the role itself.
const ScriptedPlayer* findScripted(std::int64_t id) {
    const auto& players = scriptedPlayers();
    const auto found = std::ranges::find(players, id, &ScriptedPlayer::id);
    return found == players.end() ? nullptr : &*found;
}

// An id that is not in the roster gets the first role type's figure, so callers need no check of
// their own.
int figureOf(std::int64_t id) {
    const ScriptedPlayer* player = findScripted(id);
    return player ? player->heroId : FIRST_ROLE_HERO_ID;
}

// Matches the name of either edition, whichever the asker plays. Should two players share a name,
// the earlier in the roster is found.
const ScriptedPlayer* scriptedNamed(const std::string& name) {
    const auto& players = scriptedPlayers();
    const auto found =
        std::ranges::find_if(players, [&](const ScriptedPlayer& player) { return player.name.isEither(name); });
    return found == players.end() ? nullptr : &*found;
}

std::vector<const ScriptedPlayer*> scriptedIn(WorldPart part) {
    std::vector<const ScriptedPlayer*> players;
    for (const ScriptedPlayer& player : scriptedPlayers()) {
        if (player.part == part) players.push_back(&player);
    }
    return players;
}

const ScriptedPlayer& hallOfFameElite(int difficulty, int place) {
    const int seed = (difficulty - 1) * ELITES_A_DIFFICULTY + place;
    // Both numbers are checked, as a wrong place could still give a valid seed: place 33 of
    // difficulty 1 would be seed 33, the first of difficulty 2. Place 5 of difficulty 2 is seed
    // 37. Within these bounds the elite is in the roster, so the result of findScripted can be
    // dereferenced.
    if (difficulty < 1 || difficulty > ELITE_DIFFICULTIES || place < 1 || place > ELITES_A_DIFFICULTY) {
        throw std::out_of_range(fmt::format("no elite at place {} of difficulty {}", place, difficulty));
    }
    return *findScripted(FIRST_ELITE_ID + seed);
}

// The chairman comes first, though the roster has him after townsfolk and travellers. For the
// blade's gang that gives the chairman 10011, then one townsman, then two travellers. Gang 0 would
// gather players without a gang.
std::vector<const ScriptedPlayer*> scriptedMembersOf(int gangId) {
    std::vector<const ScriptedPlayer*> members;
    for (const ScriptedPlayer& player : scriptedPlayers()) {
        if (player.gangId != gangId) continue;
        if (player.id == chairmanOf(gangId)) {
            members.insert(members.begin(), &player);
        } else {
            members.push_back(&player);
        }
    }
    return members;
}

// Reads the gang as the world began with it, so later changes in GangWorld do not show here. A
// player without a gang gets an empty one.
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

// The ladder is sparse: it holds rungs 1, 2, 3, 112, 117 and 300 and the role's own. Names are
// stored in the edition that the role has at this moment.
ArenaLadder::ArenaLadder(Role& role) {
    for (const ScriptedPlayer& player : scriptedPlayers()) {
        if (player.arenaRank == 0) continue;
        places[player.arenaRank] = {player.id, player.name.in(role.edition), player.heroId, player.level};
    }
    const RoleRecord& record = role.state<RoleRecord>();
    // Where the role would start; the loop after it moves down to the next free rung, so that no
    // scripted entrant is overwritten.
    int own = role.isVeteran() ? VETERAN_ARENA_RANK : NEW_ROLE_ARENA_RANK;
    while (places.contains(own)) ++own;
    places[own] = {record.roleid, record.rolename, record.hero_id, record.level};
}

// 0 means that this id is not on the ladder, which moveTo relies on.
int ArenaLadder::rankingOf(std::int64_t roleId) const {
    for (const auto& [ranking, entrant] : places) {
        if (entrant.id == roleId) return ranking;
    }
    return 0;
}

void ArenaLadder::moveTo(std::int64_t roleId, int ranking) {
    const int own = rankingOf(roleId);
    if (own == 0 || own == ranking) return;
    // Both entrants change places: from 120 to 117, the one at 117 drops to 120. If the target
    // rung is vacant, the index operator first makes an empty entrant there, which the swap brings
    // to the old rung; the next line removes it, so that no nameless place remains.
    std::swap(places[own], places[ranking]);
    if (places[own].id == 0) places.erase(own);
}

// Builds the board afresh at each call. The arena's board copies the ladder with its gaps; the
// other boards gather the scripted players and the role, sort them by one figure and number them
// from 1.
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

    // The figure by which a scripted player is ranked. A new kind must be added both here and to
    // the role's own value below: without that it would use the tower floor here and the level
    // there.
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
        // Players of other servers stand on their own servers' boards.
        if (!player.server.chinese.empty()) continue;
        board.push_back({.id = player.id,
                         .name = player.name.in(session.edition),
                         .innerForce = player.innerForce,
                         .innerForceRound = player.innerForceRound,
                         .value = figure(player)});
    }
    // The level stands unless one of the next lines replaces it with the role's figure for this
    // kind.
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
    // Highest first. The sort is stable and the role was added last, so on a tie it stands below
    // the scripted players with the same value.
    std::ranges::stable_sort(board, std::greater{}, &BoardPlace::value);
    // Places are given only after the sort, and equal values still get places of their own.
    for (std::size_t index = 0; index < board.size(); ++index) board[index].place = static_cast<int>(index) + 1;
    return board;
}

}  // namespace ink::sandbox
