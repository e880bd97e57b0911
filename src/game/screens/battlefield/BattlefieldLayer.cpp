// The battlefield scene: entering the war, the field with its figures, walking within the phase's bounds, the
// frame's clocks and the ranking, and leaving.
#include "game/screens/battlefield/BattlefieldLayer.h"

#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/battlefield/BattlefieldWars.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/later/GangWars.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/Activeness.h"
#include "game/state/GangWarStore.h"
#include "game/state/MapSettings.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_treasure.h"
#include "game/tables/xml_wrest.h"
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
/// The field is two screens wide and one high; the server counts 2560 by 768 on it.
constexpr MapGeometry FIELD{{2560, 768}, {2 * SCREEN.width, SCREEN.height}};
constexpr int TREASURE_MAP_ROW = 1, WREST_ROW = WREST_STRONGHOLD_ID;
constexpr double FRAME_Z = 20;

bool isFieldOpen() {
    return findOpen<BattlefieldLayer>() != nullptr;
}

const ChatMapScreen onMap{isFieldOpen};

int stateOf(FieldWar war) {
    if (war == FieldWar::Treasure) return g_treasureWarInfo ? g_treasureWarInfo->state : WAR_NONE;
    return g_wrestWarInfo ? g_wrestWarInfo->state : WAR_NONE;
}

const Countdown* clockOf(FieldWar war) {
    if (war == FieldWar::Treasure) return g_treasureWarInfo ? &g_treasureWarInfo->count_down : nullptr;
    return g_wrestWarInfo ? &g_wrestWarInfo->count_down : nullptr;
}

/// The join's refusals that have a tip: 1, 5 and 6.
void joinRefused(std::int8_t result) {
    if (result == 1) return showTip("castelet.join.tip3");
    if (result == 6) return showTip("castelet.join.tip2");
    if (result == 5) return showTip("castelet.join.tip1");
}

const ReplyListener<Packet_S2C_TreasureWarJoinResult> treasureJoined{[](const auto& reply) {
    if (reply.result != 0 || !reply.snapshot) return joinRefused(reply.result);
    BattlefieldLayer::show(FieldWar::Treasure, *reply.snapshot);
    Activeness::finishTask(Deed::TreasureWar);
}};

const ReplyListener<Packet_S2C_WrestWarJoinResult> wrestJoined{[](const auto& reply) {
    if (reply.result != 0 || !reply.snapshot) return joinRefused(reply.result);
    BattlefieldLayer::show(FieldWar::Wrest, *reply.snapshot);
}};

}  // namespace

AvatarInfo fieldAvatar(const PlayerInfo& player) {
    AvatarInfo role;
    role.id = player.role_id;
    role.hero_id = player.hero_id;
    role.name = player.name;
    role.innerLvl = player.innerLvl;
    role.innerForceRound = player.innerForceRound;
    role.pet_suit_id = player.pet_suit_id;
    role.pet_id = player.pet_id;
    role.pet_lvl = player.pet_lvl;
    role.suit_effect = player.suit_effect;
    role.fashion_id = player.fashion_id;
    role.titles = player.titles;
    role.hpPercent = player.hpPercent;
    role.fh_cd = player.fh_cd;
    return role;
}

WarMapFrameSetup warMapFrameSetup(std::function<void()> onClose) {
    return {.onRole = [] { BaseLayer::show(Page::GeneralInfo); },
            .onStrengthen = functionIsOpen(GameFunction::Equip)
                                ? std::function<void()>([] { BaseLayer::show(Page::Strengthen); })
                                : nullptr,
            .onInnerForce = functionIsOpen(GameFunction::InnerForce)
                                ? std::function<void()>([] { BaseLayer::showInnerForce(); })
                                : nullptr,
            .onClose = std::move(onClose)};
}

void WrestWarLayer::loadWrestWar() {
    BattlefieldLayer::load(FieldWar::Wrest);
}

void TreasureWarLayer::loadTreasureWar() {
    BattlefieldLayer::load(FieldWar::Treasure);
}

void BattlefieldLayer::load(FieldWar war) {
    if (stateOf(war) < WAR_READY) return showTip(war == FieldWar::Treasure ? "castelet.join.tip3" : "CITY_TASK_1_3");
    if (war == FieldWar::Treasure) return sendAndWait<Packet_S2C_TreasureWarJoinResult>(Packet_C2S_TreasureWarJoin{});
    sendAndWait<Packet_S2C_WrestWarJoinResult>(Packet_C2S_WrestWarJoin{});
}

void BattlefieldLayer::show(FieldWar war, const SingleFieldSnapshot& joined) {
    auto scene = std::make_unique<Scene>();
    scene->add<BattlefieldLayer>(war, joined);
    scene->add<HeroInfoLayer>();
    scene->add<ChatMapLayer>();
    runAppScene(std::move(scene), 0);
}

BattlefieldLayer::BattlefieldLayer(FieldWar war, const SingleFieldSnapshot& joined)
    : WalkableMap(FIELD_WALKING, FIELD), war(war), ranks(joined.rank), members(joined.player) {
    ground().add<DynamicSprite>(background(), Size{2, 2}).sized(FIELD.ground).anchored(Anchor::BottomLeft).z(-1);
    // Drawn behind the players.
    npcLayer = ground().add().z(Z_FIGURES - 1);
    WarMapFrameSetup setup = warMapFrameSetup([this] { close(); });
    setup.showHealth = g_isShowHealthBar;
    setup.onShowHealth = [this](bool) { showHealth(!g_isShowHealthBar); };
    setup.onShowNames = [this](bool shown) { showNames(shown); };
    setup.sideFontSize = war == FieldWar::Treasure ? 8.0 : 10.0;
    hud = add<WarMapFrame>(setup).z(FRAME_Z);

    if (const BattlefieldAreas* field = areas()) bounds = field->player_origin;
    updateCDSate();
    for (const PlayerInfo& player : joined.player) addHero(player);
    for (const NpcInfo& npc : joined.npc) addNpc(npc);
    updateRank();
    updateCD();
    every(1, [this] { updateCD(); });
    if (war == FieldWar::Treasure) {
        listenTo<TreasureFieldMessages>();
    } else {
        listenTo<WrestFieldMessages>();
    }
}

const BattlefieldAreas* BattlefieldLayer::areas() const {
    if (war == FieldWar::Wrest) return g_wrestConfig.find(WREST_ROW);
    const TreasureMapConfig* map = g_treasureConfig.find(TREASURE_MAP_ROW);
    if (!map || !g_treasureWarInfo) return nullptr;
    return map->guard.find(g_treasureWarInfo->apply_id);
}

const BattlefieldNpc* BattlefieldLayer::npcRow(int npcId) const {
    if (war == FieldWar::Wrest) {
        const WrestFieldConfig* row = g_wrestConfig.find(WREST_ROW);
        return row ? row->npcList.find(npcId) : nullptr;
    }
    const auto* guard = static_cast<const TreasureGuard*>(areas());
    return guard ? guard->npcList.find(npcId) : nullptr;
}

std::string BattlefieldLayer::background() const {
    if (war == FieldWar::Wrest) {
        const WrestFieldConfig* row = g_wrestConfig.find(WREST_ROW);
        return row ? fmt::format("Map/{}.jpg", row->bg) : "";
    }
    const TreasureMapConfig* map = g_treasureConfig.find(TREASURE_MAP_ROW);
    return map ? fmt::format("Map/{}.jpg", map->bg) : "";
}

int BattlefieldLayer::warState() const {
    return stateOf(war);
}

void BattlefieldLayer::addHero(const PlayerInfo& player) {
    if (findAvatar(player.role_id)) return;
    const bool down = player.fh_cd > 0 || player.leave_times <= 0;
    MapAvatar& avatar =
        WalkableMap::addHero(fieldAvatar(player), geometry.pointToMobile({double(player.x), double(player.y)}),
                             {.isShowHP = g_isShowHealthBar});
    avatar.setHpPercent(player.leave_times <= 0 ? 0 : player.hpPercent);
    if (down) avatar.lieFallen(player.leave_times <= 0);
    if (!avatar.info.isOwn()) return;

    own = FieldFighter{.leave_times = player.leave_times,
                       .fh_cd = player.fh_cd,
                       .recovery = Countdown::startingNow(player.fh_cd),
                       .fightCooldown = Countdown::startingNow(player.pk_cd)};
    updateFhTimeLabel();
    followWithCamera(avatar);
}

void BattlefieldLayer::addNpc(const NpcInfo& npc) {
    const BattlefieldNpc* row = npcRow(npc.npc_id);
    auto& figure = npcLayer
                       ->add<WalkingNpcFigure>(row ? row->name : "", row ? std::to_string(row->modelID) : "",
                                               npc.hpPercent / 100.0)
                       .at(geometry.pointToMobile({double(npc.x), double(npc.y)}));
    figure.showLifeBar(g_isShowHealthBar);
    figure.showName(showsNames);
    npcs[npc.npc_id] = figure;
}

WalkingNpcFigure* BattlefieldLayer::findNpc(int npcId) const {
    const auto found = npcs.find(npcId);
    return found == npcs.end() ? nullptr : found->second.get();
}

void BattlefieldLayer::updateCDSate() {
    const BattlefieldAreas* field = areas();
    switch (warState()) {
        case WAR_READY:
            hud->setPhase(commonText("castelet.time.ready"));
            if (field) bounds = field->walkBounds(false);
            break;
        case WAR_FIGHTING:
            hud->setPhase(commonText("castelet.time.start"));
            if (field) bounds = field->walkBounds(true);
            break;
        case WAR_ENDED: hud->setPhase(commonText("castelet.time.end")); break;
        default: break;
    }
}

void showFighterClocks(WarMapFrame& frame, const FieldFighter& fighter) {
    if (const int left = fighter.recovery.left(); left > 0) {
        frame.setFightState(frame.fightStateLine().runs().at(0).text, dateFormate(left, ClockFormat::MinutesSeconds));
    } else if (fighter.leave_times > 0) {
        frame.setFightState("", "");
    }
    frame.setFightCooldown(fighter.fightCooldown.left());
}

void showFighterRevivals(WarMapFrame& frame, FieldFighter& fighter) {
    if (fighter.leave_times <= 0) {
        fighter.fh_cd = 0;
        fighter.recovery = {};
        frame.setRevivals(commonText("battle.label.notrecover"));
        frame.setFightState(commonText("castelet.tip.noFhTimes"), "");
        return;
    }
    frame.setRevivals(std::to_string(fighter.leave_times));
}

void BattlefieldLayer::updateCD() {
    const Countdown* clock = clockOf(war);
    hud->setPhaseClock(clock ? clock->left() : 0);
    if (!own || !ownAvatar()) return;
    showFighterClocks(*hud, *own);
}

void BattlefieldLayer::updateFhTimeLabel() {
    if (own) showFighterRevivals(*hud, *own);
}

void BattlefieldLayer::updateRank() {
    std::vector<RankBoardRow> rows;
    rows.reserve(ranks.size());
    for (const RankInfo& rank : ranks)
        rows.push_back({rank.rank, rank.name, fmt::format("{}{}", rank.hurt_val, commonText("dailytask.label.score"))});
    hud->showRanks(rows, g_leadHero.rolename);
}

void BattlefieldLayer::showHealth(bool shown) {
    g_isShowHealthBar = shown;
    for (const auto& [id, npc] : npcs)
        if (npc) npc->showLifeBar(shown);
}

void BattlefieldLayer::showNames(bool shown) {
    showsNames = shown;
    for (const auto& [id, npc] : npcs)
        if (npc) npc->showName(shown);
}

Point BattlefieldLayer::walkTarget(Point aim) const {
    const MapSpot spot = bounds.clamped({aim.x, aim.y});
    return {spot.x, spot.y};
}

bool BattlefieldLayer::mayWalk() {
    if (own && (own->fh_cd > 0 || own->leave_times <= 0)) {
        showTip("castelet.tip.diedMove");
        return false;
    }
    return true;
}

void BattlefieldLayer::close() {
    if (war == FieldWar::Treasure) {
        send(Packet_C2S_TreasureWarExit{});
    } else {
        send(Packet_C2S_WrestWarExit{});
    }
    backToCity();
}

const UnlistedScreen<BattlefieldLayer> unlisted{
    "a scene of its own, built by the reply to joining a war",
    [] { BattlefieldLayer::show(FieldWar::Treasure, SingleFieldSnapshot{.state = WAR_READY, .count_down = 60}); }};

}  // namespace ink
