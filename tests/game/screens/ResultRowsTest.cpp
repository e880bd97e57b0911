#include <gtest/gtest.h>

#include "game/screens/battle/ResultRows.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "tests/game/toolkit/ToolkitTest.h"

namespace ink::test {
namespace {

class ResultRows : public Toolkit {};

constexpr int SWORD = 402010, PIECE = 402110;

std::vector<double> cellCentres(const ItemRow& row) {
    std::vector<double> centres;
    for (const auto& child : row.content().children()) {
        if (dynamic_cast<const Button*>(&*child)) centres.push_back(child->position().x);
    }
    return centres;
}

std::vector<std::string> labelsOf(const Node& node) {
    std::vector<std::string> texts;
    for (const auto& child : node.children()) {
        if (const auto* label = dynamic_cast<const Label*>(&*child)) texts.push_back(label->text());
    }
    return texts;
}

// Up to four items stand centred in a row that keeps still; from five on the row grows and starts at its first item.
TEST_F(ResultRows, FewItemsAreCentredAndManyScrollFromTheFirst) {
    start();
    const struct {
        int items;
        double width;
        std::vector<double> centres;
    } cases[] = {
        {1, 400, {200}},
        {4, 400, {50, 150, 250, 350}},
        {5, 480, {40, 140, 240, 340, 440}},
    };
    for (const auto& [items, width, centres] : cases) {
        SCOPED_TRACE(items);
        ItemRow& row = runningScene().add<ItemRow>(std::vector<WonItem>(items, WonItem{SWORD, 1, 1}));
        EXPECT_DOUBLE_EQ(row.content().width(), width);
        EXPECT_DOUBLE_EQ(row.content().position().x, 0);
        EXPECT_EQ(cellCentres(row), centres);
        row.removeFromParent();
    }
}

// A piece tells its share of the whole and bears the mark of a piece; a single whole item shows no count.
TEST_F(ResultRows, APieceCountsTowardsItsWhole) {
    start();
    const struct {
        WonItem item;
        std::vector<std::string> labels;
        bool pieceMark;
    } cases[] = {
        {{PIECE, 3, 3}, {"3/5"}, true},
        {{SWORD, 1, 1}, {}, false},
        {{SWORD, 1, 2}, {"2"}, false},
    };
    for (const auto& [item, labels, pieceMark] : cases) {
        SCOPED_TRACE(item.id);
        WonItemIcon& icon = runningScene().add<WonItemIcon>(item);
        EXPECT_EQ(labelsOf(icon), labels);
        EXPECT_EQ(bool(shows(picture("Equipment/1100023.png").in(icon))), pieceMark);
        icon.removeFromParent();
    }
}

}  // namespace
}  // namespace ink::test
