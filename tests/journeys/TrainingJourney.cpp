#include <algorithm>
#include <regex>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/training.h"
#include "game/protocol/protocol_c2s_training.h"
#include "game/protocol/protocol_s2c_training.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/frame/CommonTipLayer.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/screens/shops/MarketLayer.h"
#include "game/screens/training/TrainBookLayer.h"
#include "game/screens/training/TrainBookPanels.h"
#include "game/state/HeroProperty.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TrainingStore.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int NEW_TRAINEE = 100027;

class Training : public Journey {
protected:
    Target onTab(const std::string& textKey) { return text(textKey).in(a<TrainBookLayer>()); }
};

TEST_BOTH_EDITIONS(Training, ChangesTheHeroThenTrainsAndBreaksThrough) {
    enterGameAsVeteran();
    BaseLayer::showInnerForce();
    settle();
    tap("INNERFORCE_31");
    waitFor<TrainBookLayer>();
    screenshot("training/tab");

    const double untrained = getHeroPropertyByID(NEW_TRAINEE).potential;
    tap(onTab("trainbook_change"));
    waitFor<TrainingHeroPicker>();
    const Target trainee{"the new trainee's head", [](const Node& node) {
                             const auto* head = dynamic_cast<const HeroHead*>(&node);
                             return head && head->heroId() == NEW_TRAINEE;
                         }};
    tap(trainee);
    settle();
    const auto change = server.last<Packet_C2S_HeroCultureChange>();
    EXPECT_EQ(change.pos, 1);
    EXPECT_EQ(change.hero_id, NEW_TRAINEE);
    EXPECT_EQ(findTrainingSlot(1)->hero_id, NEW_TRAINEE);
    EXPECT_TRUE(training.pendingChanges.empty());
    EXPECT_GT(getHeroPropertyByID(NEW_TRAINEE).potential, untrained) << "the hero screen adds the slot's bonus";

    const int before = findTrainingSlot(1)->exp;
    tap(onTab("trainbook_up_400996"));
    settle();
    EXPECT_EQ(server.last<Packet_C2S_HeroCultureTrain>().pos, 1);
    EXPECT_EQ(findTrainingSlot(1)->exp, before + 10);
    EXPECT_TRUE(tipped(commonText("INNERFORCE_32", 10)));

    // A training answered after another slot was chosen still tells what it gave, and its slot has it; the bar of the
    // slot chosen shows no gain.
    const int first = findTrainingSlot(1)->exp, third = findTrainingSlot(3)->exp;
    advance(3);
    ASSERT_FALSE(shows(picture("Effect/1320192_1").in(a<TrainBookLayer>()))) << "the last training's effect is over";
    server.holdReplies();
    tap(onTab("trainbook_up_400996"));
    settle();
    tap(picture("UI/ui_4_20.png").in(a<TrainBookLayer>()));
    server.releaseReplies();
    settle();
    EXPECT_FALSE(shows(picture("Effect/1320192_1").in(a<TrainBookLayer>())));
    const int gained = findTrainingSlot(1)->exp - first;
    EXPECT_GT(gained, 0);
    EXPECT_TRUE(tipped(commonText("INNERFORCE_32", gained)));
    EXPECT_EQ(findTrainingSlot(3)->exp, third);
    tap(trainee);
    settle();

    tap(onTab("stone.kufu.fastUp"));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_HeroCultureFastTrain>(), 1);
    const TrainingGains& quick = *training.lastGains;
    ASSERT_GT(quick.criticalHits, 0);
    EXPECT_TRUE(tipped(joinWordsOf({commonText("INNERFORCE_33"), ",", commonText("INNERFORCE_33_1", quick.criticalHits),
                                    ",", commonText("INNERFORCE_33_2", quick.exp)})));
    // The sandbox's third training strikes big: its flash stands over the window, not hidden behind it.
    EXPECT_GT(waitFor(picture("InnerForce/1320037")).zOrder(), waitFor(a<BaseLayer>()).zOrder());
    // Every lit mark flares as it is drawn, not only the last.
    EXPECT_EQ(countOf(picture("Effect/1320192_3").in(a<TrainBookLayer>())), TRAINING_LEVELS_PER_BREAK);
    // The tier is full: training gives way to the breakthrough.
    EXPECT_FALSE(shows(onTab("stone.kufu.fastUp")));
    screenshot("training/tier-full");

    // The first breakthrough needs role level 1 and the first inner-force level: each need unmet refuses it with its
    // own tip, and nothing goes out.
    const int roleLevel = g_leadHero.level, round = g_leadHero.inner_force_round, level = g_leadHero.inner_force_lvl;
    g_leadHero.level = 0;
    tap(onTab("trainbook_turn_text"));
    EXPECT_TRUE(tipped("INNERFORCE_ERROR_4"));
    g_leadHero.level = roleLevel;
    g_leadHero.inner_force_round = 0;
    g_leadHero.inner_force_lvl = 0;
    tap(onTab("trainbook_turn_text"));
    EXPECT_TRUE(tipped(commonText("INNERFORCE_ERROR_10", 0, 0, 1)));
    EXPECT_EQ(server.count<Packet_C2S_HeroCultureActive>(), 0);
    // The server holds to the same needs.
    std::swap(g_leadHero.inner_force_round, record().inner_force_round);
    std::swap(g_leadHero.inner_force_lvl, record().inner_force_lvl);
    tap(onTab("trainbook_turn_text"));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_HeroCultureActive>(), 1);
    EXPECT_EQ(findTrainingSlot(1)->break_level, 0);
    record().inner_force_round = round;
    record().inner_force_lvl = static_cast<std::int16_t>(level);

    tap(onTab("trainbook_turn_text"));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_HeroCultureActive>(), 2);
    EXPECT_EQ(findTrainingSlot(1)->break_level, 10);
    EXPECT_TRUE(shows(onTab("stone.kufu.fastUp")));
    screenshot("training/broken-through");

    g_leadHero.vip_level = 3;
    tap(onTab("stone.kufu.fastUp"));
    EXPECT_TRUE(tipped("INNERFORCE_37"));
    EXPECT_EQ(server.count<Packet_C2S_HeroCultureFastTrain>(), 1);

    // One book short of ten, the fast training offers the books, whose button leads to the mall in the window's place.
    g_leadHero.vip_level = 4;
    constexpr int BOOK = 400996;
    setCurrentItemCountByModelId(BOOK, FAST_TRAIN_TIMES - 1 - getCurrentItemCount(BOOK));
    tap(onTab("stone.kufu.fastUp"));
    waitFor(text("TIP_TITLE_22").in(a<CommonTipLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_HeroCultureFastTrain>(), 1);
    advance(0.6);
    screenshot("training/book-offer");
    tap(text("TIP_BTN_21").in(a<CommonTipLayer>()));
    waitFor<MarketLayer>();
    EXPECT_FALSE(shows(a<BaseLayer>()));
}

// A training answered after its tab has closed books its slot, and tells nothing on the tab opened since.
TEST_F(Training, ATrainingAnsweredAfterItsTabClosedTellsNothingOnTheNextTab) {
    enterGameAsVeteran();
    const auto openTab = [this] {
        BaseLayer::showInnerForce();
        settle();
        tap("INNERFORCE_31");
        waitFor<TrainBookLayer>();
    };
    openTab();
    const int before = findTrainingSlot(1)->exp;
    server.holdReplies();
    tap(onTab("trainbook_up_400996"));
    settle();
    tapClose();
    waitUntilGone(a<BaseLayer>());
    openTab();
    server.releaseReplies();
    settle();
    const int gained = findTrainingSlot(1)->exp - before;
    EXPECT_GT(gained, 0);
    EXPECT_FALSE(tipped(commonText("INNERFORCE_32", gained)));
    EXPECT_TRUE(training.trainings.empty());
}

// A hero change holds the player in no wait: a refusal that comes once he has closed the tab is still told.
TEST_F(Training, AHeroChangeRefusedAfterTheTabClosedIsStillTold) {
    enterGameAsVeteran();
    BaseLayer::showInnerForce();
    settle();
    tap("INNERFORCE_31");
    waitFor<TrainBookLayer>();
    tap(onTab("trainbook_change"));
    waitFor<TrainingHeroPicker>();
    const int held = findTrainingSlot(1)->hero_id;
    answerAfterThePlayerWentOn<Packet_C2S_HeroCultureChange>(
        [this] {
            tap(Target{"the new trainee's head", [](const Node& node) {
                           const auto* head = dynamic_cast<const HeroHead*>(&node);
                           return head && head->heroId() == NEW_TRAINEE;
                       }});
            settle();
        },
        1,
        [this] {
            tapClose();
            waitUntilGone(a<BaseLayer>());
        },
        Packet_S2C_HeroCultureChangeResult{TrainingResult::HeroRefused, 1});
    EXPECT_TRUE(tipped("INNERFORCE_ERROR_12"));
    EXPECT_EQ(findTrainingSlot(1)->hero_id, held);
    EXPECT_TRUE(training.pendingChanges.empty());
}

// Trainings that nobody asked for book their experience on the open tab and tell nothing: no tip, no critical flash.
TEST_F(Training, ATrainingThatNobodyAskedForBooksItsExperienceAndTellsNothing) {
    enterGameAsVeteran();
    BaseLayer::showInnerForce();
    settle();
    tap("INNERFORCE_31");
    waitFor<TrainBookLayer>();
    const int before = findTrainingSlot(1)->exp;
    push(Packet_S2C_HeroCultureTrainResult{.exp_added = 7, .exp_type = 1, .pos = 1});
    push(Packet_S2C_HeroCultureFastTrainResult{.trainings = {{TrainingHit::Big, 5}, {TrainingHit::Normal, 6}},
                                               .pos = 1});
    settle();
    EXPECT_EQ(findTrainingSlot(1)->exp, before + 18);
    EXPECT_FALSE(tipped(commonText("INNERFORCE_32", 7)));
    EXPECT_TRUE(std::ranges::none_of(tips, [](const std::string& tip) {
        return tip.find(commonText("INNERFORCE_33")) != std::string::npos;
    })) << fmt::format("{}", fmt::join(tips, " | "));
    EXPECT_FALSE(shows(picture("InnerForce/1320037")));
    EXPECT_TRUE(shows(a<TrainBookLayer>()));
}

// The fast-training help holds up a higher VIP level to every player who has fast training and is not at the top: the
// bonus that it promises there must be more than the one that it tells the player now.
TEST_BOTH_EDITIONS(Training, TheFastTrainingHelpPromisesARaise) {
    launchBare();
    const auto percent = [](const TextRun& line) {
        std::smatch found;
        const bool has = std::regex_search(line.text, found, std::regex(R"((\d+(?:\.\d+)?)%)"));
        return has ? std::stod(found[1]) : -1.0;
    };
    for (int vip = 4; vip <= 11; ++vip) {
        g_leadHero.vip_level = vip;
        const std::vector<TextRun> lines = fastTrainDetailLines(400996);
        ASSERT_EQ(lines.size(), 5U) << "VIP " << vip;
        EXPECT_GT(percent(lines[4]), percent(lines[2])) << "VIP " << vip << ": " << lines[4].text;
    }
}

}  // namespace
}  // namespace ink::test
