// Moves between maps, and the life of the cities. The features of other maps follow these requests with `alsoOn`.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_world.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Tower.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {
namespace {

constexpr double STROLL_SECONDS = 1.7;
/// A while into each stay the last stroller leaves the city, and comes back a while later.
constexpr double LEAVES_AFTER_SECONDS = 60, RETURNS_AFTER_SECONDS = 20;
constexpr std::size_t ROLES_PER_CHUNK = 4;

struct Spot {
    std::int16_t x{}, y{};
};

struct Place {
    Spot spot;
    /// How much of the NPCs and of the role's own figure it hides.
    double hidden;
};

/// A stroller walks to and fro along a stretch of one row of the street, which no other figure's stretch meets.
struct Stroll {
    /// Where it stands, or walks to.
    MapRolePosition at;
    /// The other end of its stretch.
    Spot otherEnd;
    /// It has left the city for a while.
    bool away = false;
};

/// The role's stay in a city.
struct Visit {
    /// Grows with each stay, which ends the strolls of the one before.
    int number = 0;
    int mapId = 0;
    std::optional<Spot> spot;
    std::vector<MapRolePosition> standing;
    std::vector<Stroll> strollers;
    std::size_t nextStroller = 0;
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

/// How a street's crowd keeps apart. Most streets have room for the names of figures that stand to keep off each
/// other's heads, over four rows. One crowded with NPCs, such as the main city's, has not, and the crowd would stand
/// still all over it: there a name may lie on a head behind, over the two front rows, but keeps a wider berth from the
/// names beside it, and those who find no stretch clear of the others stroll where they hide the least.
struct Manner {
    bool headsApart;
    int rows;
    double nameHalfWidth;
};
constexpr Manner ROOMY{.headsApart = true, .rows = 4, .nameHalfWidth = 80};
constexpr Manner CROWDED{.headsApart = false, .rows = 2, .nameHalfWidth = 105};

/// A player's figure: its body, its head, and its name with a line of titles above, which is wider. A name may lie
/// over the legs of a figure behind, but not over another name, and bodies of one row do not stand in each other: one
/// of the row behind may stand behind it. Where both stand, neither name lies over the other's head either: a row is
/// shallower than a head, so one that stood right behind another would have the other's name on its face and its own
/// name just above the other's, the two names piled up. A stroller may pass behind a head on its way.
struct Figure {
    Area body{}, name{};
    /// The head and the name where it stands, at either end of its way.
    std::array<Area, 2> heads{}, standingNames{};
    bool headsApart;

    Figure(Spot feet, std::size_t titles, const Manner& manner) : Figure(feet, feet, titles, manner) {}

    /// All that it covers on its way from one spot to another of the same row.
    Figure(Spot from, Spot to, std::size_t titles, const Manner& manner) : headsApart(manner.headsApart) {
        constexpr double BODY_HALF_WIDTH = 45, BODY_HEIGHT = 185, NAME_HEIGHT = 34;
        constexpr double HEAD_HALF_WIDTH = 30, HEAD_HEIGHT = 60, TITLE_HEIGHT = 38;
        const auto covered = [&](double left, double right) {
            const double y = std::max(from.y, to.y);
            const double top = std::min(from.y, to.y) - BODY_HEIGHT - NAME_HEIGHT - TITLE_HEIGHT * titles;
            return std::tuple{
                Area{left - BODY_HALF_WIDTH, y - BODY_HEIGHT, right + BODY_HALF_WIDTH, y},
                Area{left - HEAD_HALF_WIDTH, y - BODY_HEIGHT, right + HEAD_HALF_WIDTH, y - BODY_HEIGHT + HEAD_HEIGHT},
                Area{left - manner.nameHalfWidth, top, right + manner.nameHalfWidth, y - BODY_HEIGHT}};
        };
        Area head{};
        std::tie(body, head, name) = covered(std::min(from.x, to.x), std::max(from.x, to.x));
        for (const auto& [end, at] : {std::pair{0, from.x}, std::pair{1, to.x}}) {
            std::tie(std::ignore, heads.at(end), standingNames.at(end)) = covered(at, at);
        }
    }

    double overlap(const Area& other) const { return body.overlap(other) + name.overlap(other); }
    double overlap(const Figure& other) const {
        double hidden = (body.bottom == other.body.bottom ? body.overlap(other.body) : 0) + name.overlap(other.name);
        if (!headsApart) return hidden;
        for (std::size_t one = 0; one < heads.size(); ++one) {
            for (std::size_t another = 0; another < heads.size(); ++another) {
                hidden +=
                    standingNames[one].overlap(other.heads[another]) + heads[one].overlap(other.standingNames[another]);
            }
        }
        return hidden;
    }
};

/// The part of an NPC that must stay in sight: its name plate, as wide as the longer Vietnamese names, its head and
/// its chest, and the room above the plate, where the name of a figure behind it comes down to when the figure is
/// shorter than most. Its point is the upper left of the figure, whose feet stand 53 units to the right and 154 below.
Area faceOf(const SceneNpcConfig& npc) {
    constexpr double HALF_WIDTH = 80, FEET_X = 53, FEET_Y = 154, NAME_ABOVE_FEET = 270, SHOWN_DOWN_TO = 110;
    const double x = npc.x + FEET_X, feet = npc.y + FEET_Y;
    return {x - HALF_WIDTH, feet - NAME_ABOVE_FEET, x + HALF_WIDTH, feet - SHOWN_DOWN_TO};
}

/// The street's extent: clear of the task tracker at the left edge and of the buttons at the right.
constexpr int STREET_LEFT = 290, STREET_RIGHT = 1090;

/// A spot at the front of the street, or a row behind it.
struct StreetSpot {
    Spot spot;
    int rowsBehind;
};

/// Feet on the lowest unit of a row. The row's bottom edge already lies in the row below, which is blocked where the
/// street ends: the city would move a figure placed there to another part of the street.
std::int16_t feetIn(int row) {
    return static_cast<std::int16_t>((row + 1) * WalkGrid::CELL_HEIGHT - 1);
}

std::vector<StreetSpot> streetSpots(const SceneConfig& city, const Manner& manner) {
    constexpr int STEP = 10;
    std::vector<StreetSpot> spots;
    for (int x = STREET_LEFT; x <= STREET_RIGHT; x += STEP) {
        int front = -1;
        for (int row = 0; row < CELL_ROW_NUM; ++row) {
            if (city.path.isWalkable(row, WalkGrid::columnOf(x))) front = row;
        }
        for (int behind = 0; behind < manner.rows && front - behind >= 0; ++behind) {
            const int row = front - behind;
            if (!city.path.isWalkable(row, WalkGrid::columnOf(x))) continue;
            spots.push_back({{static_cast<std::int16_t>(x), feetIn(row)}, behind});
        }
    }
    return spots;
}

/// The row of notice buttons over the front of the street, from the friends' notice to the fifth of the system's, in
/// map units: a name there would lie under them.
constexpr Area NOTICE_ROW{488, 523, 1112, 605};

/// How much of those already there, and of the NPCs, the figure hides, and how much of its name the notice buttons
/// hide.
double hiddenBy(const SceneConfig& city, const Figure& figure, const std::vector<Figure>& there) {
    double hidden = figure.name.overlap(NOTICE_ROW);
    for (const Figure& other : there) hidden += figure.overlap(other);
    for (const auto& [id, npc] : city.npc) hidden += figure.overlap(faceOf(npc));
    return hidden;
}

/// Where figures of that many titles can stand in a city, apart from each other and from those already there. They
/// keep to the front of the street and, as far as the street allows, hide no NPC.
std::vector<Place> standingPlaces(const SceneConfig& city, const std::vector<Figure>& there, std::size_t count,
                                  std::size_t titles, const Manner& manner) {
    struct Candidate : Place {
        int rowsBehind;
    };
    std::vector<Candidate> candidates;
    for (const auto& [spot, behind] : streetSpots(city, manner)) {
        candidates.push_back({{spot, hiddenBy(city, Figure(spot, titles, manner), there)}, behind});
    }
    if (candidates.empty()) return {{{static_cast<std::int16_t>(city.x), static_cast<std::int16_t>(city.y)}, 0}};
    std::ranges::stable_sort(candidates, [](const Candidate& one, const Candidate& other) {
        return std::tie(one.hidden, one.rowsBehind) < std::tie(other.hidden, other.rowsBehind);
    });

    std::vector<Place> places;
    for (const Candidate& candidate : candidates) {
        if (places.size() == count) break;
        const auto apart = [&](const Place& taken) {
            return Figure(taken.spot, titles, manner).overlap(Figure(candidate.spot, titles, manner)) == 0;
        };
        if (std::ranges::all_of(places, apart)) places.push_back(candidate);
    }
    return places;
}

/// A stretch of one row of the street, from its left end to its right one.
struct Stretch {
    Spot from, to;
    double hidden;
};

/// Whether a figure can walk straight along the row from one spot to the other.
bool isWalkableBetween(const SceneConfig& city, Spot from, Spot to) {
    const int row = WalkGrid::rowOf(from.y);
    for (int column = WalkGrid::columnOf(from.x); column <= WalkGrid::columnOf(to.x); ++column) {
        if (!city.path.isWalkable(row, column)) return false;
    }
    return true;
}

/// The stretches along which that many figures can stroll, each of them apart, all the way, from the others and from
/// those already there, whom it joins: the longest that all of them find, and else as long as each finds. One that
/// finds none clear of the others stands still, where it hides the least.
std::vector<Stretch> strollingPlaces(const SceneConfig& city, std::vector<Figure>& there, std::size_t count,
                                     const Manner& manner) {
    constexpr int REACHES[] = {160, 120, 80};
    const std::vector<StreetSpot> spots = streetSpots(city, manner);
    // The first `standers` of them stand still, the others stroll.
    const auto place = [&](std::span<const int> reaches, std::vector<Figure>& taken, std::size_t standers = 0) {
        constexpr int STILL[] = {0};
        std::vector<Stretch> stretches;
        for (std::size_t walker = 0; walker < count; ++walker) {
            std::optional<std::tuple<double, bool, int>> best;
            Stretch chosen{};
            for (const auto& [from, behind] : spots) {
                for (const int reach : walker < standers ? std::span<const int>(STILL) : reaches) {
                    const Spot to{static_cast<std::int16_t>(from.x + reach), from.y};
                    if (to.x > STREET_RIGHT || !isWalkableBetween(city, from, to)) continue;
                    const double hidden = hiddenBy(city, Figure(from, to, 0, manner), taken);
                    const std::tuple key{hidden, reach == 0, behind};
                    if (best && !(key < *best)) continue;
                    best = key;
                    chosen = {from, to, hidden};
                }
            }
            if (!best) break;
            taken.emplace_back(chosen.from, chosen.to, 0, manner);
            stretches.push_back(chosen);
        }
        return stretches;
    };
    for (const int reach : REACHES) {
        std::vector<Figure> taken = there;
        std::vector<Stretch> stretches = place(std::span(&reach, 1), taken);
        if (stretches.size() == count &&
            std::ranges::all_of(stretches, [](const Stretch& one) { return one.hidden == 0; })) {
            there = std::move(taken);
            return stretches;
        }
    }
    if (!manner.headsApart) {
        constexpr int SHORTEST_OR_STILL[] = {REACHES[std::size(REACHES) - 1], 0};
        return place(SHORTEST_OR_STILL, there);
    }
    // A crowded street: as few as it takes stand still, so that the others can stroll clear of them.
    constexpr int SHORTEST[] = {REACHES[std::size(REACHES) - 1]};
    for (std::size_t standers = 1; standers < count; ++standers) {
        std::vector<Figure> taken = there;
        std::vector<Stretch> stretches = place(SHORTEST, taken, standers);
        if (std::ranges::all_of(stretches, [](const Stretch& one) { return one.hidden == 0; })) {
            there = std::move(taken);
            return stretches;
        }
    }
    constexpr int SHORTEST_OR_STILL[] = {REACHES[std::size(REACHES) - 1], 0};
    return place(SHORTEST_OR_STILL, there);
}

/// Places the townsfolk in a city around the role's own figure, and tells whether each of them hides nothing. Who
/// wears a title stands still where the title hides nothing; the others take the places that are left.
bool placeCrowd(const SceneConfig& city, Spot own, const std::vector<MapRoleInfo>& townsfolk, Edition edition,
                const Manner& manner, Visit& visit) {
    visit.standing.clear();
    visit.strollers.clear();
    bool clear = true;
    std::vector<Figure> there{Figure(own, 0, manner)};
    std::vector<MapRoleInfo> walkers;
    for (const MapRoleInfo& townsman : townsfolk) {
        const MapRoleInfo player = Townsfolk::inLanguageOf(edition, townsman);
        if (player.titles.empty()) {
            walkers.push_back(player);
            continue;
        }
        const Place place = standingPlaces(city, there, 1, player.titles.size(), manner).front();
        clear = clear && place.hidden == 0;
        there.emplace_back(place.spot, player.titles.size(), manner);
        visit.standing.push_back({player, place.spot.x, place.spot.y});
    }
    const std::vector<Stretch> stretches = strollingPlaces(city, there, walkers.size(), manner);
    clear = clear && stretches.size() == walkers.size();
    for (std::size_t index = 0; index < walkers.size(); ++index) {
        const Stretch& stretch = stretches.empty() ? Stretch{own, own, 0} : stretches[index % stretches.size()];
        clear = clear && stretch.hidden == 0;
        const MapRolePosition at{walkers[index], stretch.from.x, stretch.from.y};
        if (stretch.from.x == stretch.to.x) {
            visit.standing.push_back(at);
        } else {
            visit.strollers.push_back({at, stretch.to});
        }
    }
    return clear;
}

/// Places as many of the townsfolk in a city as its street has room for with every name off every head. A street
/// among many NPCs, such as the main city's, has not room for all of them: the server sends the role only those that
/// fit, as it sends a busy map's players a few at a time, and the others keep out of its sight. Where not even one
/// fits, all of them stand in the crowded manner.
void placeTownsfolk(const SceneConfig& city, Spot own, const std::vector<MapRoleInfo>& townsfolk, Edition edition,
                    Visit& visit) {
    for (std::size_t shown = townsfolk.size(); shown > 0; --shown) {
        const std::vector<MapRoleInfo> some(townsfolk.begin(), townsfolk.begin() + static_cast<std::ptrdiff_t>(shown));
        if (placeCrowd(city, own, some, edition, ROOMY, visit)) return;
    }
    placeCrowd(city, own, townsfolk, edition, CROWDED, visit);
}

/// One stroller after the other walks to the other end of its stretch.
void strollLater(Session& session) {
    session.after(STROLL_SECONDS, [number = session.state<Visit>().number](Session& later) {
        Visit& visit = later.state<Visit>();
        if (visit.number != number || visit.mapId != later.state<RoleRecord>().map_id) return;
        Stroll& stroll = visit.strollers[visit.nextStroller++ % visit.strollers.size()];
        MapRolePosition& at = stroll.at;
        if (!stroll.away) {
            later.send(
                Packet_S2C_MapRoleMove{at.role.charac_id, at.src_x, at.src_y, stroll.otherEnd.x, stroll.otherEnd.y});
            std::swap(at.src_x, stroll.otherEnd.x);
            std::swap(at.src_y, stroll.otherEnd.y);
        }
        strollLater(later);
    });
}

/// The stroller of the stay that is still under way, if any.
Stroll* lastStroller(Session& session, int number) {
    Visit& visit = session.state<Visit>();
    if (visit.number != number || visit.mapId != session.state<RoleRecord>().map_id) return nullptr;
    return visit.strollers.empty() ? nullptr : &visit.strollers.back();
}

/// The last stroller leaves, and comes back to where it was going.
void comeAndGoLater(Session& session) {
    session.after(LEAVES_AFTER_SECONDS, [number = session.state<Visit>().number](Session& later) {
        Stroll* leaving = lastStroller(later, number);
        if (!leaving) return;
        leaving->away = true;
        later.send(Packet_S2C_MapRoleLogoutNtf{leaving->at.role.charac_id});
        later.after(RETURNS_AFTER_SECONDS, [number](Session& then) {
            Stroll* returning = lastStroller(then, number);
            if (!returning) return;
            returning->away = false;
            const MapRolePosition& at = returning->at;
            then.send(Packet_S2C_MapRoleLoginNtf{at.role, at.src_x, at.src_y});
            comeAndGoLater(then);
        });
    });
}

/// The city that lies in ruins is taken off the world map.
void tellWorldMap(Session& session, const Packet_C2S_GetWordMap&) {
    constexpr int RUINED_CITY_MAP = 700003;
    constexpr std::int16_t HIDDEN = 1;
    session.send(Packet_S2C_GetWordMapResult{.enableWalledCity = 1});
    if (const WorldMapEntry* ruin = g_worldConfig.find(RUINED_CITY_MAP)) {
        session.send(Packet_S2C_WordMapUpdateNtf{{{.id = static_cast<std::int16_t>(ruin->id), .value = HIDDEN}}});
    }
}

/// A role travels only to a place on the world map, or from the fort to its gang's map.
bool isPlace(int mapId) {
    return g_worldConfig.contains(mapId) || mapId == GANG_BOSS_MAP;
}

void moveMap(Session& session, const Packet_C2S_MoveMap& request) {
    if (!isPlace(request.mapid))
        return session.send(Packet_S2C_MoveMapResult{.mapid = request.mapid, .result = MoveMapResult::Refused});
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
    const Spot own = spotOfRole(session, *city);
    placeTownsfolk(*city, own, session.sandbox.state<Townsfolk>().players, session.edition, visit);

    Packet_S2C_MapRolePositions all{.pkOtherPlayers = visit.standing};
    for (const Stroll& stroll : visit.strollers) all.pkOtherPlayers.push_back(stroll.at);
    all.pkOtherPlayers.push_back({mapRoleOf(session.role()), own.x, own.y});
    for (const auto& chunk : cutIntoPages(all, &Packet_S2C_MapRolePositions::pkOtherPlayers, ROLES_PER_CHUNK))
        session.send(chunk);
    if (visit.strollers.empty()) return;
    strollLater(session);
    comeAndGoLater(session);
}

void noteWalk(Session& session, const Packet_C2S_MapRoleMove& request) {
    if (cityOf(session)) session.state<Visit>().spot = Spot{request.x, request.y};
}

/// The first of the arena's ladder.
FirstRankData championOf(Session& session) {
    const ArenaEntrant& champion = session.state<ArenaLadder>().places.begin()->second;
    const ScriptedPlayer* player = findScripted(champion.id);
    const RoleRecord& record = session.state<RoleRecord>();
    return {.heroId = champion.heroId,
            .innerForceRound = player ? player->innerForceRound : record.inner_force_round,
            .innerForceLevel = player ? player->innerForce : static_cast<std::int16_t>(record.inner_force_lvl),
            .name = champion.name};
}

/// Whether the second of the ladder has yet had its one go at the first.
struct ChampionChallenge {
    bool isDue = true;
};

/// A while after the role first sees the main city's statue, the second of the ladder beats the first, unless the
/// role holds one of the two places, and the city hears of its new champion.
void challengeChampionLater(Session& session) {
    constexpr double CHALLENGE_SECONDS = 240;
    if (!std::exchange(session.state<ChampionChallenge>().isDue, false)) return;
    session.afterForRole(CHALLENGE_SECONDS, [](Session& later) {
        auto& places = later.state<ArenaLadder>().places;
        if (places.size() < 2) return;
        const auto first = places.begin(), second = std::next(first);
        const std::int64_t roleId = later.state<RoleRecord>().roleid;
        if (first->second.id == roleId || second->second.id == roleId) return;
        std::swap(first->second, second->second);
        later.send(Packet_s2c_MapFirstRankChangeNtf{championOf(later)});
    });
}

/// The arena's first, and its first ten, from the role's ladder.
void tellChampion(Session& session, const Packet_C2S_MapQueryFirstRank&) {
    session.send(Packet_s2c_MapQueryFirstRankResult{championOf(session)});
    challengeChampionLater(session);
}

/// The ten best of the arena, which the reply numbers by their order: those of the ladder ranked 1 to 10.
void tellTopTen(Session& session, const Packet_C2S_MapQueryTenRank&) {
    constexpr int PLACES = 10;
    Packet_s2c_MapQueryTenRankResult reply;
    const RoleRecord& record = session.state<RoleRecord>();
    for (const auto& [ranking, entrant] : session.state<ArenaLadder>().places) {
        if (ranking > PLACES) break;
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
