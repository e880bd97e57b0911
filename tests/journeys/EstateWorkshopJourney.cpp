#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/estateRules.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_hall.h"
#include "game/protocol/protocol_c2s_estate_shops.h"
#include "game/protocol/protocol_c2s_estate_wing.h"
#include "game/protocol/protocol_c2s_estate_workshop.h"
#include "game/protocol/protocol_c2s_util.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/protocol/protocol_s2c_estate_workshop.h"
#include "game/screens/estate/EstateInfoPannel.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/wing/EstateWingLayer.h"
#include "game/screens/workshop/WorkshopBag.h"
#include "game/screens/workshop/WorkshopLayer.h"
#include "game/state/CityTaskStore.h"
#include "game/state/Cooldowns.h"
#include "game/state/CrystalStore.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateChoices.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EstateShops.h"
#include "game/state/EstateStore.h"
#include "game/state/MenuSlots.h"
#include "game/state/PendingRequest.h"
#include "game/state/RoleStore.h"
#include "game/state/WingStore.h"
#include "game/state/WorkshopStore.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_workshop.h"
#include "game/toolkit/GuestPostPicker.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Clock.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/SuitStones.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// The veteran's queue has a good of the first grade ready, one of the second producing and a long one waiting.
constexpr int PRODUCING_GOOD = 400126, SECOND_GRADE_GOOD = 400127;

class EstateWorkshopJourney : public Journey {
protected:
    EstateWorkshopJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    void enterOwnEstate() {
        tapMenu(MenuSlot::Estate);
        waitFor<SelfEstateLayer>();
        settle();
        // The information panel starts unfolded over the workshop; fold it, as a player who wants the workshop does.
        tap(picture("UI/ui_4_101_2.png").in(a<EstateInfoPannel>()));
    }

    static Target icon(int modelId) { return picture(g_items.at(modelId).iconPath()).in(a<WorkshopLayer>()); }

    /// The guests' notice button stands over the wing's middle; its lower left is clear.
    void openWing() {
        tapAt({302, 216});
        waitFor<EstateWingLayer>();
        settle();
    }

    static std::string wingWords(const std::string& key) { return g_XmlMountainVilla->wing.at(key); }

    auto other(std::size_t index) const { return sandbox::otherPlayers(edition)[index]; }

    /// The server's notice of the hall's guests, the other players given by their places with their posts.
    void pushGuests(std::initializer_list<std::pair<std::size_t, GuestPost>> posts) {
        Packet_S2C_VisitorInfoNtf notice;
        for (const auto& [index, post] : posts) {
            notice.visitors.push_back({.roleId = other(index).charac_id,
                                       .hero_model_id = FIRST_ROLE_HERO_ID + 1,
                                       .position_type = post,
                                       .name = other(index).charac_name});
        }
        push(notice);
    }

    void expectPostSent(GuestPost post, std::size_t index) {
        const auto sent = server.last<Packet_C2S_ChangeVisitorPosition>();
        EXPECT_EQ(sent.position_type, post);
        EXPECT_EQ(sent.visitor_id, other(index).charac_id);
    }
};

TEST_BOTH_EDITIONS(EstateWorkshopJourney, ProducesSpeedsUpCollectsAndEmptiesTheBag) {
    enterGameAsVeteran();
    enterOwnEstate();
    // The veteran's ready good fills the bag over the workshop; collecting there gains the workshop's experience.
    ASSERT_TRUE(shows(a<WorkshopBag>()));
    const EstateShopProgress before = EstateInfo.workshop;
    const std::string& good = g_items.at(g_kWorkShopInfo.queue->front().res_model_id).itemName;
    tips.clear();
    tap(a<WorkshopBag>());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_GetResource>().res_id, 1);
    // The collect's own tip names the good; the bag's gain tip for the stack that grew is not given as well.
    EXPECT_FALSE(tipped(good)) << testing::PrintToString(tips);
    EXPECT_EQ(tips.size(), 1U) << testing::PrintToString(tips);
    // The good and its count stand together, "name*count", as in every other tip of gains.
    EXPECT_NE(tips.front().find(good + "*"), std::string::npos) << tips.front();
    screenshot("estate/bagCollected");
    EXPECT_FALSE(shows(a<WorkshopBag>()));
    EXPECT_EQ(EstateInfo.workshop.exp, before.exp + 10);
    expectSameItems();

    tap(picture("UI/135_01.png"));
    waitFor<WorkshopLayer>();
    settle();
    ASSERT_TRUE(g_kWorkShopInfo.hasArrived());
    EXPECT_EQ(g_kWorkShopInfo.queue->size(), 2U);
    EXPECT_TRUE(shows(containing(":")));
    screenshot("workshop/queue");

    // The second grade's goods; one of them joins the queue and waits.
    // A tab's caption stands first, so Vietnamese writes it with a capital.
    tap(text(worded("35级", "Cấp 35")));
    const double money = g_leadHero.money;
    // A production counts for a running produce task of the gang's city.
    server.player().state<sandbox::CityBoard>().tasks.at(0) = {
        .type = CityTaskType::Produce, .status = CityTaskStatus::Accepted, .max_count = 1};
    // A refused production changes nothing and leaves the busy indicator to its time-out.
    server.answerWith<Packet_C2S_ProduceResource>(
        Packet_S2C_ProduceResourceResult{.result = WorkshopResult::ESTATE_RESULT_FAILED});
    tap(icon(SECOND_GRADE_GOOD));
    advance(1);
    EXPECT_TRUE(ProgressHUD::isOpen()) << "a refusal ends no wait";
    waitWhileBusy();
    EXPECT_EQ(g_kWorkShopInfo.queue->size(), 2U);
    server.restore<Packet_C2S_ProduceResource>();

    tap(icon(SECOND_GRADE_GOOD));
    waitWhileBusy();
    EXPECT_FALSE(ProgressHUD::isOpen()) << "a production started ends the wait";
    EXPECT_EQ(server.last<Packet_C2S_ProduceResource>().res_model_id, SECOND_GRADE_GOOD);
    EXPECT_EQ(cityTaskAt(1)->status, CityTaskStatus::Complete);
    ASSERT_EQ(g_kWorkShopInfo.queue->size(), 3U);
    EXPECT_EQ(g_kWorkShopInfo.queue->back().status, WorkshopStatus::Waiting);
    EXPECT_EQ(g_leadHero.money, money - 1800);

    // Finishing the production for gold costs what the time left is shown to cost.
    const double price = produceClearPrice();
    const double gold = g_leadHero.golds;
    tap("estate.workshop.speedup");
    EXPECT_TRUE(shows(containing(goldAmount(price)))) << "the unit in small letters inside the question";
    tap("common.label.yes");
    settle();
    EXPECT_EQ(server.count<Packet_C2S_ClearProduceTime>(), 1);
    EXPECT_EQ(g_leadHero.golds, gold - price);
    EXPECT_EQ(g_kWorkShopInfo.queue->front().status, WorkshopStatus::Finished);
    EXPECT_EQ(g_kWorkShopInfo.queue->at(1).status, WorkshopStatus::Producing);
    expectSamePurse();

    // The finished good is collected from the queue; a waiting one is cancelled at once, with its money back.
    tap(icon(PRODUCING_GOOD));
    waitWhileBusy();
    EXPECT_EQ(g_kWorkShopInfo.queue->size(), 2U);
    tap(icon(SECOND_GRADE_GOOD));
    settle();
    EXPECT_EQ(server.last<Packet_C2S_ProduceCancel>().pos, 0);
    EXPECT_EQ(g_kWorkShopInfo.queue->size(), 1U);
    expectSamePurse();
    screenshot("workshop/collected");

    // The rest of the level bought with gold: the next level, from nothing.
    const int level = EstateInfo.workshop.level;
    // Its touch area is wider than its icon, so that a thumb beside the icon finds it.
    const Point levelUp = waitFor(picture("UI/forge_levelup_1.png").in(a<WorkshopLayer>())).screenBounds().center();
    tapAt({levelUp.x + 13, levelUp.y - 13});
    // The price asked in a box of 240 by 35, in letters of 12.
    const auto& question = dynamic_cast<const Label&>(waitFor(text("MOUNTAIN_VILLA_136")));
    EXPECT_EQ(question.size(), (Size{240, 35}));
    EXPECT_EQ(question.layout().fontSize, 12);
    EXPECT_NE(question.text().find(uncapitalized(commonText("common.text.workshop"))), std::string::npos)
        << "the building in small letters inside the question";
    screenshot("workshop/levelUpQuestion");
    tap("common.label.yes");
    settle();
    EXPECT_EQ(EstateInfo.workshop, (EstateShopProgress{.level = level + 1}));
    EXPECT_TRUE(tipped("REEL_19"));
    expectSamePurse();

    // Opened again, the page lists the first grade's goods, whichever grade was chosen before.
    tapClose(a<BaseLayer>());
    tap(picture("UI/135_01.png"));
    waitFor<WorkshopLayer>();
    waitWhileBusy();
    const auto tab = [&](const char* chinese, const char* vietnamese) {
        return text(worded(chinese, vietnamese)).in(a<WorkshopLayer>()).find()->findAncestor<Button>()->isSelected();
    };
    EXPECT_TRUE(tab("20级", "Cấp 20"));
    EXPECT_FALSE(tab("35级", "Cấp 35"));
}

// Opened with the queue held since the login, the page leaves its slots empty and its countdown hidden until the answer
// to its own request has come.
TEST_BOTH_EDITIONS(EstateWorkshopJourney, TheQueueWaitsForTheAnswerToTheOpeningsOwnRequest) {
    enterGameAsVeteran();
    enterOwnEstate();
    ASSERT_TRUE(g_kWorkShopInfo.hasArrived());
    server.ignore<Packet_C2S_GetWorkshopInfo>();
    tap(picture("UI/135_01.png"));
    auto& page = waitFor<WorkshopLayer>();
    advance(2);
    EXPECT_FALSE(shows(icon(PRODUCING_GOOD)));
    EXPECT_FALSE(shows(picture("UI/ui_13_384.png").in(page)));
    EXPECT_FALSE(shows(text("estate.workshop.speedup").in(page)));
    screenshot("workshop/queueAwaited");
    waitWhileBusy();

    server.restore<Packet_C2S_GetWorkshopInfo>();
    send(Packet_C2S_GetWorkshopInfo{});
    settle();
    EXPECT_TRUE(shows(icon(PRODUCING_GOOD)));
    EXPECT_TRUE(shows(text("estate.workshop.speedup").in(page)));
    screenshot("workshop/queueArrived");
}

// With the question declined for good the level is bought at once, and at the top level the button is gone.
TEST_F(EstateWorkshopJourney, TheLastLevelBoughtWithoutAskingHidesTheLevelUpButton) {
    enterGameAsVeteran();
    enterOwnEstate();
    EstateInfo.workshop = {.level = 79, .exp = 10};
    g_workshopLevelupByGold.setAsks(false);
    tap(picture("UI/135_01.png"));
    auto& page = waitFor<WorkshopLayer>();
    waitWhileBusy();
    const Target levelUp = picture("UI/forge_levelup_1.png").in(page);
    tap(levelUp);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    waitUntil([] { return EstateInfo.workshop.level == 80; });
    EXPECT_EQ(server.count<Packet_c2s_EstateBuildingLevelupByGold>(), 1);
    EXPECT_EQ(server.last<Packet_c2s_EstateBuildingLevelupByGold>().buildingType, EstateBuilding::Workshop);
    EXPECT_EQ(EstateInfo.workshop.exp, 0);
    EXPECT_TRUE(tipped("REEL_19"));
    EXPECT_FALSE(shows(levelUp));
    // Built again at the top level, the page shows none either.
    tapClose(a<BaseLayer>());
    tap(picture("UI/135_01.png"));
    waitFor<WorkshopLayer>();
    waitWhileBusy();
    EXPECT_FALSE(shows(picture("UI/forge_levelup_1.png").in(a<WorkshopLayer>())));
}

TEST_F(EstateWorkshopJourney, AGradeOpenedWhileThePageStandsKeepsTheChosenOne) {
    enterGameAsVeteran();
    enterOwnEstate();
    EstateInfo.workshop = {.level = 49};
    tap(picture("UI/135_01.png"));
    auto& page = waitFor<WorkshopLayer>();
    waitWhileBusy();
    const auto tab = [&](int grade) { return text(fmt::format("{}级", grade)).in(page); };
    EXPECT_FALSE(shows(tab(80)));
    // The fifth tab, 70, stands on the second page of four.
    tap(picture("UI/forge_next_1.png").in(page));
    tap(tab(70));
    const int goodOf70 = g_workshop->produce_level.at(70).item.at(1);
    EXPECT_TRUE(shows(picture(g_items.at(goodOf70).iconPath()).in(page)));

    workshopShop().gainExp(g_workshop->upgrade_level.at(49).exp);
    EXPECT_TRUE(tipped(commonText("workshop.can.produceNextlevel", 80)));
    // The row starts again at its first page, and the goods are still those of the grade chosen.
    const ItemPager& tabs = *waitFor(tab(20)).findAncestor<ItemPager>();
    EXPECT_EQ(tabs.page(), 0);
    EXPECT_EQ(tabs.pageCount(), 2);
    EXPECT_TRUE(shows(picture(g_items.at(goodOf70).iconPath()).in(page)));
    tap(picture("UI/forge_next_1.png").in(page));
    EXPECT_TRUE(waitFor(tab(70)).findAncestor<Button>()->isSelected());
    EXPECT_TRUE(shows(tab(80)));
}

TEST_BOTH_EDITIONS(EstateWorkshopJourney, PractisesInTheWingByItselfUntilStoppedAndOpensABox) {
    enterGameAsVeteran();
    enterOwnEstate();
    openWing();
    auto& wing = waitFor<EstateWingLayer>();
    EXPECT_EQ(wingStore.current, 2) << "the lowest level that holds practices";
    screenshot("wing/opened");
    // The practice controls lie below the cards, and the escort's panel right of them.
    const double cardsFoot = wing.panel().toScreen(wing.cardPosition(3)).y - 52;
    const double cardsRight = wing.panel().toScreen(wing.cardPosition(2)).x + 37;
    for (const char* control : {"estate.wing.practise", "MOUNTAIN_VILLA_144"}) {
        EXPECT_LT(waitFor(text(control).in(wing)).screenBounds().top(), cardsFoot) << control;
    }
    EXPECT_GT(waitFor(a<GuestPostPicker>().in(wing)).screenBounds().x, cardsRight);
    const double boxRight = waitFor(a<TickBox>().in(wing)).screenBounds().right();
    EXPECT_NEAR(waitFor(text("MOUNTAIN_VILLA_144").in(wing)).screenBounds().x, boxRight, 4)
        << "the label beside its box";

    // A huahun's tip stands half a hundred right of it, on the screen.
    tap(picture("Effect/1320059_2_2").in(wing));
    const Rect huahun = waitFor(picture("Effect/1320059_2_2").in(wing)).findAncestor<Button>()->screenBounds();
    const Rect huahunTip = waitFor(a<TipLayer>()).screenBounds();
    EXPECT_NEAR(huahunTip.center().x, huahun.center().x + 50, 0.5);
    EXPECT_NEAR(huahunTip.y, huahun.center().y, 0.5);
    tapAt(SCREEN.center());

    // The crystal counter's tip stands over its icon, whole on the screen.
    const Rect crystal = waitFor(picture("Equipment/1180214.png").in(wing)).screenBounds();
    tap(picture("Equipment/1180214.png").in(wing));
    const Rect crystalTip = waitFor(text("estate.label.crystal")).findAncestor<TipLayer>()->screenBounds();
    EXPECT_GE(crystalTip.x, 0);
    EXPECT_LE(crystalTip.right(), SCREEN.width);
    EXPECT_GE(crystalTip.y, crystal.top());
    tapAt(SCREEN.center());

    // A box short of its need only tells what it holds, though openings are left: its points, 8 of 20, stay.
    ASSERT_GT(g_estateWingBox()->box_open_times, 0);
    EXPECT_TRUE(shows(text("8/20")));
    tap(picture("UI/558_1.png").in(wing));
    EXPECT_TRUE(shows(a<TipLayer>()));
    tapAt(SCREEN.center());
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EstateWingOpenBox>(), 0);
    EXPECT_TRUE(shows(text("8/20")));

    // A box that has gathered enough opens, and takes its need from the points.
    tap(picture("UI/557_1.png").in(wing));
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_EstateWingOpenBox>().level, 1);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_TRUE(shows(text("2/10")));
    // An opened box stands as wide as a closed one.
    for (const Node* opened : picture("UI/ui_4_138_2.png").in(wing).all()) {
        EXPECT_NEAR(opened->screenBounds().width, 33, 0.5);
    }
    EXPECT_EQ(countOf(picture("UI/ui_4_138_2.png").in(wing)), 2) << "the first level's and the last's";

    // With no openings left a full box only says so, and an opened box, however full, only tells what it holds.
    Packet_S2C_EstateWingQueryBox noOpenings = *g_estateWingBox();
    noOpenings.box_open_times = 0;
    noOpenings.box_open_status[1].value = 20;
    noOpenings.box_open_status[3].value = 40;
    push(noOpenings);
    EXPECT_TRUE(shows(text("20/20"))) << "the counters change at once, before the huahun arrive";
    // A huahun flies for each risen level alone, from its card to its own huahun, and is gone once there.
    const auto flightsOf = [&](int level) {
        std::vector<const Node*> flights;
        for (const char* phase : {"1", "2"}) {
            for (const Node* each : picture(fmt::format("Effect/1320059_{}_{}", level, phase)).in(wing).all()) {
                if (!each->findAncestor<Button>()) flights.push_back(each);
            }
        }
        return flights;
    };
    const Point huahunOf4 =
        waitFor(picture("Effect/1320059_4_2").in(wing)).findAncestor<Button>()->screenBounds().center();
    for (const int level : {1, 3}) EXPECT_TRUE(flightsOf(level).empty()) << level;
    for (const int level : {2, 4}) {
        ASSERT_EQ(flightsOf(level).size(), 1U) << level;
        const Point from = wing.panel().toScreen(wing.cardPosition(level));
        const Point now = flightsOf(level).front()->screenBounds().center();
        EXPECT_LT(std::hypot(now.x - from.x, now.y - from.y), 40) << "it sets off from the card of level " << level;
    }
    advance(0.5);
    ASSERT_EQ(flightsOf(4).size(), 1U) << "still on its way";
    const Point halfway = flightsOf(4).front()->screenBounds().center();
    EXPECT_LT(std::hypot(halfway.x - huahunOf4.x, halfway.y - huahunOf4.y),
              std::hypot(wing.panel().toScreen(wing.cardPosition(4)).x - huahunOf4.x,
                         wing.panel().toScreen(wing.cardPosition(4)).y - huahunOf4.y));
    advance(5);
    for (const int level : {2, 4}) EXPECT_TRUE(flightsOf(level).empty()) << level;
    const int openings = server.count<Packet_C2S_EstateWingOpenBox>();
    tap(picture("UI/558_1.png").in(wing));
    EXPECT_TRUE(tipped("MOUNTAIN_VILLA_152"));
    tapAt(SCREEN.center());
    tap(picture("UI/ui_4_138_2.png").in(wing).nth(1));
    EXPECT_TRUE(shows(a<TipLayer>()));
    tapAt(SCREEN.center());
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EstateWingOpenBox>(), openings);

    // Automatic practice goes on by itself, half a second after each answer, until the stop button.
    const int hoardBefore = server.player().state<sandbox::StoneHoard>().crystalsOf(1);
    const int heldBefore = g_crystal[1];
    tap(a<TickBox>().in(wing));
    tap("estate.wing.practise");
    advance(2);
    const int practised = server.count<Packet_C2S_EstateWingPrac>();
    EXPECT_GE(practised, 3);
    EXPECT_GT(g_crystal[1], 0);
    EXPECT_EQ(wingCooldownLeft(), 0) << "the veteran's VIP level practises without a cooldown";
    tap("estate.wing.stop");
    advance(2);
    EXPECT_LE(server.count<Packet_C2S_EstateWingPrac>(), practised + 1) << "nothing more once stopped";
    EXPECT_EQ(server.player().state<sandbox::StoneHoard>().crystalsOf(1) - hoardBefore, g_crystal[1] - heldBefore)
        << "the crystals counted are the ones the server keeps";
    EXPECT_TRUE(shows(text("estate.wing.practise")));
    screenshot("wing/practised");

    // Closed while it practises by itself: nothing more is sent, and a late answer is still booked. A role below the
    // VIP levels gets a cooldown from it.
    server.player().state<sandbox::RoleRecord>().vip_level = 0;
    tap("estate.wing.practise");
    tapClose(a<EstateWingLayer>());
    const int atClose = server.count<Packet_C2S_EstateWingPrac>();
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_EstateWingPrac>(), atClose);
    EXPECT_FALSE(wingStore.practice.isWaiting());
    EXPECT_GT(wingCooldownLeft(), 0);

    // Reopened, the toggle is remembered, and clearing the cooldown sends the price shown.
    openWing();
    EXPECT_TRUE(isAutoPrac);
    screenshot("wing/cooldown");
    const double price = wingCooldownClearPrice();
    tap("estate.wing.clear");
    tap("common.label.yes");
    settle();
    EXPECT_EQ(server.last<Packet_C2S_ClearCDTime>().gold, price);
    EXPECT_EQ(wingCooldownLeft(), 0);
    expectSamePurse();
}

// The toggle decides at each answer: unticked while the practices repeat, they end at the next answer and the
// training button comes back; ticked during a practice by hand, that practice goes on by itself.
TEST_F(EstateWorkshopJourney, TheAutoPracticeToggleDecidesAtEachAnswer) {
    enterGameAsVeteran();
    enterOwnEstate();
    openWing();
    auto& wing = waitFor<EstateWingLayer>();
    tap(a<TickBox>().in(wing));
    tapAt(SCREEN.center());
    tap("estate.wing.practise");
    advance(0.7);
    ASSERT_TRUE(shows(text("estate.wing.stop").in(wing)));
    tap(a<TickBox>().in(wing));
    tapAt(SCREEN.center());
    advance(1);
    const int practised = server.count<Packet_C2S_EstateWingPrac>();
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_EstateWingPrac>(), practised) << "nothing more once unticked";
    EXPECT_TRUE(shows(text("estate.wing.practise").in(wing)));
    EXPECT_FALSE(shows(text("estate.wing.stop").in(wing)));
    EXPECT_FALSE(isAutoPrac);

    // Ticked while a practice by hand waits for its answer: the practices go on from that answer.
    server.holdReplies();
    tap("estate.wing.practise");
    tap(a<TickBox>().in(wing));
    tapAt(SCREEN.center());
    server.releaseReplies();
    advance(2);
    EXPECT_GT(server.count<Packet_C2S_EstateWingPrac>(), practised + 2);
    EXPECT_TRUE(shows(text("estate.wing.stop").in(wing)));
    tap("estate.wing.stop");
    tapClose(wing);
    EXPECT_TRUE(isAutoPrac) << "the toggle's state is remembered, though stopped";
}

// A card's tip names its room, the servant level that it needs while the estate lacks it, what it brings and the
// huahun there; only a card that holds practices becomes the one practised, with its cost.
TEST_BOTH_EDITIONS(EstateWorkshopJourney, ACardTellsOfItsRoomAndOnlyAnActiveOneIsChosen) {
    enterGameAsVeteran();
    enterOwnEstate();
    openWing();
    auto& wing = waitFor<EstateWingLayer>();
    ASSERT_EQ(wingStore.current, 2);
    const int idle = 3;
    ASSERT_FALSE(wingStore.isActive(idle));
    const WingLevelConfig& room = g_XmlEstate->estateWing.at(idle);
    tapAt(wing.panel().toScreen(wing.cardPosition(idle)));
    EXPECT_TRUE(shows(containing(room.name).in(a<TipLayer>())));
    EXPECT_TRUE(shows(text(wingWords("Card_tip_3")).in(a<TipLayer>())));
    EXPECT_TRUE(shows(text(commonText("MOUNTAIN_VILLA_156", room.name)).in(a<TipLayer>())));
    screenshot("wing/cardTip");
    EXPECT_EQ(wingStore.current, 2) << "a card without practices is only described";

    // The tip covers the first card; a tap on the title closes it.
    tapAt(wing.panel().toScreen({EstateWingLayer::FRAME.width / 2, EstateWingLayer::FRAME.height - 12}));
    tapAt(wing.panel().toScreen(wing.cardPosition(1)));
    EXPECT_EQ(wingStore.current, 1);
    const std::string cost = formatWhole(g_XmlEstate->estateWing.at(1).practiseCostMoney);
    EXPECT_TRUE(shows(containing(cost).in(wing)));
    tap("estate.wing.practise");
    settle();
    EXPECT_EQ(server.last<Packet_C2S_EstateWingPrac>().prac_wing_lvl, 1);
}

// A VIP level that lacks automatic practice keeps the toggle off, and says from which level it comes.
TEST_F(EstateWorkshopJourney, TheToggleStaysOffBelowTheAutomaticPracticesVipLevel) {
    enterGameAsVeteran();
    enterOwnEstate();
    const int needed = wingAutoPracticeVipLevel();
    ASSERT_GT(needed, 1) << "a VIP level below the one that practises by itself";
    g_leadHero.vip_level = needed - 1;
    openWing();
    auto& wing = waitFor<EstateWingLayer>();
    auto& toggle = dynamic_cast<TickBox&>(waitFor(a<TickBox>().in(wing)));
    tap(toggle);
    EXPECT_TRUE(tipped(commonText("MOUNTAIN_VILLA_146", needed)));
    EXPECT_FALSE(toggle.isSelected());
    EXPECT_FALSE(isAutoPrac);
}

// A locked cooldown turns the training button into its clearing, priced by the started twelve minutes; a "don't ask
// again" ticked and then refused with No still asks the next time.
TEST_F(EstateWorkshopJourney, ALockedCooldownOffersItsClearingInPlaceOfAPractice) {
    enterGameAsVeteran();
    enterOwnEstate();
    openWing();
    allCDTime[CD_ESTATE_WING] = {.id = CD_ESTATE_WING, .state = 1, .cd_sec = 100, .timeStamp = Clock::seconds()};
    cooldownsChanged.emit();
    settle();
    const int practices = server.count<Packet_C2S_EstateWingPrac>();
    const double unit = g_goldconfig.at(381);
    EXPECT_EQ(wingCooldownClearPrice(), std::max(0.0, std::ceil(unit)));
    const std::string price = formatWhole(wingCooldownClearPrice());
    for (int asked = 0; asked < 2; ++asked) {
        tap("estate.wing.practise");
        EXPECT_TRUE(shows(containing(price).in(a<InkAlertLayer>()))) << asked;
        if (asked == 0) tap("common.alert.notip");
        tap("common.label.no");
        waitUntilGone(a<InkAlertLayer>());
    }
    EXPECT_EQ(server.count<Packet_C2S_EstateWingPrac>(), practices) << "a locked cooldown practises nothing";
    EXPECT_EQ(server.count<Packet_C2S_ClearCDTime>(), 0);

    // Cleared, the cooldown and its button go.
    server.ignore<Packet_C2S_ClearCDTime>();
    tap("estate.wing.practise");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_ClearCDTime>().cd_id, CD_ESTATE_WING);
    EXPECT_EQ(server.last<Packet_C2S_ClearCDTime>().gold, wingCooldownClearPrice());
    push(Packet_S2C_ClearCDTimeResult{.result = ClearCDResult::Cleared, .cd_id = CD_ESTATE_WING});
    settle();
    EXPECT_EQ(wingCooldownLeft(), 0);
    EXPECT_FALSE(shows(text("estate.wing.clear")));
}

// The third room's practice bought for gold: refused unsent while the gold falls short, and once bought it adds a
// practice there, tells so and asks for the purse again.
TEST_F(EstateWorkshopJourney, BuysAPracticeForTheThirdRoomOnlyWithTheGoldForIt) {
    enterGameAsVeteran();
    enterOwnEstate();
    openWing();
    const double price = wingActivityPrice();
    ASSERT_GT(price, 0);
    const double golds = g_leadHero.golds;
    g_leadHero.golds = price - 1;
    tap(text(wingWords("active_button")));
    EXPECT_TRUE(tipped(estateResultText(EstateResult::ESTATE_ERR_GOLD)));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_EstateWingActive>(), 0);

    g_leadHero.golds = golds;
    const int held = wingStore.timesAt(3);
    server.forgetReceived();
    tap(text(wingWords("active_button")));
    EXPECT_TRUE(shows(containing(formatWhole(price)).in(a<InkAlertLayer>())));
    tap("common.label.yes");
    waitWhileBusy();
    settle();
    EXPECT_EQ(server.last<Packet_C2S_EstateWingActive>().active_wing_lvl, 3);
    EXPECT_TRUE(tipped(estateResultText(EstateResult::ESTATE_OK)));
    EXPECT_EQ(wingStore.timesAt(3), held + 1);
    EXPECT_TRUE(shows(text(std::to_string(held + 1)).in(a<EstateWingLayer>())));
    EXPECT_GE(server.count<Packet_C2S_RoleStatusNtf>(), 1);
}

// A box opened only after the player closed the wing and opened it again is booked, and told on no wing opened since.
TEST_F(EstateWorkshopJourney, ABoxOpenedLateIsToldOnNoWingOpenedSince) {
    enterGameAsVeteran();
    enterOwnEstate();
    openWing();
    server.ignore<Packet_C2S_EstateWingOpenBox>();
    tap(picture("UI/557_1.png").in(a<EstateWingLayer>()));
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<EstateWingLayer>());
    waitUntilGone(a<EstateWingLayer>());
    openWing();
    const int openings = g_estateWingBox()->box_open_times;

    push(Packet_S2C_EstateWingOpenBox{EstateResult::ESTATE_OK, 1, 1});
    EXPECT_EQ(g_estateWingBox()->box_open_times, openings - 1);
    EXPECT_FALSE(tipped("common.label.getSuccessed"));
}

// A practice of the third level bought for gold: a gold short of the day's price is refused at once; exactly the
// price asks first, and a "don't ask again" ticked before a no asks again. A yes buys it: the wing holds it, and the
// purse is the server's.
TEST_BOTH_EDITIONS(EstateWorkshopJourney, BuysAThirdLevelPracticeForExactlyTheDaysPrice) {
    enterGameAsVeteran();
    enterOwnEstate();
    openWing();
    const Target buy = text(wingWords("active_button")).in(a<EstateWingLayer>());
    const double price = wingActivityPrice();
    ASSERT_GT(price, 1);
    auto& record = server.player().state<sandbox::RoleRecord>();

    g_leadHero.golds = price - 1;
    tap(buy);
    EXPECT_TRUE(tipped(estateResultText(EstateResult::ESTATE_ERR_GOLD)));
    EXPECT_FALSE(shows("common.label.yes"));

    g_leadHero.golds = record.golds = price;
    tap(buy);
    tap("common.alert.notip");
    tap("common.label.no");
    EXPECT_EQ(server.count<Packet_C2S_EstateWingActive>(), 0);
    tap(buy);
    EXPECT_TRUE(shows("common.label.yes")) << "the tick counts only with a yes";

    const int held = wingStore.timesAt(3);
    const int statusAsked = server.count<Packet_C2S_RoleStatusNtf>();
    tap("common.label.yes");
    waitWhileBusy();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EstateWingActive>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_EstateWingActive>().active_wing_lvl, 3);
    EXPECT_TRUE(tipped(estateResultText(EstateResult::ESTATE_OK))) << "success is told too";
    EXPECT_EQ(wingStore.timesAt(3), held + 1);
    EXPECT_GT(server.count<Packet_C2S_RoleStatusNtf>(), statusAsked);
    EXPECT_EQ(g_leadHero.golds, 0);
    expectSamePurse();
}

// A role without VIP has no automatic practice, even if it was left on, and practises with a cooldown. A practice that
// pushes the cooldown past the server's limit locks it: its line turns red, and the training button offers the
// clearing instead of a practice. Cleared, the line goes.
TEST_BOTH_EDITIONS(EstateWorkshopJourney, ALockedCooldownTurnsTheTrainingButtonIntoItsClearing) {
    constexpr Color LOCKED{255, 0, 0};
    enterGameAsVeteran();
    server.player().state<sandbox::RoleRecord>().vip_level = g_leadHero.vip_level = 0;
    server.player().state<sandbox::Cooldowns>().byId[CD_ESTATE_WING] = Countdown::startingNow(3500);
    isAutoPrac = true;
    enterOwnEstate();
    openWing();
    auto& wing = waitFor<EstateWingLayer>();
    EXPECT_FALSE(shows(a<TickBox>().in(wing)));
    EXPECT_FALSE(shows(text("MOUNTAIN_VILLA_144").in(wing)));
    tap("estate.wing.practise");
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_EstateWingPrac>(), 1) << "one practice, by hand";
    ASSERT_TRUE(isWingCooldownLocked());
    // The cooldown's caption with its colon: the tip under it names the cooldown too.
    const Target line = containing(joinWords({commonText("estate.label.cold"), "："})).in(wing);
    EXPECT_EQ(dynamic_cast<const Label&>(waitFor(line)).color(), LOCKED);
    screenshot("wing/locked");

    const int practices = server.count<Packet_C2S_EstateWingPrac>();
    tap("estate.wing.practise");
    EXPECT_TRUE(shows("common.label.yes")) << "the clearing is asked for";
    EXPECT_EQ(server.count<Packet_C2S_EstateWingPrac>(), practices);
    const double price = wingCooldownClearPrice();
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_ClearCDTime>().cd_id, CD_ESTATE_WING);
    EXPECT_EQ(server.last<Packet_C2S_ClearCDTime>().gold, price);
    EXPECT_FALSE(shows(line));
    EXPECT_FALSE(isWingCooldownLocked());
    expectSamePurse();
}

// Levels above the servant's are framed in grey, whether or not they hold practices; one without practices is grey
// throughout. Their tip tells the servant level they need, and the gold activity waits for the third level's.
TEST_F(EstateWorkshopJourney, LevelsAboveTheServantAreFramedInGreyAndTellTheLevelTheyNeed) {
    constexpr Color GREY{64, 64, 64};
    enterGameAsVeteran();
    enterOwnEstate();
    EstateInfo.servantLvl = 5;
    openWing();
    auto& wing = waitFor<EstateWingLayer>();
    EXPECT_FALSE(shows(text(wingWords("active_button")).in(wing)));

    // The veteran's second level holds one practice, the third none and the fourth two.
    const auto tintAt = [&](int level, const std::vector<std::string>& pictures) {
        const Point middle = wing.panel().toScreen(wing.cardPosition(level));
        for (const std::string& name : pictures) {
            for (const Node* sprite : picture(name).in(wing).all()) {
                if ((sprite->screenBounds().center() - middle).length() < 1) return sprite->color();
            }
        }
        ADD_FAILURE() << "no picture for level " << level;
        return Color::WHITE;
    };
    const std::vector<std::string> frames{"UI/ui_13_448_1.png", "UI/ui_13_448_2.png"};
    for (const auto& [level, framed, face] : {std::tuple{1, Color::WHITE, Color::WHITE},
                                              {2, Color::WHITE, Color::WHITE},
                                              {3, GREY, GREY},
                                              {4, GREY, Color::WHITE}}) {
        EXPECT_EQ(tintAt(level, frames), framed) << level;
        const std::string card = wingCardPicture(level, EstateInfo.servantLvl);
        EXPECT_EQ(tintAt(level, {"UI/" + card + "_1.png"}), face) << level;
    }

    const WingLevelConfig& fourth = g_XmlEstate->estateWing.at(4);
    tapAt(wing.panel().toScreen(wing.cardPosition(4)));
    EXPECT_TRUE(shows(containing(std::to_string(fourth.slaveylevel)).in(a<TipLayer>())));
    EXPECT_EQ(wingStore.current, 4) << "it holds practices, so it is chosen all the same";
}

// The cooldown's tip names the lowest VIP level that practises without one (the first, in the VIP table), and a role
// of that level gets none.
TEST_F(EstateWorkshopJourney, ARoleOfTheLevelThatTheCooldownTipNamesPractisesWithoutOne) {
    constexpr int FREE_VIP = 1;
    enterGameAsVeteran();
    server.player().state<sandbox::RoleRecord>().vip_level = 0;
    enterOwnEstate();
    openWing();
    tap("estate.wing.practise");
    waitWhileBusy();
    EXPECT_GT(wingCooldownLeft(), 0) << "a role below every VIP level practises with a cooldown";
    EXPECT_TRUE(shows(text(commonText("MOUNTAIN_VILLA_143", FREE_VIP))));

    server.player().state<sandbox::RoleRecord>().vip_level = FREE_VIP;
    tap("estate.wing.practise");
    waitWhileBusy();
    EXPECT_EQ(wingCooldownLeft(), 0);
    EXPECT_FALSE(shows(text(commonText("MOUNTAIN_VILLA_143", FREE_VIP))));
}

// The veteran's hall has four guests: the sweeper, a free one, the escort and another free one.
TEST_BOTH_EDITIONS(EstateWorkshopJourney, TheWingsEscortAndTheWorkshopsSweeperAreTheHallsGuests) {
    enterGameAsVeteran();
    enterOwnEstate();
    openWing();
    auto& wing = waitFor<EstateWingLayer>();
    EXPECT_TRUE(shows(text(other(11).charac_name).in(wing)));
    EXPECT_TRUE(shows(text(wingWords("escort_test")).in(wing)));
    // The escort button's caption is small and pale yellow.
    const auto& caption = dynamic_cast<const Label&>(waitFor(text(wingWords("un_employ_Escort")).in(wing)));
    EXPECT_EQ(caption.layout().fontSize, 10);
    EXPECT_EQ(caption.color(), (Color{255, 255, 204}));

    // Dismissed, the escort is free at once and offered with the others, in the hall's order.
    tap(text(wingWords("un_employ_Escort")).in(wing));
    expectPostSent(GuestPost::None, 11);
    EXPECT_TRUE(shows(text(wingWords("no_Escort")).in(wing)));
    tap(text(wingWords("employ_Escort")).in(wing));
    const Node& first = waitFor(text(other(9).charac_name).in(wing));
    const Node& last = waitFor(text(other(13).charac_name).in(wing));
    EXPECT_GT(first.toScreen({}).y, last.toScreen({}).y) << "one under another";
    EXPECT_TRUE(shows(text(other(11).charac_name).in(wing)));
    EXPECT_FALSE(shows(text(other(7).charac_name).in(wing))) << "the sweeper holds a post";
    screenshot("wing/escortChoice");
    tap(text(other(13).charac_name).in(wing));
    expectPostSent(GuestPost::Escort, 13);
    EXPECT_EQ(guestHolding(GuestPost::Escort)->roleId, other(13).charac_id);
    EXPECT_TRUE(shows(text(wingWords("un_employ_Escort")).in(wing)));
    EXPECT_FALSE(shows(text(other(9).charac_name).in(wing))) << "the list is gone";
    screenshot("wing/escort");

    // Of two escorts the first shows; dismissing it shows the second.
    pushGuests({{5, GuestPost::Steward}, {6, GuestPost::Escort}, {8, GuestPost::Escort}});
    EXPECT_TRUE(shows(text(other(6).charac_name).in(wing)));
    EXPECT_FALSE(shows(text(other(8).charac_name).in(wing)));
    tap(text(wingWords("un_employ_Escort")).in(wing));
    expectPostSent(GuestPost::None, 6);
    EXPECT_TRUE(shows(text(other(8).charac_name).in(wing)));

    // With nobody free, the list is empty and the next tap only closes it.
    pushGuests({{5, GuestPost::Steward}, {6, GuestPost::Sweeper}});
    const int sent = server.count<Packet_C2S_ChangeVisitorPosition>();
    tap(text(wingWords("employ_Escort")).in(wing));
    EXPECT_TRUE(tipped(wingWords("no_Escort2")));
    tap(text(wingWords("employ_Escort")).in(wing));
    EXPECT_FALSE(tipped(wingWords("no_Escort2")));
    EXPECT_EQ(server.count<Packet_C2S_ChangeVisitorPosition>(), sent);

    // Four free guests, more than the hall invites, hang under the button and inside the window, over the words of the
    // automatic practice, whose touches they take.
    const auto buttonBounds = [&](const Target& caption) {
        const Node* node = &waitFor(caption.in(wing));
        while (node && !dynamic_cast<const Button*>(node)) node = node->parent();
        return node ? node->screenBounds() : Rect{};
    };
    pushGuests({{5, GuestPost::None}, {6, GuestPost::None}, {8, GuestPost::None}, {9, GuestPost::None}});
    tap(text(wingWords("employ_Escort")).in(wing));
    const Rect window = wing.panel().screenBounds();
    const Rect escortButton = buttonBounds(text(wingWords("employ_Escort")));
    for (const std::size_t index : {5, 6, 8, 9}) {
        const Rect guest = buttonBounds(text(other(index).charac_name));
        EXPECT_FALSE(guest.empty());
        EXPECT_LE(guest.top(), escortButton.y) << index << " under the button";
        EXPECT_EQ(guest.intersection(window), guest) << index << " inside the window";
    }
    // Between two guests the list still takes the touch, from the cooldown's clear button beneath it.
    setCooldown(CD_ESTATE_WING, 100);
    settle();
    const Rect clear = buttonBounds(text("estate.wing.clear"));
    const Rect third = buttonBounds(text(other(8).charac_name)), fourth = buttonBounds(text(other(9).charac_name));
    const Point between{std::max(clear.x, fourth.x) + 4, (third.y + fourth.top()) / 2};
    ASSERT_TRUE(clear.contains(between));
    tapAt(between);
    EXPECT_FALSE(shows(text("common.label.yes")));
    EXPECT_TRUE(shows(text(other(9).charac_name).in(wing)));
    screenshot("wing/escortChoiceFull");
    const Rect over =
        buttonBounds(text(commonText("MOUNTAIN_VILLA_144"))).intersection(buttonBounds(text(other(8).charac_name)));
    ASSERT_FALSE(over.empty());
    tapAt(over.center());
    expectPostSent(GuestPost::Escort, 8);
    EXPECT_FALSE(shows(text(other(9).charac_name).in(wing))) << "the list is gone";

    // The workshop's sweeper, from the guests as the server has them again.
    tapClose(a<EstateWingLayer>());
    pushGuests({{7, GuestPost::Sweeper}, {9, GuestPost::None}, {13, GuestPost::Escort}, {11, GuestPost::None}});
    tap(picture("UI/135_01.png"));
    auto& workshop = waitFor<WorkshopLayer>();
    waitWhileBusy();
    EXPECT_TRUE(shows(text(other(7).charac_name).in(workshop)));
    tap(text("workshop.abandon.sweeper").in(workshop));
    expectPostSent(GuestPost::None, 7);
    EXPECT_TRUE(shows(text("estate.null.title").in(workshop)));
    tap(text("workshop.employ.sweeper").in(workshop));
    EXPECT_TRUE(shows(text(other(7).charac_name).in(workshop)));
    EXPECT_FALSE(shows(text(other(13).charac_name).in(workshop))) << "the escort holds a post";
    // The list stands clear of the button, and a second tap there only closes it.
    const Rect button = waitFor(text("workshop.employ.sweeper").in(workshop)).findAncestor<Button>()->screenBounds();
    for (int free : {7, 9, 11}) {
        const Node& guest = *waitFor(text(other(free).charac_name).in(workshop)).findAncestor<Button>();
        EXPECT_GE(guest.screenBounds().y, button.top()) << other(free).charac_name;
    }
    screenshot("workshop/sweeperChoice");
    const int posts = server.count<Packet_C2S_ChangeVisitorPosition>();
    tap(text("workshop.employ.sweeper").in(workshop));
    EXPECT_FALSE(shows(text(other(9).charac_name).in(workshop)));
    EXPECT_EQ(server.count<Packet_C2S_ChangeVisitorPosition>(), posts);
    tap(text("workshop.employ.sweeper").in(workshop));
    tap(text(other(9).charac_name).in(workshop));
    expectPostSent(GuestPost::Sweeper, 9);
    EXPECT_TRUE(shows(text("workshop.abandon.sweeper").in(workshop)));
    EXPECT_TRUE(shows(picture(guestHeadPicture(FIRST_ROLE_HERO_ID + 1)).in(workshop)));
    screenshot("workshop/sweeper");

    // With nobody free, the tip is pale yellow at size 10.
    pushGuests({{7, GuestPost::Steward}, {13, GuestPost::Escort}});
    tap(text("workshop.employ.sweeper").in(workshop));
    const auto& noneFree = dynamic_cast<const Label&>(waitFor(text("customer.list.null")));
    EXPECT_EQ(noneFree.layout().fontSize, 10);
    EXPECT_EQ(noneFree.color(), (Color{255, 255, 153}));
    screenshot("workshop/noFreeGuest");
}

// The wing's record opens the wing while the player waits for it. Come after its wait ran out it opens nothing, neither
// over the estate where he stayed and went on nor over the city he went to; the practices it brings are booked.
TEST_F(EstateWorkshopJourney, ALateWingRecordOpensNoWing) {
    enterGameAsVeteran();
    enterOwnEstate();
    server.ignore<Packet_C2S_EstateWingQueryInfo>();
    const Packet_S2C_EstateWingQueryInfoResult record{{{1, 0, 2}}};
    tapAt({302, 216});
    push(record);
    waitFor<EstateWingLayer>();
    tapClose(a<EstateWingLayer>());
    waitUntilGone(a<EstateWingLayer>());

    tapAt({302, 216});
    advance(REPLY_TIMEOUT + 1);
    waitWhileBusy();
    push(Packet_S2C_EstateWingQueryInfoResult{{{4, 0, 2}}});
    settle();
    EXPECT_FALSE(findOpen<EstateWingLayer>());
    ASSERT_TRUE(wingStore.times);
    EXPECT_EQ((*wingStore.times)[1], 4);

    tapAt({302, 216});
    advance(REPLY_TIMEOUT + 1);
    waitWhileBusy();
    EstateLayer::exitEstate();
    waitUntilGone(a<SelfEstateLayer>());
    settle();
    push(record);
    settle();
    EXPECT_FALSE(findOpen<EstateWingLayer>());
}

// A practice answered once the player has closed the wing is booked, and tells nothing over the estate: neither the
// crystals that it brought nor a refusal. The wing that is still open tells of both.
TEST_F(EstateWorkshopJourney, APracticeAnsweredAfterTheWingClosedIsBookedAndTellsNothing) {
    enterGameAsVeteran();
    enterOwnEstate();
    int brought = 0;
    const WingPracticeReward& row = g_XmlEstate->estateWing.at(1).reward.at(1);
    for (int entry = 1; const WingCrystal* crystal = row.crystal.find(entry); ++entry) brought += crystal->value;
    ASSERT_GT(brought, 0);
    const Packet_S2C_EstateWingPracResult granted{
        .result = EstateResult::ESTATE_OK, .wing_lvl = 1, .cd_id = CD_ESTATE_WING, .rwd_id = 1};
    const Packet_S2C_EstateWingPracResult refused{.result = EstateResult::ESTATE_ERR_MONEY};
    server.ignore<Packet_C2S_EstateWingPrac>();
    const auto practise = [this](bool closes) {
        openWing();
        tap("estate.wing.practise");
        if (closes) {
            tapClose(a<EstateWingLayer>());
            waitUntilGone(a<EstateWingLayer>());
        }
        settle();
        tips.clear();
    };

    for (const auto* answer : {&granted, &refused}) {
        const int held = g_crystal[1];
        practise(true);
        push(*answer);
        EXPECT_TRUE(tips.empty()) << fmt::format("{}", fmt::join(tips, " | "));
        EXPECT_EQ(g_crystal[1], held + (answer == &granted ? brought : 0));
    }
    for (const auto* answer : {&granted, &refused}) {
        practise(false);
        push(*answer);
        EXPECT_FALSE(tips.empty()) << "the wing that asked tells of its answer";
        tapClose(a<EstateWingLayer>());
        waitUntilGone(a<EstateWingLayer>());
    }
}

}  // namespace
}  // namespace ink::test
