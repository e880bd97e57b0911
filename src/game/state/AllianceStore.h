#pragma once

#include <optional>
#include <set>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline auto& g_alliLeaderInfo = roleStore<AlliSealLeader>();

inline constexpr int ALLIANCE_MATERIAL_GOAL = 100;
inline constexpr int ALLIANCE_ENEMY_GOAL = 5;
/// The most material points a role earns in a day.
inline constexpr int ALLIANCE_DAILY_POINTS = 1500;

struct AlliTaskState {
    /// The material handed in and the enemies beaten; each is -1 once its reward is taken.
    int count1{}, count2{};
    /// The material stock of the alliance's map, and the role's material score of the day.
    int curItemCount{}, leftCount{};
};

inline auto& g_allianceTaskInfo = roleStore<AlliTaskState>();

/// A task's reward asked for, and the window that asked: the answer is told there alone.
struct AllianceClaim {
    AllianceTask task{};
    Asker asker;
};

struct AllianceState {
    /// The last material reply, whatever its result.
    std::optional<Packet_s2c_AlliGetMaterial> material;
    /// A join and a follow of the gang's alliance asked for. The server answers each, a refusal too; an answer that
    /// nothing asked for changes no alliance and grants no gold.
    PendingRequestQueue<int> join;
    PendingRequestQueue<bool> follow;
    /// A claim sent again after a time-out is answered too, each by its own task.
    PendingRequestQueue<AllianceClaim> taskReward;
    /// The commission asked for, by the window that asked. The server answers each, a refusal too.
    PendingRequestQueue<Asker> commission;
    /// A paid exit from the alliance, with the window that asked. The server answers each, a refusal too: an exit sent
    /// again after its time-out is answered twice, and the answer that leaves may be the second.
    PendingRequestQueue<Asker> exit;
    /// Hand-in points gathered towards the next activeness report. It goes with the role, so another role of the
    /// same run starts from none.
    int commitScore{};
};

inline auto& g_alliance = roleStore<AllianceState>();

/// The material a figure may carry before robbing is refused.
inline constexpr int ALLIANCE_CARRY_LIMIT = 100;

/// A hand-in asked for: the visit of the map it was asked on, and the store count shown then.
struct AllianceHandIn {
    int visit{};
    int storeCount{};
};

/// The alliance map the player is on, as its replies tell it.
struct AllianceMapState {
    /// The map asked for (1 to 4). The server answers each, a refusal too: a map asked for again after its time-out
    /// is answered twice, and the answer that moves the player may be the second.
    PendingRequestQueue<int> enter;
    /// The map shown, 1 to 4; 0 before one is.
    int sceneID{};
    /// The border land was asked for while a seal event ran: the map is shown for the seal.
    bool isAlliSeal = false;
    /// The stores and guards of the map shown; absent until its scene reply.
    std::optional<Packet_s2c_AlliInfo> sceneInfo;
    /// The other roles that the map shown has listed or seen arrive, until each leaves.
    std::set<std::int64_t> present;
    /// Counts the maps the player has been let onto, so that an answer knows whether it is for the map shown.
    int visit{};
    /// The robberies asked for, by the visit they were asked on. One asked for again after a time-out is answered
    /// too; an answer for a map the player has left opens nothing on the one he is on.
    PendingRequestQueue<int> rob;
    /// The hand-ins asked for; each answer is booked by its own.
    PendingRequestQueue<AllianceHandIn> handIn;
};

inline auto& g_alliMap = roleStore<AllianceMapState>();

/// The seal event as the border land shows it: the player's sealing, the rankings and the time left. It starts anew
/// each time the border land is asked for during the event.
struct AllianceSealBoard {
    std::optional<Packet_s2c_AlliUpdateSealInfo> ownProgress;
    /// The own gang's place; 0 while it has none.
    int gangRank{}, gangScore{};
    /// By rank, from the first.
    std::vector<AlliSealGangRank> gangs;
    std::vector<AlliSealRoleRank> roles;
    /// The player's own place; 0 while none has come.
    int ownRank{}, ownScore{};
    /// The first time-left broadcast; later ones change nothing while it runs.
    std::optional<Countdown> timeLeft;
    /// The player's outcome once the event ended.
    std::optional<Packet_s2c_AlliSealEndRoleNtf> result;
};

inline auto& g_alliSealBoard = roleStore<AllianceSealBoard>();

/// A material reply has been booked.
inline Signal<> allianceMaterialChanged;
/// A task list has been booked, or a task's reward taken.
inline Signal<> allianceTasksChanged;
/// A task's reward has been answered, taken or refused; and the commission has been taken. The last flag tells whether
/// the player still waited for the answer: one that comes after the wait gave up is booked, and told nowhere.
inline Signal<const AllianceClaim&, bool, bool> allianceTaskClaimAnswered;
inline Signal<const Asker&, bool> allianceCommissionTaken;
/// The role has joined an alliance, or follows its gang's choice: the alliance it now has.
inline Signal<int> allianceChosen;
/// The role has paid to leave its alliance, as it asked from that screen.
inline Signal<const Asker&> allianceLeft;

/// The player has been let onto an alliance map (1 to 4).
inline Signal<int> allianceMapEntered;
/// The store count or the guards of the map shown have changed.
inline Signal<> allianceSceneChanged;
/// Figures for the map: those present, and one that has come.
inline Signal<const Packet_S2C_AlliMapRolePositions&> allianceRolesListed;
inline Signal<const Packet_S2C_AlliMapRoleLoginNtf&> allianceRoleArrived;
/// The robbery that the player asked for may begin.
inline Signal<> allianceRobStarted;
/// A role on the map now carries `curRobCount`.
inline Signal<const Packet_s2c_AlliRobNtf&> allianceRobbed;
/// The player's hand-in, with the amount it added to the store, and whether the player still waited for it.
inline Signal<const AlliSubmitted&, int, bool> allianceHandedIn;
/// Another role's hand-in, with its amount; only one that the map shown has listed or seen arrive counts.
inline Signal<const Packet_s2c_AlliSubmitNtf&, int> allianceOtherHandedIn;
inline Signal<const Packet_s2c_AlliPkNpcNtf&> allianceGuardFought;
inline Signal<int> allianceGuardRefreshed;
inline Signal<const AlliPkPlayerNotice&> alliancePlayersFought;
/// The leader of the last seal event has been told.
inline Signal<> allianceLeaderChanged;
/// The seal event has begun.
inline Signal<> allianceSealStarted;
inline Signal<const Packet_s2c_AlliUpdateSealInfo&> allianceSealProgress;
/// A ranking, the own place or the time left of the seal event has changed.
inline Signal<> allianceSealBoardChanged;
/// The roles' ranking has come, just before the board's change is told.
inline Signal<> allianceSealRolesRanked;
/// The seal event has ended for the player, whose outcome is booked.
inline Signal<> allianceSealResult;

/// Asks to be put on an alliance map; false while an earlier request waits. Asking for the border land during a seal
/// event starts the seal board anew and sets the options that the event plays with.
bool requestAllianceMap(AlliEnterWay how, int sceneID);

/// Asks to rob the pile of the map shown, and to hand in what the player carries; false while one waits.
bool requestAllianceRob();
bool requestAllianceHandIn();

/// The material in the store of the map shown; 0 before its scene reply.
int allianceStoreCount();

/// Books a task list; a record the list lacks changes nothing.
void bookAllianceTasks(const Packet_s2c_AlliGetTasks& list);

/// Asks to join an alliance (1 to 3, or any), and to follow the one the gang's owner chose; false while one waits.
bool requestAllianceJoin(int alliance);
bool requestAllianceFollow();

/// Asks for a task's reward, and for the commission; false while one is under way.
bool claimAllianceTask(AllianceTask task, Asker asker = {});
bool claimAllianceCommission(Asker asker);

/// Books the points of a hand-in: the day's points, held to their most, and one activeness report for each 100
/// gathered, at most one a hand-in.
void bookAllianceHandInPoints(int addScore);

/// A task's progress as booked; -1 once its reward is taken.
int allianceTaskProgress(AllianceTask task);

}  // namespace ink
