/*
 * Turns a module stored as one map per field into rows of courses and enemies. The ids of the name
 * column drive each loop, and the other columns are looked up by the same id.
 */
#include "game/tables/xml_driftwar.h"

#include "game/tables/Cell.h"

namespace ink {

namespace {

/// One row of a table that is stored column by column; `READ_FIELDS` reads it like a cell.
struct ColumnRow {
    const Cell& columns;
    int key;

    // Swaps the lookup order: for key 3, `row["xmlSpeed"]` reads `columns["xmlSpeed"][3]`.
    Cell operator[](std::string_view field) const { return columns[field][key]; }
};

void removeZeroCounts(std::string& rewards) {
    constexpr std::string_view MARK = "*0";
    // The search resumes at the same index because erasing moves the rest of the text there:
    // "A*0,B*2" becomes "A,B*2".
    for (std::size_t at = rewards.find(MARK); at != std::string::npos; at = rewards.find(MARK, at)) {
        rewards.erase(at, MARK.size());
    }
}

DriftCourse readCourse(const ColumnRow& row) {
    DriftCourse course;
    READ_FIELDS(row, course, xmlName, xmlDistance, xmlSpeed, xmlLevelDown, xmlLevelUp, xmlIcon, xmlRewardId,
                xmlRewardQuality, xmlPassName, xmlPassItems, xmlAssassinName, xmlAssassinItems);
    row["xmlDistance"].requirePositive();
    removeZeroCounts(course.xmlPassItems);
    removeZeroCounts(course.xmlAssassinItems);
    return course;
}

}  // namespace

void readCell(const Cell& cell, DriftConfig& drift) {
    // The list drops the ids, so they are checked first as positions counted from 1.
    requirePositions(cell["xmlName"], 1);
    for (const auto& [id, name] : cell["xmlName"].numbered()) drift.courses.push_back(readCourse({cell, id}));

    std::map<int, DriftEnemy> enemies;
    for (const auto& [id, name] : cell["xmlNPCName"].numbered()) {
        enemies[id] = {name.as<std::string>(), cell["xmlModel"][id].as<int>()};
    }
    drift.enemies = {cell["xmlNPCName"].path(), std::move(enemies)};
}

const Table<DriftConfig> g_drift{"xml_driftwar", "g_drift"};

}  // namespace ink
