// The city's ground and the players on it.
#include "game/screens/city/SceneLayer.h"

#include "game/formulas/cityWalk.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/rankings/RankingLayer.h"
#include "game/state/ArenaStore.h"
#include "game/state/AutoFindWay.h"
#include "game/state/MapStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Task.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"

namespace ink {
namespace {

constexpr WalkRules CITY_WALKING{.speed = 300};
constexpr double RESUME_SECONDS = 1;

}  // namespace

SceneLayer::SceneLayer() : WalkableMap(CITY_WALKING), currentSceneInfo(g_sceneConfig.at(g_leadHero.map_id)) {
    setTag(SCENE_LAYER_TAG);
    initBackgroungLayer(ground(), fmt::format("Map/{}.jpg", currentSceneInfo.iconid));
    // Under the news band that runs from the status bar's edge, and a little left of the middle, where the speaker
    // button leaves the plate whole. In the main city the champion's statue has its name just under the band, with
    // no room for the plate between: the plate's name stands over the statue's and beside the daily tasks' sign, and
    // only the top of its brush lies under the band's lower edge and the status bar's.
    const bool hasStatue = g_leadHero.map_id == MAIN_CITY_MAP;
    showSceneName(ground(), currentSceneInfo.name, {255, 255, 45},
                  hasStatue ? Point{203, 241} : Point{SCREEN.width / 2 - 15, SCREEN.height * 0.72});
    createNpc();
    updateNPCState();
    createTransPoint();
    taskChanged.connect(*this, [this] { updateNPCState(); });
    // Also while a battle's scene lies over the city.
    firstRankChanged.connect(*this, [this] { createFirstPlayerMenuItem(); });
    taskRewarded.connect(*this, [this] { newTaskStart(); });
    // The ten best were asked for at this city's statue: an answer that comes once the player has gone on, to another
    // scene or into a fight over this one, opens nothing there, nor over a city come back to since.
    arenaTopTenArrived.connect(*this, [this](const std::vector<TopTenPlace>& places, const Asker& asker) {
        if (findOpen<SceneLayer>() == this && asker.stillOn(runningScene())) RankingLayer::show(places);
    });
}

void SceneLayer::onEnter() {
    playBackgroundMusic(fmt::format("Sound/{}.mp3", currentSceneInfo.sound));
    startGuide();
}

Point SceneLayer::walkTarget(Point aim) const {
    const MapAvatar* walker = ownAvatar();
    if (!walker) return aim;
    const Point source = geometry.pointToWeb(walker->position());
    const auto [x, y] = adjustPosition(currentSceneInfo.path, {aim.x, aim.y}, MapPoint{source.x, source.y});
    return {x, y};
}

void SceneLayer::onGroundTouched() {
    initAutoFindWay();
}

void SceneLayer::updateMapSceneInfo() {
    createFirstPlayerMenuItem();
    after(RESUME_SECONDS, [this] { resumeWayFinding(); });
}

void SceneLayer::createOtherPlayers(const std::vector<const MapFigure*>& listed) {
    for (const MapFigure* found : listed) {
        MapAvatar* figure = admit(AvatarInfo::of(*found->role), {found->fromX, found->fromY});
        if (!figure || !found->isWalking) continue;
        walkFigure(*figure, geometry.pointToWeb(figure->position()), {found->toX, found->toY});
    }
}

void SceneLayer::createLoginInPlayer(const MapFigure& arrived) {
    // An arrival is drawn with a life of 1 (the city shows no life bar), and without the evil value and the cool-downs
    // that only the list tells.
    AvatarInfo looks = AvatarInfo::of(*arrived.role);
    looks.hpPercent = 1;
    looks.evil_val = looks.hr_cd = looks.fh_cd = 0;
    admit(std::move(looks), {arrived.fromX, arrived.fromY});
}

MapAvatar* SceneLayer::admit(AvatarInfo role, Point place) {
    if (findAvatar(role.id)) return nullptr;
    // The last place is kept for the own figure, whether or not that has come already.
    const bool isFull = g_role_list().size() >= MAX_HERO_COUNT - 1;
    if (isFull && !role.isOwn()) return nullptr;

    const auto [x, y] = adjustPosition(currentSceneInfo.path, {place.x, place.y});
    return &addHero(std::move(role), geometry.pointToMobile({x, y}));
}

// The delay belongs to this city: a way finding resumed once the city has closed, or while a fight's scene lies over
// it, would walk a figure that is gone or hidden.
void SceneLayer::resumeWayFinding() {
    if (!isOnRunningScene()) return;
    const AutoFindWayInfo& way = g_autoFindWayInfo;
    if (way.isAutoFindTask) return autoFindWay();
    if (way.isAutoFindNPC) return autoFindNPC();
    if (way.isAutoFindInstance || way.isOpenInstanceList) moveToTransPoint();
}

const UnlistedScreen<SceneLayer> unlisted{
    "the city itself, under every listed screen; the layout check looks at it as it is"};

}  // namespace ink
