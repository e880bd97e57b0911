#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/bookHouse.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/screens/bookhouse/AutoDiveBookshouseLayer.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/bookhouse/DiveBookshouseLayer.h"
#include "game/screens/bookhouse/DiveResultPanel.h"
#include "game/screens/bookhouse/ExchangedBooksLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/BookHouseStore.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/CachedFiles.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ScrollView.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class BookHouseJourney : public Journey {
protected:
    /// Past the talk at the door, and out again through the dive's menu.
    void leaveTheDive() {
        DiveBookshouseLayer& dive = waitFor<DiveBookshouseLayer>();
        tapAt({240, 160});
        waitWhileBusy();
        tap(dive.menuToggle());
        advance(0.4);
        tap(dive.closeControl());
        tap("common.label.ok");
        tap(text("common.label.ok").in(a<DiveResultPanel>()));
        waitUntilGone(a<DiveBookshouseLayer>());
    }
};

int keys() {
    return getCurrentItemCount(g_bookshouse->keyModelID);
}

TEST_BOTH_EDITIONS(BookHouseJourney, TheVeteranPicksAHouseAndSpendsItsFreeDiveBeforeAKey) {
    enterGameAsVeteran();
    tap(picture("UI/ui_7_26_1.png"));
    tap(picture("UI/ui_4_9_1.png"));
    BookshouseLayer& lobby = waitFor<BookshouseLayer>();
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_EnterNtf>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_HangupConfigGet>(), 1);
    ASSERT_TRUE(bookHouseChoices.l_kHangupConfig);
    EXPECT_EQ(bookHouseChoices.l_kHangupConfig->drawlot_type, BookHouseLotKind::Gold);

    // The highest house open at the veteran's level is chosen; the houses above it show their level.
    const int level = g_leadHero.level;
    int highest = 1;
    for (const BookHouseFloor& house : g_bookshouse->kHouses) {
        if (house.role_level <= level) highest = house.id;
    }
    for (const BookHouseFloor& house : g_bookshouse->kHouses) {
        EXPECT_EQ(lobby.houseButton(house.id).isEnabled(), house.role_level <= level && house.id != highest)
            << house.id;
    }
    ASSERT_GT(highest, 3);
    EXPECT_EQ(bookHouseChoices.l_iFloorId, highest);
    EXPECT_EQ(lobby.housePlate().text(), g_bookshouse->kHouses.at(highest).name);
    const int keysHeld = keys();
    ASSERT_GT(keysHeld, 0);
    EXPECT_TRUE(shows(joinWords({commonText("bookshouse.label.freeTimes"), "：", 1})));
    // Each caption sits on one line inside its button, in either edition.
    for (Button* button : {&lobby.autoDiveButton(), &lobby.diveButton()}) {
        EXPECT_EQ(button->caption().layout().lines.size(), 1u) << button->caption().text();
    }
    screenshot("bookhouse/lobby");

    // A tap chooses a house and tells about it; a drag over the list chooses nothing.
    const int other = highest - 1;
    tap(lobby.houseButton(other));
    EXPECT_EQ(bookHouseChoices.l_iFloorId, other);
    EXPECT_EQ(lobby.housePlate().text(), g_bookshouse->kHouses.at(other).name);
    EXPECT_FALSE(lobby.houseButton(other).isEnabled());
    EXPECT_TRUE(lobby.houseButton(highest).isEnabled());
    screenshot("bookhouse/house-tip");
    tapAt({240, 160});
    drag(lobby.houseButton(highest - 2), {0, 200});
    settle();
    EXPECT_EQ(bookHouseChoices.l_iFloorId, other);

    // Only a cleared house may be hung up, and only with the VIP that allows it.
    // The house's tip takes the next touch.
    tap(lobby.houseButton(2));
    tapAt({240, 160});
    EXPECT_EQ(bookHouseChoices.l_iFloorId, 2);
    EXPECT_TRUE(g_pBookshouseInfo.hasCleared(2));
    EXPECT_EQ(lobby.autoDiveButton().isEnabled(), BookshouseLayer::isAutoDive(2));
    tap(lobby.houseButton(3));
    tapAt({240, 160});
    EXPECT_EQ(bookHouseChoices.l_iFloorId, 3);
    EXPECT_EQ(g_pBookshouseInfo.kRoomId, std::vector<int>({1, 2}));
    EXPECT_FALSE(lobby.autoDiveButton().isEnabled());
    // Pressed anyway, it says why.
    tap(lobby.autoDiveButton());
    EXPECT_TRUE(tipped("bookshouse.label.notPass"));
    EXPECT_FALSE(findOpen<AutoDiveBookshouseLayer>());
    tap(lobby.houseButton(2));
    tapAt({240, 160});

    // The free dive goes first, then a key. The dive opens, and what it asks on opening goes, before the deed is told.
    server.forgetReceived();
    tap(lobby.diveButton());
    EXPECT_EQ(server.last<Packet_c2s_BooksHouse_EnterCheck>().house_id, 2);
    waitWhileBusy();
    const std::vector<MessageType> sent = server.receivedTypes();
    const auto deed = std::ranges::find(sent, Packet_c2s_ActivenessTaskFinished::MESSAGE);
    ASSERT_NE(deed, sent.end());
    EXPECT_EQ(server.last<Packet_c2s_ActivenessTaskFinished>().taskID, 8);
    EXPECT_NE(std::find(sent.begin(), deed, Packet_c2s_BooksHouse_Got_Res::MESSAGE), deed);
    EXPECT_EQ(g_pBookshouseInfo.iFreeKeys, 0);
    EXPECT_EQ(keys(), keysHeld);
    EXPECT_TRUE(shows(joinWords({commonText("bookshouse.label.freeTimes"), "：", 0})));
    leaveTheDive();
    tap(lobby.diveButton());
    waitWhileBusy();
    EXPECT_EQ(keys(), keysHeld - 1);
    EXPECT_TRUE(shows(joinWords({commonText("bookshouse.label.keyNum"), "：", keysHeld - 1})));
    leaveTheDive();

    // The frames that the dives read from the cache go with the lobby's scene, to be read again by the next visit.
    std::vector<std::pair<std::string, SheetPtr>> held;
    for (const auto& [file, framesGo] : lobby.diveResources()) {
        const std::string base = file.substr(0, file.rfind('.'));
        if (!framesGo || !isInCache(file)) continue;
        if (SheetPtr frames = assets().findSheet(base)) held.emplace_back(base, frames);
    }
    ASSERT_FALSE(held.empty());
    EXPECT_TRUE(lobby.diveResources().contains(
        fmt::format("NPCModel/{}_zd.plist", g_bookshouse->kNpcGroup.begin()->second.model_id)));
    tap(picture("UI/ui_7_56_1.png").in(lobby));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_ExitNtf>(), 1);
    for (const auto& [base, frames] : held) EXPECT_NE(assets().findSheet(base), frames) << base;
}

TEST_BOTH_EDITIONS(BookHouseJourney, ANewRoleWithNoHouseOpenStillAsksAndIsRefused) {
    enterGame();
    BookshouseLayer::show();
    BookshouseLayer& lobby = waitFor<BookshouseLayer>();
    waitWhileBusy();
    EXPECT_EQ(bookHouseChoices.l_iFloorId, 1);
    EXPECT_FALSE(lobby.houseButton(1).isEnabled());
    EXPECT_TRUE(shows(joinWords({commonText("common.label.needLevel"), "：", g_bookshouse->kHouses.at(1).role_level})));
    screenshot("bookhouse/locked");
    tap(lobby.diveButton());
    EXPECT_EQ(server.last<Packet_c2s_BooksHouse_EnterCheck>().house_id, 1);
    waitWhileBusy();
    EXPECT_EQ(g_pBookshouseInfo.iFreeKeys, 1) << "a refused entry uses nothing";

    // With neither key nor free dive, nothing is sent.
    g_pBookshouseInfo.iFreeKeys = 0;
    const int asked = server.count<Packet_c2s_BooksHouse_EnterCheck>();
    tap(lobby.diveButton());
    EXPECT_TRUE(tipped("bookshouse.label.noKey"));
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_EnterCheck>(), asked);
}

TEST_F(BookHouseJourney, AnEntryAllowedAfterTheLobbyHasGoneUsesItsDiveAndOpensNothing) {
    enterGameAsVeteran();
    BookshouseLayer::show();
    BookshouseLayer& lobby = waitFor<BookshouseLayer>();
    waitWhileBusy();
    // The entry check went out, its indicator timed out, and the player has left for the city.
    ASSERT_TRUE(bookHouseRequests.entryCheck.begin({2}));
    tap(picture("UI/ui_7_56_1.png").in(lobby));
    waitFor<SceneLayer>();
    const int freeDives = g_pBookshouseInfo.iFreeKeys;
    ASSERT_GT(freeDives, 0);
    push(Packet_s2c_BooksHouse_CheckEnter{});
    advance(1);
    EXPECT_EQ(g_pBookshouseInfo.iFreeKeys, freeDives - 1);
    EXPECT_EQ(countOf(a<DiveBookshouseLayer>()), 0);
    EXPECT_TRUE(shows(a<SceneLayer>()));
}

TEST_BOTH_EDITIONS(BookHouseJourney, ExchangesABookAndRecoloursWhatCanNoLongerBePaid) {
    enterGameAsVeteran();
    BookshouseLayer::show();
    waitFor<BookshouseLayer>();
    waitWhileBusy();
    tap("bookshouse.label.exchange");
    ExchangedBooksLayer& exchange = waitFor<ExchangedBooksLayer>();
    EXPECT_EQ(exchange.selected(), 1);
    // The veteran holds 60 of the first kind; the first book costs 10 of it and 5 of the second.
    const double first = g_pBookshouseInfo.resource(1);
    EXPECT_EQ(exchange.resourceLabel(1).text(), std::to_string(static_cast<int>(first)));
    screenshot("bookhouse/exchange");

    // An arrow marks each end of the resources, pointing outward, however far they are scrolled.
    const auto arrowsPointRight = [&exchange] {
        std::vector<bool> rightward;
        for (const Node* arrow : picture("UI/ui_4_113_1.png").in(exchange).all())
            rightward.push_back(arrow->rotation() > 0);
        return rightward;
    };
    EXPECT_THAT(arrowsPointRight(), testing::UnorderedElementsAre(false, true));
    drag(exchange.resourceLabel(4), {-80, 0});
    EXPECT_THAT(arrowsPointRight(), testing::UnorderedElementsAre(false, true));
    // At the end the last amount is whole in view.
    const int lastKind = static_cast<int>(g_books->reses.size());
    const Node& strip = *exchange.resourceLabel(lastKind).parent()->parent();
    EXPECT_LE(exchange.resourceLabel(lastKind).screenBounds().right(), strip.screenBounds().right());
    drag(exchange.resourceLabel(4), {80, 0});

    // The book grid comes to rest on the column nearest to where the drag let go, however far it went.
    ASSERT_GE(booksInExchangeOrder().size(), 7U);
    for (const auto& [by, rest] : {std::pair{-160.0, -150.0}, {-80.0, -300.0}, {300.0, 0.0}}) {
        drag(exchange.grid(), {by, 0});
        advance(1);
        EXPECT_EQ(exchange.grid().offset().x, rest) << by;
    }

    tap(exchange.bookCell(1));
    waitFor<ItemsInformationLayer>();
    screenshot("bookhouse/exchange-book");
    tapAt({20, 300});

    const int book = exchange.selected() == 1 ? booksInExchangeOrder().front() : 0;
    const BookExchange& price = g_books->books.at(book);
    const int held = getCurrentItemCount(book);
    tap(exchange.exchangeButton());
    ASSERT_EQ(server.count<Packet_c2s_BooksHouse_ExchangeBook>(), 1);
    EXPECT_EQ(server.last<Packet_c2s_BooksHouse_ExchangeBook>().book_id, book);
    waitWhileBusy();
    advance(1);
    EXPECT_EQ(g_pBookshouseInfo.resource(1), first - price.needs.at(1));
    EXPECT_EQ(exchange.resourceLabel(1).text(), std::to_string(static_cast<int>(first - price.needs.at(1))));
    EXPECT_EQ(getCurrentItemCount(book), held + 1);
    EXPECT_EQ(exchange.needLabel(1, 0).color(), Color::GREEN);

    // Until the first kind runs out: then its need turns red, and the server refuses.
    const int more = static_cast<int>(g_pBookshouseInfo.resource(1)) / price.needs.at(1);
    for (int i = 0; i < more; ++i) {
        tap(exchange.exchangeButton());
        waitWhileBusy();
    }
    EXPECT_LT(g_pBookshouseInfo.resource(1), price.needs.at(1));
    EXPECT_EQ(exchange.needLabel(1, 0).color(), Color::RED);
    EXPECT_EQ(exchange.needLabel(1, 1).color(), Color::GREEN);
    screenshot("bookhouse/exchange-spent");
    tap(exchange.exchangeButton());
    waitWhileBusy();
    EXPECT_TRUE(tipped("bookshouse.label.resNotEnough"));
    EXPECT_EQ(getCurrentItemCount(book), held + 1 + more);
}

// An exchange answered after the player gave up the wait and opened the window again pays for its book, which flies
// off no window: the one opened since exchanged nothing.
TEST_F(BookHouseJourney, AnExchangeAnsweredAfterTheWindowWasOpenedAgainFliesNoBookThere) {
    enterGameAsVeteran();
    BookshouseLayer::show();
    waitFor<BookshouseLayer>();
    waitWhileBusy();
    const double first = g_pBookshouseInfo.resource(1);
    const int book = booksInExchangeOrder().front();
    const auto pictures = [this] { return countOf(picture("UI/ui_4_20.png").in(a<ExchangedBooksLayer>())); };
    int picturesBefore = 0;
    answerAfterThePlayerWentOn<Packet_c2s_BooksHouse_ExchangeBook>(
        [&] {
            tap("bookshouse.label.exchange");
            tap(waitFor<ExchangedBooksLayer>().exchangeButton());
        },
        REPLY_TIMEOUT + 1,
        [&] {
            tapClose(a<ExchangedBooksLayer>());
            waitUntilGone(a<ExchangedBooksLayer>());
            tap("bookshouse.label.exchange");
            waitFor<ExchangedBooksLayer>();
            settle();
            picturesBefore = pictures();
        },
        Packet_s2c_BooksHouse_ExchangeBook{BookExchangeResult::Exchanged, book});
    advance(0.1);
    EXPECT_EQ(g_pBookshouseInfo.resource(1), first - g_books->books.at(book).needs.at(1));
    EXPECT_EQ(pictures(), picturesBefore);
}

TEST_F(BookHouseJourney, TheLastHeroExaminedSaysWhyNoneCanLearnABook) {
    launchBare();
    // Any item with a level and a sect to learn it serves.
    int book = 0;
    for (const auto& [id, row] : *g_items) {
        if (row.useLevel > 1 && row.partyrestrict.value_or(EVERY_PARTY) != EVERY_PARTY) book = id;
    }
    ASSERT_NE(book, 0);
    const ItemConfig& item = g_items.at(book);
    // A hero of the right level but of no sect that may learn it, and a hero below the level.
    const int restrict = item.partyrestrict.value_or(EVERY_PARTY);
    int outsider = 0;
    for (const auto& [id, hero] : *g_heroes) {
        if (restrict != EVERY_PARTY && (hero.party& restrict) == 0) outsider = id;
    }
    int insider = 0;
    for (const auto& [id, hero] : *g_heroes) {
        if (restrict == EVERY_PARTY || (hero.party& restrict) != 0) insider = id;
    }
    ASSERT_NE(insider, 0);
    const OwnedHero low{.id = insider, .level = item.useLevel - 1, .recruited = true};
    ASSERT_NE(outsider, 0);
    const OwnedHero wrongSect{.id = outsider, .level = item.useLevel, .recruited = true};
    allHeros = {wrongSect, low};
    EXPECT_EQ(isExchange(book), BookLearning::LevelTooLow);
    allHeros = {low, wrongSect};
    EXPECT_EQ(isExchange(book), BookLearning::WrongSect);
    allHeros = {low, {.id = insider, .level = item.useLevel, .recruited = true}};
    EXPECT_EQ(isExchange(book), BookLearning::Learnable);
    allHeros = {low, {.id = insider, .level = item.useLevel + 5, .recruited = false}};
    EXPECT_EQ(isExchange(book), BookLearning::LevelTooLow) << "a hero not recruited is not examined";
    allHeros.clear();
    EXPECT_EQ(isExchange(book), BookLearning::Learnable);
}

}  // namespace
}  // namespace ink::test
