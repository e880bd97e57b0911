// The intruder map's beacon, which a player lights for gold and everyone then sees burning; the early revival for
// gold after a lost fight; and the damage ranking.
#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/screens/intruder/IntruderLayer.h"
#include "game/state/IntruderStore.h"
#include "game/state/MapEventChoices.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/WarMapFrame.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {
namespace {

constexpr int BEACON_PRICE = 220;
/// Where the beacon burns on the map's picture.
constexpr Point BEACON_PLACE{276, 290};
constexpr double FIRE_FRAME = 1.0 / 12;

}  // namespace

void IntruderLayer::buyBeacon() {
    // The server refuses a beacon that somebody else lit, and a purse that is short.
    // The question is the price's sentence and the share's, parted by a comma and closed by the question mark after the
    // share: the two texts carry no mark of their own, and the share's goes on from the comma.
    const std::string question = joinWords({commonText("intruder.fight.goldFire", "", g_goldconfig.at(BEACON_PRICE)),
                                            ",", commonText("INTRUDER_25"), "30%?"});
    InkAlertLayer::showAlert(question, [layer = Handle(*this)](AlertButton button) {
        if (!layer || button != AlertButton::First) return;
        if (g_IntruderInfo && g_IntruderInfo->is_self_fire_beacon) return showTip("intruder.fight.fireIsFired");
        if (!intruderBeaconPurchases.begin(Asker(*layer))) return;
        sendAndWait<Packet_S2C_IntruderBuyBeaconResult>(Packet_C2S_IntruderBuyBeacon{});
    });
}

void IntruderLayer::showFire() {
    if (isOnRunningScene()) addFire();
}

void IntruderLayer::addFire() {
    // Each lighting adds a fire at the same place of the picture.
    background->add<DynamicActionSprite>("Effect/1260015_2", FIRE_FRAME).at(BEACON_PLACE);
    ++fires;
}

void IntruderLayer::reviveForGold() {
    const double price = g_goldconfig.at(INTRUDER_REVIVAL_PRICE);
    if (!canAfford(price)) return;
    confirmPrice(*this, g_intruderFH, goldQuestion(price, {{commonText("intruder.fight.recover"), Color::WHITE}}),
                 [this] {
                     // A defender who revived of himself while the question stood has nothing to pay for: the server
                     // would not answer, and the next revival notice, whoever's, would take the price off the purse
                     // shown.
                     if (recovery.left() <= 0) return;
                     reviveIntruderForGold();
                     waitFor<Packet_S2C_IntruderRoleRevivalNtf>();
                 });
}

void IntruderLayer::revivalNtf(const std::vector<std::int64_t>& revived) {
    if (!reviveFigures(revived)) return;
    recovery = {};
    hud->setFightState("", "");
    revivalPanel->setVisible(false);
}

void IntruderLayer::updateRank() {
    std::vector<RankBoardRow> rows;
    if (g_IntruderInfo) {
        rows.reserve(g_IntruderInfo->rank.size());
        for (const RankInfo& rank : g_IntruderInfo->rank)
            rows.push_back({rank.rank, rank.name, amountOfUnit(rank.hurt_val, "dailytask.label.score")});
    }
    hud->showRanks(rows, g_leadHero.rolename);
}

}  // namespace ink
