#include "game/screens/openmap/NextFloorSign.h"

#include "game/formulas/WordSpacing.h"
#include "game/formulas/openMaps.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_npc.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Style.h"

namespace ink {

NextFloorSign::NextFloorSign(std::function<void()> goOn) {
    heading = add<Button>(Size{150, 18}, std::move(goOn));
    heading->add<DynamicSprite>("UI/openmap_sign.png").sized(heading->size()).at(heading->size().center()).z(-1);
    conditionLine = add<Label>("", 10).at(0, -15).fitted(220);
    show(nullptr, 0);
    // A level gained while another scene covers the floor, such as a fight's report, counts too: the sign would
    // otherwise stay shut until the floor is entered again.
    leadExpChanged.connect(*this, [this](bool, int) { updateEnterCond(); });
}

void NextFloorSign::show(const FloorCondition* condition, int killed) {
    nextFloorCondition = condition;
    killed_npc_count = killed;
    setVisible(condition != nullptr);
    if (condition) refresh();
}

void NextFloorSign::countKills(int npcId, int count) {
    if (!nextFloorCondition || killed_npc_count < 0 || npcId != nextFloorCondition->killed_npcid) return;
    killed_npc_count += count;
    refresh();
}

void NextFloorSign::updateEnterCond() {
    if (!nextFloorCondition) return;
    if (isFloorConditionMet(*nextFloorCondition, g_leadHero.level, killed_npc_count)) return open();
    conditionLine->setRuns(whatIsLacking());
}

void NextFloorSign::refresh() {
    if (isFloorConditionMet(*nextFloorCondition, g_leadHero.level, killed_npc_count)) {
        heading->captioned(commonText("battle.label.allowTransNextFloor"), 12);
        return open();
    }
    heading->captioned(commonText("battle.label.transNextFloorCon"), 12, TEXT_PLAIN);
    heading->setTouchEnabled(false);
    conditionLine->setRuns(whatIsLacking());
}

void NextFloorSign::open() {
    nextFloorCondition = nullptr;
    heading->captioned(std::string(heading->caption().text()), 12, Color::GREEN);
    heading->setTouchEnabled(true);
    conditionLine->setText("");
}

std::vector<TextRun> NextFloorSign::whatIsLacking() const {
    const FloorCondition& condition = *nextFloorCondition;
    std::vector<TextRun> parts;
    // Chinese writes the level straight after its word, "需要等级Lv10 ", and a blank before the kills. Vietnamese says
    // it as a number after its word, "Cần cấp 10", and goes on to the kills after a comma.
    const bool apart = writesWordsApart();
    const bool levelLacks = g_leadHero.level < condition.level;
    if (levelLacks) {
        const std::string level = apart ? std::to_string(condition.level) : fmt::format("Lv{}", condition.level);
        parts.push_back({joinWords({commonText("common.label.needLevel"), level, " "}), TEXT_PLAIN});
    }
    if (areKillsMet(condition, killed_npc_count)) return parts;

    const NpcConfig* npc = g_npcList.find(condition.killed_npcid);
    if (levelLacks && apart) parts.push_back({",", TEXT_PLAIN});
    const std::string defeat = commonText("battle.label.defeat");
    parts.push_back({levelLacks ? uncapitalized(defeat) : defeat, Color::GREEN});
    parts.push_back({npc ? npc->name : "", Color{0, 255, 255}});
    parts.push_back({fmt::format("({}/{})", killed_npc_count, condition.killed_count), Color::GREEN});
    return parts;
}

}  // namespace ink
