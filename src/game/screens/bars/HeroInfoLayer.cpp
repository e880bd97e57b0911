#include "game/screens/bars/HeroInfoLayer.h"

#include <utility>

#include "game/channel/Reports.h"
#include "game/formulas/Formatting.h"
#include "game/screens/bag/MainHeroAttrLayer.h"
#include "game/screens/bars/BuyStaminaDialog.h"
#include "game/screens/bars/LevelUpCelebration.h"
#include "game/screens/bars/NoticeMarquee.h"
#include "game/screens/bars/StatusTipRow.h"
#include "game/screens/bars/VipBadge.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/vip/VipLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Task.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScreenList.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr double LABEL_FONT_SIZE = 10;
constexpr Color AMOUNT{255, 255, 162};
constexpr Size EXP_BAR{134, 10.5};

/// An icon centred at `place`, and its amount `gap` right of it.
Label& addAmount(Node& bar, const std::string& icon, Size iconSize, Point place, double gap, double room) {
    bar.add<DynamicSprite>(icon).sized(iconSize).at(place);
    return bar.add<Label>("", LABEL_FONT_SIZE, AMOUNT)
        .anchored(Anchor::Left)
        .at(place + Point{iconSize.width / 2 + gap, 0})
        .fitted(room);
}

/// A level gained where no status bar stands, as in a scene of its own, is looked at by the next bar that opens.
/// Without it, a function that the level opens would wait for the next task's reward to be announced, and a task board
/// that it opens would not be asked for until then.
auto& isLevelCheckOwed = roleStore<bool>();

void oweLevelCheckWithoutBar(bool isLevelUp, int) {
    if (isLevelUp && !findOpen<HeroInfoLayer>()) isLevelCheckOwed = true;
}

[[maybe_unused]] const bool owingLevelChecks =
    (leadExpChanged.connect(Owner::forever(), oweLevelCheckWithoutBar), true);

void flashTo(Label& label, double amount) {
    label.stopAllActions();
    label.run(createRefreshBenifitAction([&label, amount] {
        label.setText(displayNum(amount));
        label.setColor(AMOUNT);
    }));
}

}  // namespace

HeroInfoLayer::HeroInfoLayer(bool showVip, double marqueeEnd) {
    setTag(HERO_INFO_LAYER_TAG);
    setTouchPriority(TOUCH_MAP - 1);
    bar = add<DynamicSprite>("UI/ui_13_741.png").sized(SIZE).anchored(Anchor::TopLeft).at(0, SCREEN.height);
    addPortrait();
    addAmounts();
    addButtons(showVip);
    add<NoticeMarquee>(marqueeEnd);
    updateMainHeroLevelAndExp();
    updateHeroStamina();

    roleValueChanged.connect(*this, [this](RoleValue value) { refresh(value); });
    leadExpChanged.connect(*this, [this](bool isLevelUp, int oldLevel) {
        updateMainHeroLevelAndExp();
        if (isLevelUp) onLevelUp(oldLevel);
    });
    // Once the scene around the bar stands, so that what the check announces shows over it.
    if (std::exchange(isLevelCheckOwed, false)) after(0, [] { Task::checkFunctionIsOpen(); });
}

void HeroInfoLayer::addPortrait() {
    constexpr Size HEAD{46, 46};
    const Point headCorner{0, SIZE.height - 4};
    const Point headCenter = headCorner + Point{HEAD.width / 2, -HEAD.height / 2};
    // The head is drawn at one size whatever its picture's, inside a round frame, and the level stands on a small
    // plate: on the bar's own art both would otherwise sink into the background.
    bar->add<DynamicSprite>("UI/status_head.png").sized(52, 52).at(headCenter);
    bar->add<DynamicSprite>(fmt::format("RoleHeads/{}.png", roleHeadPicture(g_leadHero.hero_id)))
        .sized(HEAD)
        .anchored(Anchor::TopLeft)
        .at(headCorner);

    auto& plate = bar->add<DynamicSprite>("UI/status_level.png").sized(21, 21).at(55, 55);
    levelLabel = plate.add<Label>("", LABEL_FONT_SIZE).at(plate.size().center()).fitted(16);

    auto& title = bar->add<DynamicSprite>("UI/618.png").sized(38.5, 13.5).anchored(Anchor::Left).at(70, 58);
    potentialDigits = bar->add<PictureNumber>("UI/532_", g_leadHero.potential, PictureNumber::Naming::TwoDigits, 11)
                          .at(title.bounds().right() + 4, 58);
}

void HeroInfoLayer::addAmounts() {
    silverLabel = addAmount(*bar, "UI/ui_4_293.png", {15, 9}, {77.5, 42}, 2, 48);
    goldLabel = addAmount(*bar, "UI/ui_4_294.png", {14.5, 9}, {144.5, 42}, 2, 58);
    prestigeLabel = addAmount(*bar, "UI/ui_4_295.png", {13, 11}, {77.5, 29}, 3, 48);
    staminaLabel = addAmount(*bar, "UI/ui_4_296.png", {16, 11.5}, {144.5, 29}, 2, 30);
    silverLabel->setText(displayNum(g_leadHero.money));
    goldLabel->setText(displayNum(g_leadHero.golds));
    prestigeLabel->setText(displayNum(g_leadHero.prestige));
    staminaLabel->setColor(Color::GREEN);

    expBar =
        bar->add<PictureBar>("UI/ui_4_297_1.png", "UI/ui_4_297_2.png", EXP_BAR).anchored(Anchor::BottomLeft).at(57, 12);
    // The fill starts whole and is cut to the level's share; on the last level, which needs nothing more, it stays so.
    expBar->setFraction(1);
}

void HeroInfoLayer::addButtons(bool showVip) {
    bar->add<Button>(Size{58, 58}, [] { MainHeroAttrLayer::show(); }).anchored(Anchor::BottomLeft);
    bar->add<PictureButton>(buttonPair("UI/ui_7_3"), Size{18, 18}, BuyStaminaDialog::offer)
        .anchored(Anchor::Left)
        .at(186, 29);
    vipBadge = bar->add<VipBadge>(VipLayer::show).at(40, VIP_BUTTONS_Y).visible(showVip);
    auto& recharge =
        bar->add<Button>(RECHARGE_BUTTON, VipLayer::show).anchored(Anchor::Left).at(0, VIP_BUTTONS_Y).visible(showVip);
    recharge.middle().add<DynamicSprite>("UI/ui_7_2_1.png").sized(20, 20);
    bar->add<StatusTipRow>();
}

void HeroInfoLayer::refresh(RoleValue value) {
    switch (value) {
        case RoleValue::Money: return flashTo(*silverLabel, g_leadHero.money);
        case RoleValue::Gold: return flashTo(*goldLabel, g_leadHero.golds);
        case RoleValue::Prestige: return flashTo(*prestigeLabel, g_leadHero.prestige);
        case RoleValue::Stamina: return updateHeroStamina();
        case RoleValue::VipLevel: return vipBadge->updateMemberLevel();
        // The power score follows each new figure the server tells, rather than waiting for the next bar: the
        // screens that raise it are opened over the bar, and the player looks for the gain on closing them.
        case RoleValue::Potential: return potentialDigits->setNumber(g_leadHero.potential);
        default: return;
    }
}

void HeroInfoLayer::updateMainHeroLevelAndExp() {
    levelLabel->setText(std::to_string(g_leadHero.level));
    if (g_leadHero.exp_upgrade > 0) expBar->update(g_leadHero.exp_cur, g_leadHero.exp_upgrade);
}

void HeroInfoLayer::updateHeroStamina() {
    staminaLabel->setText(fmt::format("{}/{}", g_leadHero.stamina_cur, g_leadHero.stamina_max));
}

void HeroInfoLayer::onLevelUp(int oldLevel) {
    taskChanged.emit();
    // A scene that is covered or fading out has a bar too.
    if (findOpen<HeroInfoLayer>() != this) return;

    reportLevelReached(g_leadHero.level);
    celebrate(oldLevel);
    preferences().setString(pref::ROLE_LEVEL, std::to_string(g_leadHero.level));
    preferences().flush();
    Task::checkFunctionIsOpen();
}

void HeroInfoLayer::celebrate(int oldLevel) {
    // Levels gained during a talk are celebrated together when it ends, rather than over its box. A fight's result
    // is not waited for: the celebration plays at once over it, its banner above the popup's title.
    if (celebrationWait.active()) return;
    if (!findOpen<NPCTalkDialog>()) {
        runningScene().add<LevelUpCelebration>(oldLevel);
        return;
    }
    celebrationWait = every(0.1, [this, oldLevel] {
        if (findOpen<NPCTalkDialog>()) return;
        celebrationWait.cancel();
        if (findOpen<HeroInfoLayer>() == this) runningScene().add<LevelUpCelebration>(oldLevel);
    });
}

const UnlistedScreen<HeroInfoLayer> unlisted{"a bar of the main scenes, which the layout check looks at in the city"};

}  // namespace ink
