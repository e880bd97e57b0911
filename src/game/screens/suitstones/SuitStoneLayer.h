#pragma once

#include <cstdint>
#include <optional>

#include "game/protocol/ItemRecords.h"
#include "game/protocol/SuitStoneRecords.h"
#include "game/screens/frame/FramePage.h"

namespace ink {

class Button;
class EquipmentDetailInfoLayer;
class EquipmentList;
class GestureReader;
class ItemPager;
struct SuitStoneChange;

/// The tab that sets loose stones into equipment for money, and takes them out again. A tap on a stone shows it; a
/// double tap sets it into the chosen piece.
class SuitStoneLayer : public FramePage {
public:
    SuitStoneLayer();

    void loadHeroEquipments(int heroId);
    void loadBagEquipment();
    void loadStonesList();
    void loadEqDetails(std::int64_t itemId);
    void suitStoneInlay(SuitStoneId stone);
    void suitStoneRemove();

private:
    void buildMiddle();
    void clearChoice();
    /// The chosen piece's icon, with its stone on a badge.
    void showInSlot(const ItemInstance& item);
    void afterChange(const SuitStoneChange& change);
    /// The stone last touched keeps its frame until the list is drawn anew.
    void markStone(int index);

    Handle<EquipmentList> list;
    Handle<EquipmentDetailInfoLayer> details;
    Handle<Node> slot;
    Handle<Button> removeButton;
    Handle<ItemPager> stones;
    Handle<GestureReader> gestures;
    /// The piece chosen; 0 for none.
    std::int64_t chosen = 0;
    /// Nothing while the bag is shown. What the grid shows, not a flag kept from an earlier opening of the tab: the
    /// picker opens on a hero, and an answer then reloads that hero's items rather than the bag of the last visit.
    std::optional<int> hero;
    std::optional<int> markedStone;
    int stoneCount = 0;
};

}  // namespace ink
