#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/travelBoard.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/travel/TravelCells.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/travel/TravelPopups.h"
#include "game/screens/travel/TravelTalkLayer.h"
#include "game/screens/travel/TravelTreasureLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/RewardBundle.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelChoices.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double WAIT_SECONDS = 10, CLAIM_WAIT_SECONDS = 3;
constexpr double GOODS_FRAME = 0.3, DIG_FRAME = 0.1;
constexpr const char* DIG_EFFECT = "Effect/1320141";
constexpr Size CHEST{77.5, 52.5};
constexpr Point CHEST_START{430, 300}, CHEST_END{430, 110};
constexpr double CHEST_DROP_SECONDS = 0.5;

/// Where the goods are taken on: the first such cell of the board, or cell 1.
int goodsStartCell() {
    if (travelState.cells) {
        for (const TravelBoardCell& cell : *travelState.cells) {
            if (cell.info.grid_type == TravelCell::GRID_GOODS_START) return cell.info.grid_id;
        }
    }
    return 1;
}

void claimPassReward() {
    if (takePassReward()) waitFor<Packet_S2C_Travel_GetPassReward>({.timeout = CLAIM_WAIT_SECONDS});
}

}  // namespace

TravelPassChest::TravelPassChest() {
    setTouchPriority(TOUCH_OVER_WINDOWS);
    box = add<Button>(std::make_unique<DynamicSprite>("Effect/1320082_1_0001.png", CHEST), [this] { open(); });
    box->setFace(Face::Selected, std::make_unique<DynamicSprite>("Effect/1320082_1_0003.png", CHEST));
    box->setSize(CHEST);
    box->setPosition(CHEST_START);
    box->run(moveTo(CHEST_DROP_SECONDS, CHEST_END));
}

void TravelPassChest::open() {
    // The popup has no close button until a claim has been refused.
    RewardLayer::show(toRewardBundle(g_travel->grids.reward.at(1)), claimPassReward, RewardLayer::Closing::NotAllowed);
    removeFromParent();
}

const UnlistedScreen<TravelPassChest> chestUnlisted{"drops in when the player reaches the travel board's last cell",
                                                    [] { runningScene().add<TravelPassChest>(); }};

void TravelLayer::goodsStart() {
    if (info().status.has(TravelStatus::ESCORTING)) return;
    if (acceptGoods(Asker(*this))) waitFor<Packet_S2C_Travel_AcceptGoods>({.timeout = WAIT_SECONDS});
    TravelTalkLayer::show(goodsStartCell());
}

void TravelLayer::showAcceptGoodsResult(const TravelChange& change) {
    const int here = info().current_grid_id;
    // Answered after the wait gave up, the goods taken are carried and marked, but nothing is told or opened over what
    // the player went on to, and he is not held for the list.
    if (typeOf(here) != TravelCell::GRID_GOODS_START && change.waitedFor) showOther();
    if (change.result != TravelResult::Ok) return;
    askForCellPlayers(here);
    if (change.waitedFor) {
        showTip("TRAVEL_5");
        waitFor<Packet_S2C_Travel_GetGridPlayers>({.timeout = WAIT_SECONDS});
    }
    attachGoods();
    redrawGoodsCells();
}

void TravelLayer::showGoodsEndNtf() {
    showTip("TRAVEL_6");
    if (goodsFigure) goodsFigure->removeFromParent();
    goodsFigure = {};
    redrawGoodsCells();
}

void TravelLayer::redrawGoodsCells() {
    // Every start and end of the goods, so that each mark follows whether goods are carried.
    for (int gridId = 1; gridId <= travelLastGridId(); ++gridId) {
        const TravelCell type = typeOf(gridId);
        if (type == TravelCell::GRID_GOODS_START || type == TravelCell::GRID_GOODS_END) strip->updateGridInfo(gridId);
    }
}

void TravelLayer::attachGoods() {
    if (goodsFigure) return;
    goodsFigure = mainHero->add<DynamicActionSprite>("NPCBody/1010311", GOODS_FRAME).anchored({1, 0.1}).at(0, 0);
    goodsFigure->setFlipX(true);
}

void TravelLayer::robCheck(std::int64_t roleId, TravelStatus status) {
    if (roleId == g_leadHero.roleid) return showTip("TRAVEL_80");
    if (getCurrentItemCount(ROB_CARD) <= 0) return showTip("TRAVEL_77");
    if (status.has(TravelStatus::ROB_REFUSED)) return showTip("TRAVEL_63");
    if (status.has(TravelStatus::ROB_PROTECTED)) return showTip("RESULT_TRAVEL_14");
    if (robGoods(roleId, Asker(*this))) waitFor<Packet_S2C_Travel_RobGoods>({.timeout = WAIT_SECONDS});
}

void TravelLayer::showRobResult(const TravelChange& change) {
    // A refusal answered after the wait gave up is told no more; a robbery's fight, which has happened, still plays.
    if (change.result != TravelResult::Ok) {
        return change.waitedFor ? showTip(refusalKey("RESULT_TRAVEL_", static_cast<int>(change.result))) : void();
    }
    resetCardNum();
    const int listed = curSelGrid.value_or(info().current_grid_id);
    curSelGrid = listed;
    askForCellPlayers(listed);
    if (change.report != 0) SingleBattleLayer::playReport({.id = change.report});
}

void TravelLayer::digCallback() {
    if (typeOf(info().current_grid_id) != TravelCell::GRID_NULL) return showTip("TRAVEL_83");
    if (info().operate_num != 0) return showTip("TRAVEL_84");
    payWithCardOrGold(DIG_CARD, "TRAVEL_76", g_travel->digCost, g_bTravelDig, [this](bool) {
        // The dig waits for its animation, unless that has not been fetched yet.
        if (!findAnimation(DIG_EFFECT)) {
            (void)DynamicAction::create(DIG_EFFECT);
            return sendDig();
        }
        playEffectOnce(*layer, DIG_EFFECT, DIG_FRAME, [this] { sendDig(); })
            .at(mainHero->position() + Point{0, 15})
            .z(2);
    });
}

void TravelLayer::sendDig() {
    if (digCell(Asker(*this))) waitFor<Packet_S2C_Travel_Dig>({.timeout = WAIT_SECONDS});
}

void TravelLayer::showDigResult(const TravelChange& change) {
    // A dig answered after the wait gave up is booked without a word.
    if (change.result != TravelResult::Ok) {
        if (change.result == TravelResult::NothingToDig && change.waitedFor) showTip("TRAVEL_84");
        return;
    }
    if (change.waitedFor) showTip(change.found ? "TRAVEL_32" : "TRAVEL_31");
    updateDigAction();
    resetCardNum();
}

void TravelLayer::updateDigAction() {
    const TravelRoleInfo& own = info();
    const int last = travelLastGridId();
    const int ahead = std::min(own.current_grid_id + own.current_dice_point, last);
    digHint->setVisible(own.operate_num == 0 && own.current_grid_id != last && typeOf(ahead) == TravelCell::GRID_NULL);
}

bool TravelLayer::showsDigHint() const {
    return digHint->isVisible();
}

void TravelLayer::showGetGridRewardResult(const TravelChange& change) {
    if (change.result != TravelResult::Ok) return;
    resetCardNum();
    // Only the treasure of the cell that the player still stands on opens: one claimed before he walked on, or an
    // encounter's reward, leaves the box of the cell he has come to as it is.
    const int here = info().current_grid_id;
    if (change.gridId == here && typeOf(here) == TravelCell::GRID_TREASURE) {
        TravelTreasureLayer::showGetGridRewardResult();
    }
}

void TravelLayer::showPassReward() {
    openScreen<TravelPassChest>();
}

void TravelLayer::showGetPassRewardResult(const TravelChange& change) {
    // A claim answered after its wait gave up tells nothing: a refusal only lets the popup close; an accepted one
    // closes it without its icons flying and puts the player on cell 1, but opens no talk of the goods over the board.
    if (change.result != TravelResult::Ok) {
        if (change.waitedFor) showTip("common.label.getFailed");
        // The lap's reward waits for the next entry; the player need not stay.
        if (auto* popup = findOpen<RewardLayer>()) popup->allowClosing();
        return;
    }
    resetCardNum();
    RewardLayer::afterReward(change.waitedFor);
    mainHero->stand();
    // A jump, not a walk: the selection stays where it was, as only walks and tile taps move it.
    mainHero->setPosition(getHeroPosition(1));
    if (change.waitedFor) goodsStart();
}

}  // namespace ink
