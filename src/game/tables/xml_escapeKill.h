#pragma once

#include "game/tables/MapArea.h"
#include "game/tables/Table.h"

namespace ink {

struct EscapeSettings {
    /// The item that joining takes.
    int con_entry_key{};
    /// Where players may walk.
    MapArea scope;
    /// Unread, as the ten below.
    int con_open_lvl{};
    int con_pk_bg{};
    int con_fh_cd{};
    int con_reset_life_cd{};
    int con_pk_cd{};
    int con_max_entercount{};
    int con_pk_distance{};
    int con_active_attack{};
    int con_passtive_attack{};
    int con_remind_time{};
    MapArea player_origin;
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
    /// Unread, as `name`.
    int id{};
    std::string name;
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
    /// Unread, as the seven below.
    TableMap<EscapeLine> attackRefusals;
    std::string leave_quit;
    std::string open_level;
    std::string player_many_value;
    std::string player_little_value;
    int player_few_count{};
    int player_many_count{};
    int player_little_count{};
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

struct EscapeClockTime {
    int hour{};
    int minute{};
    int second{};
};

/// A round of the day; unread: the server announces the rounds.
struct EscapeRound {
    EscapeClockTime ready_;
    EscapeClockTime start_;
    EscapeClockTime end_;
};

struct EscapeConfig {
    EscapeSettings config;
    List<EscapeRound> round;
    TableMap<EscapeLevelBand> scene;
    EscapeTexts text;
    EscapeKillTexts kill;
};

extern const Table<EscapeConfig> g_escapeConfig;

}  // namespace ink
