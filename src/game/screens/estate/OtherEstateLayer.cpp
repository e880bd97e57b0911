/*
 * Shows another player's estate from the record its visit brought, with a bag to steal from and
 * bottom buttons that lead home or open the booths window for this host. The ground is drawn once
 * in the constructor, and signals then redraw the booths or the bag. The shared estateVisits may
 * hold newer data than the copy kept here, but it is used only while its owner is this host.
 */
#include "game/screens/estate/OtherEstateLayer.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/estate/EstateScene.h"
#include "game/screens/estate/EstateSlaveryLayer.h"
#include "game/screens/estate/ManageLayer.h"
#include "game/state/EstateStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/VillaText.h"

namespace ink {

namespace {

const UnlistedScreen<OtherEstateLayer> unlisted{"needs another player's estate, which a visit brings"};

constexpr Size BAG{37.5, 27.5};

}  // namespace

// The servant's action takes its own copy of the record: the base is built before the member visit
// exists, and the reference may not last until the tap.
OtherEstateLayer::OtherEstateLayer(const Packet_S2C_VisitResult& visited)
    : EstateGround(visited.hallLvl, visited.servantLvl, [visited] { EstateSlaveryLayer::show(visited); }),
      visit(visited) {
    setTag(ESTATE_LAYER_TAG);
    const HallLevelConfig* hall = g_XmlEstate->hallInfo.find(visit.hallLvl);
    // The bag's place depends on the host's hall level. Where the table has no spot, a default
    // Point is mapped instead.
    const MapSpot* bagSpot = hall ? hall->ObjPos.find("workshopPos") : nullptr;
    workshopBag = add<PictureButton>(ButtonArt{"UI/ui_13_464.png"}, BAG, [this] {
                      filch();
                  }).at(changePointToMobile(bagSpot ? Point{bagSpot->x, bagSpot->y} : Point{}));
    addBottomButton("UI/134.png", 75, [] { EstateScene::showOwn(); });
    addBottomButton("UI/131.png", 225, [this] { ManageLayer::show(ManageLayer::Tab::Booths, visit); });
    redrawBooths();
    showWorkshopBag();

    estateBoothsChanged.connect(*this, [this] { redrawBooths(); });
    visitedEstateChanged.connect(*this, [this] { showWorkshopBag(); });
    estateBoothSwept.connect(*this, [this](const Asker& asker, std::int64_t owner, std::int8_t booth) {
        // Both must match: the sweep was asked from this very layer, and the booth belongs to this
        // host.
        if (asker.stillOn(*this) && owner == visit.charac_id) sweepBooth(booth);
    });
    estateGuardFought.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this) && estateVisits.guardFight)
            SingleBattleLayer::playReport({.id = *estateVisits.guardFight});
    });
}

void OtherEstateLayer::onEnter() {
    EstateGround::onEnter();
    const std::string* welcome = g_XmlMountainVilla->execresult.find("welcome_other_vill");
    // The estate's name is the other player's: it fills the sentence as plain words.
    if (welcome) showTipText(villaPlainText(*welcome, {visit.estateName}), {255, 255, 0});
}

void OtherEstateLayer::redrawBooths() {
    // The shared record may be absent or already belong to another estate, and then the copy from
    // the visit is drawn.
    const bool isShown = estateVisits.visited && estateVisits.visited->owner() == visit.charac_id;
    const std::vector<EstateBoothInfo>& booths =
        isShown ? estateVisits.visited->record.targetBooths : visit.targetBooths;
    drawBooths(booths);
    // An empty list returns before markBoothAt, so the status held elsewhere for this host is left
    // as it was.
    if (booths.empty()) return;
    // The lists take the status of the last booth drawn, whoever set it up: cleared when none is left to draw.
    const auto lastDrawn = std::ranges::find_if(booths.rbegin(), booths.rend(), [](const EstateBoothInfo& booth) {
        return booth.status != BoothStatus::Cleaned;
    });
    // The search runs from the end: with a standing booth followed by a cleaned one, it passes
    // over the cleaned one and reports Standing.
    markBoothAt(visit.charac_id, lastDrawn != booths.rend() ? lastDrawn->status : BoothStatus::Cleaned);
}

void OtherEstateLayer::showWorkshopBag() {
    // The workshop may still be missing from the record, so it is tested before its goods are. The
    // bag shows only when there are goods in it.
    const bool hasGoods = estateVisits.visited && estateVisits.visited->owner() == visit.charac_id &&
                          estateVisits.visited->workshop && !estateVisits.visited->workshop->resource.empty();
    workshopBag->setVisible(hasGoods);
}

void OtherEstateLayer::filch() {
    // The request is begun under the host's id, and a refusal sends nothing.
    if (!estateVisits.filch.begin({visit.charac_id, Asker(*this)})) return;
    sendAndWait<Packet_S2C_FilchResourceResult>(Packet_C2S_FilchResource{.object_characid = visit.charac_id});
}

}  // namespace ink
