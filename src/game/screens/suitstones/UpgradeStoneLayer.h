#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/protocol/SuitStoneRecords.h"
#include "game/screens/frame/FramePage.h"

namespace ink {

class Button;
class ItemPager;
class Label;
class StoneDragReader;
struct SuitStoneChange;

/// A stone that the player owns, inlaid or loose.
struct OwnedStone {
    SuitStoneId stone;
    /// The hero who wears the equipment that holds it; 0 for none.
    int hero{};
    /// The equipment that holds it; 0 for a loose stone.
    std::int64_t item{};

    bool isInlaid() const { return item != 0; }
    bool operator==(const OwnedStone&) const = default;
};

/// The inlaid stones by wearer (the bag last), slot, level and quality of their equipment, then the loose ones, one
/// entry per stone, highest id first.
std::vector<OwnedStone> ownedStones();

/// Whether the stone's model advances, and the player holds the items for it.
bool canAdvanceNow(SuitStoneId stone);

/// The tab that raises stones with crystals and money, resolves them into crystals, sets them back to the first level
/// and advances them into other models. A stone is dropped on a zone below the list to resolve or degrade it.
class UpgradeStoneLayer : public FramePage {
public:
    static constexpr Size LIST_AREA{170, 172};
    static constexpr Size DROP_ZONE{85, 76};

    UpgradeStoneLayer();

    void loadSuitStoneList();
    /// Selects the entry at `index` of `entries()`; of several equal entries only that cell takes the frame.
    void loadStoneDetail(int index);
    void upgradeStone(const OwnedStone& entry);
    void resolveStone(const OwnedStone& entry);
    void degradeSuitStone(const OwnedStone& entry);
    void upgradeTospecialStone(const OwnedStone& entry);

    const std::vector<OwnedStone>& entries() const { return listed; }
    const std::optional<OwnedStone>& selection() const { return selected; }
    ItemPager& list() { return *pager; }
    /// Where a dragged stone is resolved, and where it is degraded.
    Rect resolveZone() const;
    Rect degradeZone() const;

private:
    void buildTop();
    void buildMiddle();
    void showCost(SuitStoneId stone);
    void clearSelection();
    void afterChange(const SuitStoneChange& change);

    Handle<ItemPager> pager;
    Handle<Label> pageLabel;
    std::vector<Handle<Label>> crystalCounts;
    Handle<Node> firstSlot, nextSlot, costLine, detailPanel;
    Handle<Button> upgradeButton, advanceButton;
    Handle<StoneDragReader> reader;
    std::vector<OwnedStone> listed;
    std::optional<OwnedStone> selected;
    /// The cell of the selection, which alone shows the frame.
    std::optional<int> selectedCell;
};

}  // namespace ink
