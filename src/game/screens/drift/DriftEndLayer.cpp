// The end of a run: the player's score, the second score and the cultivation gained; the items are claimed on the
// way back to the lobby.
#include <utility>

#include "game/screens/drift/DriftFightLayer.h"
#include "game/state/RewardBundle.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size BOARD{213.5, 156};
constexpr Color OK_WORDS{255, 255, 204};

}  // namespace

const UnlistedScreen<DriftEndLayer> unlisted{"needs the end of a run", [] {
                                                 RewardBundle bundle;
                                                 bundle.item.push_back({.id = 400061, .quality = 1, .count = 2});
                                                 runningScene().add<DriftEndLayer>(30, 20, 100, bundle, [] {});
                                             }};

DriftEndLayer::DriftEndLayer(int myScore, int otherScore, int xiuwei, const RewardBundle& reward,
                             std::function<void()> onOk) {
    dimBackground();
    auto& board = add<DynamicSprite>("UI/ui_13_268.png").sized(BOARD).at(SCREEN_CENTER);
    board.add<DynamicSprite>("UI/195.png").at(BOARD.width / 2, BOARD.height - 14);
    board.add<DynamicSprite>("UI/ui_13_269.png").sized(180, 62).at(BOARD.width / 2, 90);
    board.add<DynamicSprite>("UI/ui_13_270.png").sized(180, 22).at(BOARD.width / 2, 47);
    struct ScoreRow {
        const char* caption = "";
        int value = 0;
        Color color = Color::WHITE;
        double y = 0;
    };
    const ScoreRow rows[] = {{"UI/196.png", myScore, Color::WHITE, 108},
                             {"UI/197.png", otherScore, Color{0, 255, 0}, 80},
                             {"UI/198.png", xiuwei, Color{0, 255, 255}, 47}};
    for (const auto& row : rows) {
        board.add<DynamicSprite>(row.caption).anchored(Anchor::Left).at(28, row.y);
        board.add<Label>(std::to_string(row.value), 11, row.color).anchored(Anchor::Left).at(124, row.y);
    }
    board
        .add<TextButton>(buttonTrio("UI/ui_7_9"), "",
                         [this, bundle = reward, onOk = std::move(onOk)] {
                             // Once led on, a tap leads on again, with no popup: the lobby's answer may have been
                             // lost, and the player would be held on the panel.
                             if (ledOn) return onOk();
                             const auto leadOn = [panel = Handle<DriftEndLayer>(*this), onOk] {
                                 if (!panel || std::exchange(panel->ledOn, true)) return;
                                 onOk();
                             };
                             // With items the popup's claim leads on; closing it unclaimed keeps the panel.
                             if (bundle.item.empty()) return leadOn();
                             RewardLayer::show(bundle, [leadOn] {
                                 RewardLayer::afterReward(true);
                                 leadOn();
                             });
                         })
        .at(BOARD.width / 2, 16)
        .add<Label>(commonText("common.label.ok"), 12, OK_WORDS)
        .at(TextButton::USUAL_SIZE.center());
}

}  // namespace ink
