#pragma once

#include <array>
#include <optional>

#include "game/screens/frame/FramePage.h"
#include "game/state/Asker.h"
#include "game/state/Foundry.h"

namespace ink {

class ItemPager;
class GestureReader;
class WorkCell;
struct ItemInstance;

/// The page that recasts white equipment with stones into a better quality.
class FoundryShopLayer : public FramePage {
public:
    FoundryShopLayer();

private:
    void buildList();
    void buildFurnace();
    void buildSources();

    void loadFoundryEquipsAndStones();
    void fillEntry(Node& cell, const FoundryEntry& entry);
    WorkCell& addCell(Node& parent, const ItemInstance& item, Handle<Button>& marked, Button::Callback onDouble);
    void place(std::int64_t itemId);
    void updateFoundryItemsSettled();
    void showOutcome();
    void recastAnswered();
    void showRecast(std::int64_t itemId);

    Handle<GestureReader> taps;
    Handle<ItemPager> pager;
    /// The equipment's, then the stones'.
    std::array<Handle<Node>, 3> slots;
    Handle<Button> markedEntry, markedSlot;
    Handle<Label> upperLine, lowerLine;
    Handle<Button> recastButton;
    Handle<Node> sources, result;

    FoundryBench bench;
    /// What lay on the bench when this page sent its recast, until the answer comes, and the wait for it.
    std::optional<FoundryBench> sentBench;
    WaitingAsker recastWait;
};

}  // namespace ink
