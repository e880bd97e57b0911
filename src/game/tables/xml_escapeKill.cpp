#include "game/tables/xml_escapeKill.h"

#include "game/tables/Cell.h"

namespace ink {

const EscapeStreak& EscapeKillTexts::streakFor(int kills) const {
    for (const int milestone : {5, 10, 20}) {
        if (kills <= milestone) return at(milestone);
    }
    return at(30);
}

void readCell(const Cell& cell, EscapeSettings& settings) {
    READ_FIELDS(cell, settings, con_entry_key);
    const auto edge = [scope = cell["scope"]](const char* name) { return scope[name].as<double>(); };
    settings.scope = {edge("minX"), edge("minY"), edge("maxX"), edge("maxY")};
}

TABLE_ROW(EscapeLevelBand, id, min_lvl, max_lvl)
TABLE_ROW(EscapeStateTexts, value, count_time, leave_confirm, tips)
TABLE_ROW(EscapeLine, value)

void readCell(const Cell& cell, EscapeTexts& texts) {
    READ_FIELDS(cell, texts, enter_confirm, enter_noItem, enter_before, player_few_value, cannotFight_value,
                leave_killed, reward_alive, reward_die, states);
    readCell(cell["logs"][1], texts.attackLogs);
    readCell(cell["logs"][2], texts.defenceLogs);
    readCell(cell["enum"][1], texts.joinResults);
}

TABLE_ROW(EscapeStreak, text)

void readCell(const Cell& cell, EscapeKillTexts& texts) {
    readCell(cell, static_cast<TableMap<EscapeStreak>&>(texts));
    READ_FIELDS(cell, texts, kill_firstBlood, kill_firstSound);
}

TABLE_ROW(EscapeConfig, config, scene, text, kill)

const Table<EscapeConfig> g_escapeConfig{"xml_escapeKill", "g_escapeConfig"};

}  // namespace ink
