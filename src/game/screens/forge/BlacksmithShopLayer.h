#pragma once

#include <vector>

#include "game/screens/frame/FramePage.h"
#include "game/state/EstateShops.h"

namespace ink {

class BlacksmithEquipDetailInfoLayer;
class ItemPager;
class ScrollView;
struct BlacksmithProduct;

/// The page that builds equipment from two goods each.
class BlacksmithShopLayer : public FramePage {
public:
    BlacksmithShopLayer();

private:
    /// Leaves the strip on its page. With `marksCurrent`, the tab of the listed recipes is highlighted.
    void loadTabButtons(bool marksCurrent);
    /// The produce levels that the strip shows: those open when it was built, or last landed on an opening level.
    std::vector<int> tabLevels;
    void loadProduceByLevel(int level);
    void loadRecipes();

    Handle<ItemPager> tabs;
    Handle<ScrollView> recipes;
    Handle<BlacksmithEquipDetailInfoLayer> builtItem;

    int current_lvl = FIRST_PRODUCE_LEVEL;
    const int visit = ++blacksmithVisits;
};

}  // namespace ink
