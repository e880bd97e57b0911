#pragma once

#include "game/tables/xml_subtask.h"

namespace ink {

/// The game function that a side task is about.
enum class SideTaskType {
    TreasureHunt = 1,
    Arena = 2,
    BossLadder = 3,
    Travel = 4,
    Strengthening = 5,
    InnerForce = 6,
    Gang = 7,
    Estate = 8,
    Heroes = 9,
    BookHouse = 10,
    Digging = 11,
    Friends = 12,
    LevelUp = 13,
    Composition = 14,
    DriftWar = 15,
    HeartMethods = 16,
    DailyTasks = 17,
    Pet = 18,
    Fishing = 19,
    Tower = 30,
    Sects = 31,
    Meridians = 32,
};

constexpr SideTaskType sideTaskType(int index) {
    return SideTaskType{index / SUBTASK_TYPE_FACTOR};
}

/// Its number within its type, from 1.
constexpr int sideTaskNumber(int index) {
    return index % SUBTASK_TYPE_FACTOR;
}

}  // namespace ink
