#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/skills.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/protocol/protocol_s2c_sub_skill.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/heroes/HeroStrip.h"
#include "game/screens/skills/SkillStoneExchangeLayer.h"
#include "game/screens/skills/SkillStoneLevelUpLayer.h"
#include "game/screens/skills/StoneBagPanel.h"
#include "game/screens/skills/StoneCell.h"
#include "game/screens/skills/SubSkillBoard.h"
#include "game/screens/skills/SubSkillLayer.h"
#include "game/state/HeroStore.h"
#include "game/state/ScrollStore.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_reel.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/engine/RoundedBox.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Stones.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int LEAD = FIRST_ROLE_HERO_ID;
constexpr int GREEN_SKILL = 600291, PURPLE_SKILL = 600867;

int priceOf(int modelId) {
    return g_reel->items.at(modelId).exchange;
}

/// The veteran's lead hero has a green skill with stones in its first two slots, and green stones to spare.
class StonesJourney : public Journey {
protected:
    void openStones() {
        enterGameAsVeteran();
        // The skill list that the login brings asks for each skill's slots.
        for (const int skill : {GREEN_SKILL, PURPLE_SKILL}) {
            EXPECT_TRUE(std::ranges::any_of(subSkillInfo, [&](const SubSkillSlots& slots) {
                return slots.heroID == LEAD && slots.skillID == skill;
            })) << skill;
        }
        SubSkillLayer::show(LEAD, GREEN_SKILL);
        waitFor<SubSkillLayer>();
        advance(1);
    }

    static Target stone(int modelId, bool isSlotted) {
        return {"stone " + std::to_string(modelId), [modelId, isSlotted](const Node& node) {
                    const auto* cell = dynamic_cast<const StoneCell*>(&node);
                    return cell && cell->modelId() == modelId &&
                           (cell->findAncestor<SubSkillBoard>() != nullptr) == isSlotted;
                }};
    }

    sandbox::StoneBag& bag() { return server.player().state<sandbox::StoneBag>(); }
};

TEST_BOTH_EDITIONS(StonesJourney, PutsStonesInAndOutAndSellsThem) {
    openStones();
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{605, 703, 0}));
    EXPECT_TRUE(shows(stone(605, true)));
    EXPECT_TRUE(shows(stone(601, false)));
    screenshot("stones/board");
    {
        // The frame of the chosen stone shows whole, on the grid's first row and column too.
        const Node& chosen = waitFor(picture("UI/ui_4_19.png").in(a<StoneBagPanel>()));
        EXPECT_EQ(visibleArea(chosen), chosen.screenBounds());
    }

    doubleTap(stone(801, false));
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollEquip>().modelID, 801);
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollEquip>().skillID, static_cast<std::uint32_t>(GREEN_SKILL));
    waitWhileBusy();
    EXPECT_TRUE(shows(picture("Effect/xfdr"))) << "the slot lights up on the screen that asked";
    EXPECT_TRUE(shows(stone(801, true)));
    EXPECT_FALSE(shows(stone(801, false))) << "the only one went into the slot";
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{605, 703, 801}));

    // A refused take-out changes nothing and leaves the busy indicator to its time-out.
    server.answerWith<Packet_c2s_SubSkillScrollUnequip>(Packet_s2c_SubSkillScrollUnequip{SubSkillResult::Refused});
    doubleTap(stone(703, true));
    advance(1);
    EXPECT_TRUE(ProgressHUD::isOpen()) << "a refusal ends no wait";
    advance(SCROLL_SLOT_TIMEOUT);
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{605, 703, 801}));
    server.restore<Packet_c2s_SubSkillScrollUnequip>();

    doubleTap(stone(605, true));
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollUnequip>().subSkillIndex, 1);
    waitWhileBusy();
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{0, 703, 801}));
    EXPECT_TRUE(shows(stone(605, false)));
    EXPECT_EQ(countOf(containing("0%").in(a<SubSkillBoard>())), 3) << "the chain is broken at its first link";

    // A single tap describes the stone.
    tap(stone(602, false));
    advance(0.5);
    EXPECT_TRUE(shows(text(g_reel->items.at(602).tipinfo)));
    screenshot("stones/stone-tip");

    const std::uint32_t score = bag().score;
    tap(text("item.text.sell").in(a<StoneBagPanel>()));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollSell>().modelID, 602);
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollSell>().count, 5);
    const std::string sold = commonText("skill.scroll.sellSuccessTip", 5 * priceOf(602));
    EXPECT_EQ(waitFor(text(sold)).color(), STONE_TIP_COLOR) << "the screen's tips are all of one yellow";
    screenshot("stones/sold");
    settle();
    EXPECT_EQ(g_scrollScore, static_cast<int>(score) + 5 * priceOf(602));
    EXPECT_TRUE(shows(containing(std::to_string(g_scrollScore)).in(a<StoneBagPanel>())));
    EXPECT_EQ(heldScrollCount(602), 0);

    tapClose(a<SubSkillLayer>());
    EXPECT_FALSE(shows(a<SubSkillLayer>()));
    EXPECT_TRUE(findOpen<BaseLayer>()) << "the hero window comes back on its skill tab";
}

TEST_BOTH_EDITIONS(StonesJourney, BuysMergesAndRaisesAStoneAtOnce) {
    openStones();
    const std::int64_t score = g_scrollScore;
    tap(text("stone.kufu.exchange").in(a<StoneBagPanel>()));
    auto& exchange = waitFor<SkillStoneExchangeLayer>();
    tap(text("+").in(exchange).nth(0));
    // The level stands in a box of its own.
    const Point level = waitFor(text("2").in(exchange)).screenBounds().center();
    EXPECT_TRUE(std::ranges::any_of(a<RoundedBox>().in(exchange).all(),
                                    [&](const Node* box) { return box->screenBounds().contains(level); }));
    type(a<CountField>().in(exchange).nth(0), "3");
    EXPECT_TRUE(shows(text(worded("绿天招式石", "Đá chiêu thức Thiên Lục")).in(exchange)));
    screenshot("stones/exchange");
    tap(text("shake.label.exchange").in(exchange).nth(0));
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollExchange>().modelID, 602);
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollExchange>().count, 3);
    waitWhileBusy();
    EXPECT_TRUE(tipped("recurite.exchange.success"));
    EXPECT_EQ(g_scrollScore, score - 3 * priceOf(602));
    EXPECT_EQ(heldScrollCount(602), 8);
    // Choosing the tab that is shown starts its rows afresh.
    tap(text("color.skill.index1").in(exchange));
    EXPECT_EQ(dynamic_cast<CountField&>(waitFor(a<CountField>().in(exchange).nth(0))).count(), 1);
    EXPECT_FALSE(shows(text(std::to_string(3 * priceOf(602))).in(exchange)));
    tapClose(a<SkillStoneExchangeLayer>());

    tap(stone(602, false));
    tap(text("stone.kufu.fastUp").in(a<StoneBagPanel>()));
    auto& merge = waitFor<SkillStoneLevelUpLayer>();
    EXPECT_TRUE(shows(text("/4").in(merge)));
    // A stone stands in the frame of its quality alone, with no frame over its picture.
    const int quality = g_reel->items.at(602).quality;
    EXPECT_EQ(countOf(picture(fmt::format("Equipment/11000{}.png", 15 - quality)).in(merge)), 2);
    EXPECT_FALSE(shows(picture(fmt::format("Equipment/11000{}.png", 16 + quality)).in(merge)));
    type(a<CountField>().in(merge), "2");
    screenshot("stones/merge");
    tap(text("estate.level.up").in(merge));
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollLevelup>().count, 2);
    settle();
    EXPECT_FALSE(shows(a<SkillStoneLevelUpLayer>()));
    EXPECT_EQ(heldScrollCount(602), 4);
    EXPECT_EQ(heldScrollCount(603), 2);

    server.forgetReceived();
    tap(picture("Effect/1320180").nth(0));
    // Asked in one sentence, whose words after the comma go on in small letters.
    EXPECT_TRUE(shows(text(worded("快速升级招式石，需要残卷积分:", "Nâng nhanh đá chiêu thức, cần điểm tàn quyển: ") +
                           std::to_string(priceOf(605)))));
    tap("common.label.ok");
    waitWhileBusy();
    const std::vector<MessageType> steps{C2S_SUB_SKILL_SCROLL_UNEQUIP, C2S_SUB_SKILL_SCROLL_SELL,
                                         C2S_SUB_SKILL_SCROLL_EXCHANGE, C2S_SUB_SKILL_SCROLL_EQUIP};
    std::vector<MessageType> sent = server.receivedTypes();
    std::erase_if(sent, [&](MessageType type) { return std::ranges::find(steps, type) == steps.end(); });
    EXPECT_EQ(sent, steps);
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{606, 703, 0}));
    EXPECT_TRUE(shows(stone(606, true)));
    EXPECT_FALSE(isUpgradingScroll());
    EXPECT_EQ(bag().score, static_cast<std::uint32_t>(g_scrollScore)) << "client and server agree";
}

// Merging is refused before anything is sent for a stone held once and for one at the top level, whatever the count;
// the count is held to the merges that the stones allow, and a merge that uses every stone of a kind drops its record.
TEST_F(StonesJourney, AMergeIsHeldToTheStonesHeldAndRefusedAtTheTop) {
    openStones();
    g_scrollInfo = {{601, 1}, {20, 4}, {602, 7}, {604, 2}};
    server.forgetReceived();
    server.answerWith<Packet_c2s_SubSkillScrollLevelup>(Packet_s2c_SubSkillScrollLevelup{SubSkillResult::Done});
    struct Case {
        int stone;
        const char* most;
        bool atTop;
        const char* chance;
    };
    const auto chances = [this] { return countOf(containing(commonText("activate.prob.text"))); };
    for (const auto& [stone, most, atTop, chance] : {Case{601, "/0", false, nullptr}, Case{20, "/2", true, "+34%"}}) {
        SCOPED_TRACE(stone);
        SkillStoneLevelUpLayer::show(stone);
        auto& merge = waitFor<SkillStoneLevelUpLayer>();
        EXPECT_TRUE(shows(text(most).in(merge)));
        EXPECT_EQ(shows(text("skill.stone.max").in(merge)), atTop);
        // The stone describes itself, with its chance only where it adds one; the next tap both closes the tooltip
        // and presses what it lands on.
        const int chancesBefore = chances();
        tap(picture(fmt::format("Reel/{}.png", g_reel->items.at(stone).icon)).in(merge).nth(0));
        EXPECT_TRUE(shows(text(fmt::format("Lv.{}", g_reel->items.at(stone).level))));
        EXPECT_EQ(chances(), chancesBefore + (chance ? 1 : 0));
        if (chance) {
            EXPECT_TRUE(shows(containing(chance)));
        }
        tap(text("common.label.max").in(merge));
        EXPECT_FALSE(shows(text(fmt::format("Lv.{}", g_reel->items.at(stone).level))));
        tap(text("estate.level.up").in(merge));
        EXPECT_TRUE(tipped("skill.stone.canntup"));
        EXPECT_EQ(server.count<Packet_c2s_SubSkillScrollLevelup>(), 0);
        tapClose(merge);
        waitUntilGone(a<SkillStoneLevelUpLayer>());
        advance(3);
    }

    SkillStoneLevelUpLayer::show(602);
    auto& merge = waitFor<SkillStoneLevelUpLayer>();
    EXPECT_TRUE(shows(text("/3").in(merge)));
    type(a<CountField>().in(merge), "9");
    EXPECT_EQ(dynamic_cast<CountField&>(waitFor(a<CountField>().in(merge))).count(), 3);
    tap(text("estate.level.up").in(merge));
    settle();
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollLevelup>().count, 3);
    EXPECT_EQ(heldScrollCount(602), 1);
    EXPECT_EQ(heldScrollCount(603), 3);

    SkillStoneLevelUpLayer::show(604);
    tap(text("estate.level.up").in(waitFor<SkillStoneLevelUpLayer>()));
    settle();
    EXPECT_FALSE(std::ranges::any_of(g_scrollInfo, [](const ScrollStack& held) { return held.modelID == 604; }));
    EXPECT_EQ(heldScrollCount(605), 1);
    server.restore<Packet_c2s_SubSkillScrollLevelup>();
}

// A purple skill's first sub-skill starts at 50%; a level-7 stone adds 8% to it, and the board shows the sum whole.
TEST_BOTH_EDITIONS(StonesJourney, ShowsTheChanceOfASlotAsTheSumOfItsBaseAndItsStone) {
    constexpr int LEVEL_7_PURPLE_FIRST_SLOT = 7;
    openStones();
    tap(text("stone.kufu.exchange").in(a<StoneBagPanel>()));
    auto& exchange = waitFor<SkillStoneExchangeLayer>();
    tap(text("color.skill.index2").in(exchange));
    for (int level = 1; level < 7; ++level) tap(text("+").in(exchange).nth(0));
    tap(text("shake.label.exchange").in(exchange).nth(0));
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollExchange>().modelID, LEVEL_7_PURPLE_FIRST_SLOT);
    waitWhileBusy();
    tapClose(a<SkillStoneExchangeLayer>());

    tap(picture("SkillIcon/600867.png"));
    doubleTap(stone(LEVEL_7_PURPLE_FIRST_SLOT, false));
    waitWhileBusy();
    EXPECT_EQ(slottedScrolls(LEAD, PURPLE_SKILL), (List<int>{LEVEL_7_PURPLE_FIRST_SLOT, 0, 0}));
    EXPECT_TRUE(shows(containing("58%").in(a<SubSkillBoard>())));
    advance(3);
    screenshot("stones/purple-chance");
}

// A stone put in after the player gave up the wait and opened the stones again is booked, and lights up on no slot of
// the screen opened since: that screen put nothing in.
TEST_F(StonesJourney, AStonePutInAfterTheScreenWasOpenedAgainLightsNoSlotThere) {
    openStones();
    answerAfterThePlayerWentOn<Packet_c2s_SubSkillScrollEquip>([&] { doubleTap(stone(801, false)); },
                                                               SCROLL_SLOT_TIMEOUT + 1,
                                                               [&] {
                                                                   closeScreen<SubSkillLayer>();
                                                                   SubSkillLayer::show(LEAD, GREEN_SKILL);
                                                                   waitFor<SubSkillLayer>();
                                                                   settle();
                                                               },
                                                               Packet_s2c_SubSkillScrollEquip{SubSkillResult::Done});
    advance(0.1);
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{605, 703, 801}));
    EXPECT_FALSE(shows(picture("Effect/xfdr")));
}

TEST_F(StonesJourney, AStonePutInAfterTheWaitGaveUpIsBookedAndLightsNoSlotOnTheScreenThePlayerStayedOn) {
    openStones();
    answerAfterThePlayerWentOn<Packet_c2s_SubSkillScrollEquip>([&] { doubleTap(stone(801, false)); },
                                                               SCROLL_SLOT_TIMEOUT + 1, [] {},
                                                               Packet_s2c_SubSkillScrollEquip{SubSkillResult::Done});
    advance(0.1);
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{605, 703, 801}));
    EXPECT_TRUE(shows(stone(801, true)));
    EXPECT_FALSE(shows(picture("Effect/xfdr")));
}

// A purchase answered after the busy indicator gave up is booked either way; its tip is the popup's own, so it is
// quiet both over that popup when the player stayed on it and once the popup has closed.
TEST_F(StonesJourney, APurchaseAnsweredAfterTheWaitGaveUpIsBookedWithoutATip) {
    openStones();
    const std::int64_t score = g_scrollScore;
    const int held = heldScrollCount(601);
    for (const bool closes : {true, false}) {
        tap(text("stone.kufu.exchange").in(a<StoneBagPanel>()));
        waitFor<SkillStoneExchangeLayer>();
        answerAfterThePlayerWentOn<Packet_c2s_SubSkillScrollExchange>(
            [&] { tap(text("shake.label.exchange").in(a<SkillStoneExchangeLayer>()).nth(0)); },
            SCROLL_EXCHANGE_TIMEOUT + 1,
            [&] {
                if (closes) tapClose(a<SkillStoneExchangeLayer>());
            },
            Packet_s2c_SubSkillScrollExchange{SubSkillResult::Done});
        advance(0.1);
        EXPECT_FALSE(tipped("recurite.exchange.success")) << (closes ? "closed" : "stayed");
        if (!closes) tapClose(a<SkillStoneExchangeLayer>());
    }
    EXPECT_EQ(heldScrollCount(601), held + 2);
    EXPECT_EQ(g_scrollScore, score - 2 * priceOf(601));
}

TEST_F(StonesJourney, ASaleAnsweredAfterTheScreenClosedIsBookedWithoutATip) {
    openStones();
    const int sold = heldScrollCount(301);
    answerAfterThePlayerWentOn<Packet_c2s_SubSkillScrollSell>(
        [&] {
            tap(text("item.text.sell").in(a<StoneBagPanel>()));
            tap("common.label.yes");
        },
        0.5, [&] { tapClose(a<SubSkillLayer>()); }, Packet_s2c_SubSkillScrollSell{SubSkillResult::Done, 9000});
    advance(0.1);
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollSell>().modelID, 301) << "the grid's first stone";
    EXPECT_EQ(heldScrollCount(301), 0);
    EXPECT_EQ(g_scrollScore, 9000);
    EXPECT_FALSE(shows(text(commonText("skill.scroll.sellSuccessTip", sold * priceOf(301)))));
}

TEST_BOTH_EDITIONS(StonesJourney, RefusesWhatDoesNotFitAndDescribesSubSkills) {
    openStones();
    doubleTap(stone(1, false));
    EXPECT_TRUE(tipped(joinWords(
        {commonText("stone.kufu.canOnlyEquip"), commonText("stone.kufu.color2"), commonText("stone.kufu.index1")})));
    doubleTap(stone(601, false));
    EXPECT_TRUE(tipped("stone.kufu.alreadyEquiped"));
    EXPECT_EQ(server.count<Packet_c2s_SubSkillScrollEquip>(), 0);

    // A slotted stone whose model is not also held cannot be sold.
    tap(stone(605, true));
    tap(text("item.text.sell").in(a<StoneBagPanel>()));
    EXPECT_TRUE(tipped("text.select.skillstone"));

    tap(picture("SkillIcon/600372.png"));
    // The line stands alone, so Vietnamese starts it with a capital.
    EXPECT_TRUE(shows(text(worded("已激活", "Đã mở"))));
    EXPECT_TRUE(shows(text(fmt::format("Lv.{}", g_reel->items.at(605).level))));
    screenshot("stones/sub-skill-tip");
    tap(picture("SkillIcon/600374.png"));
    EXPECT_FALSE(shows(text(capitalized(commonText("common.already.activate")))))
        << "the touch closed the first tooltip and opened the next";
    EXPECT_TRUE(shows(text("onlineActivity.label.notAct")));
    advance(1);

    // The filter keeps the stones of the skill's quality, whichever skill is shown, until it is turned off again.
    // The first stone it keeps is the chosen one, also when a slotted stone was chosen before.
    tap(stone(605, true));
    tap(picture("UI/stone_filter_1.png"));
    EXPECT_FALSE(dynamic_cast<const StoneCell&>(waitFor(stone(605, true))).isSelected());
    // The tapped stone's tip, which opens once the wait for a second tap has run out, tells of the choice made since:
    // the first stone that the filter keeps.
    advance(1);
    ASSERT_TRUE(dynamic_cast<const StoneCell&>(waitFor(stone(602, false))).isSelected());
    ASSERT_NE(g_reel->items.at(605).name, g_reel->items.at(602).name);
    EXPECT_FALSE(shows(text(g_reel->items.at(605).name)));
    EXPECT_TRUE(shows(text(g_reel->items.at(602).name)));
    advance(1);
    EXPECT_FALSE(shows(stone(1, false)));
    EXPECT_TRUE(shows(stone(601, false)));
    tap(picture("SkillIcon/600867.png"));
    EXPECT_TRUE(shows(stone(1, false)));
    EXPECT_FALSE(shows(stone(601, false)));
    tap(picture("UI/stone_filter_1.png"));
    EXPECT_TRUE(shows(stone(601, false)));

    // The top level of orange stones costs more than the score: the count falls to what it pays, at least one.
    tap(text("stone.kufu.exchange").in(a<StoneBagPanel>()));
    auto& exchange = waitFor<SkillStoneExchangeLayer>();
    tap(text("color.skill.index3").in(exchange));
    for (int level = 1; level < 10; ++level) tap(text("+").in(exchange).nth(0));
    type(a<CountField>().in(exchange).nth(0), "9999");
    EXPECT_EQ(dynamic_cast<CountField&>(waitFor(a<CountField>().in(exchange).nth(0))).count(), 1);
    // Its price, five figures, stands a blank's width or more clear of the count's caption after it.
    const Rect need = waitFor(text(std::to_string(priceOf(310))).in(exchange)).screenBounds();
    const Rect caption = waitFor(text("hunt.label.num").in(exchange).nth(0)).screenBounds();
    EXPECT_GE(caption.x - need.right(), 3);
    tap(text("shake.label.exchange").in(exchange).nth(0));
    EXPECT_TRUE(tipped("skill.scroll.notEnough"));
    EXPECT_EQ(server.count<Packet_c2s_SubSkillScrollExchange>(), 0);
}

// The count follows the score: while typing it falls to what the score pays, 0 included, and once typing ends it is
// at least one; a higher level cuts it to what the score pays there, a lower one keeps it.
TEST_F(StonesJourney, TheCountOfAnExchangeFollowsTheScore) {
    openStones();
    tap(text("stone.kufu.exchange").in(a<StoneBagPanel>()));
    auto& exchange = waitFor<SkillStoneExchangeLayer>();
    const int price = priceOf(601);
    g_scrollScore = 4 * price - 1;
    const Target box = a<CountField>().in(exchange).nth(0);
    const auto count = [&] { return dynamic_cast<CountField&>(waitFor(box)).count(); };
    const auto need = [&](int stones, int each) { return text(std::to_string(stones * each)).in(exchange).nth(0); };

    type(box, "9999");
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(waitFor(need(3, price)).color(), Color::GREEN);

    tap(box);
    director().pressKey(Key::End);
    for (int typed = 0; typed < 4; ++typed) director().pressKey(Key::Backspace);
    settle();
    EXPECT_EQ(dynamic_cast<CountField&>(waitFor(box)).text(), "0") << "an empty box counts nothing while typing";
    director().clearTextFocus();
    settle();
    EXPECT_EQ(count(), 1);

    type(box, "3");
    tap(text("+").in(exchange).nth(0));
    EXPECT_EQ(count(), 1) << "the second level's price twice over exceeds the score";
    tap(text("-").in(exchange).nth(0));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(waitFor(need(1, price)).color(), Color::GREEN);

    // A score below the first level's price: the need is red, the count ends at one, and nothing is bought.
    g_scrollScore = price - 1;
    type(box, "5");
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(waitFor(need(1, price)).color(), Color::RED);
    tap(text("shake.label.exchange").in(exchange).nth(0));
    EXPECT_TRUE(tipped("skill.scroll.notEnough"));
    EXPECT_EQ(server.count<Packet_c2s_SubSkillScrollExchange>(), 0);
}

// A finger that strays calls off the tap before it, wherever it came down: a stone tapped just before the held stones
// are dragged from a gap between them tells nothing, as one left alone does.
TEST_F(StonesJourney, AFingerThatStraysOffTheStonesCallsOffTheTapBeforeIt) {
    openStones();
    const Rect bag = waitFor(a<StoneBagPanel>()).screenBounds();
    // The second row of the grid is empty: the veteran holds eight stones.
    const Point gap{bag.x + 28, bag.y + 49};
    tap(stone(602, false));
    drag(gap, gap + Point{60, 0});
    advance(1);
    const Target tooltip = text(g_reel->items.at(602).name);
    EXPECT_FALSE(shows(tooltip));

    tap(stone(602, false));
    advance(1);
    EXPECT_TRUE(shows(tooltip));
}

// Two touches on stones in time make a double tap, whichever stones they are: it acts on the second, as the area of the
// second touch tells, a slotted stone coming out and a held one going in.
TEST_F(StonesJourney, ASecondTouchOnAnotherStoneActsOnThatOneInItsOwnArea) {
    openStones();
    advance(1);
    tapAt(waitFor(stone(602, false)).screenBounds().center());
    tapAt(waitFor(stone(703, true)).screenBounds().center());
    EXPECT_EQ(server.count<Packet_c2s_SubSkillScrollEquip>(), 0);
    ASSERT_EQ(server.count<Packet_c2s_SubSkillScrollUnequip>(), 1);
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollUnequip>().subSkillIndex, 2);
    waitWhileBusy();
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{605, 0, 0}));

    advance(1);
    tapAt(waitFor(stone(605, true)).screenBounds().center());
    tapAt(waitFor(stone(703, false)).screenBounds().center());
    EXPECT_EQ(server.count<Packet_c2s_SubSkillScrollUnequip>(), 1);
    ASSERT_EQ(server.count<Packet_c2s_SubSkillScrollEquip>(), 1);
    EXPECT_EQ(server.last<Packet_c2s_SubSkillScrollEquip>().modelID, 703);
    waitWhileBusy();
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{605, 703, 0}));
}

// A filter left on is still on when the screen opens again, also after a new login.
TEST_F(StonesJourney, TheFilterStaysOnOverALogin) {
    openStones();
    tap(picture("UI/stone_filter_1.png"));
    EXPECT_FALSE(shows(stone(1, false)));
    tapClose(a<SubSkillLayer>());
    server.dropConnections();
    tap("common.label.connAgain");
    EXPECT_EQ(server.count<Packet_C2S_LoginCompleteNtf>(), 2);
    settle();
    SubSkillLayer::show(LEAD, GREEN_SKILL);
    waitFor<SubSkillLayer>();
    EXPECT_TRUE(shows(stone(601, false)));
    EXPECT_FALSE(shows(stone(1, false)));
}

// A held stone tells its count and the character of the slot it fits; a slotted one stands in that slot, and shows its
// picture alone.
TEST_F(StonesJourney, ASlottedStoneShowsItsPictureAloneAndAHeldOneItsCountAndSlot) {
    openStones();
    const Target slotted = stone(605, true), held = stone(601, false);
    EXPECT_TRUE(shows(picture(fmt::format("Reel/{}.png", g_reel->items.at(605).icon)).in(slotted)));
    EXPECT_FALSE(shows(text("skill.stone.character1").in(slotted)));
    EXPECT_FALSE(shows(text("skill.stone.character2").in(stone(703, true))));
    EXPECT_TRUE(shows(text("skill.stone.character1").in(held)));
    EXPECT_TRUE(shows(text(std::to_string(heldScrollCount(601))).in(held)));
}

// Sixteen stones fill a page, two rows of eight; a seventeenth opens a second page in its first cell. A slotted stone
// can be raised at once below the top level only, and only while the score pays for the next one.
TEST_F(StonesJourney, SeventeenStonesTakeTwoPagesAndARaiseAtOnceNeedsALevelToGoAndTheScore) {
    openStones();
    g_scrollInfo.clear();
    for (int model = 601; model < 618; ++model) g_scrollInfo.push_back({model, 1});
    scrollsChanged.emit();
    auto& pager = dynamic_cast<ItemPager&>(waitFor(a<ItemPager>().in(a<StoneBagPanel>())));
    EXPECT_EQ(pager.pageCount(), 2);
    EXPECT_EQ(pager.page(), 0);
    EXPECT_EQ(pager.pageOf(15), 0);
    pager.showPage(1);
    ASSERT_NE(pager.findCell(16), nullptr);
    EXPECT_EQ(pager.findCell(16)->findChild<StoneCell>()->modelId(), 601) << "the lowest level comes last";

    const Target raise = picture("Effect/1320180").in(a<SubSkillBoard>());
    const auto slotFirst = [](int model) {
        for (SubSkillSlots& slots : subSkillInfo) {
            if (slots.heroID != LEAD || slots.skillID != GREEN_SKILL) continue;
            for (SlottedScroll& scroll : slots.sub_info) {
                if (scroll.index == 1) scroll.modelID = model;
            }
        }
    };
    const int topLevel = 620;
    ASSERT_EQ(g_reel->items.at(topLevel).level, 20);
    ASSERT_LT(priceOf(703), priceOf(605));
    // The first slot holds 605 or the top level, the second 703.
    for (const auto& [first, score, marks] : std::vector<std::tuple<int, std::int64_t, int>>{
             {605, priceOf(605), 2}, {605, priceOf(605) - 1, 1}, {605, priceOf(703) - 1, 0}, {topLevel, 1 << 30, 1}}) {
        slotFirst(first);
        g_scrollScore = score;
        scrollsChanged.emit();
        EXPECT_EQ(countOf(raise), marks) << first << " at a score of " << score;
    }
}

// A skill of the column stands in its quality's frame alone, as its stones do: not in a second, plainer one.
TEST_F(StonesJourney, ASkillOfTheColumnStandsInTheFrameOfItsQualityAlone) {
    openStones();
    const Target skill = tagged(GREEN_SKILL).in(a<SubSkillLayer>());
    const int quality = skillQuality(GREEN_SKILL);
    EXPECT_TRUE(shows(picture(fmt::format("Equipment/11000{}.png", 15 - quality)).in(skill)));
    EXPECT_FALSE(shows(picture(fmt::format("Equipment/11000{}.png", 16 + quality)).in(skill)));
}

// The hero column is as long as a full roster's, however few of the heroes have skills with sub-skills: the veteran's
// one such hero leaves the rest of it empty.
TEST_F(StonesJourney, TheHeroColumnKeepsRoomForAFullRoster) {
    openStones();
    const auto& column = dynamic_cast<const ScrollView&>(waitFor(a<ScrollView>().in(a<HeroStrip>())));
    EXPECT_EQ(countOf(a<HeroHead>().in(a<HeroStrip>())), 1);
    EXPECT_DOUBLE_EQ(column.content().height(), 48.0 * MAX_COUNT_RECRUITE_HEROES - 4);
}

}  // namespace
}  // namespace ink::test
