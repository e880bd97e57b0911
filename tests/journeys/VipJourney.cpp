#include <cmath>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/Formatting.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_recharge.h"
#include "game/protocol/protocol_c2s_util.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_recharge.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/screens/bars/VipBadge.h"
#include "game/screens/heroes/HeroCards.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/recharge/FirstRechargeLayer.h"
#include "game/screens/recharge/IAPLayer.h"
#include "game/screens/recharge/RechargeLayer.h"
#include "game/screens/recharge/RechargeTipLayer.h"
#include "game/screens/vip/VipInfoLayer.h"
#include "game/screens/vip/VipLayer.h"
#include "game/screens/welfare/LoginRewardLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/Constants.h"
#include "game/state/PendingRequest.h"
#include "game/state/RechargeStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_firstRecharge.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Style.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/EditBox.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/DesktopBridge.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using testing::HasSubstr;

/// The test build, which lists the recharge packages.
constexpr int TEST_CHANNEL = 1;

class VipJourney : public Journey {
protected:
    const std::vector<std::string>& bridgeRequests() const {
        return dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance()).requests();
    }

    /// A payment that the payment service has booked, told to the sandbox as someone trying the game tells it.
    void payInto(int gold) {
        std::optional<HttpResponse> answer;
        httpClient().send(runningScene(), {.url = fmt::format("{}/sandbox/pay?gold={}", server.web.address(), gold)},
                          [&](const HttpResponse& response) { answer = response; });
        waitUntil([&] { return answer.has_value(); });
        ASSERT_EQ(answer->status, 200) << answer->body;
        settle();
    }

    std::string typedAmount() { return dynamic_cast<EditBox&>(*a<EditBox>().find()).text(); }

    void openVip() {
        tap(a<VipBadge>());
        waitFor<VipLayer>();
    }
};

TEST_BOTH_EDITIONS(VipJourney, TheBadgeShowsTheLevelAndBuysTheSeasonCard) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().top_vip_expire = 0;
    enterGame();
    openVip();
    EXPECT_TRUE(shows("10000/20000"));
    EXPECT_TRUE(shows(commonText("vip.label.nextLvlTip", 10000, 7)));
    EXPECT_TRUE(shows("vip.label.notTopVip"));
    EXPECT_TRUE(shows(picture("Effect/VIP_2").in(a<VipLayer>())));
    advance(3);
    screenshot("vip/level");

    tap("vip.label.privilegeTab");
    EXPECT_FALSE(shows(picture("Effect/VIP_2").in(a<VipLayer>()))) << "the recharge button's glow hides with it";
    tap(picture("UI/238.png").in(a<VipLayer>()));
    EXPECT_EQ(findOpen<VipLayer>()->chosenCard(), 2);
    advance(3);
    screenshot("vip/cards");
    tap(text("common.label.buy").in(a<VipLayer>()));
    // The question reads as one text in one colour, the price and the card's name with it.
    const auto& question = dynamic_cast<const Label&>(waitFor(containing("858").in(a<InkAlertLayer>())));
    EXPECT_EQ(question.color(), TEXT_PLAIN);
    EXPECT_THAT(question.runs(), testing::Each(testing::Field(&TextRun::color, Color::WHITE)));
    advance(1);
    screenshot("vip/card-question");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_BuyTopVip>().id, 2);
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    EXPECT_EQ(g_leadHero.golds, 50'000 - 858);
    EXPECT_GE(server.count<Packet_C2S_GetServerTime>(), 1);
    EXPECT_TRUE(shows(picture("UI/ui_7_121_1.png")));
    expectSamePurse();

    tap("vip.label.levelTab");
    EXPECT_TRUE(shows(commonText("vip.label.topVipRestTime", 90)));
    tap("vip.label.info");
    waitFor<VipInfoLayer>();
    advance(3);
    screenshot("vip/privileges");
    // Each level's column is headed by the pictures of "V" and its digits; the first row is the stamina purchases.
    EXPECT_EQ(countOf(picture("UI/001_11.png").in(a<VipInfoLayer>())), 12);
    EXPECT_EQ(countOf(picture("UI/001_1.png").in(a<VipInfoLayer>())), 5) << "V1, V10, V11 twice and V12";
    EXPECT_TRUE(shows(text(edition == Edition::Chinese ? "购买体力" : "Mua thể lực").in(a<VipInfoLayer>())));
    // A privilege that a level grants is ticked.
    EXPECT_TRUE(shows(picture("UI/ui_4_151.png").in(a<VipInfoLayer>())));
    // The player's column opens with its end piece on the first row.
    EXPECT_TRUE(shows(picture("UI/ui_4_605.png").in(a<VipInfoLayer>())));
    EXPECT_TRUE(shows(picture("UI/ui_4_608.png").in(a<VipInfoLayer>())));
    tap(text("common.label.close").in(a<VipInfoLayer>()));
    EXPECT_FALSE(shows(a<VipInfoLayer>()));

    g_leadHero.golds = 1687;
    tap("vip.label.privilegeTab");
    tap(picture("UI/239.png").in(a<VipLayer>()));
    tap(text("common.label.buy").in(a<VipLayer>()));
    EXPECT_TRUE(tipped("vip.label.notEnoughGolds"));
    EXPECT_EQ(server.count<Packet_C2S_BuyTopVip>(), 1);

    // With the login reward window under it, the VIP screen alone answers a purchase.
    g_leadHero.golds = record().golds;
    closeScreen<VipLayer>();
    LoginRewardLayer::show();
    waitFor<LoginRewardLayer>();
    VipLayer::show();
    waitFor<VipLayer>();
    tap("vip.label.privilegeTab");
    tap(picture("UI/238.png").in(a<VipLayer>()));
    tap(text("common.label.buy").in(a<VipLayer>()));
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_BuyTopVip>(), 2);
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    EXPECT_FALSE(tipped("common.label.buySuccessed")) << "one answer, from the VIP screen";
    expectSamePurse();
}

// The tab of the page on show and the chosen card take no tap: tapping the cards' tab again keeps the card chosen, and
// the purchase is of that card.
TEST_F(VipJourney, TheTabOnShowAndTheChosenCardTakeNoTap) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    openVip();
    // A card's button holds its title picture, "UI/237.png" for the first.
    const auto takesTap = [this](int card) {
        const Node* title = picture(fmt::format("UI/{}.png", 236 + card)).in(a<VipLayer>()).find();
        return title && dynamic_cast<const Button&>(*title->parent()).isEnabled();
    };
    tap("vip.label.privilegeTab");
    EXPECT_FALSE(takesTap(1)) << "the first card is chosen";
    tap(picture("UI/239.png").in(a<VipLayer>()));
    ASSERT_EQ(findOpen<VipLayer>()->chosenCard(), 3);
    EXPECT_TRUE(takesTap(1));
    EXPECT_FALSE(takesTap(3));
    tap("vip.label.privilegeTab");
    EXPECT_EQ(findOpen<VipLayer>()->chosenCard(), 3) << "the page on show is not drawn again";
    tap(text("common.label.buy").in(a<VipLayer>()));
    EXPECT_TRUE(shows(containing("1688").in(a<InkAlertLayer>())));
}

TEST_BOTH_EDITIONS(VipJourney, ARechargeOpensThePackagesAndItsNoticeRedrawsBothScreensAndTheBadge) {
    channel = edition == Edition::Vietnamese ? CHANNEL_VI_APPSTORE : TEST_CHANNEL;
    enterGameAsVeteran();
    openVip();
    tap(text("common.label.recharge").in(a<VipLayer>()));
    waitFor<IAPLayer>();
    EXPECT_TRUE(shows(containing(commonText("common.label.gold") + "*648")));
    EXPECT_TRUE(shows(containing(commonText("recharge.tip.first"))));
    // The store build of dollars prices the first package in them, at twice the gold of a yuan's price.
    const bool inDollars = channel == CHANNEL_VI_APPSTORE;
    EXPECT_TRUE(shows(containing(inDollars ? "99.99$=" : "￥ 648=").in(a<IAPLayer>())));
    EXPECT_TRUE(shows(containing(goldAmount(inDollars ? 12960 : 6480)).in(a<IAPLayer>())));
    advance(3);
    screenshot("vip/packages");

    tap(text("common.label.recharge").in(a<Button>().in(a<IAPLayer>())).nth(0));
    ASSERT_FALSE(bridgeRequests().empty());
    EXPECT_EQ(bridgeRequests().back(), "recharge(1, 1)");
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(11);
    EXPECT_FALSE(ProgressHUD::isOpen()) << "the payment never answers; the indicator times out";

    // The payment service books it, and the server tells of the new totals.
    payInto(10'000);
    EXPECT_TRUE(tipped(commonText("common.label.gold") + " * 10000"));
    EXPECT_EQ(g_leadHero.vip_level, 7);
    EXPECT_TRUE(shows(containing(goldAmount(30000))));
    EXPECT_TRUE(shows(containing(goldAmount(20000))));
    EXPECT_TRUE(shows(picture("UI/001_7.png").in(a<VipBadge>())));
    tapClose(a<IAPLayer>());
    EXPECT_TRUE(shows("20000/50000"));
    expectSamePurse();
}

// An offer lists every item that it carries: it tells no count of its own, and a member that says one does not
// shorten the list.
TEST_F(VipJourney, APackageListsEveryItemOfItsOffer) {
    channel = TEST_CHANNEL;
    enterGameAsVeteran();
    constexpr int FORGE_STONE = 400144, INNER_PILL = 400241, RENEWAL = 400220;
    s2c_dispatch_all.deliver(Packet_S2C_QueryPaymentActivityINfo{fmt::format(
        R"({{"rewards": [{{"charge_golden": 6480, "gold": 648, "count": 1, "items": [{{"id": {}, "count": 2, "quality": 4}},
            {{"id": {}, "count": 20, "quality": 1}}]}}, {{"charge_golden": 3280, "items": [{{"id": {},
            "count": 10, "quality": 1}}]}}]}})",
        FORGE_STONE, INNER_PILL, RENEWAL)});
    EXPECT_EQ(g_paymentActivityInfo->offerFor(6480)->count, 2);
    IAPLayer::showPackageList();
    waitFor<IAPLayer>();
    EXPECT_TRUE(shows(containing(g_items.at(FORGE_STONE).itemName + "*2")));
    EXPECT_TRUE(shows(containing(g_items.at(INNER_PILL).itemName + "*20")));
    EXPECT_TRUE(shows(containing(g_items.at(RENEWAL).itemName + "*10")));
}

// A hero's invitation among the gift's rewards opens the hero's card over the gift screen, as its own.
TEST_F(VipJourney, AHerosInvitationInTheGiftOpensItsCardOverTheGiftScreen) {
    enterGameAsVeteran();
    // The shipped gifts invite no hero: the tables, loaded anew at each start, take one for this run.
    constexpr int INVITATION = 400794;
    ASSERT_EQ(g_items.at(INVITATION).itemType, ItemType::HeroInvitation);
    auto& gift = const_cast<FirstRechargeGift&>(*g_firstRecharge->giftAfter(0));
    gift.rewards.push_back({.id = 9, .itemId = INVITATION, .count = 1, .quality = 3});
    tap(picture("UI/062.png"));
    waitFor<FirstRechargeLayer>();
    tap(a<ItemButton>().in(a<FirstRechargeLayer>()).nth(static_cast<int>(gift.rewards.size()) - 1));
    const auto& card = waitFor<HeroDetailInfoLayer>();
    EXPECT_NE(card.findAncestor<FirstRechargeLayer>(), nullptr);
    EXPECT_DOUBLE_EQ(card.screenBounds().top(), 280);
}

TEST_BOTH_EDITIONS(VipJourney, TheFirstRechargeGiftIsTakenAndItsNoticesFollow) {
    enterGameAsVeteran();
    tap(picture("UI/062.png"));
    waitFor<FirstRechargeLayer>();
    advance(3);
    screenshot("vip/first-recharge");
    // Each reward's glow is drawn over its icon: under it, the icon's opaque frame hides the glow whole.
    for (const Node* icon : a<ItemButton>().in(a<FirstRechargeLayer>()).all()) {
        const std::vector<Node*> drawn = icon->parent()->children();
        const auto after = std::ranges::find(drawn, icon);
        EXPECT_TRUE(std::any_of(after, drawn.end(), [icon](const Node* node) {
            return dynamic_cast<const DynamicActionSprite*>(node) && node->position() == icon->position();
        }));
    }
    // The sword opens its tooltip over the gift, with the gift's own attributes.
    tap(a<ItemButton>().in(a<FirstRechargeLayer>()).nth(0));
    EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
    EXPECT_TRUE(shows(containing("180")));
    tapAt({20, 20});
    EXPECT_FALSE(shows(a<ItemsInformationLayer>()));
    tap(picture("UI/090.png"));
    EXPECT_EQ(server.count<Packet_C2S_GetPickFirstRechargeReward>(), 1);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_FALSE(shows(a<FirstRechargeLayer>()));
    EXPECT_EQ(g_leadHero.recharge_status, 1);
    EXPECT_TRUE(shows(picture("UI/430_1.png")));
    const ChatMessage& line = g_chatMsg.back();
    EXPECT_EQ(line.channel_id, ChatChannel::CC_SYSTEM);
    EXPECT_THAT(line.message, HasSubstr(record().rolename));
    EXPECT_THAT(line.message, HasSubstr("#66ff33"));
    expectSameItems();

    // The second stage needs 800 in all; the veteran has paid more, and the bar stops at the target.
    tap(picture("UI/430_1.png"));
    EXPECT_TRUE(shows(commonText("recharge.label.progress") + "800/800"));
    advance(3);
    screenshot("vip/second-recharge");
    tap(picture("UI/090.png"));
    EXPECT_EQ(g_leadHero.recharge_status, 2);
    EXPECT_FALSE(shows(picture("UI/430_1.png")) || shows(picture("UI/062.png")));

    // Opened once both are taken, or before the server has told the stage, it shows the first gift and no action; its
    // rewards still open their tooltips.
    for (const std::optional<int> status : {std::optional(2), std::optional<int>()}) {
        g_leadHero.recharge_status = status;
        FirstRechargeLayer::show();
        waitFor<FirstRechargeLayer>();
        EXPECT_TRUE(shows(picture("UI/432_3.png"))) << status.has_value();
        EXPECT_FALSE(shows(picture("UI/090.png")) || shows(picture("UI/433.png"))) << status.has_value();
        tap(a<ItemButton>().in(a<FirstRechargeLayer>()).nth(0));
        EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
        tapAt({20, 20});
        tap(picture("UI/ui_7_56_1.png").in(a<FirstRechargeLayer>()));
        EXPECT_FALSE(shows(a<FirstRechargeLayer>()));
    }
}

// The second stage is reached only past its sum: 799 still recharges, 800 takes, and the progress stops at the target.
TEST_F(VipJourney, TheSecondGiftIsTakenOnlyPastItsSum) {
    enterGameAsVeteran();
    const struct {
        int paid;
        const char* button;
        const char* progress;
    } cases[] = {{799, "UI/433.png", "799/800"}, {800, "UI/090.png", "800/800"}, {5000, "UI/090.png", "800/800"}};
    for (const auto& stage : cases) {
        g_leadHero.recharge_status = FIRST_RECHARGE_SECOND_STAGE;
        g_leadHero.vip_pay_sum = stage.paid;
        FirstRechargeLayer::show();
        waitFor<FirstRechargeLayer>();
        EXPECT_TRUE(shows(picture("UI/453.png").in(a<FirstRechargeLayer>()))) << stage.paid;
        EXPECT_TRUE(shows(picture(stage.button).in(a<FirstRechargeLayer>()))) << stage.paid;
        EXPECT_TRUE(shows(commonText("recharge.label.progress") + stage.progress)) << stage.paid;
        tap(picture("UI/ui_7_56_1.png").in(a<FirstRechargeLayer>()));
        waitUntilGone(a<FirstRechargeLayer>());
    }
}

TEST_BOTH_EDITIONS(VipJourney, AFirstPaymentTurnsTheRechargeButtonIntoTheTakeButton) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().vip_pay_sum = record().vip_level = 0;
    channel = edition == Edition::Vietnamese ? CHANNEL_VI_APPSTORE : TEST_CHANNEL;
    enterGame();
    tap(picture("UI/062.png"));
    waitFor<FirstRechargeLayer>();
    EXPECT_FALSE(shows(picture("UI/090.png")));
    tap(picture("UI/433.png"));
    EXPECT_TRUE(shows(a<FirstRechargeLayer>())) << "it stays open under the recharge";

    payInto(6);
    EXPECT_EQ(g_leadHero.vip_pay_sum, 6);
    // The gift is rebuilt where it stands: the recharge stays above it, and its close button takes the tap.
    tapClose(a<IAPLayer>());
    EXPECT_FALSE(shows(a<IAPLayer>()));
    EXPECT_TRUE(shows(picture("UI/090.png")));
    tap(picture("UI/090.png"));
    EXPECT_EQ(g_leadHero.recharge_status, 1);
}

TEST_F(VipJourney, ScratchCardsGoToTheChosenServersHostAndOnlyItsOwnAnswersCount) {
    edition = Edition::Vietnamese;
    enterGameAsVeteran();
    openVip();
    tap(text("common.label.recharge").in(a<VipLayer>()));
    waitFor<RechargeLayer>();
    tap("Nạp thẻ");
    EXPECT_TRUE(tipped("user.tip.emptyLoginID"));
    type(a<EditBox>().nth(0), "1234 5678 90");
    type(a<EditBox>().nth(1), "0987 654321");
    tap("Nạp thẻ");
    EXPECT_TRUE(tipped("recharge.label.cardTypeNull"));
    tap(picture("UI/ui_7_3_1.png").in(a<RechargeLayer>()));
    advance(3);
    screenshot("vip/card-types");
    // The open list hides the names that it lies over.
    EXPECT_THAT(allLayoutFaults(*findOpen<RechargeLayer>()), testing::IsEmpty());
    tap("Thẻ Mobi");
    EXPECT_EQ(findOpen<RechargeLayer>()->cardType(), 2);
    tap(picture("UI/ui_7_3_1.png").in(a<RechargeLayer>()));
    tap(picture("UI/ui_7_3_1.png").in(a<RechargeLayer>()));
    EXPECT_TRUE(shows("Thẻ Mobi")) << "closing the list keeps the choice";
    screenshot("vip/scratch-card");

    const double gold = g_leadHero.golds;
    tap("Nạp thẻ");
    const auto sent = server.web.requests("/addpay/index.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("cardSerial"), "1234567890");
    EXPECT_EQ(sent[0].param("pinCard"), "0987654321");
    EXPECT_EQ(sent[0].param("operation"), "MobiCard");
    EXPECT_EQ(sent[0].param("comment"), g_platform.flag);
    // The service stands on the chosen game server's host, which credits the gold to its own roles.
    EXPECT_FALSE(preferences().getString(pref::SER_HOST).empty());
    EXPECT_EQ(sent[0].header("host"), preferences().getString(pref::SER_HOST));
    // The gold goes to the account that is logged in, by the channel that its server list named.
    EXPECT_FALSE(preferences().getString(pref::LOGIN_ID).empty());
    EXPECT_EQ(sent[0].param("target"), preferences().getString(pref::LOGIN_ID));
    EXPECT_EQ(sent[0].param("contentProvider"), preferences().getString(pref::USER_CHANNEL));
    EXPECT_EQ(g_leadHero.golds, gold + 500);
    EXPECT_TRUE(tipped(commonText("common.label.gold") + " * 500"));

    tap("Nạp thẻ");
    EXPECT_TRUE(tipped("Thẻ đã được sử dụng"));
    // A card sent again after its time-out is answered twice: the gold, and a refusal of the used card, not told.
    type(a<EditBox>().nth(0), "5555 6666 77");
    server.web.hold("/addpay/index.php");
    tap("Nạp thẻ");
    advance(11);
    tap("Nạp thẻ");
    server.web.release();
    waitUntil([&] { return g_leadHero.golds == gold + 1000; });
    advance(1);
    EXPECT_FALSE(tipped("Thẻ đã được sử dụng"));
    EXPECT_TRUE(tipped(commonText("common.label.gold") + " * 500"));
    const std::string account = preferences().getString(pref::LOGIN_ID);
    preferences().setString(pref::LOGIN_ID, "someone-else");
    type(a<EditBox>().nth(0), "1111 2222 33");
    tap("Nạp thẻ");
    EXPECT_TRUE(tipped("Tài khoản nạp không tồn tại")) << "no gold for an account that is not playing";
    EXPECT_EQ(g_leadHero.golds, gold + 1000);
    preferences().setString(pref::LOGIN_ID, account);
    server.web.route("/addpay/index.php", [](const sandbox::WebRequest&) { return "<html>busy</html>"; });
    tap("Nạp thẻ");
    EXPECT_TRUE(tipped("network.tip.error1"));
    EXPECT_TRUE(shows(a<RechargeLayer>()));

    tapClose(a<RechargeLayer>());
    tap(text("common.label.recharge").in(a<VipLayer>()));
    EXPECT_TRUE(shows("- Chọn loại thẻ -"));
}

// A card answered after the indicator gave up leaves the form, which is the player's again, in peace; once the form
// that sent it has closed, its refusal is told all the same.
TEST_F(VipJourney, ACardAnsweredLateTellsNothingOverTheFormButIsToldOnceItHasClosed) {
    edition = Edition::Vietnamese;
    enterGameAsVeteran();
    openVip();
    const std::string refused = "Mã thẻ hoặc số serial không đúng";
    const auto sendLate = [&] {
        tap(text("common.label.recharge").in(a<VipLayer>()));
        waitFor<RechargeLayer>();
        tap(picture("UI/ui_7_3_1.png").in(a<RechargeLayer>()));
        tap("Thẻ Viettel");
        type(a<EditBox>().nth(0), "12ab 5678 90");
        type(a<EditBox>().nth(1), "0987 654321");
        server.web.hold("/addpay/index.php");
        tap("Nạp thẻ");
        advance(11);
    };

    sendLate();
    server.web.release();
    advance(1);
    EXPECT_FALSE(tipped(refused)) << "the form stayed";
    EXPECT_TRUE(shows(a<RechargeLayer>()));

    tapClose(a<RechargeLayer>());
    sendLate();
    tapClose(a<RechargeLayer>());
    server.web.release();
    waitUntil([&] { return static_cast<bool>(tipped(refused)); });
    EXPECT_EQ(server.web.count("/addpay/index.php"), 2);
}

// A card bought after the player gave up waiting is booked on the VIP screen that asked without a word; once that
// screen has closed, the purchase is told wherever the player is, with no card window open to tell it.
TEST_F(VipJourney, ACardAnsweredLateIsToldOnceTheVipScreenHasClosed) {
    enterGameAsVeteran();
    const auto buyLate = [&] {
        openVip();
        tap("vip.label.privilegeTab");
        tap(text("common.label.buy").in(a<VipLayer>()));
        tap("common.label.yes");
        advance(REPLY_TIMEOUT + 1);
    };
    server.ignore<Packet_C2S_BuyTopVip>();
    buyLate();
    push(Packet_S2C_BuyTopVipResult{BuyTopVipResult::Bought, 1000, 30 * 24 * 3600});
    advance(0.2);
    EXPECT_EQ(g_leadHero.golds, 1000);
    EXPECT_FALSE(tipped("common.label.buySuccessed")) << "the screen that asked stayed";

    buyLate();
    closeScreen<VipLayer>();
    push(Packet_S2C_BuyTopVipResult{BuyTopVipResult::Failed, 0, 0});
    advance(0.2);
    EXPECT_TRUE(tipped("common.label.buyFailed"));
    EXPECT_EQ(g_leadHero.golds, 1000);
    EXPECT_EQ(server.count<Packet_C2S_BuyTopVip>(), 2);

    // A card that cost nothing leaves the gold as it stood: the status bar is not redrawn, only the card's days move.
    const Owner listener;
    int goldRedraws = 0;
    roleValueChanged.connect(listener, [&goldRedraws](RoleValue value) { goldRedraws += value == RoleValue::Gold; });
    buyLate();
    push(Packet_S2C_BuyTopVipResult{BuyTopVipResult::Bought, 1000, 90 * 24 * 3600});
    advance(0.2);
    EXPECT_EQ(goldRedraws, 0);
    EXPECT_EQ(g_leadHero.top_vip_expire, 90 * 24 * 3600);
}

TEST_F(VipJourney, TheAmountEntryRefusesWhatIsNoPaymentAndTakesOneTapInThreeSeconds) {
    channel = CHANNEL_DROMEL_WDJ;
    enterGameAsVeteran();
    openVip();
    tap(text("common.label.recharge").in(a<VipLayer>()));
    waitFor<RechargeTipLayer>();
    EXPECT_EQ(bridgeRequests().back(), "showToolBar(true)");
    screenshot("vip/amount");

    const auto confirmWith = [this](const std::string& typed) {
        type(a<EditBox>(), typed);
        tap("Recharge.label.confirm");
    };
    tap("Recharge.label.confirm");
    EXPECT_TRUE(tipped("Recharge.tip.error1"));
    confirmWith("0");
    EXPECT_TRUE(tipped("Recharge.tip.error3"));
    EXPECT_EQ(typedAmount(), "");
    // Letters, a part of a yuan and a negative amount are refused, and the field emptied.
    for (const auto& [typed, tip] : {std::pair{"abc", "Recharge.tip.error2"},
                                     {"12.5", "Recharge.tip.error2"},
                                     {"0.5", "Recharge.tip.error2"},
                                     {"-5", "Recharge.tip.error3"}}) {
        confirmWith(typed);
        EXPECT_TRUE(tipped(tip)) << typed;
        EXPECT_EQ(typedAmount(), "") << typed;
    }
    confirmWith("3");
    EXPECT_TRUE(tipped("Recharge.tip.error4"));
    EXPECT_EQ(typedAmount(), "3");

    const std::size_t before = bridgeRequests().size();
    // The guard counts whole seconds: start just past one, so that what came before the test's taps cannot move them
    // across a boundary.
    advance(std::ceil(Clock::now()) - Clock::now() + 0.05);
    confirmWith("30");
    EXPECT_EQ(bridgeRequests().back(), "recharge(1, 30)");
    tap("Recharge.label.confirm");
    advance(2);
    tap("Recharge.label.confirm");
    EXPECT_EQ(bridgeRequests().size(), before + 1) << "repeated taps";
    advance(1);
    tap("Recharge.label.confirm");
    EXPECT_EQ(bridgeRequests().size(), before + 2);

    tapClose(a<RechargeTipLayer>());
    EXPECT_EQ(bridgeRequests().back(), "showToolBar(false)");
}

// Once the payment event's time is over no package promises its bonus, though the note of the event stays; at the
// top VIP level the first line names no next level. A drag that ends over a buy button pays nothing, and the store
// build whose purchase goes straight to its own screen puts up no busy indicator.
TEST_F(VipJourney, ThePackagesPromiseNoBonusOnceTheEventIsOverAndNoLevelPastTheTop) {
    channel = TEST_CHANNEL;
    enterGameAsVeteran();
    payInto(g_vip.at(highestVipLevel()).pay);
    ASSERT_EQ(g_leadHero.vip_level, highestVipLevel());
    ASSERT_TRUE(g_paymentActivityInfo.has_value());
    push(Packet_s2c_Activity_Status{ACTIVITY_PAYMENT, 0});
    ASSERT_TRUE(g_paymentActivityInfo->offerFor(6480));
    IAPLayer::showPackageList();
    waitFor<IAPLayer>();
    EXPECT_FALSE(shows(containing(commonText("common.label.gold") + "*648")));
    EXPECT_TRUE(shows(containing(commonText("recharge.tip.first")).in(a<IAPLayer>())));
    EXPECT_TRUE(shows(containing(commonText("vip.label.maxLvlTip")).in(a<IAPLayer>())));
    EXPECT_FALSE(shows(containing(fmt::format("VIP{}", highestVipLevel() + 1)).in(a<IAPLayer>())));
    EXPECT_TRUE(shows(containing(goldAmount(g_leadHero.vip_pay_sum)).in(a<IAPLayer>())));

    const std::size_t before = bridgeRequests().size();
    drag(text("common.label.recharge").in(a<Button>().in(a<IAPLayer>())).nth(1), {0, 30});
    settle();
    EXPECT_EQ(bridgeRequests().size(), before) << "a drag is no purchase";

    g_platform.id = CHANNEL_KUAIYONG;
    tap(text("common.label.recharge").in(a<Button>().in(a<IAPLayer>())).nth(0));
    ASSERT_EQ(bridgeRequests().size(), before + 1);
    EXPECT_EQ(bridgeRequests().back(), "recharge(1, 1)");
    EXPECT_FALSE(ProgressHUD::isOpen());
}

// The build that pays through its store's own account hands the role to the payment with the amount; any other
// build hands the amount alone. Neither waits behind the busy indicator.
TEST_F(VipJourney, TheAmountEntryOfTheStoreThatAsksForTheRoleHandsItOver) {
    constexpr int XIAOMI = 20017;
    channel = XIAOMI;
    enterGameAsVeteran();
    openVip();
    tap(text("common.label.recharge").in(a<VipLayer>()));
    waitFor<RechargeTipLayer>();
    type(a<EditBox>(), "30");
    tap("Recharge.label.confirm");
    ASSERT_FALSE(bridgeRequests().empty());
    EXPECT_EQ(bridgeRequests().back(),
              fmt::format("recharge(1, 30, GANG_NAME={}, LEFT_GOLDS={}, LEVEL={}, ROLE_ID={}, ROLE_NAME={}, VIP={})",
                          g_leadHero.gang_flag, formatWhole(g_leadHero.golds), g_leadHero.level, g_leadHero.roleid,
                          g_leadHero.rolename, g_leadHero.vip_level));
    EXPECT_FALSE(ProgressHUD::isOpen());
}

}  // namespace
}  // namespace ink::test
