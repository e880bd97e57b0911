/*
 * Draws the ground that the estate screens build on: the background for the hall's level, the
 * servant's button, the booths and the bottom buttons. Booths live under a node of their own, so
 * drawBooths can empty and refill it without touching the rest. boothButtons maps each booth's ID
 * to its button, which is how sweepBooth takes away a single booth between two full redraws.
 */
#include "game/screens/estate/EstateGround.h"

#include <string>

#include "game/screens/estate/BoothInfoLayer.h"
#include "game/state/EstateBooths.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/MapSpace.h"

namespace ink {

namespace {

constexpr Size BOOTH_BUTTON{146.5, 146.5};
constexpr double BOOTH_SCALE = 0.6;
constexpr double SELLER_FRAME_SECONDS = 0.2, LITTER_FRAME_SECONDS = 0.1;
constexpr Size SERVANT_BUTTON{40, 80};
constexpr Point SERVANT_AT{280, 100};
constexpr Size BOTTOM_BUTTON{52, 40};
constexpr double BOTTOM_Y = 25;

}  // namespace

EstateGround::EstateGround(int hallLevel, int servantLevel, std::function<void()> onServant) : hall(hallLevel) {
    initBackgroungLayer(*this, "Scene/003_" + std::to_string(hallLevel) + ".jpg");
    boothMenu = add<Node>(SCREEN);
    auto& servant = add<Button>(SERVANT_BUTTON, std::move(onServant)).at(SERVANT_AT);
    // Without a row or a model the button stays and can be tapped, but shows no figure. A model
    // that is given must begin with a number, or std::stoi throws.
    if (const ServantLevelConfig* row = g_XmlEstate->servant.find(servantLevel); row && !row->model.empty()) {
        servant.add<DynamicModel>(std::stoi(row->model)).anchored(Anchor::Bottom).at(SERVANT_BUTTON.width / 2, 0);
    }
}

Point EstateGround::boothPlace(std::int8_t boothID) const {
    const HallLevelConfig* level = g_XmlEstate->hallInfo.find(hall);
    // The level's row or the spot in it may be missing; either way the fallback is a point of the
    // screen already and skips the conversion.
    const MapSpot* spot = level ? level->boothsPos.find(boothID) : nullptr;
    if (!spot) return SCREEN.center();
    return changePointToMobile({spot->x, spot->y});
}

void EstateGround::drawBooths(const std::vector<EstateBoothInfo>& booths) {
    boothMenu->removeAllChildren();
    boothButtons.clear();
    for (const EstateBoothInfo& booth : booths) {
        if (booth.status == BoothStatus::Cleaned) continue;
        // The tap keeps its own copy of the booth, so it does not depend on the caller's list,
        // while host() is asked only at the tap.
        auto& button = boothMenu->add<Button>(BOOTH_BUTTON, [this, booth] { BoothInfoLayer::show(booth, host()); })
                           .anchored(Anchor::Left)
                           .at(boothPlace(booth.boothID));
        button.setScale(BOOTH_SCALE);
        if (booth.status == BoothStatus::Standing) {
            const BoothGoodsConfig* goods = boothGoods(booth.itemType);
            if (goods && !goods->boothImage.empty()) {
                button.add<DynamicSprite>("UI/" + goods->boothImage + ".png")
                    .anchored(Anchor::Bottom)
                    .at(BOOTH_BUTTON.width / 2, 0);
            }
            button
                .add<DynamicActionSprite>("Effect/" + std::to_string(sellerAnimation(booth.heroID)),
                                          SELLER_FRAME_SECONDS)
                .at(BOOTH_BUTTON.center());
        } else {
            // Any status other than Standing and Cleaned is drawn as litter.
            button.add<DynamicActionSprite>("Effect/1320091_2", LITTER_FRAME_SECONDS).at(BOOTH_BUTTON.center());
        }
        boothButtons[booth.boothID] = button;
    }
}

void EstateGround::sweepBooth(std::int8_t boothID) {
    if (auto found = boothButtons.find(boothID); found != boothButtons.end()) {
        // The handle may be empty when its button has already gone; the entry is erased all the
        // same.
        if (found->second) found->second->removeFromParent();
        boothButtons.erase(found);
    }
    auto& dust = playEffectOnce(*boothMenu, "Effect/1320091_1", LITTER_FRAME_SECONDS);
    // Same anchor, place and scale as the booth's button, so the dust matches it. It plays even
    // when no button was found.
    dust.anchored(Anchor::Left).at(boothPlace(boothID));
    dust.setScale(BOOTH_SCALE);
}

Button& EstateGround::addBottomButton(const std::string& icon, double x, std::function<void()> onTap) {
    auto& button = add<PictureButton>(buttonPair("UI/ui_13_460"), BOTTOM_BUTTON, std::move(onTap)).at(x, BOTTOM_Y);
    button.withPicture(icon);
    return button;
}

}  // namespace ink
