#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/screens/battle/NPCInfoNode.h"
#include "game/screens/battle/TeamMemberRow.h"
#include "game/state/BattleFigure.h"
#include "platform/engine/Gauge.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "tests/game/toolkit/ToolkitTest.h"

namespace ink::test {
namespace {

class BattlePanels : public Toolkit {};

const Label* labelShowing(const Node& panel, std::string_view text) {
    for (const auto& child : panel.children()) {
        const auto* label = dynamic_cast<const Label*>(&*child);
        if (label && label->text() == text) return label;
    }
    return nullptr;
}

/// The panel's bars, top down.
std::vector<double> barsOf(const Node& panel) {
    std::vector<double> fractions;
    for (const auto& child : panel.children()) {
        if (const auto* bar = dynamic_cast<const Gauge*>(&*child)) fractions.push_back(bar->fraction());
    }
    return fractions;
}

// The level follows the name 5 to its right; a name too long for the panel shrinks and leaves the level inside it.
TEST_F(BattlePanels, TheLevelStandsFiveRightOfTheName) {
    start();
    for (const std::string name : {"踏云狸", "踏云狸踏云狸踏云狸踏云狸踏云狸踏云狸踏云狸踏云狸"}) {
        SCOPED_TRACE(name);
        PetInfoNode& panel = runningScene().add<PetInfoNode>();
        panel.update(BattlePet{.name = name, .color = Color::GREEN, .level = 25, .speed = 180, .max_value = 100});
        const Label* heading = labelShowing(panel, name);
        const Label* level = labelShowing(panel, "Lv25");
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(level, nullptr);
        EXPECT_DOUBLE_EQ(level->bounds().x - heading->bounds().right(), 5);
        EXPECT_DOUBLE_EQ(level->bounds().center().y, heading->bounds().center().y);
        EXPECT_LE(level->bounds().right(), panel.width() - 8);
        panel.removeFromParent();
    }
}

// The buff box hangs over the panel, or under it at the top of the window, and stays whole as the panel is dragged.
TEST_F(BattlePanels, TheBuffBoxStaysInTheWindowAsThePanelMoves) {
    start();
    BattleFigure fighter({.pk_hero = {{1, PKHero{.hero_id = 200001, .life = 60, .max_life = 100}}}}, 1);
    fighter.buff[7] = {.count = 2, .icon = 3, .name = "poison", .info = std::vector<std::string>(4, "x")};
    NPCInfoNode& panel = runningScene().add<NPCInfoNode>();
    // The panel's frame and the box's.
    const auto boxInWindow = [&] {
        const std::vector<Node*> frames = picture("UI/ui_13_107.png").in(panel).all();
        return frames.size() == 2 && std::ranges::all_of(frames, [](const Node* frame) {
                   const Rect shown = frame->screenBounds();
                   return shown.y >= 0 && shown.top() <= SCREEN.height;
               });
    };
    panel.moveTo({240, SCREEN.height});
    panel.update(fighter);
    EXPECT_TRUE(boxInWindow());
    for (const Point place : {Point{240, 0}, Point{100, 150}, Point{240, SCREEN.height}, Point{240, 0}}) {
        SCOPED_TRACE(place.y);
        panel.moveTo(place);
        EXPECT_TRUE(boxInWindow());
    }
}

// A bar shows its share of the whole, never less than none nor more than full; the numbers over it are the real ones.
TEST_F(BattlePanels, TheBarsKeepToTheirTrackAndTheNumbersTellTheTruth) {
    start();
    struct Case {
        std::int64_t life, anger;
        double lifeShown, angerShown;
    };
    NPCInfoNode& fighterPanel = runningScene().add<NPCInfoNode>();
    BattleFigure fighter({.pk_hero = {{1, PKHero{.hero_id = 200001, .life = 1, .max_life = 80}}}}, 1);
    // No life, a full life with more anger than a skill needs, and anger driven below nothing by skills and buffs.
    for (const Case& shown : {Case{0, 50, 0, 0.5}, Case{80, 150, 1, 1}, Case{20, -20, 0.25, 0}}) {
        SCOPED_TRACE(shown.anger);
        fighter.life = shown.life;
        fighter.anger = shown.anger;
        fighterPanel.update(fighter);
        EXPECT_EQ(barsOf(fighterPanel), (std::vector<double>{shown.lifeShown, shown.angerShown}));
        EXPECT_NE(labelShowing(fighterPanel, fmt::format("{}/80", shown.life)), nullptr);
        EXPECT_NE(labelShowing(fighterPanel, std::to_string(shown.anger)), nullptr);
    }

    PetInfoNode& petPanel = runningScene().add<PetInfoNode>();
    petPanel.update(BattlePet{.name = "pet", .level = 3, .value = 150, .max_value = 100});
    EXPECT_EQ(barsOf(petPanel), std::vector<double>{1});
    EXPECT_NE(labelShowing(petPanel, "150/100"), nullptr);
}

// The box of buffs is there only while the fighter has one.
TEST_F(BattlePanels, TheBuffBoxGoesWithTheLastBuff) {
    start();
    BattleFigure fighter({.pk_hero = {{1, PKHero{.hero_id = 200001, .life = 60, .max_life = 100}}}}, 1);
    NPCInfoNode& panel = runningScene().add<NPCInfoNode>();
    const auto frames = [&] { return picture("UI/ui_13_107.png").in(panel).all().size(); };
    panel.update(fighter);
    EXPECT_EQ(frames(), 1u);
    fighter.buff[7] = {.count = 2, .icon = 3, .name = "poison", .info = {"x"}};
    panel.update(fighter);
    EXPECT_EQ(frames(), 2u);
    fighter.buff.clear();
    panel.update(fighter);
    EXPECT_EQ(frames(), 1u);
}

// Fewer than three members spread over their side's strip of 128; more stand 48 apart. The one fighting is at full
// size, the others at 0.81, and a beaten one shrinks under its mark as the next comes forward.
TEST_F(BattlePanels, TeamMembersStandAlongTheirStripAndTheBeatenStepBack) {
    start();
    struct Case {
        BattleSide side;
        std::vector<double> xs;
    };
    const double gap = (128 - 64) / 3.0;
    for (const Case& row :
         {Case{BattleSide::Attacker, {40 + gap, 40 + 2 * gap + 32}},
          Case{BattleSide::Attacker, {40, 88, 136, 184, 232}}, Case{BattleSide::Defender, {344, 392, 440}}}) {
        SCOPED_TRACE(row.xs.size());
        const std::vector<PKMemberInfo> members(row.xs.size(), PKMemberInfo{.lvl = 30, .name = "m"});
        TeamMemberRow& shown = runningScene().add<TeamMemberRow>(row.side, members);
        const auto boxes = [&] { return picture("UI/ui_4_115.png").in(shown).all(); };
        std::vector<double> xs, scales;
        for (const Node* box : boxes()) {
            xs.push_back(box->position().x);
            scales.push_back(box->scaleX());
        }
        ASSERT_EQ(xs.size(), row.xs.size());
        for (std::size_t index = 0; index < xs.size(); ++index) EXPECT_NEAR(xs[index], row.xs[index], 0.01) << index;
        std::vector<double> waiting(xs.size(), 0.81);
        waiting[0] = 1;
        EXPECT_EQ(scales, waiting);

        shown.defeatCurrent();
        EXPECT_DOUBLE_EQ(boxes()[0]->scaleX(), 0.81);
        EXPECT_EQ(countOf(picture("UI/ui_4_91.png").in(*boxes()[0])), 1);
        EXPECT_DOUBLE_EQ(boxes()[1]->scaleX(), 1);
        shown.removeFromParent();
    }
}

}  // namespace
}  // namespace ink::test
