/*
 * Draws a stone's picture from its table row and wraps it in a cell that takes gestures. Whether a
 * count is given decides the cell's look: with one, the picture carries the count and the
 * character; without one, neither.
 */
#include "game/screens/skills/StoneCell.h"

#include <fmt/format.h>

#include "game/tables/Texts.h"
#include "game/tables/xml_reel.h"

namespace ink {
namespace {

constexpr Color CHARACTER_COLOR{255, 255, 50};
/// Just outside the stone's own frame: in the held-stone grid, stones stand 2 units apart.
constexpr Size SELECTION_FRAME{44, 44};

}  // namespace

// The base class needs the quality before the body can look up the row, so the lookup is made here
// as well; a missing row gives quality 0.
StonePicture::StonePicture(int modelId, std::optional<int> count, Character character)
    : QualityFrame(g_reel->items.find(modelId) ? g_reel->items.find(modelId)->quality : 0, Framing::Backed) {
    const ReelStone* stone = g_reel->items.find(modelId);
    if (!stone) return;
    addPicture(fmt::format("Reel/{}.png", stone->icon));
    if (character == Character::Shown) {
        add<Label>(numberedText("skill.stone.character", stone->index), 8, CHARACTER_COLOR)
            .anchored(Anchor::TopRight)
            .at(SIZE.width - 2, SIZE.height - 1)
            .fitted(SIZE.width - 14);
    }
    // This tests whether a count was given, not its value, so a count of 0 is written too.
    if (count) {
        add<Label>(std::to_string(*count), 8).anchored(Anchor::BottomRight).at(SIZE.width - 3, 2).fitted(34);
    }
}

StoneCell::StoneCell(GestureReader& gestures, int modelId, std::optional<int> count, GestureTaps stoneTaps)
    : GestureButton(gestures, std::move(stoneTaps), nullptr), model(modelId) {
    addFace<Node>(Face::Normal, QualityFrame::SIZE);
    addFace<Node>(Face::Selected, QualityFrame::SIZE)
        .add<DynamicSprite>("UI/ui_4_19.png")
        .sized(SELECTION_FRAME)
        .at(QualityFrame::SIZE.center());
    // The picture goes in the middle rather than in a face, so one picture serves both the normal
    // and the selected look.
    middle().add<StonePicture>(modelId, count,
                               count ? StonePicture::Character::Shown : StonePicture::Character::Hidden);
}

}  // namespace ink
