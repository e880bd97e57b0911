/*
 * Checks how learnt skills are placed into, moved between and taken out of a hero's three slots.
 * The slots of a skill are the bits of its mask: 1, 2 and 4 for the first, second and third, so
 * one skill can fill several at once. Each operation edits a vector of skills in place, and the
 * tests compare all masks afterwards, which also catches a change to a skill that should have been
 * left alone.
 */
#include <gmock/gmock.h>

#include "game/formulas/skillSlots.h"

namespace ink::test {
namespace {

constexpr int HERO = 7, OTHER_HERO = 8;
constexpr int A = 1, B = 2, C = 3;
constexpr SkillSlot FIRST = SkillSlot::First, SECOND = SkillSlot::Second, THIRD = SkillSlot::Third;

// Builds one skill per pair, all belonging to HERO, in the order given; the tests rely on that
// order for their indexes and for which skill counts as the later.
std::vector<LearntSkill> learnt(std::initializer_list<std::pair<int, std::uint8_t>> masks) {
    std::vector<LearntSkill> skills;
    skills.reserve(masks.size());
    for (const auto& [skill, mask] : masks) skills.push_back({.model_id = skill, .hero_id = HERO, .pos = {mask}});
    return skills;
}

// Reduces the skills to their raw bits, in vector order, so that a whole state compares in one
// line.
std::vector<int> masksOf(const std::vector<LearntSkill>& skills) {
    std::vector<int> masks;
    masks.reserve(skills.size());
    for (const LearntSkill& skill : skills) masks.push_back(skill.pos.bits);
    return masks;
}

TEST(SkillSlots, PlacingTakesTheSlotFromTheSkillShownThere) {
    const struct {
        std::vector<LearntSkill> before;
        std::size_t placed;
        SkillSlot slot;
        std::vector<int> after;
        std::optional<int> displaced;
    } cases[] = {
        {learnt({{A, 1}, {B, 0}}), 1, FIRST, {0, 1}, A},
        {learnt({{A, 1}, {B, 0}}), 1, THIRD, {1, 4}, std::nullopt},
        // Again into the slot that it fills: nothing changes, and no bit carries into the next slot.
        {learnt({{A, 1}, {B, 4}}), 0, FIRST, {1, 4}, std::nullopt},
        // A slotted skill placed into a further slot from the grid fills both.
        {learnt({{A, 1}, {B, 4}}), 0, THIRD, {5, 0}, B},
        // Of two skills that claim a slot, the later shows and leaves; the earlier keeps its bit.
        {learnt({{A, 2}, {B, 2}, {C, 0}}), 2, SECOND, {2, 0, 2}, B},
    };
    // The binding copies each case, so placeSkill can change the skills while the table stays
    // const.
    for (auto [skills, placed, slot, after, displaced] : cases) {
        // The returned pointer, null when nobody was displaced, is read while the copied vector is
        // still alive.
        const LearntSkill* left = placeSkill(skills, skills[placed], slot);
        EXPECT_EQ(masksOf(skills), after);
        EXPECT_EQ(left ? std::optional(left->model_id) : std::nullopt, displaced);
    }
}

TEST(SkillSlots, MovingSwapsWithTheSkillInTheTargetSlot) {
    const struct {
        std::vector<LearntSkill> before;
        SkillSlot from, to;
        std::vector<int> after;
        bool moves;
    } cases[] = {
        {learnt({{A, 1}, {B, 4}}), FIRST, THIRD, {4, 1}, true}, {learnt({{A, 1}, {B, 0}}), FIRST, SECOND, {2, 0}, true},
        {learnt({{A, 3}}), FIRST, SECOND, {3}, true},           {learnt({{A, 1}}), FIRST, FIRST, {1}, false},
        {learnt({{A, 1}}), SECOND, THIRD, {1}, false},
    };
    for (auto [skills, from, to, after, moves] : cases) {
        EXPECT_EQ(moveSkill(skills, HERO, from, to), moves);
        EXPECT_EQ(masksOf(skills), after);
    }
}

TEST(SkillSlots, TakingOutEmptiesOnlyThatSlotOfThatHero) {
    // Mask 5 fills the first and third slots; taking out the first leaves 4, and the second has
    // nothing to give.
    std::vector<LearntSkill> skills = learnt({{A, 5}});
    // The other hero knows the same skill in the same slot, so a search by skill or slot alone
    // would empty the wrong entry.
    skills.push_back({.model_id = A, .hero_id = OTHER_HERO, .pos = {1}});
    EXPECT_TRUE(takeOutSkill(skills, HERO, FIRST));
    EXPECT_FALSE(takeOutSkill(skills, HERO, SECOND));
    EXPECT_EQ(masksOf(skills), (std::vector{4, 1}));
    EXPECT_EQ(skillShownIn(skills, OTHER_HERO, FIRST), &skills[1]);
    EXPECT_EQ(skillShownIn(skills, HERO, FIRST), nullptr);
}

}  // namespace
}  // namespace ink::test
