#include <functional>

#include <fmt/format.h>

#include "game/protocol/protocol_c2s_suitstone.h"
#include "game/protocol/protocol_s2c_suitstone.h"
#include "game/screens/forge/EquipmentList.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/screens/suitstones/StoneDetailInfoLayer.h"
#include "game/screens/suitstones/SuitStoneCells.h"
#include "game/screens/suitstones/SuitStoneEffectLayer.h"
#include "game/screens/suitstones/SuitStoneLayer.h"
#include "game/screens/suitstones/UpgradeStoneLayer.h"
#include "game/state/CrystalStore.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/Strengthening.h"
#include "game/state/SuitStoneStore.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_suitStone.h"
#include "game/toolkit/Gestures.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/engine/Button.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/SuitStones.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr SuitStoneId GREEN{1, 0};

class SuitStones : public Journey {
protected:
    void enterWithPage(Page page) {
        enterGameAsVeteran();
        BaseLayer::show(page);
        settle();
    }

    static Target listed(int index) { return a<ItemCell>().in(a<EquipmentList>()).nth(index); }
    static Target stone(int index) { return a<SuitStoneCell>().nth(index); }
    static Target owned(int index) { return a<SuitStonePicture>().in(a<ItemPager>()).nth(index); }
    static ItemInstance& worn(int slot) { return *findOwnedItem(sortHeroEquipments(g_leadHero.hero_id).at(slot)); }

    enum class Zone { Resolve, Degrade };

    /// Holds a stone of the list until it is picked up, and drops it on a zone.
    void carry(int index, Zone zone) {
        auto& tab = waitFor<UpgradeStoneLayer>();
        const Point from = tab.list().findCell(index)->findChild<SuitStonePicture>()->screenBounds().center();
        const Point to = (zone == Zone::Resolve ? tab.resolveZone() : tab.degradeZone()).center();
        director().touchDown(from);
        advance(0.25);
        // The finger carries the stone with its star and badges, and without its level.
        EXPECT_TRUE(shows(a<SuitStonePicture>().in(a<DragIcon>())));
        EXPECT_FALSE(shows(a<Label>().in(a<DragIcon>())));
        director().touchMove(to);
        director().touchUp(to);
        settle();
    }

    /// The client's loose stones are the server's.
    void expectSameStones() {
        auto mine = g_stones.stones, theirs = server.player().state<sandbox::StoneHoard>().loose;
        std::ranges::sort(mine, {}, [](const StoneStack& stack) { return stack.stone_id; });
        std::ranges::sort(theirs, {}, [](const StoneStack& stack) { return stack.stone_id; });
        EXPECT_EQ(mine, theirs);
        expectSamePurse();
    }
};

TEST_BOTH_EDITIONS(SuitStones, InlaysAStoneWithoutBeingAskedAgainAndTakesItOut) {
    enterWithPage(Page::SuitStone);
    EXPECT_EQ(countOf(a<SuitStoneCell>()), 8) << "three of one id, one each of three, two that can advance";
    doubleTap(stone(7));
    EXPECT_TRUE(tipped("tip.unselect.inlayEquip"));

    tap(listed(0));
    doubleTap(stone(7));
    EXPECT_TRUE(tipped("tip.cant.inlayEquip")) << "the first piece holds a stone";

    tap(listed(3));
    const double money = g_leadHero.money;
    doubleTap(stone(7));
    tap("common.alert.notip");
    screenshot("suitstones/inlay-question");
    tap("common.label.yes");
    const auto& sent = server.last<Packet_C2S_SuitStoneInlay>();
    EXPECT_EQ(std::tuple(sent.stone_id, sent.item_id), std::tuple(GREEN, worn(3).id));
    EXPECT_EQ(worn(3).stone_id, GREEN.wire());
    EXPECT_EQ(countOf(a<SuitStoneCell>()), 7);
    EXPECT_DOUBLE_EQ(g_leadHero.money, money - g_suitStone->stones.at(GREEN.model).inlayCost.money);
    EXPECT_TRUE(tipped("tip.inlay.success"));
    EXPECT_TRUE(shows(picture("suitStone/stone_1_18.png").in(listed(3))));
    EXPECT_TRUE(shows(picture("suitStone/stone_1_18.png").in(picture("UI/ui_13_413.png"))))
        << "the chosen piece shows its new stone on a badge";
    screenshot("suitstones/inlaid");

    tap("text.suit.sep");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_SuitStoneRemove>().item_id, worn(3).id);
    EXPECT_EQ(worn(3).stone_id, NO_STONE);
    EXPECT_EQ(countOf(a<SuitStoneCell>()), 8);
    EXPECT_TRUE(tipped("IT_50"));

    // The choice not to be asked holds: the next inlay goes at once.
    doubleTap(stone(0));
    EXPECT_EQ(server.count<Packet_C2S_SuitStoneInlay>(), 2);
    EXPECT_EQ(worn(3).stone_id, (SuitStoneId{12, 0}.wire()));
    expectSameStones();
}

// An inlay's answer shows again the equipment of the hero who wears the piece, whichever hero is picked by then, and
// the piece stays chosen. One that comes after the tab was closed and opened again leaves the new tab as it is, and
// tells nothing there.
TEST_F(SuitStones, AnInlayShowsTheWearersEquipmentAgainOnTheTabThatSentIt) {
    enterWithPage(Page::SuitStone);
    const auto inlayInto = [this](int slot, int cell) {
        ASSERT_EQ(worn(slot).stone_id, NO_STONE);
        tap(listed(slot));
        server.holdReplies();
        doubleTap(stone(cell));
        tap("common.label.yes");
    };
    const Target badgedStone = picture("suitStone/stone_1_18.png").in(picture("UI/ui_13_413.png"));
    inlayInto(3, 7);
    const std::vector<int> heroes = sortRecuritedHeroes();
    const auto other = std::ranges::find_if(heroes, [](int id) { return id != g_leadHero.hero_id; });
    ASSERT_NE(other, heroes.end());
    const HeroHead& head = *waitFor<GeneralListLayer>().findHead(*other);
    head.findAncestor<ScrollView>()->reveal(head);
    tap(head);
    ASSERT_NE(waitFor<EquipmentList>().items(), sortHeroEquipments(g_leadHero.hero_id));
    server.releaseReplies();
    settle();
    EXPECT_EQ(worn(3).stone_id, GREEN.wire());
    EXPECT_EQ(waitFor<EquipmentList>().items(), sortHeroEquipments(g_leadHero.hero_id));
    EXPECT_TRUE(shows(badgedStone));
    EXPECT_TRUE(tipped("tip.inlay.success"));

    // The last stone of (1, 0) but one.
    inlayInto(4, 6);
    tapClose();
    BaseLayer::show(Page::SuitStone);
    settle();
    server.releaseReplies();
    settle();
    EXPECT_EQ(worn(4).stone_id, GREEN.wire()) << "booked all the same";
    EXPECT_FALSE(shows(badgedStone)) << "no piece is chosen on the new tab";
    EXPECT_FALSE(tipped("tip.inlay.success"));
}

TEST_BOTH_EDITIONS(SuitStones, ATapOnAStoneShowsItAndATouchElsewhereClosesIt) {
    enterWithPage(Page::SuitStone);
    const auto marked = [](int index) { return static_cast<const Button*>(stone(index).find())->isSelected(); };
    tap(stone(2));
    EXPECT_TRUE(marked(2)) << "the stone touched keeps its frame";
    EXPECT_FALSE(shows(a<StoneDetailInfoLayer>())) << "a second tap may yet follow";
    advance(0.3);
    EXPECT_TRUE(shows(a<StoneDetailInfoLayer>()));
    EXPECT_TRUE(shows(containing("(LV.9)")));
    screenshot("suitstones/stone-popup");

    // The touch that closes it goes on to the stone below.
    tap(stone(7));
    EXPECT_FALSE(shows(a<StoneDetailInfoLayer>()));
    advance(0.3);
    EXPECT_TRUE(shows(containing("(LV.1)").in(a<StoneDetailInfoLayer>())));
    EXPECT_TRUE(marked(7));
    EXPECT_FALSE(marked(2)) << "one stone at a time";
    EXPECT_EQ(server.count<Packet_C2S_SuitStoneInlay>(), 0);
}

TEST_BOTH_EDITIONS(SuitStones, TheStoneListsOpenAgainOnThePageTheyWereLeftOn) {
    enterGameAsVeteran();
    // Eight loose stones more give both lists a second page: the inlay tab's of eight, the upgrade tab's of sixteen.
    g_stones.add({2, 1}, 8);
    // Only the upgrade tab numbers its pages.
    const struct {
        Page page;
        Target tab, cell;
        bool numbered;
    } tabs[] = {{Page::SuitStone, a<SuitStoneLayer>(), stone(0), false},
                {Page::UpgradeStone, a<UpgradeStoneLayer>(), owned(0), true}};
    for (const auto& [page, tab, cell, numbered] : tabs) {
        SCOPED_TRACE(static_cast<int>(page));
        const auto expectPage = [&](int shown) {
            EXPECT_EQ(static_cast<ItemPager&>(waitFor(a<ItemPager>().in(tab))).page(), shown);
            EXPECT_EQ(shows(text(fmt::format("{}/2", shown + 1)).in(tab)), numbered);
        };
        BaseLayer::show(page);
        settle();
        expectPage(0);
        flick(cell, {-120, 0});
        expectPage(1);

        tapClose();
        BaseLayer::show(page);
        settle();
        expectPage(1);
        tapClose();
    }
}

// The list holds the three inlaid stones first, then the loose ones from the highest id: two of model 12, one each of
// (10, 8), (3, 9) and (2, 4), and three of (1, 0).
TEST_BOTH_EDITIONS(SuitStones, UpgradesResolvesAndLooksUpTheSets) {
    enterWithPage(Page::UpgradeStone);
    EXPECT_EQ(countOf(a<SuitStonePicture>().in(a<ItemPager>())), 11);
    EXPECT_TRUE(shows(text("1/1").in(a<UpgradeStoneLayer>())));
    EXPECT_EQ(waitFor<UpgradeStoneLayer>().list().size(), UpgradeStoneLayer::LIST_AREA)
        << "what takes the list's touches";
    EXPECT_TRUE(shows(picture("UI/suitstone_arrow.png").in(a<UpgradeStoneLayer>())))
        << "from a stone to its next level";

    tap(owned(9));
    EXPECT_EQ(countOf(picture("UI/ui_4_19.png").in(a<ItemPager>())), 1) << "one of the three stones of (1, 0)";
    {
        // The frame of the chosen stone shows whole, beside its neighbours and not under them.
        const Rect frame = waitFor(picture("UI/ui_4_19.png").in(a<ItemPager>())).screenBounds();
        EXPECT_EQ(visibleArea(waitFor(picture("UI/ui_4_19.png").in(a<ItemPager>()))), frame);
        for (const int neighbour : {5, 8, 10}) {
            EXPECT_FALSE(frame.intersects(owned(neighbour).find()->screenBounds())) << neighbour;
        }
    }
    advance(0.3);
    tap(owned(6));
    EXPECT_TRUE(shows(text("text.suit.starFull"))) << "(3, 9) is at the top";
    tap(owned(7));
    const StoneUpgradeCost cost = *upgradeCost({2, 4});
    const int crystals = heldCrystals(cost.crystal);
    const double money = g_leadHero.money;
    // A loose stone counts alone: its slot and an empty one, both bare, where the popup's pair stands on badges.
    EXPECT_EQ(countOf(picture("suitStone/stone_2_18.png").in(a<UpgradeStoneLayer>())), 1);
    EXPECT_EQ(countOf(picture("UI/ui_4_184_1.png").in(a<UpgradeStoneLayer>())), 1);
    EXPECT_EQ(countOf(picture("UI/ui_13_413.png").in(a<UpgradeStoneLayer>())),
              countOf(picture("UI/ui_13_413.png").in(a<ItemPager>())));
    screenshot("suitstones/upgrade");
    tap("suitStone.label.upgrade");
    const auto& sent = server.last<Packet_C2S_SuitStoneUpgrade>();
    EXPECT_EQ(std::tuple(sent.stone_id, sent.item_id), std::tuple(SuitStoneId{2, 4}, std::int64_t{0}));
    EXPECT_EQ(heldCrystals(cost.crystal), crystals - cost.count);
    EXPECT_DOUBLE_EQ(g_leadHero.money, money - cost.money);
    EXPECT_TRUE(shows(text(std::to_string(crystals - cost.count)).in(a<UpgradeStoneLayer>())));
    EXPECT_EQ(waitFor<UpgradeStoneLayer>().selection()->stone, (SuitStoneId{2, 5})) << "the raised stone stays chosen";
    EXPECT_TRUE(shows(picture("Effect/1320023")));

    // An inlaid stone cannot be resolved; a loose one can, once the player agrees.
    carry(0, Zone::Resolve);
    EXPECT_TRUE(tipped("tip.stone.haveSuited"));
    carry(3, Zone::Resolve);
    // The level goes on in the middle of the question, in small letters in Vietnamese, and the name says "stone".
    const std::string& name = g_suitStone->stones.at(12).name;
    EXPECT_TRUE(shows(containing(edition == Edition::Vietnamese ? "Phân giải cấp 1 " + name : "确定分解1级" + name)));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_SuitStoneResolve>().stone_id, (SuitStoneId{12, 0}));
    EXPECT_TRUE(tipped("tip.stone.resolveSuccess"));
    EXPECT_TRUE(tipped(fmt::format("{} * {}", commonText("estate.label.crystal"), resolveGain({12, 0})->count)))
        << "the crystals given back are told while the player waits for them";
    EXPECT_EQ(countOf(a<SuitStonePicture>().in(a<ItemPager>())), 10);

    carry(5, Zone::Degrade);
    tap("common.label.yes");
    const SuitStoneId degraded = server.last<Packet_C2S_SuitStoneDegrade>().stone_id;
    EXPECT_GT(g_stones.held(SuitStoneId::fromModel(degraded.model)), 0);

    // The other stone of model 12 advances into model 13 for its item.
    tap(owned(3));
    const Rect advance = picture("UI/ui_7_124_1.png").in(a<Button>()).find()->screenBounds();
    EXPECT_FALSE(advance.intersects(waitFor<UpgradeStoneLayer>().list().screenBounds())) << "it keeps off the list";
    screenshot("suitstones/advance");
    tap(picture("UI/ui_7_124_1.png").in(a<Button>()));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_SuitStoneAdvance>().stone_id, (SuitStoneId{12, 0}));
    EXPECT_EQ(g_stones.held(SuitStoneId::fromModel(13)), 1);
    EXPECT_EQ(g_stones.held({12, 0}), 0);
    EXPECT_TRUE(tipped("tip.upgradeHero.upgradeSuccess"));
    expectSameStones();

    tap("castellan.label.lookup");
    EXPECT_TRUE(shows(a<SuitStoneEffectLayer>()));
    tap(text("Lv.80"));
    EXPECT_TRUE(shows(containing("8/8").in(a<SuitStoneAttrLayer>())));
    screenshot("suitstones/sets");
}

// A stone held still is picked up even when the finger slides straight down from it, and one dropped beside both zones
// is neither resolved nor degraded. Resolving the only stone of the last page leaves the list on the page before it,
// and the label says so.
TEST_BOTH_EDITIONS(SuitStones, TheListKeepsToItsLastPageAndADropBesideTheZonesDoesNothing) {
    enterGameAsVeteran();
    // Six loose stones more make seventeen: the last page holds one stone of (1, 0), which the server knows.
    g_stones.add({2, 1}, 6);
    BaseLayer::show(Page::UpgradeStone);
    settle();
    auto& tab = waitFor<UpgradeStoneLayer>();
    ASSERT_EQ(tab.entries().size(), 17U);
    EXPECT_TRUE(shows(text("1/2").in(a<UpgradeStoneLayer>())));

    const Point held = tab.list().findCell(0)->screenBounds().center();
    director().touchDown(held);
    director().touchMove(held + Point{3, -20});
    advance(0.25);
    EXPECT_TRUE(shows(a<DragIcon>())) << "a move downward alone does not count";
    const Point beside{tab.degradeZone().right() + 20, tab.degradeZone().y + 20};
    director().touchMove(beside);
    director().touchUp(beside);
    settle();
    EXPECT_FALSE(shows(a<DragIcon>()));
    EXPECT_FALSE(shows("common.label.yes")) << "no question outside the zones";
    EXPECT_FALSE(tipped("tip.stone.haveSuited"));

    flick(owned(0), {-120, 0});
    EXPECT_EQ(tab.list().page(), 1);
    EXPECT_TRUE(shows(text("2/2").in(a<UpgradeStoneLayer>())));
    ASSERT_EQ(tab.entries()[16].stone, GREEN);
    carry(16, Zone::Resolve);
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_SuitStoneResolve>().stone_id, GREEN);
    auto& rebuilt = waitFor<UpgradeStoneLayer>();
    EXPECT_EQ(rebuilt.entries().size(), 16U);
    EXPECT_EQ(rebuilt.list().page(), 0);
    EXPECT_TRUE(shows(text("1/1").in(a<UpgradeStoneLayer>())));
    EXPECT_FALSE(shows(text("2/2").in(a<UpgradeStoneLayer>())));
}

// The gallery lists every model of the table in ascending order and opens on the first. Neither a drag of the list nor
// a tap on the chosen entry changes the choice, and a tap on a card near the window's corner opens the bonuses where
// the touch is held to, with every bonus of the full set active.
TEST_F(SuitStones, TheSetGalleryKeepsItsChoiceAndHoldsItsPopupClearOfTheCorner) {
    enterGameAsVeteran();
    const int model = g_heroes.at(g_leadHero.hero_id).model;
    // Each card shows the player's own figure, of his round of the inner force where he has begun one.
    for (const int round : {0, 2}) {
        g_leadHero.inner_force_round = round;
        SuitStoneEffectLayer::show();
        settle();
        const std::string figure =
            round == 0 ? fmt::format("NPCModel/{}_dj", model) : fmt::format("NPCModel/{}_{}_dj", model, round);
        EXPECT_EQ(countOf(picture(figure).in(a<SuitStoneEffectLayer>())), 4) << figure;
        if (round != 0) break;
        tapClose();
        EXPECT_FALSE(shows(a<SuitStoneEffectLayer>()));
    }
    auto& gallery = waitFor<SuitStoneEffectLayer>();
    auto& list = *gallery.findChild<ScrollView>();
    std::vector<int> models, shown;
    for (const auto& [id, stone] : g_suitStone->stones) models.push_back(id);
    std::ranges::sort(models);
    const auto chosen = [&list] {
        std::vector<int> ids;
        for (Node* entry : list.content().children()) {
            if (const auto* button = dynamic_cast<const Button*>(entry); button && button->isSelected())
                ids.push_back(button->tag());
        }
        return ids;
    };
    for (Node* entry : list.content().children()) {
        if (dynamic_cast<const Button*>(entry)) shown.push_back(entry->tag());
    }
    ASSERT_GE(models.size(), 5u);
    EXPECT_EQ(shown, models);
    EXPECT_EQ(chosen(), std::vector{models.front()});
    EXPECT_TRUE(shows(text(g_suitStone->stones.at(models.front()).tip)));

    drag(list.screenBounds().center(), list.screenBounds().center() + Point{0, 60});
    settle();
    EXPECT_EQ(chosen(), std::vector{models.front()}) << "a drag chooses nothing";
    list.scrollToStart();
    settle();
    const Target first = a<Button>().in(a<ScrollView>().in(a<SuitStoneEffectLayer>())).nth(0);
    tap(first);
    EXPECT_EQ(chosen(), std::vector{models.front()}) << "the chosen entry stays chosen";
    tap(a<Button>().in(a<ScrollView>().in(a<SuitStoneEffectLayer>())).nth(1));
    EXPECT_EQ(chosen(), std::vector{models[1]});
    EXPECT_TRUE(shows(text(g_suitStone->stones.at(models[1]).tip)));

    const Rect lastCard = picture("UI/ui_13_588.png").in(a<SuitStoneEffectLayer>()).nth(3).find()->screenBounds();
    tapAt({lastCard.right() - 2, lastCard.y + 2});
    const auto& popup = waitFor<SuitStoneAttrLayer>();
    const Rect box = popup.screenBounds();
    EXPECT_NEAR(box.top(), 100, 0.5) << "the touch is held to the room above the window's foot";
    EXPECT_NEAR(box.center().x, 400, 0.5) << "and away from the window's right side, and the box opens right there";
    EXPECT_LE(box.right(), SCREEN.width);
    EXPECT_EQ(countOf(containing(commonText("common.already.activate")).in(a<SuitStoneAttrLayer>())), 4);
    EXPECT_TRUE(shows(containing("(LV.80)").in(a<SuitStoneAttrLayer>())));
    tapAt({240, 300});
    EXPECT_FALSE(shows(a<SuitStoneAttrLayer>())) << "any touch closes it";
    EXPECT_TRUE(shows(a<SuitStoneEffectLayer>()));
}

// An upgrade answered after its wait has ended raises the stone it was sent for, and leaves chosen the stone that the
// player chose since, or none on a tab opened again since, even where he chose the same stone there again. A resolve
// answered after the tab that asked has closed is told, also over the tab opened again since.
TEST_F(SuitStones, ALateUpgradeLeavesTheStoneChosenSince) {
    enterWithPage(Page::UpgradeStone);
    const auto upgradeLate = [this] {
        tap(owned(7));
        server.holdReplies();
        tap("suitStone.label.upgrade");
        advance(11);
        ASSERT_FALSE(ProgressHUD::isOpen());
    };
    upgradeLate();
    tap(owned(6));
    server.releaseReplies();
    settle();
    EXPECT_EQ(g_stones.held({2, 5}), 1) << "the stone sent for is raised";
    ASSERT_TRUE(waitFor<UpgradeStoneLayer>().selection());
    EXPECT_EQ(waitFor<UpgradeStoneLayer>().selection()->stone, (SuitStoneId{3, 9}));
    EXPECT_TRUE(shows(text("text.suit.starFull")));
    EXPECT_FALSE(shows(picture("Effect/1320023")));

    upgradeLate();
    tapClose();
    BaseLayer::show(Page::UpgradeStone);
    settle();
    server.releaseReplies();
    settle();
    EXPECT_EQ(g_stones.held({2, 6}), 1);
    EXPECT_FALSE(waitFor<UpgradeStoneLayer>().selection());
    EXPECT_FALSE(shows(picture("Effect/1320023")));

    upgradeLate();
    tapClose();
    BaseLayer::show(Page::UpgradeStone);
    settle();
    tap(owned(7));
    ASSERT_EQ(waitFor<UpgradeStoneLayer>().selection()->stone, (SuitStoneId{2, 6}));
    server.releaseReplies();
    settle();
    EXPECT_EQ(g_stones.held({2, 7}), 1);
    EXPECT_FALSE(waitFor<UpgradeStoneLayer>().selection()) << "the stone chosen there is gone";
    EXPECT_FALSE(shows(picture("Effect/1320023")));

    advance(0.3);
    carry(3, Zone::Resolve);
    server.holdReplies();
    tap("common.label.yes");
    advance(6);
    tapClose();
    BaseLayer::show(Page::UpgradeStone);
    settle();
    server.releaseReplies();
    settle();
    EXPECT_EQ(g_stones.held({12, 0}), 1) << "booked all the same";
    EXPECT_TRUE(tipped("tip.stone.resolveSuccess")) << "the tab that asked has closed";
    expectSameStones();
}

// A resolve, a degrade or an advance answered once the busy indicator gave up finds the player still on the tab that
// asked: it is booked there, crystals given back included, with no tip over it, not even the crystals' gain tips.
TEST_F(SuitStones, AnAnswerAfterTheWaitGaveUpTipsNothingOverTheTabLeftOpen) {
    enterWithPage(Page::UpgradeStone);
    const auto answerLate = [this](double patience) {
        server.holdReplies();
        tap("common.label.yes");
        advance(patience);
        ASSERT_FALSE(ProgressHUD::isOpen());
        tips.clear();
        server.releaseReplies();
        settle();
        EXPECT_THAT(tips, testing::IsEmpty());
    };
    const int crystals = heldCrystals(1);
    carry(8, Zone::Resolve);
    answerLate(6);
    EXPECT_EQ(g_stones.held(GREEN), 2) << "booked all the same";
    EXPECT_EQ(heldCrystals(1), crystals + resolveGain(GREEN)->count);

    advance(0.3);
    carry(5, Zone::Degrade);
    answerLate(6);
    const SuitStoneId degraded = server.last<Packet_C2S_SuitStoneDegrade>().stone_id;
    EXPECT_GT(g_stones.held(SuitStoneId::fromModel(degraded.model)), 0);

    advance(0.3);
    tap(owned(3));
    tap(picture("UI/ui_7_124_1.png").in(a<Button>()));
    answerLate(11);
    EXPECT_EQ(g_stones.held(SuitStoneId::fromModel(13)), 1);
    expectSameStones();
    for (const int kind : {0, 1})
        EXPECT_EQ(heldCrystals(kind), server.player().state<sandbox::StoneHoard>().crystalsOf(kind));
}

// A refused upgrade, resolve, degrade or advance changes nothing and shows nothing: the busy indicator stays up to its
// own time-out, ten seconds after an upgrade or an advance, five after a resolve or a degrade. One that is done closes
// it.
TEST_F(SuitStones, ARefusalLeavesTheBusyIndicatorToItsTimeOut) {
    enterWithPage(Page::UpgradeStone);
    constexpr SuitStoneResult REFUSED{1};
    struct Operation {
        const char* name;
        std::function<void()> refuse, perform, restore;
        double patience;
    };
    const std::vector<Operation> operations = {
        {"upgrade", [&] { server.answerWith<Packet_C2S_SuitStoneUpgrade>(Packet_S2C_SuitStoneUpgradeResult{REFUSED}); },
         [&] {
             tap(owned(7));
             tap("suitStone.label.upgrade");
         },
         [&] { server.restore<Packet_C2S_SuitStoneUpgrade>(); }, 10},
        {"resolve", [&] { server.answerWith<Packet_C2S_SuitStoneResolve>(Packet_S2C_SuitStoneResolveResult{REFUSED}); },
         [&] {
             carry(3, Zone::Resolve);
             tap("common.label.yes");
         },
         [&] { server.restore<Packet_C2S_SuitStoneResolve>(); }, 5},
        {"degrade", [&] { server.answerWith<Packet_C2S_SuitStoneDegrade>(Packet_S2C_SuitStoneDegradeResult{REFUSED}); },
         [&] {
             carry(5, Zone::Degrade);
             tap("common.label.yes");
         },
         [&] { server.restore<Packet_C2S_SuitStoneDegrade>(); }, 5},
        {"advance", [&] { server.answerWith<Packet_C2S_SuitStoneAdvance>(Packet_S2C_SuitStoneAdvanceResult{REFUSED}); },
         [&] {
             tap(owned(3));
             tap(picture("UI/ui_7_124_1.png").in(a<Button>()));
             tap("common.label.yes");
         },
         [&] { server.restore<Packet_C2S_SuitStoneAdvance>(); }, 10},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        const auto stones = g_stones.stones;
        operation.refuse();
        operation.perform();
        advance(1);
        EXPECT_TRUE(ProgressHUD::isOpen()) << "a refusal ends no wait";
        advance(operation.patience - 1.5);
        EXPECT_TRUE(ProgressHUD::isOpen());
        advance(1);
        EXPECT_FALSE(ProgressHUD::isOpen());
        EXPECT_EQ(g_stones.stones, stones);
        operation.restore();
    }

    tap(owned(7));
    tap("suitStone.label.upgrade");
    EXPECT_EQ(waitFor<UpgradeStoneLayer>().selection()->stone, (SuitStoneId{2, 5}));
    EXPECT_FALSE(ProgressHUD::isOpen()) << "an upgrade made ends the wait";
    expectSameStones();
}

// The bag shows its pieces eight to a page. A piece of no quality takes no stone and stays unchosen. An inlay into a
// piece of the third page shows the bag again from its first page, the piece still chosen with its new stone; the
// second of two quick touches on two stones sets the stone touched second.
TEST_F(SuitStones, AnInlayIntoTheBagsThirdPageShowsItsFirstWithThePieceStillChosen) {
    enterWithPage(Page::SuitStone);
    const int model = findOwnedItem(sortHeroEquipments(g_leadHero.hero_id).at(3))->model_id;
    const std::int64_t plain = sandbox::giveItem(server.session(), model, 1, 0);
    settle();
    ASSERT_GT(bagEquipment().size(), 17U);
    tap("common.text.bag");
    auto& bag = waitFor<EquipmentList>();
    ASSERT_EQ(bag.items(), bagEquipment());
    const auto index = [&](std::int64_t itemId) {
        return std::ranges::find(bag.items(), itemId) - bag.items().begin();
    };
    const auto turnTo = [&](std::int64_t itemId) {
        const auto page = static_cast<int>(index(itemId) / 8);
        for (int turns = 0; turns < 10 && bag.page() != page; ++turns) {
            flick(a<ItemPager>().in(a<EquipmentList>()), {bag.page() < page ? -80.0 : 80.0, 0});
        }
    };
    const Target removal = text("text.suit.sep").in(a<SuitStoneLayer>());
    const auto removable = [&] {
        return static_cast<const Button*>(waitFor(removal).findAncestor<Button>())->isEnabled();
    };

    turnTo(plain);
    tap(listed(static_cast<int>(index(plain) % 8)));
    EXPECT_TRUE(tipped("tip.suit.mingwen"));
    doubleTap(stone(7));
    EXPECT_TRUE(tipped("tip.unselect.inlayEquip")) << "a piece of no quality is not chosen";

    const std::int64_t third = bag.items().at(16);
    ASSERT_EQ(findOwnedItem(third)->stone_id, NO_STONE);
    turnTo(third);
    ASSERT_EQ(bag.page(), 2);
    tap(listed(0));
    EXPECT_FALSE(removable());
    advance(0.4);
    tapAt(waitFor(stone(7)).screenBounds().center());
    tapAt(waitFor(stone(4)).screenBounds().center());
    tap("common.label.yes");
    const SuitStoneId sent = server.last<Packet_C2S_SuitStoneInlay>().stone_id;
    EXPECT_EQ(server.last<Packet_C2S_SuitStoneInlay>().item_id, third);
    EXPECT_EQ(sent, (SuitStoneId{2, 4}));
    EXPECT_FALSE(shows(a<StoneDetailInfoLayer>()));
    EXPECT_EQ(findOwnedItem(third)->stone_id, sent.wire());
    EXPECT_EQ(waitFor<EquipmentList>().page(), 0);
    EXPECT_TRUE(shows(picture("suitStone/stone_2_18.png").in(picture("UI/ui_13_413.png"))))
        << "the piece stays chosen with its new stone";
    EXPECT_TRUE(removable());
    expectSameStones();
}

}  // namespace
}  // namespace ink::test
