// The floor's enemies and fights, its box, the statue of its first clearer, and the attacks and resets bought.
#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/tower.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/instances/StrategyLayer.h"
#include "game/screens/tower/TowerLayer.h"
#include "game/state/Activeness.h"
#include "game/state/BagStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/RewardBundle.h"
#include "game/state/RoleStore.h"
#include "game/state/TowerChoices.h"
#include "game/state/TowerStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

// Item model of the stone that buyAttack spends before gold. addAtkCount also counts it in the bag
// for its question.
constexpr int ATTACK_ITEM = 400450;
constexpr Size ENEMY_AREA{40, 70};
constexpr Color ENEMY_NAME{255, 51, 51};
// Given both to the pending query in towerVisit and to the wait for its reply, so that the two run
// for the same length.
constexpr double STRATEGY_TIMEOUT = 15;
constexpr Size STATUE{52.5, 90.5};

std::string priceQuestion(double price, const std::string& purpose) {
    return joinWords({commonText("common.alert.askCost"), goldAmount(price), purpose});
}

}  // namespace

// Rebuilds every enemy of the floor hidden and disabled, so openNextNPC has to follow to bring out
// the one that waits. Without a known floor the old enemies are still cleared away.
void TowerLayer::loadNPCData() {
    npcMenu->removeAllChildren();
    enemies.clear();
    const TowerFloor* shown = floor();
    if (!shown) return;
    EnemyIndex index = 0;
    for (const TowerEnemy& enemy : shown->enemies) {
        // All enemies share one callback that carries no index. fightWithNPC works out from the
        // visit which enemy waits, so a tap does not depend on which button sent it.
        auto& area = npcMenu->add<Button>(ENEMY_AREA, [this] { fightWithNPC(); })
                         .anchored({0.5, 0})
                         .at(geometry.pointToMobile({enemy.posX, enemy.posY}))
                         .visible(false);
        area.setEnabled(false);
        auto& body = area.add<DynamicActionSprite>().anchored({0.5, 0}).at(ENEMY_AREA.width / 2, 0);
        body.setPicture("NPCBody/npc.png");
        auto& plate = area.add<DynamicSprite>("UI/ui_13_371.png").sized({64, 14}).at(ENEMY_AREA.width / 2, 70);
        auto& name = area.add<Label>(enemy.name, 9, ENEMY_NAME).at(ENEMY_AREA.width / 2, 70).fitted(60);
        // Once its frames are known the enemy is as big as its figure, with the name just over its head.
        body.play(fmt::format("NPCBody/{}", enemy.modelID),
                  {.delay = 0.2, .onBuilt = [this, &area, &body, &plate, &name](const SpriteFrame& frame) {
                       constexpr double NAME_GAP = 10;
                       // The area starts at the size of ENEMY_AREA and takes the real one here.
                       // Body, plate and name are placed from its lower left, so each has to be
                       // moved again with it.
                       area.setSize(frame.size);
                       body.at(frame.size.width / 2, 0);
                       plate.at(frame.size.width / 2, frame.size.height + NAME_GAP);
                       name.at(frame.size.width / 2, frame.size.height + NAME_GAP);
                       // The arrow's height follows from the enemy's. If openNextNPC ran before
                       // the frames were known, it was placed for a height of 70, at 84; a figure
                       // 100 high needs it at 120, clear of the name at 110.
                       if (arrow && arrow->parent() == &area) placeArrow(area);
                   }});
        // Keys run from 0 in the order of the floor's table, the same count that lastBeaten uses.
        enemies[index++] = area;
    }
}

// Brings out the enemy after the last one beaten. With none beaten lastBeaten is below zero, at -1
// for the first enemy at key 0. On a floor of three, 1 opens key 2, while 2 looks for key 3, finds
// nothing and leaves the floor without arrow or strategy.
void TowerLayer::openNextNPC() {
    // Taken away before the lookup, so that no arrow stays behind when no enemy is left to point
    // at.
    if (arrow) arrow->removeFromParent();
    const auto next = towerVisit ? enemies.find(towerVisit->lastBeaten() + 1) : enemies.end();
    if (next == enemies.end()) {
        strategyButton->setEnabled(false);
        return;
    }
    Button& enemy = *next->second;
    enemy.setVisible(true);
    enemy.setEnabled(true);
    // Standing on its lower edge, so that it points down at the name rather than covering it.
    arrow = enemy.add<DynamicActionSprite>("Effect/1320030", 0.2).anchored(Anchor::Bottom);
    placeArrow(enemy);
    strategyButton->setEnabled(true);
}

void TowerLayer::placeArrow(const Node& enemy) {
    arrow->setPosition({enemy.width() / 2, enemy.height() * 1.2});
}

// Expects the visit to count the fight already, since it looks up the enemy at lastBeaten itself
// and not the one after it. When there is no such enemy, the next step runs at once, so the
// caller's sequence goes on without the effect.
void TowerLayer::closeCurrentNPC(std::function<void()> then) {
    const auto beaten = towerVisit ? enemies.find(towerVisit->lastBeaten()) : enemies.end();
    if (beaten == enemies.end()) return then();
    Handle<Button> enemy = beaten->second;
    // Disabled before the effect begins, so that the beaten enemy takes no tap while it plays; it
    // is hidden when the effect ends.
    enemy->setEnabled(false);
    NewGuideLayer::completeIfAt({702, 703, 704});
    playEffectOnce(*enemy, "Effect/1320019", 0.05, [enemy, then = std::move(then)] {
        // The button may be gone by now, for loadNPCData can rebuild the enemies while the effect
        // plays. The next step runs either way.
        if (enemy) enemy->setVisible(false);
        then();
    }).at(enemy->size().center());
}

void TowerLayer::approach(const Node& target, std::function<void()> act) {
    constexpr double WITHIN_REACH = 20;
    const MapAvatar* own = ownAvatar();
    // Enemies hang under npcMenu, the box and the statue under the ground itself. Going through
    // screen coordinates brings each target into the ground's space, where the own figure's
    // position is measured.
    const Point onGround = ground().toLocal(target.parent()->toScreen(target.position()));
    // An offset of (12, 16) is exactly 20 away and acts at once; (15, 20) is 25 away and walks
    // first. Without an own figure there is nothing to walk, and the action runs at once too.
    if (own && (own->position() - onGround).length() > WITHIN_REACH) {
        walkOwnFigure(getMoveToDesPoint(own->position(), onGround), std::move(act));
        return;
    }
    // Drops what an earlier walk was meant to do on arrival, so that it does not follow this
    // action.
    clearIntent();
    act();
}

void TowerLayer::fightWithNPC() {
    const auto next = towerVisit ? enemies.find(towerVisit->lastBeaten() + 1) : enemies.end();
    if (next == enemies.end()) return;
    // No index is handed on: the walk takes time, and startFight reads the visit afresh when the
    // figure arrives.
    approach(*next->second, [this] { startFight(); });
}

void TowerLayer::startFight() {
    if (!towerVisit || !g_towerInfo) return;
    const Packet_C2S_TowerAtkNpc attack{g_towerInfo->floor_id, static_cast<std::int16_t>(towerVisit->lastBeaten() + 1)};
    // The attack is noted in the visit before it is sent. If the visit does not take it, nothing
    // goes to the server.
    if (!towerVisit->attack.begin(attack)) return;
    sendAndWait<Packet_S2C_TowerAtkNpcResult>(attack);
}

void TowerLayer::playFight(ReportID report, bool closesByItself) {
    closeScreen<ChatLayer>();
    // A fight that brings no progress moves nothing on when it is won.
    std::function<void()> won;
    // With closesByItself the callback stays empty, so this report does not lead to fightSuccessed
    // and opens no further enemy.
    if (!closesByItself) won = [this] { fightSuccessed(); };
    SingleBattleLayer::playReport(
        {.id = report, .isGetReward = closesByItself, .caller = Witness(*this), .winCallback = std::move(won)});
}

// Runs after a won fight, when lastBeaten already names the enemy just beaten. The enemy vanishes
// first; the progress is written down and the next enemy or the box comes out once the effect is
// over.
void TowerLayer::fightSuccessed() {
    const TowerFloor* shown = floor();
    if (!shown || !towerVisit || !towerEnemy(*shown, towerVisit->lastBeaten())) return;
    Activeness::finishTask(Deed::Tower);
    closeCurrentNPC([this] {
        // Floor and visit are looked up again, as either may have changed while the effect played.
        const TowerFloor* now = floor();
        if (!now || !towerVisit) return;
        const EnemyIndex beaten = towerVisit->lastBeaten();
        g_towerInfo->atked_floor[g_towerInfo->floor_id] = beaten;
        // Indexes start at 0: on a floor of three, beaten 2 gives 3 <= 3 and the floor is cleared,
        // while beaten 1 gives 3 <= 2 and the next enemy opens.
        if (now->enemies.size() <= beaten + 1) return afterLastEnemy();
        openNextNPC();
    });
}

void TowerLayer::afterLastEnemy() {
    const FloorId cleared = g_towerInfo->floor_id;
    // Moves up by a single floor at most. With 6 as the highest passed, clearing 7 makes it 7,
    // while clearing 4 again after a reset leaves it at 6. This has to come before showRewardBox,
    // which shows no box on a floor above the highest passed.
    if (cleared == towerVisit->passMaxFloor_idx + 1) towerVisit->passMaxFloor_idx = cleared;
    strategyButton->setEnabled(false);
    if (hangUpButton) hangUpButton->setVisible(true);
    showRewardBox();
    refreshUILayer();
}

void TowerLayer::showRewardBox() {
    // The old box goes before any check, so a floor without one does not keep the box of the floor
    // before.
    if (box) box->removeFromParent();
    const TowerFloor* shown = floor();
    if (!shown || !towerVisit || !towerVisit->towerInfo) return;
    if (g_towerInfo->floor_id > towerVisit->passMaxFloor_idx || towerVisit->towerInfo->is_box_exist != 1) return;
    // Beyond the last enemy, where the guide points at it.
    const Point place = shown->floorType == 0 ? Point{370, 100} : Point{110, 100};
    box = ground()
              .add<PictureButton>(ButtonArt{"Effect/1320082_1_0001.png", "Effect/1320082_1_0003.png"}, Size{44, 40},
                                  [this] { openBox(); })
              .at(place)
              .z(Z_FIGURES - 1);
}

// Shows what the box holds first; the claim is sent from the reward window's callback.
void TowerLayer::openBox() {
    const TowerFloor* shown = floor();
    const TowerReward* reward = shown ? g_tower->rewardList.find(shown->box.rewardID) : nullptr;
    if (!reward) return;
    RewardLayer::show(toRewardBundle(*reward), [] {
        // Checked anew, since the visit may have ended while the window was open. The packet names
        // no floor, so the pending claim keeps the floor's id.
        if (!towerVisit || !g_towerInfo || !towerVisit->box.begin(g_towerInfo->floor_id)) return;
        sendAndWait<Packet_S2C_TowerRecvBoxResult>(Packet_C2S_TowerRecvBOX{});
    });
}

void TowerLayer::recvBoxResult(TowerBoxResult result) {
    if (!box) return;
    // Any other result leaves the box standing and ends the reward window's wait as a failure.
    if (result != TowerBoxResult::Claimed) return RewardLayer::afterReward(false);
    RewardLayer::afterReward(true);
    NewGuideLayer::completeIfAt({705});
    // Held apart from the member, which showRewardBox may point at a new box during the effect;
    // the callback then removes the opened box and not its successor.
    Handle<Button> opened = box;
    // The busy indicator stays over the box until it has opened.
    playEffectOnce(*box, "Effect/1320082_2", 0.1, [opened, held = ProgressHUD::holdPastReply()] {
        if (opened) opened->removeFromParent();
        held.release();
    }).at(box->size().center());
}

void TowerLayer::addAtkCount() {
    if (g_leadHero.vip_level < 1) return showTip("vip.tip.notVip");
    if (!g_towerInfo || g_towerInfo->rest_count == g_tower->atkChanceBound) return showTip("tower.tip.fullAtkCount");
    // Read once, so that the price shown in the question is the one buyAttack checks and records.
    const double price = towerAttackGold();
    const ItemConfig* item = g_items.find(ATTACK_ITEM);
    const std::string question = joinWords({commonText("common.alert.askCost"), goldAmount(price),
                                            commonText("tower.tip.buyAtkTime"), item ? item->itemName : "", "，",
                                            commonText("common.label.left", "", getCurrentItemCount(ATTACK_ITEM))});
    confirm(
        g_buyTowerAtkTimeTip, question, [this, price] { buyAttack(price); }, yesOrAskAgain(g_buyTowerAtkTimeTip));
}

void TowerLayer::buyAttack(double price) {
    if (!towerVisit) return;
    // A stone in the bag is used before any gold; the bag's reply counts the attack, once.
    if (const auto stone = getCurrentItemCount(ATTACK_ITEM) > 0 ? getCurrentItemId(ATTACK_ITEM) : std::nullopt) {
        // A stone in the bag settles the way of paying: if the bag does not take the request, the
        // purchase ends here and does not fall back on gold.
        if (!bagRequests.beginUse(ItemType::TowerStone, {.itemId = *stone, .modelId = ATTACK_ITEM, .tipsGain = false}))
            return;
        waitFor<Packet_S2C_UseAddTowerAtkItemResult>();
        return send(Packet_C2S_UseAddTowerAtkItem{*stone, 1});
    }
    // The gold is checked first, so that a purchase the player cannot pay for is not left pending
    // in the visit.
    if (!canAfford(price) || !towerVisit->purchase.begin(price)) return;
    sendAndWait<Packet_S2C_TowerBuyAtkResult>(Packet_C2S_TowerBuyAtk{});
}

void TowerLayer::resetFloor() {
    if (g_leadHero.vip_level < 1) return showTip("vip.tip.notVip");
    if (!g_towerInfo) return;
    // The price depends on how many resets were bought already and is fixed when the question is
    // asked.
    const double price = towerResetGold(g_towerInfo->purchased_reset_count);
    const auto reset = [price] {
        if (!canAfford(price) || !towerVisit || !g_towerInfo) return;
        // Read after the answer, so that the pending reset and the packet name the same floor, the
        // one the player is on now.
        const FloorId floor = g_towerInfo->floor_id;
        if (!towerVisit->reset.begin({floor, price})) return;
        sendAndWait<Packet_S2C_TowerNpcResetResult>(Packet_C2S_TowerNpcReset{floor});
    };
    confirm(g_resetTowerEnemyTip, priceQuestion(price, commonText("tower.tip.resetCurEnemy")), reset,
            yesOrAskAgain(g_resetTowerEnemyTip));
}

// Keeps the enemies built and hides them all, the waiting one included. The visit's progress must
// be put back before this runs, because openNextNPC picks the enemy from lastBeaten.
void TowerLayer::npcResetResult() {
    for (const auto& [index, enemy] : enemies) {
        enemy->setVisible(false);
        enemy->setEnabled(false);
    }
    openNextNPC();
}

void TowerLayer::queryFloorStatueResult() {
    if (statue) statue->removeFromParent();
    const TowerFloor* shown = floor();
    // Floors 5 and 10 can have a statue, floor 7 cannot. The old statue is already gone by this
    // point.
    if (!shown || !towerVisit || !towerVisit->statue || toInt(numberOf(g_towerInfo->floor_id)) % 5 != 0) return;
    // A copy, so that a later tap shows the clearer this statue was built for even if the visit
    // has changed.
    const FloorStatue clearer = *towerVisit->statue;
    const Point place = shown->floorType == 0 ? Point{368, 156} : Point{348, 124};
    const auto showClearer = [this, clearer] {
        const std::vector<TipLayer::Line> rows{
            {{joinWords({commonText("rank.label.name"), ":"}), Color::WHITE},
             {clearer.name, colorByInnerLevel(clearer.if_lvl)}},
            {{joinWords({commonText("tower.label.FirstKillLvl"), std::to_string(clearer.role_lvl)}), Color::WHITE}},
            {{joinWords({commonText("tower.label.FirstKillPower"), std::to_string(clearer.fight_power)}),
              Color::WHITE}}};
        TipLayer& tip = TipLayer::showTipHVEX(rows);
        // Over the whole statue rather than 60 above its feet, which would lay the tip across the figure tapped.
        tip.placeNear(*statue);
    };
    auto& figure = ground().add<Button>(STATUE, showClearer).anchored({0.5, 0}).at(place).z(Z_FIGURES - 1);
    figure.add<DynamicSprite>(fmt::format("Body/{}_1.png", clearer.hero_id)).sized(STATUE).at(STATUE.center());
    const double nameHeight = clearer.hero_id == CHILD_ROLE_HERO_ID ? 90 : 110;
    figure.add<Label>(clearer.name, 9, colorByInnerLevel(clearer.if_lvl)).at(STATUE.width / 2, nameHeight).fitted(80);
    // Set last; showClearer reads it on a tap, when it already names this figure.
    statue = figure;
}

void TowerLayer::showStrategy() {
    const TowerFloor* shown = floor();
    // The query is about the enemy that waits, so on a cleared floor there is none to ask about.
    if (!shown || !towerVisit || !towerEnemy(*shown, towerVisit->lastBeaten() + 1)) return;
    const Packet_C2S_TowerQueryStrategy query{g_towerInfo->floor_id,
                                              static_cast<std::int16_t>(towerVisit->lastBeaten() + 1)};
    if (!towerVisit->strategy.begin(query, STRATEGY_TIMEOUT)) return;
    sendAndWait<Packet_S2C_TowerFloorQueryStrategy>(query, {.timeout = STRATEGY_TIMEOUT});
}

void TowerLayer::queryStrategyResult(const Packet_S2C_TowerFloorQueryStrategy& reply) {
    // Taken from the reply and not from the floor shown, so the title fits the answer even if the
    // player has moved on. An unknown floor or enemy leaves the title empty, and the players are
    // still listed.
    const TowerFloor* floor = findTowerFloor(reply.floor_id);
    const TowerEnemy* enemy = floor ? towerEnemy(*floor, reply.npc_idx) : nullptr;
    std::vector<StrategyEntry> players;
    players.reserve(reply.players.size());
    for (const TowerStrategyPlayer& player : reply.players) {
        players.push_back({.name = player.name,
                           .role_lvl = player.role_lvl,
                           .report_id = player.report_id,
                           .if_lvl = player.if_lvl,
                           .innerForceRound = player.innerForceRound});
    }
    StrategyLayer::show(enemy ? enemy->name : "", players);
}

}  // namespace ink
