/*
 * Shows the running festival's reward, lets the player claim it once and counts down to the
 * festival's end. The constructor draws everything from the festival it is given and then listens
 * to three signals: claimed, started and ended. A tap on the claim button only sends the request;
 * the box changes when the claimed signal arrives. The claimed and ended signals are heeded only
 * while the store still holds the festival that this window was drawn for.
 */
#include "game/screens/welfare/FestivalLayer.h"

#include <algorithm>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/screens/welfare/RewardTips.h"
#include "game/state/FestivalStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size FRAME{347, 232};
constexpr double MIDDLE = FRAME.width / 2;
constexpr Size BOX{66, 66};
constexpr Size BUTTON{70, 24};
constexpr double ROW_WIDTH = 316;
constexpr double FRAME_SECONDS = 0.1;
constexpr int GOLD_ITEM = 400236;

std::string countdownText(int left) {
    // Splits the seconds into days, hours, minutes and seconds: 90061 gives 1, 1, 1 and 1.
    return commonText("festival.label.rule1", left / 86400, left / 3600 % 24, left / 60 % 60, left % 60);
}

void addCurrencyIcon(Node& row, int iconId, std::string_view nameKey, int amount) {
    // A currency that the festival does not grant gets no icon, and so takes no room when fitRow
    // counts the icons.
    if (amount == 0) return;
    auto& icon = row.add<ItemButton>(iconId, 0);
    // The text is built now and kept by the handler. The icon is kept by reference, which holds
    // because the handler belongs to that same icon.
    icon.setOnTap([&icon, text = joinWords({commonText(nameKey), " * ", amount})] {
        TipLayer& tip = TipLayer::show(text, Color::WHITE, {.fontSize = 10});
        // The tip's lower left corner goes to the icon's upper right one. Only then is it moved
        // back onto the screen, since the correction needs the final place.
        tip.anchored(Anchor::BottomLeft).at(icon.toScreen({icon.width(), icon.height()}));
        tip.keepOnScreen();
    });
}

/// A long row first closes its gaps, and then shrinks: fourteen icons 17 apart would run far past the window's sides.
void fitRow(Node& row) {
    const auto count = static_cast<double>(row.children().size());
    // An empty row would divide by zero below.
    if (count == 0) return;
    const double iconWidth = QualityFrame::SIZE.width;
    // Were an icon 36 wide, 5 icons would get the widest gap of 17, 8 icons 39.5 - 36 = 3.5, and
    // 14 icons the least gap of 2. Those 14 then take 14 * 38 - 2 = 530, so the row is scaled to
    // 316 / 530, about 0.6. A row that fits keeps its size.
    const double gap = std::clamp(ROW_WIDTH / count - iconWidth, 2.0, 17.0);
    arrangeInRow(row, {}, gap);
    row.setScale(std::min(1.0, ROW_WIDTH / (count * (iconWidth + gap) - gap)));
}

}  // namespace

const ListedScreen<FestivalLayer> listed;

void FestivalLayer::show() {
    if (g_kFestival) openScreen<FestivalLayer>(*g_kFestival);
}

FestivalLayer::FestivalLayer(const FestivalActivity& festival) : Dialog(FRAME, "UI/ui_13_285.png") {
    setTag(FESTIVAL_LAYER_TAG);
    setTitlePicture("UI/309.png");
    setCloseButtonArt(CloseButton::WINDOW);
    panel().add<DynamicSprite>("UI/ui_13_284.png").sized(327, 156).at(MIDDLE, 124);
    panel().add<DynamicSprite>("UI/310.png").sized(70, 100).at(62, 148);
    addBox(festival);
    addRewardRow(festival);
    addRules(festival);

    // The id is copied, because the store may hold another festival, or none, by the time a signal
    // arrives.
    const auto isShown = [id = festival.iActiveId] { return g_kFestival && g_kFestival->iActiveId == id; };
    // The box opens with its effect on the screen that claimed it; one opened since, after the wait had run out, only
    // shows it claimed.
    festivalClaimed.connect(*this, [this, isShown](const Asker& asker) {
        if (isShown()) openBox(asker.stillOn(*this));
    });
    festivalStarted.connect(*this, [] { show(); });
    // The check reads the store, so the window closes only if the ended festival is still held
    // there when the signal is sent.
    festivalEnded.connect(*this, [this, isShown] {
        if (isShown()) close();
    });
}

void FestivalLayer::addBox(const FestivalActivity& festival) {
    constexpr Point BOX_PLACE{MIDDLE, 163};
    constexpr Point BUTTON_PLACE{MIDDLE, 112};
    const ButtonArt art = buttonTrio("UI/ui_7_97");
    panel().add<DynamicSprite>("UI/ui_13_401.png").sized(76, 76).at(BOX_PLACE);
    box = panel().add<DynamicSprite>("UI/311.png").sized(BOX).at(BOX_PLACE);
    panel().add<DynamicSprite>("UI/ui_13_174.png").at(BUTTON_PLACE);
    // The marker is always made, disabled and without a handler. While the reward can be claimed
    // it is hidden, and the claim button stands in its place.
    claimedMarker = panel().add<PictureButton>(art, BUTTON, nullptr).at(BUTTON_PLACE).withPicture("UI/312.png");
    claimedMarker->setEnabled(false);
    // For a reward already picked, claim and sparkle stay empty, which openBox takes as nothing
    // left to open.
    if (festival.cIsPicked == FESTIVAL_REWARD_PICKED) return;

    const auto sendClaim = [this, id = festival.iActiveId] {
        // No request is sent when the record of claims refuses the asker.
        if (!festivalClaims.begin(Asker(*this))) return;
        sendAndWait<Packet_S2C_RevFestivalActiveRewardResult>(Packet_C2S_RevFestivalActiveReward{id});
    };
    claimedMarker->setVisible(false);
    claim = panel().add<PictureButton>(art, BUTTON, sendClaim).at(BUTTON_PLACE).withPicture("UI/090.png");
    claim->middle().add<DynamicActionSprite>("Effect/1320077_3", FRAME_SECONDS);
    // The sparkle is a child of the box, so its place is counted from the box's corner and not
    // from the panel's.
    sparkle = box->add<DynamicActionSprite>("Effect/1320077_2", FRAME_SECONDS).at(BOX.center());
}

void FestivalLayer::addRewardRow(const FestivalActivity& festival) {
    constexpr Point PLACE{MIDDLE, 72};
    panel().add<DynamicSprite>("UI/ui_13_400.png").at(PLACE);
    Node& row = panel().add().at(PLACE);
    addCurrencyIcon(row, GOLD_ITEM, "common.label.gold", festival.iGold);
    addCurrencyIcon(row, ITEM_MONEY, "common.label.money", festival.iMoney);
    addCurrencyIcon(row, ITEM_PRESTIGE, "common.label.prestige", festival.iPrestige);
    addCurrencyIcon(row, ITEM_XIUWEI, "common.label.xiuwei", festival.iXiuwei);
    // A hero's card is the window's own, and goes when a festival's end or start closes it.
    for (const FestivalItem& item : festival.kItems)
        row.add<RewardItemButton>(item.iItemId, item.cQuality, item.iCount, *this);
    // The icons are counted and arranged here, so every one has to be added before.
    fitRow(row);
}

void FestivalLayer::addRules(const FestivalActivity& festival) {
    const Countdown end{festival.iEndCountDown, festival.iTimeStamp};
    panel().add<DynamicSprite>("UI/ui_13_402.png").at(MIDDLE, 35);
    panel().add<CountdownLabel>(end, 10, Color::GREEN).at(MIDDLE, 35).worded(countdownText).fitted(300);
    panel().add<Label>(commonText("festival.label.rule2"), 10, TEXT_DESCRIPTION).at(MIDDLE, 19).fitted(300);
}

void FestivalLayer::openBox(bool withEffect) {
    // Removing the button empties its handle, so a second notice of the same claim ends here and
    // does not play the effect again.
    if (!claim) return;
    claim->removeFromParent();
    sparkle->removeFromParent();
    claimedMarker->setVisible(true);
    if (withEffect) playEffectOnce(*box, "Effect/1320077_1", FRAME_SECONDS).at(BOX.center());
}

}  // namespace ink
