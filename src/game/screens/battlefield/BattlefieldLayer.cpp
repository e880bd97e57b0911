// The battlefield scene: entering the war, the field with its figures, walking within the phase's bounds, the
// frame's clocks and the ranking, and leaving.
#include "game/screens/battlefield/BattlefieldLayer.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/battlefield/BattlefieldWars.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/Activeness.h"
#include "game/state/GangWarStore.h"
#include "game/state/MapSettings.h"
#include "game/state/MapStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_treasure.h"
#include "game/tables/xml_wrest.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/WarFigures.h"
#include "game/toolkit/WarMapFrame.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

const Entrance toTreasureWar{Destination::TreasureWar, TreasureWarLayer::loadTreasureWar};
const Entrance toWrestWar{Destination::WrestWar, WrestWarLayer::loadWrestWar};

constexpr int TREASURE_MAP_ROW = 1, WREST_ROW = WREST_STRONGHOLD_ID;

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

PendingRequestQueue<FieldJoinAsked>& joinsOf(FieldWar war) {
    return war == FieldWar::Treasure ? treasureWarJoins : wrestWarJoins;
}

/// A field that lets the player in after he gave up waiting and went on opens nothing over where he went; the server,
/// which has put him on the field, hears that he left it, unless a later join waits: its answer puts him there again.
/// An answer to no join is taken the same way: only the field's own entry joins it, and the field is not to open over
/// whatever the player is doing. A refusal that comes after the wait gave up tells nothing over the screen that asked,
/// if it stayed, but is told once that screen has closed.
bool stillWaitsForTheField(FieldWar war, bool letIn, std::int8_t result) {
    const std::optional<FieldJoinAsked> asked =
        std::exchange(war == FieldWar::Treasure ? treasureWarJoinAnswered : wrestWarJoinAnswered, std::nullopt);
    const bool waits = asked && Clock::now() < asked->deadline && isStillOpen(asked->asker);
    if (!letIn) {
        if (asked && (waits || !isStillOpen(asked->asker))) joinRefused(result);
        return false;
    }
    if (waits) return true;
    if (joinsOf(war).peek()) return false;
    if (war == FieldWar::Treasure) {
        send(Packet_C2S_TreasureWarExit{});
    } else {
        send(Packet_C2S_WrestWarExit{});
    }
    return false;
}

const ReplyListener<Packet_S2C_TreasureWarJoinResult> treasureJoined{[](const auto& reply) {
    if (!stillWaitsForTheField(FieldWar::Treasure, reply.result == 0 && reply.snapshot, reply.result)) return;
    BattlefieldLayer::show(FieldWar::Treasure, *reply.snapshot);
    Activeness::finishTask(Deed::TreasureWar);
}};

const ReplyListener<Packet_S2C_WrestWarJoinResult> wrestJoined{[](const auto& reply) {
    if (!stillWaitsForTheField(FieldWar::Wrest, reply.result == 0 && reply.snapshot, reply.result)) return;
    BattlefieldLayer::show(FieldWar::Wrest, *reply.snapshot);
}};

}  // namespace

void WrestWarLayer::loadWrestWar() {
    BattlefieldLayer::load(FieldWar::Wrest);
}

void TreasureWarLayer::loadTreasureWar() {
    BattlefieldLayer::load(FieldWar::Treasure);
}

void BattlefieldLayer::load(FieldWar war) {
    if (stateOf(war) < WAR_READY) return showTip(war == FieldWar::Treasure ? "castelet.join.tip3" : "CITY_TASK_1_3");
    if (!joinsOf(war).begin({Asker(screenOnTop()), Clock::now() + REPLY_TIMEOUT})) return;
    if (war == FieldWar::Treasure) return sendAndWait<Packet_S2C_TreasureWarJoinResult>(Packet_C2S_TreasureWarJoin{});
    sendAndWait<Packet_S2C_WrestWarJoinResult>(Packet_C2S_WrestWarJoin{});
}

void BattlefieldLayer::show(FieldWar war, const SingleFieldSnapshot& joined) {
    runAppScene(
        [war, joined](Scene& scene) {
            scene.add<BattlefieldLayer>(war, joined);
            scene.add<HeroInfoLayer>(true, WarMapFrame::RANK_PANEL_LEFT - 2);
            scene.add<ChatMapLayer>();
        },
        0);
}

BattlefieldLayer::BattlefieldLayer(FieldWar war, const SingleFieldSnapshot& joined)
    : WarField(joined.rank, joined.player), war(war) {
    setTag(war == FieldWar::Treasure ? TREASUREWAR_LAYER_TAG : WRESTWAR_LAYER_TAG);
    // A copy in the app package only stands in for the host's, which is fetched into the cache.
    ground()
        .add<DynamicSprite>(background(), Size{2, 2}, PackageCopy::StandsIn)
        .sized(geometry.ground)
        .anchored(Anchor::BottomLeft)
        .z(-1);
    buildFrame(war == FieldWar::Treasure ? 8.0 : 10.0);
    if (const BattlefieldAreas* field = areas()) bounds = field->player_origin;
    // A guard's march ends in his stride, which repeats: he steps on in place until his next order.
    soldiersStepOnAtArrival = true;
    updateCDSate();
    for (const PlayerInfo& player : joined.player) addHero(player);
    for (const NpcInfo& npc : joined.npc) addNpc(npc);
    WarField::updateRank();
    startClocks();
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
    // A figure takes the touch that lands on it, as the guards' do, and does nothing with it: a tap on a member is no
    // walk to where he stands.
    if (!findAvatar(player.role_id)) addFighter(AvatarInfo::of(player), player, {.onTap = [] {}});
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

const Countdown* BattlefieldLayer::phaseClock() const {
    return clockOf(war);
}

void BattlefieldLayer::close() {
    // The end alert may be answered while the city that the close button asked for is on its way: the server has heard
    // already.
    if (mapMoves.isWaiting()) return;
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
