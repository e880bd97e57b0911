#pragma once

#include <cstdint>
#include <vector>

namespace ink {

enum class BagTab { Equipment, Props, Stuff, Temporary };

/// One cell of a list. A stack beyond its model's limit fills several.
struct BagCell {
    std::int64_t itemId{};
    int pieces = 1;
    bool isPartOfStack{};
};

/// The cells of a tab in the order shown. An item that the table lacks is left out.
std::vector<BagCell> listBagCells(BagTab tab);

}  // namespace ink
