#include "game/screens/estate/EstateScene.h"

#include <array>
#include <memory>
#include <string>

#include "game/protocol/Dispatch.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/screens/bars/SystemNTFLayer.h"
#include "game/screens/estate/EstateButtons.h"
#include "game/screens/estate/EstateInfoPannel.h"
#include "game/screens/estate/ManageLayer.h"
#include "game/screens/estate/MorePlayerLayer.h"
#include "game/screens/estate/OtherEstateLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/wing/EstateWingLayer.h"
#include "game/state/EstateStore.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/Sound.h"

namespace ink {

namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr int GROUND_Z = -1;
constexpr Point ESTATE_NOTICE_PLACE{452, 210};

/// The goods' pictures that the estate's screens show first.
constexpr std::array GOODS_PICTURES{1180006, 1180007, 1180008, 1180009, 1180103, 1180010, 1180011, 1180012,
                                    1180013, 1180016, 1180017, 1180018, 1180019, 1180024, 1180025, 1180026,
                                    1180027, 1180034, 1180035, 1180036, 1180037, 1180181, 1180182, 1180183,
                                    1180184, 1180278, 1180279, 1180280, 1180281};

/// In place of the estate shown. The one in the visit's record, unless the player goes home.
void placeGround(Node& scene, bool visit) {
    if (auto* shown = scene.findChild<EstateGround>()) shown->removeFromParent();
    if (visit && estateVisits.visited) {
        scene.add<OtherEstateLayer>(estateVisits.visited->record).z(GROUND_Z);
    } else {
        scene.add<SelfEstateLayer>().z(GROUND_Z);
    }
}

void openRoom(const EstateRoom& room) {
    switch (room.type) {
        case 0:
        case 1:
        case 2: {
            constexpr std::array PAGES{Page::Workshop, Page::Blacksmith, Page::Foundry};
            if (room.index >= 1 && room.index <= static_cast<int>(PAGES.size())) BaseLayer::show(PAGES[room.index - 1]);
            return;
        }
        case 3:
            if (room.index == 1) EstateWingLayer::load();
            return;
        case 4: ManageLayer::show(static_cast<ManageLayer::Tab>(room.index)); return;
        default: return;
    }
}

void build(bool visit) {
    send(Packet_C2S_GetWorkshopInfo{});
    runAppScene(
        [visit](Scene& built) {
            placeGround(built, visit);
            auto& buttons = built.add<EstateButtons>();
            // The map's traffic means nothing here; the map's scene listens again when it is built.
            muteMapTraffic(buttons);
            built.add<EstateInfoPannel>(visit ? estateVisits.visited : std::nullopt);
            // The city's place for the visitor's button is the wing's on the estate's ground: it stands beside the
            // hall.
            built.add<SystemNTFLayer>(ESTATE_NOTICE_PLACE);
            built.add<MorePlayerLayer>();
            // The room opens once the new scene runs.
            if (rememberedEstateRoom) buttons.after(0, [room = *rememberedEstateRoom] { openRoom(room); });
        },
        FADE_SECONDS);
    playBackgroundMusic("Sound/shanzhuang.mp3");
}

}  // namespace

void EstateScene::enter(bool visit) {
    send(Packet_C2S_EnterEstateNtf{});
    std::vector<std::string> pictures;
    pictures.reserve(GOODS_PICTURES.size());
    for (const int id : GOODS_PICTURES) pictures.push_back("Equipment/" + std::to_string(id) + ".png");
    // Only the copies in the cache count, not those of the app package.
    withResources(pictures, [visit] { build(visit); }, {.cacheOnly = true});
}

void EstateScene::showOwn() {
    if (!isUp()) return;
    placeGround(runningScene(), false);
    if (auto* panel = findOpen<EstateInfoPannel>()) panel->reshow(std::nullopt);
}

void EstateScene::showVisit() {
    if (!isUp()) return;
    placeGround(runningScene(), true);
    if (auto* panel = findOpen<EstateInfoPannel>()) panel->reshow(estateVisits.visited);
}

bool EstateScene::isUp() {
    return findOpen<EstateButtons>() != nullptr;
}

}  // namespace ink
