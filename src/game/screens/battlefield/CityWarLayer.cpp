// The city war's field: joining it, the two camps with their forts, the side's walk bounds by phase, the frame's
// clocks and the ranking, and leaving.
#include "game/screens/battlefield/CityWarLayer.h"

#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/GangWarStore.h"
#include "game/state/MapSettings.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_citywar.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/WarFigures.h"
#include "game/toolkit/WarMapFrame.h"

namespace ink {
namespace {

constexpr WalkRules FIELD_WALKING{.speed = 200, .frameSeconds = 0.03, .reportsEveryStop = true};
constexpr MapGeometry FIELD{{2560, 768}, {2 * SCREEN.width, SCREEN.height}};
/// The fort's tap area; its banner reaches above the figures around it.
constexpr Size FORT{55, 100};
constexpr double FRAME_Z = 20;
/// The join's refusal when the war has already started for the player.
constexpr std::int8_t ALREADY_STARTED = 14;

bool isFieldOpen() {
    return findOpen<CityWarLayer>() != nullptr;
}

const ChatMapScreen onMap{isFieldOpen};

const ReplyListener<Packet_S2C_CityWarJoinResult> joined{[](const Packet_S2C_CityWarJoinResult& reply) {
    if (reply.result == 0 && reply.snapshot) return CityWarLayer::show(*reply.snapshot);
    if (reply.result == 1) return showTip("castelet.join.tip3");
    if (reply.result == 5) return showTip("castelet.join.tip1");
    if (reply.result == 6) return showTip("castelet.join.tip2");
    if (reply.result == ALREADY_STARTED) return showTip("citywar.join.started");
}};

}  // namespace

void CityWarLayer::loadCityWar(int cityId) {
    // The war's record keeps the city asked for: the field that the reply builds is that city's.
    if (!g_cityWarInfo) g_cityWarInfo.emplace();
    g_cityWarInfo->city_id = cityId;
    sendAndWait<Packet_S2C_CityWarJoinResult>(Packet_C2S_CityWarJoin{cityId});
}

void CityWarLayer::show(const CityWarSnapshot& joined) {
    auto scene = std::make_unique<Scene>();
    scene->add<CityWarLayer>(g_cityWarInfo ? g_cityWarInfo->city_id : 0, joined);
    scene->add<HeroInfoLayer>();
    scene->add<ChatMapLayer>();
    runAppScene(std::move(scene), 0);
}

CityWarLayer::CityWarLayer(int cityId, const CityWarSnapshot& joined)
    : WalkableMap(FIELD_WALKING, FIELD), cityId(cityId), ranks(joined.rank) {
    const WarCityConfig* row = city();
    ground()
        .add<DynamicSprite>(row ? fmt::format("Map/{}.jpg", row->bg) : "", Size{2, 2})
        .sized(FIELD.ground)
        .anchored(Anchor::BottomLeft)
        .z(-1);
    npcLayer = ground().add().z(Z_FIGURES - 1);
    WarMapFrameSetup setup = warMapFrameSetup([this] { close(); });
    setup.showHealth = g_isShowHealthBar;
    setup.onShowHealth = [this](bool) { showHealth(!g_isShowHealthBar); };
    setup.onShowNames = [this](bool shown) { showNames(shown); };
    hud = add<WarMapFrame>(setup).z(FRAME_Z);

    if (g_leadHero.iGangId != 0 && g_leadHero.iGangId == joined.atk_gang_id) side = Side::Attack;
    if (g_leadHero.iGangId != 0 && g_leadHero.iGangId == joined.def_gang_id) side = Side::Defence;
    // Until the war gets ready the side's camp is all there is to walk in; a player of neither gang has the field.
    if (row) bounds = side == Side::Neither ? row->battle_field : row->walkBounds(side == Side::Attack, false);
    updateCDSate();

    for (const PlayerInfo& player : joined.player) addHero(player, joined.atk_gang_id, joined.atk_gang_flag);
    if (joined.pk_type == CityWarPkType::Pve) {
        for (const NpcInfo& npc : joined.def_npc) addNpc(npc);
    } else {
        for (const PlayerInfo& player : joined.def_player) addHero(player, joined.def_gang_id, joined.def_gang_flag);
        addForts(joined);
    }
    updateRank();
    updateCD();
    every(1, [this] { updateCD(); });
    s2c_dispatch_all.listen<Packet_S2C_CityWarStartNtf>(*this, [this](const auto&) { updateCDSate(); });
    s2c_dispatch_all.listen<Packet_S2C_CityWarEndNtf>(*this, [this](const auto&) { updateCDSate(); });
}

const WarCityConfig* CityWarLayer::city() const {
    return g_citywarXml->citys.find(cityId);
}

void CityWarLayer::addHero(const PlayerInfo& player, int gangId, const std::string& flag) {
    if (std::ranges::find(known, player.role_id, &PlayerInfo::role_id) == known.end()) known.push_back(player);
    if (findAvatar(player.role_id)) return;
    AvatarInfo role = fieldAvatar(player);
    role.gangID = gangId;
    role.gangName = flag;
    MapAvatar& avatar = WalkableMap::addHero(
        std::move(role), geometry.pointToMobile({double(player.x), double(player.y)}), {.isShowHP = g_isShowHealthBar});
    avatar.setHpPercent(player.leave_times <= 0 ? 0 : player.hpPercent);
    if (player.fh_cd > 0 || player.leave_times <= 0) avatar.lieFallen(player.leave_times <= 0);
    if (!avatar.info.isOwn()) return;

    own = FieldFighter{.leave_times = player.leave_times,
                       .fh_cd = player.fh_cd,
                       .recovery = Countdown::startingNow(player.fh_cd),
                       .fightCooldown = Countdown::startingNow(player.pk_cd)};
    updateFhTimeLabel();
    followWithCamera(avatar);
}

void CityWarLayer::addNpc(const NpcInfo& npc) {
    const WarCityConfig* row = city();
    const BattlefieldNpc* soldier = row ? row->npcList.find(npc.npc_id) : nullptr;
    auto& figure = npcLayer
                       ->add<WalkingNpcFigure>(soldier ? soldier->name : "",
                                               soldier ? std::to_string(soldier->modelID) : "", npc.hpPercent / 100.0)
                       .at(geometry.pointToMobile({double(npc.x), double(npc.y)}));
    figure.showLifeBar(g_isShowHealthBar);
    figure.showName(showsNames);
    npcs[npc.npc_id] = figure;
}

void CityWarLayer::addForts(const CityWarSnapshot& joined) {
    const WarCityConfig* row = city();
    if (!row) return;
    atkFort = npcLayer->add<FortFigure>("NPCModel/1020219", FORT, commonText("citywar.label.leadBoss"), true)
                  .at(geometry.pointToMobile({row->attackFort.x, row->attackFort.y}));
    atkFort->setLife(joined.atk_fort_hp, row->attack_hp);
    defFort = npcLayer->add<FortFigure>("NPCModel/1020218", FORT, commonText("citywar.label.flag"), false)
                  .at(geometry.pointToMobile({row->defenceFort.x, row->defenceFort.y}));
    defFort->setLife(joined.def_fort_hp, row->defence_hp);
}

WalkingNpcFigure* CityWarLayer::findNpc(int npcId) const {
    const auto found = npcs.find(npcId);
    return found == npcs.end() ? nullptr : found->second.get();
}

void CityWarLayer::updateCDSate() {
    const WarCityConfig* row = city();
    const int state = g_cityWarInfo ? g_cityWarInfo->state : WAR_NONE;
    const bool started = state == WAR_FIGHTING;
    if (state == WAR_READY) hud->setPhase(commonText("castelet.time.ready"));
    if (started) hud->setPhase(commonText("citywar.time.start"));
    if (state == WAR_ENDED) hud->setPhase(commonText("citywar.time.end"));
    if (row && side != Side::Neither && (state == WAR_READY || started))
        bounds = row->walkBounds(side == Side::Attack, started);
}

void CityWarLayer::updateCD() {
    hud->setPhaseClock(g_cityWarInfo ? g_cityWarInfo->count_down.left() : 0);
    if (!own || !ownAvatar()) return;
    showFighterClocks(*hud, *own);
}

void CityWarLayer::updateFhTimeLabel() {
    if (own) showFighterRevivals(*hud, *own);
}

void CityWarLayer::updateRank() {
    std::vector<RankBoardRow> rows;
    rows.reserve(ranks.size());
    for (const RankInfo& rank : ranks) {
        // The ranking ends at the first player who has dealt no damage.
        if (rank.hurt_val == 0) break;
        rows.push_back({rank.rank, rank.name, fmt::format("{}{}", rank.hurt_val, commonText("dailytask.label.score"))});
    }
    hud->showRanks(rows, g_leadHero.rolename);
}

void CityWarLayer::showHealth(bool shown) {
    g_isShowHealthBar = shown;
    for (const auto& [id, npc] : npcs)
        if (npc) npc->showLifeBar(shown);
    for (const auto& [id, avatar] : g_role_list())
        if (avatar && !avatar->info.isOwn()) avatar->hpBar().setVisible(shown);
}

void CityWarLayer::showNames(bool shown) {
    showsNames = shown;
    for (const auto& [id, npc] : npcs)
        if (npc) npc->showName(shown);
}

Point CityWarLayer::walkTarget(Point aim) const {
    const MapSpot spot = bounds.clamped({aim.x, aim.y});
    return {spot.x, spot.y};
}

bool CityWarLayer::mayWalk() {
    if (own && (own->fh_cd > 0 || own->leave_times <= 0)) {
        showTip("castelet.tip.diedMove");
        return false;
    }
    return true;
}

void CityWarLayer::close() {
    send(Packet_C2S_CityWarExitNtf{cityId});
    backToCity();
}

const UnlistedScreen<CityWarLayer> unlisted{"a scene of its own, built by the reply to joining a city's war",
                                            [] { CityWarLayer::show(CityWarSnapshot{.state = WAR_READY}); }};

}  // namespace ink
