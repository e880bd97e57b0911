#include "game/screens/estate/EstateScene.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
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
#include "game/state/Store.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/Sound.h"

namespace ink {

namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr int GROUND_Z = -1;
constexpr Point ESTATE_NOTICE_PLACE{452, 210};
// The city's row of waiting rewards and mail would stand before the servant: on the estate's ground it goes on the
// grass between the booths and the buildings.
constexpr Point ESTATE_ROW_START{175, 165};

/// The goods' pictures that the estate's screens show first.
constexpr std::array GOODS_PICTURES{1180006, 1180007, 1180008, 1180009, 1180103, 1180010, 1180011, 1180012,
                                    1180013, 1180016, 1180017, 1180018, 1180019, 1180024, 1180025, 1180026,
                                    1180027, 1180034, 1180035, 1180036, 1180037, 1180181, 1180182, 1180183,
                                    1180184, 1180278, 1180279, 1180280, 1180281};

/// Mutes the map's traffic from the moment the player sets out for the estate, while its pictures load, until the
/// estate's scene takes the muting over. A new role never inherits it.
auto& setOut = roleStore<std::unique_ptr<Owner>>();

/// In place of the estate shown. The one in the visit's record, unless the player goes home.
void placeGround(Node& scene, bool visit) {
    if (auto* shown = scene.findChild<EstateGround>()) shown->removeFromParent();
    if (visit && estateVisits.visited) {
        scene.add<OtherEstateLayer>(estateVisits.visited->record).z(GROUND_Z);
    } else {
        scene.add<SelfEstateLayer>().z(GROUND_Z);
    }
}

/// The tabbed window's page by the window's kind and the tab's number: the hero's, the estate's production and the
/// equipment's window. The equipment's window opens on strengthening alone: its other pages are reached by their tabs.
std::optional<Page> framePage(int kind, int tab) {
    static const std::map<std::pair<int, int>, Page> PAGES{
        {{0, 1}, Page::GeneralInfo}, {{0, 2}, Page::Kungfu},  {{0, 5}, Page::Formation},
        {{0, 7}, Page::Meridian},    {{0, 8}, Page::Title},   {{1, 1}, Page::Workshop},
        {{1, 2}, Page::Blacksmith},  {{1, 3}, Page::Foundry}, {{2, 1}, Page::Strengthen}};
    const auto found = PAGES.find({kind, tab});
    return found != PAGES.end() ? std::optional{found->second} : std::nullopt;
}

void openRoom(const EstateRoom& room) {
    switch (room.type) {
        case 0:
        case 1:
        case 2:
            if (const std::optional<Page> page = framePage(room.type, room.index)) BaseLayer::show(*page);
            return;
        case 3:
            if (room.index == 1) EstateWingLayer::load();
            return;
        case 4: ManageLayer::show(static_cast<ManageLayer::Tab>(room.index)); return;
        default: return;
    }
}

void build(bool visit) {
    // The workshop is asked for again at each entry. The estate's and the hall's records came with the login, or with
    // the function menu while the hall's level was still unknown: the entry leans on them and asks for neither.
    send(Packet_C2S_GetWorkshopInfo{});
    runAppScene(
        [visit](Scene& built) {
            placeGround(built, visit);
            auto& buttons = built.add<EstateButtons>();
            // The map's traffic means nothing here; the map's scene listens again when it is built.
            muteMapTraffic(buttons);
            setOut.reset();
            built.add<EstateInfoPannel>(visit ? estateVisits.visited : std::nullopt);
            // The city's place for the visitor's button is the wing's on the estate's ground: it stands beside the
            // hall.
            built.add<SystemNTFLayer>(ESTATE_NOTICE_PLACE, ESTATE_ROW_START);
            built.add<MorePlayerLayer>();
            // The room opens once the new scene runs.
            if (rememberedEstateRoom) buttons.after(0, [room = *rememberedEstateRoom] { openRoom(room); });
        },
        FADE_SECONDS);
    playBackgroundMusic("Sound/shanzhuang.mp3");
}

}  // namespace

void EstateScene::enter(bool visit) {
    setOut = std::make_unique<Owner>();
    muteMapTraffic(*setOut);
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
