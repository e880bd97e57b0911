#include "game/protocol/Dispatch.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/protocol/protocol_s2c_suitstone.h"
#include "game/state/ItemStore.h"
#include "game/state/MapCrowd.h"
#include "game/state/MapStore.h"
#include "game/state/RoleStore.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using MapCrowdReplies = StateTest;
using testing::ElementsAre;

MapRoleInfo roleOf(std::int64_t id, std::string name) {
    return {.charac_id = id, .hero_id = 1, .name = std::move(name)};
}

// Who is on the map is booked whether or not a map is shown: the list of those there, arrivals, walks, stops and
// departures, each told with its role; a walk of a figure that only the map's own notices brought is kept too.
TEST_F(MapCrowdReplies, TheCrowdFollowsTheListArrivalsWalksStopsAndDepartures) {
    std::vector<std::int64_t> listed, arrived, walked, stopped, left;
    mapFiguresListed.connect(listener, [&](const std::vector<std::int64_t>& ids) { listed = ids; });
    mapFigureArrived.connect(listener, [&](std::int64_t id) { arrived.push_back(id); });
    mapFigureWalked.connect(listener, [&](std::int64_t id) { walked.push_back(id); });
    mapFigureStopped.connect(listener, [&](std::int64_t id) { stopped.push_back(id); });
    mapFigureLeft.connect(listener, [&](std::int64_t id) { left.push_back(id); });

    Packet_S2C_MapRolePositions positions;
    positions.pkOtherPlayers = {{roleOf(7, "Lan"), 100, 200, 300, 220, 4}, {roleOf(8, "Minh"), 50, 60}};
    s2c_dispatch_all.deliver(positions);
    EXPECT_THAT(listed, ElementsAre(7, 8));
    const MapFigure& walker = *mapCrowd.find(7);
    EXPECT_EQ(walker.role->name, "Lan");
    EXPECT_TRUE(walker.isWalking);
    EXPECT_EQ(walker.toX, 300);
    EXPECT_EQ(walker.moveTime, 4);
    const MapFigure& stander = *mapCrowd.find(8);
    EXPECT_FALSE(stander.isWalking);
    EXPECT_EQ(stander.toX, 50) << "a figure that stands goes nowhere";

    s2c_dispatch_all.deliver(Packet_S2C_MapRoleLoginNtf{.role = roleOf(9, "Hoa"), .x = 400, .y = 410});
    EXPECT_EQ(mapCrowd.find(9)->fromY, 410);
    EXPECT_EQ(mapCrowd.find(9)->role->name, "Hoa");

    s2c_dispatch_all.deliver(Packet_S2C_MapRoleMove{8, 50, 60, 90, 95, 3, 2});
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleMove{40, 1, 2, 3, 4, 0, 0});
    EXPECT_EQ(mapCrowd.find(8)->toY, 95);
    EXPECT_EQ(mapCrowd.find(8)->index, 2);
    EXPECT_EQ(mapCrowd.find(8)->role->name, "Minh") << "a walk keeps what the list told of the role";
    EXPECT_FALSE(mapCrowd.find(40)->role) << "a figure that the map brought itself";

    s2c_dispatch_all.deliver(Packet_S2C_MapRoleMoveStop{7, 210, 215, 1});
    const MapFigure& halted = *mapCrowd.find(7);
    EXPECT_FALSE(halted.isWalking);
    EXPECT_EQ(std::tuple(halted.fromX, halted.fromY, halted.toX, halted.toY), std::tuple(210, 215, 210, 215));

    s2c_dispatch_all.deliver(Packet_S2C_MapRoleLogoutNtf{.role_id = 9});
    EXPECT_EQ(mapCrowd.find(9), nullptr);
    EXPECT_THAT(arrived, ElementsAre(9));
    EXPECT_THAT(walked, ElementsAre(8, 40));
    EXPECT_THAT(stopped, ElementsAre(7));
    EXPECT_THAT(left, ElementsAre(9));
}

// The crowd is the map's: a notice of the same floor again keeps it, another floor or a move to another map empties
// it, and a refused move keeps it.
TEST_F(MapCrowdReplies, AnotherFloorOrMapEmptiesTheCrowd) {
    int entered = 0;
    mapSceneEntered.connect(listener, [&] { ++entered; });
    const auto placeOne = [] { s2c_dispatch_all.deliver(Packet_S2C_MapRoleLoginNtf{.role = roleOf(7, "Lan")}); };

    s2c_dispatch_all.deliver(Packet_S2C_MapSceneInfoNtf{.sceneId = 5, .floorId = 1, .x = 30});
    placeOne();
    s2c_dispatch_all.deliver(Packet_S2C_MapSceneInfoNtf{.sceneId = 5, .floorId = 1, .x = 40});
    EXPECT_EQ(mapCrowd.figures.size(), 1u);
    EXPECT_EQ(mapCrowd.scene->x, 40);
    s2c_dispatch_all.deliver(Packet_S2C_MapSceneInfoNtf{.sceneId = 5, .floorId = 2});
    EXPECT_TRUE(mapCrowd.figures.empty());
    EXPECT_EQ(entered, 3);

    placeOne();
    s2c_dispatch_all.deliver(Packet_S2C_MoveMapResult{.mapid = 6, .result = MoveMapResult::Refused});
    EXPECT_EQ(mapCrowd.figures.size(), 1u);
    s2c_dispatch_all.deliver(Packet_S2C_MoveMapResult{.mapid = 6});
    EXPECT_TRUE(mapCrowd.figures.empty());
    EXPECT_FALSE(mapCrowd.scene);
}

// A screen that stands in for the map drops its traffic: the crowd stays as the player left it, while the role's map
// and floor still follow the server's scene notices. Once the screen has gone the crowd follows again.
TEST_F(MapCrowdReplies, AMutedMapStillMovesTheRolesMapAndFloor) {
    s2c_dispatch_all.deliver(Packet_S2C_MapSceneInfoNtf{.sceneId = 5, .floorId = 1});
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleLoginNtf{.role = roleOf(7, "Lan")});
    {
        Owner tavern;
        muteMapTraffic(tavern);
        s2c_dispatch_all.deliver(Packet_S2C_MapSceneInfoNtf{.sceneId = 6, .floorId = 2});
        s2c_dispatch_all.deliver(Packet_S2C_MapRoleLogoutNtf{.role_id = 7});
        EXPECT_EQ(std::tuple(g_leadHero.map_id, g_leadHero.floor_id), std::tuple(6, 2));
        EXPECT_EQ(std::tuple(mapCrowd.scene->sceneId, mapCrowd.scene->floorId), std::tuple(5, 1));
        EXPECT_TRUE(mapCrowd.find(7));
    }
    EXPECT_FALSE(isMapTrafficMuted());
    s2c_dispatch_all.deliver(Packet_S2C_MapSceneInfoNtf{.sceneId = 6});
    EXPECT_EQ(mapCrowd.scene->sceneId, 6);
    EXPECT_EQ(g_leadHero.floor_id, 0);
    EXPECT_TRUE(mapCrowd.figures.empty());
}

// What the server says of a figure's looks is booked by role id, figure or no figure, and each change is raised on
// its own; a suit dresses the pet that the role has, and a new pet takes its suit off. Another map forgets them.
TEST_F(MapCrowdReplies, AFiguresLooksAndRoundAreBookedWhateverIsShown) {
    std::vector<std::pair<std::int64_t, FigureLook>> restyled;
    std::vector<std::string> rounds;
    mapFigureRestyled.connect(listener, [&](std::int64_t id, FigureLook look) { restyled.emplace_back(id, look); });
    mapRoundReached.connect(listener, [&](const std::string& name) { rounds.push_back(name); });

    s2c_dispatch_all.deliver(Packet_S2C_MapRoleTotemColorResult{.charac_id = 7, .totem_color = 3});
    s2c_dispatch_all.deliver(Packet_S2C_ResetPetSuitNtf{.role_id = 7, .pet_id = 100000, .pet_lvl = 11});
    s2c_dispatch_all.deliver(Packet_S2C_DressPetSuitNtf{.role_id = 7, .pet_suit_id = 2});
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneEffectNtf{.charac_id = 8, .suit_effect = -1});
    s2c_dispatch_all.deliver(
        Packet_S2C_BroadcastPlayerChangeRound{.name = "Lan", .innerForceRound = 2, .innerForceLevel = 41});
    EXPECT_THAT(restyled, ElementsAre(std::pair{7, FigureLook::TotemColor}, std::pair{7, FigureLook::Pet},
                                      std::pair{7, FigureLook::PetSuit}, std::pair{8, FigureLook::SuitEffect}));
    const FigureLooks& looks = mapCrowd.looks.at(7);
    EXPECT_EQ(looks.totemColor, 3);
    ASSERT_TRUE(looks.pet);
    EXPECT_EQ(std::tuple(looks.pet->petId, looks.pet->petLevel, looks.pet->suitId), std::tuple(100000, 11, 2));
    EXPECT_EQ(mapCrowd.looks.at(8).suitEffect, -1);
    EXPECT_THAT(rounds, ElementsAre("Lan"));
    EXPECT_EQ(mapCrowd.rounds.at("Lan").round, 2);

    s2c_dispatch_all.deliver(Packet_S2C_ResetPetSuitNtf{.role_id = 7, .pet_id = 100000, .pet_lvl = 12});
    EXPECT_EQ(mapCrowd.looks.at(7).pet->suitId, 0);
    s2c_dispatch_all.deliver(Packet_S2C_MapSceneInfoNtf{.sceneId = 5, .floorId = 2});
    EXPECT_TRUE(mapCrowd.looks.empty());
    EXPECT_TRUE(mapCrowd.rounds.empty());
}

// The own role's record in the list or in an arrival is the lead hero's latest, whether or not a map is shown; a
// pet that wears a suit does not travel, so the one held stays. Another role's record is only the crowd's.
TEST_F(MapCrowdReplies, TheOwnRecordOnTheMapUpdatesTheLeadHero) {
    g_leadHero.pet_id = 31;
    g_leadHero.pet_lvl = 4;
    MapRoleInfo own{.charac_id = g_leadHero.roleid,
                    .evil_val = 12,
                    .totems = "澜",
                    .pet_suit_id = 5,
                    .suit_effect = 2,
                    .innerForceRound = 3};
    MapRoleInfo other = roleOf(7, "Lan");
    other.evil_val = 99;
    other.totems = "霁";
    Packet_S2C_MapRolePositions positions;
    positions.pkOtherPlayers = {{other, 1, 2}, {own, 3, 4}};
    s2c_dispatch_all.deliver(positions);
    EXPECT_EQ(std::tuple(g_leadHero.gang_flag, g_leadHero.evil_val, g_leadHero.suit_effect,
                         g_leadHero.inner_force_round, g_leadHero.pet_suit_id),
              std::tuple("澜", 12, 2, 3, 5));
    EXPECT_EQ(std::tuple(g_leadHero.pet_id, g_leadHero.pet_lvl), std::tuple(31, 4)) << "a suited pet stays at home";

    own = {.charac_id = g_leadHero.roleid, .evil_val = 1, .pet_id = 40, .pet_lvl = 6};
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleLoginNtf{.role = own});
    EXPECT_EQ(std::tuple(g_leadHero.gang_flag, g_leadHero.evil_val, g_leadHero.pet_suit_id, g_leadHero.pet_id,
                         g_leadHero.pet_lvl),
              std::tuple("", 1, 0, 40, 6));
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleLoginNtf{.role = other});
    EXPECT_EQ(g_leadHero.evil_val, 1) << "another role's arrival";
}

// The world map's state comes whole and then id by id: a later state drops what earlier updates told, and of two
// updates of an id the later holds.
TEST_F(MapCrowdReplies, TheWorldMapsStateIsReplacedWholeAndUpdatedIdById) {
    s2c_dispatch_all.deliver(Packet_S2C_WordMapUpdateNtf{{{.id = 7, .value = 1}, {.id = 8, .value = 1}}});
    EXPECT_TRUE(worldMap.hides(7)) << "an update before any state";
    s2c_dispatch_all.deliver(Packet_S2C_WordMapUpdateNtf{{{.id = 8, .value = 0}}});
    EXPECT_FALSE(worldMap.hides(8));
    s2c_dispatch_all.deliver(Packet_S2C_GetWordMapResult{.enter = {3}});
    EXPECT_EQ(worldMap.enter, (std::map<int, int>{{3, 0}}));
}

// A demotion on an open map lowers the level of the owned item that it names, and of no other.
TEST_F(MapCrowdReplies, ADemotionLowersTheItemItNames) {
    allEquipments = {{.id = 5, .lvl = 10}, {.id = 6, .lvl = 10}};
    s2c_dispatch_all.deliver(Packet_S2C_OpenSceneEquipDemoteNtf{.item_id = 5, .demote_lvl = 3});
    s2c_dispatch_all.deliver(Packet_S2C_OpenSceneEquipDemoteNtf{.item_id = 9, .demote_lvl = 3});
    EXPECT_EQ(std::tuple(allEquipments[0].lvl, allEquipments[1].lvl), std::tuple(7, 10));
}

}  // namespace
}  // namespace ink::test
