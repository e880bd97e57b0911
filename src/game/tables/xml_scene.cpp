/*
 * Reads the city maps and their NPCs, with the places in the story that show and hide an NPC.
 */
#include "game/tables/xml_scene.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, SceneNpcConfig& npc) {
    READ_FIELDS(cell, npc, name, icon, headid, x, y, dialog, levelShowID);
    READ_OPTIONAL_FIELDS(cell, npc, fight, level, frontID, figureNum, fightBKPath);
    npc.shownAfter = readQuestGate(cell, "show");
    const QuestPosition hidden = readQuestGate(cell, "hidden");
    // Chapter 0 with task 0 means never hidden and leaves hiddenAfter empty, while chapter 3 with
    // task 0 is still stored.
    if (hidden.chapter != 0 || hidden.task != 0) npc.hiddenAfter = hidden;
    readCell(cell["fun"]["_type"], npc.fun);
    readOptionalCell(cell["fun"]["value"], npc.funValue);
}

void readCell(const Cell& cell, SceneConfig& scene) {
    READ_FIELDS(cell, scene, name, iconid, sound, tx, ty, x, y, path, npc);
    READ_OPTIONAL_FIELDS(cell, scene, transID, safe);
}

const IdTable<SceneConfig> g_sceneConfig{"xml_scene", "g_sceneConfig"};

}  // namespace ink
