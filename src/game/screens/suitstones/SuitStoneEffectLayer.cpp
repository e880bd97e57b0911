/*
 * Shows a gallery of stone models beside four cards, and a popup with the bonuses behind a card.
 * Picking a model in the list runs loadEffect, which swaps the animations over the cards and the
 * texts around them; the cards themselves are built once and stay. A tap on a card combines the
 * current model, the card's level sum and the spot noted by the touch listener, and opens the
 * popup there.
 */
#include "game/screens/suitstones/SuitStoneEffectLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/suitStones.h"
#include "game/screens/suitstones/SuitStoneCells.h"
#include "game/state/HeroSummary.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Stacking.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Point MIDDLE{240, 160};
constexpr Point PANEL_MIDDLE{285, 150};
constexpr Size CARD{74, 150};
constexpr double CARD_PITCH = 80;
constexpr Size STONE_ROW{50, 46};
constexpr Color PALE_YELLOW{255, 255, 153};
constexpr double FIGURE_SECONDS = 0.3;
constexpr double EFFECT_SECONDS = 0.1;
/// Where the bonus popup may open: it stays clear of the window's edges.
constexpr Rect POPUP_ROOM{{80, 100}, {320, 140}};

const UnlistedScreen<SuitStoneEffectLayer> unlisted{"opens from the stone upgrade tab",
                                                    [] { SuitStoneEffectLayer::show(); }};

/// Notes where each touch comes down, before the gallery's buttons see it.
class TouchSpot : public Node {
public:
    // One below the window's own priority, which puts this listener ahead of it; passing the touch
    // on then leaves the buttons working as usual.
    TouchSpot() { setTouchPriority(TOUCH_WINDOW - 1); }

    Point last;

protected:
    Claim onTouchBegan(const Touch& touch) override {
        // The room spans 80 to 400 across and 100 to 240 upwards, so a touch at (30, 300) is noted
        // as (80, 240).
        last = {std::clamp(touch.location.x, POPUP_ROOM.x, POPUP_ROOM.right()),
                std::clamp(touch.location.y, POPUP_ROOM.y, POPUP_ROOM.top())};
        return Claim::Pass;
    }
};

Point cardMiddle(int index) {
    // Centres the four cards on the panel: 1.5 is the middle of the indexes 0 to 3, so the cards
    // stand at x = 165, 245, 325 and 405.
    return PANEL_MIDDLE + Point{(index - 1.5) * CARD_PITCH, 15};
}

}  // namespace

void SuitStoneEffectLayer::show() {
    runningScene().add<SuitStoneEffectLayer>().z(2);
}

SuitStoneEffectLayer::SuitStoneEffectLayer() {
    touchSpot = add<TouchSpot>();
    add<DynamicSprite>("UI/ui_13_586.png").sized(440, 290).at(MIDDLE);
    add<Label>(commonText("IT_63"), 13, PALE_YELLOW).at(MIDDLE.x, 288);
    nameLabel = add<Label>("", 11).at(MIDDLE.x, 268);
    add<DynamicSprite>("UI/ui_13_587.png").sized(330, 220).at(PANEL_MIDDLE);
    effects = add();
    for (int index = 0; index < std::ssize(LEVEL_SUMS); ++index) addCard(index);
    tipLabel = add<Label>("", 9, Color::GREEN).at(PANEL_MIDDLE.x, 56).boxed({310, 24});
    add<CloseButton>([this] { removeFromParent(); }, CloseButton::PANEL).at(446, 290);
    // Comes last because it loads the first model, which writes to the effects node and the labels
    // built above.
    loadStoneList();
}

void SuitStoneEffectLayer::addCard(int index) {
    const Point middle = cardMiddle(index);
    const int levelSum = LEVEL_SUMS[index];
    add<DynamicSprite>("UI/ui_13_588.png").sized(CARD).at(middle);
    add<Label>(fmt::format("Lv.{}", levelSum), 10, Color::GREEN).at(middle.x, middle.y + CARD.height / 2 - 12);
    add<DynamicActionSprite>(roundIdleAnimation(g_leadHero.hero_id), FIGURE_SECONDS)
        .anchored(Anchor::Bottom)
        .at(middle.x, middle.y - CARD.height / 2 + 6)
        .scaled(0.42);
    // The level sum is fixed for the card, but the model and the touch spot are read when the tap
    // comes, so the popup matches the model shown at that moment.
    add<Button>(CARD, [this, levelSum] {
        SuitStoneAttrLayer::show(static_cast<TouchSpot&>(*touchSpot).last, model, levelSum);
    }).at(middle);
}

void SuitStoneEffectLayer::loadStoneList() {
    std::vector<int> models;
    for (const auto& [id, stone] : g_suitStone->stones) models.push_back(id);
    // Sorting by id gives the rows a fixed order that does not depend on how the table iterates.
    std::ranges::sort(models);

    const Size view{STONE_ROW.width, 210};
    stoneList = add<ScrollView>(view).at(62, 45);
    // The content is at least as tall as the view, so that a short list starts at the top: three
    // models need 138 units but get 210, while six get 276.
    const double height = std::max(view.height, STONE_ROW.height * std::ssize(models));
    stoneList->setContentSize({view.width, height});
    for (int row = 0; row < std::ssize(models); ++row) {
        const int id = models[row];
        const SuitStoneConfig& stone = g_suitStone->stones.at(id);
        auto& entry = stoneList->content()
                          .add<Button>(Size{40, 40},
                                       [this, id] {
                                           // A tap on the model already shown does nothing, so its
                                           // animations do not start over.
                                           if (id != model) loadEffect(id);
                                       })
                          .at(view.width / 2, height - STONE_ROW.height * (row + 0.5));
        entry.addFace<Node>(Face::Selected, Size{40, 40}).add<DynamicSprite>("UI/ui_4_19.png").sized(48, 48).at(20, 20);
        entry.middle().add<StoneIcon>(stone.quality, fmt::format("stone_{}_80", id));
        // loadEffect finds the row to select by this tag.
        entry.setTag(id);
    }
    // With no models the cards stay without effects and the name and tip stay blank.
    if (!models.empty()) loadEffect(models.front());
}

void SuitStoneEffectLayer::loadEffect(int id) {
    // Set first, since the cards' taps and the row check in loadStoneList read it.
    model = id;
    for (Node* entry : stoneList->content().children()) {
        if (auto* button = dynamic_cast<Button*>(entry)) button->setSelected(button->tag() == id);
    }
    // The effects of the previous model go together with their container; a fresh one above the
    // cards takes the new ones.
    effects->removeFromParent();
    effects = add().z(1);
    const SuitStoneConfig* stone = g_suitStone->stones.find(id);
    if (!stone) return;
    for (int index = 0; index < std::ssize(LEVEL_SUMS); ++index) {
        const SuitStoneSetEffect* row = stone->effects.find(LEVEL_SUMS[index]);
        const SetEffectConfig* effect = row ? g_suitStone->effects.find(row->id) : nullptr;
        // A level sum without an effect, or an effect without a picture source, leaves its card
        // with the lead hero's figure alone.
        if (!effect || effect->source.empty()) continue;
        const Point middle = cardMiddle(index);
        // Same foot point as the figure in addCard, so that the effect surrounds it; a change to
        // one must be made to both.
        effects->add<DynamicActionSprite>("Effect/" + effect->source, EFFECT_SECONDS)
            .anchored(Anchor::Bottom)
            .at(middle.x, middle.y - CARD.height / 2 + 6);
    }
    nameLabel->setText(stone->name);
    nameLabel->setColor(qualityColor(stone->quality));
    tipLabel->setText(stone->tip);
}

void SuitStoneAttrLayer::show(Point place, int model, int levelSum) {
    // Its top middle is the touch, held within the room above, which leaves the box whole on the window.
    runningScene().add<SuitStoneAttrLayer>(model, levelSum).anchored(Anchor::Top).at(place).z(3);
}

SuitStoneAttrLayer::SuitStoneAttrLayer(int model, int levelSum) {
    closeOnAnyTouch();
    constexpr double ROW = 16;
    // No wider than twice the room's distance from the window's sides.
    const Size size{2 * POPUP_ROOM.x, 30 + ROW * FULL_STONE_SET / 2};
    sized(size);
    add<DynamicScale9Sprite>("UI/ui_13_72.png", size).anchored(Anchor::BottomLeft).z(-1);
    const SuitStoneConfig* stone = g_suitStone->stones.find(model);
    if (!stone) return;

    add<Label>(stoneSetTitle(stone->description, levelSum, FULL_STONE_SET), 9, Color::YELLOW)
        .anchored(Anchor::Left)
        .at(7, size.height - 12)
        .fitted(size.width - 14);
    // Describes a complete set at this level sum, whatever the player owns; the status text of
    // each row is worked out against it.
    const StoneSet full{FULL_STONE_SET, levelSum};
    // Bonuses come with every second stone: slots 2, 4, 6 and 8 become rows 0 to 3, whose heights
    // in the 94-unit box are 66, 50, 34 and 18.
    for (int slot = 2; slot <= FULL_STONE_SET; slot += 2) {
        const int row = slot / 2 - 1;
        const double y = size.height - 28 - ROW * row;
        for (const double x : {11.0, 23.0}) {
            // On the round badge that carries a small stone picture wherever else one shows, as in a cell's corner,
            // so that the dark stones read against the panel.
            add<DynamicSprite>("UI/ui_13_413.png").sized(11, 11).at(x, y);
            add<DynamicSprite>(smallSuitStonePicture(model)).sized(9, 9).at(x, y);
        }
        // The pair of stones is drawn before this check, so a slot without a bonus still shows its
        // place in the set.
        const SuitStoneBonus* bonus = stone->conditions.find(slot);
        if (!bonus) continue;
        add<Label>(attrName(bonus->id), 8, Color::GREEN).anchored(Anchor::Left).at(33, y).fitted(49);
        // A bonus with no value at this level sum keeps its name and status but shows no number.
        if (const double* value = bonus->value.find(levelSum))
            add<Label>(stoneBonusText(bonus->id, *value), 8).anchored(Anchor::Left).at(84, y).fitted(30);
        add<Label>(stoneBonusStatus(slot, full), 8, Color::GREEN)
            .anchored(Anchor::Right)
            .at(size.width - 5, y)
            .fitted(40);
    }
}

}  // namespace ink
