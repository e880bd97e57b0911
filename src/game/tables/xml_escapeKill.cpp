/*
 * Loads the settings, level bands, texts and kill announcements of the escape event, and picks the
 * announcement for a kill streak. Fields read as optional may be absent from the module and then
 * keep the defaults of their structs.
 */
#include "game/tables/xml_escapeKill.h"

#include "game/tables/Cell.h"

namespace ink {

// A milestone covers the counts up to and including itself: 5 kills give 5, 6 give 10, and 21 or
// more give 30. The table therefore needs entries for 5, 10, 20 and 30.
const EscapeStreak& EscapeKillTexts::streakFor(int kills) const {
    for (const int milestone : {5, 10, 20}) {
        if (kills <= milestone) return at(milestone);
    }
    return at(30);
}

void readCell(const Cell& cell, EscapeSettings& settings) {
    READ_FIELDS(cell, settings, con_entry_key);
    const auto edge = [scope = cell["scope"]](const char* name) { return scope[name].as<double>(); };
    // The order is left, top, right, bottom, as for `player_origin` below, though the module names
    // these edges differently.
    settings.scope = {edge("minX"), edge("minY"), edge("maxX"), edge("maxY")};
    READ_OPTIONAL_FIELDS(cell, settings, con_open_lvl, con_pk_bg, con_fh_cd, con_reset_life_cd, con_pk_cd,
                         con_max_entercount, con_pk_distance, con_active_attack, con_passtive_attack, con_remind_time);
    // The whole area may be missing, but once it is there all four of its sides are read.
    if (const Cell origin = cell["player_origin"]; !origin.isEmpty()) {
        const auto side = [&origin](const char* name) { return origin[name].as<double>(); };
        settings.player_origin = {side("left"), side("top"), side("right"), side("bottom")};
    }
}

TABLE_ROW(EscapeLevelBand, id, min_lvl, max_lvl)
TABLE_ROW(EscapeStateTexts, value, count_time, leave_confirm, tips)
void readCell(const Cell& cell, EscapeLine& line) {
    READ_FIELDS(cell, line, value);
    READ_OPTIONAL_FIELDS(cell, line, id, name);
}

void readCell(const Cell& cell, EscapeTexts& texts) {
    READ_FIELDS(cell, texts, enter_confirm, enter_noItem, enter_before, player_few_value, cannotFight_value,
                leave_killed, reward_alive, reward_die, states);
    // The module tells these maps apart only by number, so swapping 1 and 2 would show the
    // attacker's lines to the defender.
    readCell(cell["logs"][1], texts.attackLogs);
    readCell(cell["logs"][2], texts.defenceLogs);
    readCell(cell["enum"][1], texts.joinResults);
    readOptionalCell(cell["enum"][2], texts.attackRefusals);
    READ_OPTIONAL_FIELDS(cell, texts, leave_quit, open_level, player_many_value, player_little_value, player_few_count,
                         player_many_count, player_little_count);
}

TABLE_ROW(EscapeStreak, text)

void readCell(const Cell& cell, EscapeKillTexts& texts) {
    // The milestones and the first-blood fields share one cell: the cast reads the numbered rows,
    // and the next line the named fields.
    readCell(cell, static_cast<TableMap<EscapeStreak>&>(texts));
    READ_FIELDS(cell, texts, kill_firstBlood, kill_firstSound);
}

TABLE_ROW(EscapeClockTime, hour, minute, second)
TABLE_ROW(EscapeRound, ready_, start_, end_)

void readCell(const Cell& cell, EscapeConfig& escape) {
    READ_FIELDS(cell, escape, config, scene, text, kill);
    READ_OPTIONAL_FIELDS(cell, escape, round);
}

const Table<EscapeConfig> g_escapeConfig{"xml_escapeKill", "g_escapeConfig"};

}  // namespace ink
