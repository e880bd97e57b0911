#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/tower.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/tower/TowerHangUpLayer.h"
#include "game/screens/tower/TowerLayer.h"
#include "game/screens/tower/TowerListLayer.h"
#include "game/screens/tower/TowerRuleDialog.h"
#include "game/state/BagStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TowerStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_towerScene.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Label.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
#include "sandbox/Story.h"
#include "sandbox/Townsfolk.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/Player.h"

namespace ink::test {
namespace {

constexpr FloorId floorOf(int id) {
    return FloorId{static_cast<std::int16_t>(id)};
}

class TowerJourney : public Journey {
protected:
    void openTower() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/298.png"));
        waitFor<TowerLayer>();
        advance(1);
    }

    /// Opens the hang-up panel and sets it to repeat one floor.
    void repeatAFloor() {
        tap("battle.label.autoFight");
        waitFor<TowerHangUpLayer>();
        tap(picture("UI/ui_7_88_1.png").nth(0));
        tap("TOWER_BATCH_3");
    }

    const MapAvatar& ownFigure() { return *findOpen<TowerLayer>()->g_role_list().at(g_leadHero.roleid); }

    std::string enemyName(FloorId floor, EnemyIndex index) { return towerEnemy(*findTowerFloor(floor), index)->name; }

    /// Taps the enemy that waits, lets the figure walk up to it and plays the fight to its win.
    void beat(FloorId floor, EnemyIndex index) {
        // The figure takes the touch; its name stands above it.
        tap(picture("NPCBody/" + towerEnemy(*findTowerFloor(floor), index)->modelID).in(a<TowerLayer>()));
        advance(4);
        ASSERT_EQ(server.last<Packet_C2S_TowerAtkNpc>().npc_idx, index);
        EXPECT_EQ(server.last<Packet_C2S_TowerAtkNpc>().floor_id, floor);
        tap("battle.label.result");
        tap("common.label.conform");
        advance(1);
    }
};

TEST_BOTH_EDITIONS(TowerJourney, ClimbsAFloorOpensItsBoxAndGoesUpAndBackToTheCity) {
    enterGameAsVeteran();
    openTower();
    // The veteran has passed six floors and beaten the first guard of the seventh.
    ASSERT_GE(server.receivedTypes().size(), 2u);
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorEnter>().floor_id, floorOf(6));
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorStatueQuery>().floor_id, floorOf(6));
    EXPECT_TRUE(shows(commonText("tower.label.floorTip", "", 7)));
    EXPECT_TRUE(shows(containing("6/20")));
    EXPECT_TRUE(shows(containing("2/3")));
    // The attack counter and the guards left are green from caption to count.
    for (const char* caption : {"tower.label.atkTimeCount", "tower.label.enemyCount"}) {
        for (const TextRun& run : dynamic_cast<Label&>(waitFor(containing(commonText(caption)))).runs())
            EXPECT_EQ(run.color, Color::GREEN) << caption;
    }
    EXPECT_GE(server.count<Packet_C2S_GetScenePlayers>(), 1);
    screenshot("tower/floor");
    // The floor's name stands clear of the status bar and of the back-to-city button.
    const Rect plate = picture("UI/ui_13_229.png").in(a<TowerLayer>()).find()->screenBounds();
    EXPECT_FALSE(plate.intersects(picture("UI/ui_13_741.png").find()->screenBounds()));
    EXPECT_FALSE(plate.intersects(picture("UI/ui_13_3.png").find()->screenBounds()));
    // The fight's state clear of its count.
    EXPECT_THAT(allLayoutFaults(runningScene()), testing::IsEmpty());

    beat(floorOf(6), 1);
    EXPECT_EQ(g_towerInfo->lastBeaten(floorOf(6)), 1);
    EXPECT_TRUE(shows(containing("1/3")));
    // Only the floor's first guard took an attack: the further ones leave the count where it was.
    EXPECT_TRUE(shows(containing("6/20")));
    // The boss waits at the right, his name clear of the buttons there.
    EXPECT_THAT(allLayoutFaults(runningScene()), testing::IsEmpty());
    beat(floorOf(6), 2);
    EXPECT_TRUE(g_towerInfo->isCleared(floorOf(6)));
    EXPECT_TRUE(shows("tower.label.clearAllEnemy"));

    // The box of a floor just passed.
    const double money = g_leadHero.money;
    // The floor hears the tap first: the figure walks there as the box opens its reward.
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    tap(picture("Effect/1320082_1_0001.png"));
    waitFor<RewardLayer>();
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 1);
    EXPECT_TRUE(ownFigure().isWalking());
    screenshot("tower/box");
    tap(picture("UI/029.png"));
    // The busy sign stays over the box while it opens, and goes with it.
    EXPECT_TRUE(ProgressHUD::isOpen());
    EXPECT_TRUE(shows(picture("Effect/1320082_1_0001.png")));
    advance(2);
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_EQ(server.count<Packet_C2S_TowerRecvBOX>(), 1);
    EXPECT_GT(g_leadHero.money, money);
    EXPECT_FALSE(shows(picture("Effect/1320082_1_0001.png")));

    // On the highest floor passed the teleporter climbs on by itself.
    tap(picture("Effect/1320048"));
    advance(6);
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorEnter>().floor_id, floorOf(7));
    advance(1);
    EXPECT_TRUE(shows(commonText("tower.label.floorTip", "", 8)));
    EXPECT_TRUE(shows(containing("3/3")));
    EXPECT_TRUE(shows(containing(joinWords({commonText("tower.label.notFight"), ":"}))));
    // Here the boss waits at the left, his name and the arrow over it clear of the counters there.
    beat(floorOf(7), 0);
    // Starting the floor took one attack; the next guard takes none.
    EXPECT_TRUE(shows(containing("5/20")));
    EXPECT_TRUE(shows(containing(joinWords({commonText("tower.label.fighting"), ":"}))));
    beat(floorOf(7), 1);
    EXPECT_TRUE(shows(containing("5/20")));
    screenshot("tower/boss-at-the-left");
    EXPECT_THAT(allLayoutFaults(runningScene()), testing::IsEmpty());

    tap(picture("UI/008.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_TowerFloorExit>(), 1);
    EXPECT_EQ(highestTowerFloorPassed(), floorOf(6));
}

// A fight asked for while the guards rest after the last one is refused with a tip, and nothing moves on.
// The floor's drops are named each in its quality's colour; the rules stand over the floor, a line to each break of
// the table's text, until either of their buttons closes them.
TEST_BOTH_EDITIONS(TowerJourney, NamesTheFloorsDropsAndShowsItsRulesUntilClosed) {
    enterGameAsVeteran();
    openTower();
    tap(picture("UI/ui_7_81_1.png").in(a<TowerLayer>()));
    // The seventh floor's guard drops a blue good and a green one.
    for (const int itemId : {402026, 400144}) {
        const ItemConfig& item = *g_items.find(itemId);
        const auto& name = dynamic_cast<const Label&>(waitFor(text(item.itemName).in(a<TipLayer>())));
        ASSERT_FALSE(name.runs().empty()) << item.itemName;
        EXPECT_EQ(name.runs().front().color, qualityColor(item.quality)) << item.itemName;
    }
    EXPECT_EQ(countOf(a<Label>().in(a<TipLayer>())), 2);
    screenshot("tower/drops");
    tapAt({SCREEN.width / 2, 60});

    const std::string rule = g_tower->rule;
    const std::string firstLine = rule.substr(0, rule.find("<br>"));
    for (const bool byTheCross : {false, true}) {
        tap(picture("UI/ui_7_80_1.png").in(a<TowerLayer>()));
        auto& rules = waitFor<TowerRuleDialog>();
        EXPECT_TRUE(shows(text("tower.label.ruleTipTitle").in(rules)));
        const auto& body = dynamic_cast<const Label&>(waitFor(containing(firstLine).in(rules)));
        EXPECT_EQ(body.text().find("<br>"), std::string::npos);
        EXPECT_EQ(std::ranges::count(body.text(), '\n'), 2);
        if (!byTheCross) screenshot("tower/rules");
        if (byTheCross) {
            tapClose(a<TowerRuleDialog>());
        } else {
            tap(text("common.label.close").in(rules));
        }
        EXPECT_FALSE(findOpen<TowerRuleDialog>());
    }
}

// Each fifth floor shows the statue of its first clearer, where the floor's half of the background puts it; a tap on
// it tells his name in the colour of his inner force, his level and his fight power. Other floors show none.
TEST_BOTH_EDITIONS(TowerJourney, EveryFifthFloorShowsItsFirstClearersStatue) {
    enterGameAsVeteran();
    openTower();
    EXPECT_FALSE(shows(containing("Body/").in(a<TowerLayer>())));
    struct Case {
        int number;
        Point place;
    };
    for (const Case& floor : {Case{5, {368, 156}}, Case{10, {348, 124}}}) {
        TowerLayer::loadTower(FloorNumber{floor.number});
        waitFor<TowerLayer>();
        advance(1);
        ASSERT_TRUE(towerVisit && towerVisit->statue) << floor.number;
        const FloorStatue clearer = *towerVisit->statue;
        const Target figure = picture(fmt::format("Body/{}_1.png", clearer.hero_id)).in(a<TowerLayer>());
        const Node& statue = *waitFor(figure).findAncestor<Button>();
        EXPECT_EQ(statue.position(), floor.place) << floor.number;
        EXPECT_EQ(statue.size(), (Size{52.5, 90.5}));
        EXPECT_TRUE(shows(text(clearer.name).in(a<TowerLayer>())));
        if (floor.number != 5) continue;

        tap(figure);
        const Target tip = a<TipLayer>();
        const auto& name = dynamic_cast<const Label&>(waitFor(containing(clearer.name).in(tip)));
        // The narrow colon, and in Vietnamese a space before the name.
        EXPECT_TRUE(name.runs().front().text.starts_with(withPlainColon(commonText("rank.label.name"))));
        EXPECT_EQ(name.runs().back().color, colorByInnerLevel(clearer.if_lvl));
        EXPECT_TRUE(shows(text(joinWords({commonText("tower.label.FirstKillLvl"), clearer.role_lvl})).in(tip)));
        EXPECT_TRUE(shows(text(joinWords({commonText("tower.label.FirstKillPower"), clearer.fight_power})).in(tip)));
        screenshot("tower/statue");
        tapAt({SCREEN.width / 2, 60});
    }
    TowerLayer::loadTower(FloorNumber{6});
    waitFor<TowerLayer>();
    advance(1);
    EXPECT_FALSE(shows(containing("Body/").in(a<TowerLayer>())));
}

TEST_F(TowerJourney, AFightAskedForRightAfterTheLastIsRefusedWhileTheGuardsRest) {
    enterGameAsVeteran();
    openTower();
    const std::string guard = towerEnemy(*findTowerFloor(floorOf(6)), 1)->modelID;
    tap(picture("NPCBody/" + guard).in(a<TowerLayer>()));
    waitUntil([this] { return server.count<Packet_C2S_TowerAtkNpc>() == 1; });
    tap("battle.label.result");
    tap("common.label.conform");
    advance(0.6);
    const std::string boss = towerEnemy(*findTowerFloor(floorOf(6)), 2)->modelID;
    tap(picture("NPCBody/" + boss).in(a<TowerLayer>()));
    waitUntil([this] { return server.count<Packet_C2S_TowerAtkNpc>() == 2; });
    EXPECT_TRUE(tipped("battle.label.fightCDing"));
    EXPECT_FALSE(findOpen<SingleBattleLayer>());
    EXPECT_EQ(g_towerInfo->lastBeaten(floorOf(6)), 1);

    // Once they have rested, the same tap fights.
    advance(3);
    beat(floorOf(6), 2);
    EXPECT_TRUE(g_towerInfo->isCleared(floorOf(6)));
}

TEST_BOTH_EDITIONS(TowerJourney, BuysAnAttackResetsTheFloorAndPicksALowerFloorFromTheList) {
    // Without a stone in the bag, gold pays for the attack.
    server.playerKind = sandbox::RoleKind::Veteran;
    while (server.player().state<sandbox::Inventory>().consumeModel(400450, 1)) {
    }
    enterGameAsVeteran();
    openTower();
    const double gold = g_leadHero.golds;
    tap(picture("UI/ui_7_3_1.png").in(a<TowerLayer>()));
    screenshot("tower/buy");
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_TowerBuyAtk>(), 1);
    EXPECT_EQ(g_leadHero.golds, gold - g_goldconfig.at(TOWER_ATTACK_PRICE));
    EXPECT_TRUE(shows(containing("7/20")));

    tap("tower.label.reset");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_TowerNpcReset>().floor_id, floorOf(6));
    EXPECT_EQ(g_leadHero.golds, gold - g_goldconfig.at(TOWER_ATTACK_PRICE) - g_goldconfig.at(3011));
    EXPECT_EQ(g_towerInfo->purchased_reset_count, 5);
    EXPECT_TRUE(shows(containing("3/3")));
    EXPECT_TRUE(shows(containing(joinWords({commonText("tower.label.notFight"), ":"}))));
    EXPECT_TRUE(shows(text(enemyName(floorOf(6), 0)).in(a<TowerLayer>())));

    // Below the highest floor passed the teleporter opens the list, on the floor stood on.
    tap(picture("Effect/1320048"));
    advance(6);
    waitFor<TowerListLayer>();
    screenshot("tower/list");
    // A floor beyond shows what its box gives, its gold by the currency's own picture.
    tap(text(commonText("tower.label.floorTip", "", 8)).in(a<TowerListLayer>()));
    EXPECT_TRUE(shows(picture("Equipment/1180003.png").in(a<TowerListLayer>())));
    screenshot("tower/listBox");
    // A touch beside the floor's panel closes it, and the list stays.
    tap(picture("UI/185.png").in(a<TowerListLayer>()));
    EXPECT_FALSE(shows(picture("UI/184.png").in(a<TowerListLayer>())));
    EXPECT_TRUE(findOpen<TowerListLayer>());
    const std::string sixth = commonText("tower.label.floorTip", "", 6);
    tap(text(sixth).in(a<TowerListLayer>()));
    screenshot("tower/listDrops");
    tap("tower.label.enterFloor");
    advance(2);
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorEnter>().floor_id, floorOf(5));
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorStatueQuery>().floor_id, floorOf(5));
    EXPECT_TRUE(shows(sixth));
    EXPECT_TRUE(shows("tower.label.clearAllEnemy"));
}

// Going down, the figure leaves the teleporter it walked to and sinks to the foot of the window where it was put on
// the floor; going up, it rises where it stands.
TEST_F(TowerJourney, AFigureGoingDownSinksWhereItWasPutOnTheFloor) {
    enterGameAsVeteran();
    openTower();
    const Point placed = ownFigure().position();
    tap(picture("Effect/1320048"));
    advance(6);
    waitFor<TowerListLayer>();
    ASSERT_GT(std::abs(ownFigure().position().x - placed.x), 50);
    server.ignore<Packet_C2S_TowerFloorEnter>();
    tap(text(commonText("tower.label.floorTip", "", 6)).in(a<TowerListLayer>()));
    tap("tower.label.enterFloor");
    advance(1);
    ASSERT_EQ(server.last<Packet_C2S_TowerFloorEnter>().floor_id, floorOf(5));
    EXPECT_NEAR(ownFigure().position().x, placed.x, 0.5);
    EXPECT_NEAR(ownFigure().position().y, 0, 0.5);
}

// A touch beside the floor's panel closes it before it goes on to the list: a drag of the list, which chooses no row,
// leaves no panel open.
TEST_F(TowerJourney, DraggingTheFloorListClosesTheFloorsPanel) {
    enterGameAsVeteran();
    openTower();
    tap(picture("Effect/1320048"));
    advance(6);
    waitFor<TowerListLayer>();
    ASSERT_TRUE(shows(picture("UI/184.png").in(a<TowerListLayer>())));
    drag(text(commonText("tower.label.floorTip", "", 9)).in(a<TowerListLayer>()), {0, 60});
    EXPECT_TRUE(findOpen<TowerListLayer>());
    EXPECT_FALSE(shows(picture("UI/184.png").in(a<TowerListLayer>())));
    EXPECT_FALSE(shows(picture("UI/186.png").in(a<TowerListLayer>())));
}

// A floor's row tells under its number whether every enemy there is beaten or only some; after a reset, or where the
// player never fought, it tells nothing and the number stands alone in the middle. A locked row shows what its box
// gives, with no way in.
TEST_F(TowerJourney, AFloorsRowTellsWhetherItIsPassedOrBeingFought) {
    enterGameAsVeteran();
    openTower();
    const struct {
        FloorId floor;
        std::optional<EnemyIndex> beaten;
        const char* state;
    } rows[] = {{floorOf(4), enemyCount(floorOf(4)) - 1, "tower.label.passFloor"},
                {floorOf(3), enemyCount(floorOf(3)) - 2, "tower.label.fighting"},
                {floorOf(5), NONE_BEATEN, nullptr},
                {floorOf(7), 0, "tower.label.fighting"},
                {floorOf(8), std::nullopt, nullptr}};
    for (const auto& row : rows) {
        if (row.beaten) {
            g_towerInfo->atked_floor[row.floor] = *row.beaten;
        } else {
            g_towerInfo->atked_floor.erase(row.floor);
        }
    }
    tap(picture("Effect/1320048"));
    advance(6);
    waitFor<TowerListLayer>();
    for (const auto& row : rows) {
        SCOPED_TRACE(toInt(row.floor));
        // Rows scrolled out of sight are read all the same.
        const std::string wanted = commonText("tower.label.floorTip", "", toInt(numberOf(row.floor)));
        const Node* number = nullptr;
        const std::function<void(const Node&)> look = [&](const Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            if (label && label->text() == wanted) number = &node;
            for (const Node* child : node.children()) look(*child);
        };
        look(waitFor<TowerListLayer>());
        ASSERT_NE(number, nullptr);
        std::vector<std::string> lines;
        for (const Node* child : number->parent()->children()) {
            if (const auto* label = dynamic_cast<const Label*>(child)) lines.push_back(label->text());
        }
        EXPECT_EQ(lines.size(), row.state ? 2U : 1U) << fmt::format("{}", lines);
        if (row.state) {
            EXPECT_EQ(lines.back(), commonText(row.state));
        }
        const Size face = number->parent()->size();
        EXPECT_EQ(number->position().y > face.height / 2, row.state != nullptr) << "the number rises above its state";
    }

    tap(text(commonText("tower.label.floorTip", "", toInt(numberOf(floorOf(7))))).in(a<TowerListLayer>()));
    EXPECT_TRUE(shows(picture("UI/184.png").in(a<TowerListLayer>())));
    EXPECT_FALSE(shows(text("tower.label.enterFloor").in(a<TowerListLayer>())));
}

// A hero card among a passed floor's drops carries its badge; the same card in a floor's box shows its picture alone.
TEST_F(TowerJourney, OnlyTheDropsOfAPassedFloorMarkAHeroCard) {
    enterGameAsVeteran();
    openTower();
    // The shipped tower gives no hero card: the tables, loaded anew at each start, take one for this run.
    const ItemReward card{.id = 402301, .quality = 1, .count = 1};
    for (const int reward : {g_tower->floorList.at(7).box.rewardID, 51, 52, 53}) {
        const_cast<TowerReward&>(g_tower->rewardList.at(reward)).item.push_back(card);
    }
    ASSERT_EQ(g_items.at(card.id).itemType, ItemType::HeroCard);
    const auto badged = [this] { return shows(picture("UI/ui_4_168.png").in(a<TowerListLayer>())); };

    tap(picture("Effect/1320048"));
    advance(6);
    waitFor<TowerListLayer>();
    tap(text(commonText("tower.label.floorTip", "", 8)).in(a<TowerListLayer>()));
    ASSERT_TRUE(shows(picture("UI/184.png").in(a<TowerListLayer>())));
    ASSERT_TRUE(shows(picture(g_items.at(card.id).iconPath()).in(a<TowerListLayer>())));
    EXPECT_FALSE(badged()) << "a box's card";
    tap(text(commonText("tower.label.floorTip", "", 6)).in(a<TowerListLayer>()));
    ASSERT_TRUE(shows(picture("UI/186.png").in(a<TowerListLayer>())));
    EXPECT_TRUE(badged()) << "a dropped card";
}

// The money and gold of a floor's box are told rounded down, as the purse shows them, also where the table gives a
// fraction.
TEST_F(TowerJourney, ABoxsMoneyAndGoldAreToldRoundedDown) {
    enterGameAsVeteran();
    openTower();
    auto& box = const_cast<TowerReward&>(g_tower->rewardList.at(g_tower->floorList.at(7).box.rewardID));
    box.money = 12345.7;
    box.gold = 10.9;

    tap(picture("Effect/1320048"));
    advance(6);
    waitFor<TowerListLayer>();
    tap(text(commonText("tower.label.floorTip", "", 8)).in(a<TowerListLayer>()));
    const auto told = [this](int icon, std::string_view name, std::string_view amount) {
        tap(picture(fmt::format("Equipment/{}.png", icon)).in(a<TowerListLayer>()));
        return shows(text(joinWords({commonText(name), "*", std::string(amount)})));
    };
    EXPECT_TRUE(told(1180004, "common.label.money", "12345"));
    EXPECT_TRUE(told(1180003, "common.label.gold", "10"));
}

// A floor that the server refuses, or never answers, leaves the floor shown as it was: the figure that left for it
// stands again where it set off, and walks.
TEST_F(TowerJourney, AFloorRefusedOrNeverAnsweredLeavesTheFigureStandingWhereItLeft) {
    enterGameAsVeteran();
    openTower();
    // Where the figure stands once it has walked to the teleporter, and sets off from.
    Point standing;
    const auto leaveForTheSixth = [this, &standing] {
        tap(picture("Effect/1320048"));
        advance(6);
        waitFor<TowerListLayer>();
        standing = ownFigure().position();
        tap(text(commonText("tower.label.floorTip", "", 6)).in(a<TowerListLayer>()));
        server.ignore<Packet_C2S_TowerFloorEnter>();
        tap("tower.label.enterFloor");
        advance(1);
        ASSERT_FALSE(ownFigure().sprite().isVisible()) << "gone down";
    };

    leaveForTheSixth();
    push(Packet_S2C_TowerFloorEnterResult{.result = FloorEnterResult{1}});
    settle();
    EXPECT_TRUE(ownFigure().sprite().isVisible());
    EXPECT_FALSE(ownFigure().isLock);
    EXPECT_EQ(ownFigure().position(), standing);
    EXPECT_TRUE(shows(commonText("tower.label.floorTip", "", 7)));

    leaveForTheSixth();
    advance(REPLY_TIMEOUT + 1);
    EXPECT_TRUE(ownFigure().sprite().isVisible());
    EXPECT_FALSE(ownFigure().isLock);
    EXPECT_EQ(ownFigure().position(), standing);
}

// A stone in the bag pays for the attack; the tower shows the new count, and only a use from the bag tells of it in a
// tip.
TEST_F(TowerJourney, BuysAnAttackWithAStoneAndShowsTheCountWithoutATip) {
    enterGameAsVeteran();
    openTower();
    const int stones = getCurrentItemCount(400450);
    ASSERT_GT(stones, 0);
    const int attacks = g_towerInfo->rest_count;
    tap(picture("UI/ui_7_3_1.png").in(a<TowerLayer>()));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_UseAddTowerAtkItem>().count, 1);
    EXPECT_EQ(g_towerInfo->rest_count, attacks + 1);
    EXPECT_EQ(getCurrentItemCount(400450), stones - 1);
    EXPECT_TRUE(shows(containing(fmt::format("{}/20", attacks + 1))));
    for (const std::string& tip : tips) EXPECT_EQ(tip.find(commonText("tower.atk.add")), std::string::npos) << tip;
    expectSameItems();

    // A stone that fills the attacks rewrites the count alone: the buy button keeps the state it had.
    const TowerProgress& progress = *g_towerInfo;
    Packet_S2C_TowerQueryResult nearlyFull{progress.floor_id, static_cast<std::int16_t>(g_tower->atkChanceBound - 1),
                                           static_cast<std::int16_t>(progress.purchased_atk_count),
                                           static_cast<std::int16_t>(progress.purchased_reset_count)};
    for (const auto& [floor, beaten] : progress.atked_floor)
        nearlyFull.atked_floor.push_back({floor, static_cast<std::int8_t>(beaten)});
    push(nearlyFull);
    const auto buyButton = [this] {
        return waitFor(picture("UI/ui_7_3_1.png").in(a<TowerLayer>())).findAncestor<Button>();
    };
    ASSERT_TRUE(buyButton()->isEnabled());
    tap(picture("UI/ui_7_3_1.png").in(a<TowerLayer>()));
    tap("common.label.yes");
    EXPECT_EQ(g_towerInfo->rest_count, g_tower->atkChanceBound);
    EXPECT_TRUE(shows(containing(fmt::format("{0}/{0}", g_tower->atkChanceBound))));
    EXPECT_TRUE(buyButton()->isEnabled());
    // The next tap tells that the attacks are full, and asks nothing.
    tap(picture("UI/ui_7_3_1.png").in(a<TowerLayer>()));
    EXPECT_TRUE(tipped("tower.tip.fullAtkCount"));
    EXPECT_FALSE(shows("common.label.yes"));
}

// Stones fill the attacks up to their cap; one that the bag uses beyond it is refused and stays in the bag.
TEST_F(TowerJourney, StonesFillTheAttacksUpToTheirCapAndOneBeyondItStaysInTheBag) {
    enterGameAsVeteran();
    openTower();
    for (int stone = 0; stone < 20 && g_towerInfo->rest_count < g_tower->atkChanceBound; ++stone) {
        tap(picture("UI/ui_7_3_1.png").in(a<TowerLayer>()));
        tap("common.label.yes");
    }
    ASSERT_EQ(g_towerInfo->rest_count, g_tower->atkChanceBound);
    const int stones = getCurrentItemCount(400450);
    const std::optional<std::int64_t> stone = getCurrentItemId(400450);
    ASSERT_TRUE(stone);

    // As the bag uses one.
    ASSERT_TRUE(bagRequests.beginUse(ItemType::TowerStone, {.itemId = *stone, .modelId = 400450}));
    send(Packet_C2S_UseAddTowerAtkItem{*stone, 1});
    advance(1);
    EXPECT_TRUE(tipped("tower.label.useItemFailed"));
    EXPECT_EQ(g_towerInfo->rest_count, g_tower->atkChanceBound);
    EXPECT_EQ(getCurrentItemCount(400450), stones);
    expectSameItems();
}

TEST_BOTH_EDITIONS(TowerJourney, SweepsAFloorAgainAndAgainCountingDownFromWhatWasStarted) {
    enterGameAsVeteran();
    openTower();
    tap("battle.label.autoFight");
    waitFor<TowerHangUpLayer>();
    EXPECT_TRUE(shows(commonText("TOWER_BATCH_5", 6)));
    EXPECT_TRUE(shows(containing(commonText("TOWER_BATCH_6") + " 0")));

    // Repeat the highest floor passed, as often as the attacks allow: each run after the first needs a reset.
    tap(picture("UI/ui_7_88_1.png").nth(0));
    tap("TOWER_BATCH_3");
    tap("common.label.max");
    EXPECT_TRUE(shows(text("6").in(a<TowerHangUpLayer>())));
    EXPECT_TRUE(shows(text("110").in(a<TowerHangUpLayer>())));
    EXPECT_TRUE(shows(text("00:12:00")));
    screenshot("tower/hangUp");
    const double gold = g_leadHero.golds;
    tap("common.label.start");
    tap("common.label.yes");
    const auto order = server.last<Packet_C2S_TowerHangUpStart>();
    EXPECT_EQ(order.hang_type, SweepKind::RepeatFloor);
    EXPECT_EQ(order.start_floor, floorOf(5));
    EXPECT_EQ(order.end_floor, floorOf(5));
    EXPECT_EQ(order.hang_count, 6);
    EXPECT_TRUE(shows("common.label.stop"));

    advance(121);
    EXPECT_EQ(g_towerInfo->rest_count, 5);
    // The floor beneath waits for the progress that the stop asks for: its counters and its enemies change together.
    const auto attacksShown = [this](int left) {
        return shows(containing(fmt::format("{}/{}", left, g_tower->atkChanceBound)).in(a<TowerLayer>()));
    };
    EXPECT_TRUE(attacksShown(6));
    EXPECT_FALSE(attacksShown(5));
    EXPECT_TRUE(shows(containing(uncapitalized(commonText("common.label.money")))));
    // One attack fewer is left; the gold is the sweep's, as it was confirmed.
    EXPECT_TRUE(shows(containing(commonText("TOWER_BATCH_6") + " 5")));
    EXPECT_TRUE(shows(text("110").in(a<TowerHangUpLayer>())));
    // New choices price the next hang-up; they neither restart this one's countdown nor cut it.
    tap(picture("UI/ui_7_88_1.png").nth(0));
    tap("TOWER_BATCH_4");
    advance(1);
    // The label ticks once a second, so where it stands in its second depends on the traffic before: one second
    // either way, but neither the fresh twelve minutes of a restart nor the shorter time of the new choices.
    EXPECT_TRUE(shows(text("00:09:58")) || shows(text("00:09:59")));
    screenshot("tower/hangUpRunning");

    tap("battle.label.accelerate");
    screenshot("tower/hangUpAccelerate");
    tap("common.label.yes");
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_TowerHangUpAcc>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_TowerHangUpStop>(), 1);
    EXPECT_GE(server.count<Packet_C2S_TowerQUERY>(), 2);
    EXPECT_EQ(g_towerInfo->rest_count, 0);
    EXPECT_TRUE(attacksShown(0));
    // The purse pays the resets that the panel estimated and the ten minutes that were left.
    EXPECT_EQ(g_leadHero.golds, gold - 110 - 10);
    EXPECT_TRUE(shows("common.label.start"));
    EXPECT_EQ(g_towerInfo->floor_id, floorOf(6)) << "the floor shown stays";

    tapClose();
    EXPECT_FALSE(findOpen<TowerHangUpLayer>());
}

TEST_F(TowerJourney, AnAccelerationCostsTheBegunMinutesThatThePlayerWasAsked) {
    enterGameAsVeteran();
    openTower();
    repeatAFloor();
    tap("common.label.max");
    const double gold = g_leadHero.golds;
    tap("common.label.start");
    tap("common.label.yes");
    // A minute into the first attack's two, eleven begun minutes of the twelve are left.
    advance(61);
    tap("battle.label.accelerate");
    EXPECT_TRUE(shows(containing(joinWords({commonText("common.alert.askCost"), formatNumber(11)}))));
    tap("common.label.yes");
    advance(1);
    ASSERT_EQ(server.count<Packet_C2S_TowerHangUpAcc>(), 1);
    EXPECT_EQ(g_leadHero.golds, gold - 110 - 11);
}

// A hang-up that has run out prices the next one from the progress that its stop asked for: the reset that it bought
// makes the next one dearer.
TEST_F(TowerJourney, TheNextHangUpIsPricedFromTheResetsTheLastOneBought) {
    enterGameAsVeteran();
    openTower();
    repeatAFloor();
    // The floor is cleared, so its one run takes the fifth reset of the day.
    EXPECT_TRUE(shows(text(formatNumber(towerResetPrice(5))).in(a<TowerHangUpLayer>())));
    tap("common.label.start");
    tap("common.label.yes");
    advance(SECONDS_PER_SWEPT_ATTACK + 2);
    ASSERT_TRUE(shows(text("common.label.start").in(a<TowerHangUpLayer>())));
    EXPECT_EQ(g_towerInfo->purchased_reset_count, 5);
    EXPECT_TRUE(shows(text(formatNumber(towerResetPrice(6))).in(a<TowerHangUpLayer>())));
}

TEST_F(TowerJourney, ADropListClosedByATouchBesideItGivesTheTimesBack) {
    enterGameAsVeteran();
    openTower();
    repeatAFloor();
    EXPECT_TRUE(shows(text("common.label.max")));
    // The start floor's list covers the times while it is open; a touch beside it closes it, and they are back.
    tap(picture("UI/ui_7_88_1.png").nth(1));
    EXPECT_FALSE(shows(text("common.label.max")));
    tapAt({SCREEN.width / 2, 290});
    EXPECT_FALSE(shows(commonText("TOWER_BATCH_5", 1)));
    EXPECT_TRUE(shows(text("common.label.max")));
    EXPECT_TRUE(findOpen<TowerHangUpLayer>());
}

// The times are held to the attacks left as the keypad closes; only times held to nothing write "0" back.
TEST_F(TowerJourney, TheTimesBoxIsHeldToTheAttacksLeft) {
    enterGameAsVeteran();
    openTower();
    const int left = g_towerInfo->rest_count;
    ASSERT_GT(left, 1);
    const auto timesShown = [this](const std::string& times) { return shows(text(times).in(a<TowerHangUpLayer>())); };
    const auto typeTimes = [this](const std::string& shown, std::string_view digits) {
        tap(text(shown).in(a<TowerHangUpLayer>()));
        for (int i = 0; i < 4; ++i) director().pressKey(ink::Key::Backspace);
        director().typeText(digits);
        director().pressKey(ink::Key::Enter);
        settle();
    };
    repeatAFloor();
    EXPECT_TRUE(timesShown("1"));
    typeTimes("1", "9999");
    EXPECT_TRUE(timesShown(std::to_string(left)));
    EXPECT_TRUE(shows(containing(commonText("TOWER_BATCH_6") + " " + std::to_string(left))));
    typeTimes(std::to_string(left), "");
    EXPECT_TRUE(timesShown("0"));
    EXPECT_TRUE(shows(containing(commonText("TOWER_BATCH_6") + " 0")));
    tapClose();

    // No attacks left: repeating puts "0" in.
    g_towerInfo->rest_count = 0;
    repeatAFloor();
    EXPECT_TRUE(timesShown("0"));
    tapClose();

    // A start floor that the table lacks sweeps nothing, and the times stay as they were put in.
    g_towerInfo->rest_count = left;
    towerVisit->passMaxFloor_idx = NO_FLOOR;
    repeatAFloor();
    EXPECT_TRUE(shows(containing(commonText("TOWER_BATCH_6") + " 0")));
    EXPECT_TRUE(timesShown("1"));
}

TEST_BOTH_EDITIONS(TowerJourney, AStartAnsweredAfterThePanelWasClosedStartsNothing) {
    enterGameAsVeteran();
    openTower();
    repeatAFloor();
    tap("common.label.max");
    server.ignore<Packet_C2S_TowerHangUpStart>();
    tap("common.label.start");
    tap("common.label.yes");
    ASSERT_EQ(server.count<Packet_C2S_TowerHangUpStart>(), 1);
    waitWhileBusy();
    tapClose();
    EXPECT_FALSE(findOpen<TowerHangUpLayer>());
    EXPECT_EQ(server.count<Packet_C2S_TowerHangUpStop>(), 1);

    push(Packet_S2C_TowerHangUpStartResult{.result = SweepStartResult::Started});
    EXPECT_FALSE(towerHangUp.running);
    tap("battle.label.autoFight");
    waitFor<TowerHangUpLayer>();
    EXPECT_TRUE(shows(text("common.label.start").in(a<TowerHangUpLayer>())));
}

// The same answer, come once the panel has opened again and started anew: it is the stopped start's, and the new
// start waits for its own behind the busy indicator.
TEST_F(TowerJourney, AStartAnsweredAfterItsStopIsNotTheAnswerOfTheNextStart) {
    enterGameAsVeteran();
    openTower();
    repeatAFloor();
    server.ignore<Packet_C2S_TowerHangUpStart>();
    tap("common.label.start");
    tap("common.label.yes");
    waitWhileBusy();
    tapClose();
    repeatAFloor();
    tap("common.label.start");
    tap("common.label.yes");
    ASSERT_EQ(server.count<Packet_C2S_TowerHangUpStart>(), 2);

    push(Packet_S2C_TowerHangUpStartResult{.result = SweepStartResult{2}});
    EXPECT_FALSE(tipped("TOWER_ERROR_2"));
    EXPECT_TRUE(ProgressHUD::isOpen());
    push(Packet_S2C_TowerHangUpStartResult{.result = SweepStartResult::Started});
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_TRUE(shows(text("common.label.stop").in(a<TowerHangUpLayer>())));
}

TEST_F(TowerJourney, OthersComeAndGoTheFullBackgroundIsFetchedAndOutsideWaysInKeepToTheProgress) {
    enterGameAsVeteran();
    openTower();
    // The package's file of that name only stands in.
    EXPECT_EQ(server.web.count("Map/1210030.jpg"), 1);
    const MapRoleInfo townsman = sandbox::Townsfolk::cast().at(2);
    const std::string visitor = townsman.name;
    EXPECT_FALSE(shows(containing(visitor)));
    advance(5);
    EXPECT_TRUE(shows(containing(visitor)));
    // The visitor looks as the city shows him: his alliance's flag and his round stand beside his name.
    const AvatarInfo came = findOpen<TowerLayer>()->g_role_list().at(townsman.charac_id)->info;
    ASSERT_NE(townsman.alliID, 0);
    ASSERT_NE(townsman.innerForceRound, 0);
    EXPECT_EQ(came.alliID, townsman.alliID);
    EXPECT_EQ(came.innerForceRound, townsman.innerForceRound);
    EXPECT_EQ(came.evil_val, townsman.evil_val);
    EXPECT_EQ(came.gangName, townsman.totems);
    EXPECT_EQ(came.suit_effect, townsman.suit_effect);
    screenshot("tower/visitor");
    advance(10);
    EXPECT_FALSE(shows(containing(visitor)));

    // A move notice about the own role does not move the own figure.
    const Point before = waitFor(containing(g_leadHero.rolename).in(a<TowerLayer>())).position();
    push(Packet_S2C_MapRoleMove{g_leadHero.roleid, 100, 100, 1200, 700});
    advance(2);
    EXPECT_EQ(waitFor(containing(g_leadHero.rolename).in(a<TowerLayer>())).position(), before);
    const TowerLayer& tower = *findOpen<TowerLayer>();
    const MapAvatar& own = *tower.g_role_list().at(g_leadHero.roleid);
    const Point ownPlace = own.position();
    push(Packet_S2C_MapRoleMove{g_leadHero.roleid, 100, 100, 1200, 700});
    advance(1);
    EXPECT_EQ(own.position(), ownPlace);

    // Another player's walk goes on from where the figure stands, whatever source the notice names: it does not leap.
    const std::int64_t standing = sandbox::Townsfolk::cast().at(0).charac_id;
    const MapAvatar& walker = *tower.g_role_list().at(standing);
    const Point stood = walker.position();
    push(Packet_S2C_MapRoleMove{standing, 1200, 100, 640, 400});
    advance(0.05);
    EXPECT_LT((walker.position() - stood).length(), 30) << "from " << stood.x << "," << stood.y;
    EXPECT_TRUE(walker.isWalking());

    tap(picture("UI/008.png"));
    waitFor<SceneLayer>();
    // The highest floor passed is number 6: a floor beyond the next opens the default one with a tip.
    TowerListLayer::gotoFloor(FloorNumber{9});
    EXPECT_TRUE(tipped("UPGRADE_HERO_22"));
    waitFor<TowerLayer>();
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorEnter>().floor_id, floorOf(6));
    tap(picture("UI/008.png"));
    waitFor<SceneLayer>();
    TowerListLayer::gotoFloor(FloorNumber{5});
    waitFor<TowerLayer>();
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorEnter>().floor_id, floorOf(4));
    // Every fifth floor shows the statue of its first clearer.
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    tap(picture("Body/100001_1.png"));
    EXPECT_TRUE(shows(containing(commonText("tower.label.FirstKillLvl"))));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 1);
    EXPECT_TRUE(ownFigure().isWalking());
    screenshot("tower/statue");

    // From within the tower, as from the hero screen of its menu, a floor passed opens although the one shown is
    // lower.
    TowerListLayer::gotoFloor(FloorNumber{6});
    waitFor<TowerLayer>();
    advance(1);
    EXPECT_FALSE(tipped("UPGRADE_HERO_22"));
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorEnter>().floor_id, floorOf(5));
}

// The walker of the floor strides on where it arrives until the server stops it; the one who stands steps away later,
// and stops there in its turn.
TEST_F(TowerJourney, OthersWalkOnTheFloorUntilTheServerStopsThem) {
    enterGameAsVeteran();
    tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
    tap(picture("UI/298.png"));
    const TowerLayer& tower = waitFor<TowerLayer>();
    const std::int64_t walking = sandbox::Townsfolk::cast().at(1).charac_id;
    waitUntil([&] { return tower.g_role_list().contains(walking); });
    const MapAvatar& walker = *tower.g_role_list().at(walking);
    const auto strides = [](const MapAvatar& figure) { return figure.sprite().picturePath().ends_with("_pd"); };
    waitUntil([&] { return !walker.isWalking(); }, 1);
    EXPECT_TRUE(strides(walker)) << "it has arrived, and strides on until it is stopped";
    waitUntil([&] { return !strides(walker); }, 1);

    // The one who stands steps aside and back.
    const MapAvatar& stander = *tower.g_role_list().at(sandbox::Townsfolk::cast().at(0).charac_id);
    const Point stood = stander.position();
    waitUntil([&] { return stander.isWalking(); }, 7);
    waitUntil([&] { return !stander.isWalking() && !strides(stander); }, 2);
    EXPECT_GT(std::abs(stander.position().x - stood.x), 20) << "it stepped aside";
    waitUntil([&] { return stander.isWalking(); }, 2);
    waitUntil([&] { return !stander.isWalking() && !strides(stander); }, 2);
    EXPECT_LT((stander.position() - stood).length(), 1) << "and back";

    // The visitor who dropped in goes down again: it sinks to the foot of the window before it goes.
    const std::int64_t dropped = sandbox::Townsfolk::cast().at(3).charac_id;
    waitUntil([&] { return tower.g_role_list().contains(dropped) && !tower.g_role_list().at(dropped)->hasActions(); },
              5);
    const double landed = tower.g_role_list().at(dropped)->position().y;
    waitUntil([&] { return tower.g_role_list().at(dropped)->position().y < landed - 20; }, 12);
    waitUntil([&] { return !tower.g_role_list().contains(dropped); }, 1);
}

// A player who walks off as soon as he has come, before his entrance has ended, sets off from where he has got to and
// stays where he walked: his landing, whether he came up or dropped in, no longer puts him back.
TEST_F(TowerJourney, AVisitorWhoWalksOffBeforeHeHasLandedStaysWhereHeWalked) {
    enterGameAsVeteran();
    openTower();
    const TowerLayer& tower = *findOpen<TowerLayer>();
    const MapRoleInfo like = sandbox::Townsfolk::cast().at(0);
    constexpr std::int16_t PLACE_X = 400, WALKED_X = 800, Y = 600;
    std::int64_t visitor = 7'000'001;
    for (const FloorWay way : {FloorWay::Up, FloorWay::Down}) {
        ++visitor;
        push(Packet_S2C_TowerFloorLoginNtf{.flag = way,
                                           .charac_id = visitor,
                                           .floor_id = g_towerInfo->floor_id,
                                           .hero_id = like.hero_id,
                                           .x = PLACE_X,
                                           .y = Y,
                                           .name = "visitor"});
        waitUntil([&] { return tower.g_role_list().contains(visitor); }, 1);
        advance(0.2);
        push(Packet_S2C_MapRoleMove{visitor, PLACE_X, Y, WALKED_X, Y});
        advance(4);
        const MapAvatar& figure = *tower.g_role_list().at(visitor);
        const Point walked{WALKED_X * SCREEN.width / WEB_SIZE_W, SCREEN.height - Y * SCREEN.height / WEB_SIZE_H};
        EXPECT_LT((figure.position() - walked).length(), 1)
            << (way == FloorWay::Up ? "up" : "down") << ": at " << figure.position().x << "," << figure.position().y;
    }
}

// The players on the floor stand apart, those who come up and drop in among them too: no name meets another's, nor the
// title over another's head, once each stands in its place.
TEST_BOTH_EDITIONS(TowerJourney, KeepsTheNamesOnTheFloorApart) {
    enterGameAsVeteran();
    openTower();
    constexpr double FRAME = 0.1;
    for (double passed = 0; passed < 20; passed += FRAME) {
        advance(FRAME);
        // A figure that walks, rises or drops may pass another's name on its way.
        const TowerLayer& tower = *findOpen<TowerLayer>();
        if (std::ranges::any_of(tower.g_role_list(), [](const auto& each) { return each.second->hasActions(); })) {
            continue;
        }
        const std::vector<std::string> faults = figureNameFaults(tower);
        if (faults.empty()) continue;
        screenshot("tower/names-meet");
        FAIL() << "after " << passed << " s:\n  " << fmt::format("{}", fmt::join(faults, "\n  "));
    }
}

TEST_BOTH_EDITIONS(TowerJourney, PlaysTheTowerSeries) {
    server.playerKind = sandbox::RoleKind::New;
    record().level = server.player().state<sandbox::Roster>().heroes.front().level = 20;
    server.player().state<sandbox::StoryPlace>().moveTo({4, 1});
    record().guid_step = GUIDE_BETWEEN_SERIES;
    enterGame();
    Player player{*this};
    player.playUntil([] { return g_leadHero.guid_step != GUIDE_BETWEEN_SERIES; });
    player.playSeries();
    EXPECT_EQ(record().guid_step, GUIDE_BETWEEN_SERIES);
    EXPECT_EQ(server.count<Packet_C2S_TowerAtkNpc>(), 3);
    EXPECT_EQ(server.count<Packet_C2S_TowerRecvBOX>(), 1);
    EXPECT_TRUE(g_towerInfo->isCleared(floorOf(0)));
    EXPECT_TRUE(findOpen<SceneLayer>());
}

}  // namespace
}  // namespace ink::test
