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
    ChampionshipRules,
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
    GangCity,
    GangTechnology,
    GodWeapons,
    HeartMethods,
    HuntBird,
    InnerForce,
    IntruderDefence,
    InviteFriends,
    LoginReward,
    Mail,
    Market,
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

/// Into the boss ladder, with the busy indicator up that long for its answer. Its usual way in waits a short while.
struct BossLadderEntry {
    static constexpr const char* NAME = "the entry into the boss ladder";
    double patience{};
};

/// Into the tower, at that floor if the player has reached it; without one, where the tower opens by itself.
struct TowerFloorEntry {
    static constexpr const char* NAME = "the entry into a floor of the tower";
    std::optional<int> floor;
};

/// The lead hero on the way to a map, and there to an NPC unless that is 0. In a story instance the walk waits until
/// the hero has left.
struct NpcWalk {
    static constexpr const char* NAME = "the walk to an NPC";
    int mapId{};
    int npcId = 0;
};

/// The lead hero on the way into the story instance of that id. It starts only in a city or on an open map.
struct StoryInstanceWalk {
    static constexpr const char* NAME = "the walk into a story instance";
    int instanceId{};
};

/// The lead hero on the way to a floor of an open map. It starts only in a city or on an open map.
struct OpenMapFloorWalk {
    static constexpr const char* NAME = "the walk to a floor of an open map";
    int mapId{};
    int floorId{};
};

}  // namespace ink
