/*
 * Declares the folding recipe list, which reports a tapped recipe with its category's position,
 * counted from 1.
 */
#pragma once

#include <functional>

#include "game/tables/xml_equipComposite.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// The smith's recipes under headers that fold.
class RecipeList : public ScrollView {
public:
    using OnChosen = std::function<void(int categoryPosition, const CompositeTarget& recipe)>;

    RecipeList(Size view, OnChosen onChosen);

private:
    void updateItemList();
    void addHeader(int position);
    void addRecipe(int position, const CompositeTarget& recipe);

    OnChosen onChosen;
    // Points into the recipe table, which must keep its entries in place; null until a recipe is
    // tapped.
    const CompositeTarget* chosen = nullptr;
};

}  // namespace ink
