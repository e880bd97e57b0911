/*
 * Lays out one side's members as portrait boxes and keeps a cursor, `current`, over them. Boxes
 * before the cursor are small and carry the defeat mark, the one at it has full size, and those
 * after it wait small. The constructor adds the boxes in the order of the member list, and each
 * defeat moves the cursor one box on.
 */
#include "game/screens/battle/TeamMemberRow.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/tables/xml_heroRun.h"
#include "game/tables/xml_npc.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size BOX{48.5, 46};
constexpr double WAITING_SCALE = 0.81;
/// The middle of the boxes, low enough for the names above them.
constexpr double ROW_Y = 286;

/// Fewer than three are spread over the side's strip; more keep their distance as far as the screen allows.
double boxX(BattleSide side, int index, int count) {
    constexpr double STRIP = 128, HEAD = 32, USUAL_STEP = 48;
    const double start = side == BattleSide::Attacker ? 40 : 344;
    if (count < 3) {
        // The free width is split into equal gaps around the heads: two attackers get (128 - 64) /
        // 3 = 21.3, so their centres are at 61.3 and 114.7.
        const double spacing = (STRIP - HEAD * count) / (count + 1);
        return start + spacing + index * (spacing + HEAD);
    }
    // How far the last box's right edge passes the screen at full size; the whole row moves left
    // by that much, and the steps stay 48.
    const double overhang = start + (count - 1) * USUAL_STEP + BOX.width / 2 - SCREEN.width;
    return start - std::max(overhang, 0.0) + index * USUAL_STEP;
}

std::string headOf(BattleSide side, int id) {
    // Attackers' ids are looked up among the heroes and defenders' among the NPCs; an id without a
    // row gives an empty path.
    if (side == BattleSide::Attacker) {
        const std::string* head = g_playerTypesInfo->cHeadPic.find(id);
        return head ? fmt::format("HeroHeads/{}.png", *head) : "";
    }
    const NpcConfig* npc = g_npcList.find(id);
    return npc ? fmt::format("HeroHeads/{}.png", npc->headID) : "";
}

}  // namespace

TeamMemberRow::TeamMemberRow(BattleSide side, const std::vector<PKMemberInfo>& members) {
    const int count = static_cast<int>(members.size());
    for (int index = 0; index < count; ++index) {
        addMember(members[index], headOf(side, members[index].hero_id), boxX(side, index, count));
    }
    enlargeCurrent();
}

void TeamMemberRow::addMember(const PKMemberInfo& member, const std::string& head, double x) {
    auto& box = add<DynamicSprite>("UI/ui_4_115.png").sized(BOX).at(x, ROW_Y).scaled(WAITING_SCALE);
    box.add<DynamicSprite>(head).sized(40, 40).at(BOX.center());
    auto& badge = box.add<DynamicSprite>("UI/ui_13_61.png").sized(20, 12).at(BOX.width - 11, 7);
    badge.add<Label>(std::to_string(member.lvl), 8).at(badge.size().center()).fitted(17);
    box.add<Label>(member.name, 8, colorByInnerLevel(member.if_lvl))
        .at(BOX.width / 2, BOX.height + 5)
        .fitted(BOX.width);
    boxes.emplace_back(box);
}

void TeamMemberRow::defeatCurrent() {
    // Once the last member is beaten, or in a row without members, there is nobody left to mark.
    if (current == boxes.size()) return;
    // The cursor moves on here, before `enlargeCurrent` reads it: the first call shrinks and marks
    // box 0, then enlarges box 1.
    Node& box = boxes[current++]->scaled(WAITING_SCALE);
    box.add<DynamicSprite>("UI/ui_4_91.png").at(BOX.center()).scaled(0.75);
    enlargeCurrent();
}

void TeamMemberRow::enlargeCurrent() {
    // After the last defeat the cursor equals the size, and no box is enlarged.
    if (current < boxes.size()) boxes[current]->setScale(1);
}

}  // namespace ink
