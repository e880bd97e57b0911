/*
 * Builds a small box about one stone from its table row and adds it to the running scene rather
 * than to the screen that asked. show creates the box at its fixed size, places it by the given
 * anchor, then moves it back if it would leave the screen. The box sets itself up to close at a
 * touch, so show keeps no handle to it.
 */
#include "game/screens/skills/SkillStoneInfoLayer.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/skillStones.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_reel.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

constexpr Size PANEL{150, 122};
constexpr double MARGIN = 8, TEXT_WIDTH = PANEL.width - 2 * MARGIN;

class StoneTooltip : public FloatingBox {
public:
    explicit StoneTooltip(int modelId) {
        Node::setSize(PANEL);
        closeOnAnyTouch();
        add<DynamicScale9Sprite>("UI/ui_13_72.png", PANEL).anchored(Anchor::BottomLeft);
        const ReelStone* stone = g_reel->items.find(modelId);
        // A model without a row leaves the bare background, which is still placed and closed like
        // a full one.
        if (stone) fill(*stone);
    }

private:
    void fill(const ReelStone& stone) {
        // Heights are given from the top edge down, while y counts up from the bottom: line(12)
        // lies at 122 - 12 = 110.
        const auto line = [](double y) -> Point { return {MARGIN, PANEL.height - y}; };
        add<Label>(stone.name, 11, qualityColor(stone.quality)).anchored(Anchor::Left).at(line(12)).fitted(90);
        add<Label>(fmt::format("Lv.{}", stone.level), 10, Color::YELLOW).anchored(Anchor::Left).at(line(28));
        // A stone that adds no chance leaves this line blank; the lines under it keep their
        // places.
        if (stone.probability > 0) {
            add<Label>(std::vector<TextRun>{{commonText("activate.prob.text"), Color::WHITE},
                                            {fmt::format(" +{}%", wholePercent(stone.probability)), Color::GREEN}},
                       9)
                .anchored(Anchor::Left)
                .at(line(44))
                .fitted(96);
        }
        // The position is that of the frame's centre, so half its size and the margin are taken
        // off the top right corner.
        auto& frame = add<QualityFrame>(stone.quality, QualityFrame::Framing::Backed)
                          .at(PANEL.width - MARGIN - QualityFrame::SIZE.width / 2,
                              PANEL.height - MARGIN - QualityFrame::SIZE.height / 2);
        frame.addPicture(fmt::format("Reel/{}.png", stone.icon));
        // The text starts at 122 - 58 = 64 and its box is 40 high, so it ends at 24, above the
        // price at 12.
        add<Label>(stone.tipinfo, 9, TEXT_DESCRIPTION)
            .anchored(Anchor::TopLeft)
            .at(line(58))
            .boxed({TEXT_WIDTH, 40}, Align::Left, VerticalAlign::Top);
        add<IconLabel>("UI/ui_4_185.png", joinWords({commonText("stone.kufu.score"), ":", stone.exchange}), 9)
            .at(MARGIN, 12);
    }
};

}  // namespace

void SkillStoneInfoLayer::show(Point anchor, Point onScreen, int modelId) {
    auto& tip = runningScene().add<StoneTooltip>(modelId);
    tip.anchored(anchor).at(onScreen);
    // Its right edge stands at the touch: a stone tapped near the left edge would push the tooltip off the screen,
    // so it moves back onto it as far as needed.
    tip.keepOnScreen();
}

}  // namespace ink
