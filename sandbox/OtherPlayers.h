#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/protocol/MapRoleInfo.h"
#include "game/protocol/RankKind.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/tables/Edition.h"
#include "sandbox/Language.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

class Session;

/// The veteran's name in each edition.
inline const Worded VETERAN_NAME{"沈听澜", "Lan"};
/// That of a new role, as the sandbox makes it: in each edition a name that nobody of the world bears.
inline const Worded NEWCOMER_NAME{"叶小舟", "Diệp"};

/// What a scripted player is in the world: where the role meets him beside the lists, the boards and the maps.
enum class WorldPart {
    Townsman,
    Traveller,
    GangMember,
    Applicant,
    Chairman,
    /// Of the mine battle's two camps.
    Miner,
    EscapeRival,
    /// Joins the escape kill's map a little after the role.
    EscapeLatecomer,
    /// Holds the castle against the intruders beside the role.
    Defender,
    /// Comes to the castle a little after the fighting starts, and goes again before it ends.
    DefenderLatecomer,
    /// Fills a gang's camp on a city war's field.
    HiredSword,
    /// Comes to the role's camp on a city war's field once the war is fought, and leaves before it ends.
    CityLatecomer,
    /// Has beaten a god weapon's seal and left his fight to be watched.
    GraveGuide,
    /// Of the hall of fame, from the championship of several servers.
    Elite,
};

/// A scripted player of the world. Every answer that names him takes his name and his figures from here, so that
/// the boards, the arena, the lists, the maps, the events and his own record agree.
struct ScriptedPlayer {
    std::int64_t id{};
    Worded name;
    /// The role type, which is his figure.
    int heroId{};
    int level{}, power{};
    std::int16_t innerForce{};
    std::int32_t innerForceRound{};
    /// His place on the arena's ladder; 0 when he is not on it.
    int arenaRank{};
    /// 0 with no gang.
    int gangId{};
    double wealth{};
    int evil{};
    /// The highest tower floor that he has passed, counted from 0.
    int towerFloor{};
    bool online{};
    WorldPart part{};
    /// The server that he plays on; empty for this one.
    Worded server;
};

/// Every scripted player: first the five townsfolk, then the travellers, then the gangs' members and chairmen and
/// those who apply to the veteran's gang.
const std::vector<ScriptedPlayer>& scriptedPlayers();
const ScriptedPlayer* findScripted(std::int64_t id);
/// His figure, wherever a list or a hall shows him; the first role type for someone who is none of them.
int figureOf(std::int64_t id);
/// By his name in either edition.
const ScriptedPlayer* scriptedNamed(const std::string& name);
/// Everyone of that part, in the roster's order.
std::vector<const ScriptedPlayer*> scriptedIn(WorldPart part);
/// The hall of fame's elite at a place, 1 to 32, of a difficulty, 1 to 3.
const ScriptedPlayer& hallOfFameElite(int difficulty, int place);
/// The scripted players of the gang: its chairman first, when a scripted player chairs it.
std::vector<const ScriptedPlayer*> scriptedMembersOf(int gangId);

/// The gang's name and flag, and the alliance of a scripted player.
struct PlayersGang {
    std::string name, flag;
    int alliance{};
};
PlayersGang gangOfScripted(const ScriptedPlayer& player, Edition edition);

/// The player as a list row, in the words of the edition.
FriendInfo listedPlayer(const ScriptedPlayer& player, Edition edition);
/// The player as a map's messages describe him, without the looks of the townsfolk.
MapRoleInfo mapRoleOf(const ScriptedPlayer& player, Edition edition);

/// The townsfolk and the travellers: enough to fill a second page of nearby players, named as the servers of the
/// edition name them.
std::vector<FriendInfo> otherPlayers(Edition edition);

/// A place on the arena's ladder.
struct ArenaEntrant {
    std::int64_t id{};
    std::string name;
    int heroId{}, level{};
};

/// The arena's ladder as the role meets it: the scripted players at their places, and the role at its own (the
/// veteran at 120, a new role at 900). A won challenge swaps two places. Reach it with `role.state<ArenaLadder>()`.
struct ArenaLadder {
    explicit ArenaLadder(Role& role);
    /// 0 for someone who is not on it.
    int rankingOf(std::int64_t roleId) const;
    /// Puts someone on the ladder at `ranking`, and whoever stood there at his place.
    void moveTo(std::int64_t roleId, int ranking);

    std::map<int, ArenaEntrant> places;
};

/// A row of a leaderboard: who, and the figure by which the board orders him.
struct BoardPlace {
    std::int64_t id{};
    std::string name;
    std::int16_t innerForce{};
    std::int32_t innerForceRound{};
    int place{};
    double value{};
};

/// Everyone on the board of that kind in order, the role among them, from the same figures as every other answer:
/// level, power, wealth, evil, the arena's ladder and the tower's floors.
std::vector<BoardPlace> leaderboard(Session& session, RankKind kind);

}  // namespace ink::sandbox
