/*
 * Shows the recipe table as a scrolling column of category headers, with the recipes of each open
 * category beneath. Each fold or choice changes the state first and then rebuilds the column
 * through `updateItemList`. Which categories are open is kept in `openCompositeCategories`,
 * outside the list, while the chosen recipe belongs to the list itself.
 */
#include "game/screens/forge/RecipeList.h"

#include "game/formulas/composition.h"
#include "game/state/Composition.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Style.h"

namespace ink {

namespace {

constexpr double ROW_HEIGHT = 32;

}  // namespace

RecipeList::RecipeList(Size view, OnChosen onChosen) : ScrollView(view), onChosen(std::move(onChosen)) {
    updateItemList();
}

void RecipeList::updateItemList() {
    content().removeAllChildren();
    // Positions count from 1, so the last one equals the size.
    for (int position = 1; position <= g_equipComposite->layer.size(); ++position) {
        addHeader(position);
        if (!openCompositeCategories.contains(position)) continue;
        for (const CompositeTarget* recipe : targetsByLevel(g_equipComposite->layer.at(position))) {
            addRecipe(position, *recipe);
        }
    }

    // Rows are added first and placed afterwards, since heights count from the bottom and the
    // total must be known. Ten rows make 320: the first is centred at 304, the last at 16.
    const std::vector<Node*> rows = content().children();
    double top = ROW_HEIGHT * static_cast<double>(rows.size());
    setContentSize({width(), top});
    setDraggable(top > height());
    for (Node* row : rows) {
        row->at(width() / 2, top - ROW_HEIGHT / 2);
        top -= ROW_HEIGHT;
    }
}

void RecipeList::addHeader(int position) {
    const auto fold = [this, position] {
        // `erase` returns 0 for a category that was not open, and only then is it inserted, so one
        // tap always flips the state.
        if (!openCompositeCategories.erase(position)) openCompositeCategories.insert(position);
        updateItemList();
    };
    const ButtonArt art{openCompositeCategories.contains(position) ? "UI/ui_7_107_1.png" : "UI/ui_7_106_1.png"};
    content()
        .add<PictureButton>(art, Size{width(), ROW_HEIGHT - 2}, fold)
        .captioned(g_equipComposite->layer.at(position).name, 11, TEXT_HEADING);
}

void RecipeList::addRecipe(int position, const CompositeTarget& recipe) {
    const Size size{width(), ROW_HEIGHT};
    auto& row = content().add<Button>(size, [this, position, &recipe] {
        chosen = &recipe;
        updateItemList();
        onChosen(position, recipe);
    });
    // Compared by address, not by id. The picture goes behind the row's caption by its negative z.
    if (&recipe == chosen) row.add<DynamicSprite>("UI/ui_13_359.png").sized(size.width, 28).at(size.center()).z(-1);
    row.captioned(g_items.at(recipe.id).itemName, 10, TEXT_PLAIN);
}

}  // namespace ink
