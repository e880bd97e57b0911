/*
 * Draws the inner-force page from `g_leadHero` and redraws it when replies arrive. The practice
 * buttons and the next-round button only send requests; the level, bar and values they affect
 * change when `innerForcePractised` or `innerForceChanged` fires and a handler reads `g_leadHero`
 * again. `updateInnerForcePicture(true)` refreshes the values and the next-round button as well,
 * while `updateInnerForcePicture(false)` leaves them to its caller. `onEnter` does the first fill,
 * so the constructor only lays out empty labels and panels.
 */
#include "game/screens/innerforce/InnerForceLayer.h"

#include "game/formulas/HeroKinds.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_innerforce.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/innerforce/FigureLayer.h"
#include "game/screens/innerforce/InnerForceBatchPopup.h"
#include "game/screens/innerforce/InnerForcePanels.h"
#include "game/screens/innerforce/InnerForcePractice.h"
#include "game/screens/innerforce/InnerForceTexts.h"
#include "game/screens/map/InkHero.h"
#include "game/state/InnerForceStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Assets.h"

namespace ink {
namespace {

// The level label, the experience bar and the next-round button take their x from this point, but
// only the button takes its y too: moving the figure up or down leaves the label and bar where
// they are.
constexpr Point FIGURE{118, 162};
constexpr double STRIP_Y = 28;
constexpr double STRIP_X = 149;
// Steps of 100 with buttons 82 wide leave gaps of 18.
constexpr double STRIP_STEP = 100;
constexpr Size STRIP_BUTTON{82, 26};
constexpr Size BAR{170, 9};
/// Where the guide's arrow points at the batch button when the gold button stands before it, on the screen.
constexpr Point BATCH_AFTER_GOLD{360, 48};

const PageOf<InnerForceLayer> page{Page::InnerForce};
const ListedPage<InnerForceLayer> listed{Page::InnerForce};
const GuidedScreen<InnerForceLayer> guided{"InnerForceLayer"};

}  // namespace

// The signals are connected last, when every handle that their handlers use has been set.
InnerForceLayer::InnerForceLayer() {
    setTag(INNERFORCE_LAYER_TAG);
    figure = add<InnerForceFigure>().anchored(Anchor::Center).at(FIGURE);
    levelLabel = add<Label>("", 11, TEXT_HEADING).at(FIGURE.x, 80).fitted(200);
    expBar = add<PictureBar>("UI/innerforce_bar_0.png", "UI/innerforce_bar_1.png", BAR)
                 .anchored(Anchor::Center)
                 .at(FIGURE.x, 62);
    expLabel = add<Label>("", 8, Color::WHITE).at(FIGURE.x, 62).fitted(BAR.width);

    current = add<LevelValuesPanel>(commonText("innerforce.label.current")).anchored(Anchor::Center).at(296, 164);
    add<DynamicSprite>("UI/innerforce_arrow.png").sized(18, 18).at(355, 164);
    next = add<LevelValuesPanel>(commonText("innerforce.label.next")).anchored(Anchor::Center).at(414, 164);
    buildButtons();
    followReplies();
}

void InnerForceLayer::buildButtons() {
    const auto addStrip = [this](std::string_view textKey, double x, Button::Callback onTap) {
        add<TextButton>(commonText(textKey), std::move(onTap), STRIP_BUTTON).at(x, STRIP_Y);
    };
    addStrip("innerforce.danyao.practise", STRIP_X, [this] { practiseWithPills(); });
    // Read once, when the page is built: a VIP level that changes later moves no button.
    // `popGuidWithPosition` relies on the same flag, so the guide's arrow agrees with the strip as
    // it was laid out.
    hasGoldButton = isFunctionOpenByVipLevel(g_leadHero.vip_level);
    if (hasGoldButton)
        addStrip("innerforce.gold.practise", STRIP_X + STRIP_STEP,
                 [this] { practiseInnerForce(*this, PracticeKind::Gold, 1); });
    // The batch button closes up to the pills button when there is no gold button: x is 349 with
    // it and 249 without.
    addStrip("innerforce.label.batch", STRIP_X + STRIP_STEP * (hasGoldButton ? 2 : 1),
             [] { InnerForceBatchPopup::show(); });

    add<TextButton>(
        commonText("common.text.figure"), [] { FigureLayer::show(); }, Size{60, 22})
        .at(42, 248);
    // The lines are put together at each tap, so they show the pills as they are then. The handle
    // is also read only at the tap, after this assignment has filled it.
    washButton = add<TextButton>(
                     commonText("innerforce.label.wash"),
                     [this] { TipLayer::showMsgListTip(marrowWashLines(), {.fontSize = 10}).placeNear(*washButton); },
                     Size{60, 22})
                     .at(194, 248);
    nextRoundButton = add<TextButton>(
                          commonText("innerforce.label.nextRound"), [this] { changeLife(); }, Size{64, 24})
                          .at(FIGURE)
                          .z(2);
    // Half of the button's 64 by 24, which centres the effect on it.
    nextRoundButton->add<DynamicActionSprite>("Effect/1320116").at(32, 12);
    nextRoundButton->setVisible(false);
}

void InnerForceLayer::followReplies() {
    innerForcePractised.connect(*this, [this](const PracticeOutcome& outcome) { practiseInnerForceResult(outcome); });
    innerForceChanged.connect(*this, [this](InnerForceEvent event) {
        // Only the bar is added here, since the picture's level-up path already covers the values
        // and the next-round button.
        if (event == InnerForceEvent::Opened) {
            updateInnerForcePicture(true);
            updateProgressBar();
        }
        if (event == InnerForceEvent::NewRound) changeLifeResult();
    });
}

void InnerForceLayer::onEnter() {
    FramePage::onEnter();
    send(Packet_C2S_Innerforce_query_count{});
    // Step 652 points at the batch button, whose place depends on the gold button, so it can't go
    // through the general call.
    if (NewGuideLayer::isAt({652})) {
        popGuidWithPosition();
    } else {
        NewGuideLayer::showCurrentStep(*this);
    }
    updateProgressBar();
    updateInnerForcePicture(false);
    updateValues();
    // Level 0 without any experience is taken as inner force not yet begun, and the server is told
    // that the page was opened.
    if (g_leadHero.inner_force_lvl == 0 && g_leadHero.inner_force_exp == 0) send(Packet_C2S_OpenInnerForceTrigger{});
    isShowChangeMenu();
}

// These are the crit effect of `practiseInnerForceResult` and the flash of
// `InnerForceFigure::showPoints`; a name changed there must be changed here too.
void InnerForceLayer::onExit() {
    // Frames read from the download cache are read again when next played; the package's copies stay.
    for (const std::string effect : {"InnerForce/1320037", "InnerForce/1320038"}) {
        if (isInCache(effect + ".plist")) assets().forget(effect);
    }
    FramePage::onExit();
}

// With `levelUp` the point just reached flashes, and the values and next-round button follow the
// new level.
void InnerForceLayer::updateInnerForcePicture(bool levelUp) {
    const InnerForceStage stage = getInnerMeg(g_leadHero.inner_force_lvl);
    levelLabel->setText(innerForceLevelText(g_leadHero.inner_force_round, g_leadHero.inner_force_lvl));
    // A new tier changes the colour of the role's name on the map.
    if (innerForce.lastPin && *innerForce.lastPin != stage.grade)
        InkHero::setRoleNameByIfLvl(g_leadHero.roleid, g_leadHero.inner_force_lvl);
    // Stored only after the comparison above, which would otherwise never see a change. While it
    // is still empty, the first call just records the tier and leaves the map alone.
    innerForce.lastPin = stage.grade;
    figure->showPoints(stage.grade, stage.step, levelUp);
    if (!levelUp) return;
    updateValues();
    isShowChangeMenu();
}

void InnerForceLayer::updateProgressBar() {
    const int need = getNeedExperienceFromXML(g_leadHero.inner_force_lvl);
    // With 50 of 200 gained the bar gets 50 and 200. When the table asks for nothing it gets 0 of
    // 1, an empty bar without a maximum of zero.
    expBar->update(need > 0 ? g_leadHero.inner_force_exp : 0, need > 0 ? need : 1);
    expLabel->setText(std::to_string(g_leadHero.inner_force_exp) + "/" + std::to_string(need));
}

void InnerForceLayer::updateValues() {
    const InnerForceAttributes here = getInnerForcePropertySumValue();
    current->showValues(here);
    // No level follows the top one, so this must return before the calculation for level + 1.
    if (g_leadHero.inner_force_lvl >= INNER_FORCE_TOP_LEVEL) return next->showTop();
    const HeroConfig* hero = g_heroes.find(g_leadHero.hero_id);
    if (!hero) return next->showValues({});
    UsesByItem pills;
    for (const ItemUseLimit& pill : g_leadHero.xisui) pills[pill.item_id] = usesMade(pill.item_id, pill.count_limit);
    // The preview keeps the round and the marrow-wash pills already used and raises only the
    // level, so the two panels differ by what one level gives.
    next->showValues(innerForceAttributes(*hero, g_leadHero.inner_force_round, g_leadHero.inner_force_lvl + 1, pills));
}

// Two thresholds are at work: `showLevel` reveals the button and `changeLevel` allows the step.
// With 30 and 40, a hero at level 35 sees the button, but a tap gives him the tip from
// `changeLife`. Clearing both first leaves nothing of the former round when there is no next one.
void InnerForceLayer::isShowChangeMenu() {
    nextRoundButton->setVisible(false);
    changeLevel.reset();
    if (g_leadHero.inner_force_round >= INNER_FORCE_LAST_ROUND) return;
    const InnerForceRound* coming = g_innerforce->round.find(g_leadHero.inner_force_round + 1);
    if (!coming) return;
    changeLevel = coming->changeLevel;
    nextRoundButton->setVisible(coming->showLevel <= g_leadHero.inner_force_lvl);
}

void InnerForceLayer::popGuidWithPosition() {
    if (hasGoldButton) return NewGuideLayer::show(*this, 652, BATCH_AFTER_GOLD);
    NewGuideLayer::show(*this, 652);
}

void InnerForceLayer::practiseWithPills() {
    // The tap itself completes the guide step, even if the practice is then refused.
    if (NewGuideLayer::isAt({651})) NewGuideLayer::completeIfAt({651}, [this] { popGuidWithPosition(); });
    practiseInnerForce(*this, PracticeKind::Pills, 1);
}

void InnerForceLayer::changeLife() {
    // Without a known change level nothing is checked here and the request goes out. The round
    // itself changes only in `changeLifeResult`, once `NewRound` arrives.
    if (changeLevel && g_leadHero.inner_force_lvl < *changeLevel) return showTipText(nextRoundTip(*changeLevel));
    send(Packet_C2S_ChangeToNextRound{});
}

void InnerForceLayer::practiseInnerForceResult(const PracticeOutcome& outcome) {
    // Without a new level only the experience has moved, and the bar below is enough.
    if (outcome.levelChanged) updateInnerForcePicture(true);
    updateProgressBar();
    // The tab tells what a practice gave: one answered while no tab is open is booked in silence.
    if (outcome.told) {
        for (const std::string& tip : practiceTips(outcome)) showTipText(tip, Color::YELLOW);
    }
    if (outcome.told && outcome.crits != 0)
        playEffectOnce(*this, "InnerForce/1320037", USUAL_FRAME_SECONDS).at(FIGURE.x + 110, 150).z(3);
}

// A new round is no level-up, so no point flashes; the values and the button therefore need their
// own calls here.
void InnerForceLayer::changeLifeResult() {
    updateInnerForcePicture(false);
    isShowChangeMenu();
    figure->showRound(g_leadHero.inner_force_round);
    updateValues();
    updateProgressBar();
}

}  // namespace ink
