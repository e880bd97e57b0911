#pragma once

namespace ink {

/// Where a shortcut can take the player. `goTo` knows the way to each.
enum class Destination {
    AccountInfo,
    Activeness,
    ActivityCalendar,
    AllianceBase,
    AllianceSeal,
    Arena,
    BookHouse,
    BossLadder,
    Championship,
    CityTaskGiver,
    CityWar,
    DailyTaskGiver,
    Digging,
    DriftWar,
    EscapeKill,
    Estate,
    EstateChores,
    EstateWing,
    EstateWorkshop,
    FirstRecharge,
    Fishing,
    Foundry,
    GangTechnology,
    GodWeapons,
    HeartMethods,
    HuntBird,
    InnerForce,
    IntruderDefence,
    InviteFriends,
    LoginReward,
    Market,
    MineBattle,
    OpenInstances,
    OpenServerReward,
    Pet,
    Recharge,
    SectTrials,
    Seller,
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

}  // namespace ink
