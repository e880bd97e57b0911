#include <fmt/format.h>

#include "game/formulas/Attributes.h"
#include "game/formulas/meridians.h"
#include "game/protocol/protocol_c2s_meridian.h"
#include "game/protocol/protocol_s2c_meridian.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/meridians/MeridianInfoLayer.h"
#include "game/screens/meridians/MeridianLayer.h"
#include "game/state/CultivationChoices.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/state/MeridianStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
#include "sandbox/Meridians.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::FieldsAre;

constexpr int LEAD = FIRST_ROLE_HERO_ID;
/// The veteran's first meridian has points 1 to 4 open; point 5 follows point 3 or 4 and raises dodge.
constexpr int NEXT_POINT = 5, DODGE = 8;
constexpr int NEXT_POINT_COST = 700, NEXT_POINT_DODGE = 5;
/// The fourth meridian is locked until one of its maps is spent; the veteran holds a stack of them.
constexpr int LOCKED = 4, LOCKED_MAP = 403540;

double effectOf(int heroId, int type) {
    for (const HeroEffect& effect : findOwnedHero(heroId)->effects) {
        if (effect.type == type) return effect.effect;
    }
    return 0;
}

class MeridiansJourney : public Journey {
protected:
    MeridianLayer& openTab() {
        BaseLayer::show(Page::GeneralInfo);
        tap("R_70");
        auto& tab = waitFor<MeridianLayer>();
        waitFor(tagged(NEXT_POINT).in(a<MeridianLayer>()));
        return tab;
    }

    /// Shows one of the five meridians, declining the question of a locked one.
    void pickMeridian(int meridian) {
        tap(picture(fmt::format("UI/ui_7_{}_1.png", meridian + 148)).in(a<MeridianLayer>()));
        if (shows(text("common.label.no"))) tap("common.label.no");
    }
};

TEST_BOTH_EDITIONS(MeridiansJourney, OpensAHighlightedPointAndResetsTheMeridian) {
    enterGameAsVeteran();
    const MeridianLayer& tab = openTab();
    EXPECT_EQ(server.last<Packet_c2s_HeroMeridianInfo>().heroID, LEAD);
    EXPECT_EQ(tab.shownMeridian(), 1);
    screenshot("meridians/tab");

    const double antecedents = g_leadHero.antecedents, dodge = effectOf(LEAD, DODGE);
    tap(tagged(NEXT_POINT).in(a<MeridianLayer>()));
    waitFor(text("ROLE_CHANNEL_13"));
    screenshot("meridians/point");
    tap("ROLE_CHANNEL_27");
    tap("common.label.yes");
    advance(0.1);
    EXPECT_TRUE(shows(picture("Effect/1320139"))) << "the tab that asked celebrates the raise";
    settle();
    EXPECT_THAT(server.last<Packet_c2s_HeroMeridianUpdate>(), FieldsAre(LEAD, 1, NEXT_POINT));
    EXPECT_EQ(getPointLevel(1, NEXT_POINT), 1);
    EXPECT_EQ(g_leadHero.antecedents, antecedents - NEXT_POINT_COST);
    EXPECT_EQ(effectOf(LEAD, DODGE), dodge + NEXT_POINT_DODGE);

    // Raising an open point asks nothing.
    tap(tagged(NEXT_POINT).in(a<MeridianLayer>()));
    waitFor(text("ROLE_CHANNEL_14"));
    EXPECT_TRUE(shows(containing(commonText("ROLE_CHANNEL_6"))));
    screenshot("meridians/point-open");
    tap("R_10");
    settle();
    EXPECT_EQ(getPointLevel(1, NEXT_POINT), 2);

    const double money = g_leadHero.money;
    const AttrMap sums = calculateSingleMerdianAddAttr(1);
    tap("ROLE_CHANNEL_1");
    tap("common.label.yes");
    settle();
    EXPECT_THAT(server.last<Packet_c2s_HeroMeridianReset>(), FieldsAre(LEAD, 1));
    EXPECT_EQ(g_leadHero.money, money - meridianResetCost(findOwnedHero(LEAD)->level));
    EXPECT_EQ(g_leadHero.antecedents, server.player().state<sandbox::RoleRecord>().antecedents);
    EXPECT_FALSE(isHeroMeridianCanReset(1));
    EXPECT_GT(attrValue(sums, DODGE), 0);
    EXPECT_EQ(effectOf(LEAD, DODGE), dodge);
    screenshot("meridians/reset");
}

// A point at the top level has no next value and no cost, and its button only says so; antecedents one short of a cost
// are refused, and exactly the cost is enough.
TEST_F(MeridiansJourney, APointAtTheTopSendsNothingAndAnExactCostIsEnough) {
    enterGameAsVeteran();
    openTab();
    constexpr int OPEN_POINT = 1;
    for (ListedMeridian& listed : meridians) {
        for (OpenedPoint& point : listed.points) {
            if (listed.meridianID == 1 && point.pointID == OPEN_POINT) point.level = MERIDIAN_POINT_TOP_LEVEL;
        }
    }
    const auto raise = [this](int point, const char* button) {
        tap(tagged(point).in(a<MeridianLayer>()));
        waitFor(containing(commonText("ROLE_CHANNEL_11")));
        const int nothingLeft = countOf(containing(commonText("ROLE_CHANNEL_26")));
        tap(button);
        return nothingLeft;
    };
    EXPECT_EQ(raise(OPEN_POINT, "R_10"), 2) << "neither a next value nor a cost";
    EXPECT_TRUE(tipped("ROLE_CHANNEL_24"));

    g_leadHero.antecedents = NEXT_POINT_COST - 1;
    EXPECT_EQ(raise(NEXT_POINT, "ROLE_CHANNEL_27"), 0);
    EXPECT_TRUE(tipped("ROLE_CHANNEL_21"));
    EXPECT_FALSE(shows("common.label.yes"));
    EXPECT_EQ(server.count<Packet_c2s_HeroMeridianUpdate>(), 0);

    g_leadHero.antecedents = NEXT_POINT_COST;
    raise(NEXT_POINT, "ROLE_CHANNEL_27");
    tap("common.label.yes");
    settle();
    EXPECT_THAT(server.last<Packet_c2s_HeroMeridianUpdate>(), FieldsAre(LEAD, 1, NEXT_POINT));
    EXPECT_EQ(g_leadHero.antecedents, 0);
}

// Two meridians may raise one attribute. The roster carries one summed bonus for it, so that the next login reads the
// bonus that the raises left, as the hero screen showed it.
TEST_F(MeridiansJourney, TwoMeridiansThatRaiseOneAttributeAreCarriedAsItsSum) {
    enterGameAsVeteran();
    openTab();
    constexpr int SECOND = 2, ATTACK_POINT = 1, ATTACK_POINT_COST = 1000, ATTACK_POINT_VALUE = 200;
    g_leadHero.antecedents = server.player().state<sandbox::RoleRecord>().antecedents = ATTACK_POINT_COST;
    const double attack = effectOf(LEAD, ATTR_ATK);
    ASSERT_GT(attack, 0) << "the first meridian raises attack already";
    requestPointRaise({.heroId = LEAD,
                       .meridianId = SECOND,
                       .pointId = ATTACK_POINT,
                       .attribute = ATTR_ATK,
                       .nextValue = ATTACK_POINT_VALUE,
                       .cost = ATTACK_POINT_COST});
    settle();
    EXPECT_EQ(effectOf(LEAD, ATTR_ATK), attack + ATTACK_POINT_VALUE);

    std::vector<double> carried;
    for (const HeroEffect& effect : server.player().state<sandbox::Roster>().find(LEAD)->effects) {
        if (effect.type == ATTR_ATK) carried.push_back(effect.effect);
    }
    EXPECT_THAT(carried, testing::ElementsAre(attack + ATTACK_POINT_VALUE));
}

TEST_BOTH_EDITIONS(MeridiansJourney, ARaiseAnsweredAfterAnotherHeroWasPickedLeavesHisStateAlone) {
    enterGameAsVeteran();
    openTab();
    const double antecedents = g_leadHero.antecedents;
    requestHeroMeridianInfo(100005);
    requestPointRaise({.heroId = LEAD,
                       .meridianId = 1,
                       .pointId = NEXT_POINT,
                       .attribute = DODGE,
                       .nextValue = NEXT_POINT_DODGE,
                       .cost = NEXT_POINT_COST});
    settle();
    EXPECT_EQ(meridianRequests.heldHero, 100005);
    EXPECT_EQ(getPointLevel(1, NEXT_POINT), 0);
    EXPECT_EQ(g_leadHero.antecedents, antecedents - NEXT_POINT_COST);
    EXPECT_FALSE(shows(picture("Effect/1320139"))) << "the other hero's chart shows no raise";
}

// A raise answered after the player gave up the wait and opened the tab again is booked, and the tab opened since
// shows the raised point without celebrating it: that tab raised nothing.
TEST_F(MeridiansJourney, ARaiseAnsweredAfterTheTabWasOpenedAgainIsNotCelebratedThere) {
    enterGameAsVeteran();
    openTab();
    answerAfterThePlayerWentOn<Packet_c2s_HeroMeridianUpdate>(
        [&] {
            tap(tagged(NEXT_POINT).in(a<MeridianLayer>()));
            tap("ROLE_CHANNEL_27");
            tap("common.label.yes");
        },
        REPLY_TIMEOUT + 1,
        [&] {
            closeScreen<BaseLayer>();
            settle();
            openTab();
            settle();
        },
        Packet_s2c_HeroMeridianUpdate{.result = MeridianResult::Done});
    advance(0.1);
    EXPECT_EQ(getPointLevel(1, NEXT_POINT), 1);
    EXPECT_FALSE(shows(picture("Effect/1320139")));
}

TEST_BOTH_EDITIONS(MeridiansJourney, AMeridianAboveTheThirdIsActivatedForOneOfItsMaps) {
    enterGameAsVeteran();
    openTab();
    const int maps = getCurrentItemCount(LOCKED_MAP);
    const Target lockedButton = picture("UI/ui_7_152_1.png").in(a<MeridianLayer>());
    const Target question = containing(commonText("ROLE_CHANNEL_28", g_items.at(LOCKED_MAP).itemName + " * 1"));

    // Declined, it stays drawn and locked: nothing is sent and no point shines.
    tap(lockedButton);
    waitFor(question);
    screenshot("meridians/activation");
    tap("common.label.no");
    settle();
    EXPECT_EQ(waitFor<MeridianLayer>().shownMeridian(), LOCKED);
    EXPECT_FALSE(isMeridianActivated(LOCKED));
    EXPECT_EQ(countOf(picture("Effect/1320136").in(a<MeridianLayer>())), 0);
    EXPECT_EQ(server.count<Packet_c2s_HeroMeridianActive>(), 0);

    tap(lockedButton);
    tap("common.label.yes");
    settle();
    EXPECT_THAT(server.last<Packet_c2s_HeroMeridianActive>(), FieldsAre(LEAD, LOCKED));
    EXPECT_TRUE(isMeridianActivated(LOCKED));
    EXPECT_EQ(getCurrentItemCount(LOCKED_MAP), maps - 1);
    EXPECT_EQ(server.player().state<sandbox::Inventory>().countOf(LOCKED_MAP), maps - 1);
    // The new state is drawn on the same meridian, which asks no more and offers its first points.
    EXPECT_EQ(waitFor<MeridianLayer>().shownMeridian(), LOCKED);
    EXPECT_FALSE(shows(question));
    EXPECT_GT(countOf(picture("Effect/1320136").in(a<MeridianLayer>())), 0);
    screenshot("meridians/activated");

    // Points of the new meridian are raised as any other.
    const double antecedents = g_leadHero.antecedents;
    tap(tagged(1).in(a<MeridianLayer>()));
    tap("ROLE_CHANNEL_27");
    tap("common.label.yes");
    settle();
    EXPECT_THAT(server.last<Packet_c2s_HeroMeridianUpdate>(), FieldsAre(LEAD, LOCKED, 1));
    EXPECT_EQ(getPointLevel(LOCKED, 1), 1);
    EXPECT_LT(g_leadHero.antecedents, antecedents);
}

// The row holds the meridians that the hero's level reaches, the first always; without its map a locked meridian is
// refused with a tip, and nothing is sent.
TEST_F(MeridiansJourney, TheRowFollowsTheHerosLevelAndALockedMeridianNeedsItsMap) {
    enterGameAsVeteran();
    openTab();
    const auto shownRow = [&] {
        std::vector<int> row;
        for (int meridian = 1; meridian <= std::ssize(g_meridian->meridians); ++meridian) {
            if (shows(picture(fmt::format("UI/ui_7_{}_1.png", meridian + 148)).in(a<MeridianLayer>())))
                row.push_back(meridian);
        }
        return row;
    };
    OwnedHero& lead = *findOwnedHero(LEAD);
    const int level = lead.level;
    for (const auto& [heroLevel, row] : std::vector<std::pair<int, std::vector<int>>>{
             {1, {1}}, {29, {1}}, {30, {1, 2}}, {59, {1, 2, 3}}, {60, {1, 2, 3, 4}}, {80, {1, 2, 3, 4, 5}}}) {
        lead.level = heroLevel;
        requestHeroMeridianInfo(LEAD);
        settle();
        EXPECT_EQ(shownRow(), row) << "level " << heroLevel;
    }
    lead.level = level;
    requestHeroMeridianInfo(LEAD);
    settle();

    setCurrentItemCountByModelId(LOCKED_MAP, -getCurrentItemCount(LOCKED_MAP));
    ASSERT_EQ(getCurrentItemCount(LOCKED_MAP), 0);
    tap(picture(fmt::format("UI/ui_7_{}_1.png", LOCKED + 148)).in(a<MeridianLayer>()));
    tap("common.label.yes");
    EXPECT_TRUE(tipped("ROLE_CHANNEL_23"));
    settle();
    EXPECT_EQ(server.count<Packet_c2s_HeroMeridianActive>(), 0);
    EXPECT_FALSE(isMeridianActivated(LOCKED));
}

// Nothing to reset and money one short are refused before any question; exactly the cost is asked for, a "no" forgets
// a tick, and a tick with "yes" asks no more. The sums box lists each raised attribute, and each reset sum is tipped.
TEST_BOTH_EDITIONS(MeridiansJourney, TheResetRefusesAsksAndTellsTheSums) {
    enterGameAsVeteran();
    openTab();
    pickMeridian(2);
    tap("ROLE_CHANNEL_1");
    EXPECT_TRUE(tipped("ROLE_CHANNEL_31"));
    tap("ROLE_CHANNEL_12");
    EXPECT_FALSE(shows(containing(" + ")));

    pickMeridian(1);
    const AttrMap sums = calculateSingleMerdianAddAttr(1);
    tap("ROLE_CHANNEL_12");
    screenshot("meridians/sums");
    for (const auto& [type, value] : sums) {
        if (value != 0) {
            EXPECT_TRUE(shows(containing(fmt::format("+ {}", formatWhole(value))))) << type;
        }
    }
    tapAt(SCREEN_CENTER);
    settle();
    const double cost = meridianResetCost(findOwnedHero(LEAD)->level);
    g_leadHero.money = cost - 1;
    tap("ROLE_CHANNEL_1");
    EXPECT_TRUE(tipped("ROLE_CHANNEL_22"));
    EXPECT_FALSE(shows("common.label.yes"));

    g_leadHero.money = cost;
    tap("ROLE_CHANNEL_1");
    EXPECT_TRUE(shows(containing(commonText("ROLE_CHANNEL_4", formatWhole(cost)))));
    tap("common.alert.notip");
    tap("common.label.no");
    EXPECT_TRUE(g_resetMeridian.asks());
    tap("ROLE_CHANNEL_1");
    tap("common.alert.notip");
    tap("common.label.yes");
    settle();
    EXPECT_FALSE(g_resetMeridian.asks());
    EXPECT_EQ(server.count<Packet_c2s_HeroMeridianReset>(), 1);
    EXPECT_EQ(g_leadHero.money, 0);
    for (const auto& [type, value] : sums) {
        if (value != 0) {
            EXPECT_TRUE(tipped(fmt::format("{} - {}", commonText(g_attrKey.at(type)), formatWhole(value))));
        }
    }
}

// The tab opens again on the meridian shown last for the same hero, and on the first for another; travel, not open yet,
// is refused with a tip.
TEST_F(MeridiansJourney, TheMeridianShownLastStaysForItsHeroAlone) {
    enterGameAsVeteran();
    openTab();
    pickMeridian(2);
    tapClose(a<BaseLayer>());
    waitUntilGone(a<BaseLayer>());
    EXPECT_EQ(openTab().shownMeridian(), 2);
    requestHeroMeridianInfo(100005);
    settle();
    EXPECT_EQ(waitFor<MeridianLayer>().shownMeridian(), 1);

    tap("ROLE_CHANNEL_30");
    EXPECT_EQ(functionIsOpen(GameFunction::Travel), !tipped("ROLE_CHANNEL_33"));
}

TEST_F(MeridiansJourney, EveryPointOfEveryChartHasARoomOfItsOwn) {
    // Every point at the top level, so that each shows the widest level label.
    server.playerKind = sandbox::RoleKind::Veteran;
    MeridianState& state = server.player().state<sandbox::Meridians>().byHero[LEAD];
    state.clear();
    for (const auto& [meridian, layout] : MeridianLayer::positions) {
        ListedMeridian& listed = state.emplace_back(ListedMeridian{.meridianID = static_cast<std::int8_t>(meridian)});
        for (int point = 1; point <= std::ssize(layout); ++point) {
            listed.points.push_back({static_cast<std::int8_t>(point), MERIDIAN_POINT_TOP_LEVEL});
        }
    }
    enterGameAsVeteran();
    openTab();
    for (int meridian = 1; meridian <= 5; ++meridian) {
        SCOPED_TRACE(meridian);
        pickMeridian(meridian);
        std::vector<Rect> points;
        for (int point = 1; const Node* button = tagged(point).in(a<MeridianLayer>()).find(); ++point) {
            points.push_back(button->screenBounds());
        }
        EXPECT_EQ(std::ssize(points), std::ssize(MeridianLayer::positions.at(meridian)));
        for (std::size_t one = 0; one < points.size(); ++one) {
            for (std::size_t other = one + 1; other < points.size(); ++other) {
                EXPECT_FALSE(points[one].intersects(points[other])) << "points " << one + 1 << " and " << other + 1;
            }
        }
        const std::vector<Node*> labels = text("max").in(a<MeridianLayer>()).all();
        EXPECT_EQ(labels.size(), points.size());
        for (const Node* label : labels) {
            for (std::size_t point = 0; point < points.size(); ++point) {
                EXPECT_FALSE(label->screenBounds().intersects(points[point])) << "a level label on point " << point + 1;
            }
        }
    }
}

// A point's popup hangs from where the point was tapped: near the chart's right or lower edge it moves in, so that the
// whole of it, its button too, lies within the window.
TEST_F(MeridiansJourney, EveryPointsPopupLiesWhollyInTheWindow) {
    enterGameAsVeteran();
    openTab();
    for (int meridian = 1; meridian <= 5; ++meridian) {
        SCOPED_TRACE(meridian);
        pickMeridian(meridian);
        for (int point = 1; tagged(point).in(a<MeridianLayer>()).find(); ++point) {
            SCOPED_TRACE(point);
            tap(tagged(point).in(a<MeridianLayer>()));
            Node* cost = containing(commonText("ROLE_CHANNEL_11")).find();
            ASSERT_TRUE(cost && cost->parent());
            Node& popup = *cost->parent();
            const Rect bounds = popup.screenBounds();
            EXPECT_TRUE(Rect(Point{}, SCREEN).contains(bounds.origin()) &&
                        Rect(Point{}, SCREEN).contains(Point{bounds.right(), bounds.top()}));
            popup.removeFromParent();
            settle();
        }
    }
    // One hung from a point by the right edge moves left just so far that its right edge lies on the window's.
    MeridianInfoLayer::show(Anchor::TopLeft, {SCREEN.width - 10, SCREEN.height / 2}, 1, NEXT_POINT, LEAD, {});
    Node* cost = containing(commonText("ROLE_CHANNEL_11")).find();
    ASSERT_TRUE(cost && cost->parent());
    const Rect bounds = cost->parent()->screenBounds();
    EXPECT_DOUBLE_EQ(bounds.right(), SCREEN.width);
    EXPECT_DOUBLE_EQ(bounds.top(), SCREEN.height / 2);
}

}  // namespace
}  // namespace ink::test
