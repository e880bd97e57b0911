#include <map>
#include <set>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/bookHouse.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/bookhouse/DiveBookshouseLayer.h"
#include "game/screens/bookhouse/DiveGuardian.h"
#include "game/screens/bookhouse/DiveResultPanel.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/state/BookHouseChoices.h"
#include "game/state/BookHouseStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/toolkit/LifeBarNode.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class BookHouseDiveJourney : public Journey {
protected:
    /// From the lobby into the dive, past the talk at the door: the hero stands at the entrance among the guardians.
    /// The answer to entering may come that many seconds late, as over a slow line.
    DiveBookshouseLayer& diveIn(double answerLate = 0) {
        BookshouseLayer::show();
        BookshouseLayer& lobby = waitFor<BookshouseLayer>();
        waitWhileBusy();
        tap(lobby.diveButton());
        waitWhileBusy();
        DiveBookshouseLayer& dive = waitFor<DiveBookshouseLayer>();
        waitFor<NPCTalkDialog>();
        EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Got_Res>(), 1) << "the totals are asked when the dive opens";
        EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Enter>(), 0);
        // Before the first fight the line says that the hero may fight, its two words joined by a blank in either
        // edition; only a fight's countdown brings the colon.
        const std::string ready =
            joinWords({commonText("battle.label.fightCD"), " ", commonText("battle.label.allowFight")});
        EXPECT_TRUE(shows(text(ready).in(a<DiveBookshouseLayer>())));
        screenshot("bookhouse/dive-door");
        if (answerLate > 0) server.holdReplies();
        tapAt({240, 160});
        EXPECT_EQ(server.last<Packet_c2s_BooksHouse_Enter>().house_id, bookHouseChoices.l_iFloorId);
        if (answerLate > 0) {
            advance(answerLate);
            server.releaseReplies();
        }
        waitWhileBusy();
        return dive;
    }

    static const BookHouseFloor& house() { return *findBookFloor(bookHouseChoices.l_iFloorId); }
};

TEST_BOTH_EDITIONS(BookHouseDiveJourney, DivesAHouseToItsEndAndTakesALot) {
    enterGameAsVeteran();
    const double moneyBefore = g_leadHero.money, goldsBefore = g_leadHero.golds;
    const int prestigeBefore = g_leadHero.prestige, antecedentsBefore = g_leadHero.antecedents;
    DiveBookshouseLayer& dive = diveIn();
    ASSERT_TRUE(dive.ownAvatar());
    EXPECT_EQ(dive.guardians().size(), house().kAreas.size());
    const std::vector<int> kinds = houseResourceKinds(house().id);
    for (const int kind : kinds) EXPECT_EQ(dive.counter(kind).text(), "×0");
    EXPECT_TRUE(dive.totalTime().isVisible());

    // A monk holds the hero to a draw once, and the server tells when the hero's life is back after the defeat.
    int draws = 0, livesBack = 0;
    Owner listener;
    s2c_dispatch_all.listen<Packet_s2c_BooksHouse_Fight>(listener, [&](const Packet_s2c_BooksHouse_Fight& reply) {
        if (reply.fight && reply.fight->battle_result == BattleResult::BATTLE_RESULT_DOGFALL) ++draws;
    });
    s2c_dispatch_all.listen<Packet_s2c_BooksHouse_LifeTimeOver>(listener, [&](const auto&) { ++livesBack; });

    // Auto-fight walks to the nearest guardian and fights it on arrival.
    waitUntil([&] { return server.count<Packet_c2s_BooksHouse_Fight>() > 0; });
    advance(0.5);
    screenshot("bookhouse/dive-fight");

    // The strong guardian beats the hero once: it lies down until its life comes back, and walks are refused.
    waitUntil([&] { return dive.isHeroDown(); }, 40);
    EXPECT_TRUE(dive.lifeLine().isVisible());
    // Once the guardian has struck, the hero lies grey with its life bar 50 above its foot and its name 10 above that.
    waitUntil([&] { return dive.ownAvatar()->hpBar().position().y == MapAvatar::DEFEATED_BAR; }, 3);
    tapAt({240, 100});
    EXPECT_TRUE(tipped("bookshouse.label.lifeRestore"));
    screenshot("bookhouse/dive-fallen");
    // Up again, its life bar stands 80 over its foot, whatever the height of its frames, and stays there.
    waitUntil([&] { return !dive.isHeroDown(); }, 60);
    EXPECT_EQ(dive.ownAvatar()->hpBar().position().y, 80);
    advance(2);
    if (!dive.isHeroDown()) {
        EXPECT_EQ(dive.ownAvatar()->hpBar().position().y, 80);
    }

    DiveResultPanel& panel = waitFor<DiveResultPanel>(60);
    EXPECT_TRUE(dive.guardians().empty());
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Exit_House>(), 1);
    EXPECT_GE(server.count<Packet_c2s_BooksHouse_Fight>(), static_cast<int>(house().kAreas.size()) + 1);
    EXPECT_TRUE(g_pBookshouseInfo.hasCleared(house().id));
    EXPECT_GT(g_leadHero.money, moneyBefore) << "each won fight pays";
    // The bronze men pay gold, prestige and antecedent besides, which the client adds as the server does.
    EXPECT_GT(g_leadHero.golds, goldsBefore);
    EXPECT_GT(g_leadHero.prestige, prestigeBefore);
    EXPECT_GT(g_leadHero.antecedents, antecedentsBefore);
    expectSamePurse();
    EXPECT_EQ(g_leadHero.prestige, record().prestige);
    EXPECT_EQ(g_leadHero.antecedents, record().antecedents);
    for (const int kind : kinds) {
        EXPECT_EQ(dive.counter(kind).text(), fmt::format("×{}", dive.gathered(kind)));
        EXPECT_GT(dive.gathered(kind), 0);
    }
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(livesBack, 1);
    // Two lines for the defeat and two for the draw, the outcome and its replay; a won fight's two and one a kind.
    EXPECT_EQ(dive.reports().content().children().size(), 4 + house().kAreas.size() * (2 + kinds.size()));
    ASSERT_TRUE(panel.offersLots());
    screenshot("bookhouse/dive-result");

    // The normal lot asks first, draws after its animation, and multiplies what is shown.
    const double money = g_leadHero.money;
    tap(panel.lotButton(BookHouseLotKind::Money));
    tap("common.label.yes");
    advance(1);
    EXPECT_EQ(server.last<Packet_c2s_BooksHouse_Drawlots>().lots_type, BookHouseLotKind::Money);
    waitWhileBusy();
    advance(1.5);
    EXPECT_EQ(panel.multiplier(), 1.5);
    EXPECT_EQ(g_leadHero.money, money - g_bookshouse->kDrawLots.at(1).price);
    const int first = kinds.front();
    const int gathered = dive.gathered(first);
    EXPECT_EQ(panel.shownCount(first), fmt::format("×{}", gathered * 3 / 2));
    EXPECT_TRUE(panel.menu().isVisible());
    screenshot("bookhouse/dive-lot");

    // Drawn again it replaces the multiplier, and at 2 the normal lot is at its cap.
    tap(panel.lotButton(BookHouseLotKind::Money));
    tap("common.label.yes");
    advance(1);
    waitWhileBusy();
    advance(1.5);
    EXPECT_EQ(panel.multiplier(), 2);
    const int forDraws = server.count<Packet_c2s_BooksHouse_Drawlots>();
    tap(panel.lotButton(BookHouseLotKind::Money));
    EXPECT_TRUE(tipped(g_bookshouse->kDrawLots.at(1).maxTips));
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Drawlots>(), forDraws);

    const double held = g_pBookshouseInfo.resource(first);
    tap("common.label.ok");
    EXPECT_TRUE(tipped(fmt::format("{} ×{}", g_books->reses.at(first).name, gathered * 2)));
    waitUntilGone(a<DiveBookshouseLayer>());
    EXPECT_TRUE(shows(a<BookshouseLayer>()));
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Got_Res>(), 2);
    settle();
    EXPECT_EQ(g_pBookshouseInfo.resource(first), held + gathered * 2) << "the server's totals";
}

TEST_BOTH_EDITIONS(BookHouseDiveJourney, WalksOnlyInsideTheHouseAndLeavesWithNothing) {
    enterGameAsVeteran();
    DiveBookshouseLayer& dive = diveIn();
    // Auto-fight has sent the hero to the nearest guardian; switched off, and the walk replaced by another, nothing
    // is attacked.
    tap(dive.autoFightBox());
    EXPECT_FALSE(dive.isAutoFighting());
    const BookHouseFloor& floor = house();
    const MapGeometry geometry;
    const Point inside =
        geometry.pointToMobile({static_cast<double>(floor.area_px), static_cast<double>(floor.area_py)});
    tapAt(inside);
    MapAvatar& hero = *dive.ownAvatar();
    EXPECT_TRUE(hero.isWalking());
    screenshot("bookhouse/dive-walk");
    advance(2);
    EXPECT_NEAR(hero.position().x, inside.x, 0.5);
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Fight>(), 0);

    // Just outside the ellipse nothing happens.
    const Point outside =
        geometry.pointToMobile({floor.area_px + floor.area_a + 6.0, static_cast<double>(floor.area_py)});
    tapAt(outside);
    advance(1);
    EXPECT_NEAR(hero.position().x, inside.x, 0.5);

    // The guardians roam their circles.
    const auto& [areaId, guardian] = *dive.guardians().begin();
    const Point before = guardian->position();
    for (int round = 0; round < 10 && guardian->position() == before; ++round) advance(3.1);
    EXPECT_NE(guardian->position(), before);

    // The menu folds out; its close control asks, and leaving ends the dive with nothing gathered.
    tap(dive.menuToggle());
    advance(0.4);
    screenshot("bookhouse/dive-menu");
    tap(dive.closeControl());
    tap("common.label.ok");
    DiveResultPanel& panel = waitFor<DiveResultPanel>();
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Exit_House>(), 1);
    EXPECT_FALSE(panel.offersLots());
    for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(panel.shownCount(kind), "×0");
    screenshot("bookhouse/dive-empty");

    // The time-up notice after the end changes nothing, and no countdown attacks behind the panel.
    push(Packet_s2c_BooksHouse_TotalTimeOver{});
    advance(3);
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Exit_House>(), 1);
    EXPECT_EQ(countOf(a<DiveResultPanel>()), 1);
    tap("common.label.ok");
    waitUntilGone(a<DiveBookshouseLayer>());
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Fight>(), 0);
}

// A walk leaves two after-images at its start, 0.05 s apart and fainter the later, that follow the hero to its end;
// the guardians that wander at one time are those of every third area.
TEST_F(BookHouseDiveJourney, AWalkTrailsTwoGhostsAndTheGuardiansWanderByThirds) {
    enterGameAsVeteran();
    DiveBookshouseLayer& dive = diveIn();
    tap(dive.autoFightBox());
    advance(2);
    MapAvatar& hero = *dive.ownAvatar();
    const auto ghosts = [&] {
        std::vector<const Node*> faint;
        for (const Node* sprite : a<DynamicActionSprite>().all()) {
            if (sprite->opacity() < 255 && sprite->isVisible()) faint.push_back(sprite);
        }
        return faint;
    };
    const Point from = hero.position();
    const BookHouseFloor& floor = house();
    const Point inside =
        MapGeometry{}.pointToMobile({static_cast<double>(floor.area_px), static_cast<double>(floor.area_py)});
    const Point to = std::abs(inside.x - from.x) > 60 ? inside : inside + Point{80, 0};
    tapAt(to);
    ASSERT_TRUE(hero.isWalking());
    EXPECT_TRUE(ghosts().empty());
    advance(0.051);
    ASSERT_EQ(ghosts().size(), 1U);
    EXPECT_EQ(ghosts()[0]->opacity(), 178);
    EXPECT_NEAR(ghosts()[0]->position().x, from.x, 20) << "it starts where the hero did";
    advance(0.05);
    ASSERT_EQ(ghosts().size(), 2U);
    std::vector<int> faintness;
    for (const Node* ghost : ghosts()) faintness.push_back(ghost->opacity());
    std::ranges::sort(faintness);
    EXPECT_EQ(faintness, (std::vector<int>{127, 178}));
    advance(0.2);
    EXPECT_LE(ghosts().size(), 2U) << "no third";
    advance(3);
    EXPECT_TRUE(ghosts().empty()) << "they go at the walk's end";

    // Each re-placement sets off the guardians of one group of areas at once: c, c + 3, c + 6 and so on.
    std::map<int, bool> wandering;
    int starts = 0;
    for (int step = 0; step < 200; ++step) {
        advance(0.1);
        std::set<int> startedGroups;
        for (const auto& [areaId, guardian] : dive.guardians()) {
            const bool now = guardian->isWandering();
            if (now && !wandering[areaId]) startedGroups.insert(areaId % 3);
            wandering[areaId] = now;
        }
        EXPECT_LE(startedGroups.size(), 1U) << "at " << step;
        starts += static_cast<int>(startedGroups.size());
    }
    EXPECT_GE(starts, 3);
}

// Each guardian stands with its drawn feet on its spot and fills its tappable item, its life bar and its name over
// its head; a guardian drawn floating high over its spot wore its bar and name across its body, and most of it lay
// above the item that a tap must meet.
TEST_F(BookHouseDiveJourney, EachGuardianStandsOnItsSpotUnderItsBarAndName) {
    enterGameAsVeteran();
    DiveBookshouseLayer& dive = diveIn();
    tap(dive.autoFightBox());
    advance(1);
    ASSERT_FALSE(dive.guardians().empty());
    for (const auto& [areaId, guardian] : dive.guardians()) {
        SCOPED_TRACE(areaId);
        const auto& body = dynamic_cast<const Sprite&>(*guardian->children().front());
        const SpriteFrame& frame = body.frame();
        ASSERT_LT(frame.trimmed.height, frame.size.height) << "a trimmed frame";
        const Rect drawn = body.screenBounds();
        const double scale = drawn.height / frame.size.height;
        const double feet = drawn.y + frame.trimmed.y * scale, head = feet + frame.trimmed.height * scale;
        const Rect item = guardian->screenBounds();
        EXPECT_NEAR(feet, item.y, 6) << "the feet stand on the spot";
        EXPECT_NEAR(head, item.top(), 8) << "the figure fills the item";
        const Rect bar = guardian->findChild<LifeBarNode>()->screenBounds();
        EXPECT_GE(bar.y, head - 4) << "the bar is over the head";
    }
}

// The end of the dive overtakes auto-fight's walk to the nearest guardian: the hero arrives behind the result panel
// and fights nobody.
TEST_F(BookHouseDiveJourney, AWalkThatTheEndOfTheDiveOvertakesFightsNobody) {
    enterGameAsVeteran();
    DiveBookshouseLayer& dive = diveIn();
    ASSERT_TRUE(dive.ownAvatar()->isWalking());
    ASSERT_EQ(server.count<Packet_c2s_BooksHouse_Fight>(), 0);
    push(Packet_s2c_BooksHouse_TotalTimeOver{});
    waitFor<DiveResultPanel>();
    advance(3);
    EXPECT_FALSE(dive.ownAvatar()->isWalking());
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Fight>(), 0);
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Exit_House>(), 1);
}

// The life countdown that a fight the hero survived starts ends while he walks to the guardian tapped next: he walks
// on and fights it on arrival.
TEST_F(BookHouseDiveJourney, TheEndOfTheLifeCountdownLeavesAWalkToAGuardianGoing) {
    enterGameAsVeteran();
    DiveBookshouseLayer& dive = diveIn();
    tap(dive.autoFightBox());
    MapAvatar& hero = *dive.ownAvatar();
    const MapGeometry geometry;
    const auto reachable = [&](const DiveGuardian& guardian) {
        const Point web = geometry.pointToWeb(guardian.position());
        return isOnBookFloor(house(), {web.x, web.y});
    };
    const auto tapGuardian = [&](const DiveGuardian& guardian) {
        tapAt(guardian.position() + Point{0, DiveGuardian::SIZE.height / 2});
    };
    // A guardian that does not beat the hero.
    const DiveGuardian* first = nullptr;
    for (const auto& [areaId, guardian] : dive.guardians()) {
        if (house().kAreas.at(areaId).npcgroup != 3 && reachable(*guardian)) first = guardian.get();
    }
    ASSERT_TRUE(first);
    const int fights = server.count<Packet_c2s_BooksHouse_Fight>();
    tapGuardian(*first);
    waitUntil([&] { return server.count<Packet_c2s_BooksHouse_Fight>() > fights; }, 5);
    waitWhileBusy();
    ASSERT_FALSE(dive.isHeroDown());
    ASSERT_TRUE(dive.lifeLine().isVisible());
    // The fight's countdown of a second reads with a colon, and so does the word that follows it.
    const auto fightLine = [](const std::string& value) {
        return text(joinWords({commonText("battle.label.fightCD"), ":", value})).in(a<DiveBookshouseLayer>());
    };
    EXPECT_TRUE(shows(fightLine("00:01")));
    advance(1);
    EXPECT_TRUE(shows(fightLine(commonText("battle.label.allowFight"))));

    // Shortly before the life countdown ends, a walk that lasts past its end.
    advance(g_bookshouse->cd_life - 0.25);
    const DiveGuardian* next = nullptr;
    double farthest = 0;
    for (const auto& [areaId, guardian] : dive.guardians()) {
        const double distance = (guardian->position() - hero.position()).length();
        if (reachable(*guardian) && distance > farthest) {
            farthest = distance;
            next = guardian.get();
        }
    }
    ASSERT_GT(farthest, 120) << "no guardian far enough";
    tapGuardian(*next);
    ASSERT_TRUE(hero.isWalking());
    advance(0.35);
    EXPECT_FALSE(dive.lifeLine().isVisible()) << "the life countdown has ended";
    EXPECT_TRUE(hero.isWalking());
    waitUntil([&] { return server.count<Packet_c2s_BooksHouse_Fight>() > fights + 1; }, 5);
}

// Left to run out, the dive's time counts down to 00:00, and then the server's notice ends it, also when the answer to
// entering, which starts the count, came a little late.
TEST_F(BookHouseDiveJourney, TheDivesTimeCountsDownToZeroBeforeItEnds) {
    enterGameAsVeteran();
    DiveBookshouseLayer& dive = diveIn(0.3);
    tap(dive.autoFightBox());
    advance(290);
    bool countedDown = false;
    waitUntil(
        [&] {
            countedDown = countedDown || dive.totalTime().text() == "00:00";
            return countOf(a<DiveResultPanel>()) > 0;
        },
        20);
    EXPECT_TRUE(countedDown) << "the time stopped at " << dive.totalTime().text();
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Exit_House>(), 1);
}

TEST_BOTH_EDITIONS(BookHouseDiveJourney, ALotThatIsNeverAnsweredGivesTheMenuBack) {
    enterGameAsVeteran();
    diveIn();
    DiveResultPanel& panel = waitFor<DiveResultPanel>(60);
    server.ignore<Packet_c2s_BooksHouse_Drawlots>();
    const double golds = g_leadHero.golds;
    tap(panel.lotButton(BookHouseLotKind::Gold));
    tap("common.label.yes");
    advance(1);
    // While the lot is drawn no button of the panel shows, so nothing settles the dive half-way.
    EXPECT_FALSE(panel.menu().isVisible());
    EXPECT_FALSE(panel.okButton().isVisible());
    EXPECT_FALSE(panel.closeButton().isVisible());
    advance(11);
    EXPECT_TRUE(panel.menu().isVisible());
    EXPECT_TRUE(panel.okButton().isVisible());
    EXPECT_TRUE(panel.closeButton().isVisible());
    EXPECT_EQ(panel.multiplier(), 1);
    EXPECT_EQ(g_leadHero.golds, golds);

    // The next answer comes: the gold lot raises the multiplier to 2, and the price comes off.
    server.restore<Packet_c2s_BooksHouse_Drawlots>();
    tap(panel.lotButton(BookHouseLotKind::Gold));
    tap("common.label.yes");
    advance(1);
    waitWhileBusy();
    advance(1);
    EXPECT_EQ(panel.multiplier(), 2);
    EXPECT_EQ(g_leadHero.golds, golds - drawLotPrice(2));
    // Above the normal lot's cap.
    tap(panel.lotButton(BookHouseLotKind::Money));
    EXPECT_TRUE(tipped(g_bookshouse->kDrawLots.at(1).maxTips));
}

// Each lot is refused at its own cap: the money lot from a multiplier of 2 on, the gold lot at exactly 3, a multiplier
// drawn past 3 aside. A lot under its cap that the purse cannot pay says so; a lot at its cap says only that. A
// refusal asks nothing and sends nothing; a lot that may be drawn asks first, naming its price.
TEST_F(BookHouseDiveJourney, EachLotIsRefusedAtItsCapAndByThePurse) {
    launchBare();
    const BookHouseLot& moneyLot = g_bookshouse->kDrawLots.at(1);
    const BookHouseLot& goldLot = g_bookshouse->kDrawLots.at(2);
    struct Case {
        double multiplier;
        double money, golds;
        const char* moneyRefusal;  // nullptr: the lot asks
        const char* goldRefusal;
    };
    const double rich = 1e9;
    const Case cases[] = {
        {1.0, rich, rich, nullptr, nullptr},
        {2.0, rich, rich, moneyLot.maxTips.c_str(), nullptr},
        {2.5, rich, rich, moneyLot.maxTips.c_str(), nullptr},
        {3.0, rich, rich, moneyLot.maxTips.c_str(), goldLot.maxTips.c_str()},
        {3.5, rich, rich, moneyLot.maxTips.c_str(), nullptr},
        {1.0, moneyLot.price - 1, drawLotPrice(2) - 1, "bookshouse.label.notEnoughMoney",
         "bookshouse.label.notEnoughGold"},
        {3.0, 0, 0, moneyLot.maxTips.c_str(), goldLot.maxTips.c_str()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("multiplier {} money {} gold {}", each.multiplier, each.money, each.golds));
        g_leadHero.money = each.money;
        g_leadHero.golds = each.golds;
        bookHouseDive = BookHouseDive{.house = 1, .gains = {{1, 5}}, .multiplier = each.multiplier, .over = true};
        DiveResultPanel::show(1);
        DiveResultPanel& panel = waitFor<DiveResultPanel>();
        const std::array<std::tuple<BookHouseLotKind, const BookHouseLot*, const char*>, 2> lots{
            {{BookHouseLotKind::Money, &moneyLot, each.moneyRefusal},
             {BookHouseLotKind::Gold, &goldLot, each.goldRefusal}}};
        for (const auto& [kind, row, refusal] : lots) {
            const std::string question = replaceAll(row->tip, "{0}", formatWhole(drawLotPrice(row->id)));
            tap(panel.lotButton(kind));
            if (refusal) {
                EXPECT_TRUE(tipped(refusal)) << row->id;
                EXPECT_FALSE(shows(text(question))) << row->id;
                for (const char* other : {"bookshouse.label.notEnoughMoney", "bookshouse.label.notEnoughGold"}) {
                    if (std::string_view(other) != refusal) {
                        EXPECT_FALSE(tipped(other)) << row->id;
                    }
                }
            } else {
                EXPECT_TRUE(shows(text(question))) << row->id;
                tap("common.label.no");
            }
        }
        EXPECT_EQ(server.count<Packet_c2s_BooksHouse_Drawlots>(), 0);
        EXPECT_EQ(panel.multiplier(), each.multiplier);
        tap(panel.okButton());
        waitUntilGone(a<DiveResultPanel>());
    }
}

// "Don't ask again" ticked and answered no still asks the next time; ticked and answered yes, that lot draws at once
// from then on, while the other lot still asks.
TEST_F(BookHouseDiveJourney, ALotTickedAndDrawnAsksNoMore) {
    launchBare();
    g_leadHero.money = g_leadHero.golds = 1e9;
    bookHouseDive = BookHouseDive{.house = 1, .gains = {{1, 5}}, .over = true};
    DiveResultPanel::show(1);
    DiveResultPanel& panel = waitFor<DiveResultPanel>();
    const auto question = [](int row) {
        const BookHouseLot& lot = g_bookshouse->kDrawLots.at(row);
        return text(replaceAll(lot.tip, "{0}", formatWhole(drawLotPrice(row))));
    };

    tap(panel.lotButton(BookHouseLotKind::Money));
    tap("common.alert.notip");
    tap("common.label.no");
    tap(panel.lotButton(BookHouseLotKind::Money));
    EXPECT_TRUE(shows(question(1))) << "a tick answered no";
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_FALSE(panel.menu().isVisible()) << "drawing";
    // No server answers here: the menu comes back once the wait gives up.
    advance(12);
    ASSERT_TRUE(panel.menu().isVisible());

    tap(panel.lotButton(BookHouseLotKind::Money));
    EXPECT_FALSE(shows(question(1)));
    EXPECT_FALSE(panel.menu().isVisible()) << "drawn at once";
    advance(12);
    ASSERT_TRUE(panel.menu().isVisible());
    tap(panel.lotButton(BookHouseLotKind::Gold));
    EXPECT_TRUE(shows(question(2)));
    tap("common.label.no");
    g_bNormalLot.setAsks(true);
}

// The panel, the closing tip and the totals all take the gains times the multiplier drawn last, cut to whole numbers
// on the screen only: also a multiplier below 1, and once when no lot was drawn.
TEST_F(BookHouseDiveJourney, TheResultSettlesTheGainsTimesTheLastMultiplier) {
    launchBare();
    struct Case {
        std::optional<double> multiplier;
        const char* shown;
        double added;
    };
    for (const Case& each : {Case{std::nullopt, "×5", 5}, Case{1.5, "×7", 7.5}, Case{0.5, "×2", 2.5}}) {
        SCOPED_TRACE(each.shown);
        bookHouseDive = BookHouseDive{.house = 1, .gains = {{1, 5}}, .multiplier = each.multiplier, .over = true};
        const double before = g_pBookshouseInfo.resource(1);
        DiveResultPanel::show(1);
        DiveResultPanel& panel = waitFor<DiveResultPanel>();
        EXPECT_EQ(panel.shownCount(1), each.shown);
        tap(panel.okButton());
        EXPECT_TRUE(tipped(fmt::format("{} {}", g_books->reses.at(1).name, each.shown)));
        EXPECT_DOUBLE_EQ(g_pBookshouseInfo.resource(1), before + each.added);
        waitUntilGone(a<DiveResultPanel>());
    }
}

// A dive that gathered a single kind keeps the four slots of its result row, and fills them from the left. Its
// multiplier is its digit pictures alone, with no caption, centred over the row.
TEST_F(BookHouseDiveJourney, TheResultRowKeepsItsFourSlots) {
    launchBare();
    bookHouseDive = BookHouseDive{.house = 1, .gains = {{1, 5}}, .over = true};
    DiveResultPanel::show(1);
    DiveResultPanel& panel = waitFor<DiveResultPanel>();
    EXPECT_EQ(countOf(picture("UI/ui_4_93.png").in(panel)), 4);
    EXPECT_EQ(panel.shownCount(1), "×5");
    EXPECT_TRUE(panel.offersLots());
    EXPECT_FALSE(shows(text(commonText("bookshouse.label.multi")).in(panel)));
    // "1.0": the 1, the point, and the 0 in its slot of 29, the row's middle under the panel's.
    const double one = picture("UI/161_1.png").in(panel).find()->screenBounds().x;
    const double zero = picture("UI/161_0.png").in(panel).find()->screenBounds().x;
    EXPECT_NEAR((one + zero + 29) / 2, SCREEN_CENTER.x, 1);

    // The digits stand clear of the title above them and of the slots below them, and the slots of their counts.
    waitUntil([&] { return picture("UI/161_0.png").in(panel).find()->screenBounds().height > 2; });
    const Rect title = picture("UI/ui_13_512.png").in(panel).find()->screenBounds();
    const Rect count = text("×5").in(panel).find()->screenBounds();
    for (const char* digit : {"UI/161_1.png", "UI/162.png", "UI/161_0.png"}) {
        const Rect drawn = picture(digit).in(panel).find()->screenBounds();
        EXPECT_FALSE(drawn.intersects(title)) << digit;
        for (Node* slot : picture("UI/ui_4_93.png").in(panel).all()) {
            EXPECT_FALSE(drawn.intersects(slot->screenBounds())) << digit;
            EXPECT_FALSE(count.intersects(slot->screenBounds()));
        }
    }
    EXPECT_FALSE(count.intersects(panel.lotButton(BookHouseLotKind::Money).screenBounds()));
}

// The dive's purse shows what the role holds rounded down, as every purse does.
TEST_F(BookHouseDiveJourney, ThePurseRoundsItsSumsDown) {
    enterGameAsVeteran();
    g_leadHero.money = 1234.6;
    g_leadHero.golds = 56.7;
    diveIn();
    EXPECT_TRUE(shows(text("1234").in(a<DiveBookshouseLayer>())));
    EXPECT_TRUE(shows(text("56").in(a<DiveBookshouseLayer>())));
}

}  // namespace
}  // namespace ink::test
