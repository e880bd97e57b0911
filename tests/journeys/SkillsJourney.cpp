#include <cmath>
#include <limits>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/protocol/protocol_c2s_skill.h"
#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/skills/KungfuLayer.h"
#include "game/screens/skills/SkillBoard.h"
#include "game/screens/skills/SkillDetailPanel.h"
#include "game/state/BookHouseStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScrollStore.h"
#include "game/state/SkillStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_subSkill.h"
#include "game/toolkit/Gestures.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/engine/Audio.h"
#include "sandbox/Belongings.h"
#include "sandbox/Skills.h"
#include "sandbox/Stones.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int LEAD = FIRST_ROLE_HERO_ID;
constexpr int OWN_SKILL = 600001, SWORD_SKILL = 600291, PALM_SKILL = 600106, GUIDE_SKILL = 600017;
constexpr int FIRST_STONE = 601, SECOND_STONE = 701;
constexpr SkillSlot FIRST = SkillSlot::First, SECOND = SkillSlot::Second, THIRD = SkillSlot::Third;

Target gridSkill(int skillId) {
    return {fmt::format("skill {}", skillId), [skillId](const Node& node) {
                const auto* badge = dynamic_cast<const SkillBadge*>(&node);
                const auto* tab = BaseLayer::findPage<KungfuLayer>();
                return badge && tab && badge->skillId() == skillId &&
                       tab->board().isInGrid(badge->screenBounds().center());
            }};
}

Target slottedSkill(int skillId) {
    return {fmt::format("slotted skill {}", skillId), [skillId](const Node& node) {
                const auto* badge = dynamic_cast<const SkillBadge*>(&node);
                const auto* tab = BaseLayer::findPage<KungfuLayer>();
                return badge && tab && badge->skillId() == skillId &&
                       tab->board().isInSlotRow(badge->screenBounds().center());
            }};
}

class SkillsJourney : public Journey {
protected:
    KungfuLayer& openTab() {
        BaseLayer::show(Page::GeneralInfo);
        tap("general.tip.kunfu");
        return waitFor<KungfuLayer>();
    }

    Point slot(SkillSlot which) { return waitFor<KungfuLayer>().board().slotOnScreen(which); }
    Point icon(int skillId) { return waitFor(gridSkill(skillId)).screenBounds().center(); }

    bool isEnabled(const std::string& caption) {
        const Node* node = &waitFor(text(caption));
        while (node && !dynamic_cast<const Button*>(node)) node = node->parent();
        return node && dynamic_cast<const Button*>(node)->isEnabled();
    }

    bool isHighlighted(const Target& badge) { return dynamic_cast<const SkillBadge&>(waitFor(badge)).isHighlighted(); }

    SkillSlotMask maskOf(int skillId) { return findLearntSkill(LEAD, skillId)->pos; }
    SkillSlotMask serverMaskOf(int skillId) {
        return server.player().state<sandbox::LearntSkills>().find(LEAD, skillId)->pos;
    }
};

TEST_BOTH_EDITIONS(SkillsJourney, DragsASkillIntoTheSlotsAndRaisesIt) {
    enterGameAsVeteran();
    const KungfuLayer& tab = openTab();
    screenshot("skills/tab");

    drag(icon(GUIDE_SKILL), slot(FIRST));
    const auto& placed = server.last<Packet_C2S_SkillEquipNtf>();
    EXPECT_THAT(placed, FieldsAre(LEAD, GUIDE_SKILL, FIRST));
    EXPECT_EQ(tab.board().config()[0], GUIDE_SKILL);
    EXPECT_EQ(maskOf(OWN_SKILL), SkillSlotMask{});

    drag(slot(FIRST), slot(THIRD));
    EXPECT_THAT(server.last<Packet_C2S_SkillMovePosNtf>(), FieldsAre(LEAD, FIRST, THIRD));
    EXPECT_EQ(tab.board().config()[2], GUIDE_SKILL);
    EXPECT_EQ(tab.board().config()[0], PALM_SKILL);
    for (const int skill : {GUIDE_SKILL, PALM_SKILL, OWN_SKILL}) EXPECT_EQ(maskOf(skill), serverMaskOf(skill));

    // A slotted skill let go outside the slots leaves its slot.
    drag(slot(SECOND), icon(GUIDE_SKILL));
    EXPECT_THAT(server.last<Packet_C2S_SkillUnEquipNtf>(), FieldsAre(LEAD, SECOND));
    EXPECT_EQ(tab.board().config()[1], std::nullopt);
    EXPECT_EQ(server.count<Packet_c2s_SubSkillScrollReplace>(), 0);

    tap(gridSkill(GUIDE_SKILL));
    tap("kunfu.button.levelUp");
    EXPECT_THAT(server.last<Packet_C2S_SkillLevelUp>(), FieldsAre(LEAD, GUIDE_SKILL));
    EXPECT_TRUE(shows("LV.2"));
    expectSamePurse();

    tap("kunfu.button.fastLevelUp");
    screenshot("skills/fastLevelUp");
    tap("common.label.ok");
    EXPECT_THAT(server.last<Packet_C2S_SkillFastLevelUp>(), FieldsAre(LEAD, GUIDE_SKILL));
    EXPECT_TRUE(shows("LV.80"));
    EXPECT_TRUE(shows(containing("kunfu.text.needheroLevel")));
    expectSamePurse();
    screenshot("skills/raised");
}

// A level at the top of the range has no level after it: the hero's level that it asks for is that top.
TEST_F(SkillsJourney, ASkillAtTheTopOfTheRangeAsksForNoLevelBeyondIt) {
    enterGameAsVeteran();
    openTab();
    constexpr int TOP = std::numeric_limits<int>::max();
    findLearntSkill(LEAD, OWN_SKILL)->level = TOP;
    tap(gridSkill(OWN_SKILL));
    EXPECT_TRUE(shows(joinWords({commonText("kunfu.text.needheroLevel"), std::to_string(TOP)})));
}

TEST_F(SkillsJourney, EachListedSkillWithSubSkillsIsAskedForItsStones) {
    enterGame();
    server.forgetReceived();
    constexpr int STONED_SKILL = 600867, OTHER_HERO = 100005;
    push(Packet_S2C_SkillAllInfo{{.offset = 0},
                                 {{.model_id = SWORD_SKILL, .hero_id = LEAD},
                                  {.model_id = PALM_SKILL, .hero_id = LEAD},
                                  {.model_id = STONED_SKILL, .hero_id = LEAD},
                                  {.model_id = SWORD_SKILL, .hero_id = OTHER_HERO}}});
    EXPECT_THAT(
        server.received<Packet_c2s_SubSkillQuery>(),
        ElementsAre(FieldsAre(LEAD, SWORD_SKILL), FieldsAre(LEAD, STONED_SKILL), FieldsAre(OTHER_HERO, SWORD_SKILL)));
    EXPECT_EQ(allSkillInfo.size(), 4U);
}

// The reply names no skill: what goes is the skill that was asked for, whatever the tab has selected meanwhile.
TEST_BOTH_EDITIONS(SkillsJourney, ForgetsABookSkillAndGetsItsStonesAndPriceBack) {
    enterGameAsVeteran();
    openTab();
    subSkillInfo = {{LEAD, SWORD_SKILL, {{1, FIRST_STONE}, {2, SECOND_STONE}}}};
    g_scrollInfo = {{FIRST_STONE, 3}};
    g_pBookshouseInfo.kReses = {{5, 10}};

    tap(gridSkill(OWN_SKILL));
    EXPECT_FALSE(isEnabled("leave.kungfu.text"));
    tap(gridSkill(SWORD_SKILL));
    EXPECT_TRUE(isEnabled("leave.kungfu.text"));
    tap("leave.kungfu.text");
    screenshot("skills/forget");
    server.holdReplies();
    tap("common.label.yes");
    EXPECT_THAT(server.last<Packet_c2s_SkillDelete>(), FieldsAre(LEAD, SWORD_SKILL));
    tap(gridSkill(PALM_SKILL));
    server.releaseReplies();
    settle();

    EXPECT_FALSE(shows(gridSkill(SWORD_SKILL)));
    EXPECT_TRUE(shows(gridSkill(PALM_SKILL)));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(FIRST_STONE, 4), FieldsAre(SECOND_STONE, 1)));
    EXPECT_THAT(g_pBookshouseInfo.kReses, ElementsAre(FieldsAre(5, 60), FieldsAre(6, 25)));
    EXPECT_FALSE(server.player().state<sandbox::LearntSkills>().find(LEAD, SWORD_SKILL));
}

// What the client books on a forget is what the server gave back: asking both again changes nothing.
TEST_F(SkillsJourney, AForgottenSkillsStonesAndPriceComeBackOnTheServerToo) {
    enterGameAsVeteran();
    send(Packet_c2s_BooksHouse_Info{});
    settle();
    const auto resourcesBefore = g_pBookshouseInfo.kReses;
    ASSERT_TRUE(findSubSkillSlots(LEAD, SWORD_SKILL));
    ASSERT_FALSE(findSubSkillSlots(LEAD, SWORD_SKILL)->sub_info.empty());
    openTab();
    tap(gridSkill(SWORD_SKILL));
    tap("leave.kungfu.text");
    tap("common.label.yes");
    settle();
    ASSERT_FALSE(findLearntSkill(LEAD, SWORD_SKILL));
    EXPECT_NE(g_pBookshouseInfo.kReses, resourcesBefore);

    const auto held = [] {
        std::vector<std::pair<int, int>> counts;
        for (const ScrollStack& stack : g_scrollInfo) counts.emplace_back(stack.modelID, stack.count);
        return counts;
    };
    const auto scrolls = held();
    const auto resources = g_pBookshouseInfo.kReses;
    send(Packet_c2s_BooksHouse_Info{});
    send(Packet_c2s_SubSkillScrollInfo{});
    settle();
    EXPECT_EQ(held(), scrolls);
    EXPECT_EQ(g_pBookshouseInfo.kReses, resources);
    EXPECT_TRUE(server.player().state<sandbox::StoneBag>().slotsOf(LEAD, SWORD_SKILL)->filled.empty());
}

TEST_F(SkillsJourney, LockedSlotsTakeNoSkillButAnySlotCanBeEmptied) {
    enterGame();
    const KungfuLayer& tab = openTab();
    drag(slot(FIRST), slot(SECOND));
    drag(icon(OWN_SKILL), slot(THIRD));
    EXPECT_EQ(server.count<Packet_C2S_SkillMovePosNtf>() + server.count<Packet_C2S_SkillEquipNtf>(), 0);
    tap(picture("UI/ui_4_85.png"));
    EXPECT_TRUE(shows("skill.unlock.pos"));

    drag(slot(FIRST), {240, 300});
    EXPECT_THAT(server.last<Packet_C2S_SkillUnEquipNtf>(), FieldsAre(LEAD, FIRST));
    EXPECT_EQ(tab.board().config()[0], std::nullopt);
    drag(icon(OWN_SKILL), slot(FIRST));
    EXPECT_EQ(maskOf(OWN_SKILL), SkillSlotMask{1});
}

TEST_F(SkillsJourney, BothLevelUpsAskOnlyForTheFirstStepsMoney) {
    auto& role = server.player().state<sandbox::RoleRecord>();
    role.level = 3;
    role.money = 136;
    enterGame();
    openTab();
    EXPECT_TRUE(shows("LV.1"));
    EXPECT_TRUE(shows("292"));
    EXPECT_TRUE(isEnabled("kunfu.button.levelUp"));
    EXPECT_TRUE(isEnabled("kunfu.button.fastLevelUp"));

    g_leadHero.money = 135;
    tap(gridSkill(OWN_SKILL));
    EXPECT_FALSE(isEnabled("kunfu.button.levelUp"));
    EXPECT_FALSE(isEnabled("kunfu.button.fastLevelUp"));
    EXPECT_EQ(waitFor(text("136")).color(), Color::RED);
    EXPECT_EQ(waitFor(text("292")).color(), Color::RED);

    g_leadHero.money = 136;
    tap(gridSkill(OWN_SKILL));
    tap("kunfu.button.fastLevelUp");
    tap("common.label.ok");
    EXPECT_TRUE(shows("LV.2"));
    expectSamePurse();
}

// A level up answered once another skill is picked spends money that the panel of that skill counts with.
TEST_F(SkillsJourney, ALateLevelUpLeavesThePickedSkillsPricesTrue) {
    constexpr int OTHER = 600002;
    auto& role = server.player().state<sandbox::RoleRecord>();
    role.level = 3;
    role.money = 136;
    server.player().state<sandbox::LearntSkills>().learn(LEAD, OTHER, 10);
    enterGame();
    openTab();
    answerAfterThePlayerWentOn<Packet_C2S_SkillLevelUp>(
        [&] {
            tap(gridSkill(OWN_SKILL));
            tap("kunfu.button.levelUp");
        },
        1,
        [&] {
            tap(gridSkill(OTHER));
            EXPECT_TRUE(isEnabled("kunfu.button.levelUp"));
        },
        Packet_S2C_SkillLevelUpRet{.ret = SkillResult::Done, .hero_id = LEAD, .skill_id = OWN_SKILL, .money = 136});
    EXPECT_EQ(g_leadHero.money, 0);
    EXPECT_TRUE(shows(g_skillconfig.find(OTHER)->name));
    EXPECT_FALSE(isEnabled("kunfu.button.levelUp"));
    EXPECT_FALSE(isEnabled("kunfu.button.fastLevelUp"));
    EXPECT_EQ(waitFor(text("136")).color(), Color::RED);
}

// A level up celebrates on the tab that asked for it; one answered once the player has closed the tab and opened it
// again shows the new level there without the effect.
TEST_F(SkillsJourney, ALevelUpCelebratesOnlyOnTheTabThatAsked) {
    auto& role = server.player().state<sandbox::RoleRecord>();
    role.level = 3;
    role.money = 1000;
    enterGame();
    openTab();
    const Target effect = picture("Effect/1320023").in(a<KungfuLayer>());
    tap("kunfu.button.levelUp");
    settle();
    EXPECT_TRUE(shows("LV.2"));
    EXPECT_TRUE(shows(effect));
    advance(3);
    ASSERT_FALSE(shows(effect));

    answerAfterThePlayerWentOn<Packet_C2S_SkillLevelUp>(
        [&] { tap("kunfu.button.levelUp"); }, 1,
        [&] {
            closeScreen<BaseLayer>();
            settle();
            openTab();
            EXPECT_TRUE(shows("LV.2"));
        },
        Packet_S2C_SkillLevelUpRet{.ret = SkillResult::Done, .hero_id = LEAD, .skill_id = OWN_SKILL, .money = 292});
    EXPECT_TRUE(shows("LV.3"));
    EXPECT_FALSE(shows(effect));
}

// A level up is heard, a fast one is not.
TEST_F(SkillsJourney, OnlyAPlainLevelUpIsHeard) {
    auto& role = server.player().state<sandbox::RoleRecord>();
    role.level = 5;
    role.money = 100'000;
    enterGame();
    openTab();
    int heard = 0;
    audio().effectPlayed.connect(runningScene(), [&](const std::string& path) {
        if (path == "Sound/skilllevelup.mp3") ++heard;
    });
    // A sound that the cache lacks is fetched in place of being played.
    const auto sounded = [&] { return heard + server.web.count("Sound/skilllevelup.mp3"); };

    tap("kunfu.button.levelUp");
    settle();
    EXPECT_TRUE(shows("LV.2"));
    EXPECT_EQ(sounded(), 1);

    tap("kunfu.button.fastLevelUp");
    tap("common.label.ok");
    settle();
    EXPECT_TRUE(shows("LV.5"));
    EXPECT_EQ(sounded(), 1);
}

// A hero with a slotted skill opens on the first of them, highlighted in its slot; one with none, on the first skill of
// the grid, highlighted there.
TEST_F(SkillsJourney, TheTabOpensOnTheFirstSlottedSkillOrElseOnTheGridsFirst) {
    constexpr int EARLIER = 600002;
    server.player().state<sandbox::LearntSkills>().learn(LEAD, EARLIER, 10);
    enterGame();
    openTab();
    EXPECT_TRUE(isHighlighted(slottedSkill(OWN_SKILL)));
    EXPECT_FALSE(isHighlighted(gridSkill(OWN_SKILL)));
    EXPECT_FALSE(isHighlighted(gridSkill(EARLIER)));
    EXPECT_TRUE(shows(g_skillconfig.find(OWN_SKILL)->name));

    // A touch on an empty slot clears the slots' highlight and leaves the grid's alone; one on a slotted skill
    // highlights that skill in the grid instead.
    tapAt(slot(SECOND));
    EXPECT_FALSE(isHighlighted(slottedSkill(OWN_SKILL)));
    EXPECT_FALSE(isHighlighted(gridSkill(OWN_SKILL)));
    tapAt(slot(FIRST));
    EXPECT_FALSE(isHighlighted(slottedSkill(OWN_SKILL)));
    EXPECT_TRUE(isHighlighted(gridSkill(OWN_SKILL)));

    drag(slot(FIRST), {240, 300});
    closeScreen<BaseLayer>();
    openTab();
    EXPECT_TRUE(isHighlighted(gridSkill(EARLIER)));
    EXPECT_FALSE(isHighlighted(gridSkill(OWN_SKILL)));
    EXPECT_TRUE(shows(g_skillconfig.find(EARLIER)->name));
}

// A skill that fills two slots is highlighted in the first of them alone: the row marks the first icon that it lays.
TEST_F(SkillsJourney, ASkillInTwoSlotsIsHighlightedInItsFirstSlotOnly) {
    enterGame();
    const KungfuLayer& tab = openTab();
    findLearntSkill(LEAD, OWN_SKILL)->pos.add(THIRD);
    skillsChanged.emit(SkillChange::Slots);
    ASSERT_EQ(tab.board().config()[2], OWN_SKILL);
    const auto highlightedIn = [&](SkillSlot which) {
        const Point middle = slot(which);
        return countOf({"highlighted slotted skill", [middle](const Node& node) {
                            const auto* badge = dynamic_cast<const SkillBadge*>(&node);
                            return badge && badge->isHighlighted() && badge->screenBounds().contains(middle);
                        }});
    };
    EXPECT_EQ(highlightedIn(FIRST), 1);
    EXPECT_EQ(highlightedIn(THIRD), 0);
}

// A skill, in the grid, in its slot and in the detail, stands in the one frame of its quality: an item's front frame is
// not drawn over it.
TEST_F(SkillsJourney, ASkillStandsInTheOneFrameOfItsQuality) {
    enterGame();
    openTab();
    const int quality = 1;
    EXPECT_EQ(countOf(picture(fmt::format("Equipment/11000{}.png", 15 - quality)).in(a<KungfuLayer>())), 3);
    EXPECT_EQ(countOf(picture(fmt::format("Equipment/11000{}.png", 16 + quality)).in(a<KungfuLayer>())), 0);
}

// A skill that the rules do not know shows nothing of the skill picked before it, nor lets that one's price raise it.
TEST_F(SkillsJourney, ASkillMissingFromTheRulesShowsNoneOfTheSkillBeforeIt) {
    constexpr int UNKNOWN = 699999;
    ASSERT_EQ(g_skillconfig.find(UNKNOWN), nullptr);
    server.player().state<sandbox::LearntSkills>().learn(LEAD, UNKNOWN, 10);
    server.player().state<sandbox::RoleRecord>().level = 3;
    enterGame();
    openTab();
    tap(gridSkill(OWN_SKILL));
    const std::string& before = g_skillconfig.find(OWN_SKILL)->name;
    EXPECT_TRUE(shows(before));
    EXPECT_TRUE(isEnabled("kunfu.button.levelUp"));

    tap(gridSkill(UNKNOWN));
    EXPECT_FALSE(shows(before));
    EXPECT_FALSE(shows(containing("LV.")));
    EXPECT_FALSE(isEnabled("kunfu.button.levelUp"));
    EXPECT_FALSE(isEnabled("kunfu.button.fastLevelUp"));
    EXPECT_FALSE(isEnabled("leave.kungfu.text"));
}

// The sub-skill row: three blanks for a skill without sub-skills, which cannot be armed; else the three sub-skills,
// those not active marked so, with each link telling whether the sub-skill on its left is active.
TEST_F(SkillsJourney, TheSubSkillRowShowsWhichSubSkillsAreActive) {
    enterGameAsVeteran();
    openTab();
    tap(gridSkill(OWN_SKILL));
    const auto inPanel = [this](const std::string& path) { return countOf(picture(path).in(a<SkillDetailPanel>())); };
    EXPECT_EQ(inPanel("UI/ui_4_203.png"), 3);
    EXPECT_FALSE(isEnabled("kunfu.subskill.activate"));

    subSkillInfo = {{LEAD, SWORD_SKILL, {{1, FIRST_STONE}, {3, SECOND_STONE}}}};
    tap(gridSkill(SWORD_SKILL));
    EXPECT_EQ(inPanel("UI/ui_4_203.png"), 0);
    EXPECT_TRUE(isEnabled("kunfu.subskill.activate"));
    for (const int index : {1, 2, 3}) {
        const int sub = g_subSkill.at(SWORD_SKILL).subSkill.at(index).id;
        EXPECT_EQ(inPanel(g_skillconfig.at(sub).iconPath()), 1) << sub;
    }
    EXPECT_EQ(countOf(text("onlineActivity.label.notAct").in(a<SkillDetailPanel>())), 1);
    EXPECT_EQ(inPanel("UI/ui_4_190.png"), 1) << "the first is active";
    EXPECT_EQ(inPanel("UI/ui_4_191.png"), 1) << "the second is not";
}

TEST_F(SkillsJourney, ASkillToldWhileTheTabIsOpenJoinsTheGridAtTheNextSort) {
    auto& learnt = server.player().state<sandbox::LearntSkills>();
    enterGame();
    openTab();
    constexpr int TOLD = 600002;
    learnt.learn(LEAD, TOLD, 10);
    push(Packet_S2C_SkillAllInfo{.skills = learnt.skills});
    EXPECT_TRUE(shows(gridSkill(OWN_SKILL)));
    EXPECT_FALSE(shows(gridSkill(TOLD)));
    closeScreen<BaseLayer>();
    openTab();
    EXPECT_TRUE(shows(gridSkill(TOLD)));
}

TEST_F(SkillsJourney, TheArrowsTurnThePagesOfMoreThanNineSkills) {
    auto& learnt = server.player().state<sandbox::LearntSkills>();
    // All learnt before the hero's own skill, which he brought along when the role was made.
    for (int index = 0; index < 8; ++index) learnt.learn(LEAD, 600002 + index, 10 + index);
    enterGame();
    openTab();
    EXPECT_FALSE(shows(picture("UI/kungfu_next_1.png")));

    // A tenth skill told while the tab is open makes a second page at once, though the grid takes it in only at the
    // next sort.
    learnt.learn(LEAD, 600010, 100);
    push(Packet_S2C_SkillAllInfo{.skills = learnt.skills});
    EXPECT_TRUE(shows(picture("UI/kungfu_next_1.png")));
    EXPECT_FALSE(shows(gridSkill(600010)));
    closeScreen<BaseLayer>();
    openTab();
    const int firstPage = 600002;
    EXPECT_TRUE(shows(gridSkill(firstPage)));
    EXPECT_FALSE(shows(gridSkill(OWN_SKILL)));
    tap(picture("UI/kungfu_previous_1.png"));
    EXPECT_TRUE(shows(gridSkill(firstPage)));
    for (int turn = 0; turn < 2; ++turn) {
        tap(picture("UI/kungfu_next_1.png"));
        EXPECT_TRUE(shows(gridSkill(OWN_SKILL)));
        EXPECT_FALSE(shows(gridSkill(firstPage)));
    }
    tap(picture("UI/kungfu_previous_1.png"));
    EXPECT_TRUE(shows(gridSkill(firstPage)));
}

TEST_F(SkillsJourney, TheGuidePutsItsSkillIntoTheFirstSlot) {
    server.player().state<sandbox::RoleRecord>().guid_step = 552;
    server.player().state<sandbox::LearntSkills>().learn(LEAD, GUIDE_SKILL, 1);
    enterGame();
    BaseLayer::show(Page::Kungfu);
    waitFor<KungfuLayer>();
    // The flight holds the tab behind the indicator until the skill has landed.
    EXPECT_TRUE(ProgressHUD::isOpen());
    // It comes down onto the first slot, not half a slot above it.
    std::optional<Point> landing;
    for (double flown = 0; flown < 1.5; flown += 0.02) {
        if (const Node* flying = picture("UI/ui_4_33.png").in(a<DragIcon>()).find())
            landing = flying->screenBounds().center() - slot(FIRST);
        advance(0.02);
    }
    ASSERT_TRUE(landing);
    EXPECT_LT(std::abs(landing->x) + std::abs(landing->y), 6) << landing->x << ", " << landing->y;
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_THAT(server.last<Packet_C2S_SkillEquipNtf>(), FieldsAre(LEAD, GUIDE_SKILL, FIRST));
    EXPECT_EQ(maskOf(GUIDE_SKILL), SkillSlotMask{1});
    EXPECT_EQ(maskOf(OWN_SKILL), SkillSlotMask{});
    EXPECT_EQ(record().guid_step, 553);

    // Once placed, it is left where it is.
    closeScreen<BaseLayer>();
    server.forgetReceived();
    BaseLayer::show(Page::Kungfu);
    advance(1.5);
    EXPECT_EQ(server.count<Packet_C2S_SkillEquipNtf>(), 0);
}

}  // namespace
}  // namespace ink::test
