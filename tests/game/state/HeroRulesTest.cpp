/*
 * Checks what happens to heroes over their time with the player: recruiting, placing, upgrading,
 * dismissing and raising their meridians. Most tests lay out allHeros, the items and the skills,
 * make a request, deliver the server's reply through s2c_dispatch_all, and compare the stores and
 * raisedTips afterwards. Several replies carry only a result, so what they change comes from the
 * request made before them, and a reply without a request is either ignored or booked without a
 * tip. A hero is referred to by id in many stores, so an upgrade or a dismissal has to reach all
 * of those tested here.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "game/formulas/HeroKinds.h"
#include "game/formulas/PartyTypes.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_meridian.h"
#include "game/protocol/protocol_s2c_meridian.h"
#include "game/state/Dismissal.h"
#include "game/state/Formation.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/HeroUpgrading.h"
#include "game/state/Inheritance.h"
#include "game/state/ItemStore.h"
#include "game/state/MeridianStore.h"
#include "game/state/Progress.h"
#include "game/state/Recruitment.h"
#include "game/state/ScrollStore.h"
#include "game/state/SkillStore.h"
#include "game/state/TrainingStore.h"
#include "game/tables/xml_partytypeName.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;

using HeroRules = StateTest;

// The second is the upgraded form of the first, and the third is the card its upgrade takes.
constexpr int STRONGMAN = 100005, UPGRADED_STRONGMAN = 100105, STRONGMAN_CARD = 402301;
/// Asks for 32,000 silver, 40,000 prestige, level 30 and 15 tokens of level 3.
constexpr int TOKEN_HERO = 100017;
constexpr int SWORD = 402000;

TEST(HeroLayouts, MeridianInheritanceAndTokenMessages) {
    // The hero's id takes four bytes, low byte first; meridian and point take one byte each.
    EXPECT_EQ(hexOf(Packet_c2s_HeroMeridianUpdate{1, 2, 3}), hex("01000000 02 03"));
    // A count comes first, then each meridian's id, its own count of points and the pairs of point
    // and level: 0a is level 10. A meridian without points is still listed.
    EXPECT_EQ(hexOf(Packet_s2c_HeroMeridianInfo{{{4, {}}, {1, {{2, 10}}}}}), hex("02 04 00 01 01 02 0a"));
    // The meridians end the state: beyond the twentieth none is read, so a count above what the body holds still gives
    // the twenty. The points of a meridian are all read, since the next meridian follows them.
    EXPECT_EQ(fromBytes<Packet_s2c_HeroMeridianInfo>("16" + repeated("04 00", 20)).meridians.size(), 20U);
    // 0x33 announces 51 points. Only 50 are kept, but the 51st must still be read, or its two
    // bytes would be taken for the next meridian instead of 05.
    const auto crowded = fromBytes<Packet_s2c_HeroMeridianInfo>("02 01 33" + repeated("02 01", 51) + "05 00");
    EXPECT_EQ(crowded.meridians.at(0).points.size(), 50U);
    EXPECT_EQ(crowded.meridians.at(1).meridianID, 5);
    EXPECT_EQ(hexOf(Packet_s2c_HeroMeridianActive{MeridianResult::Done, 5}), hex("01 0500000000000000"));
    EXPECT_EQ(hexOf(Packet_s2c_InheritInfo{{1, 2, 3, 4}, {}}), hex("01000000 02000000 03000000 04" + zeros(13)));
    // Unlike some other results, a failed exchange still carries its four numbers.
    EXPECT_EQ(hexOf(Packet_s2c_SuperHeroGroup_Token_Result{TokenExchangeResult::Failed, {1, 2, 3, 4}}),
              hex("00 01000000 02000000 03000000 04000000"));
}

TEST_F(HeroRules, TheEndPointOpensTheThroughEffectOnceAndARaiseFeedsTheEntryOfItsKind) {
    constexpr int END = 9, INNER_ATTACK = 17;
    const MeridianConfig& meridian = g_meridian->meridians.at(1);
    ASSERT_EQ(meridian.endPoint, END);
    const MeridianThroughEffect& through = meridian.throughEffect;
    // Set by hand in place of an asked-for state: the hero whose meridians are held, with the
    // points before the end point open at level 1.
    meridianRequests.heldHero = LEAD;
    meridians = {{1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}}};
    // The hero already holds 100 of the kind that the way through gives, so the bonus has to be
    // added to this entry and not make a second one.
    allHeros.front().effects = {{static_cast<std::int8_t>(through.id), 100}};
    g_leadHero.antecedents = 10000;
    // Sends a request and answers it at once. The reply names neither the point nor the gain, so
    // what is booked comes from the request.
    const auto raise = [](int level, double value, double nextValue, int cost) {
        requestPointRaise({.heroId = LEAD,
                           .meridianId = 1,
                           .pointId = END,
                           .level = level,
                           .attribute = INNER_ATTACK,
                           .value = value,
                           .nextValue = nextValue,
                           .cost = cost});
        s2c_dispatch_all.deliver(Packet_s2c_HeroMeridianUpdate{MeridianResult::Done, 0});
    };
    const std::string innerAttack = commonText(g_attrKey.at(INNER_ATTACK));

    // The first level of the end point also opens the way through. The tips come in a fixed order:
    // the announcement, the through bonus, then the point's own gain. The new kind is appended
    // after the entry that was there.
    raise(0, 0, 50, 900);
    EXPECT_EQ(getPointLevel(1, END), 1);
    EXPECT_THAT(raisedTips, ElementsAre("经脉贯通！获得生命2000", fmt::format("{} + {}", through.name, through.value),
                                        innerAttack + " + 50"));
    EXPECT_THAT(allHeros.front().effects,
                ElementsAre(FieldsAre(through.id, 100 + through.value), FieldsAre(INNER_ATTACK, 50)));

    // Raised further, the end point adds only its own gain, to the same entry.
    raisedTips.clear();
    raise(1, 50, 100, 1050);
    EXPECT_EQ(getPointLevel(1, END), 2);
    EXPECT_THAT(raisedTips, ElementsAre(innerAttack + " + 50"));
    EXPECT_THAT(allHeros.front().effects,
                ElementsAre(FieldsAre(through.id, 100 + through.value), FieldsAre(INNER_ATTACK, 100)));
    // Each raise pays its own cost: 900 and 1050 leave 8050.
    EXPECT_EQ(g_leadHero.antecedents, 10000 - 900 - 1050);

    // A hero whose list lacks the kind gets the entry of the point's whole new value, not of its rise.
    allHeros.front().effects.clear();
    // The rise is 60, but with the entry gone there is nothing to add it to, so the entry starts
    // at 160.
    raise(2, 100, 160, 1200);
    EXPECT_THAT(allHeros.front().effects, ElementsAre(FieldsAre(INNER_ATTACK, 160)));
}

// A reset takes from the hero exactly what the meridian gave, its way through included, with a tip for each entry that
// loses something; the meridian stays listed without points. A refused one changes nothing.
TEST_F(HeroRules, AResetTakesTheMeridiansSumsWithItsWayThroughAndKeepsItListed) {
    const MeridianConfig& meridian = g_meridian->meridians.at(1);
    std::vector<OpenedPoint> allAtOne;
    // Points may share an attribute, so their values are summed by kind; a missing kind starts at
    // 0. This is the amount the reset must take back, worked out from the table and not from the
    // code under test.
    std::map<int, double> given;
    for (const auto& [pointId, point] : meridian.points) {
        allAtOne.push_back({static_cast<std::int8_t>(pointId), 1});
        given[point.effect.id] += point.effect.effectvalue.at(1);
    }
    // With as many points open as the end point's number, the end point is open too, and the
    // through bonus belongs to the sum.
    ASSERT_EQ(std::ssize(allAtOne), meridian.endPoint);
    given[meridian.throughEffect.id] += meridian.throughEffect.value;
    meridianRequests.heldHero = LEAD;
    meridians = {{1, allAtOne}, {4, {}}};
    // An entry of every attribute, one of them untouched by this meridian, and one of a kind beyond the attributes.
    constexpr double HELD = 100000;
    // Two entries the reset must leave alone: 12 because this meridian gives none of it, 25
    // because it lies above 20, the last kind treated as an attribute.
    constexpr int UNTOUCHED = 12, BEYOND = 25;
    ASSERT_FALSE(given.contains(UNTOUCHED));
    std::vector<HeroEffect> effects;
    for (const int type : {0, 2, 4, 6, 8, UNTOUCHED, 17, 18, 19, 20, BEYOND}) {
        effects.push_back({static_cast<std::int8_t>(type), HELD});
    }
    allHeros.front().effects = effects;
    g_leadHero.money = 50000;
    g_leadHero.antecedents = 10;

    requestMeridianReset({LEAD, 1, 30000});
    // The refusal carries 999, which must not be stored: the 10 antecedents stay.
    s2c_dispatch_all.deliver(Packet_s2c_HeroMeridianReset{MeridianResult::Failed, 999});
    for (const HeroEffect& effect : allHeros.front().effects) EXPECT_EQ(effect.effect, HELD) << int{effect.type};
    EXPECT_EQ(getPointLevel(1, 1), 1);
    EXPECT_EQ(g_leadHero.money, 50000);
    EXPECT_EQ(g_leadHero.antecedents, 10);
    EXPECT_THAT(raisedTips, IsEmpty());

    // The refusal used up the first request, so the reset has to be asked for again.
    requestMeridianReset({LEAD, 1, 30000});
    // 777 is the new total of antecedents and is not added to the 10. The price comes from the
    // request: 50000 - 30000 leaves 20000.
    s2c_dispatch_all.deliver(Packet_s2c_HeroMeridianReset{MeridianResult::Done, 777});
    int lost = 0;
    for (const HeroEffect& effect : allHeros.front().effects) {
        const auto sum = given.find(effect.type);
        // A sum for a kind above 20 would be ignored, as the hero's entry of such a kind is not
        // touched.
        const bool counts = sum != given.end() && effect.type <= 20;
        EXPECT_EQ(effect.effect, counts ? HELD - sum->second : HELD) << int{effect.type};
        if (counts) {
            ++lost;
            EXPECT_THAT(raisedTips, Contains(fmt::format("{} - {}", commonText(g_attrKey.at(effect.type)),
                                                         formatWhole(sum->second))));
        }
    }
    // One tip for each entry that lost something, and no more: the untouched entries raise none.
    EXPECT_EQ(std::ssize(raisedTips), lost);
    EXPECT_EQ(allHeros.front().effects.back().effect, HELD) << "a kind beyond the attributes is left alone";
    ASSERT_EQ(meridians.size(), 2U);
    EXPECT_EQ(meridians.front().meridianID, 1);
    EXPECT_THAT(meridians.front().points, IsEmpty());
    // Being listed is not enough for a reset; there must be points to take back.
    EXPECT_FALSE(isHeroMeridianCanReset(1));
    EXPECT_EQ(g_leadHero.antecedents, 777);
    EXPECT_EQ(g_leadHero.money, 20000);
}

TEST_F(HeroRules, AMeridianStateThatNothingAskedForChangesNothing) {
    requestHeroMeridianInfo(LEAD);
    // The hero held is set by this answer; the rest of the test means nothing unless it was taken.
    s2c_dispatch_all.deliver(Packet_s2c_HeroMeridianInfo{{{1, {{2, 3}}}}});
    ASSERT_EQ(meridianRequests.heldHero, LEAD);
    ASSERT_EQ(getPointLevel(1, 2), 3);

    // The request was answered already, so this state belongs to nobody. Storing it would put
    // meridian 4 in place of the held points.
    s2c_dispatch_all.deliver(Packet_s2c_HeroMeridianInfo{{{4, {}}}});
    EXPECT_EQ(meridianRequests.heldHero, LEAD);
    EXPECT_EQ(getPointLevel(1, 2), 3);
    EXPECT_FALSE(isMeridianActivated(4));
}

/// The same rules over the Vietnamese edition's texts and tables.
class VietnameseHeroRules : public HeroRules {
protected:
    void SetUp() override {
        // Chosen before the base SetUp runs, so that whatever it prepares by edition is prepared
        // for this one.
        edition = Edition::Vietnamese;
        HeroRules::SetUp();
    }
};

TEST_F(VietnameseHeroRules, TheWayThroughIsAnnouncedWithItsBonusApartFromItsValue) {
    constexpr int END = 9;
    meridianRequests.heldHero = LEAD;
    meridians = {{1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}}};
    // The level and the old value are left at their defaults, as for a point not yet opened.
    requestPointRaise({.heroId = LEAD, .meridianId = 1, .pointId = END, .attribute = 17, .nextValue = 50, .cost = 900});
    s2c_dispatch_all.deliver(Packet_s2c_HeroMeridianUpdate{MeridianResult::Done, 0});

    // Stops the test here when no tip came, since front() on an empty list is undefined.
    ASSERT_FALSE(raisedTips.empty());
    EXPECT_EQ(raisedTips.front(), "Kinh mạch đã thông! Nhận Sinh lực 2000");
}

/// The sect line of a hero's card and head: the caption, then each name after a blank, with no colon between.
void expectSectLines() {
    const std::string caption = commonText("recurite.kunfu.character");
    const std::string& any = g_kPartyTypeName.at(ALL_PARTY_TYPES);
    // The mask below is made of bits: 256 is bit 8 and 512 is bit 9, so it must name the sects 8
    // and 9, in that order. The mask for all sects is a key of its own in the table and gives a
    // single name.
    const std::string both = g_kPartyTypeName.at(8) + " " + g_kPartyTypeName.at(9);
    EXPECT_EQ(describeParties(ALL_PARTY_TYPES), caption + " " + any);
    EXPECT_EQ(describeParties(256 | 512), caption + " " + both);
}

TEST_F(HeroRules, TheSectLineFollowsItsCaptionWithoutAColonInChinese) {
    expectSectLines();
}

TEST_F(VietnameseHeroRules, TheSectLineFollowsItsCaptionWithoutAColonInVietnamese) {
    expectSectLines();
}

TEST_F(HeroRules, ASecondTapOnTheEndPointBeforeItsReplyOpensTheWayThroughOnce) {
    constexpr int END = 9, INNER_ATTACK = 17;
    const MeridianThroughEffect& through = g_meridian->meridians.at(1).throughEffect;
    meridianRequests.heldHero = LEAD;
    meridians = {{1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}}};
    // Starting from no entries, the through entry must end at exactly its value; opening the way
    // twice would double it.
    allHeros.front().effects.clear();
    // Both popups were built before the first reply came, so both showed the point at level 0.
    const PointRaise shown{.heroId = LEAD,
                           .meridianId = 1,
                           .pointId = END,
                           .level = 0,
                           .attribute = INNER_ATTACK,
                           .value = 0,
                           .nextValue = 50,
                           .cost = 900};
    // Two requests wait with the same level 0, so whether the way through opens must be judged by
    // the level held when the reply comes and not by the one the popup showed. The first reply
    // brings the point to 1 and opens the way, the second only brings it to 2.
    requestPointRaise(shown);
    requestPointRaise(shown);
    s2c_dispatch_all.deliver(Packet_s2c_HeroMeridianUpdate{MeridianResult::Done, 0});
    s2c_dispatch_all.deliver(Packet_s2c_HeroMeridianUpdate{MeridianResult::Done, 0});

    EXPECT_EQ(getPointLevel(1, END), 2);
    EXPECT_EQ(std::ranges::count(raisedTips, commonText("ROLE_CHANNEL_5", joinWords({through.name, through.value}))),
              1);
    EXPECT_THAT(allHeros.front().effects, Contains(FieldsAre(through.id, through.value)));
}

TEST(HeroTavern, TheFameBoundIsTheNextThreshold) {
    // The bound is the first threshold above the prestige, so 30,000 itself already gives 70,000.
    // Below zero the bound is 0, and past the last threshold the prestige is its own bound.
    const std::pair<int, int> cases[] = {
        {-1, 0}, {0, 30'000}, {29'999, 30'000}, {30'000, 70'000}, {4'999'999, 5'000'000}, {6'000'000, 6'000'000}};
    for (const auto& [prestige, bound] : cases) EXPECT_EQ(calculateMaxFame(prestige), bound) << prestige;
}

TEST_F(HeroRules, TheTavernListsTheDismissedFirstAndNoFormerFormOfAnOwnedHero) {
    // One task before the hero becomes available; task 4 of the chapter brings him into the list.
    currentTask = {.chapter_id = 1, .task_id = 3};
    EXPECT_THAT(sorteRecuriteHeroesList(), Not(Contains(STRONGMAN)));
    currentTask.task_id = 4;
    EXPECT_THAT(sorteRecuriteHeroesList(), Contains(STRONGMAN));
    EXPECT_THAT(sorteRecuriteHeroesList(), Not(Contains(TOKEN_HERO)));

    // Owned but not marked as recruited, which is how a dismissed hero is kept. He heads the list,
    // and his former form leaves it although the story has unlocked it.
    allHeros.push_back({.id = UPGRADED_STRONGMAN});
    EXPECT_EQ(sorteRecuriteHeroesList().front(), UPGRADED_STRONGMAN);
    EXPECT_THAT(sorteRecuriteHeroesList(), Not(Contains(STRONGMAN)));
}

// The hero screen offers the upgrade to every hero but one whose entry names no further form, a hero missing from the
// table included.
TEST_F(HeroRules, OnlyAHeroWhoseUpgradeNamesNoFormCannotBeUpgraded) {
    // Taken from the table instead of being fixed, so the test holds when the table changes. An
    // upgrade of 0 means that no further form exists, which is not the same as having no entry.
    int lastForm = 0;
    for (const auto& [hero, upgraded] : g_hero_upgrade) {
        if (upgraded == 0) lastForm = hero;
    }
    ASSERT_NE(lastForm, 0) << "every hero upgrades";
    EXPECT_FALSE(isHeroCanBeUpgrade(lastForm));
    EXPECT_TRUE(isHeroCanBeUpgrade(STRONGMAN));
    EXPECT_TRUE(isHeroCanBeUpgrade(1)) << "no entry";
    EXPECT_TRUE(isHeroHaveBeenUpgrade(UPGRADED_STRONGMAN));
    EXPECT_FALSE(isHeroHaveBeenUpgrade(STRONGMAN));
}

// A god hero's group asks for heroes the player has had: one dismissed since still counts, and so does one whose next
// form he has, but not one of whom he has only the form after that.
TEST_F(HeroRules, AGodHerosGroupCountsAHeroOnceHadOrHeldInItsNextForm) {
    // Looks for a hero with two further forms, since the rule differs between one form on and two.
    int first = 0, next = 0, last = 0;
    for (const auto& [hero, upgraded] : g_hero_upgrade) {
        // A form of 0 is not looked up. The lookup gives null for a hero without an entry, so it
        // is checked before the form after it is read.
        const int* after = upgraded != 0 ? g_hero_upgrade.find(upgraded) : nullptr;
        if (after && *after != 0) {
            std::tie(first, next, last) = std::tuple(hero, upgraded, *after);
            break;
        }
    }
    ASSERT_NE(last, 0) << "no hero upgrades twice";

    EXPECT_FALSE(isHeroCollected(first));
    // The last form counts for the one directly before it, but not for the first, which is two
    // steps back.
    allHeros.push_back({.id = last, .recruited = true});
    EXPECT_FALSE(isHeroCollected(first)) << "two forms on";
    EXPECT_TRUE(isHeroCollected(next));
    // The entry of a dismissed hero stays in the roster with recruited false, and having it is
    // enough.
    allHeros.push_back({.id = first, .recruited = false});
    EXPECT_TRUE(isHeroCollected(first)) << "dismissed";
}

TEST_F(HeroRules, RecruitmentIsRefusedInOrder) {
    // Looks only at the newest tip, as the tips of the earlier refusals are still in the list.
    const auto expectRefusal = [&](const std::string& key) {
        EXPECT_FALSE(checkRecruitment(TOKEN_HERO));
        EXPECT_TRUE(reads(raisedTips.back(), key)) << raisedTips.back();
    };
    // Each step mends only what the last refusal named, and the next check then speaks up. Money
    // is one short of the price here.
    g_leadHero.money = 31'999;
    expectRefusal("recurite.money.unenough");
    g_leadHero.money = 32'000;
    expectRefusal("recurite.fame.unenough");
    g_leadHero.prestige = 40'000;
    expectRefusal("R_27_2");
    g_leadHero.level = 30;
    // The stacks are not added up, nor is the larger one chosen: 14 in the first falls short of 15
    // although the second holds 20. One more in the first is enough.
    allEquipments = {{1, orderTokenItem(3), 14}, {2, orderTokenItem(3), 20}};
    expectRefusal("heropub.unenough.order");
    allEquipments[0].count = 15;
    EXPECT_TRUE(checkRecruitment(TOKEN_HERO));
    // Fills the roster with copies of the lead hero up to its limit, with everything else in
    // order, so that only the room is lacking.
    allHeros.resize(MAX_COUNT_RECRUITE_HEROES, allHeros.front());
    expectRefusal("ALERT_ASSET_5");
}

TEST_F(HeroRules, AStoryHeroWearsItsRewardsAndPaysNobodyElsesTokens) {
    allEquipments = {{1, orderTokenItem(3), 15}, {2, SWORD, 1, LEAD}, {3, SWORD, 1}};
    // Leaves an invitation that costs 15 tokens and then fails. The guide hero comes without being
    // invited, and must not be charged for it.
    inviteHero(TOKEN_HERO);
    s2c_dispatch_all.deliver(Packet_S2C_HeroRecruiteResult{RecruitResult::Failed, TOKEN_HERO});
    s2c_dispatch_all.deliver(Packet_S2C_HeroRecruiteResult{RecruitResult::Recruited, GUIDE_HERO_ID});

    // The lead hero and the guide hero; the failed invitation added nobody.
    EXPECT_EQ(allHeros.size(), 2u);
    EXPECT_EQ(findOwnedItem(1)->count, 15);
    // The sword the lead hero wears stays with him. Only the free one of the same model goes to
    // the newcomer.
    EXPECT_EQ(findOwnedItem(2)->hero_id, LEAD);
    EXPECT_EQ(findOwnedItem(3)->hero_id, GUIDE_HERO_ID);
    EXPECT_TRUE(findLearntSkill(GUIDE_HERO_ID, g_heroes.at(GUIDE_HERO_ID).skill_id));
}

TEST_F(HeroRules, ARecruitmentRebuildsTheTavernBeforeTheGodHeroPage) {
    // The tavern follows recruitments, and the god heroes' page over it every change to the roster.
    std::vector<std::string> rebuilt;
    // Both handlers write to one list, so the order seen is the order in which the two signals are
    // raised during a single reply.
    heroRecruited.connect(listener, [&rebuilt](int) { rebuilt.emplace_back("tavern"); });
    heroesChanged.connect(listener, [&rebuilt] { rebuilt.emplace_back("god heroes"); });
    s2c_dispatch_all.deliver(Packet_S2C_HeroRecruiteResult{RecruitResult::Recruited, STRONGMAN, 77});
    EXPECT_THAT(rebuilt, ElementsAre("tavern", "god heroes"));
}

// A hero who comes back gets empty slots for each skill with sub-skills; one that holds slots keeps them as they are.
TEST_F(HeroRules, ARecruitmentOpensSlotsOnlyForSkillsThatHaveNone) {
    constexpr int GREEN_SKILL = 600291, PURPLE_SKILL = 600867;
    ASSERT_TRUE(isHaveSubskill(GREEN_SKILL) && isHaveSubskill(PURPLE_SKILL));
    // He is in the roster but not recruited, with two skills from before. The first already holds
    // a scroll and the second has no slots yet.
    allHeros.push_back({.id = STRONGMAN});
    allSkillInfo.push_back({.model_id = GREEN_SKILL, .hero_id = STRONGMAN});
    allSkillInfo.push_back({.model_id = PURPLE_SKILL, .hero_id = STRONGMAN});
    subSkillInfo = {{STRONGMAN, GREEN_SKILL, {{1, 605}}}};

    // The same hero comes back twice, and the second time must not open slots again for the skill
    // that got them the first time.
    s2c_dispatch_all.deliver(Packet_S2C_HeroRecruiteResult{RecruitResult::Recruited, STRONGMAN, 77});
    s2c_dispatch_all.deliver(Packet_S2C_HeroRecruiteResult{RecruitResult::Recruited, STRONGMAN, 78});

    EXPECT_THAT(subSkillInfo, ElementsAre(FieldsAre(STRONGMAN, GREEN_SKILL, ElementsAre(FieldsAre(1, 605))),
                                          FieldsAre(STRONGMAN, PURPLE_SKILL, IsEmpty())));
    // 78 is from the second reply and has taken the place of 77. He is recruited again but stands
    // in no cell.
    EXPECT_THAT(*findOwnedHero(STRONGMAN), FieldsAre(STRONGMAN, 1, 0, 0, NOT_IN_FORMATION, true, 78, 0, IsEmpty()));
    // The skills he kept are all he has: his innate skill is not learnt a second time.
    EXPECT_THAT(allSkillInfo,
                ElementsAre(FieldsAre(GREEN_SKILL, STRONGMAN, _, _, _), FieldsAre(PURPLE_SKILL, STRONGMAN, _, _, _)));
}

TEST_F(HeroRules, TheLeadHeroKeepsItsCellAndTheCompanionIsOnlyReplaced) {
    allHeros.push_back({.id = BEAUTY_HERO_ID, .pos = 1, .recruited = true});
    allHeros.push_back({.id = STRONGMAN, .recruited = true});
    allHeros.push_back({.id = TOKEN_HERO, .pos = 7, .recruited = true});
    // Cell 1 belongs to the companion and cannot simply be emptied while she stands in it. Cell 4
    // holds the lead hero, who would have no place to go, as the newcomer comes from outside the
    // formation.
    takeDown(1);
    placeHero(STRONGMAN, 4, 3);
    EXPECT_THAT(raisedTips, ElementsAre(commonText("R_90"), commonText("formation.tip.cantDownFormation")));
    EXPECT_FALSE(isHeroFight(STRONGMAN));

    // Another hero may take the companion's cell. The last argument is how many may fight: two
    // did, and he is the third.
    placeHero(STRONGMAN, 1, 3);
    EXPECT_EQ(findOwnedHero(STRONGMAN)->pos, 1);
    EXPECT_FALSE(isHeroFight(BEAUTY_HERO_ID));
    // The same cell can be emptied now, because an ordinary hero stands in it.
    takeDown(1);
    EXPECT_FALSE(isHeroFight(STRONGMAN));
    findOwnedHero(BEAUTY_HERO_ID)->pos = 1;
    // Taking the companion's cell adds one who fights, which a full formation has no room for.
    placeHero(STRONGMAN, 1, 2);
    EXPECT_EQ(raisedTips.back(), commonText("R_74"));
    EXPECT_TRUE(isHeroFight(BEAUTY_HERO_ID));

    // Replacing one who fights leaves the number as it was, so even a full formation allows it.
    placeHero(STRONGMAN, 7, 2);
    EXPECT_FALSE(isHeroFight(TOKEN_HERO));
    // Here the newcomer already stands in cell 7, so the two trade cells and the lead hero stays
    // in the formation.
    placeHero(STRONGMAN, 4, 2);
    EXPECT_EQ(findOwnedHero(LEAD)->pos, 7);
    // Three cells are filled, but the companion is not counted: only the lead hero and the
    // strongman are.
    EXPECT_EQ(fightingHeroCount(), 2);
}

TEST_F(HeroRules, ADismissalNeedsBagRoomAndTakesEverythingBack) {
    allHeros.push_back({.id = STRONGMAN, .pos = 1, .recruited = true});
    // The sword that comes off him needs a place in the bag beside the thousand cards: two places
    // are too few and three are enough.
    allEquipments = {{1, SWORD, 1, STRONGMAN}, {2, STRONGMAN_CARD, 1000}};
    subSkillInfo = {{STRONGMAN, 1, {{1, 7}, {2, 8}}}, {STRONGMAN, 2, {{1, 7}}}};
    g_HeroCultrue = {{1, STRONGMAN}};
    ownedHeartMethods = {{1, 1, STRONGMAN}};
    g_leadHero.bag_count = 2;
    EXPECT_FALSE(checkDismissal(STRONGMAN));
    g_leadHero.bag_count = 3;
    EXPECT_TRUE(checkDismissal(STRONGMAN));
    // A hero the player does not have cannot be dismissed.
    EXPECT_FALSE(checkDismissal(BEAUTY_HERO_ID));

    dismissHero(STRONGMAN);
    EXPECT_FALSE(isHeroFight(STRONGMAN));
    EXPECT_EQ(findOwnedItem(1)->hero_id, 0);
    // Scroll 7 was in two of his skills and 8 in one, so they come back as one entry of two and
    // one of one.
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(7, 2), FieldsAre(8, 1)));
    EXPECT_THAT(subSkillInfo, IsEmpty());
    // The slot itself stays; only its hero is cleared, as with the heart method below.
    EXPECT_EQ(g_HeroCultrue[0].hero_id, 0);
    EXPECT_EQ(ownedHeartMethods[0].hero_id, 0);
}

TEST_F(HeroRules, AnUpgradePassesItemsSkillsHeartMethodAndTrainingSlotToTheNewForm) {
    const int oldSkill = g_heroes.at(STRONGMAN).skill_id, newSkill = g_heroes.at(UPGRADED_STRONGMAN).skill_id;
    allHeros.push_back({.id = STRONGMAN, .pos = 1, .recruited = true});
    allEquipments = {{1, SWORD, 1, STRONGMAN}, {2, STRONGMAN_CARD, 3}};
    // The lead hero knows the same skill, so the upgrade must match on the hero as well as on the
    // skill.
    allSkillInfo = {{oldSkill, STRONGMAN, 1, 9}, {oldSkill, LEAD}};
    subSkillInfo = {{STRONGMAN, oldSkill, {{1, 7}}}};
    ownedHeartMethods = {{.id = 1, .lvl = 48, .hero_id = LEAD}, {.id = 4, .lvl = 6, .hero_id = STRONGMAN}};
    g_HeroCultrue = {{.pos = 1, .hero_id = STRONGMAN, .exp = 150}, {.pos = 2, .hero_id = LEAD}, {.pos = 3}};

    const UpgradeOffer offer = *upgradeOffer(STRONGMAN);
    EXPECT_EQ(offer.goldCost, 40);
    // The checks come in order: gold, then prestige, then one that raises the VIP tip. All three
    // tries are refused, which is why the upgrade is booked directly below and not through a
    // reply.
    const auto tryGold = [&] { requestUpgrade(offer, HeroUpgradePayment::GoldForMissingCards); };
    tryGold();
    g_leadHero.golds = 40;
    tryGold();
    g_leadHero.prestige = offer.upgrade.prestige;
    tryGold();
    EXPECT_THAT(raisedTips, ElementsAre(commonText("common.label.notEnoughGold"), commonText("text.pristage.unenough"),
                                        commonText("text.vip.upgrade")));

    // Books the answer itself: both forms, the 40 gold and the three cards it took.
    bookHeroUpgrade({STRONGMAN, UPGRADED_STRONGMAN, {}, UpgradeHeroResult::Upgraded, 40, STRONGMAN_CARD, 3});
    EXPECT_TRUE(isHeroFight(UPGRADED_STRONGMAN));
    EXPECT_EQ(findOwnedItem(1)->hero_id, UPGRADED_STRONGMAN);
    // The level 9 reached by the old skill carries over to the new form's skill, though the two
    // are different skills.
    EXPECT_EQ(findLearntSkill(UPGRADED_STRONGMAN, newSkill)->level, 9);
    EXPECT_TRUE(findLearntSkill(LEAD, oldSkill));
    // The new skill starts with empty slots, and the scroll that was in the old one goes back to
    // the store instead of being lost.
    EXPECT_THAT(subSkillInfo, ElementsAre(FieldsAre(UPGRADED_STRONGMAN, newSkill, IsEmpty())));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(7, 1)));
    // The method that he wore and the slot that trained him, with its progress, are the new form's; others stay.
    EXPECT_THAT(ownedHeartMethods, ElementsAre(FieldsAre(1, 48, LEAD), FieldsAre(4, 6, UPGRADED_STRONGMAN)));
    EXPECT_THAT(g_HeroCultrue,
                ElementsAre(FieldsAre(1, UPGRADED_STRONGMAN, 150, 0), FieldsAre(2, LEAD, 0, 0), FieldsAre(3, 0, 0, 0)));
}

// The answer names both forms and what it took, so one that nobody asked for is booked all the same; only an asked
// one is told, whether or not its popup is still open.
TEST_F(HeroRules, AnUpgradeIsBookedAsItIsAnsweredAndToldOnlyWhenAsked) {
    // The form after the upgraded one, so the same hero can be upgraded twice in this test.
    const int top = g_heroes.at(UPGRADED_STRONGMAN).upgrade->id;
    allHeros.push_back({.id = STRONGMAN, .pos = 1, .recruited = true});
    const auto answer = [](int from, int to, UpgradeHeroResult result) {
        s2c_dispatch_all.deliver(Packet_S2C_UpgradeHeroResult{from, to, {}, result, 0, STRONGMAN_CARD, 0});
    };

    // Nobody asked for this one: the roster changes, but no tip is raised.
    answer(STRONGMAN, UPGRADED_STRONGMAN, UpgradeHeroResult::Upgraded);
    EXPECT_TRUE(findOwnedHero(UPGRADED_STRONGMAN));
    EXPECT_FALSE(tipped("tip.upgradeHero.upgradeSuccess"));

    const UpgradeOffer offer = *upgradeOffer(UPGRADED_STRONGMAN);
    g_leadHero.prestige = offer.upgrade.prestige;
    // Two requests wait for the same upgrade. The failure uses up the first and leaves the hero as
    // he is; the success then answers the second and is told.
    requestUpgrade(offer, HeroUpgradePayment::CardsOnly);
    requestUpgrade(offer, HeroUpgradePayment::CardsOnly);
    answer(UPGRADED_STRONGMAN, top, UpgradeHeroResult::Failed);
    EXPECT_TRUE(findOwnedHero(UPGRADED_STRONGMAN));
    answer(UPGRADED_STRONGMAN, top, UpgradeHeroResult::Upgraded);
    EXPECT_TRUE(findOwnedHero(top));
    EXPECT_TRUE(tipped("tip.upgradeHero.upgradeSuccess"));
    // Both requests had their answers: a third is nobody's.
    answer(UPGRADED_STRONGMAN, top, UpgradeHeroResult::Upgraded);
    // This relies on tipped not counting a tip it has found before, since the success tip was
    // raised and checked a few lines above.
    EXPECT_FALSE(tipped("tip.upgradeHero.upgradeSuccess"));
}

TEST_F(HeroRules, CardsAreSoughtOnlyInClearedInstances) {
    // Being far on in the story is not enough: with no instance cleared there is nowhere to send
    // the player.
    currentTask.chapter_id = 200;
    EXPECT_EQ(instanceDropping(STRONGMAN_CARD), std::nullopt);
    // Marks a run of twenty instances as cleared; at least one of them must drop the card.
    for (int id = 800001; id <= 800020; ++id) updateCompleteInstance(id);
    EXPECT_NE(instanceDropping(STRONGMAN_CARD), std::nullopt);
}

}  // namespace
}  // namespace ink::test
