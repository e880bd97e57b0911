#include <algorithm>

#include <gmock/gmock.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_innerforce.h"
#include "game/protocol/protocol_c2s_training.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/GuideSeries.h"
#include "game/screens/innerforce/FigureLayer.h"
#include "game/screens/innerforce/InnerForceBatchPopup.h"
#include "game/screens/innerforce/InnerForceLayer.h"
#include "game/screens/innerforce/InnerForceTexts.h"
#include "game/screens/map/InkHero.h"
#include "game/screens/map/MapAvatar.h"
#include "game/state/ChatBus.h"
#include "game/state/InnerForceStore.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemUseRules.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Director.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
#include "sandbox/Story.h"
#include "tests/support/Journey.h"
#include "tests/support/Player.h"

namespace ink::test {
namespace {

class InnerForce : public Journey {
protected:
    void openTab() {
        ExpandMenuLayer::open(MenuSlot::InnerForce);
        waitFor<InnerForceLayer>();
        settle();
    }

    Target onTab(const std::string& textKey) { return text(textKey).in(a<InnerForceLayer>()); }
    Target onPopup(const std::string& textKey) { return text(textKey).in(a<InnerForceBatchPopup>()); }
};

TEST_BOTH_EDITIONS(InnerForce, PractisesWithPillsThenWithGoldInABatch) {
    enterGameAsVeteran();
    openTab();
    EXPECT_EQ(server.count<Packet_C2S_Innerforce_query_count>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_OpenInnerForceTrigger>(), 0) << "the veteran's inner force is open";
    EXPECT_EQ(innerForce.times, 3);
    screenshot("innerforce/tab");

    const int pills = getCurrentItemCount(INNER_FORCE_ITEM);
    tap(onTab("innerforce.danyao.practise"));
    waitWhileBusy();
    const auto single = server.last<Packet_C2S_PracticeInnerForce>();
    EXPECT_EQ(single.type, PracticeKind::Pills);
    EXPECT_EQ(single.count, 1);
    EXPECT_EQ(getCurrentItemCount(INNER_FORCE_ITEM), pills - 1);
    EXPECT_TRUE(tipped(commonText("innerforce.tip.practice") + "100" + commonText("innerforce.tip.experience")));

    const double gold = g_leadHero.golds;
    tap(onTab("innerforce.label.batch"));
    waitFor<InnerForceBatchPopup>();
    // While typing, only a count above the most is written over; an empty box becomes 1 once the typing ends.
    const auto& box = dynamic_cast<const CountField&>(waitFor(a<CountField>()));
    tap(a<CountField>());
    director().pressKey(Key::End);
    director().pressKey(Key::Backspace);
    EXPECT_EQ(box.text(), "");
    director().clearTextFocus();
    settle();
    EXPECT_EQ(box.text(), "1");
    type(a<CountField>(), "99999");
    EXPECT_EQ(box.text(), std::to_string(pills - 1));

    tap(onPopup("innerforce.gold.practise"));
    type(a<CountField>(), "4");
    EXPECT_TRUE(shows(containing("120")));
    screenshot("innerforce/batch");
    tap(onPopup("innerforce.text.practise"));
    // The question of the price keeps the count out of reach until it is answered.
    EXPECT_TRUE(shows("item.no.tip"));
    EXPECT_FALSE(shows(a<CountField>()));
    screenshot("innerforce/gold-question");
    tap("common.text.yes");
    EXPECT_TRUE(shows(a<CountField>()));
    waitWhileBusy();
    const auto batch = server.last<Packet_C2S_PracticeInnerForce>();
    EXPECT_EQ(batch.type, PracticeKind::Gold);
    EXPECT_EQ(batch.count, 4);
    EXPECT_EQ(g_leadHero.golds, gold - 120);
    EXPECT_EQ(innerForce.times, 7);
    expectSamePurse();
    // The sandbox strikes hard at every fifth practice, the fifth of this visit too.
    const auto critTips = [](std::string_view multi, int count, int gain) {
        return std::pair(joinWords({commonText("innerforce.tip.proceed"), count, commonText(multi),
                                    commonText("innerforce.tip.greatlyadd")}),
                         joinWords({commonText("innerforce.tip.show"), 1, commonText("innerforce.tip.crit"),
                                    commonText("innerforce.tip.got"), gain, commonText("innerforce.tip.experience")}));
    };
    const auto [goldFirst, goldSecond] = critTips("innerforce.tip.multigold", 4, 500);
    EXPECT_TRUE(tipped(goldFirst));
    EXPECT_TRUE(tipped(goldSecond));
    EXPECT_TRUE(a<InnerForceBatchPopup>().find()) << "a practice leaves the popup open";

    tapClose();
    EXPECT_EQ(g_leadHero.guid_step, GUIDE_OFF) << "a guide that is over stays over";

    // A single practice with a pill that strikes hard tells both tips too.
    for (int practice = 6; practice <= 10; ++practice) {
        tap(onTab("innerforce.danyao.practise"));
        waitWhileBusy();
    }
    const auto [pillFirst, pillSecond] = critTips("innerforce.tip.multidanyao", 1, 200);
    EXPECT_TRUE(tipped(pillFirst));
    EXPECT_TRUE(tipped(pillSecond));
}

// A practice answered after its wait has run out and its tab has closed books the pill and the experience, and is
// told on the tab opened since: the player is no longer where he asked.
TEST_F(InnerForce, APracticeAnsweredAfterItsTabClosedIsToldOnTheNextTab) {
    enterGameAsVeteran();
    openTab();
    const int pills = getCurrentItemCount(INNER_FORCE_ITEM);
    const std::string told = commonText("innerforce.tip.practice") + "100" + commonText("innerforce.tip.experience");
    server.holdReplies();
    tap(onTab("innerforce.danyao.practise"));
    advance(PRACTICE_TIMEOUT + 1);
    tapClose();
    waitUntilGone(a<InnerForceLayer>());
    openTab();
    server.releaseReplies();
    settle();
    EXPECT_EQ(getCurrentItemCount(INNER_FORCE_ITEM), pills - 1);
    EXPECT_TRUE(tipped(told));
}

// The tab tells what a practice gave: answered while no tab is open, it is booked and told to nobody.
TEST_F(InnerForce, APracticeAnsweredAfterItsTabClosedIsBookedInSilenceAwayFromTheTab) {
    enterGameAsVeteran();
    openTab();
    const int pills = getCurrentItemCount(INNER_FORCE_ITEM);
    const int exp = g_leadHero.inner_force_exp;
    server.holdReplies();
    tap(onTab("innerforce.danyao.practise"));
    advance(PRACTICE_TIMEOUT + 1);
    tapClose();
    waitUntilGone(a<InnerForceLayer>());
    server.releaseReplies();
    settle();
    EXPECT_EQ(getCurrentItemCount(INNER_FORCE_ITEM), pills - 1);
    EXPECT_EQ(g_leadHero.inner_force_exp, exp + 100);
    EXPECT_FALSE(tipped(commonText("innerforce.tip.practice") + "100" + commonText("innerforce.tip.experience")));
}

TEST_F(InnerForce, APracticeAnsweredAfterItsWaitRanOutTellsNothingOnTheTabThatStayedOpen) {
    enterGameAsVeteran();
    openTab();
    const int pills = getCurrentItemCount(INNER_FORCE_ITEM);
    const std::string told = commonText("innerforce.tip.practice") + "100" + commonText("innerforce.tip.experience");
    server.holdReplies();
    tap(onTab("innerforce.danyao.practise"));
    advance(PRACTICE_TIMEOUT + 1);
    server.releaseReplies();
    settle();
    EXPECT_EQ(getCurrentItemCount(INNER_FORCE_ITEM), pills - 1) << "the practice is booked";
    EXPECT_FALSE(tipped(told));
}

TEST_BOTH_EDITIONS(InnerForce, MovesOnToTheNextRoundAndShowsTheRounds) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().inner_force_lvl = 41;
    enterGameAsVeteran();
    openTab();
    tap(onTab("innerforce.label.nextRound"));
    EXPECT_TRUE(tipped(nextRoundTip(42)));
    EXPECT_EQ(server.count<Packet_C2S_ChangeToNextRound>(), 0);

    record().inner_force_lvl = g_leadHero.inner_force_lvl = 42;
    BaseLayer::show(Page::InnerForce);
    waitFor<InnerForceLayer>();
    tap(onTab("innerforce.label.nextRound"));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_ChangeToNextRound>(), 1);
    EXPECT_EQ(g_leadHero.inner_force_round, 1);
    EXPECT_TRUE(shows(containing(worded("1转0重1层", "Chuyển 1, trọng 0, tầng 1"))));
    screenshot("innerforce/next-round");
    // The world hears of it, the player too.
    ASSERT_FALSE(g_chatMsg.empty());
    EXPECT_THAT(g_chatMsg.back().msg, testing::Contains(testing::Field(&ChatMessagePart::text, g_leadHero.rolename)));
    EXPECT_EQ(g_chatMsg.back().innerForceRound, 1);

    // Another player's round reaches the chat, whatever is open.
    push(Packet_S2C_BroadcastPlayerChangeRound{"远行客", 2, 12});
    settle();
    ASSERT_FALSE(g_chatMsg.empty());
    EXPECT_THAT(g_chatMsg.back().msg, testing::Contains(testing::Field(&ChatMessagePart::text, "远行客")));
    // The line carries the player's level and round, as a line from a player would.
    EXPECT_EQ(g_chatMsg.back().if_lvl, 12);
    EXPECT_EQ(g_chatMsg.back().innerForceRound, 2);
    EXPECT_EQ(g_chatMsg.back().sender_type, ChatSender::Nobody);

    tap(onTab("common.text.figure"));
    waitFor<FigureLayer>();
    screenshot("innerforce/figures");

    // A card's tip: a round passed shows its top level, the current one its own level, one to come its first.
    struct Card {
        int round, level;
    };
    for (const Card card : {Card{0, INNER_FORCE_TOP_LEVEL}, Card{1, 1}, Card{2, 1}}) {
        SCOPED_TRACE(card.round);
        tap(picture("UI/" + std::to_string(408 + card.round) + ".png").in(a<FigureLayer>()));
        const InnerForceAttributes values = FigureLayer::getAttrValue(card.round, card.level);
        EXPECT_TRUE(shows(text(innerForceLevelText(card.round, card.level)).in(a<TipLayer>())));
        EXPECT_TRUE(shows(containing("+" + std::to_string(static_cast<long long>(values.atk))).in(a<TipLayer>())));
        EXPECT_TRUE(shows(containing("+" + std::to_string(static_cast<long long>(values.back))).in(a<TipLayer>())));
        if (card.round == 0) screenshot("innerforce/figure-detail");
        tapAt({4, 4});
    }

    // A drag that starts on a card moves the strip and shows no tip.
    const auto& strip = dynamic_cast<const ScrollView&>(waitFor(a<ScrollView>().in(a<FigureLayer>())));
    const Point before = strip.offset();
    drag(picture("UI/409.png").in(a<FigureLayer>()), {-80, 0});
    EXPECT_LT(strip.offset().x, before.x);
    EXPECT_EQ(countOf(a<TipLayer>()), 0);
    tapClose();
}

// A level reached in a new tier recolours the role's own name on the map beneath the tab; one within a tier leaves it
// as it was drawn.
TEST_F(InnerForce, ALevelInANewTierRecoloursTheOwnNameOnTheMap) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().inner_force_lvl = 10;
    record().inner_force_exp = findInnerForceLevel(record().inner_force_round, 10)->exp - 1;
    enterGameAsVeteran();
    const MapAvatar* own = InkHero::find(g_leadHero.roleid);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->info.innerLvl, 10);
    openTab();

    tap(onTab("innerforce.danyao.practise"));
    waitWhileBusy();
    ASSERT_EQ(g_leadHero.inner_force_lvl, 11);
    EXPECT_EQ(own->info.innerLvl, 11) << "from the first tier into the second";

    record().inner_force_exp = g_leadHero.inner_force_exp = getNeedExperienceFromXML(11) - 1;
    tap(onTab("innerforce.danyao.practise"));
    waitWhileBusy();
    ASSERT_EQ(g_leadHero.inner_force_lvl, 12);
    EXPECT_EQ(own->info.innerLvl, 11) << "within the second tier";
}

// The tip of the marrow-wash button: what can still be taken, then what the pills taken add and how many uses each
// has left.
TEST_BOTH_EDITIONS(InnerForce, TheMarrowWashTipSumsThePillsTaken) {
    constexpr int PLAIN_PILL = 403510, PERCENT_PILL = 403512;
    server.playerKind = sandbox::RoleKind::Veteran;
    for (ItemUseLimit& pill : record().xisui) {
        if (pill.item_id == PLAIN_PILL) pill.count_limit -= 2;
        if (pill.item_id == PERCENT_PILL) pill.count_limit = 0;
    }
    enterGameAsVeteran();
    openTab();
    tap(onTab("innerforce.label.wash"));
    std::vector<std::pair<std::string, Color>> lines;
    for (const Node* node : waitFor<TipLayer>().children()) {
        for (const Node* child : node->children()) {
            const auto* label = dynamic_cast<const Label*>(child);
            if (label) lines.emplace_back(label->text(), label->runs().front().color);
        }
    }
    int usable = 0;
    for (const ItemUseLimit& pill : g_leadHero.xisui) {
        usable += std::min(getCurrentItemCount(pill.item_id), std::max(pill.count_limit, 0));
    }
    const auto line = [](std::string text, Color color = Color::WHITE) { return std::pair(std::move(text), color); };
    const auto gain = [](const char* key, int value) { return commonText(key) + " +50% +" + std::to_string(value); };
    // Two uses of five, four and twenty; five uses of ten per cent each.
    EXPECT_THAT(lines, testing::ElementsAre(line(commonText("WASH_0", usable)), line(""),
                                            line(gain("item.atk.grow", 10)), line(gain("item.def.grow", 8)),
                                            line(gain("item.life.grow", 40)), line(""), line(commonText("WASH_2")),
                                            line(g_items.at(PLAIN_PILL).itemName + " * " +
                                                     std::to_string(*g_items.at(PLAIN_PILL).countlimit - 2),
                                                 Color::GREEN),
                                            line(g_items.at(PERCENT_PILL).itemName + " * 0")));
    screenshot("innerforce/marrow-wash");

    // The values count the pills: the per cent first, then the value.
    const InnerForceAttributes sums = getInnerForcePropertySumValue();
    const InnerForceAttributes plain =
        FigureLayer::getAttrValue(g_leadHero.inner_force_round, g_leadHero.inner_force_lvl);
    EXPECT_DOUBLE_EQ(sums.atk, plain.atk * 1.5 + 10);
    EXPECT_DOUBLE_EQ(sums.knowing, plain.knowing);
    EXPECT_TRUE(shows(text("+ " + std::to_string(static_cast<long long>(sums.atk))).in(a<InnerForceLayer>())));
}

TEST_F(InnerForce, PlaysItsGuideSeriesToItsEnd) {
    const auto series = std::ranges::find(guideSeries(), 650, &GuideSeries::firstBubble);
    ASSERT_NE(series, guideSeries().end());
    // The task before the one that starts it.
    server.player().state<sandbox::StoryPlace>().moveTo({series->startsAt.chapter, series->startsAt.task - 1});
    // What the story has given by then.
    record().level = 10;
    record().guid_step = GUIDE_BETWEEN_SERIES;
    server.player().state<sandbox::Inventory>().create(INNER_FORCE_ITEM, 20);
    enterGame();
    Player player{*this};
    player.playUntil([] { return g_leadHero.guid_step >= 651; });
    player.playSeries();
    EXPECT_EQ(server.player().state<sandbox::RoleRecord>().guid_step, GUIDE_BETWEEN_SERIES);
    EXPECT_GE(server.count<Packet_C2S_PracticeInnerForce>(), 2);
    EXPECT_EQ(server.count<Packet_C2S_OpenInnerForceTrigger>(), 1) << "the new role's inner force starts on the tab";
    EXPECT_GT(g_leadHero.inner_force_exp, 0);
}

TEST_F(InnerForce, ClosingTheBatchMidwayGivesUpTheSeries) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().guid_step = 653;
    enterGameAsVeteran();
    openTab();
    tap(onTab("innerforce.label.batch"));
    waitFor<InnerForceBatchPopup>();
    tapClose();
    EXPECT_EQ(g_leadHero.guid_step, GUIDE_BETWEEN_SERIES);
    EXPECT_EQ(record().guid_step, GUIDE_BETWEEN_SERIES);
}

}  // namespace
}  // namespace ink::test
