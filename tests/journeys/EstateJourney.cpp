#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_booths.h"
#include "game/protocol/protocol_c2s_estate_visits.h"
#include "game/protocol/protocol_c2s_estate_wing.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_refresh.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/estate/BoothInfoLayer.h"
#include "game/screens/estate/EstateInfoPannel.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/screens/estate/EstateSlaveryLayer.h"
#include "game/screens/estate/ManageLayer.h"
#include "game/screens/estate/MorePlayerLayer.h"
#include "game/screens/estate/OtherEstateLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/friends/FriendLayer.h"
#include "game/screens/map/FunctionNpc.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EstateStore.h"
#include "game/state/FriendStore.h"
#include "game/state/ItemStore.h"
#include "game/state/MailStore.h"
#include "game/state/MenuSlots.h"
#include "game/state/RoleStore.h"
#include "game/state/VillaTexts.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/TabRow.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "sandbox/Estate.h"
#include "sandbox/EstateHall.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class EstateJourney : public Journey {
protected:
    EstateJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    SelfEstateLayer& enterOwnEstate() {
        tapMenu(MenuSlot::Estate);
        auto& estate = waitFor<SelfEstateLayer>();
        settle();
        // The information panel starts unfolded over the workshop; fold it, as a player who wants the workshop does.
        tap(picture("UI/ui_4_101_2.png").in(a<EstateInfoPannel>()));
        return estate;
    }

    /// The veteran's first friend, in whose estate a booth of the veteran's sells.
    FriendInfo host() const { return sandbox::otherPlayers(edition)[sandbox::ESTATE_HOSTS[0]]; }

    const EstateBoothInfo* ownBoothAt(std::int64_t estateOwner) const {
        const auto found = std::ranges::find_if(EstateInfo.ownnerBooths, [&](const EstateBoothInfo& booth) {
            return booth.targetID == estateOwner && booth.status == BoothStatus::Standing;
        });
        return found != EstateInfo.ownnerBooths.end() ? &*found : nullptr;
    }
};

TEST_BOTH_EDITIONS(EstateJourney, VisitsAFriendFromTheFriendsListMovesTheBoothThereAndGoesHome) {
    enterGameAsVeteran();
    FriendLayer::show();
    advance(1);
    const FriendInfo friendly = host();
    tap(friendly.charac_name);
    tap("friend.label.enterEstate");
    auto& visited = waitFor<OtherEstateLayer>();
    settle();
    EXPECT_EQ(visited.host(), friendly.charac_id);
    EXPECT_EQ(server.count<Packet_C2S_EnterEstateNtf>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_VisitWorkshopFinished>().visitor_id, friendly.charac_id);
    const std::vector<MessageType> asked = server.receivedTypes();
    EXPECT_LT(std::ranges::find(asked, Packet_C2S_EnterEstateNtf::MESSAGE) - asked.begin(),
              std::ranges::find(asked, Packet_C2S_VisitWorkshopFinished::MESSAGE) - asked.begin())
        << "the entry is told before the visited workshop is asked for";
    EXPECT_TRUE(shows(containing(friendly.charac_name)));
    // The estate is named as each edition names a villa: "裴若尘山庄", "Sơn trang Bùi".
    EXPECT_TRUE(
        shows(text(edition == Edition::Chinese ? friendly.charac_name + "山庄" : "Sơn trang " + friendly.charac_name)));
    screenshot("estate/visited");

    // The player's own booth there: its dialog offers to take it back, which pays half of its goods' rewards.
    const double moneyBefore = g_leadHero.money;
    tap(picture("Effect/1320085"));
    const Rect timeLeft = waitFor(a<CountdownLabel>().in(a<BoothInfoLayer>())).screenBounds();
    EXPECT_NEAR(timeLeft.center().x, SCREEN_CENTER.x, 1);
    EXPECT_NEAR(timeLeft.center().y, SCREEN_CENTER.y, 1) << "the time left in the window's middle";
    EXPECT_FALSE(shows(a<CloseButton>().in(a<BoothInfoLayer>()))) << "its two buttons are the ways out";
    tap(text("estate.label.boothGet").in(a<BoothInfoLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_EstateBoothRemove>().masterID, friendly.charac_id);
    EXPECT_GT(g_leadHero.money, moneyBefore);
    EXPECT_EQ(ownBoothAt(friendly.charac_id), nullptr);
    EXPECT_TRUE(shows(picture("Effect/1320091_2")));
    expectSamePurse();
    // Half of the one item that the goods give comes to none of it, and no tip tells of it; the money's does.
    EXPECT_TRUE(std::ranges::any_of(tips, [](const std::string& tip) {
        return tip.find(uncapitalized(commonText("common.label.money"))) != std::string::npos;
    }));
    EXPECT_TRUE(std::ranges::none_of(tips, [](const std::string& tip) { return tip.ends_with("* 0"); }));
    expectSameItems();

    // A steal from the workshop's bag counts against the day's thefts. The unfolded information panel covers the
    // workshop and takes the touches that begin on it, so the player folds it first.
    tap(picture("UI/ui_13_464.png"));
    EXPECT_EQ(EstateInfo.filch_times, 2);
    tap(picture("UI/ui_4_101_2.png").in(a<EstateInfoPannel>()));
    tap(picture("UI/ui_13_464.png"));
    waitWhileBusy();
    EXPECT_EQ(EstateInfo.filch_times, 3);
    EXPECT_TRUE(EstateInfo.filchCooldown.isRunning());

    // A new booth goes up in the same estate.
    tap(picture("UI/131.png"));
    auto& manage = waitFor<ManageLayer>();
    screenshot("estate/setUpBooth");
    // A booth type's costs and gains open just over its button.
    const Node& tea =
        waitFor(picture("Equipment/" + std::to_string(g_XmlEstate->boothsItem.at(1).imageIco) + ".png").in(manage));
    // The first type stands 35 units in and 80 up the list, the next ones 70 apart.
    const Node& types = dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(manage))).content();
    EXPECT_EQ(tea.screenBounds().center() - types.screenBounds().origin(), (Point{35, 80}));
    tap(tea);
    const Rect facts = waitFor(a<TipLayer>()).screenBounds();
    EXPECT_NEAR(facts.y, tea.screenBounds().top(), 5);
    EXPECT_NEAR(facts.center().x, tea.screenBounds().center().x, 0.5);
    EXPECT_TRUE(shows(text("estate.label.boothTime").in(a<TipLayer>())));
    // Its price is spelt as the saved money is, the unit in small letters in Vietnamese.
    const std::string price = formatWhole(g_XmlEstate->boothsItem.at(1).costs_money) + " " +
                              std::string(trim(commonText("general.tip.money")));
    EXPECT_TRUE(shows(text(price).in(a<TipLayer>())));
    tap(text("estate.booth.text").in(manage));
    tap("common.label.yes");
    waitWhileBusy();
    waitUntilGone(a<ManageLayer>());
    const auto created = server.last<Packet_c2s_EstateBoothCreate>();
    EXPECT_EQ(created.masterID, friendly.charac_id);
    EXPECT_EQ(created.itemType, 1);
    ASSERT_NE(ownBoothAt(friendly.charac_id), nullptr);
    EXPECT_TRUE(shows(picture("Effect/1320085")));
    expectSamePurse();

    // A raise of the hall redraws the own estate, and only while it is shown.
    EstateInfo.hallLvl = 4;
    estateChanged.emit();
    settle();
    EXPECT_TRUE(findOpen<OtherEstateLayer>());

    tap(picture("UI/134.png"));
    waitFor<SelfEstateLayer>();
    settle();
    EXPECT_TRUE(shows(picture("Scene/003_4.jpg")));
    EstateInfo.hallLvl = 3;
    estateChanged.emit();
    settle();
    EXPECT_TRUE(shows(picture("Scene/003_3.jpg")));
    EXPECT_FALSE(findOpen<OtherEstateLayer>());
    EXPECT_TRUE(shows(text("estate.my.estate").in(a<EstateInfoPannel>())));
    screenshot("estate/home");

    tap(picture("UI/ui_7_55_1.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_ExitEstateNtf>(), 1);
}

TEST_BOTH_EDITIONS(EstateJourney, ClearsLitterDrivesABoothOutAndDrawsTheSavedMoney) {
    enterGameAsVeteran();
    const int hallAsked = server.count<Packet_C2S_GetHallInfo>();
    const int estateAsked = server.count<Packet_C2S_GetEstateInfo>();
    enterOwnEstate();
    EXPECT_EQ(server.count<Packet_C2S_GetWorkshopInfo>(), 2) << "at login and at the entry";
    EXPECT_EQ(server.count<Packet_C2S_GetHallInfo>(), hallAsked) << "the entry leans on the login's record";
    EXPECT_EQ(server.count<Packet_C2S_GetEstateInfo>(), estateAsked) << "the entry leans on the login's record";
    // The day's merchant carries the seller's sparkle and gift sign over the head.
    EXPECT_TRUE(shows(picture("Effect/1320118").in(a<FunctionNpc>())));
    EXPECT_TRUE(shows(picture("UI/397_5.png").in(a<FunctionNpc>())));
    screenshot("estate/own");

    // Another player's litter: the estate's owner clears it for money.
    tap(picture("Effect/1320091_2"));
    screenshot("estate/litter");
    tap(text("estate.label.clean").in(a<BoothInfoLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_EstateBoothClean>().masterID, g_leadHero.roleid);
    EXPECT_FALSE(shows(picture("Effect/1320091_2")));
    expectSamePurse();

    // A selling booth is driven out, and then the cooldown asks for gold before the next.
    tap(picture("Effect/1320088"));
    screenshot("estate/boothDialog");
    tap(text("estate.label.boothForce").in(a<BoothInfoLayer>()));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_EstateBoothForceRemove>().boothID, 1);
    EXPECT_TRUE(EstateInfo.forceRemoveCooldown.isRunning());
    expectSamePurse();
    // A record asked for later carries what is left of the cooldown, not the whole of it again.
    const int forceLeft = EstateInfo.forceRemoveCooldown.left();
    advance(100);
    send(Packet_C2S_GetEstateInfo{});
    settle();
    EXPECT_NEAR(EstateInfo.forceRemoveCooldown.left(), forceLeft - 100, 2);

    // While the cooldown runs, driving out the booth set up since asks for a gold for each minute begun; "no" sends
    // nothing, "yes" buys the cooldown off and drives out nothing until the host taps again.
    const int forced = server.count<Packet_c2s_EstateBoothForceRemove>();
    for (const char* answer : {"common.label.no", "common.label.yes"}) {
        tap(picture("Effect/1320089"));
        tap(text("estate.label.boothForce").in(a<BoothInfoLayer>()));
        const int price = (EstateInfo.forceRemoveCooldown.left() + 59) / 60;
        EXPECT_TRUE(shows(commonText("MOUNTAIN_VILLA_133", price))) << price;
        tap(answer);
        waitWhileBusy();
    }
    EXPECT_EQ(server.count<Packet_c2s_EstateBoothForceRemoveCdKill>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_EstateBoothForceRemove>(), forced);
    EXPECT_FALSE(EstateInfo.forceRemoveCooldown.isRunning());
    EXPECT_TRUE(shows(picture("Effect/1320089")));
    expectSamePurse();

    tap(picture("UI/132.png"));
    auto& manage = waitFor<ManageLayer>();
    waitWhileBusy();
    screenshot("estate/manage");
    tap(text("estate.draw.money").in(manage).nth(1));
    waitWhileBusy();
    expectSamePurse();
    EXPECT_EQ(estateManage->income, 0);
    tap(text("estate.label.oddJobs").in(manage));
    const int expBefore = g_leadHero.exp_cur;
    tap(a<TextButton>().in(manage).near(picture("UI/ui_13_462_5.png")));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_EstateManageManager>(), 1);
    expectSamePurse();
    // Each gain has its tip, the words apart in Vietnamese; the experience goes to the lead hero, on both sides.
    const std::string leadIn = villaPlainText(*g_XmlMountainVilla->execresult.find("dali_get"));
    EXPECT_TRUE(tipped(joinWords({leadIn, "6000", uncapitalized(commonText("common.label.money"))})));
    EXPECT_TRUE(tipped(joinWords({leadIn, "600", uncapitalized(commonText("common.label.exp"))})));
    EXPECT_GT(g_leadHero.exp_cur, expBefore);
    EXPECT_EQ(g_leadHero.exp_cur, record().exp_cur);
    EXPECT_EQ(g_leadHero.level, record().level);

    // Opened again with its record on its way, the popup shows nothing of the record from before; the booths, which
    // need none, come with their tab.
    tapClose(a<ManageLayer>());
    server.ignore<Packet_c2s_EstateManageInfo>();
    tap(picture("UI/132.png"));
    auto& again = waitFor<ManageLayer>();
    waitWhileBusy();
    EXPECT_FALSE(shows(text("estate.desc.draw").in(again)));
    tap(text("estate.label.oddJobs").in(again));
    EXPECT_FALSE(shows(picture("UI/ui_13_462_5.png").in(again)));
    tap(text("estate.booth.text").in(again));
    EXPECT_TRUE(shows(text("estate.booth.other").in(again)));
    server.restore<Packet_c2s_EstateManageInfo>();

    // A draw or an odd job that nothing asked for pays nothing, tells of nothing and counts no job.
    const double moneyBefore = g_leadHero.money;
    const int expNow = g_leadHero.exp_cur, jobsDone = estateManage->manageTimes;
    s2c_dispatch_all.deliver(Packet_s2c_EstateManageGetIncome{.income = 4321});
    s2c_dispatch_all.deliver(Packet_s2c_EstateManageManager{.result = EstateResult::ESTATE_OK, .rewardRatio = 1});
    settle();
    EXPECT_EQ(g_leadHero.money, moneyBefore);
    EXPECT_EQ(g_leadHero.exp_cur, expNow);
    EXPECT_EQ(estateManage->manageTimes, jobsDone);
    EXPECT_FALSE(tipped("+" + amountOfUnit(4321, "common.label.money")));
    // A draw asked for from the earlier opening and answered only now shows nothing of that opening's record here.
    tap(text("estate.draw.money").in(again));
    manageRequests.draw.queue(Asker{});
    s2c_dispatch_all.deliver(Packet_s2c_EstateManageGetIncome{});
    settle();
    EXPECT_FALSE(shows(text("estate.desc.draw").in(again)));
}

// The management record decides what the draw and the odd jobs offer: nothing saved is told and asks for nothing; the
// odd-job button is off without a post, or with no job left, whichever post is held. A job's share of money is booked
// whole while its tip drops the fraction, a share below one told too; the last job turns the button off.
TEST_BOTH_EDITIONS(EstateJourney, TheManagementRecordDecidesWhatTheDrawAndTheOddJobsOffer) {
    enterGameAsVeteran();
    enterOwnEstate();
    const HallLevelConfig& hall = g_XmlEstate->hallInfo.at(EstateInfo.hallLvl.value_or(1));
    const int most = hall.manage.maxTimes;
    ASSERT_GT(most, 1);
    ASSERT_GT(hall.manage.manager.money, 0);
    struct Case {
        Packet_s2c_EstateManageInfo record;
        bool jobsOn;
        int left;
        /// The share of the odd job done then; none for 0.
        double ratio;
    };
    const auto held = [](int done, int manager, int cleaner, int escort) {
        return Packet_s2c_EstateManageInfo{.manageTimes = static_cast<std::int8_t>(done),
                                           .hasManager = static_cast<std::int8_t>(manager),
                                           .hasCleaner = static_cast<std::int8_t>(cleaner),
                                           .hasEscort = static_cast<std::int8_t>(escort)};
    };
    const auto oddJobs = [this](const ManageLayer& manage) -> Button& {
        return dynamic_cast<Button&>(waitFor(a<TextButton>().in(manage).near(picture("UI/ui_13_462_5.png"))));
    };
    for (const auto& [record, jobsOn, left, ratio] :
         {Case{held(0, 0, 0, 0), false, most, 0}, Case{held(most, 0, 0, 1), false, 0, 0},
          Case{held(0, 0, 0, 1), true, most, 0}, Case{held(0, 0, 1, 0), true, most, 0.0001},
          Case{held(most - 1, 1, 0, 0), true, 1, 1.0001}}) {
        server.answerWith<Packet_c2s_EstateManageInfo>(record);
        tap(picture("UI/132.png"));
        auto& manage = waitFor<ManageLayer>();
        waitWhileBusy();
        const int draws = server.count<Packet_c2s_EstateManageGetIncome>();
        tap(text("estate.draw.money").in(manage).nth(1));
        settle();
        EXPECT_EQ(server.count<Packet_c2s_EstateManageGetIncome>(), draws) << "nothing saved, nothing asked";
        EXPECT_TRUE(tipped(villaPlainText(*g_XmlMountainVilla->exectip.find("0"))));
        tap(text("estate.label.oddJobs").in(manage));
        EXPECT_EQ(oddJobs(manage).isEnabled(), jobsOn) << record.manageTimes << " done";
        EXPECT_TRUE(shows(text(commonText("estate.label.restOdd", left)).in(manage)));
        if (ratio == 0) {
            tapClose(a<ManageLayer>());
            continue;
        }
        const double money = g_leadHero.money;
        server.answerWith<Packet_c2s_EstateManageManager>(
            Packet_s2c_EstateManageManager{.result = EstateResult::ESTATE_OK, .rewardRatio = ratio});
        tap(oddJobs(manage));
        waitWhileBusy();
        const double share = hall.manage.manager.money * ratio;
        EXPECT_DOUBLE_EQ(g_leadHero.money, money + share);
        const std::string leadIn = villaPlainText(*g_XmlMountainVilla->execresult.find("dali_get"));
        EXPECT_TRUE(tipped(joinWords({leadIn, formatWhole(share), uncapitalized(commonText("common.label.money"))})));
        EXPECT_TRUE(shows(text(commonText("estate.label.restOdd", left - 1)).in(manage)));
        EXPECT_EQ(oddJobs(manage).isEnabled(), left > 1);
        if (ratio < 1) screenshot("estate/oddJobShare");
        tapClose(a<ManageLayer>());
    }
    server.restore<Packet_c2s_EstateManageInfo>();
    server.restore<Packet_c2s_EstateManageManager>();
}

// In a visited estate the popup holds the booths alone. A type above the player's hall level stands grey and, tapped,
// turns the set-up off; the type of a booth that sells elsewhere leads to that booth's estate; and set up before any
// type was tapped, the booth is of the first type.
TEST_F(EstateJourney, AVisitedEstatesBoothsOfferOnlyTheTypesThePlayerMaySetUp) {
    enterGameAsVeteran();
    const FriendInfo friendly = host();
    EstateLayer::visit(friendly.charac_id);
    waitFor<OtherEstateLayer>();
    settle();
    const auto openBooths = [this]() -> ManageLayer& {
        tap(picture("UI/131.png"));
        auto& manage = waitFor<ManageLayer>();
        waitWhileBusy();
        return manage;
    };
    const auto iconOf = [](int type) {
        return picture("Equipment/" + std::to_string(g_XmlEstate->boothsItem.at(type).imageIco) + ".png");
    };
    auto& manage = openBooths();
    EXPECT_EQ(countOf(a<TabRow>().in(manage)), 0);
    const auto& setUp = dynamic_cast<Button&>(waitFor(a<TextButton>().in(manage)));
    EXPECT_TRUE(setUp.isEnabled());

    const auto locked = std::ranges::find_if(g_XmlEstate->boothsItem, [](const auto& entry) {
        return entry.second.ownLvl > EstateInfo.hallLvl.value_or(1);
    });
    ASSERT_NE(locked, g_XmlEstate->boothsItem.end());
    // The locked types come after the open ones, at the list's far end.
    dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(manage))).scrollToEnd();
    settle();
    EXPECT_EQ(dynamic_cast<const Label&>(waitFor(text(locked->second.name).in(manage))).color(),
              (Color{128, 128, 128}));
    tap(iconOf(locked->first).in(manage));
    EXPECT_FALSE(setUp.isEnabled());
    tap(iconOf(3).in(manage));
    EXPECT_TRUE(setUp.isEnabled());

    const EstateBoothInfo* selling = ownBoothAt(friendly.charac_id);
    ASSERT_NE(selling, nullptr);
    const std::int64_t standsAt = selling->targetID;
    EXPECT_TRUE(shows(picture("UI/125.png").in(manage)));
    tap(iconOf(selling->itemType).in(manage));
    EXPECT_FALSE(shows(text("estate.label.boothTime"))) << "no costs and gains for a type that sells";
    waitUntilGone(a<ManageLayer>());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_VisitEstate>().visitor_id, standsAt);
    settle();

    auto& again = openBooths();
    tap(text("estate.booth.text").in(again));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_EstateBoothCreate>().itemType, 1);
    EXPECT_EQ(server.last<Packet_c2s_EstateBoothCreate>().masterID, friendly.charac_id);
}

// Buying off the drive-out cooldown without the gold for it is refused: the player is told why, and the cooldown runs
// on.
TEST_BOTH_EDITIONS(EstateJourney, ACooldownThatThePlayerCannotPayForIsRefusedAloud) {
    enterGameAsVeteran();
    enterOwnEstate();
    tap(picture("Effect/1320088"));
    tap(text("estate.label.boothForce").in(a<BoothInfoLayer>()));
    tap("common.label.yes");
    waitWhileBusy();
    ASSERT_TRUE(EstateInfo.forceRemoveCooldown.isRunning());
    // A booth is set up in the meantime.
    advance(100);
    send(Packet_C2S_GetEstateInfo{});
    settle();

    server.player().state<sandbox::RoleRecord>().golds = 0;
    tap(picture("Effect/1320089"));
    tap(text("estate.label.boothForce").in(a<BoothInfoLayer>()));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_EstateBoothForceRemoveCdKill>(), 1);
    EXPECT_TRUE(tipped(estateResultText(EstateResult::ESTATE_ERR_GOLD)));
    EXPECT_TRUE(EstateInfo.forceRemoveCooldown.isRunning());
    screenshot("estate/cooldownRefused");
}

TEST_BOTH_EDITIONS(EstateJourney, SeesABoothGoUpAndFightsTheGuardOfAGangMembersWorkshop) {
    enterGameAsVeteran();
    enterOwnEstate();
    EXPECT_FALSE(shows(picture("Effect/1320089")));
    advance(31);
    EXPECT_TRUE(shows(picture("Effect/1320089"))) << "set up while the player looks on";

    tap(picture("UI/ui_13_461.png"));
    advance(1);
    const FriendInfo member = sandbox::otherPlayers(edition)[sandbox::ESTATE_HOSTS[2]];
    const Scene* ownEstate = &runningScene();
    const int entries = server.count<Packet_C2S_EnterEstateNtf>();
    tap(a<PictureButton>().in(a<MorePlayerLayer>()).near(text(member.charac_name).in(a<MorePlayerLayer>())));
    tap("friend.label.enterEstate");
    waitUntil([&] { return findOpen<OtherEstateLayer>() && findOpen<OtherEstateLayer>()->host() == member.charac_id; });
    settle();
    // A visit from inside an estate keeps its scene and shows the visited estate there: no second entry is told.
    EXPECT_EQ(&runningScene(), ownEstate);
    EXPECT_EQ(server.count<Packet_C2S_EnterEstateNtf>(), entries);
    tap(picture("UI/ui_13_464.png"));
    waitFor<SingleBattleLayer>();
    EXPECT_EQ(server.last<Packet_C2S_FilchResource>().object_characid, member.charac_id);
    EXPECT_EQ(EstateInfo.filch_times, 3);
}

// A booth in the player's estate whose time is over is taken back by the one who set it up, which pays the estate's
// owner a share; the server sweeps the litter that the owner leaves.
// The goods' items, taken back early, come to the bag as the server holds them, whether the stack is new or grows, and
// the take-back's own tip is the one that names them.
TEST_F(EstateJourney, ABoothsItemsTakenBackReachTheBagAndAreToldOnce) {
    enterGameAsVeteran();
    const std::int64_t owner = host().charac_id;
    ASSERT_TRUE(visitEstate(owner));
    auto& visited = waitFor<OtherEstateLayer>();
    settle();
    const auto takeBackOwnBooth = [&] {
        const EstateBoothInfo* own = ownBoothAt(owner);
        ASSERT_NE(own, nullptr);
        tapAt(visited.boothPlace(own->boothID) + Point{44, 0});
        tap(text("estate.label.boothGet").in(a<BoothInfoLayer>()));
        waitWhileBusy();
    };
    takeBackOwnBooth();

    const BoothGoodsConfig& herbs = g_XmlEstate->boothsItem.at(4);
    ASSERT_EQ(herbs.reward_item.size(), 1U);
    const ItemReward& paid = herbs.reward_item.front();
    const std::string told =
        joinWords({commonText("common.label.getReward"), " ", g_items->at(paid.id).itemName, " * ", "2"});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tap(picture("UI/131.png"));
        auto& manage = waitFor<ManageLayer>();
        tap(waitFor(picture("Equipment/" + std::to_string(herbs.imageIco) + ".png").in(manage)));
        tap(text("estate.booth.text").in(manage));
        tap("common.label.yes");
        waitWhileBusy();
        waitUntilGone(a<ManageLayer>());
        settle();
        tips.clear();
        const int held = getCurrentItemCount(paid.id);
        takeBackOwnBooth();
        // Half of five is two.
        EXPECT_EQ(getCurrentItemCount(paid.id), held + 2);
        expectSameItems();
        EXPECT_EQ(std::ranges::count(tips, told), 1);
        EXPECT_EQ(tips.size(), 1U) << testing::PrintToString(tips);
    }
}

TEST_F(EstateJourney, ABoothWhoseTimeIsOverIsTakenBackAndItsLitterSwept) {
    enterGameAsVeteran();
    enterOwnEstate();
    const EstateBoothInfo* selling = findBooth(EstateInfo.targetBooths, 1);
    ASSERT_TRUE(selling);
    ASSERT_EQ(selling->status, BoothStatus::Standing);
    const int litter = countOf(picture("Effect/1320091_2"));
    const double money = g_leadHero.money;
    jump(Countdown{selling->cdTime, selling->timeStamp}.left() + 1);
    settle();
    EXPECT_EQ(findBooth(EstateInfo.targetBooths, 1)->status, BoothStatus::Ended);
    EXPECT_GT(g_leadHero.money, money);
    expectSamePurse();
    EXPECT_EQ(countOf(picture("Effect/1320091_2")), litter + 1);
    screenshot("estate/takenBack");

    jump(5 * 60 + 1);
    settle();
    EXPECT_EQ(findBooth(EstateInfo.targetBooths, 1)->status, BoothStatus::Cleaned);
    EXPECT_EQ(countOf(picture("Effect/1320091_2")), litter);
}

// Litter cleared after the player gave up the wait and left the estate and came back: the estate entered since draws
// the booths as they now stand, and no sweep plays on it.
TEST_F(EstateJourney, LitterClearedOnceThePlayerCameBackIsSweptOnNoEstateEnteredSince) {
    enterGameAsVeteran();
    enterOwnEstate();
    const auto ended = std::ranges::find(EstateInfo.targetBooths, BoothStatus::Ended, &EstateBoothInfo::status);
    ASSERT_NE(ended, EstateInfo.targetBooths.end());
    const EstateBoothInfo litter = *ended;
    const int litters = countOf(picture("Effect/1320091_2"));
    answerAfterThePlayerWentOn<Packet_c2s_EstateBoothClean>(
        [&] {
            tap(picture("Effect/1320091_2"));
            tap(text("estate.label.clean").in(a<BoothInfoLayer>()));
        },
        REPLY_TIMEOUT + 1,
        [&] {
            EstateLayer::exitEstate();
            waitFor<SceneLayer>();
            settle();
            EstateLayer::show();
            waitFor<SelfEstateLayer>();
            settle();
        },
        Packet_s2c_EstateBoothClean{.result = EstateResult::ESTATE_OK,
                                    .money = 10,
                                    .ownnerID = litter.targetID,
                                    .masterID = g_leadHero.roleid,
                                    .boothID = litter.boothID});
    waitUntil([&] { return findBooth(EstateInfo.targetBooths, litter.boothID)->status == BoothStatus::Cleaned; });
    EXPECT_FALSE(shows(picture("Effect/1320091_1"))) << "the sweep's dust";
    EXPECT_EQ(countOf(picture("Effect/1320091_2")), litters - 1);
}

// The litter of a booth that the player took back is cleared by a passer-by; a booth that a stern host drives out
// pays half of its cost back, and the server sweeps its litter.
TEST_F(EstateJourney, ThePlayersOwnBoothsLitterGoesAndASternHostDrivesOneOut) {
    enterGameAsVeteran();
    settle();
    const std::int64_t friendly = host().charac_id;
    const Packet_c2s_EstateBoothRemove back{friendly, 1};
    ASSERT_TRUE(boothRequests.remove.begin({back}));
    sendAndWait<Packet_s2c_EstateBoothRemove>(back);
    waitWhileBusy();
    ASSERT_EQ(findBooth(EstateInfo.ownnerBooths, 1, friendly)->status, BoothStatus::Ended);
    // Its own litter is not the player's to clean: the server says so, and the litter stays.
    const Packet_c2s_EstateBoothClean ownLitter{friendly, 1};
    ASSERT_TRUE(boothRequests.clean.begin({ownLitter}));
    sendAndWait<Packet_s2c_EstateBoothClean>(ownLitter);
    waitWhileBusy();
    EXPECT_TRUE(tipped(estateResultText(EstateResult::ESTATE_ERR_BOOTH_CLEAN_OWN)));
    EXPECT_EQ(findBooth(EstateInfo.ownnerBooths, 1, friendly)->status, BoothStatus::Ended);
    jump(5 * 60 + 1);
    settle();
    EXPECT_EQ(findBooth(EstateInfo.ownnerBooths, 1, friendly)->status, BoothStatus::Cleaned);

    const std::int64_t stern = sandbox::otherPlayers(edition)[sandbox::ESTATE_HOSTS[2]].charac_id;
    const Packet_c2s_EstateBoothCreate setUp{stern, 1};
    ASSERT_TRUE(boothRequests.create.begin({setUp}));
    sendAndWait<Packet_s2c_EstateBoothCreate>(setUp);
    waitWhileBusy();
    const EstateBoothInfo* mine = ownBoothAt(stern);
    ASSERT_TRUE(mine);
    const std::int8_t place = mine->boothID;
    const double money = g_leadHero.money;
    jump(61);
    settle();
    EXPECT_EQ(ownBoothAt(stern), nullptr);
    EXPECT_EQ(findBooth(EstateInfo.ownnerBooths, place, stern)->status, BoothStatus::Ended);
    EXPECT_DOUBLE_EQ(g_leadHero.money, money + g_XmlEstate->boothsItem.at(1).costs_money / 2);
    expectSamePurse();
    // The sweep's notice names the place alone: one litter there goes, whichever estate it lies in, and not a booth
    // at that place that was cleared before.
    const auto littersThere = [place] {
        return std::ranges::count_if(EstateInfo.ownnerBooths, [place](const EstateBoothInfo& booth) {
            return booth.boothID == place && booth.status == BoothStatus::Ended;
        });
    };
    const auto litters = littersThere();
    jump(5 * 60 + 1);
    settle();
    EXPECT_EQ(littersThere(), litters - 1);
}

// Each way a theft can end: its own tip, the success tip only when a good was taken, the guard's fight when there was
// one, and the day's thefts counted every time the server answers with its counters.
TEST_BOTH_EDITIONS(EstateJourney, EachOutcomeOfATheftTipsCountsAndFightsAsItShould) {
    enterGameAsVeteran();
    enterOwnEstate();
    const auto villaText = [](const char* key, std::initializer_list<std::string> values = {}) {
        return villaPlainText(*g_XmlMountainVilla->execresult.find(key), values);
    };
    struct Theft {
        std::size_t owner;
        const char* tipKey;
        bool takes, fights;
    };
    const Theft thefts[] = {
        {sandbox::ESTATE_HOSTS[0], nullptr, true, false},
        {2, "ESTATE_FILCH_GUARD", false, false},
        {7, "item_un_Steal", false, false},
        {9, nullptr, false, true},
    };
    int counted = EstateInfo.filch_times;
    for (const Theft& theft : thefts) {
        SCOPED_TRACE(theft.owner);
        const std::int64_t owner = sandbox::otherPlayers(edition)[theft.owner].charac_id;
        ASSERT_TRUE(visitEstate(owner));
        waitUntil([&] { return findOpen<OtherEstateLayer>() && findOpen<OtherEstateLayer>()->host() == owner; });
        settle();
        if (shows(picture("UI/ui_4_101_2.png").in(a<EstateInfoPannel>())))
            tap(picture("UI/ui_4_101_2.png").in(a<EstateInfoPannel>()));
        const VisitedResource good = estateVisits.visited->workshop->resource.front();
        const std::string taken = villaText("Steal_success", {"1", g_items->at(good.res_model_id).itemName});
        tips.clear();
        const int held = getCurrentItemCount(good.res_model_id);
        tap(picture("UI/ui_13_464.png"));
        if (theft.fights) {
            waitFor<SingleBattleLayer>();
        } else {
            waitWhileBusy();
        }
        EXPECT_EQ(EstateInfo.filch_times, ++counted);
        EXPECT_TRUE(EstateInfo.filchCooldown.isRunning());
        if (theft.tipKey) {
            EXPECT_TRUE(tipped(villaText(theft.tipKey)));
        }
        EXPECT_EQ(std::ranges::count(tips, taken), theft.takes ? 1 : 0);
        EXPECT_EQ(std::ranges::count(tips, g_items->at(good.res_model_id).itemName), 0) << "the theft's tip names it";
        // The good taken is in the bag, as the server holds it.
        EXPECT_EQ(getCurrentItemCount(good.res_model_id), held + (theft.takes ? 1 : 0));
        expectSameItems();
        EXPECT_EQ(findOpen<SingleBattleLayer>() != nullptr, theft.fights);
        if (theft.fights) {
            tap("battle.label.result");
            tap("common.label.conform");
            settle();
        }
        advance(301);
    }
    // The estate's record, asked for anew, tells what is left of the cooldown: nothing, once it is over.
    send(Packet_C2S_GetEstateInfo{});
    settle();
    EXPECT_FALSE(EstateInfo.filchCooldown.isRunning());
}

// A theft that the guard fought, answered after the wait ran out while the player stayed on the visit: the server has
// fought it, so it plays there all the same.
TEST_F(EstateJourney, ALateGuardFightOverTheVisitThatStayedPlays) {
    enterGameAsVeteran();
    enterOwnEstate();
    const std::int64_t owner = sandbox::otherPlayers(edition)[9].charac_id;
    ASSERT_TRUE(visitEstate(owner));
    waitUntil([&] { return findOpen<OtherEstateLayer>() && findOpen<OtherEstateLayer>()->host() == owner; });
    settle();
    if (shows(picture("UI/ui_4_101_2.png").in(a<EstateInfoPannel>())))
        tap(picture("UI/ui_4_101_2.png").in(a<EstateInfoPannel>()));
    server.holdReplies();
    tap(picture("UI/ui_13_464.png"));
    advance(REPLY_TIMEOUT + 1);
    waitWhileBusy();
    ASSERT_FALSE(findOpen<SingleBattleLayer>());
    server.releaseReplies();
    waitFor<SingleBattleLayer>();
}

// The panel's booth line shows only a booth still selling, counting down in red while it sells and saying it may be
// taken back, in the usual colour, once its time is over: at once for one already over, and when the time runs out for
// one that counts. The thefts left count down to none.
TEST_F(EstateJourney, TheInformationPanelShowsOnlyASellingBoothAndItsEnd) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Estate);
    auto& panel = waitFor<EstateInfoPannel>();
    settle();
    const auto booth = [](BoothStatus status, int seconds) {
        return EstateBoothInfo{.boothID = 1,
                               .itemType = 1,
                               .targetID = 9,
                               .status = status,
                               .cdTime = seconds,
                               .timeStamp = Clock::seconds()};
    };
    const std::string goods = boothGoods(1)->name;
    EstateInfo.ownnerBooths = {booth(BoothStatus::Ended, 60), booth(BoothStatus::Cleaned, 60)};
    EstateInfo.filch_times = g_XmlEstate->filchTimes;
    estateChanged.emit();
    settle();
    EXPECT_TRUE(shows(text("estate.label.noBooth").in(panel)));
    EXPECT_FALSE(shows(text(goods).in(panel)));
    EXPECT_TRUE(shows(text(commonText("estate.label.restFilch", 0)).in(panel)));

    EstateInfo.ownnerBooths = {booth(BoothStatus::Standing, 0)};
    estateChanged.emit();
    settle();
    EXPECT_FALSE(shows(text("estate.label.noBooth").in(panel)));
    EXPECT_EQ(dynamic_cast<const Label&>(waitFor(text("estate.label.boothCanGet").in(panel))).color(), Color::WHITE);

    EstateInfo.ownnerBooths = {booth(BoothStatus::Standing, 2)};
    estateChanged.emit();
    settle();
    EXPECT_FALSE(shows(text("estate.label.boothCanGet").in(panel)));
    EXPECT_EQ(dynamic_cast<const Label&>(waitFor(text("00:00:02").in(panel))).color(), Color::RED);
    advance(3);
    EXPECT_EQ(dynamic_cast<const Label&>(waitFor(text("estate.label.boothCanGet").in(panel))).color(), Color::WHITE);
}

// The panel keeps its fold from the own estate into a visited one, and there shows the visited estate's name and
// level beside the player's own thefts, without the own estate's level-up, free draws and booth.
TEST_F(EstateJourney, TheInformationPanelOfAVisitedEstateKeepsTheFoldAndShowsOnlyTheVisitedParts) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Estate);
    auto& panel = waitFor<EstateInfoPannel>();
    settle();
    tap(picture("UI/ui_4_101_2.png").in(panel));
    ASSERT_TRUE(shows(picture("UI/ui_4_101_1.png").in(panel)));

    EstateLayer::visit(host().charac_id);
    waitFor<OtherEstateLayer>();
    settle();
    ASSERT_TRUE(estateVisits.visited);
    const Packet_S2C_VisitResult& record = estateVisits.visited->record;
    ASSERT_FALSE(record.estateName.empty());
    EXPECT_TRUE(shows(picture("UI/ui_4_101_1.png").in(panel))) << "still folded";
    EXPECT_TRUE(shows(text(commonText("estate.other.estate", record.estateName)).in(panel)));
    EXPECT_FALSE(shows(text("estate.my.estate").in(panel)));

    tap(picture("UI/ui_4_101_1.png").in(panel));
    const std::string level = numberedText("estate.level.level", record.hallLvl);
    EXPECT_TRUE(shows(text(commonText("estate.level.estate") + ": " + level).in(panel)));
    const int left = g_XmlEstate->filchTimes - EstateInfo.filch_times;
    EXPECT_TRUE(shows(text(commonText("estate.label.restFilch", left)).in(panel)));
    for (const char* ownOnly : {"estate.level.up", "estate.label.hall", "estate.booth.text", "estate.label.noBooth"})
        EXPECT_FALSE(shows(text(ownOnly).in(panel))) << ownOnly;
    EXPECT_FALSE(shows(containing("/30").in(panel)));
}

// The information panel's filch line is red only while the cooldown runs, and its plus and minus answer a thumb that
// lands beside their small icons.
TEST_BOTH_EDITIONS(EstateJourney, TheInformationPanelColoursTheFilchLineAndFoldsFromAThumbsWidth) {
    enterGameAsVeteran();
    EstateInfo.filchCooldown = Countdown::startingNow(0);
    tapMenu(MenuSlot::Estate);
    auto& panel = waitFor<EstateInfoPannel>();
    settle();
    const auto& free = dynamic_cast<const Label&>(waitFor(text("estate.label.canFilch").in(panel)));
    EXPECT_EQ(free.color(), Color::WHITE);
    // The level follows its caption after a colon and a blank, in both editions.
    ASSERT_TRUE(EstateInfo.hallLvl);
    const std::string level = numberedText("estate.level.level", *EstateInfo.hallLvl);
    EXPECT_TRUE(shows(text(commonText("estate.level.estate") + ": " + level).in(panel)));

    EstateInfo.filchCooldown = Countdown::startingNow(2);
    estateChanged.emit();
    settle();
    const auto& waiting = dynamic_cast<const Label&>(waitFor(containing("00:00:02").in(panel)));
    EXPECT_EQ(waiting.color(), Color::RED);
    advance(3);
    EXPECT_EQ(dynamic_cast<const Label&>(waitFor(text("estate.label.canFilch").in(panel))).color(), Color::WHITE)
        << "back in the usual colour once the cooldown is over";

    const Point minus = waitFor(picture("UI/ui_4_101_2.png").in(panel)).screenBounds().center();
    tapAt({minus.x - 15, minus.y + 15});
    EXPECT_TRUE(shows(picture("UI/ui_4_101_1.png").in(panel))) << "folded";
    EXPECT_FALSE(shows(text("estate.label.canFilch").in(panel)));
    const Point plus = waitFor(picture("UI/ui_4_101_1.png").in(panel)).screenBounds().center();
    tapAt({plus.x + 15, plus.y - 15});
    EXPECT_TRUE(shows(picture("UI/ui_4_101_2.png").in(panel))) << "unfolded again";

    // The own booth's line: its state follows the goods' name at a gap of 5, and a tap on it visits the host.
    const EstateBoothInfo* booth = ownBoothAt(host().charac_id);
    ASSERT_NE(booth, nullptr);
    const Target goodsName = text(boothGoods(booth->itemType)->name).in(panel);
    const Node& goods = waitFor(goodsName);
    const CountdownLabel* state = nullptr;
    for (const Node* beside : goods.parent()->children()) {
        if (const auto* countdown = dynamic_cast<const CountdownLabel*>(beside)) state = countdown;
    }
    ASSERT_NE(state, nullptr);
    EXPECT_NEAR(state->screenBounds().x - goods.screenBounds().right(), 5, 0.01);
    // The blank after the state, at the box's right edge, is no part of the line.
    const int visits = server.count<Packet_C2S_VisitEstate>();
    tapAt({minus.x, goods.screenBounds().center().y});
    settle();
    EXPECT_EQ(server.count<Packet_C2S_VisitEstate>(), visits) << "a tap beyond the booth's state goes nowhere";
    EXPECT_TRUE(shows(a<SelfEstateLayer>()));
    screenshot("estate/infoPanel");
    // The day's new free draws show at once, in the panel as on the draw's own button.
    ASSERT_TRUE(HallInfo);
    ASSERT_NE(HallInfo->leftFreeCount, 30);
    server.push(Packet_S2C_DailyUpdateNtfOn4{5, 30});
    settle();
    EXPECT_TRUE(shows(containing("30/30").in(panel)));
    EXPECT_EQ(countOf(containing("30/30")), 2);
    tap(goodsName);
    waitFor<OtherEstateLayer>();
    settle();
    EXPECT_EQ(server.last<Packet_C2S_VisitEstate>().visitor_id, host().charac_id);
    tap(picture("UI/134.png"));
    waitFor<SelfEstateLayer>();
    settle();

    const double workshopAt = waitFor(text("common.text.workshop").in(panel)).screenBounds().y;
    EstateLayer::visit(host().charac_id);
    waitFor<OtherEstateLayer>();
    settle();
    EXPECT_FALSE(shows(text("estate.label.hall").in(panel)));
    EXPECT_DOUBLE_EQ(waitFor(text("common.text.workshop").in(panel)).screenBounds().y, workshopAt);
}

// A draw answered once its wait gave up, after the player went on to the booths and chose one, leaves that booth
// chosen: the answer redraws the saved money's line and the odd jobs' count, not the booth list.
TEST_F(EstateJourney, ALateDrawLeavesTheBoothChosenSince) {
    enterGameAsVeteran();
    enterOwnEstate();
    tap(picture("UI/132.png"));
    auto& manage = waitFor<ManageLayer>();
    waitWhileBusy();
    server.ignore<Packet_c2s_EstateManageGetIncome>();
    tap(text("estate.draw.money").in(manage).nth(1));
    advance(REPLY_TIMEOUT + 1);
    settle();
    tap(text("estate.booth.text").in(manage));
    const BoothGoodsConfig& cloth = *g_XmlEstate->boothsItem.find(3);
    const std::string icon = "Equipment/" + std::to_string(cloth.imageIco) + ".png";
    tap(picture(icon).in(manage));
    const auto frameOnCloth = [&] {
        return picture("UI/ui_13_463.png").in(manage).find()->screenBounds().center() ==
               picture(icon).in(manage).find()->screenBounds().center();
    };
    ASSERT_TRUE(frameOnCloth());
    s2c_dispatch_all.deliver(Packet_s2c_EstateManageGetIncome{.income = 1200});
    settle();
    EXPECT_EQ(estateManage->income, 0);
    EXPECT_TRUE(frameOnCloth()) << "the late draw moved the frame back to the first booth";
    server.restore<Packet_c2s_EstateManageGetIncome>();
}

// The booth list colours what a booth earns: amounts green, an item in the colour of its quality. Its money is
// spelt as the saved money is, the unit after the amount in small letters in Vietnamese.
TEST_BOTH_EDITIONS(EstateJourney, TheBoothListColoursEachRewardByItsKind) {
    enterGameAsVeteran();
    enterOwnEstate();
    tap(picture("UI/131.png"));
    auto& manage = waitFor<ManageLayer>();
    waitWhileBusy();
    // The bakery earns money, the herb stall an item.
    const BoothGoodsConfig& bakery = *g_XmlEstate->boothsItem.find(2);
    const BoothGoodsConfig& herbs = *g_XmlEstate->boothsItem.find(4);
    ASSERT_LE(std::max(bakery.ownLvl, herbs.ownLvl), EstateInfo.hallLvl.value_or(1));
    ASSERT_EQ(herbs.reward_item.size(), 1U);
    const ItemReward& item = herbs.reward_item[0];
    const std::string itemLine = g_items->at(item.id).itemName + " * " + std::to_string(item.count);
    const auto colorOf = [&](const std::string& line, int nth) {
        return dynamic_cast<const Label&>(waitFor(text(line).in(manage).nth(nth))).color();
    };
    EXPECT_EQ(colorOf(itemLine, 0), ItemColorList.at(item.quality));
    const std::string unit(trim(commonText("general.tip.money")));
    EXPECT_EQ(colorOf(formatWhole(bakery.reward_money) + " " + unit, 0), (Color{0, 255, 0}));
}

// Each booth type's name and every line of what it earns stand whole inside the list's height, the type with the
// most lines too, whether it is open to the player or not.
TEST_BOTH_EDITIONS(EstateJourney, EveryLineOfABoothTypeStandsWholeInTheList) {
    enterGameAsVeteran();
    enterOwnEstate();
    tap(picture("UI/131.png"));
    auto& manage = waitFor<ManageLayer>();
    waitWhileBusy();
    const auto& list = dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(manage)));
    const Rect view = list.screenBounds();
    int lines = 0;
    for (const Node* child : list.content().children()) {
        const auto* line = dynamic_cast<const Label*>(child);
        if (!line) continue;
        ++lines;
        const Rect shown = line->screenBounds();
        EXPECT_GE(shown.y, view.y - 0.01) << line->text();
        EXPECT_LE(shown.top(), view.top() + 0.01) << line->text();
    }
    // A name, the heading and a line of gains at least for each type.
    EXPECT_GE(lines, 3 * static_cast<int>(g_XmlEstate->boothsItem.size()));
}

// Whose booth it is, then whose estate, decides the dialog's first button, for a booth still selling, one whose time
// is up and its litter; the player's own booth in his own estate is his to take back. A selling booth's dialog closes
// by itself when its time runs out.
TEST_BOTH_EDITIONS(EstateJourney, TheBoothDialogOffersEachPartyItsOwnButtons) {
    enterGameAsVeteran();
    const std::int64_t me = g_leadHero.roleid, other = host().charac_id, stranger = other + 1;
    struct Case {
        const char* what;
        std::int64_t seller, estate;
        BoothStatus status;
        int secondsLeft;
        const char* first;
        const char* alsoShown;
    };
    const std::vector<Case> cases{
        {"own booth at home", me, me, BoothStatus::Standing, 600, "estate.label.boothGet", nullptr},
        {"own booth elsewhere", me, other, BoothStatus::Standing, 600, "estate.label.boothGet", nullptr},
        {"a guest's booth at home", other, me, BoothStatus::Standing, 600, "estate.label.boothForce", nullptr},
        {"another's booth elsewhere", other, stranger, BoothStatus::Standing, 600, "common.label.ok", nullptr},
        {"own booth at home, time up", me, me, BoothStatus::Standing, 0, "estate.label.boothGet",
         "estate.label.boothEnded"},
        {"a guest's booth, time up", other, me, BoothStatus::Standing, 0, "estate.label.boothForce",
         "estate.label.boothEnded"},
        {"another's booth, time up", other, stranger, BoothStatus::Standing, 0, "common.label.ok",
         "estate.label.boothEnded"},
        {"own litter", me, me, BoothStatus::Ended, 0, "common.label.ok", nullptr},
        {"a guest's litter", other, me, BoothStatus::Ended, 0, "estate.label.clean", nullptr},
        {"another's litter elsewhere", other, stranger, BoothStatus::Ended, 0, "estate.label.clean", nullptr},
    };
    const std::vector<const char*> firsts{"estate.label.boothGet", "estate.label.boothForce", "common.label.ok",
                                          "estate.label.clean"};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        BoothInfoLayer::show({.boothID = 1,
                              .itemType = 1,
                              .targetID = each.seller,
                              .name = "n",
                              .status = each.status,
                              .cdTime = each.secondsLeft,
                              .timeStamp = Clock::seconds()},
                             each.estate);
        auto& dialog = waitFor<BoothInfoLayer>();
        for (const char* key : firsts) {
            EXPECT_EQ(shows(text(key).in(dialog)), std::string_view(key) == each.first) << key;
        }
        EXPECT_TRUE(shows(text("common.label.cancel").in(dialog)));
        if (each.alsoShown) {
            EXPECT_TRUE(shows(text(each.alsoShown).in(dialog))) << each.alsoShown;
        }
        EXPECT_EQ(shows(a<CountdownLabel>().in(dialog)), each.secondsLeft > 0);
        if (each.alsoShown && each.estate == me) screenshot("estate/boothEnded");
        tap(text("common.label.cancel").in(dialog));
        waitUntilGone(a<BoothInfoLayer>());
    }

    BoothInfoLayer::show(
        {.boothID = 1, .itemType = 1, .targetID = other, .name = "n", .cdTime = 3, .timeStamp = Clock::seconds()},
        stranger);
    waitFor<BoothInfoLayer>();
    advance(1.5);
    EXPECT_TRUE(shows(a<BoothInfoLayer>())) << "still selling";
    advance(2);
    EXPECT_FALSE(shows(a<BoothInfoLayer>())) << "closed when the time is up";
    EXPECT_EQ(server.count<Packet_c2s_EstateBoothRemove>() + server.count<Packet_c2s_EstateBoothForceRemove>() +
                  server.count<Packet_c2s_EstateBoothClean>(),
              0)
        << "cancel and the end of the time send nothing";
}

// Every place of the top hall level shows its seller and its goods whole, and a tap on either opens the booth: none
// stands behind the bottom row of buttons or off the ground. The waiting mail stands clear of the servant, who answers
// a tap on her waist.
TEST_F(EstateJourney, EachBoothAndTheServantStandClearOfTheGroundsButtons) {
    auto& record = server.player().state<sandbox::EstateRecord>();
    record.hallLvl = 4;
    const std::vector<FriendInfo> others = sandbox::otherPlayers(edition);
    // A seller of each look and goods of each picture.
    const std::vector<std::tuple<int, int, std::string>> booths{{100001, 1, "Effect/1320087"},
                                                                {100002, 3, "Effect/1320088"},
                                                                {100003, 5, "Effect/1320086"},
                                                                {100004, 6, "Effect/1320089"},
                                                                {100005, 1, "Effect/1320085"}};
    record.targetBooths.clear();
    for (std::size_t place = 0; place < booths.size(); ++place) {
        const auto& [hero, goods, seller] = booths[place];
        record.targetBooths.push_back({.boothID = static_cast<std::int8_t>(place + 1),
                                       .itemType = static_cast<std::int16_t>(goods),
                                       .targetID = others[place + 2].charac_id,
                                       .name = others[place + 2].charac_name,
                                       .cdTime = 5400,
                                       .heroID = hero});
    }
    enterGameAsVeteran();
    ASSERT_TRUE(g_bHasUnreadMail) << "the veteran's mail waits, and its button stands on the ground";
    enterOwnEstate();
    screenshot("estate/everyBooth");

    const auto opensTheBooth = [&](const Target& part, const std::string& what) {
        tap(part);
        if (!shows(a<BoothInfoLayer>())) return ADD_FAILURE() << what << " opens no booth";
        tap(text("common.label.cancel").in(a<BoothInfoLayer>()));
        waitUntilGone(a<BoothInfoLayer>());
    };
    for (const auto& [hero, goods, seller] : booths) opensTheBooth(picture(seller), seller);
    for (const char* goods : {"UI/booth_2.png", "UI/booth_3.png", "UI/booth_4.png"}) {
        opensTheBooth(picture(goods), goods);
    }

    const Node& servant = waitFor(picture("NPCBody/" + g_XmlEstate->servant.at(record.servantLvl).model));
    tapAt(servant.toScreen({servant.width() / 2, servant.height() / 3}));
    EXPECT_TRUE(shows(a<EstateSlaveryLayer>()));
}

// The merchant's sign stands over his name, and meets neither it nor the draw panel's lines beside him.
TEST_BOTH_EDITIONS(EstateJourney, TheMerchantsSignLeavesHisNameAndTheDrawPanelClear) {
    enterGameAsVeteran();
    enterOwnEstate();
    advance(1);
    const Rect name = dynamic_cast<const FunctionNpc&>(waitFor(a<FunctionNpc>())).namePlate().screenBounds();
    const std::vector<Rect> lines{waitFor(text("current.can.draw")).screenBounds(),
                                  waitFor(containing("/30")).screenBounds()};
    for (const char* sign : {"UI/398.png", "UI/397_5.png"}) {
        const Rect painted = waitFor(picture(sign).in(a<FunctionNpc>())).screenBounds();
        EXPECT_FALSE(painted.intersects(name)) << sign;
        for (const Rect& line : lines) EXPECT_FALSE(painted.intersects(line)) << sign;
    }
    screenshot("estate/merchant");
}

TEST_F(EstateJourney, ARoomAskedForOpensAtEachEntryUntilThePlayerLeaves) {
    enterGameAsVeteran();
    EstateLayer::subTaskLayerCallBack(EstateLayer::Room::Management, 2);
    auto& manage = waitFor<ManageLayer>();
    waitWhileBusy();
    EXPECT_TRUE(shows(text(commonText("estate.label.restOdd", 4)).in(manage))) << "the second tab";

    // A visit inside the estate keeps the scene: the room stays where it was.
    tapClose(a<ManageLayer>());
    EstateLayer::visit(host().charac_id);
    waitFor<OtherEstateLayer>();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EnterEstateNtf>(), 1);
    EXPECT_FALSE(shows(a<ManageLayer>()));
    ASSERT_TRUE(estateVisits.visited);
    EXPECT_TRUE(estateVisits.visited->workshop);

    tap(picture("UI/ui_7_55_1.png"));
    waitFor<SceneLayer>();
    EXPECT_FALSE(estateVisits.visited->workshop) << "the visited workshop goes with the scene";
    enterOwnEstate();
    EXPECT_FALSE(shows(a<ManageLayer>())) << "leaving forgot the room";
}

// Setting out for the estate mutes the map's notices of other roles at once, while the scene is still to be built;
// back on the map they are heard again. A room of the hero's or the equipment's window opens that window on the tab
// asked for, not the estate's production.
TEST_F(EstateJourney, SettingOutMutesTheMapAndARoomOpensInItsOwnWindow) {
    enterGameAsVeteran();
    ASSERT_FALSE(isMuted(S2C_MAP_ROLE_MOVE_NTF));
    EstateLayer::show();
    EXPECT_TRUE(isMuted(S2C_MAP_ROLE_MOVE_NTF)) << "before the estate's scene is up";
    waitFor<SelfEstateLayer>();
    settle();
    EXPECT_TRUE(isMuted(S2C_MAP_ROLE_LOGIN_NTF));
    tap(picture("UI/ui_7_55_1.png"));
    waitFor<SceneLayer>();
    settle();
    EXPECT_FALSE(isMuted(S2C_MAP_ROLE_MOVE_NTF));

    for (const auto& [kind, tab, page] :
         {std::tuple{0, 1, Page::GeneralInfo}, {2, 1, Page::Strengthen}, {1, 2, Page::Blacksmith}}) {
        rememberedEstateRoom = EstateRoom{kind, tab};
        EstateLayer::show();
        waitFor<BaseLayer>();
        settle();
        ASSERT_TRUE(findOpen<BaseLayer>());
        EXPECT_EQ(findOpen<BaseLayer>()->page(), page) << kind << "/" << tab;
    }
    // The equipment's window opens on strengthening only, not straight on refining.
    for (const int tab : {9, 4}) {
        rememberedEstateRoom = EstateRoom{2, tab};
        EstateLayer::show();
        waitFor<SelfEstateLayer>();
        settle();
        EXPECT_FALSE(shows(a<BaseLayer>())) << "no page of its own: " << tab;
    }
}

// The player lists hear of the last booth that a visited estate draws, whoever set it up: a stranger's booth still
// selling there keeps the badge once the player's own has gone, and the badge goes with the last booth.
TEST_F(EstateJourney, TheListsFollowTheLastBoothThatAVisitDraws) {
    enterGameAsVeteran();
    const std::int64_t hostId = host().charac_id;
    std::optional<bool> marked;
    const Owner listening;
    estateMemberBoothMarked.connect(listening, [&](std::int64_t owner, bool boothable) {
        if (owner == hostId) marked = boothable;
    });
    EstateLayer::visit(hostId);
    waitFor<OtherEstateLayer>();
    settle();
    EXPECT_EQ(marked, true);
    ASSERT_TRUE(estateVisits.visited);
    std::vector<EstateBoothInfo>& booths = estateVisits.visited->record.targetBooths;
    ASSERT_GE(booths.size(), 2U);
    for (EstateBoothInfo& booth : booths) {
        if (booth.targetID == g_leadHero.roleid) booth.status = BoothStatus::Cleaned;
    }
    marked.reset();
    estateBoothsChanged.emit();
    EXPECT_EQ(marked, true) << "another player's booth sells there still";
    for (EstateBoothInfo& booth : booths) booth.status = BoothStatus::Cleaned;
    estateBoothsChanged.emit();
    EXPECT_EQ(marked, false);
}

TEST_BOTH_EDITIONS(EstateJourney, PagesThroughTheFriendsOnePageAtATime) {
    enterGameAsVeteran();
    enterOwnEstate();
    tap(picture("UI/ui_13_461.png"));
    auto& lists = waitFor<MorePlayerLayer>();
    advance(1);
    EXPECT_TRUE(lists.isExpanded());
    const std::vector<FriendInfo> others = sandbox::otherPlayers(edition);
    EXPECT_TRUE(shows(text(others[10].charac_name).in(lists)));
    EXPECT_FALSE(shows(text(others[13].charac_name).in(lists))) << "on the second page";
    EXPECT_EQ(countOf(picture("UI/ui_4_174.png")), 1) << "the estate with the veteran's booth";
    // Each list's tab in its own colour.
    for (const auto& [key, color] : {std::pair{"estate.friend.title", Color{0, 255, 0}},
                                     {"estate.gang.title", Color{142, 240, 233}},
                                     {"friend.label.enemy", Color{255, 38, 38}}}) {
        EXPECT_EQ(dynamic_cast<const Label&>(waitFor(text(key).in(lists))).color(), color) << key;
    }
    screenshot("estate/players");

    // Scrolled to its end, the strip asks for the next page once, however often it is scrolled meanwhile.
    server.holdReplies();
    auto& strip = dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(lists)));
    strip.scrollToEnd();
    strip.scrolled.emit();
    strip.scrolled.emit();
    server.releaseReplies();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EstateFriendMember>(), 2);
    ASSERT_TRUE(membersOf(EstateList::Friends).held);
    EXPECT_EQ(membersOf(EstateList::Friends).held->members.size(), 8U);
    strip.scrollToEnd();
    settle();
    EXPECT_TRUE(shows(text(others[13].charac_name).in(lists)));

    // A booth that goes up or is cleared away changes only that head's badge, one at most: the strip stays where it
    // was, and so does the list shown. The first head is the host's.
    strip.setOffset({-10, 0});
    settle();
    const Point scrolledTo = strip.offset();
    const std::int64_t hostId = host().charac_id;
    for (const auto& [status, badges] :
         {std::pair{BoothStatus::Cleaned, 0}, {BoothStatus::Standing, 1}, {BoothStatus::Ended, 1}}) {
        markBoothAt(hostId, status);
        settle();
        EXPECT_EQ(countOf(picture("UI/ui_4_174.png").in(lists)), badges) << static_cast<int>(status);
        EXPECT_EQ(strip.offset(), scrolledTo);
    }
    tap(text("estate.gang.title").in(lists));
    const std::vector<std::string> gangShown = shownTexts();
    markBoothAt(hostId, BoothStatus::Cleaned);
    settle();
    EXPECT_EQ(shownTexts(), gangShown) << "the gang's list stays";

    // Leaving the estate closes the lists, and their pages go with them.
    tap(picture("UI/ui_7_55_1.png"));
    waitFor<SceneLayer>();
    for (const EstateList list : ESTATE_LISTS) EXPECT_FALSE(membersOf(list).held) << static_cast<int>(list);
}

// A player has one figure wherever he is shown: in the friends' and the gang's strips, in the hall's slots and in the
// invitation list alike. One who is both a friend and a gang member shows the same head in both strips.
TEST_F(EstateJourney, APlayerShowsTheSameHeadInEveryListAndInTheHall) {
    enterGameAsVeteran();
    enterOwnEstate();
    tap(picture("UI/ui_13_461.png"));
    waitFor<MorePlayerLayer>();
    advance(1);
    const auto figure = [](std::int64_t id) {
        const sandbox::ScriptedPlayer* player = sandbox::findScripted(id);
        return player ? player->heroId : 0;
    };
    std::map<std::int64_t, int> shown;
    for (const EstateList list : ESTATE_LISTS) {
        ASSERT_TRUE(membersOf(list).held) << static_cast<int>(list);
        for (const EstateMember& member : membersOf(list).held->members) {
            EXPECT_EQ(member.hero_model_id, figure(member.charac_id)) << member.charac_name;
            const auto [first, isNew] = shown.emplace(member.charac_id, member.hero_model_id);
            EXPECT_EQ(first->second, member.hero_model_id) << member.charac_name;
        }
    }
    ASSERT_FALSE(Hall_visitor.empty());
    ASSERT_FALSE(Hall_master.empty());
    for (const auto* hall : {&Hall_visitor, &Hall_master}) {
        for (const HallRelation& relation : *hall)
            EXPECT_EQ(relation.hero_model_id, figure(relation.roleId)) << relation.name;
    }
}

// The friends' next page, answered once the player gave up its wait and went on to the gang's tab, leaves the gang's
// list shown; back on the friends, it is there.
TEST_F(EstateJourney, AFriendsPageAnsweredAfterTheGangsTabWasChosenLeavesTheGangShown) {
    enterGameAsVeteran();
    enterOwnEstate();
    tap(picture("UI/ui_13_461.png"));
    auto& lists = waitFor<MorePlayerLayer>();
    advance(1);
    const std::vector<FriendInfo> others = sandbox::otherPlayers(edition);
    server.holdReplies();
    auto& strip = dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(lists)));
    strip.scrollToEnd();
    strip.scrolled.emit();
    advance(6);
    tap(text("estate.gang.title").in(lists));
    settle();
    const std::vector<std::string> gangShown = shownTexts();
    server.releaseReplies();
    settle();
    ASSERT_EQ(membersOf(EstateList::Friends).held->members.size(), 8U) << "the page is kept";
    EXPECT_EQ(shownTexts(), gangShown);
    EXPECT_FALSE(shows(text(others[13].charac_name).in(lists)));
    tap(text("estate.friend.title").in(lists));
    strip.scrollToEnd();
    settle();
    EXPECT_TRUE(shows(text(others[13].charac_name).in(lists)));
}

// The first page of the lists ends their wait: a list that is slow to come, or never comes, holds nobody off the
// friends' strip and the estate.
TEST_F(EstateJourney, TheFriendsPageEndsTheWaitThoughTheEnemiesNeverCome) {
    enterGameAsVeteran();
    server.ignore<Packet_C2S_EstateEnemyMember>();
    tapMenu(MenuSlot::Estate);
    waitFor<SelfEstateLayer>();
    settle();
    EXPECT_FALSE(ProgressHUD::isOpen());
    tap(picture("UI/ui_13_461.png"));
    auto& lists = waitFor<MorePlayerLayer>();
    advance(1);
    EXPECT_TRUE(shows(text(sandbox::otherPlayers(edition)[10].charac_name).in(lists)));
    tap(text("friend.label.enemy").in(lists));
    EXPECT_FALSE(shows(a<PictureButton>().in(a<ScrollView>().in(lists)))) << "no enemy has come";
}

// A next page that does not come within the wait is asked for again by the next scroll at the strip's end.
TEST_F(EstateJourney, ANextPageNotAnsweredInItsWaitIsAskedAgain) {
    enterGameAsVeteran();
    enterOwnEstate();
    tap(picture("UI/ui_13_461.png"));
    auto& lists = waitFor<MorePlayerLayer>();
    advance(1);
    server.ignore<Packet_C2S_EstateFriendMember>();
    auto& strip = dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(lists)));
    strip.scrollToEnd();
    strip.scrolled.emit();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EstateFriendMember>(), 2);
    advance(6);
    EXPECT_FALSE(ProgressHUD::isOpen());
    strip.scrolled.emit();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EstateFriendMember>(), 3);
    EXPECT_EQ(server.last<Packet_C2S_EstateFriendMember>().page_num, 2);
}

// A friend's head in the strip invites him to be a guest of the hall: the server's answer floats up as a tip, whether
// the invitation went out, waits already, or finds every place of the hall taken.
TEST_BOTH_EDITIONS(EstateJourney, InvitesAFriendAsAGuestAndReadsTheAnswer) {
    enterGameAsVeteran();
    sandbox::Hall& hall = server.player().state<sandbox::Hall>();
    const std::vector<HallRelation> allGuests = hall.guests;
    const auto isFree = [&](std::int64_t id) {
        const auto isHim = [id](const HallRelation& relation) { return relation.roleId == id; };
        return std::ranges::none_of(allGuests, isHim) && std::ranges::none_of(hall.masters, isHim);
    };
    hall.guests.resize(1);
    enterOwnEstate();
    tap(picture("UI/ui_13_461.png"));
    auto& lists = waitFor<MorePlayerLayer>();
    advance(1);
    ASSERT_TRUE(membersOf(EstateList::Friends).held);
    std::vector<EstateMember> free;
    std::ranges::copy_if(membersOf(EstateList::Friends).held->members, std::back_inserter(free),
                         [&](const EstateMember& member) { return isFree(member.charac_id); });
    ASSERT_GE(free.size(), 2U);
    const auto invite = [&](const EstateMember& member) {
        tap(a<PictureButton>().in(lists).near(text(member.charac_name).in(lists)));
        tap("MOUNTAIN_VILLA_15");
        settle();
    };

    // A touch on the actions' frame, off their buttons, stays with them: what lies under them, the tabs or the
    // wing's building, does nothing.
    const std::string& third = membersOf(EstateList::Friends).held->members.at(2).charac_name;
    tap(a<PictureButton>().in(lists).near(text(third).in(lists)));
    const Rect actions = waitFor(text("MOUNTAIN_VILLA_15")).findAncestor<Button>()->parent()->screenBounds();
    tapAt({actions.right() - 2, actions.center().y});
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EstateWingQueryInfo>(), 0);
    EXPECT_TRUE(shows(text(third).in(lists))) << "the friends stay";
    EXPECT_TRUE(shows(text("MOUNTAIN_VILLA_15")));
    tapAt({actions.center().x, actions.y - 20});
    EXPECT_FALSE(shows(text("MOUNTAIN_VILLA_15"))) << "a touch outside closes them";

    // A guest of the hall, or a player whose guest the player is, is not asked: the client says so itself.
    const auto memberOf = [&](const HallRelation& relation) {
        const auto& members = membersOf(EstateList::Friends).held->members;
        const auto found = std::ranges::find(members, relation.roleId, &EstateMember::charac_id);
        EXPECT_NE(found, members.end()) << relation.name;
        return found == members.end() ? EstateMember{} : *found;
    };
    invite(memberOf(hall.guests.front()));
    EXPECT_TRUE(tipped("MOUNTAIN_VILLA_58"));
    invite(memberOf(hall.masters.front()));
    EXPECT_TRUE(tipped("MOUNTAIN_VILLA_131"));
    EXPECT_EQ(server.count<Packet_C2S_CreateVisitorRelation>(), 0);

    invite(free[0]);
    EXPECT_TRUE(tipped("estate.request.ok"));
    EXPECT_EQ(server.last<Packet_C2S_CreateVisitorRelation>().visitor_id, free[0].charac_id);
    screenshot("estate/invited");
    advance(3);
    invite(free[0]);
    EXPECT_TRUE(tipped("estate.request.wait")) << "asked already";

    // With every place of the hall taken, another friend cannot be asked.
    hall.guests = allGuests;
    advance(3);
    invite(free[1]);
    EXPECT_TRUE(tipped("my.visitor.full"));
    EXPECT_EQ(server.count<Packet_C2S_CreateVisitorRelation>(), 3);

    // A gang member who serves as many masters as a hall shows can serve no more.
    tap(text("estate.gang.title").in(lists));
    const FriendInfo busy = sandbox::otherPlayers(edition)[sandbox::SERVES_MOST_MASTERS];
    advance(3);
    tap(a<PictureButton>().in(lists).near(text(busy.charac_name).in(lists)));
    tap("MOUNTAIN_VILLA_15");
    settle();
    EXPECT_TRUE(tipped("target.master.full"));
    EXPECT_EQ(server.last<Packet_C2S_CreateVisitorRelation>().visitor_id, busy.charac_id);
}

}  // namespace
}  // namespace ink::test
