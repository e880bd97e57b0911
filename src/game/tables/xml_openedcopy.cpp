/*
 * Reads the shared dungeon maps into `g_openedCopyConfig`: general rules, then each map with its
 * entry condition, floors, monsters and bosses. Most of it is copied field by field by nested
 * readers. The exception is a map's drop list, a single text that `readDrops` takes apart while
 * the row is read, so that users of the table get finished `OpenMapDrop` entries and a malformed
 * text is reported against its own cell.
 */
#include "game/tables/xml_openedcopy.h"

#include "game/tables/Cell.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";

/// Reads the drops one after another: the kind, the fields up to the quality, one digit, and then one character that
/// ends the drop. A group's name and description run to the next "|", so they may hold that character too.
std::vector<OpenMapDrop> readDrops(const Cell& dropTip) {
    const auto text = dropTip.as<std::string>();
    std::string_view rest = text, drop = rest;
    // Names the faulty drop by its text up to the first comma. `drop` is captured by reference, so
    // the message follows the loop.
    const auto refuse = [&] { dropTip.fail(fmt::format("'{}' is no drop", drop.substr(0, drop.find(',')))); };
    // When nothing but blanks is left, the search gives `npos`, and the minimum cuts that to the
    // length, which empties `rest`.
    const auto skipBlanks = [&rest] { rest.remove_prefix(std::min(rest.find_first_not_of(BLANKS), rest.size())); };
    // Only the blanks around a field are dropped: those inside it separate Vietnamese words.
    const auto field = [&] {
        const std::size_t bar = rest.find('|');
        // The lines below count on `refuse` not returning: with `npos`, `bar + 1` wraps to 0 and
        // the same text would be read again.
        if (bar == std::string_view::npos) refuse();
        const std::string_view value = trim(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
        return std::string(value);
    };
    const auto number = [&](const std::string& value) {
        const std::optional<double> parsed = parseNumber(value);
        if (!parsed) dropTip.fail(fmt::format("'{}' is no number", value));
        // A fraction is rounded down, so "7.9" is read as 7.
        return floorToInt(*parsed);
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    std::vector<OpenMapDrop> drops;
    for (skipBlanks(); !rest.empty(); skipBlanks()) {
        // Remembers where this drop starts, because `rest` shrinks with every field and `refuse`
        // quotes from the start.
        drop = rest;
        // An empty entry is no drop, as before.
        if (rest.front() == ',') {
            rest.remove_prefix(1);
            continue;
        }
        const std::string kind = field();
        OpenMapDrop read;
        // In "1|1001|3,2|pic|Name|Red, blue|4" the first drop is item 1001 of quality 3. The
        // second is a group of quality 4 whose description keeps its comma, since only "|" ends a
        // field.
        if (kind == "1") {
            read.itemId = number(field());
        } else if (kind == "2") {
            read.picture = field();
            read.name = field();
            read.description = field();
        } else {
            refuse();
        }
        skipBlanks();
        // The quality has no "|" behind it, so `field` can't read it; it is exactly one digit, 0
        // to 9.
        if (rest.empty() || !isDigit(rest.front())) refuse();
        read.quality = rest.front() - '0';
        rest.remove_prefix(1);
        skipBlanks();
        if (!rest.empty()) {
            // A second digit or a "|" here means the drop has another shape. Without this check
            // "1|1001|12" would pass as quality 1 and lose the 2 as its end character.
            if (isDigit(rest.front()) || rest.front() == '|') refuse();
            rest.remove_prefix(1);
        }
        drops.push_back(std::move(read));
    }
    return drops;
}

}  // namespace

TABLE_ROW(BattlePosition, id, npc)
TABLE_ROW(MonsterGroup, id, name, model, pos)
TABLE_ROW(MonsterArea, id, x, y, r, refresh_time, npcs)
void readCell(const Cell& cell, BossDropKind& kind) {
    READ_FIELDS(cell, kind, items);
    READ_OPTIONAL_FIELDS(cell, kind, id, name, min_count, max_count);
}
TABLE_ROW(BossCallCondition, need_score, need_level)
void readCell(const Cell& cell, OpenMapBoss& boss) {
    READ_FIELDS(cell, boss, id, x, y, r, refresh_time, name, model, icon, ring, npc, typeList, callboss);
    READ_OPTIONAL_FIELDS(cell, boss, type_id, move_speed);
}

void readCell(const Cell& cell, FloorCondition& condition) {
    READ_FIELDS(cell, condition, level, killed_npcid, killed_count);
    READ_OPTIONAL_FIELDS(cell, condition, chapter, task);
}

TABLE_ROW(OpenMapSafeZone, left, top, right, bottom)

void readCell(const Cell& cell, OpenMapFloor& floor) {
    READ_FIELDS(cell, floor, id, name, background, fx, fy, ex, ey, enabled_pk, cd_boss, entries, condition, areas,
                bosses);
    READ_OPTIONAL_FIELDS(cell, floor, entry, pkbackgroud, safe_zone);
    // `next` lies inside the `entries` cell beside the portals, so it is fetched by its path.
    readOptionalCell(cell["entries"]["next"], floor.entriesNext);
}

void readCell(const Cell& cell, OpenMapCondition& condition) {
    READ_FIELDS(cell, condition, need_level);
    // The quest position is read from the condition cell itself: its fields stand beside
    // `need_level`, not under a `task` key.
    readCell(cell, condition.task);
    READ_OPTIONAL_FIELDS(cell, condition, suggest_level);
}

void readCell(const Cell& cell, OpenMapConfig& map) {
    READ_FIELDS(cell, map, id, name, icon, desc, sound, condition, floor);
    map.dropTip = readDrops(cell["dropTip"]);
}

void readCell(const Cell& cell, OpenMapRules& rules) {
    READ_FIELDS(cell, rules, money_call_price);
    READ_OPTIONAL_FIELDS(cell, rules, auto_per, attack_cd, hr_cd, pve_fhcd, pvp_fhcd, min_boss_floor, max_boss_floor,
                         fee_call_times, gold_call_price);
}
TABLE_ROW(OpenMapTables, config, copyList)

const Table<OpenMapTables> g_openedCopyConfig{"xml_openedcopy", "g_openedCopyConfig"};

}  // namespace ink
