/*
 * Checks how the server's skill packets change the player's skills, their scroll slots and the
 * money and resources tied to them. A test fills the global stores by hand, delivers packets
 * through `s2c_dispatch_all` or calls a rule directly, and then compares the stores. Some replies
 * name no skill, so the request has to be made before the reply that books it. The order of rows
 * counts in these comparisons, since `ElementsAre` checks it.
 */
#include "game/protocol/Dispatch.h"
#include "game/state/BagStore.h"
#include "game/state/BookHouseStore.h"
#include "game/state/ItemStore.h"
#include "game/state/ScrollStore.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_heroes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using SkillRules = StateTest;

// A book for PALM_SKILL opens no scroll slots, while 600867, written as a number below, gets a row
// for them; the tests need one skill of either kind.
constexpr int SWORD_SKILL = 600291, PALM_SKILL = 600106, OWN_SKILL = 600001, OTHER_HERO = 100005;
constexpr int STONE = 701, OTHER_STONE = 702;

// Level and learn time keep their defaults, which the comparisons below expect as 1 and 0. Mask 2
// is the second slot, as the `equipSkill` test shows.
LearntSkill skillIn(int skillId, std::uint8_t mask, int heroId = FIRST_ROLE_HERO_ID) {
    return {.model_id = skillId, .hero_id = heroId, .pos = {mask}};
}

template <typename Message>
void receive(const Message& message) {
    s2c_dispatch_all.deliver(message);
}

TEST_F(SkillRules, TheFirstPageOfTheListReplacesItAndLaterOnesAppend) {
    allSkillInfo = {skillIn(OWN_SKILL, 1)};
    receive(Packet_S2C_SkillAllInfo{{.offset = 0}, {skillIn(SWORD_SKILL, 2)}});
    // SWORD_SKILL comes a second time and is kept twice: a later page is appended without a search
    // for duplicates.
    receive(Packet_S2C_SkillAllInfo{{.offset = 1}, {skillIn(PALM_SKILL, 0), skillIn(SWORD_SKILL, 2)}});
    EXPECT_THAT(allSkillInfo, ElementsAre(FieldsAre(SWORD_SKILL, LEAD, SkillSlotMask{2}, 1, 0),
                                          FieldsAre(PALM_SKILL, LEAD, SkillSlotMask{}, 1, 0),
                                          FieldsAre(SWORD_SKILL, LEAD, SkillSlotMask{2}, 1, 0)));
    // An empty first page still replaces the list, so nothing of the old one is left.
    receive(Packet_S2C_SkillAllInfo{{.offset = 0}, {}});
    EXPECT_THAT(allSkillInfo, IsEmpty());
}

TEST_F(SkillRules, SkillsShowInTheOrderLearntWithUnknownTimesLast) {
    allSkillInfo = {{.model_id = 1, .hero_id = LEAD, .learn_time = 0},
                    {.model_id = 2, .hero_id = OTHER_HERO, .learn_time = 9},
                    {.model_id = 3, .hero_id = LEAD, .learn_time = 5},
                    {.model_id = 4, .hero_id = LEAD, .learn_time = 9},
                    {.model_id = 5, .hero_id = LEAD, .learn_time = 0}};
    // Times rise 5, 9, 9 and the zeros follow. Equal times keep the order of the list, so 2 stays
    // before 4 and 1 before 5.
    EXPECT_THAT(skillShowingOrder(), ElementsAre(HeroSkill{LEAD, 3}, HeroSkill{OTHER_HERO, 2}, HeroSkill{LEAD, 4},
                                                 HeroSkill{LEAD, 1}, HeroSkill{LEAD, 5}));
}

TEST_F(SkillRules, OnlyASuccessfulLevelUpRaisesTheSkillNamedByTheReply) {
    // The same skill under two heroes shows that the hero in the reply is matched as well as the
    // skill.
    allSkillInfo = {skillIn(SWORD_SKILL, 0), skillIn(SWORD_SKILL, 0, OTHER_HERO)};
    g_leadHero.money = 1000;
    receive(Packet_S2C_SkillLevelUpRet{SkillResult::Refused, LEAD, SWORD_SKILL, 136});
    receive(Packet_S2C_SkillFastLevelUpRet{SkillResult::Refused, LEAD, SWORD_SKILL, 9, 5});
    EXPECT_EQ(allSkillInfo[0].level, 1);
    EXPECT_EQ(g_leadHero.money, 1000);

    // This reply carries the cost: the level rises by one and 1000 - 136 leaves 864.
    receive(Packet_S2C_SkillLevelUpRet{SkillResult::Done, OTHER_HERO, SWORD_SKILL, 136});
    EXPECT_EQ(allSkillInfo[1].level, 2);
    EXPECT_EQ(g_leadHero.money, 864);
    // The fast reply carries the outcome instead: level 9 and 5 money left are stored as they
    // come, not added or subtracted.
    receive(Packet_S2C_SkillFastLevelUpRet{SkillResult::Done, LEAD, SWORD_SKILL, 9, 5.0});
    EXPECT_EQ(allSkillInfo[0].level, 9);
    EXPECT_EQ(g_leadHero.money, 5);
    EXPECT_THAT(redrawn, ElementsAre(RoleValue::Money, RoleValue::Money));
}

// The reply names nothing: it must forget what was asked, whatever the tab has selected since.
TEST_F(SkillRules, AForgetReplyForgetsTheSkillOfItsOwnRequest) {
    allSkillInfo = {skillIn(OWN_SKILL, 1), skillIn(SWORD_SKILL, 2), skillIn(PALM_SKILL, 0)};
    subSkillInfo = {{LEAD, SWORD_SKILL, {{1, STONE}, {2, STONE}, {3, OTHER_STONE}}}};
    g_scrollInfo = {{STONE, 4}};
    // Resource 5 is held and 6 is not, so the refund is seen both adding to a row (1 + 50) and
    // opening a new one.
    g_pBookshouseInfo.kReses = {{5, 1}};

    forgetSkill(LEAD, SWORD_SKILL);
    // Asked while the first request still waits; it must not change which skill the first reply
    // forgets.
    forgetSkill(LEAD, PALM_SKILL);
    receive(Packet_s2c_SkillDelete{SkillResult::Done});
    EXPECT_THAT(allSkillInfo, ElementsAre(FieldsAre(OWN_SKILL, LEAD, SkillSlotMask{1}, 1, 0),
                                          FieldsAre(PALM_SKILL, LEAD, SkillSlotMask{}, 1, 0)));
    EXPECT_THAT(subSkillInfo, IsEmpty());
    // The scrolls come back out of the slots: 4 + 2 of STONE make 6, and OTHER_STONE gets a new
    // row.
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(STONE, 6), FieldsAre(OTHER_STONE, 1)));
    // The book's price, once.
    EXPECT_THAT(g_pBookshouseInfo.kReses, ElementsAre(FieldsAre(5, 51), FieldsAre(6, 25)));

    receive(Packet_s2c_SkillDelete{SkillResult::Refused});
    EXPECT_EQ(allSkillInfo.size(), 2);
    // Nothing waits any more, so a stray reply forgets nothing.
    receive(Packet_s2c_SkillDelete{SkillResult::Done});
    EXPECT_EQ(allSkillInfo.size(), 2);
}

// A book opens slots for the skill it teaches alone: another skill of the hero whose slots never came (its query was
// refused) stays without a row, and a skill without sub-skills gets none.
TEST_F(SkillRules, ABookOpensSlotsOnlyForTheSkillItTeaches) {
    allSkillInfo = {skillIn(SWORD_SKILL, 2)};
    receive(Packet_S2C_SkillBookStudyResult{.hero_id = LEAD, .skill_id = 600867, .learn_time = 5});
    receive(Packet_S2C_SkillBookStudyResult{.hero_id = LEAD, .skill_id = PALM_SKILL, .learn_time = 6});
    EXPECT_THAT(subSkillInfo, ElementsAre(FieldsAre(LEAD, 600867, IsEmpty())));
    EXPECT_EQ(allSkillInfo.size(), 3);
}

// The guide's step of the skill book is done by a book that the player used, not by a skill taught unasked.
TEST_F(SkillRules, OnlyABookUsedCompletesTheGuidesStep) {
    constexpr int BOOK_STEP = 551, BOOK = 400420;
    constexpr std::int64_t BOOK_ID = 21;
    // Two books, so that one is left for `findOwnedItem` to find after the use.
    allEquipments = {{.id = BOOK_ID, .model_id = BOOK, .count = 2}};
    g_leadHero.guid_step = BOOK_STEP;
    receive(Packet_S2C_SkillBookStudyResult{.hero_id = LEAD, .skill_id = PALM_SKILL, .learn_time = 6});
    EXPECT_EQ(g_leadHero.guid_step, BOOK_STEP);

    // Notes the use that the next study result settles; without it that result would count as a
    // skill taught unasked.
    ASSERT_TRUE(bagRequests.beginUse(ItemType::SkillBook, {.itemId = BOOK_ID, .modelId = BOOK, .heroId = LEAD}));
    receive(Packet_S2C_SkillBookStudyResult{.hero_id = LEAD, .skill_id = SWORD_SKILL, .learn_time = 7});
    EXPECT_EQ(findOwnedItem(BOOK_ID)->count, 1);
    EXPECT_NE(g_leadHero.guid_step, BOOK_STEP);
}

TEST_F(SkillRules, AGridSkillOverOneWithScrollsAsksForThemAndTakesThemOnSuccess) {
    allSkillInfo = {skillIn(OWN_SKILL, 1), skillIn(SWORD_SKILL, 2), skillIn(600867, 0), skillIn(PALM_SKILL, 0)};
    subSkillInfo = {{LEAD, SWORD_SKILL, {{1, STONE}}}, {LEAD, 600867, {}}};

    // OWN_SKILL in the first slot has no scrolls to hand over, so no replace is asked for.
    equipSkill(LEAD, PALM_SKILL, SkillSlot::First);
    EXPECT_THAT(skillRequests.replaces, IsEmpty());
    equipSkill(LEAD, 600867, SkillSlot::Second);
    EXPECT_THAT(skillRequests.replaces, ElementsAre(FieldsAre(LEAD, 600867, SWORD_SKILL)));
    // The slots change at once, before the server has answered about the scrolls.
    EXPECT_EQ(allSkillInfo[1].pos, SkillSlotMask{});
    EXPECT_EQ(allSkillInfo[2].pos, SkillSlotMask{2});

    bookScrollReplace(true);
    EXPECT_THAT(subSkillInfo, ElementsAre(FieldsAre(LEAD, SWORD_SKILL, IsEmpty()),
                                          FieldsAre(LEAD, 600867, ElementsAre(FieldsAre(1, STONE)))));
    EXPECT_THAT(skillRequests.replaces, IsEmpty());
}

TEST_F(SkillRules, AScrollReplaceSwapsOnlyWhenBothSkillsHaveSlots) {
    subSkillInfo = {{LEAD, SWORD_SKILL, {{1, STONE}}}};
    EXPECT_FALSE(swapSubSkillScrolls({LEAD, PALM_SKILL, SWORD_SKILL}));
    // Two equal requests: the refusal must use up the first without swapping, so that the success
    // finds the second and leaves none.
    skillRequests.replaces = {{LEAD, 600867, SWORD_SKILL}, {LEAD, 600867, SWORD_SKILL}};
    subSkillInfo.push_back({LEAD, 600867, {}});
    bookScrollReplace(false);
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(1, STONE)));
    bookScrollReplace(true);
    EXPECT_THAT(subSkillInfo[0].sub_info, IsEmpty());
    EXPECT_THAT(skillRequests.replaces, IsEmpty());
}

}  // namespace
}  // namespace ink::test
