// Moves between maps, and the life of the cities. The features of other maps follow these requests with `alsoOn`.
#include <algorithm>
#include <random>
#include <tuple>

#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/tables/xml_scene.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Tower.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {
namespace {

constexpr double STROLL_SECONDS = 1.7;
constexpr std::size_t ROLES_PER_CHUNK = 4;

struct Spot {
    std::int16_t x{}, y{};
};

struct Place {
    Spot spot;
    /// How much of the NPCs and of the role's own figure it hides.
    double hidden;
};

/// The role's stay in a city.
struct Visit {
    /// Grows with each stay, which ends the strolls of the one before.
    int number = 0;
    int mapId = 0;
    std::optional<Spot> spot;
    std::vector<MapRolePosition> standing, strollers;
    std::minstd_rand dice;
};

const SceneConfig* cityOf(Session& session) {
    return g_sceneConfig.find(session.state<RoleRecord>().map_id);
}

Spot spotOfRole(Session& session, const SceneConfig& city) {
    return session.state<Visit>().spot.value_or(
        Spot{static_cast<std::int16_t>(city.x), static_cast<std::int16_t>(city.y)});
}

/// What a figure covers, in map units, y downwards.
struct Area {
    double left, top, right, bottom;

    double overlap(const Area& other) const {
        const double width = std::min(right, other.right) - std::max(left, other.left);
        const double height = std::min(bottom, other.bottom) - std::max(top, other.top);
        return width > 0 && height > 0 ? width * height : 0;
    }
};

/// A player's figure: its body, and its name with a line of titles above, which is wider. A name may lie over the
/// legs of a figure behind, but not over another name, and bodies do not stand in each other.
struct Figure {
    Area body{}, name{};

    explicit Figure(Spot feet, std::size_t titles = 0) {
        constexpr double BODY_HALF_WIDTH = 45, BODY_HEIGHT = 185, NAME_HALF_WIDTH = 105, NAME_HEIGHT = 34;
        constexpr double TITLE_HEIGHT = 38;
        const double x = feet.x, y = feet.y, top = y - BODY_HEIGHT - NAME_HEIGHT - TITLE_HEIGHT * titles;
        body = {x - BODY_HALF_WIDTH, y - BODY_HEIGHT, x + BODY_HALF_WIDTH, y};
        name = {x - NAME_HALF_WIDTH, top, x + NAME_HALF_WIDTH, y - BODY_HEIGHT};
    }

    double overlap(const Area& other) const { return body.overlap(other) + name.overlap(other); }
    double overlap(const Figure& other) const { return body.overlap(other.body) + name.overlap(other.name); }
};

/// The part of an NPC that must stay in sight: its name plate, its head and its chest. Its point is the upper
/// left of the figure, whose feet stand 53 units to the right and 154 below.
Area faceOf(const SceneNpcConfig& npc) {
    constexpr double HALF_WIDTH = 60, FEET_X = 53, FEET_Y = 154, NAME_ABOVE_FEET = 230, SHOWN_DOWN_TO = 110;
    const double x = npc.x + FEET_X, feet = npc.y + FEET_Y;
    return {x - HALF_WIDTH, feet - NAME_ABOVE_FEET, x + HALF_WIDTH, feet - SHOWN_DOWN_TO};
}

/// Where figures of that many titles can stand in a city, apart from each other and from those already there. They
/// keep to the front of the street, clear of the task tracker at the left edge and of the buttons at the right,
/// and, as far as the street allows, hide no NPC.
std::vector<Place> standingPlaces(const SceneConfig& city, const std::vector<Figure>& there, std::size_t count,
                                  std::size_t titles = 0) {
    constexpr int LEFT = 290, RIGHT = 1090, STEP = 10, ROWS = 2;
    struct Candidate : Place {
        int rowsBehind;
    };
    std::vector<Candidate> candidates;
    for (int x = LEFT; x <= RIGHT; x += STEP) {
        int front = -1;
        for (int row = 0; row < CELL_ROW_NUM; ++row) {
            if (city.path.isWalkable(row, WalkGrid::columnOf(x))) front = row;
        }
        for (int behind = 0; behind < ROWS && front - behind >= 0; ++behind) {
            const int row = front - behind;
            if (!city.path.isWalkable(row, WalkGrid::columnOf(x))) continue;
            const Spot spot{static_cast<std::int16_t>(x), static_cast<std::int16_t>((row + 1) * WalkGrid::CELL_HEIGHT)};
            const Figure figure(spot, titles);
            double hidden = 0;
            for (const Figure& other : there) hidden += figure.overlap(other);
            for (const auto& [id, npc] : city.npc) hidden += figure.overlap(faceOf(npc));
            candidates.push_back({{spot, hidden}, behind});
        }
    }
    if (candidates.empty()) return {{{static_cast<std::int16_t>(city.x), static_cast<std::int16_t>(city.y)}, 0}};
    std::ranges::stable_sort(candidates, [](const Candidate& one, const Candidate& other) {
        return std::tie(one.hidden, one.rowsBehind) < std::tie(other.hidden, other.rowsBehind);
    });

    std::vector<Place> places;
    for (const Candidate& candidate : candidates) {
        if (places.size() == count) break;
        const auto apart = [&](const Place& taken) {
            return Figure(taken.spot, titles).overlap(Figure(candidate.spot, titles)) == 0;
        };
        if (std::ranges::all_of(places, apart)) places.push_back(candidate);
    }
    return places;
}

/// Two strollers change places, each walking to where the other stood.
void strollLater(Session& session) {
    session.after(STROLL_SECONDS, [number = session.state<Visit>().number](Session& later) {
        Visit& visit = later.state<Visit>();
        if (visit.number != number || visit.mapId != later.state<RoleRecord>().map_id) return;
        const std::size_t count = visit.strollers.size();
        const std::size_t one = visit.dice() % count, other = (one + 1 + visit.dice() % (count - 1)) % count;
        MapRolePosition& first = visit.strollers[one];
        MapRolePosition& second = visit.strollers[other];
        for (const auto& [walker, goal] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
            later.send(
                Packet_S2C_MapRoleMove{walker->role.charac_id, walker->src_x, walker->src_y, goal->src_x, goal->src_y});
        }
        std::swap(first.src_x, second.src_x);
        std::swap(first.src_y, second.src_y);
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
    if (isInTower(session)) return;
    const SceneConfig* city = cityOf(session);
    if (!city) return;
    Visit& visit = session.state<Visit>();
    ++visit.number;
    visit.mapId = session.state<RoleRecord>().map_id;
    visit.standing.clear();
    visit.strollers.clear();
    const Spot own = spotOfRole(session, *city);
    // Who wears a title stands still where the title hides nothing; the others take the places that are left.
    std::vector<Figure> there{Figure(own)};
    std::vector<MapRoleInfo> walkers;
    for (const MapRoleInfo& townsman : session.sandbox.state<Townsfolk>().players) {
        const MapRoleInfo player = Townsfolk::inLanguageOf(session.edition, townsman);
        if (player.titles.empty()) {
            walkers.push_back(player);
            continue;
        }
        const Spot spot = standingPlaces(*city, there, 1, player.titles.size()).front().spot;
        there.emplace_back(spot, player.titles.size());
        visit.standing.push_back({player, spot.x, spot.y});
    }
    const std::vector<Place> places = standingPlaces(*city, there, walkers.size());
    for (const MapRoleInfo& player : walkers) {
        const Spot spot = places[visit.strollers.size() % places.size()].spot;
        visit.strollers.push_back({player, spot.x, spot.y});
    }

    Packet_S2C_MapRolePositions all{.pkOtherPlayers = visit.standing};
    all.pkOtherPlayers.insert(all.pkOtherPlayers.end(), visit.strollers.begin(), visit.strollers.end());
    all.pkOtherPlayers.push_back({mapRoleOf(session.role()), own.x, own.y});
    for (const auto& chunk : cutIntoPages(all, &Packet_S2C_MapRolePositions::pkOtherPlayers, ROLES_PER_CHUNK))
        session.send(chunk);
    if (visit.strollers.size() > 1) strollLater(session);
}

void noteWalk(Session& session, const Packet_C2S_MapRoleMove& request) {
    if (cityOf(session)) session.state<Visit>().spot = Spot{request.x, request.y};
}

/// The arena's first, and its first ten, from the role's ladder.
void tellChampion(Session& session, const Packet_C2S_MapQueryFirstRank&) {
    const ArenaEntrant& champion = session.state<ArenaLadder>().places.begin()->second;
    const ScriptedPlayer* player = findScripted(champion.id);
    const RoleRecord& record = session.state<RoleRecord>();
    session.send(Packet_s2c_MapQueryFirstRankResult{
        {.heroId = champion.heroId,
         .innerForceRound = player ? player->innerForceRound : record.inner_force_round,
         .innerForceLevel = player ? player->innerForce : static_cast<std::int16_t>(record.inner_force_lvl),
         .name = champion.name}});
}

void tellTopTen(Session& session, const Packet_C2S_MapQueryTenRank&) {
    constexpr std::size_t PLACES = 10;
    Packet_s2c_MapQueryTenRankResult reply;
    const RoleRecord& record = session.state<RoleRecord>();
    for (const auto& [ranking, entrant] : session.state<ArenaLadder>().places) {
        if (reply.places.size() == PLACES) break;
        if (const ScriptedPlayer* player = findScripted(entrant.id)) {
            reply.places.push_back({player->power, player->level, player->innerForce, entrant.name,
                                    gangOfScripted(*player, session.edition).name, player->innerForceRound});
            continue;
        }
        const SandboxGang* gang = session.sandbox.state<GangWorld>().find(record.iGangId);
        reply.places.push_back({formationPotential(session.role()), record.level,
                                static_cast<std::int16_t>(record.inner_force_lvl), entrant.name,
                                gang ? gang->name.in(session.edition) : "", record.inner_force_round});
    }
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
