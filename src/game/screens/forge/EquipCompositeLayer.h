#pragma once

#include <optional>

#include "game/state/Composition.h"
#include "game/toolkit/Window.h"

namespace ink {

class ItemPager;
class GestureReader;
struct Packet_S2C_EquipCompositeProbResult;

/// The city's smith, who makes an item from the materials of a recipe.
class EquipCompositeLayer : public BaseDialog {
public:
    static void show();

    EquipCompositeLayer();

private:
    void buildRecipeList();
    void buildItemPanel();
    void buildSmith();

    void updateItemInformation();
    void fillSlot(Node& place, int slot);
    void showCandidates(const std::vector<std::int64_t>& itemIds);
    void fillCandidate(Node& cell, std::int64_t itemId);
    void showHint(std::string_view textKey);
    void showOdds(const CompositeOdds& odds);
    void showMaterialInfo(const CompositeMaterial& material, const Node& slot);

    void compose(std::optional<int> price);
    void askHighComposite();
    void onComposed(const ComposedItem& made);

    Handle<GestureReader> taps;
    Handle<Node> resultIcon, hint, smithWords;
    Handle<Label> nameLine;
    std::vector<Handle<Node>> slots;
    Handle<ItemPager> owned;
    Handle<Button> compositeButton, highCompositeButton;

    /// Nothing until a recipe is chosen.
    std::optional<CompositeBench> bench;
    /// The gold of a high composite, from the latest odds. Its button waits for the odds of the materials now in the
    /// slots, so an opening never needs the price that an earlier one was told.
    int highPrice = 0;
};

}  // namespace ink
