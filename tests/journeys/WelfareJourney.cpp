#include <cmath>
#include <map>

#include "game/formulas/OfflineReward.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_online_activity.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/screens/city/MainCityLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/fund/FundLayer.h"
#include "game/screens/heroes/HeroCards.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/welfare/FestivalLayer.h"
#include "game/screens/welfare/GiftCodePanel.h"
#include "game/screens/welfare/LoginDayTrack.h"
#include "game/screens/welfare/LoginRewardLayer.h"
#include "game/screens/welfare/OfflineRewardLayer.h"
#include "game/screens/welfare/OnlineActivityLayer.h"
#include "game/screens/welfare/RewardInfoLayer.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/screens/welfare/TopVipCardPanel.h"
#include "game/screens/welfare/VipDailyPanel.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/FestivalStore.h"
#include "game/state/FundStore.h"
#include "game/state/ItemStore.h"
#include "game/state/LoginRewardStore.h"
#include "game/state/OnlineActivityStore.h"
#include "game/state/PaidEventStore.h"
#include "game/state/RedDots.h"
#include "game/state/RewardPackStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_login_reward.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

constexpr const char* ONLINE = "UI/061.png";
constexpr const char* LOGIN = "UI/060.png";
constexpr const char* ONLINE_TIME = "UI/445_1.png";
constexpr const char* FESTIVAL = "UI/297.png";
constexpr const char* CLAIM = "UI/029.png";

class WelfareJourney : public Journey {
protected:
    void openHub() {
        SignInLayer::show();
        settle();
    }

    static Target inHub(const char* word) { return picture(word).in(a<SignInLayer>()); }

    void openFromHub(const char* word) {
        openHub();
        tap(inHub(word));
    }

    /// The request of this tap is answered only after the player has given up and closed the window.
    template <typename Window>
    void tapAndLeaveBeforeTheReply(const Target& target) {
        server.holdReplies();
        tap(target);
        waitWhileBusy();
        tapClose(a<Window>());
        server.releaseReplies();
        settle();
    }

    void expectTheServersPurse() {
        expectSamePurse();
        EXPECT_EQ(g_leadHero.prestige, record().prestige);
        EXPECT_EQ(g_leadHero.xiuwei, record().xiuwei);
        for (const int model : {400144, 400241, 400062}) {
            EXPECT_EQ(getCurrentItemCount(model), server.player().state<sandbox::Inventory>().countOf(model)) << model;
        }
    }
};

TEST_BOTH_EDITIONS(WelfareJourney, ClaimsTheTimedAndOfflineRewardsAndRedeemsACode) {
    enterGameAsVeteran();
    openHub();
    EXPECT_TRUE(shows(containing("00:0").in(a<SignInLayer>())));
    screenshot("welfare/hub");

    tap(inHub(ONLINE));
    EXPECT_FALSE(shows(a<SignInLayer>()));
    tap(picture(CLAIM));
    tapAt({20, 160});
    EXPECT_EQ(server.count<Packet_C2S_GetOnlineReward>(), 0);
    jump(60);
    screenshot("welfare/popup");
    tap(picture(CLAIM));
    EXPECT_FALSE(shows(a<RewardLayer>()));
    EXPECT_EQ(allRewards.onlineRewards->id, 5);
    EXPECT_NEAR(allRewards.onlineRewards->wait.left(), 5400, 1);
    EXPECT_FALSE(isButtonMarked(BTN_ONLINEREWARD));
    advance(3);

    g_leadHero.vip_level = 4;
    openFromHub("UI/300.png");
    EXPECT_TRUE(shows(commonText("OFFLINE_REWARD_5", 5)));
    EXPECT_TRUE(shows(commonText("OFFLINE_REWARD_6", 10)));
    // An item's line is written as the experience and money lines above it are: four days of ten pills.
    EXPECT_TRUE(shows(text(joinWords({g_items.at(400241).itemName, ": ", 40}))));
    EXPECT_TRUE(shows(text(joinWords(
        {commonText("common.label.exp"), ": ", formatWhole(calOfflineRewardExpAndMoney(4, g_leadHero.level).exp)}))));
    screenshot("welfare/offline");
    tap(text("OFFLINE_REWARD_4").nth(2));
    EXPECT_EQ(server.count<Packet_C2S_GetOfflineReward>(), 0);
    // Answers that no claim asked for tell nothing and take nothing.
    push(Packet_S2C_GetOfflineRewardResult{RewardPackResult::RET_FCM});
    push(Packet_S2C_GetOfflineRewardResult{RewardPackResult::RET_OK});
    EXPECT_FALSE(tipped("antiAddiction.label.title"));
    EXPECT_TRUE(shows(a<OfflineRewardLayer>()));
    EXPECT_TRUE(allRewards.offlineRewards && isButtonMarked(BTN_OFFLINEREWARD));
    server.answerWith<Packet_C2S_GetOfflineReward>(Packet_S2C_GetOfflineRewardResult{RewardPackResult::RET_FCM});
    tap(text("OFFLINE_REWARD_4").nth(1));
    EXPECT_TRUE(tipped("antiAddiction.label.title"));
    EXPECT_TRUE(shows(a<OfflineRewardLayer>()));
    server.restore<Packet_C2S_GetOfflineReward>();
    waitWhileBusy();
    const int expBefore = g_leadHero.exp_cur;
    tap(text("OFFLINE_REWARD_4").nth(1));
    EXPECT_EQ(server.last<Packet_C2S_GetOfflineReward>().id, 2);
    EXPECT_FALSE(shows(a<OfflineRewardLayer>()));
    // The doubled experience that the option showed is paid as well.
    EXPECT_EQ(g_leadHero.exp_cur - expBefore, 2 * calOfflineRewardExpAndMoney(4, g_leadHero.level).exp);
    EXPECT_EQ(g_leadHero.exp_cur, record().exp_cur);
    EXPECT_FALSE(allRewards.offlineRewards || isButtonMarked(BTN_OFFLINEREWARD));
    advance(5);

    openFromHub("UI/063.png");
    screenshot("welfare/gift");
    const auto redeem = [this](const std::string& code, const char* tip) {
        type(a<EditBox>().in(a<GiftCodePanel>()), code);
        tap("gift.label.getGift");
        EXPECT_TRUE(tipped(tip)) << code;
        // The tip leaves the panel's title and prompt in sight.
        if (const auto* panel = findOpen<GiftCodePanel>()) {
            EXPECT_THAT(coverFaults(*panel, {&runningScene(), &director().overlay()}), testing::IsEmpty()) << code;
        }
    };
    redeem("", "gift.label.noNumber");
    redeem("一二三四五六七八九十一二三四五六七", "gift.label.illegal");
    EXPECT_EQ(server.count<Packet_C2S_ExternalAccountGiftPay>(), 0);
    redeem("USED", "gift.label.hasUsed");
    redeem("INKBLADE", "common.label.getSuccessed");
    EXPECT_TRUE(tipped(commonText("common.label.getReward") + g_items.at(400144).itemName + "* 3"));
    EXPECT_FALSE(shows(a<GiftCodePanel>()));
    expectTheServersPurse();
}

// A code answered only after its wait, when its panel has been closed and another opened, is paid but leaves the new
// panel open.
TEST_F(WelfareJourney, AGiftCodeAnsweredLateLeavesAPanelOpenedSinceOpen) {
    enterGameAsVeteran();
    GiftCodePanel::show();
    settle();
    server.holdReplies();
    type(a<EditBox>().in(a<GiftCodePanel>()), "INKBLADE");
    tap("gift.label.getGift");
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<GiftCodePanel>());
    waitUntilGone(a<GiftCodePanel>());
    GiftCodePanel::show();
    settle();
    server.releaseReplies();
    settle();
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_TRUE(shows(a<GiftCodePanel>()));
    expectTheServersPurse();
}

TEST_BOTH_EDITIONS(WelfareJourney, TheFirstLoginOffersTheLoginDaysAndTheTopVipCard) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().is_first_login = 1;
    record().top_vip_expire = 0;
    enterGame();
    waitFor<LoginRewardLayer>();
    EXPECT_TRUE(shows("vip.label.notTopVip"));
    // The seventh day's chest lists its items and then its amounts.
    tap(picture("UI/ui_4_132_01.png").nth(3));
    EXPECT_TRUE(shows(g_items.at(400416).itemName + " * 2"));
    EXPECT_TRUE(shows(joinWords({commonText("xinfa.label.xiuwei"), " * ", 1000})));
    EXPECT_TRUE(shows(joinWords({commonText("common.label.prestige"), " * ", 2000})));
    // The list stands on the day's height, from 100 left of its middle as far as the screen lets it.
    const Rect day = picture("UI/ui_4_132_01.png").nth(3).find()->parent()->screenBounds();
    const Rect list = a<TipLayer>().find()->screenBounds();
    EXPECT_NEAR(list.x, std::min(day.center().x - 100, SCREEN.width - FloatingBox::EDGE_GAP - list.width), 0.5);
    EXPECT_NEAR(list.y, day.center().y, 0.5);
    screenshot("welfare/login");
    // The list covers the buttons beneath it until a touch away from it closes it.
    tap(picture("UI/242.png"));

    tap(text("loginReward.label.get").in(a<LoginDayTrack>()).nth(1));
    EXPECT_TRUE(tipped("loginReward.label.lowFirst"));
    for (int left = 3; left > 0; --left) tap(text("loginReward.label.get").in(a<LoginDayTrack>()).nth(0));
    EXPECT_EQ(server.count<Packet_C2S_GetLoginReward>(), 3);
    EXPECT_EQ(countOf(picture("UI/ui_4_132_02.png")), 4);
    EXPECT_FALSE(isButtonMarked(BTN_LOGINREWARD));

    tap(picture("UI/302.png"));
    EXPECT_EQ(server.count<Packet_C2S_GetDailyReward>(), 0);
    // The tier's amounts, each after its name and a plain colon.
    const std::string prestige = joinWords({commonText("common.label.prestige"), ":"}) +
                                 (writesWordsApart() ? " " : "") + std::to_string(vipDailyReward().prestige);
    EXPECT_TRUE(shows(containing(prestige)));
    tap(picture("UI/238.png"));
    tap(picture("UI/249.png"));
    advance(6);
    screenshot("welfare/card");
    tap("common.label.yes");
    EXPECT_TRUE(shows(commonText("vip.label.topVipRestTime", 90)));
    tap(picture("UI/302.png"));
    // The claimed items fly straight for the window's lower right corner.
    const Node* window = a<VipDailyPanel>().find()->parent();
    std::map<const Node*, Point> departed;
    for (const Node* child : window->children()) {
        if (dynamic_cast<const ItemIcon*>(child)) departed[child] = child->position();
    }
    EXPECT_EQ(std::ssize(departed), std::ssize(vipDailyReward().item));
    advance(0.2);
    screenshot("welfare/vip-claimed");
    for (const auto& [icon, from] : departed) {
        const Point moved = icon->position() - from, left = Point{480, 0} - from;
        const double across =
            (moved.x * left.y - moved.y * left.x) / (std::hypot(moved.x, moved.y) * std::hypot(left.x, left.y));
        EXPECT_NEAR(across, 0, 0.01) << "from " << from.x << "," << from.y << " by " << moved.x << "," << moved.y;
        EXPECT_GT(moved.x * left.x + moved.y * left.y, 0);
    }
    advance(1);
    tap(picture("UI/302.png"));
    EXPECT_EQ(server.count<Packet_C2S_GetDailyReward>(), 1);
    expectTheServersPurse();

    tap("vip.label.info");
    advance(6);
    screenshot("welfare/vip-table");
    tap("common.label.close");
    g_leadHero.golds = 857;
    tap(picture("UI/249.png"));
    EXPECT_TRUE(tipped("vip.label.notEnoughGolds"));
}

// A hero's invitation among the VIP tier's items opens the hero's card in the login reward window, which takes it along
// when it goes.
TEST_F(WelfareJourney, AHeroInTheVipTierShowsItsCardInTheLoginRewardWindow) {
    enterGameAsVeteran();
    // The shipped tiers invite no hero: the tables, loaded anew at each start, take one for this run.
    const ItemReward invitation{.id = 400794, .quality = 3, .count = 1};
    ASSERT_EQ(g_items.at(invitation.id).itemType, ItemType::HeroInvitation);
    const_cast<ResourceReward&>(g_login_reward->daily_rewards.at(g_leadHero.vip_level)).item.push_back(invitation);
    openFromHub(LOGIN);
    tap(picture("Equipment/400794.png").in(a<VipDailyPanel>()));
    const auto& card = waitFor<HeroDetailInfoLayer>();
    EXPECT_NE(card.findAncestor<LoginRewardLayer>(), nullptr);
    EXPECT_DOUBLE_EQ(card.screenBounds().top(), 280);
    // The touch that closes the card goes on to the window's close button beneath it.
    tapClose(a<LoginRewardLayer>());
    EXPECT_FALSE(shows(a<HeroDetailInfoLayer>()));
    EXPECT_FALSE(shows(a<LoginRewardLayer>()));
}

TEST_BOTH_EDITIONS(WelfareJourney, ClaimsTheOnlineTimeBoxesAndTheFestivalsGift) {
    enterGameAsVeteran();
    EXPECT_TRUE(isButtonMarked(BTN_ONLINEACTIVITY));
    openFromHub(ONLINE_TIME);
    // The date plate reads the day as the period line under it does: day first in Vietnamese.
    const std::int64_t today = g_online_activity_detail->date_time;
    EXPECT_TRUE(shows(formatLocalTime(today, edition == Edition::Vietnamese ? "%-d/%-m" : "%-m月%-d日")));
    tap("item.text.draw");
    EXPECT_TRUE(shows("dailytask.label.got"));
    EXPECT_FALSE(shows("item.text.draw") || isButtonMarked(BTN_ONLINEACTIVITY));
    jump(120);
    tap("item.text.draw");
    EXPECT_EQ(server.last<Packet_c2s_OnlineActivityGetReward>().reward_id, 2);
    advance(5);
    tap(picture("UI/413_1.png").nth(3));
    EXPECT_TRUE(shows(commonText("common.label.gold") + " * 30"));
    EXPECT_TRUE(shows(joinWords({commonText("xinfa.label.xiuwei"), " * ", 60})));
    screenshot("welfare/online-time");
    tapClose(a<OnlineActivityLayer>());

    openFromHub(FESTIVAL);
    EXPECT_TRUE(shows(picture("UI/ui_5_2_1.png").in(a<FestivalLayer>())));
    screenshot("welfare/festival");
    tap(picture("UI/090.png"));
    EXPECT_TRUE(shows(picture("UI/312.png")));
    EXPECT_FALSE(shows(picture("Effect/1320077_2")) || isButtonMarked(BTN_FESTIVAL));
    expectTheServersPurse();

    // Another festival takes over the open window, with as long a row as there can be.
    FestivalActivity next{
        .iActiveId = 2, .iEndCountDown = 90'061, .iGold = 1, .iMoney = 2, .iPrestige = 3, .iXiuwei = 4};
    next.kItems.assign(9, {400144, 1, 5});
    next.kItems.push_back({400794, 3, 1});
    push(Packet_S2C_FestivalActiveStartNtf{next});
    EXPECT_TRUE(shows(commonText("festival.label.rule1", 1, 1, 1, 1)));
    tap(picture("Equipment/1180136.png").in(a<FestivalLayer>()));
    EXPECT_TRUE(shows(commonText("common.label.xiuwei") + " * 4"));
    advance(5);
    screenshot("welfare/festival-full");
    tap(picture("Equipment/400794.png"));
    {
        // The festival leaves the card at its layer's origin, and the card's bounds raise it to hang from 280 at the
        // screen's left, wherever the reward stood.
        const Rect card = waitFor<HeroDetailInfoLayer>().screenBounds();
        EXPECT_DOUBLE_EQ(card.top(), 280);
        EXPECT_LE(card.x, FloatingBox::EDGE_GAP);
    }
    screenshot("welfare/festival-hero-card");
    push(Packet_S2C_FestivalActiveEndNtf{1});
    EXPECT_TRUE(shows(a<FestivalLayer>()));
    push(Packet_S2C_FestivalActiveEndNtf{2});
    EXPECT_FALSE(shows(a<FestivalLayer>()));
    EXPECT_FALSE(shows(a<HeroDetailInfoLayer>())) << "the card goes with the window";
}

// A festival's gift answered once the player has closed its window and opened it again: the box there shows it
// claimed, without the opening effect.
TEST_F(WelfareJourney, AFestivalsGiftAnsweredAfterItsWindowWasOpenedAgainOpensTheBoxQuietly) {
    enterGameAsVeteran();
    server.ignore<Packet_C2S_RevFestivalActiveReward>();
    openFromHub(FESTIVAL);
    tap(picture("UI/090.png"));
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<FestivalLayer>());
    waitUntilGone(a<FestivalLayer>());
    openFromHub(FESTIVAL);
    push(Packet_S2C_RevFestivalActiveRewardResult{.cResult = FestivalClaimResult::Claimed,
                                                  .iActiveId = g_kFestival->iActiveId,
                                                  .dGold = g_leadHero.golds,
                                                  .dMoney = g_leadHero.money,
                                                  .iPrestige = g_leadHero.prestige,
                                                  .iXiuwei = g_leadHero.xiuwei});
    EXPECT_TRUE(shows(picture("UI/312.png").in(a<FestivalLayer>())));
    EXPECT_FALSE(shows(picture("Effect/1320077_1")));
}

TEST_F(WelfareJourney, EachReportOfTheDaysBoxesEndsTheWaitAndOnlyOneMarkedLastOpensTheWindow) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_OnlineActivityDetailInfo>();
    openFromHub(ONLINE_TIME);
    ASSERT_TRUE(ProgressHUD::isOpen());
    Packet_s2c_OnlineActivityDetailInfo first{.header = {.is_end = 0}, .reward = {1, 2, 3, {{.reward_id = 7}}}};
    push(first);
    EXPECT_FALSE(ProgressHUD::isOpen() || shows(a<OnlineActivityLayer>()));
    EXPECT_EQ(g_online_activity_detail->rewards.at(0).reward_id, 7);
    push(Packet_s2c_OnlineActivityDetailInfo{.reward = {4, 5, 6, {}}});
    EXPECT_TRUE(shows(a<OnlineActivityLayer>()));
    EXPECT_FALSE(shows("item.text.draw") || shows(picture("UI/413_1.png")));
    tapClose(a<OnlineActivityLayer>());
}

// Six boxes to a page, the view's width each, and the view ends with the page that box count / 6 numbers: with
// exactly six, an empty page follows.
TEST_F(WelfareJourney, TheDaysBoxesLieSixToAPageOfTheViewsWidth) {
    enterGameAsVeteran();
    constexpr double PAGE = 242.5;
    struct Case {
        int boxes;
        double contentWidth;
    };
    for (const auto& [boxes, contentWidth] : {Case{16, 3 * PAGE}, Case{6, 2 * PAGE}}) {
        Daily_Reward day{1, 2, 3, {}};
        for (int id = 1; id <= boxes; ++id) day.rewards.push_back({.reward_id = id, .status = OnlineBoxState::PICKED});
        OnlineActivityLayer::show(day);
        settle();
        // The boxes' cells, in their order, the pages beyond the view too.
        const Node& shown = waitFor(picture("UI/ui_13_521.png").in(a<OnlineActivityLayer>()).nth(0));
        const ScrollView& view = *shown.findAncestor<ScrollView>();
        const std::vector<Node*> cells = view.content().children();
        ASSERT_EQ(cells.size(), boxes);
        const auto cell = [&cells](int box) -> const Node& { return *cells.at(box - 1); };
        const Point first = cell(1).position();
        EXPECT_DOUBLE_EQ(view.content().width(), contentWidth) << boxes;
        if (boxes < 16) continue;
        struct Place {
            int box, page, row, column;
        };
        for (const auto& [box, page, row, column] :
             {Place{6, 0, 1, 2}, Place{7, 1, 0, 0}, Place{12, 1, 1, 2}, Place{15, 2, 0, 2}, Place{16, 2, 1, 0}}) {
            const Point expected = first + Point{page * PAGE + column * 82.5, -row * 87.5};
            EXPECT_EQ(cell(box).position(), expected) << box;
        }
    }
    tapClose(a<OnlineActivityLayer>());
}

// The claim and the boxes' new report that a grant asks for each have a full wait, and a grant that comes after the
// claim's wait is over still waits for the report, which opens the window again. Once the player has closed the window,
// a late grant books the box and its report without telling of it, holds him nowhere and opens nothing over where he
// went.
TEST_F(WelfareJourney, TheBoxesReportAfterAGrantedClaimHasAWaitOfItsOwn) {
    enterGameAsVeteran();
    openFromHub(ONLINE_TIME);
    const Daily_Reward day = *g_online_activity_detail;
    server.ignore<Packet_c2s_OnlineActivityGetReward>();
    server.ignore<Packet_c2s_OnlineActivityDetailInfo>();
    const Packet_s2c_OnlineActivityGetReward granted{OnlineActivityResult::RET_ONLINE_ACTIVITY_OK};
    struct Case {
        double replyAfter;
        bool closed;
    };
    // The window that each case leaves open is the next one's.
    for (const auto [replyAfter, closed] : {Case{8, false}, Case{11, false}, Case{11, true}}) {
        SCOPED_TRACE(testing::Message() << replyAfter << (closed ? " closed" : ""));
        tap("item.text.draw");
        advance(replyAfter);
        EXPECT_EQ(ProgressHUD::isOpen(), replyAfter < REPLY_TIMEOUT);
        if (closed) tapClose(a<OnlineActivityLayer>());
        server.forgetReceived();
        push(granted);
        // Told over the window that waits alone: not over the one that stayed, nor once it has closed.
        EXPECT_EQ(static_cast<bool>(tipped("common.label.getSuccessed")), replyAfter < REPLY_TIMEOUT);
        EXPECT_EQ(server.count<Packet_c2s_OnlineActivityDetailInfo>(), 1);
        advance(REPLY_TIMEOUT - 1);
        EXPECT_EQ(ProgressHUD::isOpen(), !closed);
        Daily_Reward next = day;
        next.date_time += static_cast<std::int32_t>(replyAfter);
        push(Packet_s2c_OnlineActivityDetailInfo{.reward = next});
        EXPECT_FALSE(ProgressHUD::isOpen());
        EXPECT_EQ(shows(a<OnlineActivityLayer>()), !closed);
        EXPECT_EQ(g_online_activity_detail->date_time, next.date_time);
    }
}

// A claim answered once its wait gave up, on the window that stayed open, books the box without telling of it there;
// the boxes' new report shows it claimed.
TEST_F(WelfareJourney, AClaimAnsweredAfterItsWaitTellsNothingOnTheWindowThatStayed) {
    enterGameAsVeteran();
    openFromHub(ONLINE_TIME);
    server.holdReplies();
    tap("item.text.draw");
    waitWhileBusy();
    server.releaseReplies();
    settle();
    EXPECT_FALSE(tipped("common.label.getSuccessed"));
    expectTheServersPurse();
    EXPECT_TRUE(shows(text("dailytask.label.got").in(a<OnlineActivityLayer>())));
}

// Only the window that claimed tells how the claim went: once it has closed, a claim answered after its wait is booked
// and tells nothing wherever the player went, a refusal neither.
TEST_F(WelfareJourney, AClaimAnsweredAfterItsWindowHasClosedIsBookedQuietly) {
    enterGameAsVeteran();
    openFromHub(ONLINE_TIME);
    server.holdReplies();
    tap("item.text.draw");
    waitWhileBusy();
    tapClose(a<OnlineActivityLayer>());
    server.releaseReplies();
    settle();
    EXPECT_FALSE(tipped("common.label.getSuccessed"));
    expectTheServersPurse();
    EXPECT_FALSE(shows(a<OnlineActivityLayer>()));

    // A refusal of a claim whose window closed while the player waited is as quiet.
    {
        Owner window;
        ASSERT_TRUE(claimedOnlineBox.begin({.box = {.reward_id = 1}, .asker = Asker(window)}));
    }
    push(Packet_s2c_OnlineActivityGetReward{OnlineActivityResult::RET_ONLINE_ACTIVITY_ERR});
    settle();
    EXPECT_FALSE(tipped("common.label.getFailed"));
}

// Answers about the boxes that nobody asked for: a grant credits nothing, asks nothing again and opens nothing, and a
// report is kept without opening the window.
TEST_F(WelfareJourney, BoxAnswersThatNobodyAskedForOpenNothing) {
    enterGameAsVeteran();
    ASSERT_TRUE(isButtonMarked(BTN_ONLINEACTIVITY));
    const std::int64_t gold = g_leadHero.golds;
    server.forgetReceived();
    push(Packet_s2c_OnlineActivityGetReward{OnlineActivityResult::RET_ONLINE_ACTIVITY_OK});
    settle();
    EXPECT_TRUE(isButtonMarked(BTN_ONLINEACTIVITY));
    EXPECT_EQ(g_leadHero.golds, gold);
    EXPECT_EQ(server.count<Packet_c2s_OnlineActivityBaseInfo>() + server.count<Packet_c2s_OnlineActivityDetailInfo>(),
              0);
    EXPECT_FALSE(ProgressHUD::isOpen() || tipped("common.label.getSuccessed"));

    push(Packet_s2c_OnlineActivityDetailInfo{.reward = {4, 5, 6, {{.reward_id = 9}}}});
    settle();
    EXPECT_EQ(g_online_activity_detail->rewards.at(0).reward_id, 9);
    EXPECT_FALSE(shows(a<OnlineActivityLayer>()));
}

TEST_F(WelfareJourney, AClaimAfterTheActivityIsOverIsRefusedWithTheCommonTip) {
    enterGame();
    const std::int64_t gold = g_leadHero.golds;
    std::optional<OnlineActivityResult> result;
    const Owner listener;
    s2c_dispatch_all.listen<Packet_s2c_OnlineActivityGetReward>(
        listener, [&result](const Packet_s2c_OnlineActivityGetReward& reply) { result = reply.result; });
    // Claimed from a window of the boxes that is still open: only that one tells how the claim went.
    Owner window;
    ASSERT_TRUE(claimedOnlineBox.begin({.box = {.reward_id = 1}, .asker = Asker(window)}));
    send(Packet_c2s_OnlineActivityGetReward{1});
    settle();
    EXPECT_EQ(result, OnlineActivityResult::RET_ONLINE_ACTIVITY_OVER);
    EXPECT_TRUE(tipped("common.label.getFailed"));
    EXPECT_EQ(g_leadHero.golds, gold);
}

TEST_F(WelfareJourney, TheFestivalEndsWhenItsTimeIsUp) {
    enterGameAsVeteran();
    ASSERT_TRUE(g_kFestival && g_kFestival->bOpen);
    EXPECT_TRUE(isButtonMarked(BTN_FESTIVAL));
    const auto left = static_cast<double>(g_kFestival->iTimeStamp + g_kFestival->iEndCountDown) - Clock::now();
    jump(left - 2);
    EXPECT_TRUE(g_kFestival->bOpen);
    jump(2);
    EXPECT_FALSE(g_kFestival->bOpen || isButtonMarked(BTN_FESTIVAL));
}

// An open hub follows the festival's notices: the button of an ended festival goes, and a new one's comes, claimed
// or not.
TEST_F(WelfareJourney, AnOpenHubFollowsTheFestivalsStartAndEnd) {
    enterGameAsVeteran();
    ASSERT_TRUE(g_kFestival && g_kFestival->bOpen);
    openHub();
    EXPECT_TRUE(shows(inHub(FESTIVAL)));
    push(Packet_S2C_FestivalActiveEndNtf{g_kFestival->iActiveId + 1});
    EXPECT_TRUE(shows(inHub(FESTIVAL))) << "another festival's end";
    push(Packet_S2C_FestivalActiveEndNtf{g_kFestival->iActiveId});
    EXPECT_FALSE(shows(inHub(FESTIVAL)));
    push(
        Packet_S2C_FestivalActiveStartNtf{{.iActiveId = 7, .cIsPicked = FESTIVAL_REWARD_PICKED, .iEndCountDown = 600}});
    EXPECT_TRUE(shows(inHub(FESTIVAL)));
    tap(inHub(FESTIVAL));
    EXPECT_TRUE(shows(picture("UI/312.png").in(a<FestivalLayer>())));
}

TEST_F(WelfareJourney, RepliesThatComeAfterTheWindowHasClosedAreStillBooked) {
    enterGameAsVeteran();
    openFromHub(LOGIN);
    tapAndLeaveBeforeTheReply<LoginRewardLayer>(text("loginReward.label.get").in(a<LoginDayTrack>()).nth(0));
    EXPECT_EQ(g_kLoginReward->index, 2);

    openFromHub(LOGIN);
    tap(picture("UI/249.png"));
    tapAndLeaveBeforeTheReply<LoginRewardLayer>("common.label.yes");
    EXPECT_EQ(g_leadHero.top_vip_expire, record().top_vip_expire);

    openFromHub(LOGIN);
    tapAndLeaveBeforeTheReply<LoginRewardLayer>(picture("UI/302.png"));
    EXPECT_EQ(g_kLoginReward->daily_reward_status, DAILY_REWARD_CLAIMED);

    jump(60);
    openFromHub(ONLINE);
    tapAndLeaveBeforeTheReply<RewardLayer>(picture(CLAIM));
    EXPECT_EQ(allRewards.onlineRewards->id, 5);

    openFromHub(ONLINE_TIME);
    tapAndLeaveBeforeTheReply<OnlineActivityLayer>("item.text.draw");
    expectTheServersPurse();
}

// A login day's and the top VIP's claims answered once the player has closed the window and opened it again: both are
// told, as the window that claimed has closed, and the new window shows both rewards taken but lets no icons fly.
TEST_F(WelfareJourney, ClaimsAnsweredAfterTheWindowWasOpenedAgainAreToldButFlyNothingThere) {
    enterGameAsVeteran();
    openFromHub(LOGIN);
    tap(picture("UI/249.png"));
    tap("common.label.yes");
    settle();
    server.ignore<Packet_C2S_GetLoginReward>();
    server.ignore<Packet_C2S_GetDailyReward>();
    const int claimed = g_kLoginReward->index;
    tap(text("loginReward.label.get").in(a<LoginDayTrack>()).nth(0));
    advance(REPLY_TIMEOUT + 1);
    tap(picture("UI/302.png"));
    ASSERT_EQ(server.count<Packet_C2S_GetDailyReward>(), 1);
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<LoginRewardLayer>());
    waitUntilGone(a<LoginRewardLayer>());
    openFromHub(LOGIN);
    push(Packet_S2C_GetLoginRewardResult{RewardPackResult::RET_OK, static_cast<std::int8_t>(claimed + 1)});
    push(Packet_S2C_GetDailyRewardResult{RewardPackResult::RET_OK});
    advance(0.2);
    EXPECT_EQ(g_kLoginReward->index, claimed + 1);
    EXPECT_EQ(g_kLoginReward->daily_reward_status, DAILY_REWARD_CLAIMED);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_FALSE(tipped("common.label.getSuccessed"));
    const Node* window = a<VipDailyPanel>().find()->parent();
    EXPECT_FALSE(std::ranges::any_of(window->children(),
                                     [](const Node* child) { return dynamic_cast<const ItemIcon*>(child); }));
    EXPECT_FALSE(waitFor(picture("UI/302.png").in(a<VipDailyPanel>())).findAncestor<Button>()->isEnabled());
    EXPECT_EQ(countOf(picture("UI/ui_4_132_02.png")), claimed + 1);
}

// A login day's claim answered once the player gave up waiting on the window that claimed opens the chest there but
// tells nothing: he has gone on. Once that window has closed, a late answer is told.
TEST_F(WelfareJourney, ALoginDayAnsweredAfterTheWaitIsToldOnlyOnceItsWindowClosed) {
    enterGameAsVeteran();
    openFromHub(LOGIN);
    server.ignore<Packet_C2S_GetLoginReward>();
    const int claimed = g_kLoginReward->index;
    tap(text("loginReward.label.get").in(a<LoginDayTrack>()).nth(0));
    advance(REPLY_TIMEOUT + 1);
    push(Packet_S2C_GetLoginRewardResult{RewardPackResult::RET_OK, static_cast<std::int8_t>(claimed + 1)});
    advance(0.2);
    EXPECT_EQ(g_kLoginReward->index, claimed + 1);
    EXPECT_EQ(countOf(picture("UI/ui_4_132_02.png")), claimed + 1);
    EXPECT_FALSE(tipped("common.label.getSuccessed"));

    // Once the window that claimed has closed, a late answer tells how the claim went.
    tap(text("loginReward.label.get").in(a<LoginDayTrack>()).nth(0));
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<LoginRewardLayer>());
    waitUntilGone(a<LoginRewardLayer>());
    push(Packet_S2C_GetLoginRewardResult{RewardPackResult::RET_ERR, static_cast<std::int8_t>(claimed + 1)});
    advance(0.2);
    EXPECT_TRUE(tipped("common.label.getFailed"));
}

// The track is drawn from the status held when the window opens: a claim button for each day reached, greyed for the
// rows claimed, and a claim out of order is refused on the spot.
TEST_F(WelfareJourney, TheLoginDaysShowTheStatusTheWindowOpensWith) {
    enterGameAsVeteran();
    server.ignore<Packet_C2S_GetRewardSystemStatus>();
    server.ignore<Packet_C2S_GetLoginReward>();
    struct Case {
        int index, dayCount, toClaim, claimed;
    };
    // No status yet; four days with three rows claimed; seven days with two; every row claimed.
    for (const auto [index, dayCount, toClaim, claimed] :
         {Case{-1, -1, 0, 0}, Case{3, 4, 0, 3}, Case{2, 7, 3, 2}, Case{5, 7, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << "index " << index << ", days " << dayCount);
        g_kLoginReward = LoginRewardStatus{.index = index, .day_count = dayCount, .daily_reward_status = 1};
        LoginRewardLayer::show();
        settle();
        const auto& track = a<LoginDayTrack>();
        EXPECT_EQ(countOf(text("loginReward.label.get").in(track)), toClaim);
        EXPECT_EQ(countOf(text("loginReward.label.got").in(track)), claimed);
        EXPECT_EQ(countOf(picture("UI/ui_4_132_02.png").in(track)), claimed);
        EXPECT_EQ(countOf(picture("UI/ui_4_132_01.png").in(track)), 5 - claimed);
        EXPECT_TRUE(shows(text(commonText("loginReward.label.daysCount", dayCount)).in(track)));
        if (toClaim > 1) {
            tap(text("loginReward.label.get").in(track).nth(1));
            EXPECT_TRUE(tipped("loginReward.label.lowFirst"));
            EXPECT_EQ(server.count<Packet_C2S_GetLoginReward>(), 0);
            // A refusal takes the server's count of claimed rows, and leaves every control as it was drawn.
            tap(text("loginReward.label.get").in(track).nth(0));
            push(Packet_S2C_GetLoginRewardResult{RewardPackResult::RET_ERR, 4});
            advance(0.2);
            EXPECT_TRUE(tipped("common.label.getFailed"));
            EXPECT_EQ(g_kLoginReward->index, 4);
            EXPECT_EQ(countOf(text("loginReward.label.get").in(track)), toClaim);
            EXPECT_EQ(countOf(picture("UI/ui_4_132_02.png").in(track)), claimed);
        }
        tapClose(a<LoginRewardLayer>());
    }
}

// The server may grant a row that the window drew with no claim button: it is credited and tipped, but the window
// keeps the look that it was drawn with.
TEST_F(WelfareJourney, ARowGrantedWithNoClaimButtonIsLeftAsDrawn) {
    enterGameAsVeteran();
    server.ignore<Packet_C2S_GetRewardSystemStatus>();
    server.ignore<Packet_C2S_GetLoginReward>();
    g_kLoginReward = LoginRewardStatus{.index = 0, .day_count = 1, .daily_reward_status = DAILY_REWARD_CLAIMED};
    LoginRewardLayer::show();
    settle();
    ASSERT_EQ(countOf(text("loginReward.label.get").in(a<LoginDayTrack>())), 1);
    const std::int64_t prestige = g_leadHero.prestige;
    tap(text("loginReward.label.get").in(a<LoginDayTrack>()));
    push(Packet_S2C_GetLoginRewardResult{RewardPackResult::RET_OK, 4});
    advance(0.2);
    EXPECT_EQ(g_kLoginReward->index, 4);
    EXPECT_EQ(g_leadHero.prestige, prestige + g_login_reward->login_reward.at(4).prestige);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_EQ(countOf(picture("UI/ui_4_132_02.png")), 0);
    EXPECT_TRUE(shows(text("loginReward.label.get").in(a<LoginDayTrack>())));
}

// A card bought after the player gave up waiting on the window that asked shows its days there, but tells nothing;
// a purchase that nothing asked for is booked as its answer says, and tells nothing either.
TEST_F(WelfareJourney, ACardBoughtAfterTheWaitShowsItsDaysWithNoTip) {
    enterGameAsVeteran();
    openFromHub(LOGIN);
    server.ignore<Packet_C2S_BuyTopVip>();
    tap(picture("UI/249.png"));
    tap("common.label.yes");
    ASSERT_EQ(server.count<Packet_C2S_BuyTopVip>(), 1);
    advance(REPLY_TIMEOUT + 1);
    push(Packet_S2C_BuyTopVipResult{BuyTopVipResult::Bought, 1000, 30 * 24 * 3600});
    advance(0.2);
    EXPECT_EQ(g_leadHero.golds, 1000);
    EXPECT_TRUE(shows(text(commonText("vip.label.topVipRestTime", 30)).in(a<TopVipCardPanel>())));
    EXPECT_FALSE(tipped("common.label.buySuccessed"));

    push(Packet_S2C_BuyTopVipResult{BuyTopVipResult::Bought, 700, 60 * 24 * 3600});
    advance(0.2);
    EXPECT_EQ(g_leadHero.golds, 700);
    EXPECT_TRUE(shows(text(commonText("vip.label.topVipRestTime", 60)).in(a<TopVipCardPanel>())));
    EXPECT_FALSE(tipped("common.label.buySuccessed"));
}

// The top VIP's daily claim answered once the player gave up waiting on the window that claimed is booked there, but
// neither tells of it nor lets its icons fly. Once that window has closed, a late answer is told.
TEST_F(WelfareJourney, TheTopVipsDailyClaimAnsweredAfterTheWaitIsToldOnlyOnceItsWindowClosed) {
    enterGameAsVeteran();
    openFromHub(LOGIN);
    tap(picture("UI/249.png"));
    tap("common.label.yes");
    settle();
    server.ignore<Packet_C2S_GetDailyReward>();
    tap(picture("UI/302.png"));
    ASSERT_EQ(server.count<Packet_C2S_GetDailyReward>(), 1);
    advance(REPLY_TIMEOUT + 1);
    push(Packet_S2C_GetDailyRewardResult{RewardPackResult::RET_OK});
    advance(0.2);
    EXPECT_EQ(g_kLoginReward->daily_reward_status, DAILY_REWARD_CLAIMED);
    EXPECT_FALSE(tipped("common.label.getSuccessed"));
    const Node* window = a<VipDailyPanel>().find()->parent();
    EXPECT_FALSE(std::ranges::any_of(window->children(),
                                     [](const Node* child) { return dynamic_cast<const ItemIcon*>(child); }));
    EXPECT_FALSE(waitFor(picture("UI/302.png").in(a<VipDailyPanel>())).findAncestor<Button>()->isEnabled());

    // A new day's claim, refused once the window that claimed has closed, tells how it went.
    g_kLoginReward->daily_reward_status = DAILY_REWARD_UNCLAIMED;
    tapClose(a<LoginRewardLayer>());
    waitUntilGone(a<LoginRewardLayer>());
    openFromHub(LOGIN);
    tap(picture("UI/302.png"));
    ASSERT_EQ(server.count<Packet_C2S_GetDailyReward>(), 2);
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<LoginRewardLayer>());
    waitUntilGone(a<LoginRewardLayer>());
    push(Packet_S2C_GetDailyRewardResult{RewardPackResult::RET_ERR});
    advance(0.2);
    EXPECT_TRUE(tipped("common.label.getFailed"));
}

// An online step granted only after its wait, when its popup has been closed and another reward's opened, moves the
// chain on but leaves the other popup open.
TEST_F(WelfareJourney, ALateOnlineStepLeavesAnotherRewardsPopupOpen) {
    enterGameAsVeteran();
    jump(7200);
    openFromHub(ONLINE);
    const int step = allRewards.onlineRewards->id;
    server.holdReplies();
    tap(picture(CLAIM));
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<RewardLayer>());
    waitUntilGone(a<RewardLayer>());
    RewardLayer::show(RewardBundle{.prestige = 5}, [] {});
    settle();
    server.releaseReplies();
    settle();
    ASSERT_TRUE(allRewards.onlineRewards);
    EXPECT_EQ(allRewards.onlineRewards->id, step + 1);
    EXPECT_TRUE(shows(a<RewardLayer>()));
    expectTheServersPurse();
}

// A war's reward granted only after its wait, when its popup has been closed and another reward's opened, leaves the
// other popup open; an answer to no claim ends none either.
TEST_F(WelfareJourney, ALateWarRewardLeavesAnotherRewardsPopupOpen) {
    enterGameAsVeteran();
    g_citywar_reward = {{.money = 500}};
    server.ignore<Packet_C2S_CityWarRevReward>();
    openHub();
    tap(inHub("UI/395_1.png"));
    tap(picture(CLAIM));
    EXPECT_EQ(server.count<Packet_C2S_CityWarRevReward>(), 1);
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<RewardLayer>());
    waitUntilGone(a<RewardLayer>());
    RewardLayer::show(RewardBundle{.prestige = 5}, [] {});
    settle();
    push(Packet_S2C_CityWarRevRewardResult{WarClaimResult::Claimed, 500, 0});
    settle();
    EXPECT_TRUE(shows(a<RewardLayer>()));
    push(Packet_S2C_CityWarRevRewardResult{WarClaimResult::Claimed, 500, 0});
    settle();
    EXPECT_TRUE(shows(a<RewardLayer>()));
}

// From the fifth hour the play-time rules stop every reward of the hub's own: the online reward's popup stays for
// another try, the offline one tells why, and the login day stays unclaimed.
TEST_BOTH_EDITIONS(WelfareJourney, ThePlayTimeRulesStopTheRewardsFromTheFifthHour) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().fcm = 1;
    enterGame();
    tap("fcm.label.notAuth");
    for (int hour = 1; hour <= 5; ++hour) {
        jump(3600);
        advance(1);
    }
    ASSERT_EQ(g_leadHero.wallowStat, 5);

    openFromHub(ONLINE);
    tap(picture(CLAIM));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_GetOnlineReward>(), 1);
    EXPECT_TRUE(shows(a<RewardLayer>()));
    EXPECT_EQ(allRewards.onlineRewards->id, 4);
    tapClose(a<RewardLayer>());

    openFromHub("UI/300.png");
    tap(text("OFFLINE_REWARD_4").nth(0));
    EXPECT_TRUE(tipped("antiAddiction.label.title"));
    EXPECT_TRUE(shows(a<OfflineRewardLayer>()) && allRewards.offlineRewards);
    tapClose(a<OfflineRewardLayer>());

    openFromHub(LOGIN);
    tap(text("loginReward.label.get").in(a<LoginDayTrack>()).nth(0));
    EXPECT_TRUE(tipped("common.label.getFailed"));
    EXPECT_EQ(g_kLoginReward->index, 1);
    expectTheServersPurse();
}

// The day that starts while the player is online counts one more login day, offers the top VIP's reward again and
// brings the bought fund's next return; the next login tells of them all.
TEST_F(WelfareJourney, TheDaysFirstLoginAloneOpensTheLoginRewards) {
    server.tellsFirstLogins = true;
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    waitFor<LoginRewardLayer>();
    enterGame();
    advance(2);
    EXPECT_FALSE(shows(a<LoginRewardLayer>())) << "the second login of the day";

    for (int quarter = 0; quarter < 4; ++quarter) jump(6 * 3600);
    enterGame();
    waitFor<LoginRewardLayer>();
}

// The claim buttons' faces come with the app; their words must too, or a slow host leaves the VIP claim blank while
// the login days' claims beside it already read.
TEST_F(WelfareJourney, TheVipClaimReadsBeforeItsWordsCouldBeFetched) {
    server.web.hold("UI/302.png");
    server.playerKind = sandbox::RoleKind::Veteran;
    record().is_first_login = 1;
    enterGame();
    waitFor<LoginRewardLayer>();
    const auto* words = dynamic_cast<const Sprite*>(picture("UI/302.png").in(a<VipDailyPanel>()).find());
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(words->hasPicture());
    server.web.release();
}

// A new role's first login is its first of the day too, but the guide's opening talk holds the city's touches: the
// rewards open at the city's next build, where they can be closed.
TEST_F(WelfareJourney, ANewRolesLoginRewardsWaitForTheGuidesOpeningTalk) {
    server.tellsFirstLogins = true;
    server.playerKind = sandbox::RoleKind::New;
    enterGame();
    waitFor<NPCTalkDialog>();
    advance(2);
    EXPECT_FALSE(shows(a<LoginRewardLayer>()));
    EXPECT_EQ(g_leadHero.is_first_login, 1);

    tap(picture("UI/ui_13_7.png").in(a<NPCTalkDialog>()));
    MainCityLayer::loadMainCity();
    waitFor<LoginRewardLayer>();
    EXPECT_EQ(g_leadHero.is_first_login, 0);

    // The task's walk reaches its NPC while the rewards are open: the talk waits for them to close, and then opens.
    findOpen<SceneLayer>()->autoFindWay();
    advance(8);
    EXPECT_TRUE(shows(a<LoginRewardLayer>()));
    EXPECT_FALSE(shows(a<NPCTalkDialog>())) << "the task's talk over the rewards";
    tapClose(a<LoginRewardLayer>());
    EXPECT_FALSE(shows(a<LoginRewardLayer>()));
    waitFor<NPCTalkDialog>();
    screenshot("welfare/new-role-talk-after-rewards");
}

TEST_F(WelfareJourney, ANewDayBringsALoginDayTheVipRewardAndTheFundsNextReturn) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().top_vip_expire = 30 * 24 * 3600;
    enterGame();
    openFromHub(LOGIN);
    tap(picture("UI/302.png"));
    tapClose(a<LoginRewardLayer>());
    openFromHub("UI/515_1.png");
    waitWhileBusy();
    tap(picture("UI/ui_7_166_1.png").in(a<FundLayer>()));
    tapClose(a<FundLayer>());
    ASSERT_EQ(g_kLoginReward->daily_reward_status, DAILY_REWARD_CLAIMED);
    ASSERT_EQ(g_fund_reward_status, FundRewardStatus::Taken);
    const int days = g_kLoginReward->day_count;
    const int fundDay = g_fund->bought()->current_day_id;

    // Each refresh point of the day passes in a jump of its own.
    for (int quarter = 0; quarter < 4; ++quarter) jump(6 * 3600);
    enterGame();
    EXPECT_EQ(g_kLoginReward->day_count, days + 1);
    EXPECT_EQ(g_kLoginReward->daily_reward_status, DAILY_REWARD_UNCLAIMED);
    EXPECT_TRUE(isButtonMarked(BTN_LOGINREWARD));
    EXPECT_EQ(g_fund_reward_status, FundRewardStatus::Waiting);
    EXPECT_TRUE(isButtonMarked(BTN_FUND));
    EXPECT_EQ(g_fund->bought()->current_day_id, fundDay + 1);
    EXPECT_EQ(g_fund->bought()->dailyReward.at(fundDay).status, FundDayStatus::Due);

    openFromHub(LOGIN);
    tap(picture("UI/302.png"));
    EXPECT_EQ(server.count<Packet_C2S_GetDailyReward>(), 2);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    expectTheServersPurse();
}

TEST_F(WelfareJourney, TheHubFollowsTheStores) {
    enterGame();
    int countdowns = 0;
    const Owner listener;
    btnCountdownStarted.connect(listener, [&countdowns] { ++countdowns; });
    push(Packet_S2C_OnlineRewardStatus{6, 0});
    EXPECT_EQ(countdowns, 1);
    EXPECT_TRUE(isButtonMarked(BTN_ONLINEREWARD));
    // The last step's claim ends the chain, and each new item keeps its own attributes in the order read; a later
    // change of 0 takes a whole item away.
    const NewItemEntry withThree{
        .new_item_id = 9001, .new_model_id = 400144, .new_count = 2, .attach_attr = {{3, 1.5}, {1, 2.5}, {2, 3.5}}};
    const NewItemEntry withNone{.new_item_id = 9002, .new_model_id = 400241, .new_count = 1};
    ASSERT_TRUE(onlineRewardClaims.begin(Asker{}));
    push(Packet_S2C_GetOnlineRewardResult{.changes = {{}, {withThree, withNone}}});
    EXPECT_FALSE(allRewards.onlineRewards);
    const auto row = [](std::int64_t id) { return std::ranges::find(allEquipments, id, &ItemInstance::id); };
    ASSERT_NE(row(9001), allEquipments.end());
    ASSERT_NE(row(9002), allEquipments.end());
    EXPECT_EQ(row(9001)->attach_attr.size(), 3U);
    EXPECT_EQ(row(9001)->attach_attr.at(0).type, 3);
    EXPECT_EQ(row(9001)->attach_attr.at(2).val, 3.5);
    EXPECT_EQ(row(9001)->stone_id, NO_STONE);
    EXPECT_TRUE(row(9002)->attach_attr.empty());
    ASSERT_TRUE(onlineRewardClaims.begin(Asker{}));
    push(Packet_S2C_GetOnlineRewardResult{.changes = {{{9002, 0}}, {}}});
    EXPECT_EQ(row(9002), allEquipments.end());
    EXPECT_NE(row(9001), allEquipments.end());
    // An answer to no claim books nothing.
    push(Packet_S2C_GetOnlineRewardResult{.changes = {{{9001, 0}}, {}}});
    EXPECT_NE(row(9001), allEquipments.end());
    const double moneyBefore = g_leadHero.money;
    push(Packet_S2C_GetDailyRewardResult{RewardPackResult::RET_OK});
    EXPECT_EQ(g_leadHero.money, moneyBefore);
    // A claim is paid at the VIP level that it was sent at, though a recharge raised the level before the answer.
    const int vipLevel = g_leadHero.vip_level;
    ASSERT_TRUE(dailyRewardClaims.begin({0}));
    g_leadHero.vip_level = 12;
    push(Packet_S2C_GetDailyRewardResult{RewardPackResult::RET_OK});
    EXPECT_EQ(g_leadHero.money, moneyBefore + g_login_reward->daily_rewards.at(0).money);
    g_leadHero.vip_level = vipLevel;
    updateBtnAction(BTN_LOGINREWARD, false);
    // The client has no use for these two.
    const LeadRole before = g_leadHero;
    push(Packet_S2C_RecvReward{100, 200, 3, 4, 5, 6, 7});
    push(Packet_s2c_FaviconReward{RewardPackResult::RET_OK, 100, 200, 3, 4, 5, 6, 7});
    EXPECT_EQ(g_leadHero.money, before.money);
    EXPECT_EQ(g_leadHero.golds, before.golds);
    EXPECT_EQ(g_leadHero.prestige, before.prestige);
    push(Packet_S2C_RewardSystemStatus{0, 9, 0});
    EXPECT_EQ(g_kLoginReward->day_count, 7);
    EXPECT_FALSE(isButtonMarked(BTN_LOGINREWARD)) << "the function is locked";
    // A login day answered twice is paid once.
    const double moneyBeforeClaim = g_leadHero.money;
    g_kLoginReward = LoginRewardStatus{.index = 0, .day_count = 7};
    ASSERT_TRUE(loginDayClaims.begin({1}));
    push(Packet_S2C_GetLoginRewardResult{RewardPackResult::RET_OK, 1});
    EXPECT_EQ(g_leadHero.money, moneyBeforeClaim + 50000);
    push(Packet_S2C_GetLoginRewardResult{RewardPackResult::RET_OK, 1});
    EXPECT_EQ(g_leadHero.money, moneyBeforeClaim + 50000);
    EXPECT_EQ(g_kLoginReward->index, 1);
    g_kLoginReward = LoginRewardStatus{.index = 0, .day_count = 7};
    updateBtnAction(BTN_LOGINREWARD, false);

    openHub();
    EXPECT_EQ(findOpen<SignInLayer>()->tag(), SIGNIN_LAYER_TAG);
    const Target buttons = picture("UI/ui_7_8_1.png").in(a<SignInLayer>());
    EXPECT_TRUE(shows(inHub("UI/446_1.png"))) << "the sandbox's shake activity runs";
    EXPECT_EQ(countOf(buttons), 9)
        << "friends, the events, shake, the growth fund, gold eggs, roulette, mail, nearby players and the gift code";
    push(Packet_s2c_OnlineActivityUpdate{{.end_left_time = 60}});
    EXPECT_TRUE(shows(inHub(ONLINE_TIME)));
    push(Packet_s2c_OnlineActivityUpdate{{.pick_up_state = 1}});
    EXPECT_FALSE(shows(inHub(ONLINE_TIME)) || isButtonMarked(BTN_ONLINEACTIVITY));

    g_citywar_reward = {{.money = 500}, {.money = 600}};
    updateBtnAction(BTN_CITYWARREWARD, false);
    EXPECT_EQ(countOf(buttons), 9);
    updateBtnAction(BTN_CITYWARREWARD, true);
    EXPECT_TRUE(shows(a<AttentionRing>().in(a<SignInLayer>())));
    server.ignore<Packet_C2S_CityWarRevReward>();
    tap(inHub("UI/395_1.png"));
    tap(commonText("common.label.money") + "*500");
    EXPECT_EQ(server.count<Packet_C2S_CityWarRevReward>(), 1);
    ProgressHUD::close();
    RewardLayer::afterReward(false);

    // A bought fund stays after the offer has ended, for as long as it pays.
    g_shake_status[ACTIVITY_FUND] = {.timeStamp = Clock::seconds()};
    g_fund = {.buy_fund_id = 1, .fund = {{.current_day_id = 7, .dailyReward = std::vector<FundReward>(7)}}};
    openHub();
    EXPECT_FALSE(shows(inHub("UI/515_1.png")));
    g_fund_reward_status = FundRewardStatus::Waiting;
    updateBtnAction(BTN_FUND, true);
    EXPECT_TRUE(shows(inHub("UI/515_1.png")));
}

TEST_F(WelfareJourney, ThePopupListsExplainsAndClaimsOnceInThreeSeconds) {
    launchBare();
    int claims = 0;
    const auto claim = [&claims] { ++claims; };
    RewardBundle everything{{{.id = 400144, .count = 2}, {.id = 1, .count = 1}}, 1, 2, 3, 4, 5, 6, 7};
    RewardLayer::show(everything, claim, RewardLayer::Closing::NotAllowed);
    EXPECT_FALSE(shows(a<CloseButton>()));

    tap(picture("Equipment/400144.png"));
    EXPECT_TRUE(shows(g_items.at(400144).description));
    screenshot("welfare/popup-item");
    drag(Point{240, 80}, Point{240, 260});
    EXPECT_TRUE(shows(commonText("gang.label.contribute") + "*7"));
    EXPECT_EQ(claims, 0);

    tapAt({20, 160});
    tap(picture(CLAIM));
    EXPECT_EQ(claims, 1);
    advance(3);
    tap(picture(CLAIM));
    EXPECT_EQ(claims, 2);

    RewardLayer::afterReward(true);
    advance(0.5);
    EXPECT_EQ(countOf(a<DynamicSprite>()), 3) << "the item and the first two currencies still fly";
    advance(0.5);
    EXPECT_EQ(countOf(a<DynamicSprite>()), 0);

    int polls = 0;
    RewardLayer::show(RewardBundle{}, claim).holdClaimUntil([&polls] { return ++polls < 0; });
    EXPECT_EQ(waitFor(picture("UI/ui_7_10_3.png")).color(), (Color{130, 130, 130})) << "the waiting claim is greyed";
    tapClose(a<RewardLayer>());
    const int pollsWhenClosed = polls;
    advance(3);
    tapAt(SCREEN_CENTER);
    EXPECT_EQ(polls, pollsWhenClosed);
    EXPECT_EQ(claims, 2);

    RewardLayer::show(std::nullopt, claim);
    EXPECT_EQ(claims, 3);
}

// The list's column of icons, under and between them, is the popup's ground as the rest is: a tap there claims.
TEST_F(WelfareJourney, ATapInTheListBesideItsIconsClaims) {
    launchBare();
    int claims = 0;
    RewardLayer::show(RewardBundle{.money = 500}, [&claims] { ++claims; });
    advance(0.3);
    const Rect icon = picture("Equipment/1180004.png").find()->screenBounds();
    tapAt({icon.center().x, icon.y - 30});
    EXPECT_EQ(claims, 1);
}

TEST_BOTH_EDITIONS(WelfareJourney, ThePopupBandsAWhiteItemsNameInItsDetail) {
    launchBare();
    constexpr int WHITE_SWORD = 400001;
    ASSERT_EQ(g_items.at(WHITE_SWORD).quality, 0);
    RewardLayer::show(RewardBundle{.item = {{.id = WHITE_SWORD, .count = 1}}}, [] {});
    tap(picture("Equipment/400001.png").in(a<RewardLayer>()));
    EXPECT_TRUE(shows(g_items.at(WHITE_SWORD).description));
    EXPECT_TRUE(shows(picture("UI/ui_13_73_0.png")));
    screenshot("welfare/popup-white-item");
}

}  // namespace
}  // namespace ink::test
