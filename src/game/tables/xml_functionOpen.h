#pragma once

#include "game/tables/QuestPosition.h"
#include "game/tables/Table.h"

namespace ink {

/// The functions that open as a role advances.
enum class GameFunction {
    Equip = 0,
    Tavern = 1,
    Race = 2,
    Faction = 3,
    MountainVillaMain = 4,
    Fossick = 5,
    Travel = 6,
    Challenge = 7,
    InnerForce = 8,
    Intruder = 9,
    Workshop = 10,
    Hall = 11,
    Blacksmith = 12,
    Foundry = 13,
    OpenScene = 15,
    Book = 17,
    Mine = 18,
    HeartMethod = 21,
    Torrent = 22,
    EscapeKill = 23,
    Pet = 25,
    LoginReward = 26,
    Fishing = 27,
    Rank = 28,
    Tower = 29,
    Wing = 30,
    Garden = 31,
    League = 34,
    SuitStone = 36,
    Replace = 37,
    TeamCopy = 39,
    DailyCommodity = 40,
    SectsSelect = 43,
    Brisk = 44,
    Meridian = 45,
    OpenServerReward = 47,
    MineBattle = 48,
    PetSuit = 50,
    Pub = 51,
    GodHero = 52,
    Training = 53,
    Title = 54,
    GodWeapon = 56,
    FirstRecharge = 57,
    HallOfFame = 60,
};

/// When a function opens: every condition that it has must hold.
struct FunctionOpenConfig {
    /// Unread, as `btnname`: the popup and the buttons take their texts elsewhere.
    std::string name;
    std::string btnname;
    /// The task that the story must have left behind.
    std::optional<QuestPosition> afterTask;
    int level{};
    /// A condition of a type that this client does not know never holds.
    bool hasUnknownCondition{};
};

/// The popup that announces a function.
struct FunctionOpenText {
    std::string text;
    /// Unread.
    std::string npcWords;
};

extern const Table<TableMap<FunctionOpenConfig, GameFunction>> g_funcOpenConfig;

/// By the function's key word: "Tower".
extern const Table<TableMap<FunctionOpenText, std::string>> g_funcBtnNameList;

/// Lets fmt print a function as its id.
constexpr int format_as(GameFunction function) {
    return static_cast<int>(function);
}

}  // namespace ink
