/*
 * Draws the score bar, the chests, the points and the claim-all button from the current activeness
 * state. The whole strip is built again when a reward reply or a finished task is dispatched, so
 * no part of it is updated in place. Claiming only sends a request, and the strip changes once the
 * answer arrives.
 */
#include "game/screens/activity/ActivenessChests.h"

#include <fmt/format.h>

#include "game/formulas/taskBoards.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_s2c_activeness.h"
#include "game/screens/activity/ActivityStyle.h"
#include "game/screens/activity/Reveal.h"
#include "game/state/Activeness.h"
#include "game/tables/xml_activeness.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

constexpr Rect BAR{22, 231, 343, 10};
constexpr Size CHEST{32, 32};
constexpr double POINTS_X = 420;
constexpr Color CLAIMABLE{255, 126, 0};
constexpr const char* OPENING = "Effect/1320006";

void claim(int chest) {
    sendAndWait<Packet_s2c_ActivenessGetReward>(Packet_c2s_ActivenessGetReward{chest});
}

// Sends a separate request for each chest that can be claimed, without the opening effect a single
// chest gets.
void claimAll() {
    for (int chest = 1; chest <= ACTIVENESS_CHESTS; ++chest) {
        if (Activeness::canClaim(chest)) claim(chest);
    }
}

// The stage hangs on the running scene and not on the strip, so a redraw of the strip during the
// effect leaves it alone. It is closed before the claim is sent, at the end of the effect.
void openChest(int chest) {
    ModalScreen& stage = runningScene().add<ModalScreen>(Z_POPUP);
    playReveal(stage, OPENING, 0.25, [&stage, chest] {
        stage.close();
        claim(chest);
    });
}

void describe(const ActivenessChest& chest, const Node& button) {
    std::vector<TextRun> lines;
    for (std::string& line : activenessChestLines(chest)) lines.push_back({std::move(line)});
    TipLayer::showMsgListTip(lines, NARROW_TIP).placeNear(button);
}

// The claimed state is tested first, then the claimable one. A chest that is neither shows the
// score it needs.
TextRun captionOf(int chest, int needScore) {
    if (Activeness::isClaimed(chest)) return {commonText("dailytask.label.got"), PALE_YELLOW};
    if (Activeness::canClaim(chest)) return {commonText("MOUNTAIN_VILLA_81"), CLAIMABLE};
    return {std::to_string(needScore), PALE_YELLOW};
}

}  // namespace

ActivenessChests::ActivenessChests() {
    prepareReveal(OPENING);
    updateReward();
    s2c_dispatch_all.listen<Packet_s2c_ActivenessGetReward>(*this, [this](const auto&) { updateReward(); });
    s2c_dispatch_all.listen<Packet_s2c_ActivenessTaskFinished>(*this, [this](const auto&) { updateReward(); });
}

void ActivenessChests::updateReward() {
    removeAllChildren();
    add<PictureBar>("UI/ui_4_287_1.png", "UI/ui_4_287_2.png", BAR.size())
        .at(BAR.center())
        .setFraction(activenessShare(activenessInfo.score));
    for (int chest = 1; chest <= ACTIVENESS_CHESTS; ++chest) addChest(chest);
    addPoints();

    add<PictureButton>(buttonTrio("UI/ui_7_10"), Size{70, 22}, claimAll)
        .at(POINTS_X, 217)
        .withPicture("UI/473.png")
        .setEnabled(Activeness::haveReward());
}

// A chest number without a row in the reward table is skipped, and the others keep their places.
void ActivenessChests::addChest(int chest) {
    const ActivenessChest* row = g_activeness->reward.find(chest);
    if (!row) return;

    ButtonArt art = buttonPair(fmt::format("UI/ui_4_{}", 287 + chest));
    art.disabled = "UI/ui_4_221_6.png";
    // The bar's fill uses the same share function, so the fill reaches a chest when the score
    // equals its needed score. A share of 0.5 puts the chest at 22 + 343 * 0.5 = 193.5.
    const double x = BAR.x + BAR.width * activenessShare(row->needScore);
    Button& button = add<PictureButton>(art, CHEST, nullptr).at(x, BAR.top());
    button.setEnabled(!Activeness::isClaimed(chest));
    // Set after the button is made, because the tip is placed beside that very button. Whether the
    // chest can be claimed is asked at the tap, not when the strip was drawn.
    button.setOnTap([&button, chest, row] { Activeness::canClaim(chest) ? openChest(chest) : describe(*row, button); });

    const TextRun caption = captionOf(chest, row->needScore);
    add<Label>(caption.text, 9, caption.color).at(x, BAR.y - 13).fitted(56);
}

void ActivenessChests::addPoints() {
    const std::string points = fmt::format("{}/{}", activenessInfo.score, g_activeness->totalScore());
    add<DynamicSprite>("UI/616.png").at(POINTS_X, 255);
    add<Label>(points, 12, CLAIMABLE).at(POINTS_X, 239).fitted(76);

    // A small blank area where the caption meets the points.
    Button& area = add<Button>(Size{30, 20}, nullptr).at(POINTS_X, 247);
    area.setOnTap([&area] { TipLayer::show(commonText("BRISK_5")).placeNear(area); });
}

const UnlistedScreen<ActivenessChests> unlisted{"a part of the activeness tab, which is listed"};

}  // namespace ink
