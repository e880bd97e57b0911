#pragma once

#include <cstdint>
#include <optional>

#include "game/screens/frame/FramePage.h"
#include "game/state/Refining.h"

namespace ink {

class EquipmentList;
class RefinePanel;
struct ItemConfig;

/// The page that rerolls the extra attributes of a piece of equipment, which the player then saves or leaves.
class EquipReplaceLayer : public FramePage {
public:
    EquipReplaceLayer();

    bool asksBeforeLeaving(const std::function<void()>& leave) override;

private:
    void buildHeader();
    void buildFooter();

    /// False, and nothing is asked, while no reroll waits to be saved. `stay` runs on a no.
    bool askToAbandon(const std::function<void()>& leave, const std::function<void()>& stay);
    void onEntryTapped(std::int64_t itemId);
    void loadEquipDetailProp(std::int64_t itemId);
    void chooseNothing();
    void addLock(Node& place, int type);
    /// Tips why not.
    bool mayLockAnother() const;
    RerollCost cost() const;
    void showCost();

    void reroll();
    void showReroll(const RerollOrder& order, const AttrMap& rolled);
    void forgetReroll();

    Handle<EquipmentList> list;
    Handle<RefinePanel> currentPanel, newPanel;
    Handle<Node> slot, prices;
    Handle<Label> stoneCount;
    Handle<Button> refineButton, saveButton;

    /// Null while no item is chosen.
    const ItemConfig* model = nullptr;
    ItemExtras current;
    AttrMap locked;
    std::optional<ItemExtras> unsaved;
};

}  // namespace ink
