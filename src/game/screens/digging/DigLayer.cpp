/*
 * Runs the digging scene as a cycle of tap, request and redraw. The tap handlers check the limits
 * and costs, ask a price question and then make the request with an Asker that marks this screen.
 * When diggingChanged fires, changed() picks the matching display, which reads the crystal from
 * the shared diggingState. The fill bar has a small state of its own, stepped once a frame by
 * updateRate, and it must be stopped before the bar is emptied by hand.
 */
#include "game/screens/digging/DigLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/digging.h"
#include "game/protocol/protocol_c2s_dig.h"
#include "game/protocol/protocol_s2c_dig.h"
#include "game/screens/digging/DigPanels.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/state/DiggingChoices.h"
#include "game/state/ItemStore.h"
#include "game/state/Progress.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/Vip.h"
#include "game/tables/xml_dig.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/MapShortcuts.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// Nothing here reads this object; constructing it is what pairs the destination with loadDig.
const Entrance toDigging{Destination::Digging, DigLayer::loadDig};

}  // namespace

namespace {

constexpr double SCENE_FADE = 0.5;
constexpr double WAIT_SECONDS = 10;
constexpr double LOOP_FRAME = 0.3, ONCE_FRAME = 0.1;
constexpr double FLY_SECONDS = 0.5;

// The fill bar: its bottom left corner, its width and its full height.
constexpr double RATE_LAYER_POS_X = 125, RATE_LAYER_POS_Y = 106.5;
constexpr Point RATE_LAYER_POS{RATE_LAYER_POS_X, RATE_LAYER_POS_Y};
constexpr double CRYSTAL_W = 55, CRYSTAL_H = 158.5;
/// The value that the bar gains on each frame of its animation.
constexpr double RATE_STEP = 5;

constexpr Size VEIN{100, 170};
// Works out to (152.5, 185.75): 125 + 55 / 2 and 106.5 + 158.5 / 2. The vein button and the fill
// bar therefore share one centre.
constexpr Point VEIN_CENTER{RATE_LAYER_POS.x + CRYSTAL_W / 2, RATE_LAYER_POS.y + CRYSTAL_H / 2};
constexpr double TIP_WIDTH = 200;

const std::string MUSIC = "Sound/qingcuishanzhuang04.mp3";

const ItemConfig* crystalModel(int level) {
    const DigLevel* row = g_dig->kItems.find(level);
    return row ? g_items.find(row->item_id) : nullptr;
}

std::string crystalName(int level) {
    const ItemConfig* model = crystalModel(level);
    return model ? model->itemName : std::string();
}

// The row count doubles as the top level, which holds only while the table numbers its levels from
// 1 without gaps.
int fullLevel() {
    return g_dig->kItems.size();
}

/// The level whose crystal the next threshold belongs to: the next one, or the top one at the top.
int referenceLevel(int level) {
    // With five levels, level 3 gives 4, and both 4 and 5 give 5. The saturating add keeps a huge
    // level from overflowing before the minimum caps it.
    return std::min(saturatingAdd(level, 1), fullLevel());
}

int identifyTypeAt(int level) {
    const DigLevel* row = g_dig->kItems.find(level);
    return row ? row->type : 0;
}

void askPrice(const Owner& owner, ConfirmChoice& choice, std::unique_ptr<Node> question, std::function<void()> onYes) {
    confirmPrice(owner, choice, std::move(question), std::move(onYes), "common.label.ok", "common.label.cancel");
}

}  // namespace

void DigLayer::loadDig() {
    // The check sits here and not in show(), so a caller of show() opens the scene without it.
    if (!functionIsOpen(GameFunction::Mine)) return showTip("common.label.functionNotOpen");
    show();
}

void DigLayer::show() {
    runAppScene([](Scene& scene) { scene.add<DigLayer>(); }, SCENE_FADE);
}

DigLayer::DigLayer() {
    initBackgroungLayer(*this, "Map/" + g_dig->sBackground + ".jpg");

    veinButton = add<Button>(VEIN, [this] { crystalCallback(); }).at(VEIN_CENTER);
    veinEffect = veinButton->add<DynamicActionSprite>("Effect/1320064_5", LOOP_FRAME).at(VEIN.center());
    // The bar rises over the vein from its foot.
    fill = add<ClippingLayer>(Size{CRYSTAL_W, 0}).anchored(Anchor::BottomLeft).at(RATE_LAYER_POS);
    // Placed at the middle of the full bar, not of the clip, whose height starts at 0. Growing the
    // clip uncovers the picture without moving it.
    fill->add<DynamicActionSprite>("Effect/1320064_1", LOOP_FRAME).at(CRYSTAL_W / 2, CRYSTAL_H / 2);
    // The bar overlaps the vein button, so it must leave the taps there to the button.
    fill->setTouchEnabled(false);

    valueDisplay = add<DynamicSprite>("UI/ui_13_138.png").sized(120, 24).at(VEIN_CENTER.x, 88);
    valueDisplay->add<DynamicSprite>("UI/082.png").at(24, 12);
    valueNumber =
        valueDisplay->add<PictureNumber>(NumberPictures{.prefix = "UI/083_", .digitWidth = 8, .slash = "UI/083_11.png"})
            .at(46, 12);
    valueDisplay->setVisible(false);
    growthTip = add<Label>("", 9).at(VEIN_CENTER.x, 66).fitted(TIP_WIDTH);
    nextName = add<Label>("", 9, CRYSTAL_NAME).at(VEIN_CENTER.x, 53).fitted(TIP_WIDTH);
    growthTip->setVisible(false);
    nextName->setVisible(false);

    purse = add<DigPurse>().at(64, 264);
    panel = add<DigCrystalPanel>(DigCrystalPanel::Actions{
                                     .identifyWithItem = [this] { itemsIdentifyCallback(); },
                                     .identifyWithGold = [this] { goldIdentifyCallback(); },
                                     .pickUp = [this] { pickupCallback(); },
                                 })
                .anchored(Anchor::Center)
                .at(390, 182);

    // The character button sits in its round slot under a gold rim, as on the maps.
    characterButton = addMapShortcut(*this, ButtonArt{"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, {200, 26},
                                     [] { BaseLayer::show(Page::GeneralInfo); });
    add<PictureButton>(buttonPair("UI/ui_4_42"), Size{43.5, 44.5}, [] {
        BaseLayer::show(Page::Strengthen);
    }).at(250, 26);
    add<PictureButton>(buttonPair("UI/ui_7_56"), Size{42, 42}, [this] { closeCallback(); }).at(455, 24);

    // Connected in the constructor, ahead of the query that onEnter sends, so the reply finds a
    // listener.
    diggingChanged.connect(*this, [this](const DiggingChange& change) { changed(change); });
    roleValueChanged.connect(*this, [this](RoleValue value) {
        // The VIP level sets the number of extractions allowed, so the rest count goes stale when
        // it changes.
        if (value == RoleValue::VipLevel) updateRestTimes();
    });

    // The crystal waits for the query's reply: until then the panel's buttons stay off.
    panel->setNoItem();
    updateRestTimes();
}

void DigLayer::onEnter() {
    ModalScreen::onEnter();
    // Entering again skips the query, the enter notice and the music, which belong to the first
    // time only.
    if (std::exchange(entered, true)) return;
    // The busy indicator goes on the digging scene, which is the running one from now on.
    askDiggingField(Asker(*this));
    waitFor<Packet_S2C_DigQueryResult>({.timeout = WAIT_SECONDS});
    send(Packet_C2S_DigEnterNtf{});
    playBackgroundMusic(MUSIC);
}

void DigLayer::onExit() {
    rateTimer.cancel();
    ModalScreen::onExit();
}

double DigLayer::fillHeight() const {
    return fill->size().height;
}

int DigLayer::restTimes() const {
    // A count not yet known is taken as 0. With 5 extractions allowed and 3 used the result is 2;
    // if the allowance then falls to 2 it is -1, so callers must expect values below zero.
    return vipPrivilege(VipPrivilege::CrystalExtractions) - diggingState.obtainCount.value_or(0);
}

bool DigLayer::isFull() const {
    const auto& crystal = diggingState.crystal;
    // A top crystal past its last threshold can grow no further either.
    return crystal && crystal->level == fullLevel() && crystal->value >= crystalLevelValue(fullLevel());
}

int DigLayer::nextValue() const {
    // Gives 0 without a crystal, which updateRate draws as an empty bar instead of dividing by it.
    return diggingState.crystal ? crystalLevelValue(referenceLevel(diggingState.crystal->level)) : 0;
}

void DigLayer::changed(const DiggingChange& change) {
    using enum DiggingChange::Kind;
    // Queried and Refused pass whoever asked. The other kinds play an animation, which makes sense
    // only on the screen that made the request.
    if (change.kind != Queried && change.kind != Refused && !change.asker.stillOn(*this)) {
        // Asked from a digging screen that the player has left since: this one shows the field as it now stands,
        // without the dig, growth or flight that the other screen would have played.
        purse->updateMoney();
        purse->updateGold();
        if (change.kind == ItemIdentified) purse->updateIdentifyItem(change.identifyType);
        return showField();
    }
    switch (change.kind) {
        case Queried: return showQueryResult();
        case Generated: return showDigResult();
        case GoldIdentified:
        case ItemIdentified: return showIdentifyResult(change);
        case PickedUp: return showPickupResult(change.before);
        // A refused identification gives the pick-up back.
        case Refused:
            if (diggingState.crystal) panel->setPickupEnabled(true);
            return;
    }
}

void DigLayer::showQueryResult() {
    updateRestTimes();
    if (!diggingState.crystal) return setNoItem();
    updateInformation();
    // The run starts one step up instead of at 0. A crystal with a value of 3 is still shown as 3,
    // since updateRate pulls a start beyond the target back to it.
    startRateAction(RATE_STEP, diggingState.crystal->value, nextValue());
}

void DigLayer::showField() {
    updateRestTimes();
    rateTimer.cancel();
    if (!diggingState.crystal) {
        // The timer is stopped by now, so no later step would shrink a bar left over from an
        // earlier crystal.
        fill->setSize({CRYSTAL_W, 0});
        return setNoItem();
    }
    updateInformation();
    // Start and target are equal, so the first step draws the final height and ends the run.
    startRateAction(diggingState.crystal->value, diggingState.crystal->value, nextValue());
}

void DigLayer::showDigResult() {
    purse->updateMoney();
    // The store must already hold the new crystal here, as it is dereferenced unchecked. It also
    // fills the place of the earlier crystal, which is not read when afterIdentify is false.
    generateGemAction(*diggingState.crystal, false);
}

void DigLayer::showIdentifyResult(const DiggingChange& change) {
    const bool withItem = change.kind == DiggingChange::Kind::ItemIdentified;
    if (withItem) {
        purse->updateIdentifyItem(change.identifyType);
    } else {
        purse->updateGold();
    }
    // Copied because the effect's callback can run after the change that was passed by reference
    // is gone.
    const DugCrystal before = change.before;
    playEffectOnce(*veinButton, withItem ? "Effect/1320064_2" : "Effect/1320064_3", ONCE_FRAME, [this, before] {
        // The crystal may have left the store by the time the callback runs, and generateGemAction
        // dereferences it.
        if (diggingState.crystal) generateGemAction(before, true);
    }).at(VEIN.center());
}

void DigLayer::showPickupResult(const DugCrystal& taken) {
    // Cancelled first: a further updateRate would set the height again and bring back the texts
    // that setNoItem hides.
    rateTimer.cancel();
    fill->setSize({CRYSTAL_W, 0});
    updateRestTimes();
    setNoItem();
    flyToCharacterButton(taken);
}

// Handles three cases: a newly dug crystal, one raised to a higher level, and one that only gained
// value. The first two play the appearing effect and restart the bar from 0, while the last lets
// the bar run on from the old value.
void DigLayer::generateGemAction(const DugCrystal& before, bool afterIdentify) {
    const DugCrystal now = *diggingState.crystal;
    const int next = nextValue();
    // The bar's numbers are captured by value, so the run after the effect uses the crystal as it
    // was when the effect began.
    const auto appear = [this, now, next] {
        updateInformation();
        startRateAction(0, now.value, next);
        panel->setPickupEnabled(true);
    };
    if (!afterIdentify) {
        playEffectOnce(*veinButton, "Effect/1320064_4", ONCE_FRAME, appear).at(VEIN.center());
        return;
    }
    if (before.level < now.level) {
        // The old bar fills up to the new level's value while the new crystal appears.
        const double reached = crystalLevelValue(now.level);
        // If the old value is 80 and the new level needs 100, the bar runs from 80/100 to full.
        // The appear step then starts it again from 0 against the next threshold.
        startRateAction(before.value, reached, reached);
        playEffectOnce(*veinButton, "Effect/1320064_4", ONCE_FRAME, appear).at(VEIN.center());
        return;
    }
    // No effect is needed within a level. The call also turns the pick-up on again, because
    // showCrystal enables all three buttons.
    updateInformation();
    startRateAction(before.value, now.value, next);
}

// Only stores the run and starts the timer; the height and the texts are drawn by updateRate. Any
// run still going is replaced.
void DigLayer::startRateAction(double from, double to, double full) {
    rate = from;
    targetRate = to;
    fullRate = full;
    rateTimer.cancel();
    // A step is due far sooner than the next frame comes: the bar takes one a frame.
    rateTimer = everyFrame([this](double) { updateRate(); });
}

// Draws the current value, then moves it on for the next frame. A run from 5 to 12 shows 5, then
// 10, then 12: the third value would be 15, so it is cut to the target and the timer stops.
void DigLayer::updateRate() {
    if (rate >= targetRate) {
        rateTimer.cancel();
        rate = targetRate;
    }
    // A value of 50 out of 200 gives 0.25 * 158.5 = 39.625. The clamp keeps a value past the
    // threshold from drawing above the full height.
    fill->setSize({CRYSTAL_W, fullRate > 0 ? std::clamp(rate / fullRate, 0.0, 1.0) * CRYSTAL_H : 0});
    updateGemQualityAndUpDesc();
    // Skipped once the timer is cancelled, so that shownValue() stays at the target.
    if (rateTimer.active()) rate += RATE_STEP;
}

void DigLayer::updateGemQualityAndUpDesc() {
    valueDisplay->setVisible(true);
    valueNumber->setRatio(static_cast<std::int64_t>(rate), static_cast<std::int64_t>(fullRate));
    growthTip->setVisible(true);
    // This reads the store, not the running rate, so the texts describe the final state from the
    // first frame while the number still climbs.
    if (isFull()) {
        growthTip->setRuns({{commonText("dig.label.upFullTips"), TEXT_PLAIN}});
        nextName->setVisible(false);
        return;
    }
    const int next = nextValue();
    // The goal is written as a completed ratio, such as 200/200 for a threshold of 200.
    growthTip->setRuns({{commonText("dig.label.qualityUpTips0"), TEXT_PLAIN},
                        {std::to_string(next) + "/" + std::to_string(next), Color::GREEN},
                        {commonText("dig.label.qualityUpTips1"), TEXT_PLAIN}});
    nextName->setText(crystalName(referenceLevel(diggingState.crystal ? diggingState.crystal->level : 0)));
    nextName->setVisible(true);
}

void DigLayer::updateRestTimes() {
    panel->showRestTimes(restTimes());
}

void DigLayer::updateInformation() {
    // The crystal is shown as the model that the server named; its level picks the identify item.
    const DugCrystal& crystal = *diggingState.crystal;
    const DigLevel* row = g_dig->kItems.find(crystal.level);
    const bool named = g_items.find(crystal.itemId) != nullptr;
    // The server's model wins when the item table knows it, and the level's own model replaces it
    // otherwise. Without a level row either, the unknown id goes through and the panel shows no
    // picture or name.
    panel->showCrystal(named || !row ? crystal.itemId : row->item_id, identifyTypeAt(crystal.level));
}

// Leaves the bar's height alone; showField and showPickupResult empty it themselves.
void DigLayer::setNoItem() {
    valueDisplay->setVisible(false);
    growthTip->setVisible(false);
    nextName->setVisible(false);
    panel->setNoItem();
}

void DigLayer::crystalCallback() {
    // Below none too, as after a fall of the VIP level: the server would only refuse the dig.
    if (restTimes() <= 0) return showTip("dig.label.cannotDig");
    if (diggingState.crystal) return showTip("dig.label.pickupFirst");
    const double price = g_dig->iDigMoneyCost;
    if (!holdsMoney(price))
        return showTipText(joinWords({commonText("common.label.money"), commonText("dig.label.notEnough")}));
    // The price question stays on one line, its wording white and the price yellow.
    auto question = std::make_unique<Label>(
        coloredText("dig.label.digTips", Color::WHITE, {{formatWhole(price), Color::YELLOW}}), DEFAULT_FONT_SIZE);
    askPrice(*this, g_bDig, std::move(question), [this] {
        // The wait begins only if the request was accepted, as there would be no reply to wait for
        // otherwise.
        if (generateCrystal(Asker(*this))) waitFor<Packet_S2C_DigGenerateResult>({.timeout = WAIT_SECONDS});
    });
}

void DigLayer::itemsIdentifyCallback() {
    if (!diggingState.crystal) return;
    if (isFull()) return showTip("dig.label.digFullTips");
    const int type = identifyTypeAt(diggingState.crystal->level);
    const DigGrowth* growth = g_dig->kIdentify.find(type);
    const ItemConfig* item = growth ? g_items.find(growth->itemID) : nullptr;
    if (!item) return;
    const int count = getCurrentItemCount(growth->itemID);
    if (count < 1) return showTipText(joinWords({item->itemName, commonText("dig.label.notEnough")}));
    const std::string question =
        fillPlaceholders(joinWords({commonText("dig.label.itemsIdentifyTips"), " ", commonText("dig.label.restItems")}),
                         {item->itemName, growth->grow, item->itemName, count});
    askPrice(*this, g_bItemIdentify, createMulColorLabel({{question, Color::WHITE}}, DEFAULT_FONT_SIZE),
             [this, model = growth->itemID, type] {
                 if (!identifyCrystalWithItem(type, model, Asker(*this))) return;
                 waitFor<Packet_S2C_DigItemGrowResult>({.timeout = WAIT_SECONDS});
                 // Keeps the crystal from being picked up while its identification is pending. The
                 // pick-up comes back with the result's display or with a refusal.
                 panel->setPickupEnabled(false);
             });
}

void DigLayer::goldIdentifyCallback() {
    if (!diggingState.crystal) return;
    if (isFull()) return showTip("dig.label.digFullTips");
    const DugCrystal crystal = *diggingState.crystal;
    // The price depends on the crystal's current level and value, so it is worked out anew on each
    // tap.
    const double price = crystalRaisePrice(crystal.level, crystal.value);
    if (!holdsGold(price))
        return showTipText(joinWords({commonText("common.label.gold"), commonText("dig.label.notEnough")}));
    const std::string question =
        commonText("dig.label.goldIdentifyTips", formatWhole(price), crystalName(referenceLevel(crystal.level)));
    askPrice(*this, g_bGoldIdentify, createMulColorLabel({{question, Color::WHITE}}, DEFAULT_FONT_SIZE), [this] {
        if (!identifyCrystalWithGold(Asker(*this))) return;
        waitFor<Packet_S2C_DigNormalGrowResult>({.timeout = WAIT_SECONDS});
        panel->setPickupEnabled(false);
    });
}

void DigLayer::pickupCallback() {
    // Asks no question and needs no crystal check of its own, since the panel keeps the button off
    // while the slot is empty.
    if (pickUpCrystal(Asker(*this))) waitFor<Packet_S2C_DigReceiveResult>({.timeout = WAIT_SECONDS});
}

void DigLayer::closeCallback() {
    send(Packet_C2S_DigExitNtf{});
    GameInit::gameStart();
}

void DigLayer::flyToCharacterButton(const DugCrystal& taken) {
    // The picture follows the level's table row, not the item id that the server named. Without a
    // row only the two frames fly.
    const ItemConfig* model = crystalModel(taken.level);
    // The frame lies under its inner plate, as an item's frame does, and the crystal over both.
    auto& flying = add<DynamicSprite>("Equipment/1100011.png").sized(QualityFrame::SIZE).at(VEIN_CENTER).z(1);
    const Point middle = flying.size().center();
    flying.add<DynamicSprite>("Equipment/1100016.png").sized(QualityFrame::SIZE).at(middle);
    if (model) flying.add<DynamicSprite>(model->iconPath()).at(middle);
    // The flight ends by removing the sprite, so nothing has to keep hold of it.
    flying.run(sequence(moveTo(FLY_SECONDS, characterButton->position()), removeSelf()));
}

const ListedScreen<DigLayer> listed{[] { DigLayer::loadDig(); }};

}  // namespace ink
