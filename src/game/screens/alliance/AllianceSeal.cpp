// The seal event on the alliance maps: the pointer on the bases, the leader's statue on the border land, sealing it,
// and the outcome.
#include <algorithm>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/alliance/SealPanels.h"
#include "game/state/AllianceStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_league.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

constexpr Size STATUE{52.5, 90.5}, POINTER{92, 46};
constexpr Point STATUE_SPOT{980, 680};
constexpr int NO_LEADER_FIGURE = 100000;
constexpr double STATUE_REACH = 15;
constexpr int AROUND_STATUE = 80;
constexpr double MARK_HEIGHT = 118;

/// Where a figure that walks to the statue stops: somewhere around it, so that sealers do not stand on one spot.
Point aroundStatue(Point statue) {
    static std::minstd_rand chance;
    std::uniform_int_distribution<int> offset(-AROUND_STATUE, AROUND_STATUE);
    const double dx = offset(chance);
    return statue + Point{dx, double(offset(chance))};
}

}  // namespace

void AllianceLayer::addSealPointer() {
    pointer = controls->add<Button>(POINTER, [this] { walkToTransfer(ALLIANCE_BORDER_SCENE); });
    pointer->setAnchor(Anchor::Center);
    pointer->setPosition({SCREEN.width / 2, SCREEN.height / 2 + 40});
    pointer->add<DynamicActionSprite>("Effect/1320202").at(POINTER.width / 2, POINTER.height / 2);
}

void AllianceLayer::addStatue() {
    if (statueItem) statueItem->removeFromParent();
    const AlliSealLeader& leader = g_alliLeaderInfo;
    statueItem = objects->add<Button>(STATUE, [this] { touchOnSealItem(); });
    statueItem->setAnchor(Anchor::Bottom);
    statueItem->setPosition(geometry.pointToMobile(STATUE_SPOT));
    // The statue is the leader's figure at its large size, standing on the spot that takes the taps, so that it towers
    // over the players who gather round it; the name and the crown ride on its head, whatever size it comes in.
    Handle<DynamicSprite> body = statueItem->add<DynamicSprite>().anchored(Anchor::Bottom).at(STATUE.width / 2, 0);
    Handle<Node> name;
    if (leader.hero_id != 0) {
        name = statueItem->add<RoleName>(RoleNameInfo{.name = leader.info.name,
                                                      .colorId = InnerQuality(leader.info.innerForceLevel),
                                                      .innerForceRound = leader.info.innerForceRound});
    }
    Handle<Node> crown = statueItem->add<DynamicActionSprite>("Effect/1320193", 0.1);
    const auto crownTheHead = [body, name, crown] {
        if (!body || !crown) return;
        const double head = std::max(body->size().height, STATUE.height);
        double crownY = head + 8;
        if (name) {
            name->setPosition({STATUE.width / 2, head + 6});
            crownY += 12;
        }
        crown->setPosition({STATUE.width / 2, crownY});
    };
    const int figure = leader.hero_id != 0 ? leader.hero_id : NO_LEADER_FIGURE;
    body->show(fmt::format("Body/{}_big.png", figure), crownTheHead);
    crownTheHead();
    if (isAlliSeal) {
        statueItem->add<DynamicActionSprite>("Effect/1320201", 0.1).at(STATUE.width / 2, STATUE.height / 2);
    }
    allianceLeaderChanged.connect(*statueItem, [this] { addStatue(); });
}

void AllianceLayer::touchOnSealItem() {
    if (!isAlliSeal) {
        // One line over the statue, however long the edition words it, and no further up than the screen's edge.
        TipLayer& tip = TipLayer::show(commonText("LEAGUE_99"), Color::WHITE,
                                       {.fontSize = 10, .width = std::numeric_limits<double>::max()});
        tip.setPosition(ground().toScreen(statueItem->position() + Point{0, STATUE.height}));
        tip.keepOnScreen();
        return;
    }
    if (sealing) return;
    const Point statue = statueItem->position();
    const MapAvatar* own = ownAvatar();
    if (!own) return;
    if ((own->position() - statue).length() < STATUE_REACH) {
        clearIntent();
        return startSeal();
    }
    walkOwnFigure(
        aroundStatue(statue), [this] { startSeal(); }, Route::Straight);
}

void AllianceLayer::startSeal() {
    if (!isAlliSeal) return;
    waitFor<Packet_s2c_AlliUpdateSealInfo>();
    send(Packet_c2s_alliStartSeal{});
}

void AllianceLayer::updateSealInfo(const Packet_s2c_AlliUpdateSealInfo& progress) {
    // Only the border land in seal mode shows sealing: elsewhere, as on the border land entered before the event began,
    // news of anybody's sealing marks no figure and opens no bar.
    if (!isAlliSeal) return;
    if (progress.charac_id != g_leadHero.roleid) {
        return markSealing(progress.charac_id, progress.state != AlliSealStep::Stopped);
    }
    if (sealing) return sealing->update(progress);
    if (progress.state != AlliSealStep::Begins) return;
    // The panel opens also for a beginning that comes after the busy sign gave up: the server seals the role all the
    // same, and only the panel's cancel tells it to stop.
    // A tap on the statue that the player seals goes on sealing: the statue does nothing while the panel is open.
    sealing = controls->add<AlliSealBar>(
        progress,
        [this] {
            send(Packet_c2s_alliEndSeal{});
            markSealing(g_leadHero.roleid, false);
        },
        [this](Point at) { return statueItem && statueItem->hitTest(at); });
    markSealing(g_leadHero.roleid, true);
}

void AllianceLayer::markSealing(std::int64_t roleID, bool isSealing) {
    Handle<Node>& mark = sealMarks[roleID];
    if (!isSealing) {
        if (mark) mark->removeFromParent();
        sealMarks.erase(roleID);
        return;
    }
    MapAvatar* figure = findAvatar(roleID);
    if (mark || !figure) return;
    mark = figure->add<DynamicActionSprite>("Effect/1320195", 0.1).at(figure->size().width / 2, MARK_HEIGHT).z(3);
}

void AllianceLayer::endSealing() {
    if (sealing) sealing->cancel();
}

void AllianceLayer::checkForStartSeal() {
    if (!isOwnBase() && g_leadHero.alliance_id > 0) enterTranspoint(g_leadHero.alliance_id);
}

void AllianceLayer::showResult() {
    // The server tells the outcome to those who took part, who read it on whichever alliance map they stand.
    if (g_alliSealBoard.result) openScreen<AlliSealResultPanel>(*g_alliSealBoard.result);
}

}  // namespace ink
