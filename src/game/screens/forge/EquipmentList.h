#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/toolkit/ItemPager.h"
#include "platform/engine/Label.h"

namespace ink {

/// The column beside the hero picker that lists a hero's equipment or the bag's, with their levels. It places itself.
class EquipmentList : public Node {
public:
    static constexpr Size SIZE{92, 266};

    struct Options {
        std::function<void(std::int64_t itemId)> onTap;
        /// Off: the bag's pages scroll freely.
        bool snaps = true;
        /// Off: a swipe puts the bag's page in place at once.
        bool glides = true;
        /// The best quality that a frame of the bag shows.
        std::optional<int> bagQualityCap;
        /// The hint under the list; null for none.
        const char* captionKey = "text.select.equip";
        /// Sets an inlaid stone's picture on its small round badge.
        bool badgesStones = false;
        /// Off: an inlaid stone shows by its picture alone, without the glow over the item's icon.
        bool glowsStones = true;
    };

    explicit EquipmentList(Options wanted);

    void showHero(int heroId);
    void showBag();
    /// Draws the same items again, as the store has them now.
    void refresh();

    const std::vector<std::int64_t>& items() const { return listed; }
    /// The bag's page shown, from 0.
    int page() const { return pager->page(); }
    /// Moves the selection frame, without calling `onTap`.
    void mark(std::int64_t itemId);

    /// Whether a touch that starts there is the list's own swipe.
    bool takesSwipeAt(Point onScreen) const;
    /// Turns the bag's page as a swipe over the list does, for one that has been made elsewhere on the screen.
    void turnPageBy(double pulled);

private:
    void list(std::vector<std::int64_t> itemIds, bool ofBag);
    void fillCell(Node& cell, std::int64_t itemId);

    Options options;
    Handle<ItemPager> pager;
    std::vector<std::int64_t> listed;
    std::int64_t marked = 0;
    bool showsBag = false;
};

}  // namespace ink
