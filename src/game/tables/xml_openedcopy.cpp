#include "game/tables/xml_openedcopy.h"

#include "game/tables/Cell.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {

namespace {

constexpr std::size_t ITEM_DROP_FIELDS = 3;
constexpr std::size_t GROUP_DROP_FIELDS = 5;

OpenMapDrop readDrop(const Cell& dropTip, std::string_view entry) {
    // Only the blanks around a field are dropped: those inside it separate Vietnamese words.
    std::vector<std::string> fields;
    for (const std::string_view field : split(entry, '|')) fields.emplace_back(trim(field));

    const auto number = [&](const std::string& field) {
        const std::optional<double> value = parseNumber(field);
        if (!value) dropTip.fail(fmt::format("'{}' is no number", field));
        return floorToInt(*value);
    };
    if (fields.size() == ITEM_DROP_FIELDS && fields[0] == "1") {
        return {.itemId = number(fields[1]), .quality = number(fields[2])};
    }
    if (fields.size() == GROUP_DROP_FIELDS && fields[0] == "2") {
        return {.picture = fields[1], .name = fields[2], .description = fields[3], .quality = number(fields[4])};
    }
    dropTip.fail(fmt::format("'{}' is no drop", entry));
}

std::vector<OpenMapDrop> readDrops(const Cell& dropTip) {
    const auto text = dropTip.as<std::string>();
    std::vector<OpenMapDrop> drops;
    for (const std::string_view entry : split(text, ',')) {
        if (!trim(entry).empty()) drops.push_back(readDrop(dropTip, entry));
    }
    return drops;
}

}  // namespace

TABLE_ROW(BattlePosition, id, npc)
TABLE_ROW(MonsterGroup, id, name, model, pos)
TABLE_ROW(MonsterArea, id, x, y, r, refresh_time, npcs)
TABLE_ROW(BossDropKind, items)
TABLE_ROW(BossCallCondition, need_score, need_level)
TABLE_ROW(OpenMapBoss, id, x, y, r, refresh_time, name, model, icon, ring, npc, typeList, callboss)
TABLE_ROW(FloorCondition, level, killed_npcid, killed_count)
TABLE_ROW(OpenMapFloor, id, name, background, fx, fy, ex, ey, enabled_pk, cd_boss, entries, condition, areas, bosses)

void readCell(const Cell& cell, OpenMapCondition& condition) {
    READ_FIELDS(cell, condition, need_level);
    readCell(cell, condition.task);
}

void readCell(const Cell& cell, OpenMapConfig& map) {
    READ_FIELDS(cell, map, id, name, icon, desc, sound, condition, floor);
    map.dropTip = readDrops(cell["dropTip"]);
}

TABLE_ROW(OpenMapRules, money_call_price)
TABLE_ROW(OpenMapTables, config, copyList)

const Table<OpenMapTables> g_openedCopyConfig{"xml_openedcopy", "g_openedCopyConfig"};

}  // namespace ink
