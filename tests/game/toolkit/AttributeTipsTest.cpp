#include <gmock/gmock.h>

#include "game/formulas/Attributes.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Messages.h"
#include "platform/shell/InkTipLayer.h"
#include "tests/game/toolkit/ToolkitTest.h"

namespace ink::test {
namespace {

const Label* labelIn(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label;
    for (const Node* child : node.children()) {
        if (const Label* label = labelIn(*child)) return label;
    }
    return nullptr;
}

const Label* newestTip() {
    const auto& tips = InkTipLayer::sharedTip().children();
    return tips.empty() ? nullptr : labelIn(*tips.back());
}

// What an item put on or taken off changes is told by the first of attack, defence and life that changed: its name in
// light yellow, then the sign and the amount, green for a gain and red for a loss.
TEST_F(Toolkit, AnItemChangeTellsTheFirstOfAttackDefenceAndLifeThatChanged) {
    start();
    constexpr Color LABEL{255, 255, 153};
    struct Case {
        const char* what;
        AttrMap before, after;
        const char* name;
        const char* sign;
        const char* amount;
        Color color;
    };
    const Case cases[] = {
        {"more attack", {{ATTR_ATK, 100}}, {{ATTR_ATK, 120}}, "item.text.atk", " + ", "20", Color::GREEN},
        {"equal attack, more defence",
         {{ATTR_ATK, 100}, {ATTR_DEF, 5}},
         {{ATTR_ATK, 100}, {ATTR_DEF, 30}},
         "item.text.def",
         " + ",
         "25",
         Color::GREEN},
        {"less life, where the rest is missing", {{ATTR_LIFE, 300}}, {}, "item.text.life", " - ", "300", Color::RED},
        {"attack lost before defence gained",
         {{ATTR_ATK, 50}},
         {{ATTR_DEF, 80}},
         "item.text.atk",
         " - ",
         "50",
         Color::RED},
    };
    for (const Case& each : cases) {
        const std::size_t before = InkTipLayer::sharedTip().children().size();
        showAttributeChangeTip(each.before, each.after);
        ASSERT_EQ(InkTipLayer::sharedTip().children().size(), before + 1) << each.what;
        const Label* tip = newestTip();
        ASSERT_NE(tip, nullptr) << each.what;
        const std::vector<TextRun>& runs = tip->runs();
        ASSERT_EQ(runs.size(), 3U) << each.what;
        EXPECT_EQ(runs[0].text, commonText(each.name)) << each.what;
        EXPECT_EQ(runs[0].color, LABEL) << each.what;
        EXPECT_EQ(runs[1].text, each.sign) << each.what;
        EXPECT_EQ(runs[1].color, each.color) << each.what;
        EXPECT_EQ(runs[2].text, each.amount) << each.what;
        EXPECT_EQ(runs[2].color, each.color) << each.what;
    }

    // Equal in all three, whatever else differs: no tip.
    const std::size_t before = InkTipLayer::sharedTip().children().size();
    showAttributeChangeTip({{ATTR_ATK, 100}, {ATTR_LIFE, 40}}, {{ATTR_ATK, 100}, {ATTR_LIFE, 40}, {6, 9}});
    EXPECT_EQ(InkTipLayer::sharedTip().children().size(), before);
}

}  // namespace
}  // namespace ink::test
