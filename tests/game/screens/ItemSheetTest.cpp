#include "game/formulas/suitStones.h"
#include "game/screens/items/ItemSheet.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int SWORD = 402050;

class StoneSetRows : public Journey {
protected:
    /// The font sizes of the set's bonus rows, in the order of their labels: name, value and state for each.
    std::vector<double> bonusFontSizes(double width) {
        auto& sheet = runningScene().add<ItemSheet>(
            ShownItem{g_items.at(SWORD), 5, 80, static_cast<int>(SuitStoneId{1, 4}.packed())}, width);
        sheet.addStoneSetOrDescription({.count = FULL_STONE_SET, .levelSum = 12}, {});
        std::vector<double> sizes;
        // The subtitle and the set's line come first.
        for (const Node* child : sheet.children()) {
            if (const auto* label = dynamic_cast<const Label*>(child)) sizes.push_back(label->layout().fontSize);
        }
        sheet.removeFromParent();
        return {sizes.begin() + 2, sizes.end()};
    }
};

TEST_BOTH_EDITIONS(StoneSetRows, ShrinkAlikeWhereTheyDoNotFit) {
    launchBare();
    for (const double width : {170.0, 130.0}) {
        const std::vector<double> sizes = bonusFontSizes(width);
        ASSERT_FALSE(sizes.empty());
        ASSERT_EQ(sizes.size() % 3, 0U);
        // The smallest name is no smaller than the smallest state: a long name is not squeezed alone.
        double name = sizes[0], status = sizes[2];
        for (std::size_t row = 0; row < sizes.size(); row += 3) {
            name = std::min(name, sizes[row]);
            status = std::min(status, sizes[row + 2]);
        }
        EXPECT_NEAR(name, status, 0.1) << width;
    }
}

bool showsAnywhere(const Node& node, std::string_view picture) {
    return node.picturePath() == picture || std::ranges::any_of(node.children(), [picture](const Node* child) {
               return showsAnywhere(*child, picture);
           });
}

using QualityBands = Journey;

// The tooltip of a model bands every quality; the small description, like the other popups, leaves a white item plain.
TEST_F(QualityBands, TheModelsTooltipBandsAWhiteItemWhereTheSmallDescriptionLeavesItPlain) {
    launchBare();
    for (const int quality : {0, 3}) {
        const std::string band = fmt::format("UI/ui_13_73_{}.png", quality);
        ItemsInformationLayer::show(SWORD, quality);
        auto* tooltip = findOpen<ItemsInformationLayer>();
        ASSERT_TRUE(tooltip);
        EXPECT_TRUE(showsAnywhere(*tooltip, band)) << quality;
        tooltip->removeFromParent();

        FloatingBox* description = showItemInfoTip(SWORD, quality);
        ASSERT_TRUE(description);
        EXPECT_EQ(showsAnywhere(*description, band), quality > 0) << quality;
        description->removeFromParent();
    }
}

}  // namespace
}  // namespace ink::test
