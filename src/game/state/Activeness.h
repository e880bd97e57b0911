#pragma once

#include "game/protocol/protocol_s2c_activeness.h"
#include "game/state/Store.h"

namespace ink {

/// What counts towards the day's activeness. The values are the rows of `g_activeness`.
enum class Deed {
    StoryInstance = 1,
    OpenInstance = 2,
    Tower = 3,
    TeamInstance = 4,
    BossChallenge = 5,
    SectTrial = 6,
    DriftWar = 7,
    BookHouse = 8,
    WingPractice = 9,
    Travel = 10,
    IntruderDefence = 11,
    EscapeKill = 12,
    TreasureWar = 13,
    DailyLogin = 14,
    TravelMoney = 15,
    AllianceTask = 16,
    DailyTask = 17,
    Arena = 18,
    GangContribution = 19,
    CityTask = 20,
    TreasureHunt = 21,
    Mining = 22,
    Fishing = 23,
    MaterialProduction = 24,
    Booth = 25,
    ServantMassage = 26,
    ServantMusic = 27,
    ServantTease = 28,
    EstateChores = 29,
};

/// The chests are numbered from 1.
inline constexpr int ACTIVENESS_CHESTS = 5;

/// Only the server's replies change it.
inline auto& activenessInfo = roleStore<ActivenessInfo>();

namespace Activeness {

/// Reports one occurrence, unless the server has already counted the day's maximum.
void finishTask(Deed deed);
int timesDone(int taskId);

/// Every chest up to the highest claimed one counts as claimed.
bool isClaimed(int chest);
bool canClaim(int chest);
/// Whether any chest can be claimed now.
bool haveReward();

}  // namespace Activeness
}  // namespace ink
