// The end of a run: the scores, the cultivation gained and the items, claimed on the way back to the lobby.
#include <fmt/format.h>

#include "game/screens/drift/DriftFightLayer.h"
#include "game/screens/welfare/RewardLayer.h"
#include "game/state/RewardBundle.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/Label.h"

namespace ink {

// Lays out a finished run's result on a board over the dimmed scene, straight from the end packet.
// The items are drawn as labels and gathered into a bundle in the same pass, and the ok button
// takes that bundle along with the caller's callback. Pressing it removes the panel first, then
// leads on through the reward popup or directly to the callback. The packet is only read during
// construction, so it need not outlive it.
const UnlistedScreen<DriftEndPanel> unlisted{
    "needs the end of a run", [] {
        runningScene().add<DriftEndPanel>(
            Packet_S2C_DriftWarEndNtf{.self_score = 30, .friend_score = 20, .xiuwei = 100, .items = {{400061, 2, 1}}},
            [] {});
    }};

DriftEndPanel::DriftEndPanel(const Packet_S2C_DriftWarEndNtf& end, std::function<void()> onOk) {
    dimBackground();
    auto& board = add<DynamicSprite>("UI/drift_end.png").sized(260, 180).at(SCREEN_CENTER);
    board.add<Label>(commonText("drift.label.endTitle"), 14, Color::YELLOW).at(130, 160);
    board.add<Label>(commonText("drift.label.selfScore", end.self_score), 11).anchored(Anchor::Left).at(30, 132);
    board.add<Label>(commonText("drift.label.friendScore", end.friend_score), 11).anchored(Anchor::Left).at(30, 112);
    board.add<Label>(commonText("common.label.getxiuwei") + std::to_string(end.xiuwei), 11, Color::GREEN)
        .anchored(Anchor::Left)
        .at(30, 92);
    // Must be full before the button is made, since the button's lambda captures it by value.
    RewardBundle bundle;
    // Labels step 54 to the right: four items stand at 50, 104, 158 and 212 on the 260-wide board.
    double x = 50;
    for (const DriftEndItem& item : end.items) {
        bundle.item.push_back({.id = item.id, .quality = item.quality, .count = item.count});
        // Null for an id that the table lacks; the label then shows the number, so id 7 with count
        // 3 reads "7×3", and the item still goes into the bundle.
        const ItemConfig* model = g_items.find(item.id);
        board
            .add<Label>(fmt::format("{}×{}", model ? model->itemName : std::to_string(item.id), item.count), 9,
                        Color::YELLOW)
            .at(x, 64)
            .fitted(56);
        x += 54;
    }
    if (end.items.empty()) board.add<Label>(commonText("drift.label.noItems"), 9, Color::GREY).at(130, 64);
    board
        .add<TextButton>(commonText("common.label.ok"),
                         [this, bundle, onOk = std::move(onOk)] {
                             // The panel goes with this button: only copies are used after it.
                             const std::function<void()> done = onOk;
                             const RewardBundle items = bundle;
                             removeFromParent();
                             // With no items the popup is skipped and the callback runs at once,
                             // so onOk must not be an empty function.
                             if (items.item.empty()) return done();
                             RewardLayer::show(items, [done] {
                                 RewardLayer::afterReward(true);
                                 done();
                             });
                         })
        .at(130, 26);
}

}  // namespace ink
