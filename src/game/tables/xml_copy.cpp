/*
 * Reads the story and team copies with their stages and NPCs, and brings model and background
 * names into one form. Both kinds share one reader for their common fields. The story copies are
 * linked by `FrontID`, and their chains are checked once all of them are read.
 */
#include "game/tables/xml_copy.h"

#include <cmath>

#include "game/tables/Cell.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

// The keys of the two groups in the table's top cell.
constexpr int STORY_COPIES = 1;
constexpr int TEAM_COPIES = 2;
constexpr std::string_view BODY_MODEL_PREFIX = "101";

void readSharedFields(const Cell& cell, CopyConfig& copy) {
    READ_FIELDS(cell, copy, Name, FrontID, sound, mapid, background);
    copy.opensAt = readQuestGate(cell, "front");
    READ_OPTIONAL_FIELDS(cell, copy, isopendifficulty);
}

/// Quests follow `FrontID` backward, so a chain that runs in a circle would never let go.
void requireChainEnds(const TableMap<StoryCopyConfig>& story, int id, const Cell& frontID) {
    int length = 0;
    // The walk ends at a `FrontID` that is no story copy. Among 3 copies a chain has at most 3
    // links, so a fourth step proves a circle.
    for (const StoryCopyConfig* copy = story.find(id); copy; copy = story.find(copy->FrontID)) {
        if (++length > story.size()) frontID.fail("the chain runs in a circle");
    }
}

}  // namespace

void readCell(const Cell& cell, CopyNpc& npc) {
    READ_FIELDS(cell, npc, id, name, frontID, x, y, modelID, headID);
    READ_OPTIONAL_FIELDS(cell, npc, level, dialog, bg, scale);
    // Overwrites the first three characters, whatever they are: "205003" becomes "101003". A
    // shorter name is replaced whole.
    npc.modelID.replace(0, BODY_MODEL_PREFIX.size(), BODY_MODEL_PREFIX);
}

void readCell(const Cell& cell, CopyStage& stage) {
    READ_FIELDS(cell, stage, filePath, battleBg, road, npc);
    READ_OPTIONAL_FIELDS(cell, stage, id, Name, tx, ty);
    // The background is named by its number: "01220009" shows the map 1220009.
    const std::optional<double> number = parseNumber(stage.filePath);
    // Names that are no whole number from 0 up, such as "1.5" or a file path, stay as they are.
    // Below 1e15 a double holds whole numbers exactly, so the cast loses nothing.
    if (number && *number >= 0 && *number < 1e15 && *number == std::trunc(*number))
        stage.filePath = fmt::format("{}", static_cast<std::int64_t>(*number));
}

void readCell(const Cell& cell, TeamCopyConfig& copy) {
    readSharedFields(cell, copy);
    READ_FIELDS(cell, copy, id, level, battleBg);
}

void readCell(const Cell& cell, CopyTables& copies) {
    std::map<int, StoryCopyConfig> story;
    for (const auto& [id, row] : cell[STORY_COPIES].numbered()) {
        StoryCopyConfig& copy = story[id];
        // The id is the row's key, not a field of the row.
        copy.id = id;
        readSharedFields(row, copy);
        READ_OPTIONAL_FIELDS(row, copy, levelID, level);
    }
    copies.story = {cell[STORY_COPIES].path(), std::move(story)};
    // A second pass, since a `FrontID` may name a row further down: the map must be complete
    // before a chain is followed.
    for (const auto& [id, row] : cell[STORY_COPIES].numbered()) requireChainEnds(copies.story, id, row["FrontID"]);
    readCell(cell[TEAM_COPIES], copies.team);
}

const Table<CopyTables> g_copyConfig{"xml_copy", "g_copyConfig"};

}  // namespace ink
