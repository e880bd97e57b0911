#include "game/formulas/travelBoard.h"
#include "game/state/TravelEventLog.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_suitStone.h"
#include "platform/base/LocalTime.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using TravelEventLog = StateTest;
using testing::EndsWith;
using testing::StartsWith;

constexpr int ITEM = 400722, CRYSTAL = 1;

std::string amount(std::string_view key, int value) {
    return commonText(key) + "*" + std::to_string(value);
}

// The parts that the mask sent, 0 included, in their fixed order; crystals and items by the tables' names.
TEST_F(TravelEventLog, TheRewardNamesEachPartThatWasSent) {
    const std::string item = g_items.at(ITEM).itemName, crystal = g_suitStone->crystals.at(CRYSTAL).name;
    struct Case {
        TravelResource reward;
        std::string text;
    };
    const std::vector<Case> cases{
        {{}, ""},
        {{.money = 100, .items = CountedList<std::int16_t, TravelItemGain>{{.id = ITEM, .count = 2}}},
         amount("common.label.money", 100) + "、" + item + "*2"},
        {{.ant = 0}, amount("ASSET_ANTECEDENT", 0)},
        {{.items = CountedList<std::int16_t, TravelItemGain>{}}, ""},
        // A crystal or an item that the tables lack has no name, and is left out.
        {{.money = 1,
          .crystals = CountedList<std::int16_t, TravelCrystalGain>{{.type = 99, .count = 3}},
          .items = CountedList<std::int16_t, TravelItemGain>{{.id = 1, .count = 2}}},
         amount("common.label.money", 1)},
        {{.gold = 5,
          .exp = 7,
          .crystals = CountedList<std::int16_t, TravelCrystalGain>{{.type = CRYSTAL, .count = 3}},
          .subSkillScore = 9},
         amount("common.label.gold", 5) + "、" + amount("common.label.exp", 7) + "、" + crystal + "*3、" +
             amount("stone.kufu.score", 9)},
    };
    for (const Case& each : cases) EXPECT_EQ(travelRewardText(each.reward), each.text);
}

// A line starts with its local time, and its text follows from the event's type and what it carries.
TEST_F(TravelEventLog, ALineFollowsItsTypeAndOffersOnlyWhatItHas) {
    g_leadHero.rolename = "me";
    constexpr std::int32_t WHEN = 1'700'000'000;
    const TravelPlayer other{"other", 30}, own{"me", 30};
    const TravelEventInfo lost{.time = WHEN, .grid_id = 7, .type = 12, .player = other};
    EXPECT_THAT(travelEventLine(lost), StartsWith(formatLocalTime(WHEN, "%Y-%m-%d %H:%M:%S") + " "));
    EXPECT_THAT(travelEventLine(lost),
                EndsWith(commonText("TRAVEL_19_1", "other", g_travel->meditationRewardInterval)));
    TravelEventInfo paid = lost;
    paid.res = TravelResource{.ant = 10};
    EXPECT_THAT(travelEventLine(paid), EndsWith(commonText("TRAVEL_19", "other", amount("ASSET_ANTECEDENT", 10))));
    // A scroll alone is a gain, though the reward's text leaves it out.
    paid.res = TravelResource{.subSkillScroll = {.sent = true}};
    EXPECT_THAT(travelEventLine(paid), EndsWith(commonText("TRAVEL_19", "other", "")));
    EXPECT_THAT(travelEventLine({.type = 20}), EndsWith(commonText("TRAVEL_18_2", g_travel->meditationRewardInterval)));
    EXPECT_THAT(travelEventLine({.type = 20, .res = TravelResource{}}), EndsWith(commonText("TRAVEL_18_1", "")));
    EXPECT_EQ(travelEventLine({.time = WHEN, .type = 23}), formatLocalTime(WHEN, "%Y-%m-%d %H:%M:%S") + " ")
        << "an unknown kind has its time alone";
    // A boss that the table lacks goes unnamed.
    EXPECT_THAT(travelEventLine({.grid_id = 11, .type = 14, .boss_id = 9}), EndsWith(commonText("TRAVEL_23", "", "")));
    EXPECT_THAT(travelEventLine({.grid_id = 11, .type = 14, .boss_id = 2}),
                EndsWith(commonText("TRAVEL_23", travelGridNpc(11, 2)->name, "")));

    // The card of another player only, and the replay of a fight that has one, on the kinds that tell of them.
    EXPECT_EQ(travelEventPlayer(lost), &*lost.player);
    EXPECT_EQ(travelEventPlayer({.type = 12, .player = own}), nullptr);
    EXPECT_EQ(travelEventPlayer({.type = 16, .player = other}), nullptr);
    EXPECT_EQ(travelEventReport({.type = 8, .report = TravelFightReport{.fightReport = 55}}), 55);
    EXPECT_EQ(travelEventReport({.type = 8, .report = TravelFightReport{.fightReport = 0}}), 0);
    EXPECT_EQ(travelEventReport({.type = 13, .report = TravelFightReport{.fightReport = 55}}), 0);
}

}  // namespace
}  // namespace ink::test
