#pragma once

#include <string_view>

#include "game/toolkit/DynamicSprite.h"

namespace ink {

struct ItemConfig;

/// A table of extra attributes, each with its value and the most that the item can roll.
class RefinePanel : public DynamicSprite {
public:
    static constexpr Size SIZE{145, 152};

    explicit RefinePanel(std::string_view titleKey);

    void clear();
    /// Returns the place at the row's end, for its lock. A `mark` stands between the name and the value.
    Node& addRow(const ItemConfig& model, int type, double value, const char* mark = nullptr);

private:
    Handle<Node> rows;
};

}  // namespace ink
