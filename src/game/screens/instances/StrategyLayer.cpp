/*
 * Shows a popup over the running scene with a scrolling list of players and, in each row, a button
 * that replays the recorded fight. show hands the complete data to the constructor, which sizes
 * the list by the number of players and lets fillRow fill one plate per entry. The dialog has no
 * way to take new entries later, so a changed list needs a new dialog.
 */
#include "game/screens/instances/StrategyLayer.h"

#include <fmt/format.h>

#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/toolkit/BadgedName.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size FRAME{254, 288};
constexpr Size LIST{230, 174};
constexpr Size ROW{LIST.width, 32.5};
constexpr double ROW_PITCH = ROW.height + 3;
constexpr Color LIGHT_YELLOW{255, 255, 153};

void fillRow(Node& row, const StrategyEntry& player) {
    const double middle = ROW.height / 2;
    row.add<BadgedName>(player.name, player.if_lvl, player.innerForceRound, 125).at(10, middle);
    row.add<Label>(fmt::format("lv.{}", player.role_lvl), 11, TEXT_PLAIN).anchored(Anchor::Left).at(144, middle);
    // The id is copied, as the button may outlive the caller's entries.
    const auto playReport = [id = player.report_id] {
        SingleBattleLayer::playReport({.id = id, .showType = ReportShowType::OwnScene});
    };
    row.add<PictureButton>(ButtonArt{"UI/ui_4_195.png"}, Size{24, 24}, playReport).at(ROW.width - 20, middle);
}

}  // namespace

void StrategyLayer::show(const std::string& opponent, const std::vector<StrategyEntry>& players) {
    runningScene().add<StrategyLayer>(opponent, players);
}

StrategyLayer::StrategyLayer(const std::string& opponent, const std::vector<StrategyEntry>& players)
    : Dialog(FRAME, "UI/ui_13_58.png", Z_POPUP) {
    setTitle(commonText("boss.label.fightMethod"), 13, LIGHT_YELLOW);
    panel()
        .add<Label>(commonText("tower.label.strategyText", "", opponent), 11, TEXT_DESCRIPTION)
        .at(FRAME.width / 2, 240)
        .boxed({195, 35}, Align::Left);

    auto& list = panel().add<ScrollView>(LIST).at((FRAME.width - LIST.width) / 2, 44);
    // Three players give 3 * 35.5 - 1 = 105.5; the plates then start at 104.5, 69 and 33.5, and
    // the last ends at 1. The maximum keeps an empty list from getting a height of -1.
    double top = std::max(std::ssize(players) * ROW_PITCH - 1, 0.0);
    list.setContentSize({LIST.width, top});
    for (const StrategyEntry& player : players) {
        fillRow(addRowPlate(list.content(), ROW, {0, top - 1}), player);
        top -= ROW_PITCH;
    }
    panel()
        .add<TextButton>("", [this] { close(); })
        .at(FRAME.width / 2, 24)
        .captioned(commonText("common.label.exit"), 12, LIGHT_YELLOW);
}

const UnlistedScreen<StrategyLayer> unlisted{"belongs to the story instance's scene"};

}  // namespace ink
