/*
 * Builds a city's NPC from its table row: a sign and an icon bubble that depend on its function,
 * plus a task mark and a seller's badge that come and go. The fixed signs are chosen once, in the
 * constructor, while the city layer switches the other two whenever its state changes.
 */
#include "game/screens/city/CityNpc.h"

#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicAction.h"

namespace ink {
namespace {

constexpr Point HEAD_TOP{FunctionNpc::SIZE.width / 2, FunctionNpc::SIZE.height};
constexpr Size BUBBLE{34, 24};

Node& addBubble(Node& parent, const std::string& icon) {
    auto& bubble = parent.add<DynamicSprite>("UI/398.png").sized(BUBBLE);
    // The icon stands on (17, 5.5) rather than being centred there: centred, its lower part would hang below the
    // bubble.
    bubble.add<DynamicSprite>(icon).anchored(Anchor::Bottom).at(17, 5.5);
    return bubble;
}

}  // namespace

// The row is held by reference, so the table it comes from has to outlive the NPC.
CityNpc::CityNpc(int id, const SceneNpcConfig& config, Callback onTap)
    : FunctionNpc(config.icon, config.name, std::move(onTap)), id(id), config(config) {
    if (config.fun == NpcFunction::Castellan) addHeadTip("UI/547.png", "UI/546.png");
    if (config.fun == NpcFunction::Composite) addHeadTip("UI/399_2.png", "UI/397_2.png");
    if (config.fun == NpcFunction::DailyTasks) addHeadTip("UI/399_3.png", "UI/397_1.png");
    if (config.fun == NpcFunction::Grandmother) addHeadTip("UI/399_1.png", "UI/397_3.png");
}

NpcTalk CityNpc::ownTalk() const {
    return {.head = std::to_string(config.headid), .name = config.name, .text = config.dialog};
}

bool CityNpc::openFunction() const {
    return config.fun && openNpcScreen(*config.fun, ownTalk());
}

// Removing the old mark first keeps repeated calls from stacking marks; without a flag, the
// removal is all that happens.
void CityNpc::showTaskMark(std::optional<TaskFlag> flag) {
    if (taskMark) taskMark->removeFromParent();
    if (!flag) return;
    taskMark =
        add<DynamicActionSprite>(taskFlagAnimation(*flag)).anchored(Anchor::Bottom).at(HEAD_TOP + Point{0, 15}).z(1);
}

// Repeating either state changes nothing. Showing the badge again after hiding it relies on the
// handle reading empty once its node is removed, since nothing resets it here.
void CityNpc::showSellerBadge(bool shown) {
    if (!shown && sellerBadge) sellerBadge->removeFromParent();
    if (!shown || sellerBadge) return;
    sellerBadge = addSellerMark();
}

// The negative anchors lift both pictures clear of the head: at -1.7, the bubble of height 24
// starts 40.8 above it.
void CityNpc::addHeadTip(const std::string& sign, const std::string& icon) {
    add<DynamicSprite>(sign).scaled(0.8).anchored({0.5, -0.95}).at(HEAD_TOP);
    addBubble(*this, icon).anchored({0.5, -1.7}).at(HEAD_TOP);
}

}  // namespace ink
