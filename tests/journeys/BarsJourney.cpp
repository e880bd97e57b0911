#include <algorithm>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "game/entry/Connection.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/config.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_mail.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/screens/bars/BuyStaminaDialog.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/bars/LevelUpCelebration.h"
#include "game/screens/bars/NoticeLayer.h"
#include "game/screens/bars/NoticeMarquee.h"
#include "game/screens/bars/SystemNTFLayer.h"
#include "game/screens/bars/UnclaimedRewardPopup.h"
#include "game/screens/bars/VipBadge.h"
#include "game/screens/battle/RewardBoxRow.h"
#include "game/screens/city/MainCityLayer.h"
#include "game/screens/friends/FriendNoticeButton.h"
#include "game/screens/friends/FriendNoticeLayer.h"
#include "game/screens/map/FigureMap.h"
#include "game/state/ActivityStatus.h"
#include "game/state/AllianceStore.h"
#include "game/state/ChatBus.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EventStore.h"
#include "game/state/GangWarStore.h"
#include "game/state/MailStore.h"
#include "game/state/RewardData.h"
#include "game/state/ServerState.h"
#include "game/state/UnreceivedRewards.h"
#include "game/state/Vip.h"
#include "game/tables/xml_rulecfg.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/TipLayer.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "sandbox/Belongings.h"
#include "sandbox/EstateHall.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Recharge.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

class BarsJourney : public Journey {
protected:
    static Target onBar(const Target& target) { return target.in(a<HeroInfoLayer>()); }
    void tapBuyStamina() { tap(onBar(picture("UI/ui_7_3_1.png"))); }
};

// The VIP screen's table raises the cap by the role's level, and the bar shows it so; a level that a recharge reaches
// in play raises it at once, on the bar, in what may be bought and in what the server grants.
TEST_BOTH_EDITIONS(BarsJourney, TheStaminaCapHasWhatTheVipLevelAdds) {
    /// A new role's, at VIP 0.
    constexpr int FIRST_CAP = 200;
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    const int cap = FIRST_CAP + vipPrivilege(VipPrivilege::StaminaMaximum);
    EXPECT_GT(cap, FIRST_CAP);
    EXPECT_TRUE(shows(onBar(fmt::format("{0}/{0}", cap))));

    // The veteran's recharges reach the next level with as much again.
    const int level = g_leadHero.vip_level;
    sandbox::creditRecharge(server.session(), g_vip.at(level + 1).pay - g_leadHero.vip_pay_sum);
    settle();
    ASSERT_EQ(g_leadHero.vip_level, level + 1);
    const int raised = FIRST_CAP + vipPrivilege(VipPrivilege::StaminaMaximum);
    EXPECT_GT(raised, cap);
    EXPECT_EQ(record().stamina_max, raised);
    EXPECT_TRUE(shows(onBar(fmt::format("{}/{}", cap, raised))));
    tapBuyStamina();
    const int bought = std::min(raised - cap, config.stamina_buy_max_value);
    EXPECT_TRUE(shows(containing(std::to_string(bought)).in(a<BuyStaminaDialog>())));
    tap("common.label.ok");
    EXPECT_TRUE(shows(onBar(fmt::format("{}/{}", cap + bought, raised))));
    EXPECT_EQ(record().stamina_cur, cap + bought);
}

TEST_BOTH_EDITIONS(BarsJourney, BuysStaminaGainsALevelAndOpensAnUnclaimedBox) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().stamina_cur = record().stamina_max - 8;
    enterGame();

    tapBuyStamina();
    EXPECT_TRUE(shows(containing("8").in(a<BuyStaminaDialog>())));
    screenshot("bars/stamina");
    tap("common.label.ok");
    EXPECT_TRUE(shows(onBar(fmt::format("{0}/{0}", record().stamina_max))));
    EXPECT_LT(g_leadHero.golds, 50'000);
    EXPECT_EQ(g_leadHero.golds, record().golds);
    tapBuyStamina();
    EXPECT_TRUE(tipped("hero.label.staminaEnough"));

    g_leadHero.stamina_cur = 0;
    setGold(1);
    tapBuyStamina();
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    g_leadHero.stamina_purchased = vipPrivilege(VipPrivilege::StaminaBuys);
    tapBuyStamina();
    EXPECT_TRUE(tipped("hero.label.cannotBuy"));
    waitFor(onBar("1"), 1);
    setGold(500);
    advance(3);

    updateHeroExp(g_leadHero.hero_id, g_leadHero.exp_upgrade * 3 / 2);
    settle();
    advance(1);
    EXPECT_TRUE(shows(onBar("81")));
    EXPECT_TRUE(shows(text("81").in(a<LevelUpCelebration>())));
    // The banner of the new level stands clear of the status bar, whose level and amounts it tells of.
    const Rect banner = a<DynamicActionSprite>().in(a<LevelUpCelebration>()).find()->screenBounds();
    EXPECT_FALSE(banner.intersects(picture("UI/ui_13_741.png").in(a<HeroInfoLayer>()).find()->screenBounds()));
    EXPECT_EQ(preferences().getString(pref::ROLE_LEVEL), "81");
    // Each row's title and plus sign stand at their places from the row's left edge.
    const Rect attackRow = picture("UI/ui_13_388.png").in(a<LevelUpCelebration>()).find()->screenBounds();
    EXPECT_NEAR(picture("UI/287.png").in(a<LevelUpCelebration>()).find()->screenBounds().center().x - attackRow.x, 43,
                0.01);
    EXPECT_NEAR(picture("UI/290.png").in(a<LevelUpCelebration>()).find()->screenBounds().center().x - attackRow.x, 82,
                0.01);
    screenshot("bars/level-up");
    waitUntilGone(a<LevelUpCelebration>(), 2);

    tap(picture("UI/ui_7_172_1.png"));
    EXPECT_FALSE(shows("drift.label.leave"));
    tap(a<Button>().in(a<RewardBoxRow>()).nth(1));
    EXPECT_EQ(server.last<Packet_C2S_RevPassGateRewardNtf>().box_id, 1);
    advance(3);
    // A fight result's frame with items, whose upper panel stays empty and whose lower one holds the boxes.
    EXPECT_TRUE(shows(picture("UI/ui_13_116.png").in(a<UnclaimedRewardPopup>())));
    EXPECT_EQ(countOf(picture("UI/ui_13_117.png").in(a<UnclaimedRewardPopup>())), 2);
    screenshot("bars/unclaimed");
    tap("drift.label.leave");
    EXPECT_TRUE(g_unreceivedReward.empty());
    EXPECT_FALSE(shows(picture("UI/ui_7_172_1.png")));

    EXPECT_EQ(picture("UI/ui_7_93_1.png").find()->screenBounds().size(), (Size{50, 50}));
    screenshot("bars/visitor");
    tap(picture("UI/ui_7_93_1.png"));
    tap("common.text.disagree");
    EXPECT_EQ(server.last<Packet_C2S_ProcessVisitorMessage>().result, 0);
    EXPECT_FALSE(shows(picture("UI/ui_7_93_1.png")));
    push(Packet_S2C_VisitorMessageInfoNtf{{1, VisitorMessageType::GuestMade, 77, "A"}});
    tap(picture("UI/ui_7_93_1.png"));
    tap("common.label.ok");
    EXPECT_EQ(server.last<Packet_C2S_ProcessVisitorMessage>().visitor_id, 77);
    EXPECT_TRUE(tipped("estate.become.host"));
}

// On the last level there is no next one to fill toward: the experience bar stands full, and a lower level cuts it.
TEST_F(BarsJourney, TheExperienceBarStandsFullOnTheLastLevel) {
    record().level = server.player().state<sandbox::Roster>().heroes.front().level = 150;
    record().exp_upgrade = 0;
    record().exp_cur = 0;
    enterGame();
    ASSERT_EQ(g_leadHero.exp_upgrade, 0);
    EXPECT_TRUE(shows(onBar("150")));
    const auto experience = [this] { return dynamic_cast<PictureBar*>(a<PictureBar>().in(a<HeroInfoLayer>()).find()); };
    EXPECT_DOUBLE_EQ(experience()->fraction(), 1);
    screenshot("bars/last-level");

    g_leadHero.level = 149;
    g_leadHero.exp_upgrade = 400;
    g_leadHero.exp_cur = 100;
    leadExpChanged.emit(false, 149);
    EXPECT_DOUBLE_EQ(experience()->fraction(), 0.25);
}

// The server gives stamina back on its clock, a little at each beat up to the greatest, and the bar follows.
TEST_F(BarsJourney, StaminaComesBackOnTheServersClock) {
    record().stamina_cur = record().stamina_max - 8;
    enterGame();
    const int max = record().stamina_max;
    jump(config.stamina_recover_time);
    settle();
    EXPECT_EQ(g_leadHero.stamina_cur, max - 8 + config.stamina_recover_value);
    EXPECT_TRUE(shows(onBar(fmt::format("{}/{}", max - 8 + config.stamina_recover_value, max))));
    jump(config.stamina_recover_time);
    settle();
    EXPECT_EQ(g_leadHero.stamina_cur, max) << "no more than the greatest";
    EXPECT_EQ(record().stamina_cur, max);
}

// The server tells of one visitor message at a time, a while after the last was answered: the end of a tie is only
// acknowledged, and an agreed request makes the veteran a guest of the one who asked, unless the two are bound already
// or either side has no room for the tie.
TEST_BOTH_EDITIONS(BarsJourney, AnswersEachVisitorMessageThatTheServerTellsOf) {
    enterGameAsVeteran();
    const sandbox::Hall& hall = server.player().state<sandbox::Hall>();
    const std::vector<FriendInfo> others = sandbox::otherPlayers(edition);
    const auto isGuest = [&](std::int64_t roleId) {
        return std::ranges::count(hall.guests, roleId, &HallRelation::roleId) > 0;
    };
    const auto isMaster = [&](std::int64_t roleId) {
        return std::ranges::count(hall.masters, roleId, &HallRelation::roleId) > 0;
    };
    const Target notice = picture("UI/ui_7_93_1.png");
    const auto openNext = [&] {
        waitFor(notice, 30);
        tap(notice);
    };

    ASSERT_TRUE(isGuest(others[13].charac_id) && isMaster(others[5].charac_id));
    tap(notice);
    tap("common.text.agree");
    EXPECT_TRUE(tipped("estate.become.host"));
    EXPECT_TRUE(isMaster(server.last<Packet_C2S_ProcessVisitorMessage>().visitor_id));
    EXPECT_FALSE(shows(notice));
    // The veteran now serves as many masters as the hall shows, and can take no other.
    ASSERT_EQ(std::ssize(hall.masters), g_rulecfg->module.estate.visitor_limit_num);
    openNext();
    EXPECT_TRUE(shows(joinWords({others[0].charac_name, commonText("estate.request.visitor")})));
    tap("common.text.agree");
    EXPECT_TRUE(tipped("my.host.full"));
    EXPECT_FALSE(isMaster(others[0].charac_id));

    struct Acknowledged {
        const FriendInfo& other;
        const char* key;
        VisitorMessageType type;
    };
    for (const auto& [other, key, type] :
         {Acknowledged{others[13], "estate.remove.visitor", VisitorMessageType::GuestEnded},
          {others[5], "estate.remove.master", VisitorMessageType::MasterEnded}}) {
        openNext();
        EXPECT_TRUE(shows(joinWords({other.charac_name, commonText(key)})));
        EXPECT_FALSE(isGuest(other.charac_id) || isMaster(other.charac_id));
        tap("common.label.ok");
        const auto answer = server.last<Packet_C2S_ProcessVisitorMessage>();
        EXPECT_EQ(std::tuple(answer.visitor_id, answer.message_type, answer.result),
                  std::tuple(other.charac_id, type, 1));
        EXPECT_TRUE(tips.empty()) << key;
    }

    const std::size_t mastersBefore = hall.masters.size();
    for (const auto& [other, refusal] : {std::pair{others[7], "estate.already.guest"},
                                         {others[6], "opposite.already.myhost"},
                                         {others[4], "opposite.guest.full"}}) {
        openNext();
        EXPECT_TRUE(shows(joinWords({other.charac_name, commonText("estate.request.visitor")})));
        tap("common.text.agree");
        EXPECT_TRUE(tipped(refusal));
    }
    EXPECT_EQ(hall.masters.size(), mastersBefore) << "no refused tie stands";
    advance(30);
    EXPECT_FALSE(shows(notice));

    // A player invited to be a guest accepts a while later, and the message of the new tie is acknowledged.
    server.player().state<sandbox::Hall>().guests.resize(1);
    const FriendInfo& invited = others[3];
    send(Packet_C2S_CreateVisitorRelation{.visitor_id = invited.charac_id});
    settle();
    EXPECT_FALSE(isGuest(invited.charac_id)) << "not before the answer";
    openNext();
    EXPECT_TRUE(shows(joinWords({invited.charac_name, commonText("estate.create.visitor")})));
    EXPECT_TRUE(isMyGuest(invited.charac_id)) << "the hall's notice came with the message";
    tap("common.label.ok");
    const auto answer = server.last<Packet_C2S_ProcessVisitorMessage>();
    EXPECT_EQ(std::tuple(answer.visitor_id, answer.message_type, answer.result),
              std::tuple(invited.charac_id, VisitorMessageType::GuestMade, 1));
    EXPECT_TRUE(tipped("estate.become.host"));
    EXPECT_FALSE(shows(notice));
}

TEST_BOTH_EDITIONS(BarsJourney, ShowsEveryBoonTheWholeMenuAndTheAnnouncements) {
    enterGameAsVeteran();
    const auto now = static_cast<std::int32_t>(START_TIME);
    g_leadHero.top_vip_expire = 60;
    g_leadHero.alliance_id = 1;
    g_leadHero.vip_level = 10;
    g_alliLeaderInfo.alli_id = 1;
    g_cityCaptureInfo = {.bHasCapture = true, .sCityName = "A"};
    g_shake_status[21].left_time = 60;
    g_activityReward = {now + 0U, now + 3600U, {{400231}, {1}}, {1, 33, 99}};
    g_discountsData = {
        .start_time = now, .end_time = now + 3600, .discounts = {{DiscountType{1}, 85}, {DiscountType{3}, 80}}};
    g_bHasUnreadMail = true;
    MainCityLayer::loadMainCity();
    settle();

    // The letter and the digits of the VIP level step two thirds of the letter's width, centred in the left five
    // sixths of the badge.
    for (const auto& [level, glyphCount, firstLeft] : {std::tuple{9, 2, 11.17}, {10, 3, 7.17}, {100, 4, 3.17}}) {
        g_leadHero.vip_level = level;
        roleValueChanged.emit(RoleValue::VipLevel);
        const Target glyph{"a glyph of the VIP level",
                           [](const Node& node) { return node.picturePath().starts_with("UI/001_"); }};
        const std::vector<Node*> glyphs = glyph.in(a<VipBadge>()).all();
        ASSERT_EQ(std::ssize(glyphs), glyphCount) << level;
        EXPECT_NEAR(glyphs.front()->bounds().x, firstLeft, 0.01) << level;
        EXPECT_NEAR(glyphs.back()->bounds().x - firstLeft, 8.0 * (glyphCount - 1), 0.01) << level;
    }
    g_leadHero.vip_level = 10;
    roleValueChanged.emit(RoleValue::VipLevel);

    // A flag that comes later gets a place of its own, so each of them can be tapped.
    push(Packet_S2C_RoleFreeStaminaNtf{.free_stamina = 5});
    // A change of stamina that calls for no other flag leaves the row alone, with the flag under a finger.
    const Point topVip = waitFor(picture("UI/ui_7_121_1.png")).screenBounds().center();
    director().touchDown(topVip);
    push(Packet_S2C_UpdateStaminaNtf{.iCurStamina = 3});
    director().touchUp(topVip);
    settle();
    EXPECT_TRUE(shows(text("vip.label.topVipTips").in(a<TipLayer>())));
    // A tip covers the row; a touch where the figure stands closes it and leaves the figure where it is.
    const auto closeTip = [this] {
        const MapAvatar& figure = *FigureMap::current()->ownAvatar();
        tapAt(figure.parent()->toScreen(figure.position()));
        EXPECT_FALSE(shows(a<TipLayer>()));
    };
    // Each tip stands on its lower left corner, below the bar.
    struct FlagTip {
        int flag{};
        const char* line{};
        Point corner;
    };
    for (const auto& [flag, line, corner] : {FlagTip{143, "hero.label.freeStaminaTips1", {70, 210}},
                                             {121, "vip.label.topVipTips", {160, 210}},
                                             {142, "discount.tip.rule2", {140, 210}},
                                             {141, "getcount.tip.rule1", {120, 210}},
                                             {210, "LEAGUE_87", {70, 210}},
                                             {252, "DISCOUNT_2", {70, 210}}}) {
        closeTip();
        tap(picture(fmt::format("UI/ui_7_{}_1.png", flag)));
        EXPECT_TRUE(shows(text(line).in(a<TipLayer>())));
        const Rect tip = waitFor(a<TipLayer>()).screenBounds();
        EXPECT_EQ(Point(tip.x, tip.y), corner) << flag;
    }
    EXPECT_TRUE(shows(commonText("DISCOUNT_TYPE_1", "8.5")));
    closeTip();
    tap(picture("UI/ui_7_213_1.png"));
    screenshot("bars/drop-tip");

    tap(picture("UI/ui_7_26_1.png"));
    tap(picture("UI/ui_4_46_1.png"));
    ExpandMenuLayer& menu = *findOpen<ExpandMenuLayer>();
    // The pet button turns over the menu's own flag: a choice hidden from outside comes back at the second tap.
    menu.showPetPop(false);
    tap(picture("UI/ui_4_46_1.png"));
    EXPECT_FALSE(shows(picture("UI/ui_13_744_2.png")));
    tap(picture("UI/ui_4_46_1.png"));
    EXPECT_EQ(menu.item(MenuSlot::Settings)->position().x - menu.item(MenuSlot::Hero)->position().x, 405);
    EXPECT_EQ(menu.item(MenuSlot::Instances)->size(), Size(48.5, 49));
    screenshot("bars/menu");
    // The pop-up lies over the friends' notice, and takes the taps where they overlap.
    const Node& pop = waitFor(picture("UI/ui_13_744_2.png"));
    const Node& notice = waitFor(a<FriendNoticeButton>());
    const Rect covered = waitFor(picture("UI/ui_4_249_1.png")).screenBounds().intersection(notice.screenBounds());
    ASSERT_FALSE(covered.empty());
    const Target either{"the pop-up or the notice",
                        [&](const Node& node) { return &node == &pop || &node == &notice; }};
    EXPECT_EQ(either.all().back(), &pop);
    tapAt(covered.center());
    EXPECT_FALSE(shows(picture("UI/ui_13_744_2.png")));
    EXPECT_FALSE(shows(a<FriendNoticeLayer>()));

    g_noticesReceived = true;
    g_noticeInfo.assign(
        6, {commonText("DISCOUNT_1"), joinWords({commonText("hero.label.cannotBuy"), "。", commonText("LEAGUE_88")})});
    NoticeLayer::show();
    NoticeLayer::show();
    settle();
    screenshot("bars/announcements");
    tap("common.label.close");
    EXPECT_FALSE(shows(a<NoticeLayer>()));
    runningScene().addChild(NoticeLayer::create()).z(Z_TIP).at(10, 10);
    settle();
    screenshot("bars/announcement-tab");
}

// Each title has 13 under it and each text 3, from 10 below the top; every line wraps at 260, in the popup and in the
// activity window's tab alike.
TEST_F(BarsJourney, AnnouncementsStandTheirTextsUnderTheirTitlesAndWrapAt260) {
    enterGameAsVeteran();
    const std::string longText = joinWords({commonText("hero.label.cannotBuy"), commonText("LEAGUE_88"),
                                            commonText("hero.label.cannotBuy"), commonText("LEAGUE_88")});
    g_noticesReceived = true;
    g_noticeInfo = {{"T1", longText, ""}, {"T2", "", ""}, {"", "C3", ""}, {"", "", ""}, {"T5", "C5", ""}};
    struct Form {
        const char* name;
        std::function<Node&()> open;
        double textIndent;
    };
    const Form forms[] = {
        {"popup",
         []() -> Node& {
             NoticeLayer::show();
             return *findOpen<NoticeLayer>();
         },
         0},
        {"tab", []() -> Node& { return runningScene().addChild(NoticeLayer::create()).z(Z_TIP); }, 25},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        Node& board = form.open();
        settle();
        const auto bounds = [&](const std::string& shown) { return waitFor(text(shown).in(board)).screenBounds(); };
        const Rect t1 = bounds("T1"), body = bounds(longText), t2 = bounds("T2"), c3 = bounds("C3"), t5 = bounds("T5");
        EXPECT_NEAR(t1.top() - body.top(), t1.height + 13, 0.01);
        EXPECT_NEAR(body.top() - t2.top(), body.height + 3, 0.01);
        EXPECT_NEAR(t2.top() - c3.top(), t2.height + 13, 0.01) << "an entry with neither takes no room";
        EXPECT_NEAR(c3.top() - t5.top(), c3.height + 3, 0.01);
        EXPECT_NEAR(body.x - t1.x, form.textIndent, 0.01);
        EXPECT_LE(body.width, 260);
        EXPECT_GT(body.width, 200) << "it wraps at 260";
        EXPECT_GT(body.height, 2 * t1.height);
        // The words stand on the board, and so wait with it while its picture comes.
        const auto standsOnBoard = [](const Node& words) {
            for (const Node* under = words.parent(); under; under = under->parent()) {
                if (under->picturePath() == "UI/ui_13_580.png") return true;
            }
            return false;
        };
        EXPECT_TRUE(standsOnBoard(waitFor(text("T1").in(board))));
        EXPECT_TRUE(standsOnBoard(waitFor(picture("UI/484.png").in(board))));
        board.removeFromParent();
        settle();
    }
}

// Before the server has sent its announcements the activity window's tab is bare, though it keeps the tab's size; an
// empty list once sent still shows the board.
TEST_F(BarsJourney, TheAnnouncementTabIsBareUntilTheAnnouncementsCome) {
    enterGameAsVeteran();
    ASSERT_FALSE(g_noticesReceived);
    const std::unique_ptr<Node> before = NoticeLayer::create();
    EXPECT_EQ(before->size(), (Size{460.5, 290.5}));
    EXPECT_TRUE(before->children().empty());

    push(Packet_S2C_Announcements{.json = R"({"content": {"content": []}})"});
    settle();
    EXPECT_TRUE(g_noticesReceived);
    EXPECT_TRUE(g_noticeInfo.empty());
    const std::unique_ptr<Node> after = NoticeLayer::create();
    EXPECT_EQ(after->size(), (Size{460.5, 290.5}));
    EXPECT_FALSE(after->children().empty());
}

// The overlay's row has a mail button when mail waits as the scene is built; it goes once the mail is read, and mail
// that comes later waits for the next scene's row.
TEST_F(BarsJourney, TheMailButtonIsForTheMailThatWaitsAsTheSceneIsBuilt) {
    enterGameAsVeteran();
    const Target mailButton = picture("UI/ui_7_173_1.png").in(a<SystemNTFLayer>());
    const auto unread = [this](int count) {
        push(Packet_s2c_Mail_Count{.mail_type = 0, .total = 3, .unread = count});
        settle();
    };
    unread(0);
    MainCityLayer::loadMainCity();
    settle();
    EXPECT_FALSE(shows(mailButton));
    unread(1);
    EXPECT_FALSE(shows(mailButton)) << "no button for mail that came after the scene";

    MainCityLayer::loadMainCity();
    settle();
    EXPECT_TRUE(shows(mailButton));
    unread(0);
    EXPECT_FALSE(shows(mailButton));
}

// The city's row holds a box for each waiting reward, in their order, and the mail after them; only an instance's
// reward opens its boxes.
TEST_F(BarsJourney, TheCityRowHoldsTheWaitingRewardsInOrderThenTheMail) {
    enterGameAsVeteran();
    ASSERT_EQ(g_unreceivedReward.size(), 1U);
    UnreceivedReward another = g_unreceivedReward.front();
    another.id = 7003;
    g_unreceivedReward.push_back({.id = 7002, .type = REWARD_TYPE_TASK});
    g_unreceivedReward.push_back(another);
    push(Packet_s2c_Mail_Count{.mail_type = 0, .total = 3, .unread = 1});
    settle();
    MainCityLayer::loadMainCity();
    settle();

    const std::vector<Node*> boxes = picture("UI/ui_7_172_1.png").in(a<SystemNTFLayer>()).all();
    ASSERT_EQ(boxes.size(), 3U);
    const auto at = [](const Node& node) { return node.screenBounds().center(); };
    for (int place = 0; place < 3; ++place) EXPECT_EQ(at(*boxes[place]), (Point{240.0 + 40 * place, 85})) << place;
    EXPECT_EQ(at(waitFor(picture("UI/ui_7_173_1.png").in(a<SystemNTFLayer>()))), (Point{360, 85}));

    tap(picture("UI/ui_7_172_1.png").in(a<SystemNTFLayer>()).nth(1));
    settle();
    EXPECT_FALSE(shows(a<UnclaimedRewardPopup>())) << "a task's reward has no boxes to open";
    tap(picture("UI/ui_7_172_1.png").in(a<SystemNTFLayer>()).nth(2));
    waitFor(a<UnclaimedRewardPopup>());
    tap(a<Button>().in(a<RewardBoxRow>()).nth(0));
    EXPECT_EQ(server.last<Packet_C2S_RevPassGateRewardNtf>().id, 7003);
}

TEST_F(BarsJourney, NoticesScrollInReadingOrderAndEndWhole) {
    enterGameAsVeteran();
    const auto piece = [](const char* words) { return text(words).in(a<NoticeMarquee>()); };
    const auto chatNotices = [] {
        return std::ranges::count_if(g_chatMsg, [](const ChatMessage& line) {
            return line.msg.size() == 1 && line.msg.front().text == "<a href='x'>chat</a>";
        });
    };
    push(Packet_S2C_SystemNoticeNtf{
        .notices = {
            {SystemNoticeType::Scrolling, 1, 5, 600,
             "<a href='file:///x'>first</a><a href='http://a.test/'>second</a>"},
            {SystemNoticeType::Scrolling, 2, 5, 600, "<font color='#ffff00'>other</font>"},
            {SystemNoticeType::ChatLink, 3, 12, 600, "<a href='http://b.test/'>&lt;a href='x'&gt;chat&lt;/a&gt;</a>"},
            {SystemNoticeType::ChatLink, 5, 12, 600, "<font color='#66ff33'><a href='http://c.test/'>green</a></font>"},
        }});
    EXPECT_EQ(chatNotices(), 1);
    // A chat notice keeps the colour of its first piece; one without shows in the colour of the system's lines.
    for (const auto& [words, color] : {std::pair{"<a href='x'>chat</a>", ""}, {"green", "#66ff33"}}) {
        const auto line = std::ranges::find(g_chatMsg, words, [](const ChatMessage& each) {
            return each.msg.empty() ? std::string() : each.msg.front().text;
        });
        ASSERT_NE(line, g_chatMsg.end()) << words;
        EXPECT_EQ(line->msg.front().color, color) << words;
    }

    advance(5);
    screenshot("bars/marquee");
    const Point first = waitFor(piece("first")).screenBounds().center();
    const Point second = waitFor(piece("second")).screenBounds().center();
    EXPECT_LT(first.x, second.x);
    tapAt(first);
    tapAt(second);
    EXPECT_THAT(openedUrls, ElementsAre("http://a.test/"));

    push(Packet_S2C_SystemNoticeNtfEnd{.id = 1});
    advance(7);
    EXPECT_FALSE(shows(piece("other"))) << "the board pauses";
    advance(9);
    EXPECT_TRUE(shows(piece("other")));
    EXPECT_FALSE(shows(piece("first")));
    EXPECT_FALSE(shows(piece("second")));
    EXPECT_EQ(chatNotices(), 2);

    // The old bar's timers go with its scene: the new one posts at once and then keeps its own pace.
    MainCityLayer::loadMainCity();
    settle();
    advance(8);
    EXPECT_EQ(chatNotices(), 3);

    // With no pause between its showings a notice scrolls again as soon as a pass ends.
    push(Packet_S2C_SystemNoticeNtf{.notices = {{SystemNoticeType::Scrolling, 4, 0, 600, "again"}}});
    const Node& board = waitFor(a<ColorLayer>().in(a<NoticeMarquee>()));
    for (const int pass : {2, 3}) {
        advance(pass == 2 ? 10.5 : 10);
        EXPECT_TRUE(board.isVisible()) << "pass " << pass;
    }
}

// A new connection ends the showings of the old one: the board goes at once, and neither it nor the chat hears of the
// old notices again while the login on the new one is under way.
TEST_F(BarsJourney, ANewConnectionEndsTheNoticesOfTheOldOne) {
    enterGameAsVeteran();
    const auto chatNotices = [] {
        return std::ranges::count_if(
            g_chatMsg, [](const ChatMessage& line) { return !line.msg.empty() && line.msg.front().text == "chat"; });
    };
    push(Packet_S2C_SystemNoticeNtf{
        .notices = {{SystemNoticeType::Scrolling, 1, 5, 600, "board"},
                    {SystemNoticeType::ChatLink, 2, 12, 600, "<a href='http://b.test/'>chat</a>"}}});
    advance(3);
    const Node& board = waitFor(a<ColorLayer>().in(a<NoticeMarquee>()));
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(chatNotices(), 1);

    server.ignore<Packet_C2S_Login>();
    connectServer();
    settle();
    EXPECT_FALSE(board.isVisible());
    for (int second = 0; second < 30; ++second) {
        advance(1);
        EXPECT_FALSE(board.isVisible()) << second;
    }
    EXPECT_EQ(chatNotices(), 1);
}

// The visitor's button over the city stands clear of the notice board, though both are up together.
TEST_BOTH_EDITIONS(BarsJourney, TheVisitorsButtonStandsClearOfTheNoticeBoard) {
    enterGameAsVeteran();
    const Node& button = waitFor(picture("UI/ui_7_93_1.png").in(a<SystemNTFLayer>()));
    push(Packet_S2C_SystemNoticeNtf{.notices = {{SystemNoticeType::Scrolling, 1, 5, 600, "welcome"}}});
    advance(3);
    const Node& board = waitFor(a<ColorLayer>().in(a<NoticeMarquee>()));
    screenshot("bars/marquee-and-visitor");
    EXPECT_FALSE(board.screenBounds().intersects(button.screenBounds()));
    EXPECT_FALSE(board.screenBounds().intersects(waitFor(onBar(picture("UI/ui_13_741.png"))).screenBounds()));
}

// The server's own notices: a while after the login the board greets the player and warns of a maintenance, and once
// the maintenance is called off its warning scrolls no more, though its hour has not run out.
TEST_BOTH_EDITIONS(BarsJourney, AWarningCalledOffLeavesTheBoard) {
    enterGameAsVeteran();
    const std::string warning = edition == Edition::Vietnamese
                                    ? "Máy chủ bảo trì lúc 23:00 tối nay, xin hãy thoát trước."
                                    : "今晚23:00停服维护，请提前下线。";
    const auto scrolls = [&] { return shows(text(warning).in(a<NoticeMarquee>())); };
    advance(90);
    ASSERT_EQ(g_systemNotice.size(), 3U);
    // The third is posted in the chat as a link to the event's page.
    const std::string weekend = edition == Edition::Vietnamese
                                    ? "[Sự kiện] Cuối tuần này kinh nghiệm nhân đôi, chạm để xem"
                                    : "【活动】本周末经验翻倍，点击查看详情";
    const auto weekendLines = [&] {
        return std::ranges::count_if(g_chatMsg, [&](const ChatMessage& line) {
            return line.msg.size() == 1 && line.msg.front().text == weekend &&
                   line.msg.front().href.ends_with("/notice/weekend.html");
        });
    };
    EXPECT_EQ(weekendLines(), 1);
    waitUntil(scrolls, 60);
    screenshot("bars/maintenance");
    advance(180);
    bool seen = false;
    for (int second = 0; second < 150 && !seen; ++second) {
        advance(1);
        seen = scrolls();
    }
    EXPECT_FALSE(seen) << "called off";
    EXPECT_EQ(std::ranges::find(g_systemNotice, 2, &SystemNotice::id)->play_time, 0);
    EXPECT_GT(std::ranges::find(g_systemNotice, 1, &SystemNotice::id)->play_time, 0) << "the greeting goes on";
    EXPECT_EQ(weekendLines(), 2) << "posted again after its five minutes";
}

}  // namespace

}  // namespace ink::test
