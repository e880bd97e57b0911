// Moves between maps, and the life of the cities. The features of other maps follow these requests with `alsoOn`.
#include <random>

#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/tables/xml_scene.h"
#include "sandbox/Belongings.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {
namespace {

constexpr double STROLL_SECONDS = 1.7;
constexpr std::size_t ROLES_PER_CHUNK = 4;

struct Spot {
    std::int16_t x{}, y{};
};

/// The role's stay in a city.
struct Visit {
    /// Grows with each stay, which ends the strolls of the one before.
    int number = 0;
    int mapId = 0;
    std::optional<Spot> spot;
    std::vector<MapRolePosition> strollers;
    std::minstd_rand dice;
};

const SceneConfig* cityOf(Session& session) {
    return g_sceneConfig.find(session.state<RoleRecord>().map_id);
}

Spot spotOfRole(Session& session, const SceneConfig& city) {
    return session.state<Visit>().spot.value_or(
        Spot{static_cast<std::int16_t>(city.x), static_cast<std::int16_t>(city.y)});
}

/// Each stroller keeps to its own stretch of the street, so that they do not bunch.
Spot anySpotFor(std::size_t stroller, const SceneConfig& city, Visit& visit) {
    constexpr int STRETCHES[] = {90, 260, 430, 780, 900};
    constexpr int STRETCH_WIDTH = 220;
    // The front of the street, where the strollers hide no NPC's name.
    constexpr int FRONT = 590;
    while (true) {
        const Spot spot{
            static_cast<std::int16_t>(STRETCHES[stroller % std::size(STRETCHES)] + visit.dice() % STRETCH_WIDTH),
            static_cast<std::int16_t>(FRONT + visit.dice() % 90)};
        if (city.path.isWalkableAt(spot.x, spot.y)) return spot;
    }
}

void strollLater(Session& session) {
    session.after(STROLL_SECONDS, [number = session.state<Visit>().number](Session& later) {
        Visit& visit = later.state<Visit>();
        if (visit.number != number || visit.mapId != later.state<RoleRecord>().map_id) return;
        const std::size_t index = visit.dice() % visit.strollers.size();
        MapRolePosition& walker = visit.strollers[index];
        const Spot goal = anySpotFor(index, *cityOf(later), visit);
        later.send(Packet_S2C_MapRoleMove{walker.role.charac_id, walker.src_x, walker.src_y, goal.x, goal.y});
        walker.src_x = goal.x;
        walker.src_y = goal.y;
        strollLater(later);
    });
}

void tellWorldMap(Session& session, const Packet_C2S_GetWordMap&) {
    session.send(Packet_S2C_GetWordMapResult{.enableWalledCity = 1});
}

void moveMap(Session& session, const Packet_C2S_MoveMap& request) {
    RoleRecord& role = session.state<RoleRecord>();
    role.map_id = request.mapid;
    role.floor_id = cityOf(session) ? 0 : 1;
    if (cityOf(session)) role.back_scene_id = request.mapid;
    session.state<Visit>().spot.reset();
    session.send(Packet_S2C_MoveMapResult{.mapid = request.mapid});
}

void enterScene(Session& session, const Packet_C2S_MapEnterScene&) {
    const SceneConfig* city = cityOf(session);
    if (!city) return;
    const Spot spot = spotOfRole(session, *city);
    session.send(Packet_S2C_MapSceneInfoNtf{.sceneId = session.state<RoleRecord>().map_id, .x = spot.x, .y = spot.y});
}

void tellPlayers(Session& session, const Packet_C2S_GetScenePlayers&) {
    const SceneConfig* city = cityOf(session);
    if (!city) return;
    Visit& visit = session.state<Visit>();
    ++visit.number;
    visit.mapId = session.state<RoleRecord>().map_id;
    visit.strollers.clear();
    for (const MapRoleInfo& player : session.sandbox.state<Townsfolk>().players) {
        const Spot spot = anySpotFor(visit.strollers.size(), *city, visit);
        visit.strollers.push_back({player, spot.x, spot.y});
    }

    Packet_S2C_MapRolePositions all{.pkOtherPlayers = visit.strollers};
    const Spot own = spotOfRole(session, *city);
    all.pkOtherPlayers.push_back({mapRoleOf(session.role()), own.x, own.y});
    for (const auto& chunk : cutIntoPages(all, &Packet_S2C_MapRolePositions::pkOtherPlayers, ROLES_PER_CHUNK))
        session.send(chunk);
    if (!visit.strollers.empty()) strollLater(session);
}

void noteWalk(Session& session, const Packet_C2S_MapRoleMove& request) {
    if (cityOf(session)) session.state<Visit>().spot = Spot{request.x, request.y};
}

void tellChampion(Session& session, const Packet_C2S_MapQueryFirstRank&) {
    const MapRoleInfo champion = Townsfolk::cast().front();
    session.send(Packet_s2c_MapQueryFirstRankResult{
        {.heroId = champion.hero_id, .innerForceLevel = champion.neigong_lvl, .name = champion.name}});
}

void tellTopTen(Session& session, const Packet_C2S_MapQueryTenRank&) {
    Packet_s2c_MapQueryTenRankResult reply;
    for (const MapRoleInfo& player : Townsfolk::cast())
        reply.places.push_back(
            {player.potential, 90, player.neigong_lvl, player.name, player.totems, player.innerForceRound});
    session.send(reply);
}

const Feature map([](Sandbox& sandbox) {
    sandbox.on(tellWorldMap);
    sandbox.on(moveMap);
    sandbox.on(enterScene);
    sandbox.on(tellPlayers);
    sandbox.on(noteWalk);
    sandbox.on([](Session&, const Packet_C2S_MapRoleMoveStop&) {});
    sandbox.on(tellChampion);
    sandbox.on(tellTopTen);
});

}  // namespace
}  // namespace ink::sandbox
