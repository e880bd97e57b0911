#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_arena.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/arena/ArenaExchangeLayer.h"
#include "game/screens/arena/ArenaExchangePopup.h"
#include "game/screens/arena/ArenaLadder.h"
#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/bag/HeroFigureBox.h"
#include "game/screens/bag/TargetHeroInfoLayer.h"
#include "game/screens/battle/FightResultNode.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/rankings/RankingLayer.h"
#include "game/state/ArenaStore.h"
#include "game/state/Cooldowns.h"
#include "game/state/MailStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Vip.h"
#include "game/tables/xml_prestExchange.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/RewardLayer.h"
#include "platform/base/Clock.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Language.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// The veteran stands at 120; the rival right above him at 117, the arena's first at 1.
constexpr int OWN_RANKING = 120, RIVAL_ABOVE = 117, FIRST = 1;

class ArenaJourney : public Journey {
protected:
    /// From the daily events, as a player goes there.
    ArenaLayer& openArena() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        waitFor<DailyLayer>();
        tap(picture("UI/054.png").in(a<DailyLayer>()));
        EXPECT_EQ(server.count<Packet_C2S_LoginArena>(), 1);
        return waitFor<ArenaLayer>();
    }

    /// Scrolls the ladder towards its start until the card is in view, and taps its head.
    void challenge(ArenaLayer& arena, int ranking) {
        Button* head = arena.opponents().headOf(ranking);
        ASSERT_NE(head, nullptr) << ranking;
        for (int page = 0; page < 3 && !shows(*head); ++page) {
            tap(picture("UI/pager_previous_1.png").in(a<ArenaLayer>()));
            advance(0.5);
        }
        tap(*head);
        settle();
    }

    void watchFight() {
        waitFor<SingleBattleLayer>();
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
    }
};

TEST_BOTH_EDITIONS(ArenaJourney, ChallengesTheRivalAboveWatchesTheFightAndClearsTheCooldown) {
    enterGameAsVeteran();
    ArenaLayer& arena = openArena();
    EXPECT_EQ(arena.tag(), ARENA_LAYER_TAG) << "the arena carries its screen tag";
    EXPECT_EQ(g_leadHero.areaLvl, OWN_RANKING);
    EXPECT_TRUE(shows(text("0/10").in(a<ArenaLayer>())));
    EXPECT_TRUE(shows(text(townsName("燕归人")).in(a<ArenaLayer>()))) << "the top fight";
    screenshot("arena/ladder");
    // The top fight is the champion's own against the second, which the player only watches.
    const ArenaFirstReport top = arenaState.info->first_report_list.at(0);
    SingleBattleLayer::playReport({.id = top.report_id});
    waitFor<SingleBattleLayer>();
    tap("battle.label.result");
    const FightWonPopup& watched = waitFor<FightWonPopup>();
    advance(1);
    EXPECT_TRUE(shows(text(top.attack_name).in(watched)));
    EXPECT_TRUE(shows(text(top.target_name).in(watched)));
    EXPECT_FALSE(shows(text(g_leadHero.rolename).in(watched)));
    tap("common.label.conform");
    waitUntilGone(a<SingleBattleLayer>());

    const int prestige = g_leadHero.prestige;
    tap(*arena.opponents().headOf(OWN_RANKING));
    EXPECT_TRUE(tipped("RACE_9"));
    EXPECT_EQ(server.count<Packet_C2S_ArenaPK>(), 0);

    challenge(arena, RIVAL_ABOVE);
    EXPECT_EQ(server.last<Packet_C2S_ArenaPK>().pk_ranking, RIVAL_ABOVE);
    watchFight();
    ArenaLayer& after = waitFor<ArenaLayer>();
    EXPECT_EQ(g_leadHero.areaLvl, RIVAL_ABOVE);
    EXPECT_EQ(g_leadHero.prestige, prestige + 60);
    EXPECT_EQ(record().prestige, g_leadHero.prestige);
    EXPECT_TRUE(shows(text("1/10").in(a<ArenaLayer>())));
    EXPECT_TRUE(shows(text(std::to_string(RIVAL_ABOVE)).in(a<ArenaLayer>())));
    EXPECT_TRUE(shows(containing(joinWords({commonText("battle.label.AernaUp"), RIVAL_ABOVE}))));
    // The outcome is a word of the line's sentence, written small within it, and ends in the plain comma in either
    // edition.
    EXPECT_TRUE(shows(containing(edition == Edition::Vietnamese ? "thành công," : "成功,")));
    // The rival's name follows the words before it as a word of the sentence: after a blank in Vietnamese, and
    // touching them in Chinese.
    const std::string challenged = commonText("battle.label.AernaReportTip1");
    EXPECT_EQ(challenged.ends_with(' '), edition == Edition::Vietnamese) << challenged;
    const Target before = text(challenged).in(a<ArenaLayer>());
    const Rect rival = text(arenaState.info->report_list.back().target_name).near(before).find()->screenBounds();
    EXPECT_NEAR(rival.x, before.find()->screenBounds().right(), 0.5);
    EXPECT_TRUE(shows(text("arena.label.clearCD")));
    EXPECT_GT(cooldownLeft(CD_ARENA_CHALLENGE), 0);
    screenshot("arena/won");

    // A challenge during the cooldown is sent, and the server refuses it.
    challenge(after, FIRST);
    EXPECT_TRUE(tipped("battle.label.arenaCDing"));

    const double gold = g_leadHero.golds;
    tap("arena.label.clearCD");
    screenshot("arena/clear-question");
    tap("common.label.yes");
    settle();
    EXPECT_EQ(server.last<Packet_C2S_ClearCDTime>().cd_id, CD_ARENA_CHALLENGE);
    EXPECT_EQ(server.last<Packet_C2S_ClearCDTime>().gold, 1U);
    EXPECT_EQ(g_leadHero.golds, gold - 1);
    EXPECT_FALSE(shows(text("arena.label.clearCD")));
    expectSamePurse();

    // The first of the arena is too strong for him: the run of wins ends.
    challenge(after, FIRST);
    watchFight();
    EXPECT_EQ(arenaState.info->win_count, 0);
    EXPECT_EQ(g_leadHero.areaLvl, RIVAL_ABOVE);
    EXPECT_TRUE(shows(text("2/10").in(a<ArenaLayer>())));
}

TEST_F(ArenaJourney, AnotherOpeningBuildsTheArenaAnewThroughAHalfSecondFade) {
    enterGameAsVeteran();
    const ArenaLayer& first = openArena();
    const Handle<const ArenaLayer> left(first);
    const double before = Clock::now();
    ArenaLayer::show();
    settle();
    EXPECT_NEAR(Clock::now() - before, 0.5, 0.05) << "the fade, through which the client settles";
    EXPECT_FALSE(left) << "the arena is built anew in a scene of its own";
    EXPECT_TRUE(shows(a<ArenaLayer>()));
}

TEST_BOTH_EDITIONS(ArenaJourney, ADefenceIsToldAndAReplyAfterLeavingIsStillBooked) {
    enterGameAsVeteran();
    ArenaLayer& arena = openArena();
    challenge(arena, RIVAL_ABOVE);
    watchFight();
    const int letters = mailCounts.total;
    // The ladder stays where the player scrolled it: the defence held and brought no new ladder.
    const Button* head = arena.opponents().headOf(arenaState.info->receiver_list.front().ranking);
    ASSERT_NE(head, nullptr);
    const Rect built = head->screenBounds();
    tap(picture("UI/pager_previous_1.png").in(a<ArenaLayer>()));
    advance(0.5);
    const Rect scrolled = head->screenBounds();
    ASSERT_NE(scrolled, built) << "scrolled away from where a new ladder stands";
    jump(31);
    EXPECT_TRUE(shows(text("battle.label.AernaReportTip2").in(a<ArenaLayer>())));
    ASSERT_EQ(arena.opponents().headOf(arenaState.info->receiver_list.front().ranking), head) << "the same cards";
    EXPECT_EQ(head->screenBounds(), scrolled);
    screenshot("arena/defended");
    // A letter tells of the defence too, and heads the mailbox unread.
    EXPECT_EQ(mailCounts.total, letters + 1);
    ASSERT_FALSE(g_kAllMail.empty());
    EXPECT_EQ(g_kAllMail.front().title,
              sandbox::inLanguageOf(edition, "有人向您发起了挑战", "Có người khiêu chiến bạn"));
    EXPECT_EQ(g_kAllMail.front().is_open, 0);
    EXPECT_TRUE(g_bHasUnreadMail);
    // Its report shows the rival attacking the player's own side, which holds.
    const ArenaPKReport& defence = arenaState.info->report_list.back();
    SingleBattleLayer::playReport({.id = defence.report_id});
    waitFor<SingleBattleLayer>();
    EXPECT_TRUE(shows(text(defence.target_name).in(a<SingleBattleLayer>())));
    EXPECT_TRUE(shows(text(g_leadHero.rolename).in(a<SingleBattleLayer>())));
    tap("battle.label.result");
    waitFor<FightWonPopup>();
    tap("common.label.conform");
    waitFor<ArenaLayer>();
    // The chat link stands 20 after the play link on every line.
    const Rect play = containing(commonText("castellan.label.lookup")).in(a<ArenaLayer>()).find()->screenBounds();
    const Rect post = containing(commonText("battle.label.sendreport")).in(a<ArenaLayer>()).find()->screenBounds();
    EXPECT_NEAR(post.x, play.x + play.width + 20, 0.5);

    // A name is shown as it was sent, markup and placeholders included.
    push(Packet_S2C_ArenaPKResultNtf{.pk_position = 300, .result = 1, .report_id = 9, .target_name = "<b>{0}</b>"});
    EXPECT_TRUE(shows(text("<b>{0}</b>").in(a<ArenaLayer>())));

    // The cooldown is cleared by the server, and the next answer comes only once the player has given up waiting and
    // gone back to town.
    server.player().state<sandbox::Cooldowns>().byId.erase(CD_ARENA_CHALLENGE);
    server.holdReplies();
    challenge(waitFor<ArenaLayer>(), OWN_RANKING - 8);
    advance(REPLY_TIMEOUT + 1);
    tap(picture("UI/ui_7_55_1.png").in(a<ArenaLayer>()));
    waitFor<SceneLayer>();
    server.releaseReplies();
    waitFor<SceneLayer>();
    settle();
    EXPECT_EQ(g_leadHero.areaLvl, OWN_RANKING - 8);
    EXPECT_EQ(g_leadHero.prestige, record().prestige);
    EXPECT_EQ(arenaState.info->pk_count, 2);
    EXPECT_GT(cooldownLeft(CD_ARENA_CHALLENGE), 0);

    // Tried again from below while he is away, he loses: the attacker takes his place and leaves him his own.
    const int below = std::ranges::max(arenaState.info->receiver_list, {}, &ArenaPKObject::ranking).ranking;
    ASSERT_GT(below, OWN_RANKING - 8);
    jump(31);
    EXPECT_EQ(g_leadHero.areaLvl, below);
    EXPECT_EQ(record().areaLvl, below);
    ArenaLayer::enter();
    waitFor<ArenaLayer>();
    EXPECT_TRUE(shows(text(std::to_string(below)).in(a<ArenaLayer>())));
    const ArenaPKReport& lost = arenaState.info->report_list.back();
    EXPECT_EQ(lost.result, ATTACKER_WON);
    EXPECT_EQ(lost.is_attack, 0);
    EXPECT_EQ(lost.attack_ranking, below);
    EXPECT_EQ(lost.target_ranking, OWN_RANKING - 8);
}

// The hero page opened from the arena gives the ranking that the arena and the server give, also when a defence lost
// while the page is open sends the player down the ladder.
TEST_BOTH_EDITIONS(ArenaJourney, TheHeroPageAndTheArenaGiveOneRanking) {
    enterGameAsVeteran();
    ArenaLayer& arena = openArena();
    const auto rankLine = [](int ranking) { return text(commonText("tip.area.lvl", ranking)).in(a<HeroFigureBox>()); };
    challenge(arena, RIVAL_ABOVE);
    watchFight();
    jump(31);
    ASSERT_EQ(arenaState.info->report_list.back().result, 1) << "the first defence holds";
    // Beaten by the first, he keeps his place; the second defence, lost, is on its way.
    server.player().state<sandbox::Cooldowns>().byId.erase(CD_ARENA_CHALLENGE);
    challenge(waitFor<ArenaLayer>(), FIRST);
    watchFight();
    tap(text("common.text.general").in(a<ArenaLayer>()));
    waitFor<BaseLayer>();
    settle();
    EXPECT_TRUE(shows(rankLine(RIVAL_ABOVE)));
    jump(31);
    const int below = record().areaLvl;
    ASSERT_GT(below, RIVAL_ABOVE) << "the second defence is lost";
    EXPECT_EQ(g_leadHero.areaLvl, below);
    EXPECT_TRUE(shows(rankLine(below)));
    EXPECT_FALSE(shows(rankLine(RIVAL_ABOVE)));
    screenshot("arena/hero-page-ranking");
    tapClose(a<BaseLayer>());
    waitUntilGone(a<BaseLayer>());
    EXPECT_EQ(arenaState.info->ranking, below);
    EXPECT_TRUE(shows(text(std::to_string(below)).in(a<ArenaLayer>())));
}

// From the fourth fight of his own the lower list scrolls, with the newest line in view. A fight posted to the chat
// may be posted again only once more than twenty seconds have passed.
TEST_F(ArenaJourney, AFourthOwnFightScrollsAndAPostWaitsTwentySeconds) {
    enterGameAsVeteran();
    openArena();
    ASSERT_TRUE(arenaState.info->report_list.empty());
    for (int fight = 0; fight < 4; ++fight) {
        push(Packet_S2C_ArenaPKResultNtf{.pk_position = 300 + fight,
                                         .result = 1,
                                         .report_id = static_cast<ReportID>(50 + fight),
                                         .target_name = "Rival" + std::to_string(fight)});
    }
    settle();
    EXPECT_TRUE(shows(text("Rival3").in(a<ArenaLayer>()))) << "the newest line is in view";
    EXPECT_FALSE(shows(text("Rival0").in(a<ArenaLayer>()))) << "the first has scrolled out above";

    const Target post = containing(commonText("battle.label.sendreport")).in(a<ArenaLayer>()).nth(0);
    tap(post);
    EXPECT_EQ(server.count<Packet_C2S_ChatMsg>(), 1);
    // Whole seconds are counted: nineteen and a little are still within the pause, twenty-one past it.
    advance(19);
    tap(post);
    EXPECT_TRUE(tipped("action.tip.timeStamp"));
    EXPECT_EQ(server.count<Packet_C2S_ChatMsg>(), 1);
    advance(2);
    tap(post);
    EXPECT_EQ(server.count<Packet_C2S_ChatMsg>(), 2);
}

TEST_BOTH_EDITIONS(ArenaJourney, BuysAChallengeAndExchangesPrestige) {
    enterGameAsVeteran();
    openArena();
    const double gold = g_leadHero.golds;
    tap(text("common.label.buy").in(a<ArenaLayer>()));
    // The question runs as one sentence: its price and its verb in small letters.
    if (edition == Edition::Vietnamese) {
        EXPECT_TRUE(shows(containing("dùng 5 vàng mua 1 lượt khiêu chiến?")));
    }
    tap("common.label.yes");
    settle();
    EXPECT_EQ(server.count<Packet_C2S_BuyChallengeCount>(), 1);
    EXPECT_EQ(g_leadHero.golds, gold - 5);
    EXPECT_TRUE(shows(text("0/11").in(a<ArenaLayer>())));
    expectSamePurse();

    tap(picture("UI/669.png").in(a<ArenaLayer>()));
    auto& shop = waitFor<ArenaExchangeLayer>();
    waitFor(text("seller.label.rest").in(a<ArenaExchangeLayer>()));
    EXPECT_TRUE(shows(text("RACE_24").in(a<ArenaExchangeLayer>()))) << "the first row out of reach";
    screenshot("arena/shop");
    // The goods stand on their quality frames, a hero card with its corner mark, and without the bag's glow.
    EXPECT_TRUE(shows(picture("UI/ui_4_168.png").in(shop)));
    EXPECT_FALSE(shows(a<DynamicActionSprite>().in(shop)));
    // Two cards within reach take one line, and the list still stands 240 high.
    EXPECT_DOUBLE_EQ(dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(shop))).content().height(), 240);

    const PrestigeGood& good = g_prestExchange->at(1);
    const int prestige = g_leadHero.prestige;
    tap(*shop.exchangeButton(good.item_id));
    auto& popup = waitFor<ArenaExchangePopup>();
    // A 0 empties the field, which then shows the one that it counts as, and leaving it puts the one back.
    tap(popup.countField());
    director().pressKey(Key::End);
    director().pressKey(Key::Backspace);
    director().typeText("0");
    settle();
    EXPECT_EQ(popup.countField().text(), "");
    EXPECT_TRUE(shows(text("1").in(popup.countField())));
    director().clearTextFocus();
    settle();
    EXPECT_EQ(popup.countField().text(), "1");
    type(popup.countField(), "2");
    screenshot("arena/exchange");
    tap(text("shake.label.exchange").in(a<ArenaExchangePopup>()));
    if (edition == Edition::Vietnamese) {
        EXPECT_TRUE(shows(containing(fmt::format("Dùng {} danh vọng để đổi", 2 * good.cost))));
    }
    tap("common.label.yes");
    settle();
    EXPECT_EQ(server.last<Packet_C2S_ExchangePrestige>().model_id, good.item_id);
    EXPECT_EQ(server.last<Packet_C2S_ExchangePrestige>().count, 2);
    EXPECT_EQ(g_leadHero.prestige, prestige - 2 * good.cost);
    EXPECT_EQ(arenaState.exchangesLeft.at(good.item_id), 3);
    EXPECT_TRUE(tipped("RESULT_4436_9"));
}

// A card's name opens the hero page for the player's own and asks for another player's heroes; a challenge with none
// left and a purchase beyond the gold are refused before anything is sent; a purchase the server refuses is told, and
// its button comes back.
TEST_BOTH_EDITIONS(ArenaJourney, NamesOpenHeroesAndRefusalsComeBeforeOrAfterTheRequest) {
    enterGameAsVeteran();
    ArenaLayer& arena = openArena();
    tap(text(g_leadHero.rolename).in(arena.opponents()));
    waitFor<BaseLayer>();
    EXPECT_EQ(server.count<Packet_C2S_GetTargetHeroesDetailByName>(), 0);
    tapClose(a<BaseLayer>());
    waitUntilGone(a<BaseLayer>());

    const auto rival = std::ranges::find(arenaState.info->receiver_list, RIVAL_ABOVE, &ArenaPKObject::ranking);
    ASSERT_NE(rival, arenaState.info->receiver_list.end());
    const std::string rivalName = rival->target_name;
    server.holdReplies();
    tap(text(rivalName).in(arena.opponents()));
    EXPECT_TRUE(ProgressHUD::isOpen());
    server.releaseReplies();
    ASSERT_EQ(server.count<Packet_C2S_GetTargetHeroesDetailByName>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_GetTargetHeroesDetailByName>().charac_name, rivalName);
    waitFor<TargetHeroInfoLayer>();
    tapClose(a<TargetHeroInfoLayer>());
    waitUntilGone(a<TargetHeroInfoLayer>());

    arenaState.info->pk_count = arenaState.info->max_pk_count;
    challenge(arena, RIVAL_ABOVE);
    EXPECT_TRUE(tipped("battle.label.notEnoughArenaTimes"));
    EXPECT_EQ(server.count<Packet_C2S_ArenaPK>(), 0);
    arenaState.info->pk_count = 0;

    const double gold = g_leadHero.golds;
    g_leadHero.golds = 4;
    tap(text("common.label.buy").in(a<ArenaLayer>()));
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_FALSE(shows(text("common.label.yes")));
    g_leadHero.golds = gold;

    server.ignore<Packet_C2S_BuyChallengeCount>();
    tap(text("common.label.buy").in(a<ArenaLayer>()));
    screenshot("arena/buy-question");
    tap("common.label.yes");
    settle();
    EXPECT_EQ(server.count<Packet_C2S_BuyChallengeCount>(), 1);
    EXPECT_FALSE(ProgressHUD::isOpen()) << "a purchase waits without the busy indicator";
    const Button& buy = *waitFor(text("common.label.buy").in(a<ArenaLayer>())).findAncestor<Button>();
    EXPECT_FALSE(buy.isEnabled()) << "while the purchase waits";
    push(Packet_S2C_BuyChallengeCountResult{.result = ArenaBuyResult::Failed, .gold = gold});
    EXPECT_TRUE(tipped("common.label.buyFailed"));
    EXPECT_TRUE(buy.isEnabled());
    EXPECT_TRUE(shows(text("0/10").in(a<ArenaLayer>())));
    EXPECT_EQ(g_leadHero.golds, gold);
}

// The buy button stops at the VIP limit and is not there below VIP 1; the cooldown is red from an hour left, cyan
// under it, and goes with its button when it runs out.
TEST_F(ArenaJourney, PurchasesStopAtTheVipLimitAndTheCooldownTellsItsHourByColour) {
    enterGameAsVeteran();
    setCooldown(CD_ARENA_CHALLENGE, 3601);
    openArena();
    const auto clockColour = [this](const char* shown) {
        return dynamic_cast<const Label&>(waitFor(text(shown).in(a<ArenaLayer>()))).color();
    };
    advance(1);
    EXPECT_EQ(clockColour("01:00:00"), Color::RED);
    advance(1);
    EXPECT_EQ(clockColour("00:59:59"), (Color{0, 255, 255}));
    advance(3600);
    EXPECT_FALSE(shows(text("battle.label.arenaCD").in(a<ArenaLayer>())));
    EXPECT_FALSE(shows(text("arena.label.clearCD").in(a<ArenaLayer>())));

    arenaState.info->max_pk_count = FREE_CHALLENGES + vipPrivilege(VipPrivilege::ArenaBuys);
    tap(text("common.label.buy").in(a<ArenaLayer>()));
    EXPECT_TRUE(tipped("common.label.vipBuyTimesFailed"));
    EXPECT_EQ(server.count<Packet_C2S_BuyChallengeCount>(), 0);

    g_leadHero.vip_level = 0;
    ArenaLayer::show();
    waitFor<ArenaLayer>();
    settle();
    EXPECT_FALSE(shows(text("common.label.buy").in(a<ArenaLayer>())));
}

// An exchange answered after the wait gave up, on the shop the player stayed on: the card shows what is left, the
// prestige is booked, and no tip tells of it there.
TEST_F(ArenaJourney, AnExchangeAnsweredAfterTheWaitRanOutIsBookedWithoutATip) {
    enterGameAsVeteran();
    openArena();
    tap(picture("UI/669.png").in(a<ArenaLayer>()));
    auto& shop = waitFor<ArenaExchangeLayer>();
    waitFor(text("seller.label.rest").in(shop));
    const PrestigeGood& good = g_prestExchange->at(1);
    const int prestige = g_leadHero.prestige;
    answerAfterThePlayerWentOn<Packet_C2S_ExchangePrestige>(
        [&] {
            tap(*shop.exchangeButton(good.item_id));
            tap(text("shake.label.exchange").in(waitFor<ArenaExchangePopup>()));
            tap("common.label.yes");
        },
        REPLY_TIMEOUT + 1, [] {},
        Packet_S2C_ExchangePrestige{.result = PrestigeExchangeResult::Exchanged,
                                    .prestige = prestige - good.cost,
                                    .model_id = good.item_id,
                                    .number = 0});
    advance(0.1);
    EXPECT_EQ(g_leadHero.prestige, prestige - good.cost);
    EXPECT_TRUE(shows(text(commonText("seller.label.rest", 0)).in(shop)));
    EXPECT_FALSE(shop.exchangeButton(good.item_id)->isEnabled());
    EXPECT_FALSE(tipped("RESULT_4436_9"));
}

TEST_BOTH_EDITIONS(ArenaJourney, TheBannersButtonsHoldTheirCaptions) {
    enterGameAsVeteran();
    openArena();
    advance(1);
    for (const char* caption : {"UI/669.png", "UI/090.png"}) {
        const Node& lettering = *picture(caption).in(a<ArenaLayer>()).find();
        const Rect letters = lettering.screenBounds();
        const Rect button = lettering.findAncestor<Button>()->screenBounds();
        EXPECT_GE(letters.x, button.x) << caption << " spills out of its button";
        EXPECT_LE(letters.right(), button.right()) << caption << " spills out of its button";
    }
}

TEST_BOTH_EDITIONS(ArenaJourney, TheDailyRewardIsClaimedInTheArena) {
    enterGameAsVeteran();
    openArena();
    const int prestige = g_leadHero.prestige;
    tap(picture("UI/090.png").in(a<ArenaLayer>()));
    tap(picture("UI/029.png").in(a<RewardLayer>()));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_ReceiveRankingReward>(), 1);
    EXPECT_EQ(g_leadHero.prestige, prestige + 600);
    EXPECT_EQ(g_leadHero.day_reward_state, 0);
    EXPECT_EQ(record().prestige, g_leadHero.prestige);

    // A challenge bought today is today's only.
    tap(text("common.label.buy").in(a<ArenaLayer>()));
    tap("common.label.yes");
    settle();
    EXPECT_TRUE(shows(text("0/11").in(a<ArenaLayer>())));

    // The journey starts at four in the morning, when the server's day turns: the next day's reward is announced and
    // can be claimed in the arena still open.
    auto& arena = waitFor<ArenaLayer>();
    const auto nextDay = [this] {
        for (int half = 0; half < 2; ++half) {
            jump(12 * 3600);
            advance(1);
        }
    };
    nextDay();
    EXPECT_EQ(g_leadHero.day_reward_state, 1);
    EXPECT_EQ(g_leadHero.day_reward_prestige, 600);
    EXPECT_TRUE(g_btn_action.contains(BTN_ARENAREWARD));
    EXPECT_TRUE(waitFor(picture("UI/090.png").in(arena)).findAncestor<Button>()->isEnabled());
    // Left waiting, it is granted by the server at the next turn, and a new one is announced.
    nextDay();
    EXPECT_TRUE(tipped(joinWords({commonText("battle.label.autoGetReward"), ":", "600"})));
    EXPECT_EQ(g_leadHero.prestige, prestige + 1200);
    EXPECT_EQ(record().prestige, g_leadHero.prestige);
    EXPECT_EQ(g_leadHero.day_reward_state, 1);

    // Opened again on the new day, the arena counts its challenges afresh.
    ArenaLayer::enter();
    settle();
    EXPECT_EQ(arenaState.info->max_pk_count, FREE_CHALLENGES);
    EXPECT_TRUE(shows(text("0/10").in(a<ArenaLayer>())));
}

// A claim sent again after the wait for the first gave up is answered twice, the first refused: the busy indicator
// waits on for the answer to the second, whose grant closes the popup that claimed.
TEST_F(ArenaJourney, AClaimSentAgainWaitsForItsOwnAnswer) {
    enterGameAsVeteran();
    openArena();
    server.ignore<Packet_C2S_ReceiveRankingReward>();
    tap(picture("UI/090.png").in(a<ArenaLayer>()));
    tap(picture("UI/029.png").in(a<RewardLayer>()));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_FALSE(ProgressHUD::isOpen());
    tap(picture("UI/029.png").in(a<RewardLayer>()));
    ASSERT_EQ(server.count<Packet_C2S_ReceiveRankingReward>(), 2);

    push(Packet_S2C_ReceiveRankingRewardResult{ArenaRewardResult::Failed});
    EXPECT_TRUE(ProgressHUD::isOpen()) << "the second claim waits for its answer";
    push(Packet_S2C_ReceiveRankingRewardResult{ArenaRewardResult::Claimed, 600});
    EXPECT_FALSE(ProgressHUD::isOpen());
    advance(1);
    EXPECT_FALSE(shows(a<RewardLayer>()));
}

TEST_BOTH_EDITIONS(ArenaJourney, TheStatueShowsTheTopTenWhoseMedalLeadsIntoTheArena) {
    enterGameAsVeteran();
    RankingLayer::ask();
    waitFor<RankingLayer>();
    EXPECT_EQ(server.count<Packet_C2S_MapQueryTenRank>(), 1);
    screenshot("arena/topTen");
    // Only the first place writes its fight power in gold.
    const auto isGolden = [](const Node* label) { return label->color() == Color{255, 205, 0}; };
    ASSERT_GE(countOf(picture("UI/ui_13_393.png").in(a<RankingLayer>())), 1);
    EXPECT_EQ(std::ranges::count_if(a<Label>().in(a<RankingLayer>()).all(), isGolden), 1);
    // Each medal grows while it is pressed.
    for (const char* medalPicture : {"UI/306_1.png", "UI/306_2.png", "UI/306_3.png"}) {
        const Button& medal = *picture(medalPicture).in(a<RankingLayer>()).find()->findAncestor<Button>();
        ASSERT_NE(medal.face(Face::Selected), nullptr) << medalPicture;
        EXPECT_DOUBLE_EQ(medal.face(Face::Selected)->width(), 1.2 * medal.face(Face::Normal)->width()) << medalPicture;
    }
    // Each medal stands just after its caption, as the caption's value would, and not across the block from it.
    const std::vector<Node*> captions =
        text(withPlainColon(commonText("rank.label.arena"))).in(a<RankingLayer>()).all();
    for (const char* medalPicture : {"UI/306_1.png", "UI/306_2.png", "UI/306_3.png"}) {
        const Rect medal = picture(medalPicture).in(a<RankingLayer>()).find()->screenBounds();
        const auto beside = std::ranges::find_if(captions, [&](const Node* caption) {
            return std::abs(caption->screenBounds().center().y - medal.center().y) < 4;
        });
        ASSERT_NE(beside, captions.end()) << medalPicture;
        const double gap = medal.x - (*beside)->screenBounds().right();
        EXPECT_GE(gap, 0) << medalPicture;
        EXPECT_LT(gap, 12) << medalPicture;
    }
    tap(picture("UI/306_1.png").in(a<RankingLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_LoginArena>(), 1);
    waitFor<ArenaLayer>();
}

// The busy indicator gave up on a challenge and the player challenged again in the same arena: the server fights both.
// Both are booked, but only the later one's fight plays, and the earlier answer leaves the player waiting for it.
TEST_F(ArenaJourney, AChallengeSentAgainAfterItsWaitGaveUpPlaysOnlyTheLaterFight) {
    enterGameAsVeteran();
    ArenaLayer& arena = openArena();
    const std::size_t fights = arenaState.info->report_list.size();
    server.ignore<Packet_C2S_ArenaPK>();
    challenge(arena, RIVAL_ABOVE);
    advance(REPLY_TIMEOUT + 1);
    EXPECT_FALSE(ProgressHUD::isOpen());
    challenge(arena, RIVAL_ABOVE);
    EXPECT_EQ(server.count<Packet_C2S_ArenaPK>(), 2);
    const auto fought = [this](bool won) {
        return Packet_S2C_ArenaPKResult{.cd_id = CD_ARENA_CHALLENGE,
                                        .cd_time = 600,
                                        .pk_position = RIVAL_ABOVE,
                                        .result = static_cast<std::int8_t>(won ? ATTACKER_WON : 1),
                                        .report_id = sandbox::recordFight(server.player(), {.won = won}),
                                        .prestige = won ? 60 : 20};
    };
    // "Gained 20 prestige", as this edition writes it.
    const auto gained = [](int prestige) {
        return commonText("common.label.getReward") + std::to_string(prestige) + commonText("common.label.prestige");
    };
    push(fought(false));
    settle();
    EXPECT_TRUE(ProgressHUD::isOpen()) << "the later challenge still waits";
    EXPECT_FALSE(shows(a<SingleBattleLayer>())) << "the earlier fight is not played";
    EXPECT_FALSE(tipped(gained(20)));
    EXPECT_TRUE(shows(text("1/10").in(a<ArenaLayer>())));
    push(fought(true));
    waitFor<SingleBattleLayer>();
    EXPECT_EQ(countOf(a<SingleBattleLayer>()), 1);
    EXPECT_TRUE(tipped(gained(60)));
    tap("battle.label.result");
    EXPECT_TRUE(shows(a<FightWonPopup>())) << "the later fight, which was won";
    tap("common.label.conform");
    waitUntilGone(a<SingleBattleLayer>());
    EXPECT_TRUE(shows(text("2/10").in(a<ArenaLayer>())));
    EXPECT_EQ(arenaState.info->report_list.size(), fights + 2);
    server.restore<Packet_C2S_ArenaPK>();
}

// Four places fill the first block, both medal blocks and a single row, which draws its separator; the player's own
// name there opens the own heroes without asking, a place leads into the arena with the list left open; an empty
// list still shows the panel of the lower places.
TEST_F(ArenaJourney, TheTopTenDrawsWhatItIsGivenAndItsOwnNameAsksNothing) {
    enterGameAsVeteran();
    const auto answered = [this](std::vector<TopTenPlace> places) {
        server.answerWith<Packet_C2S_MapQueryTenRank>(Packet_s2c_MapQueryTenRankResult{std::move(places)});
        RankingLayer::ask();
        return &waitFor<RankingLayer>();
    };
    RankingLayer* list = answered({});
    EXPECT_EQ(countOf(picture("UI/ui_13_394.png").in(*list)), 1);
    EXPECT_FALSE(shows(picture("UI/ui_13_392.png").in(*list)));
    EXPECT_FALSE(shows(picture("UI/ui_13_393.png").in(*list)));
    tapClose(*list);
    waitUntilGone(a<RankingLayer>());

    list = answered({{.potential = 90000, .level = 80, .name = "Champion", .gangname = "Blades"},
                     {.potential = 80000, .name = "Second"},
                     {.potential = 70000, .name = "Third"},
                     {.name = g_leadHero.rolename}});
    EXPECT_EQ(countOf(picture("UI/ui_13_392.png").in(*list)), 1);
    EXPECT_EQ(countOf(picture("UI/ui_13_393.png").in(*list)), 2);
    EXPECT_EQ(countOf(text(commonText("ranking.label.mingci", 4)).in(*list)), 1);
    EXPECT_FALSE(shows(text(commonText("ranking.label.mingci", 5)).in(*list)));
    EXPECT_EQ(countOf(picture("UI/ui_13_236.png").in(*list)), 1);

    server.forgetReceived();
    tap(text(g_leadHero.rolename).in(*list));
    waitFor<BaseLayer>();
    EXPECT_EQ(server.count<Packet_C2S_GetTargetHeroesDetailByName>(), 0);
    tapClose(a<BaseLayer>());
    waitUntilGone(a<BaseLayer>());

    server.holdReplies();
    tap(text(commonText("ranking.label.mingci", 4)).in(*list));
    EXPECT_TRUE(ProgressHUD::isOpen());
    EXPECT_EQ(server.count<Packet_C2S_LoginArena>(), 1);
    EXPECT_TRUE(shows(a<RankingLayer>())) << "the tap leaves the list open";
    server.releaseReplies();
    waitFor<ArenaLayer>();
    server.restore<Packet_C2S_MapQueryTenRank>();
}

TEST_F(ArenaJourney, TheTopTenAnsweredAfterThePlayerLeftTheCityOpensNothing) {
    enterGameAsVeteran();
    server.ignore<Packet_C2S_MapQueryTenRank>();
    RankingLayer::ask();
    advance(11);
    ArenaLayer::enter();
    waitFor<ArenaLayer>();
    push(Packet_s2c_MapQueryTenRankResult{{{.potential = 90000, .level = 80, .name = "Champion"}}});
    settle();
    EXPECT_FALSE(shows(a<RankingLayer>())) << "the statue is left behind with the city";
    EXPECT_TRUE(shows(a<ArenaLayer>()));
}

// The busy indicator gave up on the first ask and the player asked again: the server answers both, and each answer
// stacks its own list over the city, the later one on top.
TEST_F(ArenaJourney, TheTopTenAskedAgainAfterItsTimeOutOpensForEachAnswer) {
    enterGameAsVeteran();
    server.ignore<Packet_C2S_MapQueryTenRank>();
    RankingLayer::ask();
    advance(11);
    RankingLayer::ask();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_MapQueryTenRank>(), 2);
    push(Packet_s2c_MapQueryTenRankResult{{{.potential = 90000, .level = 80, .name = "Earlier"}}});
    push(Packet_s2c_MapQueryTenRankResult{{{.potential = 91000, .level = 81, .name = "Later"}}});
    settle();
    EXPECT_EQ(countOf(a<RankingLayer>()), 2);
    EXPECT_TRUE(shows(text("Later").in(a<RankingLayer>())));
    EXPECT_TRUE(shows(text("Earlier").in(a<RankingLayer>())));
}

}  // namespace
}  // namespace ink::test
