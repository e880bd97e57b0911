#pragma once

#include <optional>

namespace ink {

/// Where a shortcut can take the player. `goTo` knows the way to each.
enum class Destination {
    AccountInfo,
    Activeness,
    ActivityCalendar,
    AllianceBase,
    AllianceChoice,
    AllianceSeal,
    Arena,
    BookHouse,
    BossLadder,
    Championship,
    CityTaskGiver,
    CityTransportPoint,
    CityWar,
    DailyTaskGiver,
    Digging,
    DriftWar,
    EscapeKill,
    Estate,
    EstateChores,
    EstateWing,
    EstateWorkshop,
    FightRanking,
    FirstRecharge,
    Fishing,
    Foundry,
    Friends,
    GangBossCall,
    GangTechnology,
    GodWeapons,
    HeartMethods,
    HuntBird,
    InnerForce,
    IntruderDefence,
    InviteFriends,
    LoginReward,
    Mail,
    MineBattle,
    NearbyPlayers,
    OpenInstances,
    OpenServerReward,
    Pet,
    Rankings,
    Recharge,
    SectTrials,
    Seller,
    ShakeReward,
    SideTasks,
    SignIn,
    StoryInstances,
    StoryList,
    Strengthening,
    Tavern,
    TeamInstances,
    Tower,
    Travel,
    TreasureGuard,
    TreasureHunt,
    TreasureWar,
    WonderfulEvents,
    WrestWar,
};
/// How many there are: the last one above, plus one.
inline constexpr int DESTINATION_COUNT = static_cast<int>(Destination::WrestWar) + 1;

// The ways in that take more than a destination. `take` goes there.

/// Back to the start screen of this run's channel. `isNotLogin` keeps the channels that honour it from opening their
/// SDK's login.
struct StartScreenEntry {
    static constexpr const char* NAME = "the start screen";
    bool isNotLogin = false;
};

/// Into the story instance of that id, as its entry at a city's transport point leads.
struct StoryInstanceEntry {
    static constexpr const char* NAME = "the entry into a story instance";
    int instanceId{};
};

/// Into the tower, at that floor if the player has reached it; without one, where the tower opens by itself.
struct TowerFloorEntry {
    static constexpr const char* NAME = "the entry into a floor of the tower";
    std::optional<int> floor;
};

}  // namespace ink
