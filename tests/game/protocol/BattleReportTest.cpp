/*
 * Builds battle reports byte by byte and checks how parseReportPacket reads them and how
 * writeReport, describeReport and logReport give them out again. Body writes the bytes,
 * singleFight() joins them into one fight whose role fields depend on the version, and parse()
 * wraps a body in a packet. The tests then take the result as a single, team or city war report,
 * or expect no report where a body must be refused. The last two tests check how a step's effects
 * are shared among its skills and how a reward is read past more heroes than it keeps.
 */
#include <gmock/gmock.h>

#include "game/protocol/BattleReport.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Little-endian fields, spelt out without the code under test.
struct Body {
    // Appends the low `width` bytes of each value, lowest first, so a negative value comes out in
    // two's complement: s({-25}) adds E7 FF. Returning the same Body lets the calls chain in wire
    // order.
    Body& number(int width, std::initializer_list<std::int64_t> values) {
        for (const std::int64_t value : values) {
            for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(value >> (8 * byte));
        }
        return *this;
    }
    Body& b(std::initializer_list<std::int64_t> values) { return number(1, values); }
    Body& s(std::initializer_list<std::int64_t> values) { return number(2, values); }
    Body& i(std::initializer_list<std::int64_t> values) { return number(4, values); }
    // Adds no length of its own. The caller writes one first, in the width that the field has: two
    // bytes for a role's or a member's name, one byte for the names in a city war's camp.
    Body& text(const std::string& value) {
        bytes += value;
        return *this;
    }
    // Writes the 36 bytes that head a step. The counts are only announced here: the caller appends
    // the combo skills and then the effects, in that order.
    Body& step(std::int64_t attacker, std::int64_t target, int skill, int effects, int combos = 0) {
        return b({0})
            .i({attacker, target})
            .b({7})
            .i({0, skill, 3})
            .b({0, effects})
            .s({100})
            .b({1})
            .i({0, 44})
            .b({combos});
    }

    std::string bytes;
};

// The packet's message type is 0, since the version and the kind of report stand in the first two
// bytes of the body.
std::optional<BattleReport> parse(const std::string& bytes) {
    return parseReportPacket(ProtocolPacket(0, bytes));
}

// Places are bit masks in which bit n stands for place n + 1, and the records follow in rising
// order of place. The hero mask 0x40202 has bits 1, 9 and 18: heroes follow for places 2 and 10,
// and none for bit 18. The pet mask 0x10 gives place 5 and the role mask 0x2 gives place 2.
std::string singleFight(int version) {
    Body body;
    body.b({version, 2}).i({1220001});
    body.i({0x40202}).i({100000, 9, 80, 90, 50, 4, 12}).i({200001, 1, 2, 3, 4, 5, 6});
    body.b({0x10}).i({1, 100000}).s({25, 39}).b({-3}).i({180});
    body.i({0x2}).s({11, 180}).text(std::string(180, 'n')).i({2});
    // Later versions only append to the role, so version 7 has the fields of version 6, and a body
    // of version 2 differs from one of version 3 in its first byte alone.
    if (version >= 4) body.b({3});
    if (version >= 5) body.i({101, 400});
    if (version >= 6) body.i({120});
    // The three kinds that carry no effects, whatever their count says.
    body.step(2, -1, 5, 9).step(2, 2, 0, 9).step(2, 0, 5, 9);
    body.step(2, 0x200, 5, 1, 1).i({6}).b({1, 1}).i({0, 33}).b({8});
    // The damage mask 0x202 announces two values, -7 for place 2 and 70 for place 10. The buff's
    // mask 0x200 names place 10, and 0x82 announces the values there: 100 under key 2 and -8 under
    // key 8.
    body.i({15, 0x400, 0x202}).s({-25}).i({-7, 70}).i({500253}).b({2}).i({0x200}).b({0x82}).i({100, -8});
    // The step of zeros ends the fight; a target or a skill of 0 alone, as in the steps above,
    // does not. The estimate 0x9A has its top bit set and must come back as 154, not as a negative
    // number.
    body.step(0, 0, 0, 0).b({2, 0x9A, 3}).i({500, 6}).b({1}).i({100000, 77}).b({20});
    // A count of 20 items, of which the report holds the first 18.
    for (int item = 0; item < 18; ++item) body.i({400000 + item}).b({2}).s({300});
    return body.bytes;
}

TEST(BattleReport, ReadsASingleFightOfEachVersion) {
    for (const int version : {3, 4, 5, 6, 7}) {
        SCOPED_TRACE(version);
        const auto report = std::get<SingleReport>(parse(singleFight(version)).value());
        EXPECT_EQ(report.pk_hero.size(), 2U);
        EXPECT_EQ(report.pk_hero.at(2).item_hp_restore, 4);
        EXPECT_EQ(report.pk_hero.at(10).hero_id, 200001);
        EXPECT_EQ(report.pk_pet.at(5).action_val, -3);

        const PKRoleinfo& role = report.main_hero.at(2);
        EXPECT_EQ(role.name.size(), 180U);
        EXPECT_EQ(role.fashion_id, version >= 4 ? 3 : 0);
        EXPECT_EQ(role.weapon_exp, version >= 5 ? 400 : 0);
        EXPECT_EQ(role.feeling_level, version >= 6 ? 120 : 0);

        // Four steps and the one that ends the fight.
        ASSERT_EQ(report.steps.size(), 5U);
        EXPECT_TRUE(report.steps.back().endsTheFight());
        const PKProcessHead& step = report.steps[3];
        EXPECT_EQ(step.reaction_value, 44);
        EXPECT_EQ(step.combo_skills.at(0).backHurt, 33);
        EXPECT_EQ(step.effects.at(0).damage.morale, -25);
        EXPECT_THAT(step.effects.at(0).damage.value, ElementsAre(Pair(2, -7), Pair(10, 70)));
        EXPECT_THAT(step.effects.at(0).buff.effect.at(10), ElementsAre(Pair(2, 100), Pair(8, -8)));

        EXPECT_EQ(report.result.estimate, 0x9A);
        EXPECT_EQ(report.reward.hero.at(0).exp, 77);
        EXPECT_EQ(report.reward.item.size(), 18U);
        EXPECT_EQ(report.reward.item_count, 20);
    }
}

// The description names each field under the banner of its block, nested as the report nests them, and leaves out the
// roles' fields that the report's version lacks.
TEST(BattleReport, DescribesEveryBlockUnderItsBanner) {
    const std::string v3 = describeReport(parse(singleFight(3)).value());
    const std::string v6 = describeReport(parse(singleFight(6)).value());
    for (const char* expected :
         {"---- PKReportHead ----\n  ver = 6\n  type = 2\n  bg_id = 1220001\n",
          "---- PKArray ----\n  ---- pk_hero ----\n    ---- 2 ----\n      hero_id = 100000\n",
          "        ---- PKBuff ----\n          id = 500253\n", "  estimate = 154\n", "      feeling_level = 120\n"}) {
        EXPECT_NE(v6.find(expected), std::string::npos) << expected;
    }
    // Every field of a step, a hero and a pet stands under its own name, the last of each too.
    for (const char* name : {" atk_pet = ", " reaction_value = ", " hero_exp = ", " speed = "})
        EXPECT_NE(v6.find(name), std::string::npos) << name;
    EXPECT_EQ(v3.find("fashion_id"), std::string::npos);
    EXPECT_NE(describeReport(parse(singleFight(4)).value()).find("fashion_id = 3"), std::string::npos);

    const TemporaryFolder folder;
    setLogFile(folder.path() / "log");
    logReport(parse(singleFight(6)).value());
    setLogFile("");
    EXPECT_NE(readFile(folder.path() / "log").value().find(v6), std::string::npos);
}

// No fighters, no pets, no roles: the step that ends the fight comes first, and is the record's one step.
TEST(BattleReport, KeepsTheStepThatEndsAnEmptyFight) {
    Body body;
    body.b({3, 1}).i({1}).i({0}).b({0}).i({0}).step(0, 0, 0, 0).b({2, 0, 0}).i({0, 0}).b({0, 0});
    const auto report = std::get<SingleReport>(parse(body.bytes).value());
    EXPECT_TRUE(report.pk_hero.empty() && report.pk_pet.empty() && report.main_hero.empty());
    ASSERT_EQ(report.steps.size(), 1U);
    EXPECT_TRUE(report.steps[0].endsTheFight());
    // Writing the report back must give the same bytes, which also covers the fields that have no
    // check of their own.
    EXPECT_EQ(writeReport(report), body.bytes);
}

TEST(BattleReport, ReadsTeamAndCityWarReports) {
    // The argument is evaluated before the call, so whatever header the caller chains onto the
    // Body lands ahead of the member list. The list opens with its count of 1.
    const auto members = [](Body& body) -> Body& { return body.i({1, 30, 100001}).s({12, 2}).text("Li").i({1, 0}); };
    Body team, war;
    // Report ids take eight bytes; 5'000'000'001 would not survive a read of four.
    members(team.b({6, 3}).i({1})).i({2}).number(8, {5'000'000'001, 7}).b({3, 1, 2});
    members(war.b({6, 7}).i({1}).b({1}).text("c").b({1}).text("a").b({1}).text("d"))
        .b({1, 2, 3})
        .number(8, {9})
        .b({2, 0, 0});

    const auto teamReport = std::get<TeamReport>(parse(team.bytes).value());
    EXPECT_EQ(teamReport.atkPKMemberInfo.at(0).name, "Li");
    EXPECT_THAT(teamReport.reportList, ElementsAre(5'000'000'001, 7));
    EXPECT_EQ(writeReport(teamReport), team.bytes);
    const auto warReport = std::get<CityWarReport>(parse(war.bytes).value());
    EXPECT_EQ(warReport.camp.def_name, "d");
    EXPECT_EQ(warReport.scene.report_id, 9);
    EXPECT_TRUE(warReport.result.attackerWon());
}

TEST(BattleReport, RefusesWhatIsOldUnknownShortOrForged) {
    const std::string whole = singleFight(6);
    // Every proper prefix must be refused, so a report cut at any byte never comes out half
    // filled.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(parse(whole.substr(0, length))) << length;
    EXPECT_FALSE(parse(singleFight(2)));
    // Byte 1 holds the kind of report, and 8 is not one that can be read.
    EXPECT_FALSE(parse(std::string(whole).replace(1, 1, "\x08")));
    // Neither a negative count nor one far beyond the bytes that follow may be taken as the size
    // of a list.
    for (const int count : {-1, 0x7FFFFFFF})
        EXPECT_FALSE(parse(Body().b({6, 3}).i({1, count, 0, 0}).b({2, 0, 0}).bytes));
    // A name over 180 bytes would leave the fields after it to be read from its bytes.
    const std::size_t nameLength = whole.find(std::string(180, 'n')) - 2;
    EXPECT_FALSE(parse(std::string(whole).replace(nameLength, 2, Body().s({200}).bytes)));
}

TEST(BattleReport, SharesAStepsEffectsAmongItsSkills) {
    struct Case {
        std::vector<std::int8_t> comboShares;
        /// Of the main skill and of each combo skill.
        std::vector<std::size_t> played;
        /// For each of four effects. The main skill has level 1, and the combo skills 2 and 3.
        std::vector<int> levels;
    };
    // Combo skills take their shares from the end of the effects, and the main skill plays what is
    // left: {2, 1} of four leaves it one. A share of 9 is cut to the four there are, and -3 counts
    // as none. The buff levels follow their own rule: when the main skill is left with nothing,
    // all effects have its level 1, and in {0, 2} the last two effects have level 2 although the
    // second combo skill, of level 3, plays them.
    const Case cases[] = {
        {{}, {4}, {1, 1, 1, 1}},           {{2, 1}, {1, 2, 1}, {1, 2, 2, 3}}, {{3, 1}, {0, 3, 1}, {1, 1, 1, 1}},
        {{0, 2}, {2, 0, 2}, {1, 1, 2, 2}}, {{9}, {0, 4}, {1, 1, 1, 1}},       {{-3}, {4, 0}, {1, 1, 1, 1}},
    };
    for (const Case& expected : cases) {
        PKProcessHead step{.skill_level = 1, .effects = std::vector<PKEffect>(4)};
        std::int8_t level = 1;
        for (const auto share : expected.comboShares)
            step.combo_skills.push_back({.effect_count = share, .level = ++level});
        // Index 0 asks for the main skill's effects, and index n for those of the nth combo skill.
        for (int combo = 0; combo < std::ssize(expected.played); ++combo) {
            EXPECT_EQ(step.effectsOf(combo).size(), expected.played[combo]);
        }
        std::vector<int> levels;
        levels.reserve(step.effects.size());
        // The four effects are equal in content, so only their place in step.effects tells them
        // apart. The loop must pass the elements themselves, not copies.
        for (const PKEffect& effect : step.effects) levels.push_back(step.buffLevelOf(effect));
        EXPECT_EQ(levels, expected.levels);
    }
}

TEST(PassGateReward, KeepsItsBoxesBehindASurplusOfHeroes) {
    Body body;
    // Ten heroes are announced and nine are kept. The tenth must still be read, or its eight bytes
    // would be taken for the start of the boxes. Of the four boxes, boxes() leaves out the two
    // whose id is 0.
    body.b({0xAA}).number(8, {6'000'000'001}).i({500, 9}).b({10});
    for (int hero = 0; hero < 10; ++hero) body.i({100000 + hero, 5});
    for (const int id : {400001, 400002, 0, 0}) body.i({id}).b({1}).s({3});
    const auto reward = decode<Packet_S2C_PassGateRewardNtf>(ProtocolPacket(2824, body.bytes)).reward;
    EXPECT_EQ(reward.id, 6'000'000'001);
    EXPECT_EQ(reward.hero.size(), 9U);
    ASSERT_EQ(reward.boxes().size(), 2U);
    EXPECT_EQ(reward.boxes()[1].id, 400002);
}

}  // namespace
}  // namespace ink::test
