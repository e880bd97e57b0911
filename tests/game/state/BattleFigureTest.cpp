/*
 * Drives a fighter's battle state directly, then checks that two scene nodes draw it. A
 * BattleFigure is built from a report and a place number, and takes damage, healing and buffs
 * through its own calls; FighterPlate and NPCInfoNode only show it, so each change to the buffs
 * needs a layoutBuff or update call before anything is measured. Two further tests leave the scene
 * aside: one settles sides, winners and names from a report, the other sends a scripted fight
 * through the packet writer and parser.
 */
#include "game/screens/battle/FighterPlate.h"
#include "game/screens/battle/NPCInfoNode.h"
#include "game/state/BattleFigure.h"
#include "game/tables/Texts.h"
#include "sandbox/Fights.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

// These ids fall inside the run that the icon test counts from 500251: FURY is the fifth of it and
// CLEANSING the eighth, so a loop over plain icons has to stop at 500257.
constexpr int POISON = 500253, FURY = 500255, CLEANSING = 500258;

class BattleFigures : public Journey {
protected:
    BattleFigures() { launchBare(); }

    // Starts at 60 of 100, so both healing and damage have room to show.
    const PKHero bandit{.hero_id = 200001, .life = 60, .max_life = 100};
};

TEST_F(BattleFigures, LifeStaysWithinItsBoundsAndBuffsRunOut) {
    BattleFigure fighter({.pk_hero = {{1, bandit}}}, 1);
    // A negative loss heals. The smallest int has no positive counterpart, so a plain negation or
    // subtraction would overflow; the result must still stop at max_life.
    fighter.loseLife(std::numeric_limits<int>::min());
    EXPECT_EQ(fighter.life, 100);

    // The life loss of 30 reads as the label with "+30", while kind 5 has no label and reads as
    // the bare "-4".
    fighter.receiveBuff({POISON, 2, {{1, {{BUFF_LIFE_LOST, 30}, {5, -4}}}}}, 1);
    fighter.receiveBuff({FURY, 0, {{1, {{BUFF_ANGER_GAINED, 20}, {BUFF_ANGER_LOST, 5}}}}}, 1);
    EXPECT_EQ(fighter.buff.at(POISON).info.at(1), commonText("buff.tip.life") + "+30");
    EXPECT_EQ(fighter.buff.at(POISON).info.at(2), "-4");
    // Poison lasts two rounds, so the third tick takes nothing and the buff is gone. Fury came
    // with 0 rounds, which does not run out: three ticks of 20 - 5 give the anger of 45, and it is
    // the one buff left.
    for (const int lost : {30, 30, 0}) EXPECT_EQ(fighter.tickBuffs().lifeLost, lost);
    EXPECT_EQ(fighter.anger, 45);
    EXPECT_EQ(fighter.buff.size(), 1U);
    // Cleansing removes the standing buffs and does not stay itself, hence an empty map rather
    // than one entry.
    fighter.receiveBuff({CLEANSING, 1, {{1, {}}}}, 1);
    EXPECT_TRUE(fighter.buff.empty());

    // True for the blow that brings life to 0. Healing a fallen fighter then returns false and
    // leaves him at 0.
    EXPECT_TRUE(fighter.loseLife(250));
    EXPECT_FALSE(fighter.loseLife(-50));
    EXPECT_EQ(fighter.life, 0);
}

// Four icons to a row from the bar's left end. Each row after the first lifts the bar by a row, and the bar comes back
// to rest however many rows go at once.
TEST_F(BattleFigures, BuffIconsWrapByFourAndEachFurtherRowLiftsTheBar) {
    constexpr int FIRST_WITH_ICON = 500251;
    BattleFigure fighter({.pk_hero = {{1, bandit}}}, 1);
    FighterPlate& plate = runningScene().add<FighterPlate>(fighter).at(240, 160);
    const double rest = plate.barPosition().y;
    const auto lift = [&] { return plate.barPosition().y - rest; };
    const auto give = [&](int id) {
        fighter.receiveBuff({id, 2, {{1, {}}}}, 1);
        plate.layoutBuff(fighter);
    };
    for (int id = FIRST_WITH_ICON; id < FIRST_WITH_ICON + 4; ++id) give(id);
    EXPECT_DOUBLE_EQ(lift(), 0);
    const Node& first = waitFor(picture("Buff/1.png"));
    // Three steps between the first and the fourth icon, so icons stand 10 apart.
    EXPECT_DOUBLE_EQ(waitFor(picture("Buff/4.png")).position().x - first.position().x, 30);

    give(FIRST_WITH_ICON + 4);
    EXPECT_DOUBLE_EQ(lift(), 10);
    const Node& fifth = waitFor(picture("Buff/5.png"));
    EXPECT_DOUBLE_EQ(fifth.position().x, waitFor(picture("Buff/1.png")).position().x);
    EXPECT_DOUBLE_EQ(fifth.position().y, waitFor(picture("Buff/1.png")).position().y - 10);

    // Erased behind the plate's back: layoutBuff has to work out the rows from the figure as it is
    // now.
    fighter.buff.erase(FIRST_WITH_ICON + 4);
    plate.layoutBuff(fighter);
    EXPECT_DOUBLE_EQ(lift(), 0);
    // Seven icons make rows of four and three, still one lift of 10.
    for (int id = FIRST_WITH_ICON + 4; id < FIRST_WITH_ICON + 7; ++id) give(id);
    EXPECT_DOUBLE_EQ(lift(), 10);
    give(CLEANSING);
    EXPECT_FALSE(shows(picture("Buff/1.png")));
    EXPECT_DOUBLE_EQ(lift(), 0);
}

TEST_F(BattleFigures, TheOutcomeAndTheNamesFollowTheSides) {
    const SingleReport report{.pk_hero = {{3, bandit}, {5, bandit}, {12, bandit}, {14, bandit}},
                              .main_hero = {{3, {.name = "twin"}}, {12, {.name = "twin"}}, {14, {.name = "host"}}}};
    // "twin" stands at place 3 and at place 12; the attacking side is taken first.
    EXPECT_EQ(sideOfRole(report, "twin"), BattleSide::Attacker);
    const PKResult draw{BattleResult::BATTLE_RESULT_DOGFALL};
    // A draw counts as a win for the defenders. A name found at no place gets the same answer as
    // an attacker.
    EXPECT_FALSE(isWinFor(draw, sideOfRole(report, "twin")));
    EXPECT_FALSE(isWinFor(draw, sideOfRole(report, "onlooker")));
    EXPECT_TRUE(isWinFor(draw, sideOfRole(report, "host")));
    EXPECT_EQ(spokesmanOf(report, BattleSide::Attacker)->index, 3);
    // Place 14 speaks for the defenders although place 12 has a name too.
    EXPECT_EQ(spokesmanOf(report, BattleSide::Defender)->name, "host");
}

TEST_F(BattleFigures, TheSandboxScriptsEveryKindOfStep) {
    server.playerKind = sandbox::RoleKind::Veteran;
    const auto scripted = sandbox::scriptFight(server.player(), {.rounds = 8});
    // The fight is written to a packet and parsed back, so a field lost on the way fails here as
    // well. The steps are copied out because the parsed report ends with this statement.
    const auto steps =
        std::get<SingleReport>(parseReportPacket(ProtocolPacket(0, writeReport(scripted))).value()).steps;
    using Step = const PKProcessHead&;
    const std::function<bool(Step)> kinds[] = {
        [](Step step) { return step.atk_pet != 0; },
        [](Step step) { return step.attacker == PKProcessHead::godWeaponBit(BattleSide::Attacker); },
        [](Step step) { return step.target == PKProcessHead::NO_TARGET; },
        [](Step step) { return step.target == 0; },
        [](Step step) { return step.skill_id == 0; },
        [](Step step) { return step.skill_leave_chargeround > 0; },
        [](Step step) { return step.reaction_value > 0; },
        [](Step step) { return step.combo_skills.size() == 2; },
        [](Step step) { return !step.effects.empty() && step.effects[0].damage.dodge_bit != 0; },
        [](Step step) { return !step.effects.empty() && step.effects[0].damage.absorb_value > 0; },
        [](Step step) { return !step.effects.empty() && step.effects[0].buff.id == CLEANSING; },
    };
    // One matching step is enough for each kind; the pointer difference prints the index of the
    // kind that no step matched.
    for (const auto& kind : kinds) EXPECT_TRUE(std::ranges::any_of(steps, kind)) << "kind " << &kind - kinds;
}

// The buff box keeps the panel's height while its texts fit in it, and grows only when the texts alone are taller.
TEST_F(BattleFigures, TheBuffBoxGrowsOnlyForTextsTallerThanThePanel) {
    BattleFigure fighter({.pk_hero = {{1, bandit}}}, 1);
    NPCInfoNode& panel = runningScene().add<NPCInfoNode>();
    panel.moveTo({240, 60});
    // Two frames of this picture mean that the buff box stands beside the panel's own frame;
    // otherwise the result is 0. Taking the larger avoids relying on the order in which they are
    // found.
    const auto boxHeight = [&](int lines) {
        fighter.buff.clear();
        if (lines > 0)
            fighter.buff[POISON] = {
                .count = 2, .icon = 3, .name = "poison", .info = std::vector<std::string>(lines, "x")};
        panel.update(fighter);
        std::vector<double> heights;
        for (const Node* frame : picture("UI/ui_13_107.png").in(panel).all()) heights.push_back(frame->height());
        return heights.size() == 2 ? std::max(heights[0], heights[1]) : 0.0;
    };
    EXPECT_EQ(boxHeight(0), 0);
    EXPECT_DOUBLE_EQ(boxHeight(1), 56);
    // A name and two lines stand under 56 high though over 38: still the usual box.
    EXPECT_DOUBLE_EQ(boxHeight(2), 56);
    const double grown = boxHeight(6);
    EXPECT_GT(grown, 56 + 18);
    // The name "poison" holds no x, so it cannot be taken for the last of the six lines.
    const Node* last = containing("x").in(panel).all().back();
    EXPECT_NEAR(last->screenBounds().y, panel.screenBounds().top() + 6, 1);
}

// The rounds left stand two blanks after the buff's name in either edition.
TEST_BOTH_EDITIONS(BattleFigures, ABuffsRoundsStandTwoBlanksAfterItsName) {
    launchBare();
    BattleFigure fighter({.pk_hero = {{1, bandit}}}, 1);
    fighter.buff[POISON] = {.count = 2, .icon = 3, .name = "poison", .info = {"x"}};
    NPCInfoNode& panel = runningScene().add<NPCInfoNode>();
    panel.update(fighter);
    EXPECT_TRUE(shows(containing("  2 " + commonText("battle.label.round")).in(panel)));
}

}  // namespace
}  // namespace ink::test
