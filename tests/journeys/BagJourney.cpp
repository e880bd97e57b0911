#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/equipSlots.h"
#include "game/formulas/heartMethods.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_skill.h"
#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_skill.h"
#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/screens/bag/BagActions.h"
#include "game/screens/bag/BagPanel.h"
#include "game/screens/bag/CountPopups.h"
#include "game/screens/bag/GeneralInfoLayer.h"
#include "game/screens/bag/HeroAttrInfoLayer.h"
#include "game/screens/bag/HeroFigureBox.h"
#include "game/screens/bag/HeroPanel.h"
#include "game/screens/bag/MainHeroAttrLayer.h"
#include "game/screens/bag/SwapPopup.h"
#include "game/screens/bag/TargetHeroInfoLayer.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/screens/items/EquipDetailInfoLayer.h"
#include "game/screens/items/TargetEquipDetailInfoLayer.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/meridians/MeridianLayer.h"
#include "game/state/BagCells.h"
#include "game/state/BagStore.h"
#include "game/state/ChatBus.h"
#include "game/state/EstateStore.h"
#include "game/state/FashionStore.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroProperty.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemUseRules.h"
#include "game/state/PetStore.h"
#include "game/state/RoleStore.h"
#include "game/state/SkillStore.h"
#include "game/state/TowerStore.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_herobeauty.h"
#include "game/tables/xml_pet_suit.h"
#include "game/tables/xml_skillconfig.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Gauge.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Adornments.h"
#include "sandbox/Belongings.h"
#include "sandbox/HeartMethods.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Pets.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

constexpr int SWORD = 402000, BETTER_SWORD = 402020, EARRING = 402006;
constexpr int EXP_PILL = 400231, SKILL_BOOK = 400420, INVITATION = 400794, HEART_METHOD = 400364, MARROW_PILL = 403510;
constexpr int SWORDSMAN = 100005, NOVICE = 100028, INVITED = 100115;

class BagJourney : public Journey {
protected:
    BagJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    sandbox::Inventory& serverItems() { return server.player().state<sandbox::Inventory>(); }

    void openBag() {
        BaseLayer::show(Page::GeneralInfo);
        settle();
    }

    void enterBag() {
        enterGame();
        openBag();
    }

    /// The role's record and the boards both give its place on the ladder.
    void standTwelfthInTheArena() { server.player().state<sandbox::ArenaLadder>().moveTo(record().roleid, 12); }

    /// The status bar and the role details show the figure that the server sends; the hero panel sums each hero's.
    void expectOneFigure() {
        double summed = 0;
        for (const OwnedHero& hero : allHeros) {
            if (hero.recruited && hero.isInFormation() && !isHeroBeauty(hero.id))
                summed += getHeroPropertyByID(hero.id).potential;
        }
        EXPECT_GT(summed, 0);
        EXPECT_EQ(g_leadHero.potential, static_cast<int>(std::floor(summed)));
        MainHeroAttrLayer::show();
        settle();
        EXPECT_TRUE(shows(std::to_string(g_leadHero.potential))) << "the role details";
    }

    /// What the server last told, on the status bar under the window, and what the hero screens sum.
    void expectBarFollows(int before) {
        settle();
        EXPECT_NE(g_leadHero.potential, before);
        EXPECT_EQ(g_leadHero.potential, record().potential);
        EXPECT_EQ(record().potential, sandbox::formationPotential(server.player()));
        tapClose(a<BaseLayer>());
        EXPECT_TRUE(shows(text(std::to_string(g_leadHero.potential)).in(a<HeroInfoLayer>()))) << "the status bar";
        expectOneFigure();
        tapClose(a<MainHeroAttrLayer>());
    }

    void pick(int heroId) {
        const HeroHead& head = *waitFor<GeneralListLayer>().findHead(heroId);
        head.findAncestor<ScrollView>()->reveal(head);
        tap(head);
    }

    Point slot(int index) { return waitFor<HeroFigureBox>().slot(index).toScreen({}); }
    static std::int64_t idOf(int modelId) { return getCurrentItemId(modelId).value(); }
    static int wearerOf(std::int64_t itemId) { return findOwnedItem(itemId)->hero_id; }

    /// Turns to the item's tab and page.
    Point cellOf(int modelId) {
        tap(g_items.at(modelId).isEquipment() ? "item.text.equip" : "item.text.prop");
        return waitFor<BagPanel>().reveal(idOf(modelId)).value();
    }

    void carry(Point from, Point to) {
        director().touchDown(from);
        advance(0.25);
        director().touchMove(to);
        director().touchUp(to);
        settle();
    }

    void useSome(int modelId, const char* count) {
        doubleTap(cellOf(modelId));
        type(a<EditBox>().in(a<CountPopup>()), count);
        tap(text("common.text.use").in(a<CountPopup>()));
    }

    void expectSameItemsAsServer(Where where = Where::current()) {
        expectSameItems(where);
        expectSamePurse(where);
    }
};

TEST_BOTH_EDITIONS(BagJourney, WearsTakesOffAndSwaps) {
    standTwelfthInTheArena();
    record().alliance_id = 1;
    enterBag();
    screenshot("bag/equipment");

    const Point window = waitFor<ItemPager>().screenBounds().center();
    drag(window, window - Point{60, 0});
    EXPECT_TRUE(shows("1/3"));
    advance(0.2);
    drag(window + Point{45, 0}, window - Point{45, 0});
    EXPECT_TRUE(shows("2/3"));
    advance(0.2);

    pick(SWORDSMAN);
    tapAt(cellOf(SWORD));
    waitFor<EquipDetailInfoLayer>();
    const double bare = getHeroPropertyByID(SWORDSMAN).potential;
    // Let go over the level line and the buttons below the figure, it stays in the bag.
    const Rect figure = waitFor<HeroFigureBox>().screenBounds();
    carry(cellOf(SWORD), {figure.x + figure.width / 2, figure.y - 12});
    EXPECT_EQ(server.count<Packet_C2S_EquipHeroNtf>(), 0);
    EXPECT_EQ(wearerOf(idOf(SWORD)), 0);
    carry(cellOf(SWORD), slot(0) + Point{70, 0});
    EXPECT_EQ(wearerOf(idOf(SWORD)), SWORDSMAN);
    // Answered while the page still shows that hero, the wearing tells what it changed.
    EXPECT_TRUE(std::ranges::any_of(tips, [](const std::string& tip) {
        return tip.starts_with(commonText("item.text.atk") + " + ");
    })) << fmt::format("{}", fmt::join(tips, " | "));
    EXPECT_GT(getHeroPropertyByID(SWORDSMAN).potential, bare);
    EXPECT_TRUE(shows(formatWhole(getHeroPropertyByID(SWORDSMAN).potential)));

    doubleTap(cellOf(BETTER_SWORD));
    EXPECT_EQ(server.last<Packet_C2S_EquipHeroNtf>().old_equip_id, idOf(SWORD));
    doubleTap(slot(0));
    EXPECT_EQ(wearerOf(idOf(BETTER_SWORD)), 0);
    EXPECT_EQ(getHeroPropertyByID(SWORDSMAN).potential, bare);

    // A refused wearing changes nothing and leaves the busy indicator to its time-out.
    server.answerWith<Packet_C2S_EquipHeroNtf>(Packet_S2C_EquipHeroResult{EquipResult::RET_EQUIP_ERR});
    doubleTap(cellOf(SWORD));
    advance(1);
    EXPECT_TRUE(ProgressHUD::isOpen()) << "a refusal ends no wait";
    waitWhileBusy();
    EXPECT_EQ(wearerOf(idOf(SWORD)), 0);
    server.restore<Packet_C2S_EquipHeroNtf>();

    pick(g_leadHero.hero_id);
    const ItemInstance earring = *wornBySlot(allEquipments, g_leadHero.hero_id)[FIRST_DECORATION_SLOT];
    carry(cellOf(EARRING), slot(FIRST_DECORATION_SLOT));
    EXPECT_EQ(server.last<Packet_C2S_EquipHeroNtf>().old_equip_id, earring.id);
    carry(slot(1), window);
    EXPECT_EQ(wornBySlot(allEquipments, g_leadHero.hero_id)[1], nullptr);

    // The novice is high enough for the plain earring only.
    ownedHeartMethods = {{.id = 1, .lvl = 3, .hero_id = g_leadHero.hero_id}};
    server.player().state<sandbox::HeartMethodBook>().methods = ownedHeartMethods;
    tap("common.text.swapFast");
    advance(4);
    screenshot("bag/swap");
    // The heroes in the formation are marked in the edition's own brackets.
    EXPECT_TRUE(shows(containing(commonText("common.text.fight")).in(a<SwapPopup>())));
    if (edition == Edition::Vietnamese) {
        EXPECT_THAT(scriptFaults(waitFor<SwapPopup>()), testing::IsEmpty());
    }
    {
        // As wide as the widest line and 5, and 20 a line and 10.
        const auto& popup = waitFor<SwapPopup>();
        double widest = 0;
        int lines = 0;
        for (const Node* child : popup.children()) {
            if (const auto* line = dynamic_cast<const Label*>(child)) {
                widest = std::max(widest, line->width());
                ++lines;
            }
        }
        EXPECT_GT(lines, 1);
        EXPECT_DOUBLE_EQ(popup.width(), widest + 5);
        EXPECT_DOUBLE_EQ(popup.height(), 20 * (lines - 1) + 30);
    }
    tap(text(summarizeHero(NOVICE).name).in(a<SwapPopup>()));
    EXPECT_TRUE(tipped("tip.swap.success"));
    EXPECT_EQ(wearerOf(idOf(EARRING)), NOVICE);
    EXPECT_NE(wornBySlot(allEquipments, g_leadHero.hero_id)[0], nullptr);
    EXPECT_EQ(ownedHeartMethods.front().hero_id, NOVICE);
    EXPECT_EQ(server.player().state<sandbox::HeartMethodBook>().methods.front().hero_id, NOVICE)
        << "the server moves the heart methods too";
    expectSameItemsAsServer();

    tap("GENERAL_DETAIL_PROP");
    EXPECT_TRUE(shows(formatWhole(getHeroPropertyByID(g_leadHero.hero_id).attrs[ATTR_LIFE])));
    // The growths' names keep their size, inside their own strips.
    std::vector<Rect> strips;
    for (const AttrId growth : {ATTR_GROW_ATK, ATTR_GROW_DEF, ATTR_GROW_LIFE}) {
        const auto* name = dynamic_cast<const Label*>(text(attrName(growth)).in(a<HeroAttrInfoLayer>()).find());
        ASSERT_TRUE(name) << growth;
        EXPECT_DOUBLE_EQ(name->layout().fontSize, 9) << attrName(growth);
        const Rect strip = name->parent()->screenBounds();
        const Rect shown = name->screenBounds();
        constexpr double SLACK = 0.01;
        EXPECT_TRUE(shown.x >= strip.x - SLACK && shown.right() <= strip.right() + SLACK &&
                    shown.y >= strip.y - SLACK && shown.top() <= strip.top() + SLACK)
            << attrName(growth);
        for (const Rect& other : strips) EXPECT_FALSE(strip.intersects(other)) << attrName(growth);
        strips.push_back(strip);
    }
    advance(4);
    screenshot("bag/attributes");
    // Both popups close by the window's button, not the small panels'.
    EXPECT_TRUE(shows(picture("UI/ui_5_2_1.png").in(a<HeroAttrInfoLayer>())));
    tapClose(a<HeroAttrInfoLayer>());
    tap("ROLE_DETAIL_PROP");
    waitFor<MainHeroAttrLayer>();
    EXPECT_TRUE(shows(picture("UI/ui_5_2_1.png").in(a<MainHeroAttrLayer>())));
    screenshot("bag/role");
}

TEST_BOTH_EDITIONS(BagJourney, MakesRoomInAFullBag) {
    ASSERT_TRUE(serverItems().consumeModel(BAG_CELL_ITEM, serverItems().countOf(BAG_CELL_ITEM) - 1));
    record().bag_count -= serverItems().freeCells();
    enterBag();
    const int capacity = g_leadHero.bag_count;

    doubleTap(slot(0));
    EXPECT_TRUE(tipped("general.tip.bagfull"));
    tap("item.temp.package");
    advance(4);
    screenshot("bag/temporary");
    tap("item.text.draw");
    EXPECT_TRUE(tipped("general.tip.bagfull"));

    tap("item.text.equip");
    tap("item.text.sell");
    tap("common.label.yes");
    EXPECT_TRUE(tipped("R_47"));

    // The first cell is paid by the item, which frees its own cell too; the second by gold.
    tap("item.add.capacity");
    tap("item.add.capacity");
    EXPECT_TRUE(shows("item.no.tip"));
    tap("common.text.yes");
    EXPECT_TRUE(shows(fmt::format("{}/{}", capacity - 2, capacity + 2)));

    tap("item.temp.package");
    tap("item.text.draw");
    EXPECT_EQ(usedBagCells(), capacity - 1);
    expectSameItemsAsServer();
}

// The server counts down what waits in the temporary package, so that a later login shows what is left of its time.
// A selected row that runs out stops its count and hides it; the server has let it go, and refuses to hand it over.
TEST_F(BagJourney, TheTemporaryPackagesTimeRunsOnTheServer) {
    record().bag_count += 2;
    enterBag();
    const auto waiting = [](int slot) {
        const auto found = std::ranges::find_if(allEquipments, [slot](const ItemInstance& item) {
            return item.isInTempPackage() && item.model_id == sandbox::setPiece(2, slot);
        });
        return found == allEquipments.end() ? std::int64_t{0} : found->id;
    };
    const auto serverLeft = [this](std::int64_t id) {
        const ItemInstance* item = serverItems().find(id);
        return item ? Countdown{item->expire_time, item->timeStamp}.left() : 0;
    };
    const auto expiry = [] { return a<CountdownLabel>().in(a<BagPanel>()); };
    const std::int64_t sword = waiting(0), earring = waiting(EARRING_EQUIP_TYPE);
    ASSERT_NE(sword, 0);
    ASSERT_NE(earring, 0);

    tap("item.temp.package");
    tapAt(waitFor<BagPanel>().reveal(earring).value());
    const int left = serverLeft(earring);
    ASSERT_GT(left, 0);
    EXPECT_TRUE(shows(containing(dateFormate(left)).in(a<BagPanel>())));
    advance(left - 1);
    EXPECT_TRUE(shows(expiry()));
    advance(1.5);
    EXPECT_FALSE(shows(expiry())) << "the count has run out";
    tap("item.text.draw");
    EXPECT_TRUE(tipped("common.label.getFailed"));
    EXPECT_EQ(serverItems().find(earring), nullptr);

    advance(3600);
    enterBag();
    tap("item.temp.package");
    EXPECT_EQ(waiting(EARRING_EQUIP_TYPE), 0) << "gone at the next login";
    EXPECT_TRUE(shows(containing(dateFormate(serverLeft(sword))).in(a<BagPanel>())));
    EXPECT_LT(serverLeft(sword), 23 * 3600);
    expectSameItemsAsServer();
}

// The role details asked for from the city, whose bar's pictures come only once the player has opened the hero window
// there, do not open over that window; asked for again from it, they open.
TEST_F(BagJourney, TheRoleDetailsOpenNothingOverAWindowOpenedWhileTheirBarComes) {
    enterGame();
    Download::discard("UI/ui_4_276_1.png");
    Download::discard("UI/ui_4_276_2.png");
    server.web.hold("UI/ui_4_276_");
    MainHeroAttrLayer::show();
    settle();
    openBag();
    server.web.release();
    settle();
    EXPECT_FALSE(shows(a<MainHeroAttrLayer>()));

    tap("ROLE_DETAIL_PROP");
    settle();
    EXPECT_TRUE(shows(a<MainHeroAttrLayer>()));
}

// The role details wait for their bar's pictures in the cache; when one of them is missing, both are fetched anew.
TEST_F(BagJourney, TheRoleDetailsFetchTheirBarWholeWhenAPictureIsMissing) {
    constexpr const char* TRACK = "UI/ui_4_276_1.png";
    constexpr const char* FILL = "UI/ui_4_276_2.png";
    enterBag();
    Download::downloadFile(TRACK);
    Download::downloadFile(FILL);
    settle();
    ASSERT_TRUE(Download::discard(FILL));
    const int tracks = server.web.count(TRACK), fills = server.web.count(FILL);
    ASSERT_TRUE(Download::missingFromCache({TRACK}).empty());

    MainHeroAttrLayer::show();
    settle();
    EXPECT_TRUE(shows(a<MainHeroAttrLayer>()));
    EXPECT_EQ(server.web.count(TRACK), tracks + 1);
    EXPECT_EQ(server.web.count(FILL), fills + 1);
    tapClose(a<MainHeroAttrLayer>());

    MainHeroAttrLayer::show();
    settle();
    EXPECT_TRUE(shows(a<MainHeroAttrLayer>()));
    EXPECT_EQ(server.web.count(TRACK) + server.web.count(FILL), tracks + fills + 2) << "both are cached now";
}

TEST_F(BagJourney, TheRoleDetailsOpenNotOnceTheHeroWindowHasClosed) {
    enterBag();
    for (const char* picture : {"UI/ui_4_276_1.png", "UI/ui_4_276_2.png"}) ASSERT_TRUE(Download::discard(picture));
    server.web.hold("ui_4_276");
    tap("ROLE_DETAIL_PROP");
    settle();
    EXPECT_FALSE(shows(a<MainHeroAttrLayer>()));
    tapClose(a<BaseLayer>());
    waitUntilGone(a<BaseLayer>());
    server.web.release();
    settle();
    EXPECT_FALSE(shows(a<MainHeroAttrLayer>()));
}

// The lead hero's rank and badges are those of when the page was built, whoever is picked meanwhile.
TEST_F(BagJourney, TheLeadsBadgesComeWithThePage) {
    standTwelfthInTheArena();
    record().alliance_id = 1;
    enterBag();
    const auto rank = [](int place) { return text(commonText("tip.area.lvl", place)).in(a<HeroFigureBox>()); };
    const auto flag = [] { return picture("UI/290_1.png").in(a<HeroFigureBox>()); };
    g_leadHero.areaLvl = 3;
    g_leadHero.alliance_id = 0;
    pick(NOVICE);
    EXPECT_FALSE(shows(rank(12)));
    pick(g_leadHero.hero_id);
    EXPECT_TRUE(shows(rank(12)));
    EXPECT_TRUE(shows(flag()));
    tapClose(a<BaseLayer>());
    openBag();
    EXPECT_TRUE(shows(rank(3)));
    EXPECT_FALSE(shows(flag()));
}

// A hero at the top level, which needs no experience, has an empty bar whose tip tells his experience over 0. The
// companion goes by her own table's name and stands in the fighting model of her looks at her feeling level, with no
// experience bar, nor its tip, and nothing to swap. Picked again, the lead hero has his costume and role buttons and
// his rank back.
TEST_BOTH_EDITIONS(BagJourney, TheHeroPanelShowsWhatEachHeroHas) {
    constexpr int TOP_LEVEL = 150;
    standTwelfthInTheArena();
    record().beauty->feeling_level = 120;
    for (OwnedHero& hero : server.player().state<sandbox::Roster>().heroes) {
        if (hero.id == SWORDSMAN) hero.level = TOP_LEVEL, hero.exp = 5;
    }
    enterBag();
    const Target bar = picture("UI/ui_4_276_1.png").in(a<HeroPanel>());
    const Target costume = picture("UI/bag_costume_1.png").in(a<HeroPanel>());

    pick(SWORDSMAN);
    ASSERT_EQ(expToNextLevel(TOP_LEVEL), 0);
    EXPECT_TRUE(shows(text("common.text.swapFast")));
    EXPECT_EQ(waitFor(bar).findAncestor<Gauge>()->fraction(), 0);
    const Point barPlace = waitFor(bar).screenBounds().center();
    tap(bar);
    EXPECT_TRUE(shows(text("5/0")));

    pick(BEAUTY_HERO_ID);
    EXPECT_TRUE(shows(text(findBeautyHero(BEAUTY_HERO_ID)->name).in(a<HeroFigureBox>())));
    EXPECT_TRUE(shows(picture("NPCModel/1020092_dj").in(a<HeroFigureBox>())));
    EXPECT_FALSE(shows(text("common.text.swapFast")));
    EXPECT_FALSE(shows(bar));
    EXPECT_FALSE(shows(costume));
    const OwnedHero& companion = *findOwnedHero(BEAUTY_HERO_ID);
    tapAt(barPlace);
    EXPECT_FALSE(shows(text(fmt::format("{}/{}", companion.exp, expToNextLevel(companion.level)))))
        << "her hidden bar has no tip";

    pick(g_leadHero.hero_id);
    EXPECT_TRUE(shows(costume));
    EXPECT_TRUE(shows(text("ROLE_DETAIL_PROP")));
    EXPECT_TRUE(shows(text(commonText("tip.area.lvl", 12)).in(a<HeroFigureBox>())));
}

// A new role has the cells that every role starts with, so its first cell bought is the first one priced.
TEST_F(BagJourney, ANewRolesFirstCellCostsTheFirstPrice) {
    server.playerKind = sandbox::RoleKind::New;
    enterBag();
    const double price = g_goldconfig.at(BAG_CELL_PRICE);
    const double gold = g_leadHero.golds;
    const int capacity = g_leadHero.bag_count;

    tap("item.add.capacity");
    EXPECT_TRUE(shows(commonText("general.B_14", price)));
    tap("common.text.yes");
    EXPECT_EQ(g_leadHero.bag_count, capacity + 1);
    EXPECT_EQ(g_leadHero.golds, gold - price);
    expectSamePurse();
}

// A "no" forgets a ticked "don't ask again": the next cell is asked for again. Ticked with a yes, it is bought unasked.
TEST_F(BagJourney, ACellRefusedIsAskedForAgain) {
    server.playerKind = sandbox::RoleKind::New;
    enterBag();
    const int capacity = g_leadHero.bag_count;

    tap("item.add.capacity");
    tap("item.no.tip");
    tap("common.text.no");
    tap("item.add.capacity");
    EXPECT_TRUE(shows("general.B_14")) << "asked again";
    tap("item.no.tip");
    tap("common.text.yes");
    tap("item.add.capacity");
    EXPECT_FALSE(shows("general.B_14"));
    EXPECT_EQ(g_leadHero.bag_count, capacity + 2);
    expectSamePurse();
}

/// A bag screen's list alone, over an item store that each case fills.
class BagLabels : public Journey {
protected:
    static constexpr int FRAGMENT = 402110, OTHER_FRAGMENT = 402111, IRON = 400122, BOOK = 400420, SWORD = 402000;

    /// Each cell of the first page as it reads: its count, then "+composite" and "+temporary" for its marks.
    std::vector<std::string> cellsOf(BagTab tab) {
        auto& panel = waitFor<BagPanel>();
        panel.showTab(tab);
        settle();
        std::vector<std::string> read;
        for (int index = 0; const Node* place = panel.pager().findCell(index); ++index) {
            const Target cell(*place->findChild<ItemCell>());
            std::string words;
            for (const Node* label : a<Label>().in(cell).all()) words += dynamic_cast<const Label&>(*label).text();
            if (countOf(picture("Equipment/1100023.png").in(cell)) > 0) words += "+composite";
            if (countOf(picture("UI/ui_4_241.png").in(cell)) > 0) words += "+temporary";
            read.push_back(words);
        }
        return read;
    }
};

// A stack beyond its limit fills several cells. Equipment has no count; a material counts every cell, and one that
// composes shows its pieces against the limit with the composite mark; the temporary package never splits a stack.
TEST_F(BagLabels, EachTabCountsItsCellsByTheirStacks) {
    launchBare();
    const int books = g_items.at(BOOK).stackLimit;
    ASSERT_EQ(g_items.at(FRAGMENT).stackLimit, 5);
    ASSERT_NE(g_items.at(OTHER_FRAGMENT).compositeID, 0);
    allEquipments = {{.id = 1, .model_id = SWORD, .count = 1},
                     {.id = 2, .model_id = FRAGMENT, .count = 12},
                     {.id = 3, .model_id = OTHER_FRAGMENT, .count = 3},
                     {.id = 4, .model_id = IRON, .count = 7},
                     {.id = 5, .model_id = BOOK, .count = 2 * books + 2},
                     {.id = 6, .model_id = FRAGMENT, .count = 12, .expire_time = 600}};
    runningScene().add<BagPanel>().at(100, 100);

    EXPECT_THAT(cellsOf(BagTab::Equipment), ElementsAre(""));
    EXPECT_THAT(cellsOf(BagTab::Stuff), ElementsAre("7", "5", "5", "2", "3/5+composite"));
    const std::string full = std::to_string(books);
    EXPECT_THAT(cellsOf(BagTab::Props), ElementsAre(full, full, "2"));
    EXPECT_THAT(cellsOf(BagTab::Temporary), ElementsAre("12/5+composite+temporary"));
}

TEST_BOTH_EDITIONS(BagJourney, UsesExperienceABookAndAnInvitation) {
    enterBag();
    doubleTap(cellOf(EXP_PILL));
    EXPECT_TRUE(tipped("general.tip.exp"));

    pick(NOVICE);
    const int held = getCurrentItemCount(EXP_PILL);
    doubleTap(cellOf(EXP_PILL));
    type(a<EditBox>().in(a<CountPopup>()), "9999");
    EXPECT_EQ(waitFor<EditBox>().text(), std::to_string(held));
    const std::string pill = g_items.at(EXP_PILL).itemName;
    EXPECT_TRUE(shows(text(fmt::format("{}{}{}", pill, edition == Edition::Vietnamese ? "*" : "＊", held))));
    advance(4);
    screenshot("bag/count");
    type(a<EditBox>().in(a<CountPopup>()), "2");
    tap(text("common.text.use").in(a<CountPopup>()));
    EXPECT_GT(getHeroLevel(NOVICE), 1);
    EXPECT_EQ(getCurrentItemCount(EXP_PILL), held - 2);
    // His head, listed before the pills, tells his new level.
    pick(NOVICE);
    EXPECT_TRUE(shows(text(fmt::format("LV.{}", getHeroLevel(NOVICE))).in(a<TipLayer>())));
    screenshot("bag/head-tip");

    // The skill learnt is told in a tip and in a line of the system channel, which names the hero and the book.
    for (int attempt = 0; attempt < 2; ++attempt) {
        doubleTap(cellOf(SKILL_BOOK));
        tap("common.text.yes");
    }
    const ItemConfig& book = g_items.at(SKILL_BOOK);
    EXPECT_TRUE(findLearntSkill(NOVICE, book.skillID));
    EXPECT_TRUE(tipped(joinWords({commonText("general.tip.kunfu"), g_skillconfig.at(book.skillID).name,
                                  commonText("general.tip.studysuccess")})));
    EXPECT_TRUE(tipped("general.tip.havestudied"));
    const std::string notice = commonText("NOTICE_USE_SKILL_BOOK", summarizeHero(NOVICE).name, book.itemName);
    EXPECT_EQ(std::ranges::count_if(g_chatMsg,
                                    [&](const ChatMessage& line) {
                                        std::string words;
                                        for (const ChatMessagePart& part : line.msg) words += part.text;
                                        return line.channel_id == ChatChannel::CC_SYSTEM && words == notice;
                                    }),
              1);

    doubleTap(cellOf(401148));
    advance(4);
    screenshot("bag/exchange");
    tap(a<TextButton>().in(a<ExchangePopup>()).nth(1));
    EXPECT_EQ(server.last<Packet_C2S_ItemExchange>().ex_count, 3);

    doubleTap(cellOf(INVITATION));
    EXPECT_TRUE(findOwnedHero(INVITED)->recruited);
    EXPECT_EQ(std::ranges::count(allSkillInfo, INVITED, &LearntSkill::hero_id), 1);
    tap(a<NPCTalkDialog>());
    EXPECT_EQ(waitFor<BaseLayer>().page(), Page::Formation);
    expectSameItemsAsServer();
}

// A lead hero with nobody to swap with gets the empty box: as wide as no line and 5, and as high as no line.
TEST_F(BagJourney, TheSwapBoxOfALoneHeroIsEmpty) {
    enterBag();
    std::erase_if(allHeros, [](const OwnedHero& hero) { return hero.id != g_leadHero.hero_id; });
    tap("common.text.swapFast");
    const auto& popup = waitFor<SwapPopup>();
    screenshot("bag/swap-alone");
    EXPECT_DOUBLE_EQ(popup.width(), 5);
    EXPECT_DOUBLE_EQ(popup.height(), 10);
}

// A tap on an item shows it once the double-tap time is up, unless a finger has come down off the items meanwhile:
// on another hero's head as on a tab of the bag.
TEST_F(BagJourney, ATouchOffTheItemsBeforeATapsTimeCallsOffItsDetails) {
    enterBag();
    const Point sword = cellOf(SWORD);
    const auto tapThenTouch = [&](Point elsewhere) {
        director().touchDown(sword);
        director().touchUp(sword);
        advance(0.1);
        director().touchDown(elsewhere);
        director().touchUp(elsewhere);
        advance(0.5);
    };

    const HeroHead& head = *waitFor<GeneralListLayer>().findHead(SWORDSMAN);
    tapThenTouch(head.screenBounds().center());
    EXPECT_EQ(waitFor<HeroPanel>().heroId(), SWORDSMAN) << "the head still takes its tap";
    EXPECT_FALSE(findOpen<EquipDetailInfoLayer>()) << "after a hero's head";

    tapThenTouch(waitFor(text("item.text.prop").in(a<BagPanel>())).screenBounds().center());
    EXPECT_FALSE(findOpen<EquipDetailInfoLayer>()) << "after a tab of the bag";

    // Without a second touch the details come.
    tapAt(cellOf(SWORD));
    advance(0.5);
    EXPECT_TRUE(findOpen<EquipDetailInfoLayer>());
}

// With fewer than three pieces the count starts at 0; a count typed and then cleared shows 1, and the exchange is
// asked for all the same: the server says whether it can be made.
TEST_F(BagJourney, AnExchangeOfTooFewPiecesIsStillAskedFor) {
    enterBag();
    constexpr int exchangeable = 401148;
    const std::int64_t id = idOf(exchangeable);
    for (auto& item : serverItems().items) {
        if (item.id == id) item.count = 2;
    }
    findOwnedItem(id)->count = 2;
    itemsChanged.emit();
    settle();

    doubleTap(cellOf(exchangeable));
    EXPECT_EQ(waitFor<EditBox>().text(), "0");
    type(a<EditBox>().in(a<ExchangePopup>()), "5");
    EXPECT_EQ(waitFor<EditBox>().text(), "1");
    tap(a<TextButton>().in(a<ExchangePopup>()).nth(1));
    EXPECT_EQ(server.count<Packet_C2S_ItemExchange>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_ItemExchange>().ex_count, 3);
    EXPECT_EQ(getCurrentItemCount(exchangeable), 2);
}

constexpr int PET_EGG = 400406;

TEST_F(BagJourney, EveryOtherKindOfItemIsBookedAsTheServerBooksIt) {
    record().drift_rest_income = 7;
    enterBag();
    ASSERT_EQ(petCount(), 1) << "the veteran's pet lets him use a pet costume";

    // The veteran has hatched his pet already: another egg is refused and stays in the bag.
    const int eggs = getCurrentItemCount(PET_EGG);
    doubleTap(cellOf(PET_EGG));
    waitWhileBusy();
    EXPECT_TRUE(tipped("fail.use.petitem"));
    EXPECT_EQ(getCurrentItemCount(PET_EGG), eggs);

    // Servant card, pet costume, stone pack, costume, daily task order, fixed box.
    for (const int modelId : {400253, 402121, 401023, 401007, 401126, 400727}) {
        const int held = getCurrentItemCount(modelId);
        doubleTap(cellOf(modelId));
        EXPECT_LT(getCurrentItemCount(modelId), held) << modelId;
    }
    ASSERT_TRUE(g_towerInfo);
    const int towerAttacks = g_towerInfo->rest_count;
    // Money, gold, box, ticket, tower stone, crystals, fruit.
    for (const int modelId : {400262, 400668, 400831, 400416, 400450, 401024, 403520}) {
        const int held = getCurrentItemCount(modelId);
        useSome(modelId, "2");
        EXPECT_EQ(getCurrentItemCount(modelId), held - 2) << modelId;
        // The bag tells of the attacks gained; the tower screen shows its count instead.
        const auto tellsOfAttacks = [](const std::string& tip) {
            return tip.find(commonText("tower.atk.add")) != std::string::npos;
        };
        if (modelId == 400450) {
            EXPECT_TRUE(std::ranges::any_of(tips, tellsOfAttacks));
        }
    }
    EXPECT_EQ(EstateInfo.servantLvl, 13);
    EXPECT_EQ(g_leadHero.drift_rest_income, 9);
    EXPECT_EQ(g_towerInfo->rest_count, towerAttacks + 2);
    // The veteran's two costumes, one of them for longer.
    EXPECT_EQ(g_fashionInfo.size(), 2u);

    // The pill's tip is about the lead hero, whoever was summed last.
    const double attack = getHeroPropertyByID(g_leadHero.hero_id).attrs[ATTR_ATK];
    getHeroPropertyByID(NOVICE);
    useSome(MARROW_PILL, "3");
    const double gain = getHeroPropertyByID(g_leadHero.hero_id).attrs[ATTR_ATK] - attack;
    EXPECT_GT(gain, 0);
    EXPECT_TRUE(tipped(commonText("item.text.atk") + " + " + formatWhole(gain)));
    expectSameItemsAsServer();
}

// The server takes no item that can do no more: a god weapon owned, a costume owned for ever, a pet's costume at its
// top level, a hero in the roster, a pill without uses left; tickets fill the drift's attempts only up to the most, and
// the reply tells how many it took.
TEST_F(BagJourney, TheServerKeepsAnItemThatCanDoNoMore) {
    constexpr int GOD_WEAPON = 403550, LASTING_COSTUME = 402120, TICKET = 400416;
    enterBag();
    sandbox::giveItem(server.session(), LASTING_COSTUME, 2);
    settle();
    const auto held = [this](int modelId) {
        return std::pair(getCurrentItemCount(modelId), serverItems().countOf(modelId));
    };

    const auto weapons = held(GOD_WEAPON);
    doubleTap(cellOf(GOD_WEAPON));
    EXPECT_TRUE(tipped("RESULT_2347_3"));
    EXPECT_EQ(held(GOD_WEAPON), weapons);

    const auto costumes = held(LASTING_COSTUME);
    for (int use = 0; use < 2; ++use) {
        doubleTap(cellOf(LASTING_COSTUME));
        waitWhileBusy();
    }
    EXPECT_TRUE(tipped("USE_FASHION_ITEM_2"));
    EXPECT_EQ(held(LASTING_COSTUME), std::pair(costumes.first - 1, costumes.second - 1));

    // A costume of the pet at its top level on the server.
    constexpr int PET_COSTUME = 402121;
    const int suitId = g_items.at(PET_COSTUME).petSuitId.value();
    auto& suits = server.player().state<sandbox::PetYard>().suits.own_pet_suits;
    std::erase_if(suits, [suitId](const OwnedPetSuit& suit) { return suit.suit_id == suitId; });
    suits.push_back(
        {.suit_id = suitId, .suit_lvl = static_cast<std::int8_t>(g_rewardSuit.at(suitId).upgrades->maxlevel)});
    const auto costumesOfThePet = held(PET_COSTUME);
    doubleTap(cellOf(PET_COSTUME));
    waitWhileBusy();
    EXPECT_TRUE(tipped("R_55"));
    EXPECT_EQ(held(PET_COSTUME), costumesOfThePet);

    server.player().state<sandbox::Roster>().heroes.push_back({.id = INVITED});
    const auto letters = held(INVITATION);
    doubleTap(cellOf(INVITATION));
    EXPECT_EQ(held(INVITATION), letters);
    EXPECT_FALSE(findOwnedHero(INVITED));

    record().xisui = {{MARROW_PILL, 2}};
    g_leadHero.xisui = {{MARROW_PILL, 3}};
    const auto pills = held(MARROW_PILL);
    useSome(MARROW_PILL, "3");
    waitWhileBusy();
    EXPECT_EQ(held(MARROW_PILL), pills);
    EXPECT_EQ(g_leadHero.xisui.front().count_limit, 3);

    record().drift_rest_income = 9;
    g_leadHero.drift_rest_income = 7;
    const auto tickets = held(TICKET);
    useSome(TICKET, "3");
    EXPECT_EQ(held(TICKET), std::pair(tickets.first - 1, tickets.second - 1));
    EXPECT_EQ(g_leadHero.drift_rest_income, 8);
    EXPECT_EQ(record().drift_rest_income, 10);
    expectSameItemsAsServer();
}

TEST_F(BagJourney, LateRepliesAreBookedByWhatWasSent) {
    enterBag();
    pick(NOVICE);
    server.holdReplies();
    useSome(EXP_PILL, "2");
    pick(SWORDSMAN);
    useSome(400233, "1");
    EXPECT_EQ(server.count<Packet_C2S_UseItem>(), 1);

    doubleTap(cellOf(SWORD));
    advance(3.1);
    pick(NOVICE);
    tap("item.add.capacity");
    tapClose(a<BaseLayer>());
    server.releaseReplies();
    settle();

    EXPECT_EQ(wearerOf(idOf(SWORD)), SWORDSMAN);
    EXPECT_EQ(g_leadHero.bag_count, record().bag_count);
    push(Packet_S2C_UseItemResult{.exp = 5000});
    for (const int heroId : {NOVICE, SWORDSMAN})
        EXPECT_EQ(findOwnedHero(heroId)->exp, server.player().state<sandbox::Roster>().find(heroId)->exp);
    expectSameItemsAsServer();
}

// The guide's wearing step is done by an item put on at the player's asking on the hero page: not by an answer that
// nothing asked for, nor by one that comes once the page has closed.
TEST_F(BagJourney, OnlyAWearingAskedOnTheHeroPageCompletesTheGuidesStep) {
    constexpr int WEARING_STEP = 301;
    enterBag();
    const std::int64_t sword = idOf(SWORD);
    pick(SWORDSMAN);
    g_leadHero.guid_step = WEARING_STEP;
    push(Packet_S2C_EquipHeroResult{EquipResult::RET_EQUIP_OK});
    EXPECT_EQ(g_leadHero.guid_step, WEARING_STEP) << "an answer to nothing";

    server.holdReplies();
    doubleTap(cellOf(SWORD));
    advance(3.1);
    tapClose(a<BaseLayer>());
    server.releaseReplies();
    settle();
    EXPECT_EQ(wearerOf(sword), SWORDSMAN);
    EXPECT_EQ(g_leadHero.guid_step, WEARING_STEP) << "an answer after the page closed";

    openBag();
    pick(SWORDSMAN);
    const std::int64_t better = idOf(BETTER_SWORD);
    doubleTap(cellOf(BETTER_SWORD));
    waitWhileBusy();
    EXPECT_EQ(wearerOf(better), SWORDSMAN);
    EXPECT_NE(g_leadHero.guid_step, WEARING_STEP);
}

// The swap box stays open and shows no busy indicator: every line tapped asks for its own swap, also while an earlier
// one waits, and each answer moves what its own request named.
TEST_F(BagJourney, EachLineOfTheSwapBoxTappedSwapsWithItsHero) {
    enterBag();
    // The novice's heart method comes to the lead hero, and goes on to the swordsman.
    ownedHeartMethods = {{.id = 1, .lvl = 3, .hero_id = NOVICE}};
    server.player().state<sandbox::HeartMethodBook>().methods = ownedHeartMethods;
    tap("common.text.swapFast");
    server.holdReplies();
    tap(text(summarizeHero(NOVICE).name).in(a<SwapPopup>()));
    tap(containing(summarizeHero(SWORDSMAN).name).in(a<SwapPopup>()));
    EXPECT_FALSE(ProgressHUD::isOpen());
    const auto sent = server.received<Packet_c2s_SwapHeroItem>();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].swapedID, NOVICE);
    EXPECT_EQ(sent[1].swapedID, SWORDSMAN);
    for (const auto& request : sent) EXPECT_EQ(request.swaperID, g_leadHero.hero_id);

    server.releaseReplies();
    settle();
    EXPECT_TRUE(shows(a<SwapPopup>()));
    EXPECT_EQ(ownedHeartMethods.front().hero_id, SWORDSMAN);
    EXPECT_EQ(server.player().state<sandbox::HeartMethodBook>().methods.front().hero_id, SWORDSMAN);
    expectSameItemsAsServer();
}

TEST_F(BagJourney, ASwapAnsweredToNoRequestTellsOfNone) {
    enterBag();
    push(Packet_s2c_SwapHeroItem{EquipResult::RET_EQUIP_OK});
    EXPECT_FALSE(tipped("tip.swap.success"));
    expectSameItemsAsServer();
}

TEST_F(BagJourney, RefusalsAndFailuresCostNothing) {
    server.answerWith<Packet_C2S_OpenInviteHeroItem>(Packet_S2C_OpenInviteHeroItemResult{ItemResult::RESULT_FAILED});
    server.answerWith<Packet_c2s_XinFa_Add>(Packet_s2c_XinFa_Add{});
    enterBag();

    doubleTap(cellOf(INVITATION));
    doubleTap(cellOf(HEART_METHOD));
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_OpenInviteHeroItem>() + server.count<Packet_c2s_XinFa_Add>(), 2);

    pick(BEAUTY_HERO_ID);
    EXPECT_FALSE(shows("common.text.swapFast"));
    // She has no experience bar.
    EXPECT_FALSE(shows(picture("UI/ui_4_276_1.png")));
    carry(cellOf(EARRING), slot(SECOND_DECORATION_SLOT));
    EXPECT_TRUE(tipped("B_37"));
    expectSameItemsAsServer();
}

// Putting an item on checks the level of the hero who is to wear it, whoever asks, and then asks the server nothing.
TEST_F(BagJourney, AHeroBelowAnItemsLevelIsNotAskedToWearIt) {
    enterBag();
    ASSERT_LT(getHeroLevel(NOVICE), g_items.at(BETTER_SWORD).useLevel);
    changeGeneralEq(NOVICE, idOf(BETTER_SWORD));
    settle();
    EXPECT_TRUE(tipped("general.tip.unenoughlev"));
    EXPECT_EQ(server.count<Packet_C2S_EquipHeroNtf>(), 0);
    EXPECT_FALSE(ProgressHUD::isOpen());
}

// The inner force's item puts the cultivation window in the hero window's place, even with its pictures not yet
// fetched: no loading box comes first, and the tap that used the item stays in the window, not reaching the map under
// it.
TEST_F(BagJourney, TheInnerForceItemOpensTheCultivationWindowAtOnce) {
    enterBag();
    sandbox::giveItem(server.session(), INNER_FORCE_ITEM);
    settle();
    ASSERT_FALSE(Download::missingFromCache({"UI/ui_4_273_1.png", "UI/ui_4_269_1.png"}).empty());
    const int walks = server.count<Packet_C2S_MapRoleMove>();
    doubleTap(cellOf(INNER_FORCE_ITEM));
    advance(0.1);
    EXPECT_FALSE(shows(a<LoadingNode>()));
    ASSERT_TRUE(findOpen<BaseLayer>());
    EXPECT_EQ(findOpen<BaseLayer>()->page(), Page::InnerForce);
    advance(3);
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), walks);
    screenshot("bag/inner-force-item");
}

// Not one whole bun fits the stamina that is missing: the count starts at none, and using none sends nothing; one that
// the player asks for is eaten all the same, as the bun of a cell of one is.
TEST_F(BagJourney, AnItemThatOverfillsTheStaminaIsUsedWhenAskedFor) {
    constexpr int BUN = 400232;
    record().stamina_cur = record().stamina_max - 1;
    enterBag();
    ASSERT_GT(getCurrentItemCount(BUN), 1);
    doubleTap(cellOf(BUN));
    EXPECT_EQ(waitFor<EditBox>().text(), "0");
    tap(text("common.text.use").in(a<CountPopup>()));
    EXPECT_EQ(server.count<Packet_C2S_UseItem>(), 0);

    const int buns = getCurrentItemCount(BUN);
    useSome(BUN, "1");
    EXPECT_EQ(server.last<Packet_C2S_UseItem>().count, 1);
    EXPECT_EQ(getCurrentItemCount(BUN), buns - 1);
    EXPECT_EQ(g_leadHero.stamina_cur, g_leadHero.stamina_max);
    expectSameItemsAsServer();
}

// A sale pays the foundry score that the item's row names for each piece, and its tip tells it; a row without one
// pays none and its tip leaves the score out.
TEST_F(BagJourney, ASaleTellsTheFoundryScoreOnlyOfWhatHasOne) {
    constexpr int CRYSTAL = 400061, INNER_FORCE_PILL = 400241;
    ASSERT_FALSE(g_items.at(INNER_FORCE_PILL).sell_score);
    enterBag();
    const std::int64_t before = g_leadHero.foundry_score;
    const std::int64_t paid = std::int64_t{g_items.at(CRYSTAL).sell_score.value()} * getCurrentItemCount(CRYSTAL);
    ASSERT_GT(paid, 0);
    const auto tellsScore = [this](const std::string& told) {
        return std::ranges::any_of(tips, [&](const std::string& tip) { return tip.find(told) != std::string::npos; });
    };

    tips.clear();
    tapAt(cellOf(CRYSTAL));
    tap("item.text.sell");
    settle();
    EXPECT_TRUE(tellsScore(commonText("R_59", paid))) << fmt::format("{}", fmt::join(tips, " | "));
    EXPECT_EQ(g_leadHero.foundry_score, before + paid);
    EXPECT_EQ(record().foundry_score, g_leadHero.foundry_score);

    tips.clear();
    advance(1);
    tapAt(cellOf(INNER_FORCE_PILL));
    tap("item.text.sell");
    tap("common.label.yes");
    settle();
    EXPECT_TRUE(tellsScore(commonText("R_57", ""))) << "the tip of the sale";
    EXPECT_FALSE(tellsScore(commonText("R_59", ""))) << fmt::format("{}", fmt::join(tips, " | "));
    EXPECT_EQ(g_leadHero.foundry_score, before + paid);
    EXPECT_EQ(record().foundry_score, g_leadHero.foundry_score);
    expectSameItemsAsServer();
}

// The server sells nothing worn, nothing with a stone in it, nothing without a price and never less than a piece; a
// refused sale leaves the busy indicator to its time-out.
TEST_F(BagJourney, ASaleIsRefusedByTheServerForWhatTheBagCannotSell) {
    enterBag();
    const auto unpriced = std::ranges::find_if(
        g_items, [](const auto& row) { return !row.second.isSellable() && !row.second.isEquipment(); });
    ASSERT_NE(unpriced, g_items.end());
    const std::int64_t plain = sandbox::giveItem(server.session(), unpriced->first);
    const std::int64_t stoned = idOf(BETTER_SWORD);
    serverItems().find(stoned)->stone_id = 0;
    const std::int64_t worn = wornBySlot(allEquipments, g_leadHero.hero_id)[0]->id;
    settle();
    const auto counts = [this] {
        std::map<std::int64_t, int> byId;
        for (const ItemInstance& item : serverItems().items) byId[item.id] = item.count;
        return byId;
    };
    const auto before = counts();
    const double money = record().money;
    const std::pair<std::int64_t, int> refused[] = {
        {worn, 1}, {stoned, 1}, {plain, 1}, {idOf(EXP_PILL), 0}, {idOf(EXP_PILL), -1}};
    for (const auto& [id, count] : refused) send(Packet_C2S_SellEquip{.equip_id = id, .count = count});
    settle();
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(record().money, money);

    const std::int64_t pill = idOf(EXP_PILL);
    tapAt(cellOf(SWORD));
    tap("item.text.sell");
    advance(1);
    EXPECT_FALSE(ProgressHUD::isOpen()) << "a sale made ends the wait";
    server.answerWith<Packet_C2S_SellEquip>(
        Packet_S2C_SellEquipResult{.equip_id = pill, .result = ItemResult::RESULT_FAILED});
    tapAt(cellOf(EXP_PILL));
    tap("item.text.sell");
    tap("common.label.yes");
    advance(1);
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(9.5);
    EXPECT_FALSE(ProgressHUD::isOpen());
    expectSameItemsAsServer();
}

// The server puts on only a piece of equipment from the bag, for a hero high enough for it, in place of one that the
// hero wears; it takes off only what is worn, into a free cell.
TEST_F(BagJourney, TheServerRefusesWhatCannotBeWornOrTakenOff) {
    enterBag();
    const std::int64_t leadsPiece = wornBySlot(allEquipments, g_leadHero.hero_id)[0]->id;
    const Packet_C2S_EquipHeroNtf refused[] = {
        {.hero_id = SWORDSMAN, .new_equip_id = idOf(EXP_PILL)},
        {.hero_id = NOVICE, .new_equip_id = idOf(BETTER_SWORD)},
        {.hero_id = SWORDSMAN, .new_equip_id = idOf(SWORD), .old_equip_id = leadsPiece},
        {.hero_id = SWORDSMAN, .new_equip_id = leadsPiece}};
    for (const auto& request : refused) send(request);
    send(Packet_C2S_TakeOffHeroNtf{.equip_id = idOf(SWORD)});
    record().bag_count -= serverItems().freeCells();
    send(Packet_C2S_TakeOffHeroNtf{.equip_id = leadsPiece});
    settle();
    for (const ItemInstance& item : serverItems().items)
        EXPECT_EQ(item.hero_id, findOwnedItem(item.id)->hero_id) << item.model_id;
}

// The server spends a heart-method item whatever it answers: a refusal lowers the stack it names and teaches nothing.
TEST_F(BagJourney, AHeartMethodAnswerSpendsTheItemItNamesEvenWhenItRefuses) {
    enterBag();
    server.answerWith<Packet_c2s_XinFa_Add>(Packet_s2c_XinFa_Add{HeartMethodAddResult::Failed, idOf(HEART_METHOD)});
    const int held = getCurrentItemCount(HEART_METHOD);
    const auto methods = ownedHeartMethods.size();
    doubleTap(cellOf(HEART_METHOD));
    tap("common.label.yes");
    EXPECT_EQ(getCurrentItemCount(HEART_METHOD), held - 1);
    EXPECT_EQ(ownedHeartMethods.size(), methods);
}

// The first use teaches the method, at level 1 and worn by nobody; a second use of its item gives its price in
// cultivation points and leaves the owned methods as they were. Each spends one item.
TEST_F(BagJourney, AHeartMethodIsLearntOnceAndItsItemThenGivesCultivationPoints) {
    server.player().state<sandbox::HeartMethodBook>().methods.clear();
    const auto stack = std::ranges::find(serverItems().items, HEART_METHOD, &ItemInstance::model_id);
    ASSERT_NE(stack, serverItems().items.end());
    stack->count = std::max(stack->count, 2);
    enterBag();
    const int methodId = heartMethodTaughtBy(HEART_METHOD).value();
    const HeartMethodConfig& method = g_xinfa->at(methodId);
    const auto use = [this] {
        doubleTap(cellOf(HEART_METHOD));
        tap("common.label.yes");
        settle();
    };

    const int held = getCurrentItemCount(HEART_METHOD);
    const double points = g_leadHero.xiuwei;
    use();
    EXPECT_THAT(ownedHeartMethods, testing::ElementsAre(testing::FieldsAre(methodId, 1, 0)));
    EXPECT_EQ(g_leadHero.xiuwei, points);
    EXPECT_EQ(getCurrentItemCount(HEART_METHOD), held - 1);

    use();
    EXPECT_THAT(ownedHeartMethods, testing::ElementsAre(testing::FieldsAre(methodId, 1, 0)));
    EXPECT_EQ(g_leadHero.xiuwei, points + method.price);
    EXPECT_EQ(g_leadHero.xiuwei, record().xiuwei);
    EXPECT_EQ(getCurrentItemCount(HEART_METHOD), held - 2);
}

TEST_F(BagJourney, TheGuidePointsAtWhatItAsksFor) {
    // The method that the guide's item teaches is a new one.
    server.player().state<sandbox::HeartMethodBook>().methods.clear();
    enterGame();
    const auto spot = [this] { return waitFor<GuideBubble>().toScreen({}); };
    // The cell that the bubble's point touches, on the other side of it from the bubble.
    const auto underBubble = [this] {
        const GuideBubble& bubble = waitFor<GuideBubble>();
        const Point tip = bubble.toScreen({});
        return tip + Point{0, bubble.children().front()->screenBounds().center().y > tip.y ? -15.0 : 15.0};
    };
    g_leadHero.guid_step = 613;
    openBag();
    doubleTap(underBubble());
    EXPECT_EQ(g_leadHero.guid_step, 614);
    tapAt(spot() - Point{15, 0});
    EXPECT_EQ(g_leadHero.guid_step, 615);
    advance(4);
    screenshot("bag/guide");
    EXPECT_EQ(waitFor<ItemPager>().cellAt(underBubble()), 0);

    g_leadHero.guid_step = 751;
    openBag();
    doubleTap(underBubble());
    screenshot("bag/guide-question");
    tapAt(spot() + Point{0, 10});
    EXPECT_EQ(ownedHeartMethods.size(), 1u);
}

// A step about an item that the player does not have still opens on its tab, and points nowhere.
TEST_F(BagJourney, TheGuidePointsAtNothingWhenItsItemIsGone) {
    constexpr int FIXED_PROP = 400247;
    std::erase_if(serverItems().items, [](const ItemInstance& item) { return item.model_id == FIXED_PROP; });
    enterGame();
    g_leadHero.guid_step = 613;
    openBag();
    EXPECT_EQ(waitFor<BagPanel>().tab(), BagTab::Props);
    EXPECT_TRUE(waitFor(text("item.text.prop").in(a<BagPanel>())).findAncestor<Button>()->isSelected());
    EXPECT_EQ(countOf(a<GuideBubble>()), 0);
    EXPECT_EQ(g_leadHero.guid_step, 613);
}

// A book for a hero who knows its skill already teaches nothing: the server leaves it unanswered and keeps the book.
TEST_F(BagJourney, TheServerKeepsABookThatTeachesNothingNew) {
    constexpr int OTHER_BOOK = 402201;
    const std::int64_t book = serverItems().create(OTHER_BOOK, 3).id;
    enterBag();
    ASSERT_FALSE(findLearntSkill(NOVICE, g_items.at(OTHER_BOOK).skillID));
    send(Packet_C2S_SkillBookStudy{NOVICE, book});
    settle();
    ASSERT_TRUE(findLearntSkill(NOVICE, g_items.at(OTHER_BOOK).skillID));
    const std::size_t skills = allSkillInfo.size();

    send(Packet_C2S_SkillBookStudy{NOVICE, book});
    settle();
    EXPECT_EQ(serverItems().find(book)->count, 2);
    EXPECT_EQ(allSkillInfo.size(), skills);
    EXPECT_FALSE(tipped("general.tip.studysuccess"));
}

// A book is studied with no busy indicator: its answer, however late, tells the skill learnt over the bag that used it.
TEST_F(BagJourney, ABookAnsweredLateStillTellsTheSkillOverTheBag) {
    enterBag();
    pick(NOVICE);
    const ItemConfig& book = g_items.at(SKILL_BOOK);
    ASSERT_FALSE(findLearntSkill(NOVICE, book.skillID));
    answerAfterThePlayerWentOn<Packet_C2S_SkillBookStudy>(
        [&] {
            doubleTap(cellOf(SKILL_BOOK));
            tap("common.text.yes");
        },
        REPLY_TIMEOUT + 1, [] {},
        Packet_S2C_SkillBookStudyResult{.hero_id = NOVICE, .skill_id = book.skillID, .learn_time = 1});
    EXPECT_TRUE(shows(a<GeneralInfoLayer>()));
    EXPECT_TRUE(findLearntSkill(NOVICE, book.skillID));
    EXPECT_TRUE(tipped(joinWords({commonText("general.tip.kunfu"), g_skillconfig.at(book.skillID).name,
                                  commonText("general.tip.studysuccess")})));
}

// A new role's bag as the guide finds it, with a row of goods.
TEST_BOTH_EDITIONS(BagJourney, TheGuidesBubbleHidesNoTextThatItPointsPast) {
    server.playerKind = sandbox::RoleKind::New;
    for (const int model : {EXP_PILL, SKILL_BOOK, 400232}) serverItems().create(model, 2);
    enterGame();
    const auto expectNothingCovered = [this](const Node& window, int step) {
        // At either end of its bob.
        for (int end = 0; end < 2; ++end) {
            advance(0.8);
            const std::vector<std::string> faults = coverFaults(window, {&runningScene(), &director().overlay()});
            if (faults.empty()) continue;
            screenshot(fmt::format("bag/guide-covers-{}", step));
            ADD_FAILURE() << "at step " << step << ":\n  " << fmt::format("{}", fmt::join(faults, "\n  "));
            return;
        }
    };
    for (const int step : {251, 551, 604}) {
        g_leadHero.guid_step = step;
        openBag();
        waitFor<GuideBubble>();
        expectNothingCovered(waitFor<BaseLayer>(), step);
        if (step == 551) {
            // Its question stands over the bag, and so over the bubble.
            doubleTap(cellOf(SKILL_BOOK));
            expectNothingCovered(waitFor<InkAlertLayer>(), step);
            tap("common.label.no");
        }
        tapClose(a<BaseLayer>());
    }
}

TEST_BOTH_EDITIONS(BagJourney, TheStatusBarHasThePowerThatTheHeroPanelSumsUp) {
    server.playerKind = sandbox::RoleKind::New;
    record().level = server.player().state<sandbox::Roster>().heroes.front().level = 4;
    for (int slot = 0; slot <= EARRING_EQUIP_TYPE; ++slot) {
        ItemInstance& worn = serverItems().create(sandbox::setPiece(0, slot));
        worn.hero_id = record().hero_id;
        worn.lvl = 3;
    }
    enterBag();
    expectOneFigure();
}

TEST_BOTH_EDITIONS(BagJourney, TheVeteransStatusBarHasEveryBonusThatTheHeroPanelSums) {
    // Besides the levels and gear: stones, heart methods, gang, meridians, fate groups, training, god weapons and a
    // worn costume.
    server.player().state<sandbox::Wardrobe>().fashions.front().state = FashionWear::Worn;
    enterBag();
    expectOneFigure();
    screenshot("bag/veteran-power");
}

TEST_BOTH_EDITIONS(BagJourney, TheStatusBarFollowsAMeridianRaiseAndAWornItem) {
    constexpr int NEXT_MERIDIAN_POINT = 5;
    enterGame();
    const int atLogin = g_leadHero.potential;
    EXPECT_TRUE(shows(text(std::to_string(atLogin)).in(a<HeroInfoLayer>())));

    BaseLayer::show(Page::GeneralInfo);
    tap("R_70");
    tap(tagged(NEXT_MERIDIAN_POINT).in(a<MeridianLayer>()));
    tap("ROLE_CHANNEL_27");
    tap("common.label.yes");
    expectBarFollows(atLogin);
    EXPECT_GT(g_leadHero.potential, atLogin);
    screenshot("bag/power-after-meridian");

    const int raised = g_leadHero.potential;
    openBag();
    pick(SWORDSMAN);
    carry(cellOf(SWORD), slot(0) + Point{70, 0});
    EXPECT_EQ(wearerOf(idOf(SWORD)), SWORDSMAN);
    expectBarFollows(raised);
    EXPECT_GT(g_leadHero.potential, raised);
}

TEST_BOTH_EDITIONS(BagJourney, ViewsAnotherPlayersHeroes) {
    enterGame();
    TargetHeroInfoLayer::lookAt(worded("柳青", "Khách"));
    waitFor<TargetHeroInfoLayer>();
    settle();
    screenshot("bag/other");
    // The gang line and the arena line stand a row of 12 units apart under the name, in that order.
    const OtherPlayerHeroes& viewed = *g_otherHeroInfo;
    ASSERT_FALSE(viewed.gang_name.empty());
    ASSERT_NE(viewed.arena_rank, 0);
    const auto middleOf = [](const auto& shown) {
        return shown.in(a<HeroFigureBox>()).find()->screenBounds().center();
    };
    const Point nameMiddle = middleOf(text(viewed.charac_name));
    const Point gangMiddle = middleOf(text(joinWords({commonText("estate.gang.title"), "[", viewed.gang_name, "]"})));
    const Point arenaMiddle = middleOf(text(commonText("tip.area.lvl", viewed.arena_rank)));
    EXPECT_NEAR(nameMiddle.y - gangMiddle.y, 12, 0.01);
    EXPECT_NEAR(gangMiddle.y - arenaMiddle.y, 12, 0.01);
    tapAt(slot(0));
    waitFor<TargetEquipDetailInfoLayer>();
    screenshot("bag/other-item");
    tapAt(slot(0));
    // The popup has closed on that touch; the cell tapped last keeps its frame, and it alone.
    EXPECT_FALSE(shows(a<TargetEquipDetailInfoLayer>()));
    for (int index = 0; index < EQUIP_SLOT_COUNT; ++index) {
        if (const auto* cell = waitFor<HeroFigureBox>().slot(index).findChild<ItemCell>()) {
            EXPECT_EQ(cell->isSelected(), index == 0) << index;
        }
    }

    // The stranger is a veteran like the player, so each of his heroes has the sums and the power of the player's.
    ASSERT_GT(g_otherHeroInfo->heroes.size(), 1);
    for (const OtherPlayerHero& hero : g_otherHeroInfo->heroes) {
        const HeroProperty own = getHeroPropertyByID(hero.hero_id);
        EXPECT_EQ(getTargetHeroProperptyByID(hero.hero_id), own.attrs) << hero.hero_id;
        EXPECT_EQ(hero.potential, std::lround(own.potential)) << hero.hero_id;
    }
    const int lead = g_leadHero.hero_id;
    tap("GENERAL_DETAIL_PROP");
    EXPECT_TRUE(shows(formatWhole(getTargetHeroProperptyByID(lead)[ATTR_ATK])));
    screenshot("bag/other-attributes");
    tapClose(a<TargetHeroAttrInfoLayer>());
    tapAt({20, 160});
    EXPECT_FALSE(shows(a<TargetHeroInfoLayer>()));

    // A player of an inner-force round: the badges stand beside the name, clear of its letters.
    TargetHeroInfoLayer::lookAt(townsName("铁无双"));
    waitFor<TargetHeroInfoLayer>();
    settle();
    ASSERT_NE(g_otherHeroInfo->innerForceRound, 0);
    const Rect name = text(g_otherHeroInfo->charac_name).in(a<HeroFigureBox>()).find()->screenBounds();
    const Rect round =
        picture(fmt::format("UI/ui_4_216_{}.png", g_otherHeroInfo->innerForceRound)).find()->screenBounds();
    EXPECT_GE(round.x, name.right());
    EXPECT_NEAR(round.center().y, name.center().y, 0.5);
    EXPECT_LE(picture(fmt::format("UI/290_{}.png", g_otherHeroInfo->alliID)).find()->screenBounds().right(), name.x);
    tapAt({20, 160});

    // The player's own name, asked for from a board, brings back his alliance's badge and his arena rank, and each
    // hero as the roster holds him, experience and all.
    OwnedHero& own = *server.player().state<sandbox::Roster>().find(g_leadHero.hero_id);
    own.exp = 1234;
    TargetHeroInfoLayer::lookAt(g_leadHero.rolename);
    waitFor<TargetHeroInfoLayer>();
    settle();
    const auto listed = std::ranges::find(g_otherHeroInfo->heroes, own.id, &OtherPlayerHero::hero_id);
    ASSERT_NE(listed, g_otherHeroInfo->heroes.end());
    EXPECT_EQ(listed->exp, 1234);
    ASSERT_NE(g_leadHero.alliance_id, 0);
    ASSERT_NE(g_leadHero.areaLvl, 0);
    EXPECT_TRUE(shows(picture(fmt::format("UI/290_{}.png", g_leadHero.alliance_id)).in(a<HeroFigureBox>())));
    EXPECT_TRUE(shows(text(commonText("tip.area.lvl", g_leadHero.areaLvl)).in(a<HeroFigureBox>())));
    // His power is the one that his own hero panel sums up.
    const std::string power = fmt::format("{:.0f}", getHeroPropertyByID(ownCharacterOf(*g_otherHeroInfo)).potential);
    EXPECT_TRUE(shows(text(power).in(a<TargetHeroInfoLayer>())));
    screenshot("bag/other-self");
}

// A pill or a fruit posts what it gave in one system line: the gains one after the other, a fruit's with commas
// between them, and in Vietnamese words and numbers written apart.
TEST_BOTH_EDITIONS(BagJourney, APillOrAFruitPostsWhatItGaveInOneLine) {
    constexpr int FRUIT = 403521;
    enterBag();
    sandbox::giveItem(server.session(), FRUIT, 2);
    settle();
    const auto lastLine = [] {
        std::string line;
        for (const ChatMessagePart& run : g_chatMsg.back().msg) line += run.text;
        return line;
    };
    const auto gain = [](std::string_view key, int value) { return fmt::format("{} +{}", commonText(key), value); };
    const auto inEdition = [this](const std::string& chinese, const std::string& vietnamese) {
        return edition == Edition::Vietnamese ? vietnamese : chinese;
    };

    useSome(MARROW_PILL, "3");
    waitWhileBusy();
    EXPECT_EQ(
        lastLine(),
        commonText("WASH_4", 3, g_items.at(MARROW_PILL).itemName) +
            inEdition(gain("item.atk.grow", 15) + gain("item.def.grow", 12) + gain("item.life.grow", 60),
                      gain("item.atk.grow", 15) + " " + gain("item.def.grow", 12) + " " + gain("item.life.grow", 60)));

    useSome(FRUIT, "2");
    waitWhileBusy();
    EXPECT_EQ(lastLine(), commonText("WASH_4", 2, g_items.at(FRUIT).itemName) +
                              inEdition(gain("item.text.atk", 40) + "," + gain("item.text.def", 30) + "," +
                                            gain("item.text.life", 160),
                                        gain("item.text.atk", 40) + ", " + gain("item.text.def", 30) + ", " +
                                            gain("item.text.life", 160)));
}

}  // namespace
}  // namespace ink::test
