#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/state/BookHouseStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_bookshouse.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using BookHouseJourney = Journey;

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
    EXPECT_TRUE(shows(fmt::format("{}:{}", commonText("bookshouse.label.freeTimes"), 1)));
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
    tap(lobby.houseButton(2));
    tapAt({240, 160});

    // The free dive goes first, then a key.
    tap(lobby.diveButton());
    EXPECT_EQ(server.last<Packet_c2s_BooksHouse_EnterCheck>().house_id, 2);
    waitWhileBusy();
    EXPECT_EQ(g_pBookshouseInfo.iFreeKeys, 0);
    EXPECT_EQ(keys(), keysHeld);
    EXPECT_TRUE(shows(fmt::format("{}:{}", commonText("bookshouse.label.freeTimes"), 0)));
    tap(lobby.diveButton());
    waitWhileBusy();
    EXPECT_EQ(keys(), keysHeld - 1);
    EXPECT_TRUE(shows(fmt::format("{}:{}", commonText("bookshouse.label.keyNum"), keysHeld - 1)));

    tap(picture("UI/ui_7_56_1.png").in(lobby));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_ExitNtf>(), 1);
}

TEST_BOTH_EDITIONS(BookHouseJourney, ANewRoleWithNoHouseOpenStillAsksAndIsRefused) {
    enterGame();
    BookshouseLayer::show();
    BookshouseLayer& lobby = waitFor<BookshouseLayer>();
    waitWhileBusy();
    EXPECT_EQ(bookHouseChoices.l_iFloorId, 1);
    EXPECT_FALSE(lobby.houseButton(1).isEnabled());
    EXPECT_TRUE(
        shows(fmt::format("{}:{}", commonText("common.label.needLevel"), g_bookshouse->kHouses.at(1).role_level)));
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

}  // namespace
}  // namespace ink::test
