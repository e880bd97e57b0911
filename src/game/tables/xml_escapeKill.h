#pragma once

#include "game/tables/MapArea.h"
#include "game/tables/Table.h"

namespace ink {

struct EscapeSettings {
    /// The item that joining takes.
    int con_entry_key{};
    /// Where players may walk.
    MapArea scope;
};

struct EscapeLevelBand {
    int id{};
    int min_lvl{};
    int max_lvl{};
};

struct EscapeStateTexts {
    /// Announces the state.
    std::string value;
    /// The label of the countdown.
    std::string count_time;
    std::string leave_confirm;
    std::string tips;
};

struct EscapeLine {
    std::string value;
};

struct EscapeTexts {
    std::string enter_confirm;
    std::string enter_noItem;
    std::string enter_before;
    std::string player_few_value;
    std::string cannotFight_value;
    std::string leave_killed;
    std::string reward_alive;
    std::string reward_die;
    /// By event state: 0 preparing, 1 running, 2 ended.
    TableMap<EscapeStateTexts> states;
    /// The log lines by fight result, for the player's attacks and for attacks on the player.
    TableMap<EscapeLine> attackLogs;
    TableMap<EscapeLine> defenceLogs;
    /// By the result code of joining.
    TableMap<EscapeLine> joinResults;
};

struct EscapeStreak {
    /// "{0}" is the name and "{1}" the number of kills.
    std::string text;
};

/// The announcements by kill-streak milestone.
struct EscapeKillTexts : TableMap<EscapeStreak> {
    std::string kill_firstBlood;
    std::string kill_firstSound;

    /// The first milestone that the kills do not exceed, or else the last.
    const EscapeStreak& streakFor(int kills) const;
};

struct EscapeConfig {
    EscapeSettings config;
    TableMap<EscapeLevelBand> scene;
    EscapeTexts text;
    EscapeKillTexts kill;
};

extern const Table<EscapeConfig> g_escapeConfig;

}  // namespace ink
