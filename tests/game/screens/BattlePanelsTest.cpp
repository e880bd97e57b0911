#include <string>

#include <gtest/gtest.h>

#include "game/screens/battle/NPCInfoNode.h"
#include "game/state/BattleFigure.h"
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

}  // namespace
}  // namespace ink::test
