/*
 * Shows the held stones in a paged grid and passes on what the player does. Taps on stones and on
 * the four lower buttons end in the functions of calls; the panel changes no stones itself and
 * handles only the tip on the score. showStones rebuilds the grid from the store, and listed then
 * gives the stone behind each cell index. select moves the frame among cells that exist without
 * building them again, and showScore rewrites the score line.
 */
#include "game/screens/skills/StoneBagPanel.h"

#include "game/formulas/WordSpacing.h"
#include "game/formulas/skillStones.h"
#include "game/state/ScrollStore.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

// Sixteen stones a page; the table's `trick_bag_count` says the same.
constexpr int COLUMNS = 8, ROWS = 2;
constexpr Size CELL_PITCH{42, 42};
constexpr double GRID_X = 7, GRID_Y = 28, SCORE_Y = 119, BUTTON_Y = 14;
/// Room around the stones for the frame of the chosen one, which the page would cut on its outer rows and columns.
constexpr double FRAME_ROOM = 2;

}  // namespace

// The functions in panelCalls are run without a test for empty, so the caller must set them all:
// running an empty one throws std::bad_function_call.
StoneBagPanel::StoneBagPanel(GestureReader& gestures, Calls panelCalls)
    : Node(SIZE), reader(gestures), calls(std::move(panelCalls)) {
    add<DynamicSprite>("UI/stone_bag.png").sized(SIZE).at(SIZE.center());
    scoreButton = add<Button>(Size{180, 16}, [this] { showScoreTip(); }).anchored(Anchor::Left).at(10, SCORE_Y);
    score = scoreButton->add<IconLabel>("UI/ui_4_185.png", "", 10, Color::GREEN).at(0, 8);

    // Eight columns of 42 with 2 of room on either side make the page 340 wide, and two rows make
    // it 88 high. Placing it 2 further left and down keeps the stones themselves at GRID_X and
    // GRID_Y.
    const Size page{COLUMNS * CELL_PITCH.width + 2 * FRAME_ROOM, ROWS * CELL_PITCH.height + 2 * FRAME_ROOM};
    pager =
        add<ItemPager>(PagerLayout{page, COLUMNS, ROWS, CELL_PITCH, 60}).at(GRID_X - FRAME_ROOM, GRID_Y - FRAME_ROOM);

    const auto addButton = [this](std::string_view key, double x, Button::Callback onTap) {
        add<TextButton>(commonText(key), std::move(onTap), Size{70, 24}).at(x, BUTTON_Y);
    };
    addButton("item.text.sell", 48, [this] { calls.onSell(); });
    addButton("stone.kufu.exchange", 132, [this] { calls.onExchange(); });
    add<PictureButton>(ButtonArt{"UI/stone_filter_1.png", "UI/stone_filter_2.png"}, Size{34, 24}, [this] {
        calls.onFilter();
    }).at(206, BUTTON_Y);
    addButton("stone.kufu.fastUp", 280, [this] { calls.onMerge(); });
    showScore();
}

std::optional<int> StoneBagPanel::showStones(std::optional<int> quality, std::optional<int> selected) {
    std::vector<int> held;
    held.reserve(g_scrollInfo.size());
    for (const ScrollStack& stack : g_scrollInfo) held.push_back(stack.modelID);
    // This must be filled before setCells, whose function finds the stone of a cell by its index
    // here.
    listed = stonesInGridOrder(held, quality);

    pager->showPage(0);
    pager->setCells(static_cast<int>(listed.size()), [this, selected](Node& cell, int index) {
        const int stone = listed.at(static_cast<std::size_t>(index));
        // With no stone selected the optional is empty and equals no id, so no cell gets the
        // frame.
        cell.add<StoneCell>(*reader, stone, heldScrollCount(stone),
                            GestureTaps{.onTouch = [this, stone] { calls.onTouch(stone); },
                                        .onSingle = [this, stone] { calls.onSingle(stone); },
                                        .onDouble = [this, stone] { calls.onDouble(stone); }})
            .setSelected(selected == stone);
    });
    pager->showPage(0);
    // This happens when no stone is held or none has the wanted quality.
    if (listed.empty()) return std::nullopt;
    return listed.front();
}

void StoneBagPanel::select(std::optional<int> modelId) {
    for (std::size_t index = 0; index < listed.size(); ++index) {
        // An index may have no cell, and such stones are passed over. An empty modelId matches no
        // stone, so it takes the frame off every cell found.
        Node* cell = pager->findCell(static_cast<int>(index));
        StoneCell* stone = cell ? cell->findChild<StoneCell>() : nullptr;
        if (stone) stone->setSelected(stone->modelId() == modelId);
    }
}

void StoneBagPanel::showScore() {
    score->setText(joinWords({commonText("stone.kufu.score"), ":", g_scrollScore}));
}

void StoneBagPanel::showScoreTip() {
    TipLayer::showMsgListTip(
        {{commonText("skill.scroll.tip1"), Color::WHITE}, {commonText("skill.scroll.tip2"), Color::WHITE}})
        .placeNear(*scoreButton);
}

}  // namespace ink
