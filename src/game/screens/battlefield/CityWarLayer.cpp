// The city war's field: joining it, the two camps with their forts, the side's walk bounds by phase, the frame's
// clocks and the ranking, and leaving.
#include "game/screens/battlefield/CityWarLayer.h"

#include <utility>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/GangWarStore.h"
#include "game/state/MapSettings.h"
#include "game/state/MapStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_citywar.h"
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

/// The fort's figure, whose life and name stand over its top; a tap anywhere up to its name reaches the fort.
constexpr Size FORT{55, 100}, FORT_REACH{55, 144};
/// The join's refusal when the war has already started for the player.
constexpr std::int8_t ALREADY_STARTED = 14;

/// A field that lets the player in after he gave up waiting and went on opens nothing over where he went; the server,
/// which has put him on the field, hears that he left it, unless a later join of the same city waits: its answer puts
/// him there again. An answer that no join asked for is taken the same way: only the fight button joins a field, and it
/// is not to open over whatever the player is doing. A refusal that comes after the wait gave up tells nothing over the
/// screen that asked, if it stayed, but is told once that screen has closed.
const ReplyListener<Packet_S2C_CityWarJoinResult> joined{[](const Packet_S2C_CityWarJoinResult& reply) {
    const std::optional<CityWarJoinAsked> asked = std::exchange(cityWarJoinAnswered, std::nullopt);
    const bool waits = asked && Clock::now() < asked->deadline && isStillOpen(asked->asker);
    if (reply.result == 0 && reply.snapshot) {
        if (waits) return CityWarLayer::show(*reply.snapshot);
        const int city = g_cityWarInfo ? g_cityWarInfo->joinedCity : 0;
        if (cityWarJoins.findFirst([city](const CityWarJoinAsked& join) { return join.city == city; })) return;
        return send(Packet_C2S_CityWarExitNtf{city});
    }
    if (!asked || (!waits && isStillOpen(asked->asker))) return;
    if (reply.result == 1) return showTip("castelet.join.tip3");
    if (reply.result == 5) return showTip("castelet.join.tip1");
    if (reply.result == 6) return showTip("castelet.join.tip2");
    if (reply.result == ALREADY_STARTED) return showTip("citywar.join.started");
}};

}  // namespace

void CityWarLayer::loadCityWar(int cityId) {
    if (!joinCityWar(cityId, Asker(screenOnTop()))) return;
    // The field's first chunk answers; the scene opens with the last.
    waitForFirstChunk<Packet_S2C_CityWarJoinResult>();
}

void CityWarLayer::show(const CityWarSnapshot& joined) {
    runAppScene(
        [joined](Scene& scene) {
            scene.add<CityWarLayer>(g_cityWarInfo ? g_cityWarInfo->joinedCity : 0, joined);
            scene.add<HeroInfoLayer>(true, WarMapFrame::RANK_PANEL_LEFT - 2);
            scene.add<ChatMapLayer>();
        },
        0);
}

CityWarLayer::CityWarLayer(int cityId, const CityWarSnapshot& joined)
    : WarField(joined.rank, {}),
      cityId(cityId),
      atkGangId(joined.atk_gang_id),
      defGangId(joined.def_gang_id),
      atkGangFlag(joined.atk_gang_flag),
      defGangFlag(joined.def_gang_flag),
      atkFortHp(joined.atk_fort_hp),
      defFortHp(joined.def_fort_hp) {
    setTag(CITYWAR_LAYER_TAG);
    // A fight against a soldier stops the player's figure for its blow but leaves it free to walk: only a duel locks.
    soldierFightsLock = false;
    const WarCityConfig* row = city();
    ground()
        .add<DynamicSprite>(row ? fmt::format("Map/{}.jpg", row->bg) : "", Size{2, 2})
        .sized(geometry.ground)
        .anchored(Anchor::BottomLeft)
        .z(-1);
    // The city war's switches are half the size of their pictures.
    buildFrame(10, 0.5);

    // The side goes by the gangs of the field as joined: the war's record of the two camps comes from notices and
    // queries that may be of another city's war, or not yet have come.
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
    CityWarLayer::updateRank();
    startClocks();
    listenToNotices();
}

const Countdown* CityWarLayer::phaseClock() const {
    // An ended war has no time left, whenever the server ends it.
    if (!g_cityWarInfo || g_cityWarInfo->state == WAR_ENDED) return nullptr;
    return &g_cityWarInfo->count_down;
}

const WarCityConfig* CityWarLayer::city() const {
    return g_citywarXml->citys.find(cityId);
}

const BattlefieldNpc* CityWarLayer::npcRow(int npcId) const {
    const WarCityConfig* row = city();
    return row ? row->npcList.find(npcId) : nullptr;
}

void CityWarLayer::addHero(const PlayerInfo& player, int gangId, const std::string& flag) {
    if (std::ranges::find(known, player.role_id, &PlayerInfo::role_id) == known.end()) known.push_back(player);
    if (findAvatar(player.role_id)) return;
    AvatarInfo role = AvatarInfo::of(player);
    role.gangID = gangId;
    role.gangName = flag;
    addFighter(std::move(role), player, {.onTap = [this, id = player.role_id] { killHero(id); }});
}

void CityWarLayer::addForts(const CityWarSnapshot& joined) {
    const WarCityConfig* row = city();
    if (!row) return;
    atkFort = npcLayer
                  ->add<FortFigure>("NPCModel/1020219", FORT, commonText("citywar.label.leadBoss"), true,
                                    [this] { attackFort(true); })
                  .at(geometry.pointToMobile({row->attackFort.x, row->attackFort.y}));
    atkFort->setLife(joined.atk_fort_hp, row->attack_hp);
    atkFort->setSize(FORT_REACH);
    defFort = npcLayer
                  ->add<FortFigure>("NPCModel/1020218", FORT, commonText("citywar.label.flag"), false,
                                    [this] { attackFort(false); })
                  .at(geometry.pointToMobile({row->defenceFort.x, row->defenceFort.y}));
    defFort->setLife(joined.def_fort_hp, row->defence_hp);
    defFort->setSize(FORT_REACH);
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

void CityWarLayer::updateRank() {
    std::vector<RankBoardRow> rows;
    rows.reserve(ranks.size());
    for (const RankInfo& rank : ranks) {
        // The ranking ends at the first player who has dealt no damage; the board keeps room for every entry.
        if (rank.hurt_val == 0) break;
        rows.push_back({rank.rank, rank.name, amountOfUnit(rank.hurt_val, "dailytask.label.score")});
    }
    hud->showRanks(rows, g_leadHero.rolename, ranks.size());
}

void CityWarLayer::showHealth(bool shown) {
    WarField::showHealth(shown);
    for (const auto& [id, avatar] : g_role_list())
        if (avatar && !avatar->info.isOwn()) avatar->showHpBar(shown);
}

void CityWarLayer::showNames(bool) {
    // The players' names too turn over each by itself.
    WarField::showNames(true);
    for (const auto& [id, avatar] : g_role_list())
        if (avatar && !avatar->info.isOwn()) avatar->showNameLabel(!avatar->isNameShown());
}

void CityWarLayer::close() {
    // The end alert may be answered while the city that the close button asked for is on its way: the server has heard
    // already.
    if (mapMoves.isWaiting()) return;
    // The exit names the city of this field: the war's record names the city of the last notice, and the end of a
    // war in another city moves it there.
    send(Packet_C2S_CityWarExitNtf{cityId});
    backToCity();
}

const UnlistedScreen<CityWarLayer> unlisted{"a scene of its own, built by the reply to joining a city's war",
                                            [] { CityWarLayer::show(CityWarSnapshot{.state = WAR_READY}); }};

}  // namespace ink
