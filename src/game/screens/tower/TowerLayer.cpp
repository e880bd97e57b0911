// The floor scene: entering and leaving the tower, the head-up counters, the background and the rule and drop lists.
#include "game/screens/tower/TowerLayer.h"

#include <fmt/format.h>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/tower.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/map/BackToCity.h"
#include "game/screens/tower/TowerHangUpLayer.h"
#include "game/screens/tower/TowerRuleDialog.h"
#include "game/state/MapStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TowerStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Assets.h"
#include "platform/shell/InkColorLabel.h"

namespace ink {
namespace {

const Entrance toTower{Destination::Tower, [] { TowerLayer::loadTower(); }};

// Another player's walk goes on from where the figure stands; only its length comes from the notice.
constexpr WalkRules TOWER_WALKING{.speed = 280, .frameSeconds = 0.03, .walksToRelease = true, .reportsEveryStop = true};
constexpr Color STATE_GREEN{0, 255, 0}, STATE_RED{255, 0, 0};
constexpr double SIDE_X = 446;

const GuidedScreen<TowerLayer> guided{"TowerLayer"};

}  // namespace

void TowerLayer::loadTower(std::optional<FloorNumber> number) {
    if (!g_towerInfo) return;
    const FloorId shown = beginTowerVisit(number);
    runAppScene(
        [shown](Scene& scene) {
            TowerLayer& layer = scene.add<TowerLayer>();
            scene.add<HeroInfoLayer>();
            scene.add<ExpandMenuLayer>([layer = Handle(layer)] { layer->expandMenuCallback(); });
            createBackToCityMenu(scene, [layer = Handle(layer)] { layer->backToCity(); });
            scene.add<ChatMapLayer>();
            // After the floor shown until now has told the server that it left, as it exited.
            sendTowerFloorEntry(shown);
        },
        FADE_SECONDS);
    NewGuideLayer::completeIfAt({701});
}

TowerLayer::TowerLayer() : WalkableMap(TOWER_WALKING) {
    setTag(TOWER_LAYER_TAG);
    // The floor hears every touch before its enemies, box, statue, teleporter and buttons, which all still get it: a
    // tap on any of them walks the figure there too, and clears what an earlier tap meant it to do on arrival.
    setTouchedBeforeChildren(true);
    background = ground().add<DynamicSprite>().anchored(Anchor::BottomLeft).z(-1);
    // Drawn behind the players but, being newer, they get a touch before them.
    npcMenu = ground().add().z(Z_FIGURES - 1);
    buildHeadUp();
    buildSideButtons();
    refreshUILayer();
    refreshBackground();

    towerChanged.connect(*this, [this] { refreshUILayer(); });
    towerStoneUsed.connect(*this, [this] { showAttackCount(); });
    towerFloorEntered.connect(*this, [this] { enterFloorResult(); });
    towerFloorRefused.connect(*this, [this] { standAgain(); });
    towerStatueChanged.connect(*this, [this] { queryFloorStatueResult(); });
    towerFightReady.connect(*this, [this](ReportID report, bool closes) { playFight(report, closes); });
    towerFloorReset.connect(*this, [this] { npcResetResult(); });
    towerStrategyArrived.connect(*this, [this](const auto& reply) { queryStrategyResult(reply); });
    // A progress that comes while the floor is shown follows a hang-up: the floor is drawn anew from it.
    towerProgressAnswered.connect(*this, [this] {
        if (!towerVisit || !towerVisit->towerInfo) return;
        refreshUILayer();
        loadNPCData();
        openNextNPC();
    });
    towerBoxOpened.connect(*this, [this](TowerBoxResult result) { recvBoxResult(result); });
    towerVisitorCame.connect(*this, [this](const auto& notice) {
        if (current() == this) createLoginInPlayer(notice);
    });
    towerVisitorLeft.connect(*this, [this](const auto& notice) {
        if (current() == this) freeLoginOutPlayer(notice);
    });
    // A move that came too late to open its map took the role off the floor, and the move back put him in the city:
    // the floor shown takes him in again, and shows who is on it.
    mapStayedOn.connect(*this, [] {
        if (g_towerInfo) enterTowerFloor(g_towerInfo->floor_id);
    });
}

void TowerLayer::onEnter() {
    WalkableMap::onEnter();
    playBackgroundMusic("Sound/mizongshandong.mp3");
    NewGuideLayer::showCurrentStep(*this);
}

void TowerLayer::onExit() {
    // Another scene takes the place of this one, a newer floor of the tower included: the server hears that the
    // player has left, and the visit ends as the next one begins.
    if (towerVisit) send(Packet_C2S_TowerFloorExit{});
    WalkableMap::onExit();
}

const TowerFloor* TowerLayer::floor() const {
    return g_towerInfo ? findTowerFloor(g_towerInfo->floor_id) : nullptr;
}

void TowerLayer::buildHeadUp() {
    constexpr double LEFT = 8;
    // The lines stand clear of the status bar's VIP badge, which hangs below the bar.
    constexpr double COUNTER_Y = 232;
    // Midway between the status bar and the back-to-city button, clear of both.
    constexpr Point FLOOR_NAME{(HeroInfoLayer::SIZE.width + SCREEN.width - BACK_TO_CITY_SIZE.width) / 2, 298};
    add<DynamicSprite>("UI/ui_13_229.png").sized({100, 22}).at(FLOOR_NAME);
    floorName = add<Label>("", 12, Color::YELLOW).at(FLOOR_NAME).fitted(96);
    add<DynamicSprite>("UI/ui_13_246.png").sized({112, 18}).anchored(Anchor::Left).at(LEFT - 4, COUNTER_Y);
    attackCount = add<Label>("", 10).anchored(Anchor::Left).at(LEFT, COUNTER_Y).fitted(100);
    buyButton =
        add<PictureButton>(buttonPair("UI/ui_7_3"), Size{18, 18}, [this] { addAtkCount(); }).at(LEFT + 118, COUNTER_Y);
    fightState = add<InkColorLabel>(std::vector<TextRun>{{"", STATE_GREEN}, {"", Color::WHITE}, {"", Color::GREEN}}, 10)
                     .anchored(Anchor::Left)
                     .at(LEFT, COUNTER_Y - 18);
    enemyCountLine = add<Label>("", 10).anchored(Anchor::Left).at(LEFT, COUNTER_Y - 34).fitted(130);
}

void TowerLayer::buildSideButtons() {
    constexpr Size SIDE_BUTTON{64, 24};
    add<PictureButton>(buttonPair("UI/ui_7_80"), Size{26, 26}, [this] { showTowerRule(); }).at(SIDE_X + 16, 234);
    add<PictureButton>(buttonPair("UI/ui_7_81"), Size{26, 26}, [this] { showFirstPassReward(); }).at(SIDE_X - 16, 234);
    add<DynamicSprite>("UI/ui_13_247.png").sized({40, 12}).at(SIDE_X - 16, 216);
    add<DynamicSprite>("UI/186.png").at(SIDE_X - 16, 216);
    strategyButton =
        add<TextButton>(
            buttonTrio("UI/ui_7_42"), commonText("boss.label.fightMethod"), [this] { showStrategy(); }, SIDE_BUTTON)
            .at(SIDE_X, 194);
    if (g_leadHero.vip_level <= 0) return;
    resetButton = add<TextButton>(
                      buttonTrio("UI/ui_7_16"), commonText("tower.label.reset"), [this] { resetFloor(); }, SIDE_BUTTON)
                      .at(SIDE_X, 166);
    hangUpButton = add<TextButton>(buttonTrio("UI/ui_7_16"), commonText("battle.label.autoFight"),
                                   TowerHangUpLayer::show, SIDE_BUTTON)
                       .at(SIDE_X, 138)
                       .visible(g_towerInfo && g_towerInfo->floor_id != FloorId{0});
}

void TowerLayer::enterFloorResult() {
    departure.reset();
    ownPlacedX.reset();
    entering.clear();
    for (const auto& [roleId, figure] : std::map(g_role_list())) loginOut(roleId);
    send(Packet_C2S_GetScenePlayers{});
    refreshUILayer();
    refreshBackground();
    createTransPoint();
    showRewardBox();
    loadNPCData();
    openNextNPC();
}

void TowerLayer::refreshUILayer() {
    const TowerFloor* shown = floor();
    if (!shown || !towerVisit) return;
    showAttackCount();
    buyButton->setEnabled(g_towerInfo->rest_count != g_tower->atkChanceBound);
    floorName->setText(commonText("tower.label.floorTip", "", toInt(numberOf(g_towerInfo->floor_id))));

    const int n = shown->enemies.size();
    const EnemyIndex i = towerVisit->lastBeaten();
    int left = n - i - 1;
    if (i < 0) {
        fightState->setRuns({{withPlainColon(commonText("tower.label.notFight")), STATE_GREEN},
                             {commonText("tower.label.fightCostTimes1"), Color::WHITE},
                             {"1", Color::GREEN}});
        left = n;
    } else if (i >= n - 1) {
        fightState->setRuns(
            {{"", STATE_GREEN}, {commonText("tower.label.clearAllEnemy"), Color::WHITE}, {"", Color::GREEN}});
        left = 0;
    } else {
        fightState->setRuns({{withPlainColon(commonText("tower.label.fighting")), STATE_RED},
                             {commonText("tower.label.fightCostTimes1"), Color::WHITE},
                             {"0", Color::GREEN}});
    }
    enemyCountLine->setRuns(
        {{commonText("tower.label.enemyCount"), Color::GREEN}, {fmt::format("{}/{}", left, n), Color::GREEN}});
}

void TowerLayer::showAttackCount() {
    if (!g_towerInfo) return;
    // Both counters are green throughout, caption and count alike.
    attackCount->setRuns({{commonText("tower.label.atkTimeCount"), Color::GREEN},
                          {fmt::format("{}/{}", g_towerInfo->rest_count, g_tower->atkChanceBound), Color::GREEN}});
}

void TowerLayer::refreshBackground() {
    const TowerFloor* shown = floor();
    if (!shown) return;
    const std::string full = fmt::format("Map/{}.jpg", shown->floorBG);
    backgroundWait.reset();
    // Only the cache counts: the package's file of the same name is the placeholder.
    if (isInCache(full)) {
        background->show(full);
        return showBackground(true);
    }
    const std::string placeholder = shown->floorType == 0 ? full : fmt::format("Map/{}_1.jpg", shown->floorBG);
    // Without one in the package, the floor before does not stay behind: nothing is shown until the download.
    TexturePtr texture = findPicture(placeholder);
    background->setFrame(texture ? SpriteFrame(std::move(texture)) : SpriteFrame{});
    showBackground(false);
    Download::downloadFile(full, backgroundWait.emplace(), [this, full](bool stored) {
        if (!stored) return;
        // The package's copy may be loaded under the same name; the cache's is the one to show from now on.
        assets().forget(full);
        background->show(full);
        showBackground(true);
    });
}

void TowerLayer::showBackground(bool full) {
    const TowerFloor* shown = floor();
    if (!full) {
        background->sized(SCREEN).at(0, 0);
        return;
    }
    // One tall picture: floors of type 0 show its upper half, the others its lower half.
    const bool upperHalf = shown && shown->floorType == 0;
    background->sized({SCREEN.width, 2 * SCREEN.height}).at(0, upperHalf ? -SCREEN.height : 0);
}

void TowerLayer::backToCity() {
    clearIntent();
    NewGuideLayer::completeIfAt({706});
    GameInit::gameStart();
}

void TowerLayer::showTowerRule() {
    TowerRuleDialog::show();
}

void TowerLayer::showFirstPassReward() {
    const TowerFloor* shown = floor();
    if (!shown) return;
    std::vector<TipLayer::Line> lines;
    for (const int itemId : towerFirstClearItems(*shown)) {
        if (const ItemConfig* item = g_items.find(itemId))
            lines.push_back({{item->itemName, qualityColor(item->quality)}});
    }
    if (lines.empty()) return;
    TipLayer& tip = TipLayer::showTipHVEX(lines);
    tip.setPosition({SIDE_X - 40 - tip.width(), 240 - tip.height()});
    tip.keepOnScreen();
}

void TowerLayer::expandMenuCallback() {
    clearIntent();
    if (const MapAvatar* own = ownAvatar()) walkOwnFigure(own->position());
}

const UnlistedScreen<TowerLayer> unlisted{"a scene of its own, opened from the daily events and the floor list"};

}  // namespace ink
