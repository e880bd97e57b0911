// What stands on the city's map and answers taps: the NPCs, the transport point and the champion's statue.
#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/formulas/unlocking.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/city/CityNpc.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/city/TransportPoint.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/rankings/RankingLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/MapStore.h"
#include "game/state/MerchantStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

// The ground draws the transport point beneath the whole group of NPCs; within that group, each
// NPC's own depth decides.
constexpr int Z_TRANSPORT = 1;
constexpr int Z_NPCS = 3;

// In design units.
constexpr double TALK_REACH = 20;
constexpr double TRANSPORT_REACH = 25;

/// Where others send the player on his way out of the city.
const Entrance toTransportPoint{Destination::CityTransportPoint, [] {
                                    if (auto* city = findOpen<SceneLayer>()) city->moveToTransPoint();
                                }};

// The answer does not come back here: `arenaTopTenArrived` brings it to the handler set up in the
// constructor, which opens the ranking.
void askForTopTen() {
    RankingLayer::ask();
}

/// The seller shows his badge while an activity's good is on sale.
const int followsTheSeller = (sellerGoodsChanged.connect(Owner::forever(),
                                                         [] {
                                                             // This connection outlives every city, so the open
                                                             // one is looked up each time, and without one the
                                                             // change is dropped. A city built later reads the
                                                             // current state in `createNpc`.
                                                             if (auto* city = findOpen<SceneLayer>()) {
                                                                 city->updateSellerNpc();
                                                             }
                                                         }),
                              0);

/// The merchant leaves the city when he goes; an arrival in the player's city shows him at once.
const int followsTheMerchant =
    (merchantMoved.connect(Owner::forever(),
                           [](const MerchantMove& move) {
                               if (move.sceneId != g_leadHero.map_id) return;
                               if (auto* city = findOpen<SceneLayer>()) {
                                   // Only one who has time left to stay stands there.
                                   city->showMerchant(move.arrived && g_kMerchant.isIn(move.sceneId));
                               }
                           }),
     0);

}  // namespace

// Has to run before `updateNPCState`, which walks the list filled here, and before the statue is
// made, which hangs on `npcMenu` too.
void SceneLayer::createNpc() {
    npcMenu = ground().add().z(Z_NPCS);
    for (const auto& [id, config] : currentSceneInfo.npc) {
        const Point place = geometry.pointToMobile({config.x, config.y});
        const auto onTap = [this, id = id] { touchOnFuncNPC(id); };
        funcNPCList[id] = npcMenu->add<CityNpc>(id, config, onTap).at(place).z(depthOf(place));
    }
    updateSellerNpc();
}

// Works everything out anew, so it may run at any time. Every NPC but the current step's gets an
// empty flag, which also clears a mark left from the step before.
void SceneLayer::updateNPCState() {
    const TaskStep* step = Task::currentStep();
    for (const auto& [id, npc] : funcNPCList) {
        // The stay in town matters for the merchant alone; any other NPC passes this half of the
        // test.
        const bool isInTown = !npc->isMerchant() || g_kMerchant.isIn(g_leadHero.map_id);
        npc->setVisible(isInTown && isSceneNpcShown(npc->config, roleProgress()));
        npc->showTaskMark(step && step->npcid == id ? Task::getTaskFlag() : std::nullopt);
    }
}

/// An arriving merchant still stands only where the role's level and quest would show him.
void SceneLayer::showMerchant(bool visible) {
    for (const auto& [id, npc] : funcNPCList) {
        if (npc->isMerchant()) npc->setVisible(visible && isSceneNpcShown(npc->config, roleProgress()));
    }
}

void SceneLayer::updateSellerNpc() {
    // The check comes first because `[]` on a missing id would insert an empty handle, which the
    // loops over the list would then dereference.
    if (funcNPCList.contains(SELLER_NPC)) funcNPCList[SELLER_NPC]->showSellerBadge(g_seller_activity);
}

// Taps and both way findings to an NPC end here. An id that does not stand in this city is
// ignored.
void SceneLayer::touchOnFuncNPC(int npcId) {
    if (!funcNPCList.contains(npcId)) return;
    const CityNpc& npc = *funcNPCList[npcId];
    // The id was passed by value, so resetting the way finding does not lose the target, even when
    // `autoFindNPC` has just read it from there.
    if (npc.config.fun) initAutoFindWay();
    MapAvatar* walker = ownAvatar();
    if (!walker) return;

    // At exactly 20 units the NPC answers on the spot; anything farther starts a walk, and the
    // same callback runs on arrival.
    if ((npc.feet() - walker->position()).length() > TALK_REACH) {
        walkOwnFigure(getMoveToDesPoint(walker->position(), npc.feet()), [this, npcId] { npcCallback(npcId); });
        return;
    }
    haltOwnFigure();
    // Only the two x values are compared, so the figure turns left or right, whatever the
    // difference in height.
    walker->turnDirect(walker->position().x, npc.feet().x);
    npcCallback(npcId);
}

// The guide's first step is completed before a screen or a talk opens, whichever NPC was reached.
// An NPC that opens no screen talks instead, and `talkTo` decides between the task's lines and its
// own.
void SceneLayer::npcCallback(int npcId) {
    NewGuideLayer::completeIfAt({GUIDE_STEP_FIRST_TALK});
    const CityNpc& npc = *funcNPCList.at(npcId);
    if (!npc.openFunction()) talkTo(npc);
}

void SceneLayer::createTransPoint() {
    constexpr Size AREA{50, 20};
    // The table gives a corner of the touch area, and the offset is half of `AREA`: a corner at
    // (100, 200) puts the button at (125, 190). That position is also where `moveToTransPoint`
    // walks to.
    const Point corner = geometry.pointToMobile({currentSceneInfo.tx, currentSceneInfo.ty});
    transPoint = ground().add<Button>(AREA, [this] { moveToTransPoint(); }).at(corner + Point{25, -10}).z(Z_TRANSPORT);
    transPoint->add<DynamicActionSprite>("Effect/1320055", 0.1).anchored({0.484, 0.606}).at(AREA.center());
}

void SceneLayer::moveToTransPoint() {
    const MapAvatar* walker = ownAvatar();
    if (!walker) return;
    // Closer than 25 units counts as being there, so the exit runs at once; at exactly 25 the
    // figure still walks, and the same exit runs on arrival.
    if ((transPoint->position() - walker->position()).length() < TRANSPORT_REACH) {
        clearIntent();
        return transPointCallback();
    }
    walkOwnFigure(transPoint->position(), transPointCallback, Route::StraightOnScreen);
}

// Runs again whenever the ranking changes. The old statue goes before the data is looked at, so
// there is never a second one, and none stays when there is no champion.
void SceneLayer::createFirstPlayerMenuItem() {
    if (g_leadHero.map_id != MAIN_CITY_MAP) return;
    if (statue) statue->removeFromParent();
    if (!firstRankData) return;

    const FirstRankData& champion = *firstRankData;
    // The same picture while held: the statue does not pale.
    const std::string picture = fmt::format("Body/{}.png", champion.heroId);
    const ButtonArt body{picture, picture};
    statue = npcMenu->add<PictureButton>(body, Size{52.5, 90.5}, askForTopTen).anchored(Anchor::Bottom).at(254, 132);
    const RoleNameInfo name{.name = champion.name,
                            .colorId = InnerQuality(champion.innerForceLevel),
                            .innerForceRound = champion.innerForceRound};
    // The picture is 90.5 high, so a name at 95 stands just above it; for the one hero with a
    // lower name, 70 lies 20.5 below the picture's top edge.
    statue->add<RoleName>(name).at(28, champion.heroId == CHILD_ROLE_HERO_ID ? 70 : 95);
}

}  // namespace ink
