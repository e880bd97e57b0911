/*
 * Checks what a hero's attributes add up to, how experience turns into levels, how the bag is
 * listed and why an item is refused. Most expected sums are worked out from the loaded tables,
 * such as g_heroes and g_items, so a test follows the tables instead of repeating them. The rules
 * read the player, his heroes, his items and his progress from globals, and each test fills in the
 * ones it needs before it calls. The refusal tests depend on this most, since the tip changes with
 * what is open, full or used up.
 */
#include <cmath>

#include "game/formulas/gangRules.h"
#include "game/formulas/heroExperience.h"
#include "game/formulas/heroSums.h"
#include "game/formulas/innerForce.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_skill.h"
#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_skill.h"
#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/state/BagLists.h"
#include "game/state/EstateStore.h"
#include "game/state/HeroProperty.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemUseRules.h"
#include "game/state/PetStore.h"
#include "game/state/Progress.h"
#include "game/state/TowerStore.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_innerforce.h"
#include "game/tables/xml_items.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// These must be in the loaded tables: the tests look most of them up with at(), which throws for
// an unknown id.
constexpr int FOLLOWER = 100005;
constexpr int SWORD = 402000, HAT = 402001, BETTER_SWORD = 402020, EXP_PILL = 400231, BOOK = 400420;

using BagRules = StateTest;

// Each line holds a request and its answer to their numbers on the wire, so a shifted number stops
// the build.
static_assert(C2S_SKILL_BOOK_STUDY == 470 && S2C_SKILL_BOOK_STUDY_RESULT == 2517);
static_assert(C2S_ESTATE_SERVANT_CARD_UPDATE == 1530 && S2C_ESTATE_SERVANT_CARD_UPDATE == 3187);
static_assert(C2S_XINFA_ADD == 3965 && S2C_XINFA_ADD == 6013);
static_assert(C2S_DRIFT_WAR_USE_TICKET == 4076 && S2C_DRIFT_WAR_USE_TICKET == 6137);

TEST_F(BagRules, SumsTheTableTrainingAndEquipment) {
    const HeroConfig& row = g_heroes.at(FOLLOWER);
    HeroSources sources{.heroId = FOLLOWER,
                        .level = 11,
                        .meridians = {{ATTR_SECOND_LIFE, 40}, {ATTR_ATK_PER, 9}},
                        .training = {{ATTR_GROW_ATK, 2}}};
    // Taken before the sword is put on, so that the difference further down is the sword's share
    // alone.
    const double bare = sumHeroPotential(sources);
    sources.wear(SWORD, {{ATTR_ATK, 100}, {ATTR_GROW_ATK, 5}, {ATTR_HIT, 30}}, 4);

    const AttrMap sums = sumHeroAttributes(sources);
    // Level 11 has ten steps of growth, each raised by 2 through training. The sword gives its 100
    // and four steps of its own growth of 5, which makes 120.
    EXPECT_EQ(sums.at(ATTR_ATK), row.attackAt(11) + 10 * 2 + 100 + 4 * 5);
    // The sword's growth of 5 stays with the sword; only the training adds to the hero's.
    EXPECT_EQ(sums.at(ATTR_GROW_ATK), row.growingatk + 2);
    EXPECT_EQ(sums.at(ATTR_LIFE), row.lifeAt(11) + 40);
    EXPECT_EQ(sums.at(ATTR_CRIT), row.knowing);
    // The sword's 30 hit is missing from the sum, and the meridians' percentage has no entry at
    // all. The hit still counts in the potential below.
    EXPECT_EQ(sums.at(ATTR_HIT), 0);
    EXPECT_FALSE(sums.contains(ATTR_ATK_PER));
    // The sword is weighed with its attack grown to 120 and at its own level of use, not the
    // hero's, and then rounded down.
    EXPECT_EQ(sumHeroPotential(sources) - bare,
              std::floor(getPotentialByAttr({{ATTR_ATK, 120}, {ATTR_HIT, 30}}, g_items.at(SWORD).useLevel)));
}

// Another player's heroes are summed from his record alone: his own character is the smallest id however the heroes
// come, a gang skill comes at its level before the raise, a later bonus of a type replaces an earlier one, and a hero
// missing from the record stands at level 1.
TEST_F(BagRules, SumsAnotherPlayersHeroesFromHisRecord) {
    constexpr int ROUND = 1, INNER_LEVEL = 5, ABSENT = 100006;
    ASSERT_NE(findInnerForceLevel(ROUND, INNER_LEVEL), nullptr);
    g_otherHeroInfo = OtherPlayerHeroes{
        .gang_name = "gang",
        .gang_skills = {{1, 0}},
        .heroes = {{.hero_id = FOLLOWER, .lvl = 20, .pos = -1, .effects = {{ATTR_MORALE, 5}, {ATTR_MORALE, 9}}},
                   {.hero_id = LEAD, .lvl = 30, .pos = 4}},
        .innerForceRound = ROUND};
    g_otherHeroInfo->innerforce_lvl = INNER_LEVEL;
    // The record lists the gang skill at level 0, and it works as level 1.
    const double gangAttack = gangSkillEffect(1, 1);
    ASSERT_GT(gangAttack, 0);

    const HeroConfig& lead = g_heroes.at(LEAD);
    const InnerForceAttributes force = innerForceAttributes(lead, ROUND, INNER_LEVEL, {});
    const AttrMap leads = getTargetHeroProperptyByID(LEAD);
    EXPECT_EQ(leads.at(ATTR_GROW_ATK), force.atk);
    EXPECT_EQ(leads.at(ATTR_CRIT), force.knowing);
    // The lead grows by his inner force instead of the table's growth: at level 30 that is 29
    // steps on the initial attack.
    EXPECT_EQ(leads.at(ATTR_ATK), lead.initialatk + 29 * force.atk + gangAttack);

    const HeroConfig& follower = g_heroes.at(FOLLOWER);
    const AttrMap followers = getTargetHeroProperptyByID(FOLLOWER);
    EXPECT_EQ(followers.at(ATTR_GROW_ATK), follower.growingatk);
    EXPECT_EQ(followers.at(ATTR_ATK), follower.attackAt(20) + gangAttack);
    EXPECT_EQ(followers.at(ATTR_MORALE), 9);

    // A hero at level 1 has no growth yet, so he stands at his initial attack, but the gang's
    // bonus reaches him too.
    EXPECT_EQ(getTargetHeroProperptyByID(ABSENT).at(ATTR_ATK), g_heroes.at(ABSENT).initialatk + gangAttack);
    // The skills are still in the record; without a gang name they count for nothing.
    g_otherHeroInfo->gang_name.clear();
    EXPECT_EQ(getTargetHeroProperptyByID(FOLLOWER).at(ATTR_ATK), follower.attackAt(20));

    // His marrow-wash pills raise his own character's inner force, and the player's own pills do not.
    constexpr int WASH_PILL = 403510;
    const int uses = *g_items.at(WASH_PILL).countlimit;
    // The lists hold the uses left, not those made. A full count here means the player has taken
    // none, while two fewer in the other's record means he has taken 2.
    g_leadHero.xisui = {{WASH_PILL, uses}};
    g_otherHeroInfo->Xisui = {{WASH_PILL, uses - 2}};
    const double washed = innerForceAttributes(lead, ROUND, INNER_LEVEL, {{WASH_PILL, 2}}).atk;
    ASSERT_GT(washed, force.atk);
    EXPECT_EQ(getTargetHeroProperptyByID(LEAD).at(ATTR_GROW_ATK), washed);
}

TEST_F(BagRules, APetStrengthensAllButSpeedsOnlyTheLead) {
    // Sums the hero anew at each call, so the same call gives the value before and after the pet
    // is set.
    const auto potential = [](int heroId) { return getHeroPropertyByID(heroId).potential; };
    const double lead = potential(LEAD), follower = potential(FOLLOWER);
    g_petInfo = CombatPetInfo{.used_pet_id = COMBAT_PET_ID,
                              .pet_count = 1,
                              .pet_info = {{COMBAT_PET_ID, {.pet_id = COMBAT_PET_ID, .pet_lvl = 1, .halo_lvl = 1}}}};
    EXPECT_GT(potential(FOLLOWER), follower);
    // Both gain from the pet, and the lead gains more because its speed goes to him alone.
    EXPECT_GT(potential(LEAD) - lead, potential(FOLLOWER) - follower);
}

TEST_F(BagRules, TheCompanionHasOnlyWhatSheHasGrown) {
    const BeautyRecord companion{.feeling_level = 10};
    EXPECT_EQ(getBeautySumAttr(companion, 1).at(ATTR_ATK), 0);
    const AttrMap grown = getBeautySumAttr(companion, 21);
    EXPECT_GT(grown.at(ATTR_LIFE), 0);
    // Level 21 has twenty steps of growth and no starting value, which is also why her attack at
    // level 1 is 0.
    EXPECT_EQ(grown.at(ATTR_LIFE), 20 * grown.at(ATTR_GROW_LIFE));

    // Every party's values count, but only the factors of the current one.
    const AttrMap trained =
        getBeautySumAttr({.wuge = 64, .feeling_level = 10, .wuge_infos = {{64, 0, 20}, {128, 0, 20}}}, 21);
    // The 20 of the current party, 64, works as a factor of 1.2 on the attack's growth, rounded to
    // a whole number.
    EXPECT_EQ(trained.at(ATTR_GROW_ATK), std::round(grown.at(ATTR_GROW_ATK) * 1.2));
    EXPECT_EQ(trained.at(ATTR_GROW_DEF), grown.at(ATTR_GROW_DEF));
    EXPECT_GT(trained.at(ATTR_BACK), 0);
}

TEST_F(BagRules, ExperienceStopsAtTheLeadLevel) {
    const int twoLevels = expToNextLevel(1) + expToNextLevel(2);
    EXPECT_EQ(getNeedExperienceToNewLevel(1, 3), twoLevels);
    // 20 in hand and 15 short of two levels leave 5 over at level 3, below the limit of 5.
    EXPECT_EQ(getUpLevel({1, 20}, twoLevels - 15, 5), (LevelAndExp{3, 5}));
    EXPECT_EQ(getUpLevel({1, 0}, twoLevels + 9000, 3), (LevelAndExp{3, 9000}));
    // At the lead's level the rest stays, though it is more than that level needs.
    EXPECT_EQ(getUpLevel({1, 20}, 1000, 5), (LevelAndExp{5, 588}));
    // Together 1020 less the 432 for levels 1 to 4 leaves the 588 above, and 336 of that would
    // have paid for level 5.
    EXPECT_EQ(expToNextLevel(5), 336);
}

TEST_F(BagRules, ListsAreSortedAndStacksSplit) {
    const int limit = g_items.at(BOOK).stackLimit;
    allEquipments = {{.id = 1, .model_id = HAT, .count = 1},
                     {.id = 2, .model_id = SWORD, .count = 1},
                     {.id = 3, .model_id = SWORD, .count = 1, .lvl = 2},
                     {.id = 4, .model_id = BETTER_SWORD, .count = 1},
                     {.id = 5, .model_id = SWORD, .count = 1, .hero_id = LEAD},
                     {.id = 6, .model_id = EXP_PILL, .count = 3},
                     {.id = 7, .model_id = BOOK, .count = 2 * limit + 2},
                     {.id = 8, .model_id = BOOK, .count = 2 * limit, .expire_time = 60},
                     {.id = 9, .model_id = -1, .count = 1}};
    const auto cell = [](int id, int pieces) { return FieldsAre(id, pieces, testing::_); };
    // The better sword leads, then the sword at level 2, the plain one and the hat. The sword worn
    // by the lead is left out, and the entry with model -1 appears on no tab.
    EXPECT_THAT(listBagCells(BagTab::Equipment), ElementsAre(cell(4, 1), cell(3, 1), cell(2, 1), cell(1, 1)));
    // The books fill two whole stacks and a rest of 2, and all three cells keep the id of the one
    // item.
    EXPECT_THAT(listBagCells(BagTab::Props), ElementsAre(cell(7, limit), cell(7, limit), cell(7, 2), cell(6, 3)));
    // An item that expires is listed here alone, and its count is not split although it is twice
    // the stack limit.
    EXPECT_THAT(listBagCells(BagTab::Temporary), ElementsAre(cell(8, 2 * limit)));
}

TEST_F(BagRules, RefusesWhatCannotBeUsed) {
    allHeros.push_back({.id = FOLLOWER, .recruited = true});
    // The fixture's player is at his start, so many of these items fail because their function is
    // not open yet.
    const std::pair<int, const char*> cases[] = {{BETTER_SWORD, "general.tip.unenoughlev"},
                                                 {EXP_PILL, "general.exp.max"},
                                                 {400232, "B_25"},
                                                 {INNER_FORCE_ITEM, "R_46"},
                                                 {400364, "tip.xinfa_item.wrong"},
                                                 {400416, "tip.ticket_item.wrong"},
                                                 {400406, "pet.system.unopen"},
                                                 {402121, "R_54"},
                                                 {400450, "text.Tower.unOpen"},
                                                 {401023, "tip.suit.funtionUnopen"},
                                                 {400253, "MOUNTAIN_VILLA_155"}};
    for (const auto& [modelId, textKey] : cases)
        EXPECT_EQ(refusalOf({.modelId = modelId, .heroId = FOLLOWER}), commonText(textKey)) << modelId;

    EstateInfo.servantLvl = 17;
    EXPECT_EQ(refusalOf({.modelId = 400253}), std::nullopt);
    EstateInfo.servantLvl = 18;
    // One level further the same item is refused again, with another tip than in the list above.
    EXPECT_EQ(refusalOf({.modelId = 400253}), commonText("MOUNTAIN_VILLA_153"));
    g_towerInfo = TowerProgress{.rest_count = 27};
    // The count is full at 30, so 27 leaves room for 3.
    EXPECT_EQ(useLimitOf({.modelId = 400450}), 3);
}

// Once every function is open, the counters that are full, the books of another sect, the pills and fruits used up
// and the heroes already owned are what refuse.
TEST_F(BagRules, RefusesWhatIsFullUsedUpOrOwned) {
    constexpr int TICKET = 400416, TOWER_STONE = 400450, PILL = 400785, HIGH_PILL = 403511, FRUIT = 400821,
                  INVITATION = 400794, PET_COSTUME = 402121, SECT_BOOK = 402206;
    // A high level and a late task open the functions; otherwise their tips would come first and
    // hide the ones tested here.
    g_leadHero.level = 100;
    currentTask = {.chapter_id = 200, .task_id = 1};
    g_leadHero.drift_rest_income = 10;
    g_towerInfo = TowerProgress{.rest_count = 30};
    g_leadHero.xisui = {{.item_id = PILL, .count_limit = 0}};
    g_leadHero.inner_force_lvl = 5;
    g_leadHero.Zhuguo = {{.item_id = FRUIT, .count_limit = 0}};
    allHeros.push_back({.id = FOLLOWER, .level = 100, .recruited = true});
    // Being in the list is enough to count as owned; nothing marks this hero as recruited.
    allHeros.push_back({.id = g_items.at(INVITATION).inviteHeroID.value_or(0)});
    const int bookSects = g_items.at(SECT_BOOK).partyrestrict.value_or(0);
    // Sects are bits in a mask. If the book shared one with the follower, it would not be refused
    // as another sect's.
    ASSERT_EQ(bookSects & g_heroes.at(FOLLOWER).party, 0);
    ASSERT_EQ(g_innerforce->wash.at(HIGH_PILL).needinnerforcelvl, 20);

    const std::pair<int, std::string> cases[] = {
        {TICKET, commonText("ticket.max.count")},
        {TOWER_STONE, commonText("tower.atk.max")},
        {SECT_BOOK, commonText("general.tip.bookstudy")},
        {PILL, commonText("WASH_ERROR_3", g_items.at(PILL).itemName)},
        // Level 20 of the inner force is the tenth step of its second stage.
        {HIGH_PILL, commonText("INNERFORCE_ERROR_10", 0, 1, 10)},
        {FRUIT, commonText("FRUIT_ERROR_4", 1)},
        {INVITATION, commonText("tip.heroitem.wrong")},
        {PET_COSTUME, commonText("cant.use.petsuititem")},
    };
    for (const auto& [modelId, tip] : cases)
        EXPECT_EQ(refusalOf({.modelId = modelId, .heroId = FOLLOWER}), tip) << modelId;

    // The fruit was used up before too, but the pet's level is asked first. Only at level 1 does
    // the tip about the used-up count show.
    g_leadHero.pet_lvl = 1;
    EXPECT_EQ(refusalOf({.modelId = FRUIT, .heroId = FOLLOWER}),
              commonText("WASH_ERROR_3", g_items.at(FRUIT).itemName));
    g_leadHero.xisui.clear();
    // An entry with 0 left refuses the pill, while no entry at all lets it through and sets no
    // limit.
    EXPECT_EQ(refusalOf({.modelId = PILL, .heroId = FOLLOWER}), std::nullopt);
    EXPECT_EQ(useLimitOf({.modelId = PILL, .heroId = FOLLOWER}), std::nullopt) << "a pill the role has no count of";
}

}  // namespace
}  // namespace ink::test
