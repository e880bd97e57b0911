/*
 * Routes the player into, between and out of estates, while EstateScene builds what is seen. The
 * own estate is entered at once; a visit is asked for here, and the handler connected to
 * estateVisited shows it when the granted visit arrives. The two halves share visitAskedFrom, and
 * rememberedEstateRoom carries a chosen room to the scene's builder until exitEstate clears it.
 * The buttons over the scene are built here too.
 */
#include "game/screens/estate/EstateLayer.h"

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate_visits.h"
#include "game/screens/estate/EstateButtons.h"
#include "game/screens/estate/EstateScene.h"
#include "game/screens/estate/MorePlayerLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/EstateStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

const MenuScreen opensEstate{MenuSlot::Estate, EstateLayer::show};

const Entrance toChores{Destination::EstateChores,
                        [] { EstateLayer::subTaskLayerCallBack(EstateLayer::Room::Management, 2); }};
const Entrance toWing{Destination::EstateWing, [] { EstateLayer::subTaskLayerCallBack(EstateLayer::Room::Wing, 1); }};
const Entrance toWorkshop{Destination::EstateWorkshop,
                          [] { EstateLayer::subTaskLayerCallBack(EstateLayer::Room::Production, 1); }};

}  // namespace

namespace {

constexpr int LEAVE_STEP = 905;
constexpr Size MORE_PLAYERS{26.5, 67};

/// Where the last visit was asked for.
AskedFrom visitAskedFrom;

/// A granted visit shows its estate: in the scene that is up, or in a new one; and nowhere once the player has gone on
/// from where it was asked.
const bool visitsShown = [] {
    estateVisited.connect(Owner::forever(), [] {
        if (!visitAskedFrom.isOpenAtAnswer()) return;
        if (EstateScene::isUp()) {
            EstateScene::showVisit();
        } else {
            EstateScene::enter(true);
        }
        waitFor<Packet_S2C_VisitWorkshopFinishedResult>();
    });
    // The value means nothing; initialising the constant is what connects the handler, once, at
    // start-up.
    return true;
}();

const UnlistedScreen<EstateButtons> unlisted{"belongs to the estate's scene, which the estate's entry builds"};

}  // namespace

void EstateLayer::show() {
    EstateScene::enter(false);
}

void EstateLayer::subTaskLayerCallBack(Room room, int page) {
    // The enum's number is what the scene's openRoom switches on: Management with page 2 becomes
    // {4, 2}, management's tab 2. It must be set before show(), whose scene reads it while being
    // built.
    rememberedEstateRoom = EstateRoom{static_cast<int>(room), page};
    show();
}

void EstateLayer::visit(std::int64_t ownerId) {
    // A refused request leaves the noted place untouched and starts no wait, since no answer would
    // end it.
    if (!visitEstate(ownerId, Asker(screenOnTop()))) return;
    visitAskedFrom.ask();
    waitFor<Packet_S2C_VisitResult>();
}

void EstateLayer::exitEstate() {
    rememberedEstateRoom.reset();
    // Going home keeps the scene and with it the workshop of the estate visited; leaving forgets it.
    if (estateVisits.visited) estateVisits.visited->workshop.reset();
    // The counterpart of the notice that EstateScene::enter sends.
    send(Packet_C2S_ExitEstateNtf{});
    GameInit::gameStart();
}

void EstateLayer::showMorePlayerBtnVisible(bool shown) {
    if (auto* buttons = findOpen<EstateButtons>()) buttons->showMorePlayers(shown);
}

EstateButtons::EstateButtons() {
    add<PictureButton>(buttonPair("UI/ui_7_55"), Size{42, 42}, [] {
        EstateLayer::exitEstate();
        if (g_leadHero.guid_step == LEAVE_STEP) NewGuideLayer::newGuideComplete_c2s();
    }).at(437, 27);
    morePlayers = add<PictureButton>(ButtonArt{"UI/ui_13_461.png"}, MORE_PLAYERS,
                                     [this] {
                                         // Looked up at the tap, because the scene adds the player
                                         // lists after these buttons.
                                         if (auto* lists = findOpen<MorePlayerLayer>()) lists->expand();
                                         showMorePlayers(false);
                                     })
                      .anchored(Anchor::TopRight)
                      .at(SCREEN.width, SCREEN.height);
}

void EstateButtons::showMorePlayers(bool shown) {
    morePlayers->setVisible(shown);
}

}  // namespace ink
