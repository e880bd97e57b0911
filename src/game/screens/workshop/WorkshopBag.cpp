/*
 * Puts a tappable bag on the estate's ground that is visible only while g_kWorkShopInfo holds a
 * finished entry. A changed workshop redraws it, and a countdown watches the running production
 * for its end.
 */
#include "game/screens/workshop/WorkshopBag.h"

#include "game/protocol/protocol_c2s_estate_workshop.h"
#include "game/protocol/protocol_s2c_estate_workshop.h"
#include "game/state/EstateStore.h"
#include "game/state/WorkshopStore.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Requests.h"

namespace ink {

namespace {

constexpr Size BAG{37.5, 27.5};

}  // namespace

void WorkshopBag::addTo(Node& ownGround) {
    // An estate whose hall level is not known takes the spot of level 1. Without a table row or a
    // spot in it, no bag is added.
    const HallLevelConfig* hall = g_XmlEstate->hallInfo.find(EstateInfo.hallLvl.value_or(1));
    const MapSpot* spot = hall ? hall->ObjPos.find("workshopPos") : nullptr;
    if (!spot) return;
    ownGround.add<WorkshopBag>().at(changePointToMobile({spot->x, spot->y}));
}

WorkshopBag::WorkshopBag() : Button(BAG, nullptr) {
    add<DynamicSprite>("UI/ui_13_464.png", BAG).at(BAG.center());
    setOnTap([this] {
        // Looked up at the tap, so it is the entry that is finished first in the list now, not
        // when the bag appeared.
        const WorkshopEntry* ready = g_kWorkShopInfo.firstFinished();
        if (ready && g_kWorkShopInfo.collect.begin({ready->res_id, Asker(*this)})) {
            sendAndWait<Packet_S2C_GetResourceResult>(Packet_C2S_GetResource{ready->res_id});
        }
    });
    updateWorkshopBag();
    workshopChanged.connect(*this, [this] {
        updateWorkshopBag();
        // The change may have replaced the production being counted, so the countdown is told as
        // well.
        productionEnd.moved();
    });
    // Goods that finish while the estate is shown fill the bag.
    productionEnd.start(
        *this, [] { return g_kWorkShopInfo.production; }, tickWorkshop);
}

void WorkshopBag::updateWorkshopBag() {
    setVisible(g_kWorkShopInfo.firstFinished() != nullptr);
}

}  // namespace ink
