/*
 * Builds the ground of the player's own estate: the buildings, the workshop's bag, the draw's
 * panel, the merchant and the bottom buttons. All of it is placed once in the constructor, in an
 * order that decides what covers what. Afterwards only the booths are redrawn or swept in place. A
 * change of hall or servant level instead calls for the scene again, since the ground was built
 * for the old levels.
 */
#include "game/screens/estate/SelfEstateLayer.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_booths.h"
#include "game/screens/estate/DrawMoneyPanel.h"
#include "game/screens/estate/EstateEventLayer.h"
#include "game/screens/estate/EstateHallLayer.h"
#include "game/screens/estate/EstateScene.h"
#include "game/screens/estate/EstateSlaveryLayer.h"
#include "game/screens/estate/ManageLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/map/FunctionNpc.h"
#include "game/screens/shops/DiscountLayer.h"
#include "game/screens/wing/EstateWingLayer.h"
#include "game/screens/workshop/WorkshopBag.h"
#include "game/state/EstateStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_dailyCommodity.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

namespace {

const UnlistedScreen<SelfEstateLayer> unlisted{"the ground of the estate's scene, which the estate's entry builds"};
const GuidedScreen<SelfEstateLayer> guided{"SelfEstateLayer"};

constexpr int SERVANT_STEP = 902;
constexpr Size BUILDING{50, 50};
// The key of the merchant's spot in his table of places. If the table lacks it, he isn't added.
constexpr int MERCHANT_PLACE = 4;
constexpr double MERCHANT_SHIFT = 20;
constexpr double SIGN_SHIFT = 16;

// The action is a plain function pointer, so the lambdas in the table below can't capture
// anything.
struct Building {
    GameFunction function{};
    const char* namePicture = "";
    Point at;
    void (*open)() = nullptr;
};

// These points are used as they stand, while the merchant's spot comes from a table and has to go
// through changePointToMobile first.
const Building BUILDINGS[] = {
    {GameFunction::Workshop, "UI/135_01.png", {83, 221}, [] { BaseLayer::show(Page::Workshop); }},
    {GameFunction::Hall, "UI/135_05.png", {390, 221}, [] { EstateHallLayer::show(); }},
    {GameFunction::Blacksmith, "UI/135_02.png", {150, 255}, [] { BaseLayer::show(Page::Blacksmith); }},
    {GameFunction::Foundry, "UI/135_03.png", {210, 235}, [] { BaseLayer::show(Page::Foundry); }},
    {GameFunction::Wing, "UI/135_04.png", {321, 235}, [] { EstateWingLayer::load(); }},
};

}  // namespace

SelfEstateLayer::SelfEstateLayer()
    : EstateGround(EstateInfo.hallLvl.value_or(1), EstateInfo.servantLvl,
                   [] {
                       // The servant's layer opens before the guide's step completes, because the
                       // step's action looks for that open layer.
                       EstateSlaveryLayer::show();
                       // The next steps are the servant's own, which covers the ground.
                       NewGuideLayer::completeIfAt({SERVANT_STEP}, [] {
                           // The layer may be gone by the time this runs, so the guide points at
                           // the service only if it is found.
                           if (auto* servant = findOpen<EstateSlaveryLayer>()) servant->pointAtService();
                       });
                   }),
      drawnHallLevel(EstateInfo.hallLvl.value_or(1)),
      drawnServantLevel(EstateInfo.servantLvl) {
    setTag(ESTATE_LAYER_TAG);
    addBuildings();
    WorkshopBag::addTo(*this);
    DrawMoneyPanel::addTo(*this);
    // The merchant's sign stands over the draw's panel, which ends just above his name.
    addMerchant();
    addBottomButton("UI/133.png", 75, [] { EstateEventLayer::show(); });
    addBottomButton("UI/132.png", 150, [] { ManageLayer::show(ManageLayer::Tab::Income); });
    addBottomButton("UI/131.png", 225, [] { ManageLayer::show(ManageLayer::Tab::Booths); });
    // The first drawing is done here, as the signal below tells only of later changes.
    redrawBooths();

    estateBoothsChanged.connect(*this, [this] { redrawBooths(); });
    estateChanged.connect(*this, [this] { followLevels(); });
    estateBoothSwept.connect(*this, [this](const Asker& asker, std::int64_t owner, std::int8_t booth) {
        // A sweep counts only if this layer asked for it and the booth's owner is the player. The
        // same signal also reaches a visited estate's layer.
        if (asker.stillOn(*this) && owner == g_leadHero.roleid) sweepBooth(booth);
    });
}

void SelfEstateLayer::onEnter() {
    EstateGround::onEnter();
    // The guide comes after the ground has entered, since it is given this layer to show its step
    // on.
    NewGuideLayer::showCurrentStep(*this);
}

std::int64_t SelfEstateLayer::host() const {
    return g_leadHero.roleid;
}

void SelfEstateLayer::addBuildings() {
    for (const Building& building : BUILDINGS) {
        // A closed function leaves its place on the ground empty. This is checked only while the
        // layer is built, so a building that opens later appears with the next one.
        if (!functionIsOpen(building.function)) continue;
        add<PictureButton>(ButtonArt{building.namePicture}, BUILDING, building.open).at(building.at);
    }
}

void SelfEstateLayer::addMerchant() {
    if (!functionIsOpen(GameFunction::DailyCommodity)) return;
    const CommodityMerchant& merchant = g_dailyCommodityConfig->npc;
    const MapSpot* spot = merchant.pos.find(MERCHANT_PLACE);
    // Without a spot there is nowhere to stand him, and the estate goes without a merchant.
    if (!spot) return;
    const Point at = changePointToMobile({spot->x, spot->y});
    auto& npc = add<FunctionNpc>(std::to_string(merchant.id), merchant.name, [] {
                    DiscountLayer::show();
                }).at(at.x - MERCHANT_SHIFT, at.y);
    // His sign stands on his name plate, where it covers no letter of his name, and to the right of his head, clear
    // of the draw panel's lines at his left.
    const Node& plate = npc.namePlate();
    // The sign is placed from the measured plate: its height is the plate's y plus the plate's
    // height, and its x is 16 right of the middle. A figure 60 wide has it at 46.
    npc.addSellerMark({npc.width() / 2 + SIGN_SHIFT, plate.position().y + plate.height()});
}

void SelfEstateLayer::redrawBooths() {
    drawBooths(EstateInfo.targetBooths);
}

void SelfEstateLayer::followLevels() {
    // estateChanged also fires when neither level differs, and the test keeps those changes from
    // opening the scene anew. An unknown hall level counts as 1 both here and in the constructor,
    // so learning that it is 1 rebuilds nothing, while a rise from 1 to 2 does.
    if (EstateInfo.hallLvl.value_or(1) != drawnHallLevel || EstateInfo.servantLvl != drawnServantLevel) {
        EstateScene::showOwn();
    }
}

}  // namespace ink
