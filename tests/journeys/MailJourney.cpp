#include "game/formulas/WordSpacing.h"
#include "game/screens/bars/SystemNTFLayer.h"
#include "game/screens/battle/FightResultNode.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/mail/MailLayer.h"
#include "game/screens/mail/MailLetter.h"
#include "game/state/MailStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Pager.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Utf8.h"
#include "sandbox/Belongings.h"
#include "sandbox/Championship.h"
#include "sandbox/Language.h"
#include "sandbox/Mail.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using MailJourney = Journey;
using testing::ElementsAre;

TEST_BOTH_EDITIONS(MailJourney, ReadsClaimsAndDeletes) {
    enterGameAsVeteran();
    // The letters come in the language of the edition's servers.
    const std::string compensation = sandbox::inLanguageOf(edition, "维护补偿", "Bồi thường bảo trì");
    EXPECT_TRUE(isButtonMarked(BTN_MAIL));
    tap(a<Button>().in(a<SystemNTFLayer>()));
    EXPECT_TRUE(shows(commonText("mail.label.unreadTips", 2)));
    screenshot("mail/list");

    auto& mailbox = waitFor<MailLayer>();
    EXPECT_EQ(mailbox.state(), MailLayer::MailState::MAIL_STATE_LIST);
    tap(compensation);
    EXPECT_EQ(mailbox.state(), MailLayer::MailState::MAIL_STATE_CONTENT);
    tap(a<ItemButton>().nth(0));
    EXPECT_TRUE(shows(commonText("common.label.gold") + " × 50"));
    // The letter's prestige has no icon: the cultivation follows the two currencies.
    tap(a<ItemButton>().nth(2));
    const std::string xiuweiTip = joinWords({commonText("xinfa.label.xiuwei"), " × ", 300});
    EXPECT_TRUE(shows(xiuweiTip));
    // A currency's box is as wide as its text has characters at the tip's font size, and one line high.
    EXPECT_EQ(a<TipLayer>().find()->size(), (Size{ink_stringLength(xiuweiTip) * 10.0, 20}));
    screenshot("mail/letter");
    tap(a<ItemButton>().nth(3));
    EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
    tapAt({20, 300});
    tap("mail.label.last");
    EXPECT_TRUE(tipped("mail.label.first"));
    const int xiuwei = g_leadHero.xiuwei, prestige = g_leadHero.prestige;
    tap("mail.label.getReward");
    EXPECT_FALSE(shows(a<ItemButton>().in(a<MailLetter>())));
    // The client counts what the server paid.
    EXPECT_EQ(g_leadHero.xiuwei, xiuwei + 300);
    EXPECT_EQ(g_leadHero.prestige, prestige + 100);
    EXPECT_EQ(record().xiuwei, g_leadHero.xiuwei);
    expectSamePurse();

    tap("mail.label.next");
    EXPECT_FALSE(isButtonMarked(BTN_MAIL));
    tap(sandbox::inLanguageOf(edition, "[观看战报]", "[Xem trận]"));
    waitFor<SingleBattleLayer>();
    tap("battle.label.result");
    tap("common.label.conform");

    tap("mail.label.cancel");
    EXPECT_EQ(mailbox.state(), MailLayer::MailState::MAIL_STATE_LIST);
    tap(compensation);
    EXPECT_EQ(server.count<Packet_C2S_Mail_Read>(), 2);
    tap("common.label.delete");
    tap("common.label.ok");
    EXPECT_FALSE(shows(compensation));
    tap(picture("UI/pager_next_1.png"));
    EXPECT_TRUE(shows("2/2"));
    tap("mail.label.deleteAll");
    tap("common.label.ok");
    EXPECT_THAT(server.last<Packet_C2S_Mail_Del>().mail_id, ElementsAre(894, 893));
    EXPECT_TRUE(shows("1/1"));

    // On the only page both arrows stay enabled, and neither asks for a page.
    const std::vector<Node*> arrows = a<Button>().in(a<Pager>()).all();
    ASSERT_EQ(arrows.size(), 2U);
    for (const Node* arrow : arrows) EXPECT_TRUE(dynamic_cast<const Button&>(*arrow).isEnabled());
    const int queries = server.count<Packet_C2S_Mail_Query>();
    tap(picture("UI/pager_previous_1.png"));
    tap(picture("UI/pager_next_1.png"));
    EXPECT_EQ(server.count<Packet_C2S_Mail_Query>(), queries);
    EXPECT_TRUE(shows("1/1"));
}

// The championship mails its scores, and links the season's final through the report server that keeps it.
TEST_F(MailJourney, AChampionshipLetterShowsItsScoresAndReplaysItsFinalWithTheResult) {
    enterGameAsVeteran();
    MailLayer::show();
    tap(picture("UI/pager_next_1.png"));
    tap("争霸赛季奖励");
    tap(a<ItemButton>().nth(0));
    EXPECT_TRUE(shows(commonText("ASSET_CHAMPION_SCORE") + " × 200"));
    tap(a<ItemButton>().nth(1));
    EXPECT_TRUE(shows(commonText("ASSET_CHAMPION_SUPREME_SCORE") + " × 50"));
    EXPECT_EQ(countOf(a<ItemButton>().in(a<MailLetter>())), 2);

    const auto& scores = server.player().state<sandbox::Championship>();
    const auto championScore = scores.championScore, promotionScore = scores.promotionScore;
    tap("mail.label.getReward");
    EXPECT_FALSE(shows(a<ItemButton>().in(a<MailLetter>())));
    EXPECT_EQ(scores.championScore, championScore + 200);
    EXPECT_EQ(scores.promotionScore, promotionScore + 50);

    tap("[观看决赛]");
    waitFor<SingleBattleLayer>();
    tap("battle.label.result");
    EXPECT_TRUE(shows(a<ChampionResultPopup>()));
}

TEST_F(MailJourney, NoticesMoveNeitherADeletionNorThePageBeyondTheLast) {
    enterGameAsVeteran();
    MailLayer::show();
    tap(picture("UI/pager_next_1.png"));
    push(Packet_s2c_Mail_Count{.total = 3});
    EXPECT_EQ(server.last<Packet_C2S_Mail_Query>().offset, 0);

    push(Packet_s2c_Mail_Count{.total = 7});
    tap(picture("UI/pager_next_1.png"));
    tap(picture("UI/mail_delete_1.png").nth(0));
    push(Packet_S2C_Mail_New{});
    EXPECT_TRUE(shows("1/2"));
    tap("common.label.ok");
    EXPECT_THAT(server.last<Packet_C2S_Mail_Del>().mail_id, ElementsAre(895));
}

// Eleven letters make three pages, the last of one letter: the next arrow goes no further, and deleting the page
// deletes that letter alone. A refused deletion of a letter whose attachments wait leaves its row in place.
TEST_F(MailJourney, ElevenLettersMakeThreePagesAndTheLastDeletesItsOneLetter) {
    enterGameAsVeteran();
    for (int letter = 0; letter < 3; ++letter) sandbox::deliverPhoneBindingReward(server, server.player());
    MailLayer::show();
    settle();
    EXPECT_TRUE(shows("1/3"));
    ASSERT_TRUE(g_kAllMail.front().holdsAttachments());

    server.answerWith<Packet_C2S_Mail_Del>(Packet_S2C_Mail_Del{.result = MailResult::RET_MAIL_NO_FIND});
    tap(picture("UI/mail_delete_1.png").nth(0));
    EXPECT_TRUE(shows(commonText("mail.label.deleteTip", 1)));
    tap("common.label.ok");
    waitWhileBusy();
    server.restore<Packet_C2S_Mail_Del>();
    EXPECT_EQ(server.last<Packet_C2S_Mail_Del>().mail_id.size(), 1U);
    EXPECT_EQ(g_kAllMail.size(), 5U);
    EXPECT_TRUE(shows("1/3"));

    tap(picture("UI/pager_next_1.png"));
    tap(picture("UI/pager_next_1.png"));
    EXPECT_TRUE(shows("3/3"));
    const int queries = server.count<Packet_C2S_Mail_Query>();
    tap(picture("UI/pager_next_1.png"));
    EXPECT_EQ(server.count<Packet_C2S_Mail_Query>(), queries);
    EXPECT_TRUE(shows("3/3"));

    ASSERT_EQ(g_kAllMail.size(), 1U);
    const int last = g_kAllMail.front().mail_id;
    tap("mail.label.deleteAll");
    EXPECT_TRUE(shows(commonText("mail.label.deleteTip", 1)));
    tap("common.label.ok");
    EXPECT_THAT(server.last<Packet_C2S_Mail_Del>().mail_id, ElementsAre(last));
    EXPECT_TRUE(shows("1/2"));
}

// A deletion's answer names no mail: one that comes when none was asked for leaves the page that the player reads.
TEST_F(MailJourney, ADeletionAnswerThatNothingAskedForMovesNoPage) {
    enterGameAsVeteran();
    MailLayer::show();
    tap(picture("UI/pager_next_1.png"));
    ASSERT_TRUE(shows("2/2"));
    const int counts = server.count<Packet_c2s_Mail_Count>();
    push(Packet_S2C_Mail_Del{.result = MailResult::Ok});
    EXPECT_EQ(server.count<Packet_c2s_Mail_Count>(), counts);
    EXPECT_TRUE(shows("2/2"));
}

TEST_F(MailJourney, ClosingLetsThePageAndAnUnshownNoticeGo) {
    enterGameAsVeteran();
    MailLayer::show();
    tap(picture("UI/pager_next_1.png"));
    ASSERT_TRUE(shows("2/2"));
    // A notice whose count has not come back by the time the mailbox closes moves no page.
    server.ignore<Packet_c2s_Mail_Count>();
    push(Packet_S2C_Mail_New{});
    tapClose(a<MailLayer>());
    server.restore<Packet_c2s_Mail_Count>();
    EXPECT_TRUE(g_kAllMail.empty());
    EXPECT_TRUE(g_bHasUnreadMail);

    MailLayer::show();
    settle();
    EXPECT_TRUE(shows("2/2"));
    ASSERT_FALSE(g_kAllMail.empty());
    tapClose(a<MailLayer>());

    // One that comes while the mailbox is closed fetches the page at once, and takes the next opening to the first.
    push(Packet_S2C_Mail_New{});
    EXPECT_FALSE(g_kAllMail.empty());
    MailLayer::show();
    settle();
    EXPECT_TRUE(shows("1/2"));
}

// The player gives up waiting for a letter and turns the page: the letter's late text opens nothing over that page.
TEST_F(MailJourney, ALetterThatComesAfterThePlayerTurnedThePageStaysShut) {
    enterGameAsVeteran();
    MailLayer::show();
    settle();
    const std::string compensation = sandbox::inLanguageOf(edition, "维护补偿", "Bồi thường bảo trì");
    server.holdReplies();
    tap(compensation);
    advance(REPLY_TIMEOUT + 1);
    tap(picture("UI/pager_next_1.png"));
    server.releaseReplies();
    settle();

    EXPECT_FALSE(shows(a<MailLetter>()));
    EXPECT_TRUE(shows("2/2"));
}

// The player gives up waiting for a deletion, closes the mailbox and reads a letter in a new one: the late answer
// takes that letter back to no list.
TEST_F(MailJourney, ADeletionAnsweredAfterTheMailboxClosedLeavesTheNextOneOnItsLetter) {
    enterGameAsVeteran();
    MailLayer::show();
    settle();
    const std::string compensation = sandbox::inLanguageOf(edition, "维护补偿", "Bồi thường bảo trì");
    answerAfterThePlayerWentOn<Packet_C2S_Mail_Del>(
        [&] {
            tap(picture("UI/mail_delete_1.png").nth(1));
            tap("common.label.ok");
        },
        REPLY_TIMEOUT + 1,
        [&] {
            tapClose(a<MailLayer>());
            MailLayer::show();
            settle();
            tap(compensation);
            ASSERT_TRUE(shows(a<MailLetter>()));
        },
        Packet_S2C_Mail_Del{.result = MailResult::Ok});
    EXPECT_TRUE(shows(a<MailLetter>()));
}

// The player gives up waiting for a row's deletion and reads a letter: the late answer closes that letter only if it
// was one of those deleted.
TEST_F(MailJourney, ALateDeletionClosesOnlyALetterThatItDeleted) {
    enterGameAsVeteran();
    MailLayer::show();
    settle();
    const std::string compensation = sandbox::inLanguageOf(edition, "维护补偿", "Bồi thường bảo trì");
    const std::string challenge = sandbox::inLanguageOf(edition, "有人向您发起了挑战", "Có người khiêu chiến bạn");
    const auto deleteTheChallenge = [&] {
        tap(picture("UI/mail_delete_1.png").nth(1));
        tap("common.label.ok");
    };
    answerAfterThePlayerWentOn<Packet_C2S_Mail_Del>(
        deleteTheChallenge, REPLY_TIMEOUT + 1, [&] { tap(compensation); },
        Packet_S2C_Mail_Del{.result = MailResult::Ok});
    EXPECT_TRUE(shows(a<MailLetter>()));
    EXPECT_TRUE(shows(compensation));
    server.restore<Packet_C2S_Mail_Del>();

    tap("mail.label.cancel");
    answerAfterThePlayerWentOn<Packet_C2S_Mail_Del>(
        deleteTheChallenge, REPLY_TIMEOUT + 1, [&] { tap(challenge); }, Packet_S2C_Mail_Del{.result = MailResult::Ok});
    EXPECT_FALSE(shows(a<MailLetter>()));
}

// A late deletion takes the store back to the first page while the player reads a letter of the second that it
// spared: previous and next step from the place where that letter stood, not from the store's end.
TEST_F(MailJourney, PreviousFromALetterThatTheStoreNoLongerHoldsStepsFromItsPlace) {
    enterGameAsVeteran();
    MailLayer::show();
    settle();
    tap(picture("UI/pager_next_1.png"));
    EXPECT_TRUE(shows("2/2"));
    const std::string firstOfPage = sandbox::inLanguageOf(edition, "江湖快报第2期", "Tin Nhanh Giang Hồ số 2");
    answerAfterThePlayerWentOn<Packet_C2S_Mail_Del>(
        [&] {
            tap(picture("UI/mail_delete_1.png").nth(2));
            tap("common.label.ok");
        },
        REPLY_TIMEOUT + 1, [&] { tap(firstOfPage); }, Packet_S2C_Mail_Del{.result = MailResult::Ok});
    settle();
    ASSERT_TRUE(shows(a<MailLetter>()));
    ASSERT_TRUE(std::ranges::none_of(g_kAllMail, [&](const Mail& mail) { return mail.title == firstOfPage; }))
        << "the store holds the first page again";
    const int reads = server.count<Packet_C2S_Mail_Read>();
    tap("mail.label.last");
    EXPECT_TRUE(tipped("mail.label.first")) << "the letter stood first on its page";
    EXPECT_EQ(server.count<Packet_C2S_Mail_Read>(), reads);
    EXPECT_TRUE(shows(firstOfPage));
}

TEST_F(MailJourney, ThePageLastShownOutlastsALogin) {
    enterGameAsVeteran();
    MailLayer::show();
    tap(picture("UI/pager_next_1.png"));
    tapClose(a<MailLayer>());

    server.dropConnections();
    tap("common.label.connAgain");
    waitWhileBusy();
    settle();
    EXPECT_EQ(server.last<Packet_C2S_Mail_Query>().offset, MAIL_ONE_PAGE_NUM);
    MailLayer::show();
    settle();
    EXPECT_TRUE(shows("2/2"));
}

}  // namespace
}  // namespace ink::test
