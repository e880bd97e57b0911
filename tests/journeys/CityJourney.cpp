#include <cmath>
#include <optional>

#include <fmt/ranges.h>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/unlocking.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_task.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/screens/accounts/AccountRegisterLayer.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/bars/NoticeMarquee.h"
#include "game/screens/city/CityNpc.h"
#include "game/screens/city/MainCityLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/city/TransportPoint.h"
#include "game/screens/instances/StoryListLayer.h"
#include "game/screens/map/InkHero.h"
#include "game/screens/quests/FuncOpenTipLayer.h"
#include "game/screens/quests/TaskTipLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/screens/world/WorldMapPlace.h"
#include "game/state/AutoFindWay.h"
#include "game/state/ChatBus.h"
#include "game/state/GangStore.h"
#include "game/state/GangWarStore.h"
#include "game/state/MapCrowd.h"
#include "game/state/MapSettings.h"
#include "game/state/MapStore.h"
#include "game/state/MerchantStore.h"
#include "game/state/Progress.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_world.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/RewardLayer.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "sandbox/Belongings.h"
#include "sandbox/Story.h"
#include "sandbox/Townsfolk.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

constexpr int HENGSHAN = 700002;
constexpr std::int64_t STRANGER = 6'000'000'000;

std::pair<int, const TaskConfig*> firstHunt() {
    for (const auto& [chapterId, chapter] : g_tasksConfig) {
        for (const auto& [id, task] : chapter.tasks) {
            if (task.target.type == TaskTargetType::OpenMapHunt) return {chapterId, &task};
        }
    }
    throw std::logic_error("the sample story has no hunt");
}

Rect united(const Rect& one, const Rect& other) {
    if (one.empty()) return other;
    if (other.empty()) return one;
    const double x = std::min(one.x, other.x), y = std::min(one.y, other.y);
    return {x, y, std::max(one.right(), other.right()) - x, std::max(one.top(), other.top()) - y};
}

/// Where what the node carries is drawn; a layer as large as the screen counts for nothing itself.
Rect drawnArea(const Node& node) {
    const bool isLayer = node.size() == SCREEN || node.size().width <= 0 || node.size().height <= 0;
    Rect area = isLayer ? Rect{} : node.screenBounds();
    for (const Node* child : node.children()) {
        if (child->isVisible()) area = united(area, drawnArea(*child));
    }
    return area;
}

std::string shown(const Rect& one, const Rect& other) {
    return fmt::format(" at {},{} {}x{} over {},{} {}x{}", one.x, one.y, one.width, one.height, other.x, other.y,
                       other.width, other.height);
}

bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* step = &node; step; step = step->parent()) {
        if (step == &ancestor) return true;
    }
    return false;
}

std::string what(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return fmt::format("\"{}\"", label->text());
    return node.picturePath().empty() ? "a node" : node.picturePath();
}

/// The pictures and words shown on the scene, other than those of `node` and the layers as large as the screen.
std::vector<const Node*> drawnBeside(const Node& node) {
    std::vector<const Node*> found;
    for (const Target& kind : {a<Sprite>(), a<Label>()}) {
        for (const Node* other : kind.all()) {
            if (isInside(*other, node) || !other->isShown() || other->size() == SCREEN) continue;
            if (other->screenBounds().empty()) continue;
            found.push_back(other);
        }
    }
    return found;
}

std::vector<Rect> labelsOf(const Node& node) {
    std::vector<Rect> areas;
    for (const Node* label : a<Label>().in(node).all()) areas.push_back(label->screenBounds());
    return areas;
}

class CityJourney : public Journey {
protected:
    void inviteTownsfolk() { server.state<sandbox::Townsfolk>().players = sandbox::Townsfolk::cast(); }

    /// The strollers that stand hide no name and no NPC's face, and stay out from under the task tracker.
    static void expectTheCrowdToHideNothing() {
        std::vector<Rect> names, faces;
        for (const Node* npc : a<CityNpc>().in(city()).all()) {
            const Rect box = npc->screenBounds();
            faces.emplace_back(box.x, box.y + box.height / 2, box.width, box.height / 2);
            for (const Rect& name : labelsOf(*npc)) faces.push_back(name);
        }
        if (const Node* tracker = a<TaskTipLayer>().find()) faces.push_back(drawnArea(*tracker));
        for (const Rect& name : labelsOf(own())) names.push_back(name);

        for (Node* node : a<MapAvatar>().in(city()).all()) {
            const auto& stroller = dynamic_cast<const MapAvatar&>(*node);
            if (&stroller == &own() || stroller.isWalking()) continue;
            const std::vector<Rect> own = labelsOf(stroller);
            for (const Rect& name : own) {
                for (const Rect& other : names)
                    EXPECT_FALSE(name.intersects(other)) << stroller.info.name << shown(name, other);
            }
            std::vector<Rect> covered = own;
            covered.push_back(stroller.screenBounds());
            for (const Rect& area : covered) {
                for (const Rect& face : faces)
                    EXPECT_FALSE(area.intersects(face)) << stroller.info.name << shown(area, face);
            }
            names.insert(names.end(), own.begin(), own.end());
        }
    }

    /// Each passer-by stands at an end of his walk as the list and the walks told it: the server put him on the
    /// street, where the city leaves him. One put on a blocked cell would be moved elsewhere, over whatever stands
    /// there.
    static void expectTheCrowdWhereTheListPutIt() {
        constexpr double ROUNDING = 1;
        for (const Node* node : a<MapAvatar>().in(city()).all()) {
            const auto& figure = dynamic_cast<const MapAvatar&>(*node);
            const MapFigure* listed = mapCrowd.find(figure.info.id);
            if (&figure == &own() || figure.isWalking() || !listed) continue;
            const Point at = city().geometry.pointToWeb(figure.position());
            const auto isAt = [&](double x, double y) {
                return std::abs(at.x - x) <= ROUNDING && std::abs(at.y - y) <= ROUNDING;
            };
            EXPECT_TRUE(isAt(listed->fromX, listed->fromY) || isAt(listed->toX, listed->toY))
                << figure.info.name << " stands at " << at.x << "," << at.y << ", listed at " << listed->fromX << ","
                << listed->fromY;
        }
    }

    /// The names over figures that stand which lie over the head of another that stands: one standing right behind
    /// another, its name just above the other's, which lies on its face, reads as a pile of names.
    static std::vector<std::string> namesOverHeads() {
        constexpr double HEAD_SHARE = 0.45;
        std::vector<const MapAvatar*> standing;
        for (const Node* node : a<MapAvatar>().in(city()).all()) {
            const auto& figure = dynamic_cast<const MapAvatar&>(*node);
            if (!figure.isWalking()) standing.push_back(&figure);
        }
        std::vector<std::string> faults;
        for (const MapAvatar* one : standing) {
            for (const MapAvatar* other : standing) {
                if (one == other) continue;
                const Rect body = other->screenBounds();
                const Rect head{body.x + body.width * (1 - HEAD_SHARE) / 2, body.top() - body.height * HEAD_SHARE,
                                body.width * HEAD_SHARE, body.height * HEAD_SHARE};
                for (const Rect& name : labelsOf(*one)) {
                    if (!name.intersects(head)) continue;
                    faults.push_back(fmt::format("the name of {} lies over the head of {}:{}", one->info.name,
                                                 other->info.name, shown(name, head)));
                }
            }
        }
        return faults;
    }

    /// Watches the crowd for that long, frame by frame, and fails at the first moment when the names over two figures
    /// meet, as strollers walk past each other and past those who stand, or, where the street has room for it, a name
    /// lies on the head of a figure while both stand.
    void watchTheNamesOverTheCrowd(const std::string& where, double seconds, bool headsApart = true) {
        constexpr double FRAME = 0.1;
        for (double passed = 0; passed < seconds; passed += FRAME) {
            advance(FRAME);
            std::vector<std::string> faults = figureNameFaults(city());
            if (headsApart) {
                for (const std::string& fault : namesOverHeads()) faults.push_back(fault);
            }
            // A name that meets an NPC's, or a figure over the task tracker.
            for (const std::string& fault : coverFaults(runningScene(), {&runningScene(), &director().overlay()})) {
                faults.push_back(fault);
            }
            if (faults.empty()) continue;
            screenshot("city/names-meet-" + where);
            ADD_FAILURE() << "in " << where << " after " << passed << " s:\n  "
                          << fmt::format("{}", fmt::join(faults, "\n  "));
            return;
        }
    }

    static SceneLayer& city() { return *findOpen<SceneLayer>(); }
    static MapAvatar& own() { return *FigureMap::current()->ownAvatar(); }
    static MapRoleInfo stranger(int number = 0) {
        return {.charac_id = STRANGER + number, .hero_id = 100000, .name = fmt::format("P{}", number)};
    }

    static Target place(int sceneID) { return picture(fmt::format("Map/{}.png", g_worldConfig.at(sceneID).iconID)); }

    void openWorldMap() {
        tap(picture("UI/ui_13_743.png"));
        waitFor<WorldMapLayer>();
        advance(0.3);
    }
    void waitForCity(int mapId) {
        waitUntil([mapId] { return g_leadHero.map_id == mapId && findOpen<SceneLayer>() && city().ownAvatar(); });
        settle();
    }
    void dragInSteps(Point from, int events) {
        director().touchDown(from);
        for (int event = 1; event <= events; ++event) director().touchMove(from + Point{event, 0});
        director().touchUp(from + Point{events, 0});
        settle();
    }
};

TEST_BOTH_EDITIONS(CityJourney, ShowsALivingCityAndItsWorld) {
    inviteTownsfolk();
    enterGameAsVeteran();
    EXPECT_THAT(server.receivedTypes(), testing::IsSupersetOf({C2S_MAP_QUERY_FIRST_RANK, C2S_MAP_ENTER_SCENE}));
    EXPECT_EQ(findOpen<SceneLayer>()->tag(), SCENE_LAYER_TAG) << "the city map carries its screen tag";
    // The main city's street, among its many NPCs, has room for only a few of the townsfolk with every name off
    // every head: the champion is among them.
    EXPECT_GE(countOf(a<MapAvatar>()), 2);
    EXPECT_LT(countOf(a<MapAvatar>()), 6);
    // The veteran's name carries his gang's flag.
    EXPECT_TRUE(shows(text(g_leadHero.gang_flag + "·" + g_leadHero.rolename).in(a<MapAvatar>())));
    EXPECT_TRUE(shows(picture("Body/100001.png")));
    EXPECT_TRUE(shows(containing(townsName(sandbox::Townsfolk::cast().front().name)).in(a<MapAvatar>())));
    for (const MapRoleInfo& townsman : sandbox::Townsfolk::cast()) {
        if (edition == Edition::Vietnamese) {
            EXPECT_FALSE(shows(containing(townsman.name)));
        }
    }
    expectTheCrowdToHideNothing();

    // The veteran's city has the travelling merchant from the login on.
    EXPECT_TRUE(g_kMerchant.isIn(MAIN_CITY_MAP));
    g_kMerchant = {};
    city().updateNPCState();
    const int withoutMerchant = countOf(a<CityNpc>());
    // A merchant told with no time left has gone, whatever his scene.
    g_kMerchant = {.scene_id = MAIN_CITY_MAP, .rest_time = -1};
    city().updateNPCState();
    EXPECT_EQ(countOf(a<CityNpc>()), withoutMerchant);
    g_kMerchant = {.scene_id = MAIN_CITY_MAP, .rest_time = 60};
    g_seller_activity = true;
    city().updateNPCState();
    city().updateSellerNpc();
    EXPECT_EQ(countOf(a<CityNpc>()), withoutMerchant + 1);
    // The seller's sign stands on the foot of its bubble, not inside it.
    const Rect sign = Target(picture("UI/397_5.png").in(cityNpc(SELLER_NPC))).find()->screenBounds();
    const Rect bubble = Target(picture("UI/398.png").in(cityNpc(SELLER_NPC))).find()->screenBounds();
    EXPECT_NEAR(sign.y, bubble.y, 0.01);
    screenshot("city/main");

    tap(cityNpc(300031));
    waitFor<NPCTalkDialog>();
    settle();
    screenshot("city/talk");
    tapAt({5, 150});
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));

    g_citysOwner = {{.city_id = 2, .totems = worded("剑", "Ằ")}};
    openWorldMap();
    EXPECT_TRUE(shows(picture("UI/374.png").in(a<WorldMapPlace>().near(place(HENGSHAN)))));
    screenshot("city/world");
    tap(place(HENGSHAN));
    waitForCity(HENGSHAN);
    EXPECT_EQ(server.last<Packet_C2S_MoveMap>().curmapid, MAIN_CITY_MAP);
    EXPECT_EQ(g_leadHero.back_scene_id, HENGSHAN);
    EXPECT_EQ(server.count<Packet_C2S_MapQueryFirstRank>(), 1);
    expectTheCrowdToHideNothing();
    expectTheCrowdWhereTheListPutIt();
    server.forgetReceived();
    advance(6);
    EXPECT_GT(server.count<Packet_C2S_MapRoleMoveStop>(), 0) << "nobody has strolled";
    screenshot("city/second");
}

TEST_BOTH_EDITIONS(CityJourney, KeepsTheNamesOverTheCrowdApartWhileItStrolls) {
    inviteTownsfolk();
    enterGameAsVeteran();
    watchTheNamesOverTheCrowd("the main city", 9);
    openWorldMap();
    tap(place(HENGSHAN));
    waitForCity(HENGSHAN);
    server.forgetReceived();
    watchTheNamesOverTheCrowd("Hengshan", 9);
    EXPECT_GT(server.count<Packet_C2S_MapRoleMoveStop>(), 3) << "they have hardly strolled";
}

TEST_BOTH_EDITIONS(CityJourney, KeepsTheNamesOverTheCrowdApartAroundANewRole) {
    inviteTownsfolk();
    record().guid_step = -1;
    enterGame();
    if (findOpen<NPCTalkDialog>()) hearOut();
    watchTheNamesOverTheCrowd("the village", 9);
}

// A minute into the stay a stroller leaves the city, and a while later comes back to where he was going.
TEST_F(CityJourney, AStrollerLeavesTheCityAndComesBack) {
    inviteTownsfolk();
    record().guid_step = -1;
    enterGame();
    if (findOpen<NPCTalkDialog>()) hearOut();
    const int crowd = countOf(a<MapAvatar>());
    ASSERT_GT(crowd, 1);
    advance(61);
    EXPECT_EQ(countOf(a<MapAvatar>()), crowd - 1);
    advance(20);
    EXPECT_EQ(countOf(a<MapAvatar>()), crowd);
    expectTheCrowdToHideNothing();
}

TEST_F(CityJourney, WalksWhereThePlayerTapsOrDrags) {
    enterGameAsVeteran();
    const SceneConfig& scene = g_sceneConfig.at(MAIN_CITY_MAP);
    server.forgetReceived();

    // Below the street's edge.
    tapAt({own().position().x + 60, 8});
    const auto request = server.last<Packet_C2S_MapRoleMove>();
    EXPECT_TRUE(scene.path.isWalkableAt(request.x, request.y - 1));
    EXPECT_TRUE(shows(picture("Effect/1320046")));
    waitUntil([] { return !own().isWalking(); });
    settle();
    EXPECT_THAT(server.receivedTypes(), ElementsAre(C2S_MAP_ROLE_MOVE, C2S_MAP_ROLE_MOVE_STOP));
    EXPECT_NEAR(city().geometry.pointToWeb(own().position()).y, request.y, 1);
    EXPECT_FALSE(shows(picture("Effect/1320046")));

    const Point standing = own().position();
    push(Packet_S2C_MapRoleMove{g_leadHero.roleid, 640, 600, 100, 600});
    advance(0.5);
    EXPECT_EQ(own().position(), standing);

    server.forgetReceived();
    dragInSteps({120, 62}, 25);
    EXPECT_THAT(server.receivedTypes(), ElementsAre(168, 168, 168, 174));
    server.forgetReceived();
    dragInSteps({130, 62}, 5);
    EXPECT_THAT(server.receivedTypes(), ElementsAre(168, 168));
    waitUntil([] { return !own().isWalking(); });
    EXPECT_NEAR(own().position().x, 130, 0.01);
}

TEST_F(CityJourney, AWalkLastsItsLengthAtThreeHundredAndEndsStanding) {
    enterGameAsVeteran();
    Packet_S2C_MapRolePositions crowd;
    crowd.pkOtherPlayers.push_back({stranger(), 600, 600});
    push(crowd);
    MapAvatar& walker = *InkHero::find(STRANGER);
    const Point start = walker.position();
    const Point end = city().geometry.pointToMobile({400, 600});
    server.forgetReceived();

    // The notice's source lies 300 units from its end: a second's walk, which starts where the figure stands.
    push(Packet_S2C_MapRoleMove{STRANGER, 100, 600, 400, 600});
    advance(0.05);
    EXPECT_LT((walker.position() - start).length(), 0.1 * (end - start).length());
    advance(0.85);
    EXPECT_TRUE(walker.isWalking());
    advance(0.2);
    EXPECT_FALSE(walker.isWalking());
    EXPECT_NEAR((walker.position() - end).length(), 0, 0.01);
    EXPECT_THAT(walker.sprite().picturePath(), testing::EndsWith("_dj"));
    EXPECT_THAT(server.receivedTypes(), ElementsAre(C2S_MAP_ROLE_MOVE_STOP));

    // A tap where the own figure stands walks nowhere and stops at once.
    server.forgetReceived();
    tapAt(own().position());
    settle();
    EXPECT_FALSE(own().isWalking());
    EXPECT_THAT(server.receivedTypes(), ElementsAre(C2S_MAP_ROLE_MOVE, C2S_MAP_ROLE_MOVE_STOP));
    EXPECT_FALSE(city().showsDestination());
    EXPECT_THAT(own().sprite().picturePath(), testing::EndsWith("_dj"));
}

TEST_F(CityJourney, AFigureThatStridesOnWalksOnInTheSameStride) {
    enterGameAsVeteran();
    const Point start = own().position();
    own().walkTo(start + Point{40, 0}, 0.5, {}, 0.05, false);
    waitUntil([] { return !own().isWalking(); });
    advance(0.12);
    const SpriteFrame striding = own().sprite().frame();
    ASSERT_TRUE(own().sprite().isPlaying());

    own().walkTo(start, 0.5, {}, 0.05, false);
    EXPECT_EQ(own().sprite().frame().source, striding.source) << "the stride does not start over";
    waitUntil([] { return !own().isWalking(); });
    own().stand();
    own().walkTo(start + Point{40, 0}, 0.5);
    EXPECT_THAT(own().sprite().picturePath(), testing::EndsWith("_pd"));
}

TEST_F(CityJourney, KeepsItsCrowdInOrder) {
    enterGameAsVeteran();
    Packet_S2C_MapRolePositions crowd;
    for (int number = 0; number < 30; ++number) crowd.pkOtherPlayers.push_back({stranger(number), 600, 600});
    push(crowd);
    EXPECT_EQ(countOf(a<MapAvatar>()), 19);
    push(Packet_S2C_MapRoleLogoutNtf{STRANGER + 1});
    MapRoleInfo arrival = stranger(40);
    arrival.role_hp = 50;
    arrival.evil_val = arrival.hr_cd = arrival.fh_cd = 7;
    push(Packet_S2C_MapRoleLoginNtf{arrival, 700, 560});
    push(Packet_S2C_MapRoleLoginNtf{stranger(41), 700, 560});
    EXPECT_TRUE(shows("P40"));
    EXPECT_FALSE(shows("P41"));
    // An arrival takes its looks from the notice, but not its life, evil value or cool-downs.
    const AvatarInfo& arrived = InkHero::find(STRANGER + 40)->info;
    EXPECT_EQ(arrived.hpPercent, 1);
    EXPECT_EQ(std::tuple(arrived.evil_val, arrived.hr_cd, arrived.fh_cd), std::tuple(0, 0, 0));

    // A passer-by who arrives first neither starts the talk nor stays in front.
    tap(cityNpc(300031));
    push(Packet_S2C_MapRoleMove{STRANGER, 600, 600, 600, 580});
    advance(0.2);
    ASSERT_TRUE(own().isWalking());
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));
    EXPECT_LT(InkHero::find(STRANGER)->zOrder(), InkHero::find(STRANGER + 2)->zOrder());
    hearOut();

    push(Packet_S2C_ResetPetSuitNtf{g_leadHero.roleid, COMBAT_PET_ID, 11});
    EXPECT_TRUE(shows(picture("NPCModel/" + g_combatPet->petList.at(COMBAT_PET_ID).runModels.at(2)).in(own())));
    push(Packet_S2C_DressPetSuitNtf{g_leadHero.roleid, 1});
    EXPECT_EQ(g_leadHero.pet_suit_id, 1);
    InkHero::resetGang(STRANGER, "刀");
    push(Packet_S2C_MapRoleTotemColorResult{STRANGER, 3});
    EXPECT_EQ(dynamic_cast<Label&>(waitFor("刀·P0")).runs().front().color, Color::RED);

    push(Packet_S2C_BroadcastPlayerChangeRound{"P0", 2, 41});
    EXPECT_THAT(InkHero::find(STRANGER)->sprite().picturePath(), testing::EndsWith("_2_dj"));
    push(Packet_S2C_BroadcastPlayerChangeRound{"<a href='x'>", 1, 0});
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr("&lt;a href"));

    g_hiddenOtherPlayers = true;
    InkHero::showOrHideOtherPlayers();
    EXPECT_EQ(countOf(a<MapAvatar>()), 1);
}

TEST_F(CityJourney, TheOwnFigureTakesTheTwentiethPlaceWhenItIsListedLast) {
    enterGameAsVeteran();
    push(Packet_S2C_MapRoleLogoutNtf{g_leadHero.roleid});
    ASSERT_FALSE(city().ownAvatar());
    Packet_S2C_MapRolePositions crowd;
    for (int number = 0; number < 30; ++number) crowd.pkOtherPlayers.push_back({stranger(number), 600, 600});
    crowd.pkOtherPlayers.push_back({{.charac_id = g_leadHero.roleid, .hero_id = g_leadHero.hero_id}, 600, 600});
    push(crowd);
    EXPECT_EQ(countOf(a<MapAvatar>()), SceneLayer::MAX_HERO_COUNT);
    EXPECT_TRUE(city().ownAvatar());
    EXPECT_TRUE(shows("P18"));
    EXPECT_FALSE(shows("P19"));
    push(Packet_S2C_MapRoleLoginNtf{stranger(40), 700, 560});
    EXPECT_FALSE(shows("P40"));
}

TEST_BOTH_EDITIONS(CityJourney, WelcomesANewRoleAndGivesItATask) {
    inviteTownsfolk();
    record().guid_step = 0;
    enterGame();
    // The name stands apart from the word before it in Vietnamese, its comma against it; Chinese, whose words run
    // together, sets it off with a blank on each side.
    const std::string& name = g_leadHero.rolename;
    const bool vietnamese = edition == Edition::Vietnamese;
    EXPECT_TRUE(shows(containing(vietnamese ? " " + name + ", " : " " + name + " ").in(a<NPCTalkDialog>())));
    screenshot("city/welcome");
    tapAt({240, 70});
    EXPECT_TRUE(shows(a<NPCTalkDialog>()));
    tapClose(a<NPCTalkDialog>());
    tap("common.label.yes");
    EXPECT_EQ(g_leadHero.guid_step, -1);

    const Target giver = cityNpc(Task::currentStep()->npcid);
    EXPECT_TRUE(shows(picture("Effect/1320043_1").in(giver)));
    expectTheCrowdToHideNothing();
    // The tracker's goal begins as a sentence, though the task words it within one.
    EXPECT_TRUE(shows(containing(edition == Edition::Vietnamese ? "Đánh bại" : "击败").in(a<TaskTipLayer>())));
    screenshot("city/village");
    tap(giver);
    tapClose(a<NPCTalkDialog>());
    EXPECT_EQ(currentTask.task_step, TASK_STEP_ACCEPT);

    tap(giver);
    hearOut();
    EXPECT_EQ(server.count<Packet_C2S_TaskAccept>(), 1);
    EXPECT_TRUE(own().isWalking()) << "it sets out for the fight by itself";
}

TEST_F(CityJourney, PlaysATalkTaskFromOneTap) {
    record().level = 2;
    record().guid_step = -1;
    server.player().state<sandbox::StoryPlace>().task_id = 3;
    enterGame();
    const TaskConfig& task = *Task::currentTask();

    tap(cityNpc(task.target.step.at(TASK_STEP_ACCEPT).npcid));
    hearOut();
    hearOut();
    EXPECT_EQ(server.last<Packet_C2S_TaskSubmitStep>().npc_id, task.target.step.at(TASK_STEP_RUNNING).npcid);
    hearOut();
    EXPECT_TRUE(shows(picture("Effect/1320005")));
    advance(0.2);
    screenshot("city/finished");

    // The effect leads to the reward, and the reward to the next task.
    waitUntilGone(picture("Effect/1320005"));
    tap(picture("UI/029.png"));
    waitUntil([] { return currentTask.position() == QuestPosition{1, 4, 0}; });
    EXPECT_FALSE(ProgressHUD::isOpen());

    currentTask = {2, 6, TASK_STEP_HAND_IN};
    city().newTaskStart();
    settle();
    EXPECT_EQ(server.last<Packet_C2S_HeroInviteNtf>().hero_id, 100027);
}

// A hand-in whose reward popup went with its scene before the claim can be handed in again in the next city.
TEST_F(CityJourney, TheNextCityTakesAHandInWhoseRewardPopupWasLost) {
    record().level = 3;
    record().guid_step = -1;
    auto& story = server.player().state<sandbox::StoryPlace>();
    story.task_id = 3;
    story.task_step = TASK_STEP_RUNNING;
    story.task_status = TaskStatus::Running;
    enterGame();
    ASSERT_EQ(currentTask.task_step, TASK_STEP_HAND_IN);
    const int giver = Task::currentStep()->npcid;

    // A claim of an earlier task that never had its answer holds back no other task's hand-in.
    ASSERT_TRUE(pendingTaskReward.begin({QuestPosition{1, 2, TASK_STEP_HAND_IN}, Asker{}}, 0));
    tap(cityNpc(giver));
    hearOut();
    waitFor<RewardLayer>();
    pendingTaskReward.take();

    MainCityLayer::loadMainCity();
    waitForCity(g_leadHero.map_id);
    ASSERT_FALSE(shows(a<RewardLayer>()));
    tap(cityNpc(giver));
    hearOut();
    EXPECT_TRUE(shows(picture("Effect/1320005")));

    // The next task's accept clears the guard in the same city: its own hand-in is taken too.
    waitUntilGone(picture("Effect/1320005"));
    tap(picture("UI/029.png"));
    waitUntil([] { return currentTask.position() == QuestPosition{1, 4, 0}; });
    tap(cityNpc(Task::currentStep()->npcid));
    hearOut();
    ASSERT_EQ(server.count<Packet_C2S_TaskAccept>(), 1);
    // Its fight won, the task is handed in where it was accepted, the walk to the fight called off by the tap.
    currentTask.task_step = TASK_STEP_HAND_IN;
    tap(cityNpc(Task::currentStep()->npcid));
    hearOut();
    EXPECT_TRUE(shows(picture("Effect/1320005")));
}

// A reward that arrives once the player has left the city moves the story on as the city would have: the hero that
// the task brings is invited, and the function that it opens is announced.
TEST_F(CityJourney, ATaskRewardThatArrivesAwayFromTheCityStillRecruitsAndAnnounces) {
    record().guid_step = -1;
    auto& story = server.player().state<sandbox::StoryPlace>();
    story.moveTo({2, 6});
    enterGame();
    openWorldMap();
    ASSERT_FALSE(findOpen<SceneLayer>());

    const auto handInAwayFromTheCity = [&](QuestPosition task) {
        story.moveTo(task);
        story.task_status = TaskStatus::Running;
        currentTask = {task.chapter, task.task, TASK_STEP_HAND_IN};
        ASSERT_TRUE(pendingTaskReward.begin({currentTask.position(), Asker{}}));
        send(Packet_C2S_GetTaskReward{});
        settle();
    };
    handInAwayFromTheCity({2, 6});
    ASSERT_EQ(server.count<Packet_C2S_HeroInviteNtf>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_HeroInviteNtf>().hero_id, 100027);
    EXPECT_EQ(currentTask.position(), (QuestPosition{3, 1, 0}));

    handInAwayFromTheCity({3, 5});
    waitFor<FuncOpenTipLayer>();
    EXPECT_TRUE(g_funcOpenList.contains(GameFunction::Rank));
    EXPECT_EQ(currentTask.position(), (QuestPosition{3, 6, 0}));

    // The rankings live under the welfare button: the icon flies to where that button stands near the top right, though
    // the world map has no bar.
    advance(1);
    tap(text("common.label.ok").in(a<FuncOpenTipLayer>()));
    std::optional<Point> landing;
    for (int frame = 0; frame < 300 && shows(a<FuncOpenTipLayer>()); ++frame) {
        if (const Node* icon = Target(picture("UI/HD022_1.png").in(a<FuncOpenTipLayer>())).find())
            landing = icon->screenBounds().center();
        advance(0.01);
    }
    ASSERT_TRUE(landing);
    const Point welfareButton = ActivitiesLayer::placeOf(ButtonGroup::Welfare);
    EXPECT_NEAR(landing->x, welfareButton.x, 2);
    EXPECT_NEAR(landing->y, welfareButton.y, 2);
}

// A city asks for its scene and who is there; only the main city, where the champion's statue stands, asks first
// for the champion. The plate names the city, and leads to the world map with every walk called off.
TEST_F(CityJourney, ACityAsksForItsSceneAndItsPlateCallsOffTheWalk) {
    const auto sceneRequests = [this] {
        std::vector<MessageType> asked;
        for (const MessageType type : server.receivedTypes()) {
            if (type == C2S_MAP_QUERY_FIRST_RANK || type == C2S_MAP_ENTER_SCENE || type == C2S_GET_SCENE_PLAYERS)
                asked.push_back(type);
        }
        return asked;
    };
    const auto plate = [] { return picture("UI/ui_13_743.png"); };
    const auto plateName = [plate] {
        Node* face = Target(plate()).find();
        auto* button = face ? face->findAncestor<Button>() : nullptr;
        return button ? button->caption().text() : std::string{};
    };
    enterGameAsVeteran();
    EXPECT_THAT(sceneRequests(), ElementsAre(C2S_MAP_QUERY_FIRST_RANK, C2S_MAP_ENTER_SCENE, C2S_GET_SCENE_PLAYERS));
    EXPECT_EQ(plateName(), g_sceneConfig.at(MAIN_CITY_MAP).name);
    EXPECT_FALSE(preferences().getBool(pref::ROLE_STORE_TEMPORARY));

    server.forgetReceived();
    g_leadHero.floor_id = 7;
    WorldMapLayer::enterCity(HENGSHAN);
    waitForCity(HENGSHAN);
    EXPECT_THAT(sceneRequests(), ElementsAre(C2S_MAP_ENTER_SCENE, C2S_GET_SCENE_PLAYERS));
    EXPECT_EQ(server.last<Packet_C2S_MapEnterScene>().floorId, 7);
    EXPECT_EQ(plateName(), g_sceneConfig.at(HENGSHAN).name);

    g_autoFindWayInfo = {.isAutoFindTask = true, .isAutoFindCity = true, .desCityID = MAIN_CITY_MAP};
    g_autoFindWayInfo.isAutoFindInstance = g_autoFindWayInfo.isAutoFindNPC = true;
    tap(plate());
    waitFor<WorldMapLayer>();
    advance(3);
    EXPECT_FALSE(g_autoFindWayInfo.isAutoFindTask || g_autoFindWayInfo.isAutoFindCity ||
                 g_autoFindWayInfo.isAutoFindInstance || g_autoFindWayInfo.isAutoFindNPC);
    EXPECT_TRUE(shows(a<WorldMapLayer>())) << "no walk has led on to the main city";
}

TEST_F(CityJourney, TheTransportPointAndTheStatueAnswerTaps) {
    enterGameAsVeteran();
    push(Packet_s2c_MapFirstRankChangeNtf{{.heroId = 100004, .name = "Champion"}});
    EXPECT_FALSE(shows(picture("Body/100001.png")));
    server.ignore<Packet_C2S_MapQueryTenRank>();
    // The statue, and the plate with the city's name, look the same while a finger holds them.
    for (const char* held : {"UI/ui_13_743.png", "Body/100004.png"}) {
        Button* found = nullptr;
        for (Node* node : a<Button>().all()) {
            auto* button = dynamic_cast<Button*>(node);
            if (button->face(Face::Normal) && button->face(Face::Normal)->picturePath() == held) found = button;
        }
        ASSERT_TRUE(found) << held;
        Button& button = *found;
        director().touchDown(button.screenBounds().center());
        const Node* face = button.face(Face::Selected);
        ASSERT_TRUE(face) << held;
        EXPECT_TRUE(face->isVisible() && face->opacity() == 255 && face->picturePath() == held) << held;
        director().cancelTouch();
    }
    tap(picture("Body/100004.png"));
    EXPECT_EQ(server.count<Packet_C2S_MapQueryTenRank>(), 1);
    waitUntilGone(a<ProgressHUD>());

    // A hunt is handed in at an NPC: the way leads to that city, not back to the hunting ground.
    const auto [chapter, hunt] = firstHunt();
    const int cityOfNpc = hunt->target.step.at(TASK_STEP_HAND_IN).map;
    WorldMapLayer::enterCity(700005);
    waitForCity(700005);
    currentTask = {chapter, hunt->id, TASK_STEP_HAND_IN};
    g_autoFindWayInfo.isAutoFindTask = true;
    transPointCallback();
    EXPECT_EQ(g_autoFindWayInfo.desCityID, cityOfNpc);
    initAutoFindWay();
    settle();

    WorldMapLayer::enterCity(GANG_CITY_MAP);
    waitForCity(GANG_CITY_MAP);
    g_leadHero.iGangId = 0;
    tap(cityNpc(301121));
    waitUntil([] { return !own().isWalking(); });
    EXPECT_TRUE(tipped("GANG_79"));
    screenshot("city/fort");

    // The walk to the transport point takes the place of the walk to an NPC.
    server.ignore<Packet_C2S_MoveMap>();
    tap(cityNpc(CITY_TASK_NPC));
    tapAt(city().geometry.pointToMobile(
        {g_sceneConfig.at(GANG_CITY_MAP).tx + 60, g_sceneConfig.at(GANG_CITY_MAP).ty + 20}));
    waitFor<ProgressHUD>();
    settle();
    EXPECT_EQ(server.last<Packet_C2S_MoveMap>().mapid, GANG_BOSS_MAP);
}

// An NPC within 20 units of the own figure answers at once and stops it; one farther off is walked to, up to 20 units
// short of its feet, and answers there. The transport point answers at once from less than 25 units.
TEST_F(CityJourney, NpcsAndTheTransportPointAnswerAtOnceWithinReachOrAtTheEndOfAWalk) {
    constexpr int TALKER = 300031;
    enterGameAsVeteran();
    const auto& npc = dynamic_cast<const CityNpc&>(*cityNpc(TALKER).find());
    const Point feet = npc.feet();
    struct Case {
        double distance;
        bool atOnce;
    };
    for (const auto [distance, atOnce] : {Case{19.5, true}, Case{20, true}, Case{21, false}, Case{70, false}}) {
        SCOPED_TRACE(distance);
        // Under way elsewhere when the tap comes.
        tapAt({own().position().x - 60, own().position().y});
        advance(0.05);
        own().setPosition(feet + Point{distance, 0});
        server.forgetReceived();
        const Rect box = npc.screenBounds();
        const Point onNpc{box.x + 3, box.y + box.height / 2};
        ASSERT_FALSE(own().screenBounds().contains(onNpc));
        tapAt(onNpc);
        if (atOnce) {
            EXPECT_TRUE(shows(a<NPCTalkDialog>()));
            EXPECT_FALSE(own().isWalking());
            EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), 0);
        } else {
            // The last unit is walked within the frame of the tap.
            if (distance > 21) {
                EXPECT_FALSE(shows(a<NPCTalkDialog>()));
            }
            EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), 1);
            waitFor<NPCTalkDialog>();
            EXPECT_NEAR((own().position() - feet).length(), 20, 1);
        }
        tapAt({5, 150});
        settle();
        ASSERT_FALSE(shows(a<NPCTalkDialog>()));
    }

    Node& portal = *Target(picture("Effect/1320055")).find()->parent();
    for (const auto [distance, atOnce] : {Case{24, true}, Case{26, false}}) {
        SCOPED_TRACE(distance);
        own().setPosition(portal.position() + Point{distance, 0});
        server.forgetReceived();
        city().moveToTransPoint();
        advance(0.02);
        EXPECT_EQ(shows(a<StoryListLayer>()), atOnce);
        EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), atOnce ? 0 : 1);
        waitFor<StoryListLayer>();
        tapClose(a<StoryListLayer>());
        settle();
    }
}

TEST_F(CityJourney, HearsOfANewChampionWhileItStands) {
    enterGameAsVeteran();
    ASSERT_TRUE(firstRankData);
    const std::string before = firstRankData->name;
    EXPECT_TRUE(shows(containing(before)));
    advance(245);
    ASSERT_TRUE(firstRankData);
    EXPECT_NE(firstRankData->name, before);
    EXPECT_TRUE(shows(containing(firstRankData->name)));
    EXPECT_FALSE(shows(containing(before)));
}

TEST_F(CityJourney, FindsItsWayToAnNpcOfAnotherCity) {
    enterGameAsVeteran();
    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = HENGSHAN, .desNPCID = 300011, .isAutoFindNPC = true};
    city().autoFindNPC();
    waitFor<WorldMapLayer>();
    // The city that was left hears no more of the map's traffic.
    push(Packet_S2C_MapRoleLoginNtf{stranger(), 600, 600});
    EXPECT_FALSE(InkHero::find(STRANGER));
    waitFor<NPCTalkDialog>();
    EXPECT_TRUE(shows(g_sceneConfig.at(HENGSHAN).npc.at(300011).dialog));
    hearOut();

    // A timer of a city that is fading out sends nobody anywhere.
    g_autoFindWayInfo = {.desCityID = HENGSHAN, .desNPCID = 300011, .isAutoFindNPC = true};
    push(Packet_S2C_MapSceneInfoNtf{.sceneId = HENGSHAN});
    advance(0.9);
    WorldMapLayer::loadWorldMap();
    advance(2);
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));
}

// Each place's name runs down a plate beside it: no plate lies over another place's plate, nor over its banner.
TEST_BOTH_EDITIONS(CityJourney, TheWorldMapsNamePlatesStandApart) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    openWorldMap();
    std::vector<std::pair<std::string, Rect>> plates, banners;
    for (const Node* place : a<WorldMapPlace>().all()) {
        for (const Node* child : place->children()) {
            const Rect area = child->screenBounds();
            if (dynamic_cast<const DynamicScale9Sprite*>(child)) {
                const auto* name = child->findChild<Label>();
                plates.emplace_back(name ? name->text() : std::string(), area);
            }
            if (child->picturePath() == "UI/374.png") banners.emplace_back("a banner", area);
        }
    }
    ASSERT_GT(plates.size(), 10U);
    for (std::size_t one = 0; one < plates.size(); ++one) {
        for (std::size_t other = one + 1; other < plates.size(); ++other) {
            EXPECT_FALSE(plates[one].second.intersects(plates[other].second))
                << plates[one].first << " and " << plates[other].first;
        }
        for (const auto& [what, banner] : banners) {
            EXPECT_FALSE(plates[one].second.intersects(banner)) << plates[one].first << " and " << what;
        }
    }
}

// A city's name comes up on its plate as the player walks in, while the server's news may be running along the top:
// in every city the plate stands clear of the news band, and of every word on the street, whose signs and names are
// drawn over it.
TEST_BOTH_EDITIONS(CityJourney, TheCitysNamePlateStandsClearOfTheNewsAndTheStreet) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    push(Packet_S2C_SystemNoticeNtf{
        .notices = {{SystemNoticeType::Scrolling, 1, 0, 600, worded("江湖快报", "Tin giang hồ")}}});
    waitFor(a<ColorLayer>().in(a<NoticeMarquee>()));
    int checked = 0;
    for (const auto& [sceneID, entry] : g_worldConfig) {
        const bool isCity = entry.type == WorldEntryType::City || entry.type == WorldEntryType::GangStronghold;
        if (!isCity || !isWorldEntryOpen(entry, roleProgress()) || sceneID == g_leadHero.map_id) continue;
        WorldMapLayer::enterCity(sceneID);
        waitForCity(sceneID);
        const Node& plate = waitFor(picture("UI/0340.png").in(city()));
        const Rect area = plate.screenBounds();
        const Rect name = plate.findChild<Label>()->screenBounds();
        // Each city's scene has a status bar of its own.
        const Node& band = waitFor(a<ColorLayer>().in(a<NoticeMarquee>()));
        // The main city's statue has its name just under the band: there only the name on the plate keeps clear.
        const Rect& kept = sceneID == MAIN_CITY_MAP ? name : area;
        EXPECT_FALSE(kept.intersects(band.screenBounds())) << sceneID << shown(kept, band.screenBounds());
        for (const Node* node : drawnBeside(plate)) {
            const Rect other = node->screenBounds();
            if (isInside(*node, city())) {
                // The seller's glow and sparkles are seen through, round his sign.
                const std::string picture = node->picturePath();
                if (picture.starts_with("Effect/") || picture == "UI/520.png") continue;
                EXPECT_FALSE(name.intersects(other))
                    << sceneID << " the name under " << what(*node) << shown(name, other);
            } else if (!isInside(*node, band)) {
                EXPECT_FALSE(kept.intersects(other)) << sceneID << " under " << what(*node) << shown(kept, other);
            }
        }
        screenshot(fmt::format("city/name-plate-{}", sceneID));
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

// The own figure stands on the place of the role's map, or of the place from which a map without one is reached; the
// map opens on the role's map itself, and stays where it starts for a map that has no place.
TEST_F(CityJourney, TheWorldMapShowsTheOwnFigureWhereTheRoleIs) {
    enterGameAsVeteran();
    g_leadHero.alliance_id = 2;
    struct Case {
        int mapId;
        std::optional<int> place;
        bool centred;
    };
    for (const auto& [mapId, place, centred] : {Case{MAIN_CITY_MAP, MAIN_CITY_MAP, true},
                                                {GANG_BOSS_MAP, GANG_CITY_MAP, false},
                                                {ALLIANCE_ID_START + 4, ALLIANCE_ID_START + 2, false},
                                                {STORYINSTANCE_ID_START + 1, std::nullopt, false}}) {
        g_leadHero.map_id = mapId;
        WorldMapLayer::loadWorldMap();
        waitFor<WorldMapLayer>();
        advance(0.5);
        const WorldMapLayer& map = *findOpen<WorldMapLayer>();
        ASSERT_EQ(map.ownAvatar() != nullptr, place.has_value()) << mapId;
        if (place) {
            const Rect entry = Target(a<WorldMapPlace>().near(CityJourney::place(*place))).find()->screenBounds();
            const MapAvatar& own = *map.ownAvatar();
            EXPECT_TRUE(entry.contains(own.parent()->toScreen(own.position()))) << mapId;
        }
        EXPECT_EQ(map.ground().position() != Point{}, centred) << mapId;
    }
}

// A guest without an account who has reached the step that asks for one goes nowhere from the world map, whatever the
// place: the question comes first, and its answer opens the form that makes the account.
TEST_F(CityJourney, AGuestAtTheAccountStepIsAskedForOneBeforeAnyPlace) {
    enterGameAsVeteran();
    openWorldMap();
    g_platform.isHaveGuest = true;
    preferences().setString(pref::USER_ID, "");
    currentTask = {3, 5, TASK_STEP_RUNNING};
    server.forgetReceived();
    for (const int sceneID : {HENGSHAN, 900001, GANG_CITY_MAP}) {
        tap(place(sceneID));
        EXPECT_TRUE(shows(text("user.tip.bindAccount").in(a<InkAlertLayer>()))) << sceneID;
        EXPECT_FALSE(own().isWalking());
        tap("common.label.cancel");
    }
    EXPECT_EQ(server.count<Packet_C2S_MoveMap>(), 0);
    tap(place(HENGSHAN));
    tap("common.label.ok");
    EXPECT_TRUE(shows(a<AccountRegisterLayer>()));
}

TEST_F(CityJourney, TheWorldMapRefusesAndRecovers) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.player().state<sandbox::StoryPlace>().chapter_id = 8;
    enterGame();
    push(Packet_S2C_WordMapUpdateNtf{{{.id = 21, .value = 1}}});
    // A walk on its way to a place that is not open yet ends at the map, with the map's own yellow words.
    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = 900002};
    WorldMapLayer::loadWorldMap();
    const auto& notOpen = dynamic_cast<Label&>(waitFor(text("common.label.notReachCond").in(a<InkAlertLayer>()), 3));
    EXPECT_EQ(notOpen.color(), Color::YELLOW);
    EXPECT_EQ(notOpen.letterArea().size(), Label(notOpen.text(), 12).letterArea().size());
    EXPECT_FALSE(g_autoFindWayInfo.isAutoFindCity);
    screenshot("city/not-open");
    tap("common.label.ok");
    advance(0.3);
    // The server has taken the ruined city off the map, and the update above one place more.
    EXPECT_FALSE(shows(place(700003)));
    EXPECT_EQ(std::ssize(findOpen<WorldMapLayer>()->ground().findChild<Menu>()->items()), g_worldConfig->size() - 2);
    EXPECT_TRUE(shows(picture("Map/coverCloud.png").in(a<WorldMapPlace>().near(place(900002)))));
    // Under the cloud the place keeps its own picture, not a grey one.
    const auto& clouded = dynamic_cast<const Button&>(*Target(a<WorldMapPlace>().near(place(900002))).find());
    ASSERT_FALSE(clouded.isEnabled());
    const auto* cloudedFace = dynamic_cast<const Sprite*>(clouded.face(Face::Disabled));
    ASSERT_TRUE(cloudedFace);
    EXPECT_TRUE(cloudedFace->isVisible() && !cloudedFace->isGrey());
    EXPECT_EQ(cloudedFace->picturePath(), clouded.face(Face::Normal)->picturePath());
    screenshot("city/clouded");
    tap(place(900002));
    EXPECT_FALSE(own().isWalking());

    g_leadHero.alliance_id = 0;
    tap(place(100003));
    EXPECT_TRUE(tipped("chat.tip.notJoinUnion"));
    g_leadHero.alliance_id = 1;
    tap(place(100003));
    EXPECT_TRUE(tipped("league.label.enterTip"));

    const auto tapFort = [&] { tap(place(GANG_CITY_MAP)); };
    g_leadHero.gangCityID = g_leadHero.iGangId = 0;
    g_wrestWarInfo = WrestWarInfo{{.count_down = Countdown::startingNow(60)}};
    tapFort();
    EXPECT_TRUE(tipped("CITY_TASK_1_3"));
    g_wrestWarInfo.reset();
    tapFort();
    EXPECT_TRUE(tipped("CITY_TASK_1_2"));
    g_leadHero.iGangId = 1;
    g_kGangInfo.kGangInfos = {{.iGangId = 1, .iContris = 10'000'000}};
    g_leadHero.gang_position = GANG_POSITION_COMMON;
    tapFort();
    EXPECT_TRUE(tipped("CITY_TASK_1_4"));
    g_leadHero.gang_position = GANG_POSITION_VICE_CHAIRMAN;
    tapFort();
    tap("common.text.yes");
    EXPECT_EQ(server.count<Packet_C2S_WrestWarApply>(), 1);
    waitUntilGone(a<ProgressHUD>());

    // The server moves a role only to a place of the world map.
    WorldMapLayer::enterCity(STORYINSTANCE_ID_START + 1);
    waitUntilGone(a<ProgressHUD>());
    EXPECT_TRUE(tipped("common.label.moveMapFailed"));
    EXPECT_EQ(g_leadHero.map_id, MAIN_CITY_MAP);

    const Point home = own().position();
    // The map's notices of other roles are dropped while the world is shown, and heard again once the player sets off.
    push(Packet_S2C_MapRoleLoginNtf{stranger(), 600, 600});
    EXPECT_FALSE(mapCrowd.find(STRANGER));
    server.ignore<Packet_C2S_MoveMap>();
    tap(place(HENGSHAN));
    waitFor<ProgressHUD>();
    EXPECT_FALSE(isMapTrafficMuted());
    waitUntil([home] { return own().position() == home; });

    server.answerWith<Packet_C2S_MoveMap>(Packet_S2C_MoveMapResult{HENGSHAN, MoveMapResult::Refused});
    tap(place(HENGSHAN));
    tap(picture("UI/ui_7_56_1.png"));
    EXPECT_TRUE(shows(a<WorldMapLayer>()));
    waitUntil([home] { return own().position() == home; });
    EXPECT_TRUE(tipped("common.label.moveMapFailed"));
    // The player who stays on the world hears nothing of the map again, until he is back in the city.
    push(Packet_S2C_MapRoleLoginNtf{stranger(), 600, 600});
    EXPECT_FALSE(mapCrowd.find(STRANGER));
    tap(picture("UI/ui_7_56_1.png"));
    waitForCity(MAIN_CITY_MAP);
    push(Packet_S2C_MapRoleLoginNtf{stranger(), 600, 600});
    EXPECT_TRUE(mapCrowd.find(STRANGER));
}

}  // namespace
}  // namespace ink::test
