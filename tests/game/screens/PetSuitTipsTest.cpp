#include <gmock/gmock.h>

#include "game/screens/pets/PetPanel.h"
#include "game/screens/pets/PetSuitTips.h"
#include "game/state/PetStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_pet_suit.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using PetSuitTips = Journey;

/// Each line as its text, with the colour of its last piece.
std::vector<std::pair<std::string, Color>> flat(const std::vector<TipLayer::Line>& lines) {
    std::vector<std::pair<std::string, Color>> texts;
    for (const TipLayer::Line& line : lines) {
        std::string text;
        for (const TextRun& run : line) text += run.text;
        texts.emplace_back(text, line.empty() ? Color::WHITE : line.back().color);
    }
    return texts;
}

// A raised suit tells its level, its bonuses as the table has them and those of the next level; at its top level, and
// for a suit without levels, the next part is left out. A locked suit names the stage and level that open it.
TEST_F(PetSuitTips, TellTheLevelTheBonusesAndTheNextLevel) {
    launchBare();
    g_petInfo = CombatPetInfo{.used_pet_id = COMBAT_PET_ID, .pet_count = 1};
    g_petInfo->pet_info[COMBAT_PET_ID] = PetInfo{.pet_id = COMBAT_PET_ID, .pet_lvl = 20};
    constexpr Color RED{255, 0, 0}, CYAN{0, 255, 255};
    const std::string speed = commonText("BIRD_88");

    g_petSuitInfo.own_pet_suits = {{.suit_id = 10026, .suit_lvl = 3}};
    const auto raised = flat(suitInfoLines(g_rewardSuit.at(10026), true));
    ASSERT_EQ(raised.size(), 9U);
    EXPECT_EQ(raised[0].first, speed + "3/10");
    EXPECT_THAT(raised[2].first, testing::EndsWith(": 20"));
    EXPECT_EQ(raised[2].second, CYAN);
    EXPECT_EQ(raised[5].first, commonText("BIRD_90"));
    // The factors of level 4 are 1.6: 20 speed and 1200 of each attribute.
    EXPECT_THAT(raised[6].first, testing::EndsWith(": 32"));
    EXPECT_THAT(raised[7].first, testing::EndsWith(": 1920"));

    g_petSuitInfo.own_pet_suits = {{.suit_id = 10026, .suit_lvl = 10}};
    const auto top = flat(suitInfoLines(g_rewardSuit.at(10026), true));
    EXPECT_EQ(top[0].first, speed + "10/10");
    EXPECT_EQ(top.size(), 5U);

    const auto bought = flat(suitInfoLines(g_buySuit.at(1), true));
    EXPECT_EQ(bought[0], std::pair(commonText("BIRD_89"), RED));

    const auto locked = flat(suitInfoLines(g_buySuit.at(2), false));
    EXPECT_EQ(locked[0], std::pair(commonText("pet.tip.unlockCondtion", "", petStageName(3), "1"), RED));
}

}  // namespace
}  // namespace ink::test
